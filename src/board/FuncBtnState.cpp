#include "board/FuncBtnState.h"

#include "data/PlayerDataModule.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace pairwell {

namespace {

void Paint(platform::Text* text, platform::Color color)
{
    if (text != nullptr)
        text->color = color;
}

void UseSprite(platform::Image* image, const std::array<platform::Sprite::Ptr, 2>& sprites, bool state)
{
    if (image != nullptr)
        image->sprite = sprites[state ? 0 : 1];
}

} // namespace

void FuncBtnState::OnCloned(const platform::CloneMap& map)
{
    m_BgImage = map.Map(m_BgImage);
    m_RedPointImage = map.Map(m_RedPointImage);
    m_NumText = map.Map(m_NumText);
    m_AddText = map.Map(m_AddText);
    m_NameText = map.Map(m_NameText);
}

void FuncBtnState::SetState(bool state)
{
    m_State = state;
    UseSprite(m_BgImage, m_BgSprites, state);
    UseSprite(m_RedPointImage, m_RedPointSprites, state);
    Paint(m_NameText, state ? m_NameColor : m_DisableColor);
    const platform::Color countColor = state ? platform::Color::White() : m_DisableColor;
    Paint(m_NumText, countColor);
    Paint(m_AddText, countColor);
}

void FuncBtnState::UpdateState()
{
    if (m_RedPointImage != nullptr)
        m_RedPointImage->gameObject()->SetActive(!PlayerDataModule::Instance().IsSubscribed());
}

} // namespace pairwell
