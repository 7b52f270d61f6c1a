#include "flow/ConfirmNewGameDialog.h"

#include "flow/DialogBuilder.h"
#include "flow/WindowParameters.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

#include <cstddef>

namespace pairwell {

namespace {

using Look = Theme::GameWindow;

constexpr platform::Vector2 CardSize{Look::CardWidth, 980.0f};

// The pictures of the modes, in the order of GameMode's values.
std::vector<platform::Sprite::Ptr> ModeSprites()
{
    std::vector<platform::Sprite::Ptr> sprites;
    for (char32_t glyph : {Look::ClassicGlyph, Look::DynamicGlyph, Look::SurvivalGlyph, Look::GuideGlyph, Look::GuideGlyph})
        sprites.push_back(platform::Sprite::IconCode(glyph, Look::ModeIconSize));
    return sprites;
}

} // namespace

void ConfirmNewGameDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_CloseBtn = map.Map(m_CloseBtn.Get());
    m_YesBtn = map.Map(m_YesBtn.Get());
    m_CancelBtn = map.Map(m_CancelBtn.Get());
    m_ModeImage = map.Map(m_ModeImage.Get());
}

void ConfirmNewGameDialog::Start()
{
    for (auto* button : {m_CloseBtn.Get(), m_CancelBtn.Get()})
        if (button != nullptr)
            button->AddListener([this] { CloseSelf(); });
    if (m_YesBtn)
        m_YesBtn->AddListener([this] { OnYes(); });
}

void ConfirmNewGameDialog::OnShow(const ParamList& Parm)
{
    const auto index = static_cast<std::size_t>(WindowParameters::Mode(Parm, "ConfirmNewGameDialog"));
    platform::Image* image = m_ModeImage.Get();
    if (image == nullptr)
        return;
    if (index >= m_ModeSprites.size()) {
        platform::Log::Warning("ConfirmNewGameDialog: no picture for mode {}", index);
        return;
    }
    image->sprite = m_ModeSprites[index];
    image->SetNativeSize();
}

void ConfirmNewGameDialog::OnYes()
{
    // Already on its way out (the back key): that was a no.
    if (IsClosing())
        return;
    OnCloseOverEvent.AddListener([] { EventManager::Instance().TriggerEvent(EventNames::GameRestart); });
    CloseSelf();
}

void ConfirmNewGameDialog::CloseSelf()
{
    UIManager::Instance().CloseUI(this);
}

platform::GameObject* ConfirmNewGameDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<ConfirmNewGameDialog>(Name, parent, CardSize);
    platform::GameObject* content = DialogBuilder::CardOf(*window);
    DialogBuilder::AddTitle(content, "New Game", 360.0f);
    window->m_ModeSprites = ModeSprites();
    window->m_ModeImage = DialogBuilder::AddIcon(content, "ModeImage", 0, Look::ModeIconSize, {0.0f, 190.0f},
                                                 Theme::Accent::Flat);
    DialogBuilder::AddText(content, "Question", "Start a new game?\nThis game will be lost.", Theme::Window::BodyFont,
                           Theme::Window::BodySize, Theme::Window::Body, {0.0f, 10.0f},
                           {Look::CardWidth - 2.0f * Theme::Window::Padding, 150.0f});
    window->m_CloseBtn = DialogBuilder::AddCloseButton(content);
    window->m_YesBtn = DialogBuilder::AddActionButton(content, "YesBtn", "Yes", Look::CheckGlyph, -170.0f, true);
    window->m_CancelBtn = DialogBuilder::AddActionButton(content, "CancelBtn", "Cancel", Theme::Glyph::Close,
                                                         DialogBuilder::Below(-170.0f), false);
    return window->gameObject();
}

} // namespace pairwell
