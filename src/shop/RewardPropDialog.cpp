/*
 * Presents one or two earned props with their counts and flies them once the window has closed.
 * Build creates both rows and the sprite list; OnShow reads the parameters as prop, count and
 * optionally a second prop and count, fills the rows through ShowRow and centres them. The values
 * it stores are used again by OnCloseOver, so what flies matches what was shown.
 */
#include "shop/RewardPropDialog.h"

#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/ExtensionMethod.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"
#include "shop/PropReward.h"
#include "shop/ShopLook.h"
#include "shop/ShopParameters.h"

#include <fmt/format.h>

#include <optional>

namespace pairwell {

namespace {

using Look = Theme::Shop;
constexpr platform::Vector2 CardSize{Theme::GameWindow::CardWidth, 900.0f};
constexpr float RowY = 60.0f;

} // namespace

// The clone's fields begin as copies that name the source's widgets. Each row has three references
// to map: the row itself, its image and its number.
void RewardPropDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_CloseBtn = map.Map(m_CloseBtn.Get());
    m_ClaimBtn = map.Map(m_ClaimBtn.Get());
    m_PropRow = map.Map(m_PropRow.Get());
    m_PropImage = map.Map(m_PropImage.Get());
    m_NumText = map.Map(m_NumText.Get());
    m_PropRow2 = map.Map(m_PropRow2.Get());
    m_PropImage2 = map.Map(m_PropImage2.Get());
    m_NumText2 = map.Map(m_NumText2.Get());
}

void RewardPropDialog::Start()
{
    for (ButtonTouchEffect* button : {m_CloseBtn.Get(), m_ClaimBtn.Get()})
        if (button != nullptr)
            button->AddListener([this] { UIManager::Instance().CloseUI(this); });
}

void RewardPropDialog::OnShow(const ParamList& Parm)
{
    // Positions 0 and 1 hold the first pair, and both are required. Positions 2 and 3 hold the
    // second pair.
    const std::optional<PropType> first = ShopParameters::Prop(Parm, 0);
    const std::optional<int> count = ShopParameters::Count(Parm, 1);
    if (!first || !count) {
        platform::Log::Warning("RewardPropDialog OnShow: needs a PropType and a count; closed");
        UIManager::Instance().CloseUI(this);
        return;
    }
    m_IsShown = true;
    m_PropType = *first;
    m_RewardNum = *count;
    ShowRow(m_PropImage.Get(), m_NumText.Get(), m_PropType, m_RewardNum);
    const std::optional<PropType> second = ShopParameters::Prop(Parm, 2);
    const std::optional<int> count2 = ShopParameters::Count(Parm, 3);
    // The second pair counts only as a whole. A prop without a readable count is logged and
    // dropped, and the first pair is still shown.
    m_HasSecond = Parm.size() > 2 && second && count2;
    if (Parm.size() > 2 && !m_HasSecond)
        platform::Log::Warning("RewardPropDialog OnShow: the second pair is no PropType and count; shown alone");
    if (m_HasSecond) {
        m_PropType2 = *second;
        m_RewardNum2 = *count2;
        ShowRow(m_PropImage2.Get(), m_NumText2.Get(), m_PropType2, m_RewardNum2);
    }
    // Set on every complete show, so a reused window that had two rows goes back to one when a
    // single prop follows.
    if (platform::RectTransform* row2 = m_PropRow2.Get())
        ExtensionMethod::SafeSetActive(row2->gameObject(), m_HasSecond);
    // The second row stays at +200 from Build, so the first moves to -200 to balance it, or to 0
    // when alone.
    if (platform::RectTransform* row = m_PropRow.Get())
        row->SetAnchoredPosition({m_HasSecond ? -PairOffset : 0.0f, RowY});
}

void RewardPropDialog::ShowRow(platform::Image* image, platform::Text* number, PropType propType, int count) const
{
    const auto index = static_cast<std::size_t>(propType);
    // Guards the lookup against a value outside the list; a negative one turns into a huge index
    // and fails the same test. The picture then stays as it was, while the count is still written.
    if (index < m_PropSprites.size())
        ShopLook::SetSprite(image, m_PropSprites[index]);
    if (number != nullptr)
        number->SetText(fmt::format("+{0}", count));
}

void RewardPropDialog::OnCloseOver()
{
    if (!m_IsShown)
        return;
    // Uses the stored pairs, as the parameters of OnShow are no longer at hand here.
    PropReward::Fly(m_PropType, PropReward::Up, m_RewardNum);
    if (m_HasSecond)
        PropReward::Fly(m_PropType2, PropReward::Up, m_RewardNum2);
}

platform::GameObject* RewardPropDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<RewardPropDialog>(Name, parent, CardSize);
    platform::GameObject* content = DialogBuilder::CardOf(*window);
    DialogBuilder::AddTitle(content, "Reward", 340.0f);
    window->m_CloseBtn = DialogBuilder::AddCloseButton(content);
    // Leaves room for the number under the disc. With a disc of 100 and a count size of 40 the row
    // is 180 high, from -90 to 90; the disc, raised by 28, spans -22 to 78 and the number's box
    // -72 to -20.
    const platform::Vector2 rowSize{Look::RewardDisc + 120.0f, Look::RewardDisc + 2.0f * Look::RewardCountSize};
    const auto addRow = [&](const char* name, const char* imageName, const char* numberName, float x) {
        platform::RectTransform* row = DialogBuilder::Place(name, content, rowSize, {x, RowY});
        return std::pair{row, ShopLook::AddRewardView(row->gameObject(), imageName, numberName,
                                                      {0.0f, Look::RewardCountSize * 0.7f})};
    };
    const auto [row, view] = addRow("PropRow", "PropImage", "NumText", 0.0f);
    window->m_PropRow = row;
    window->m_PropImage = view.image;
    window->m_NumText = view.number;
    const auto [row2, view2] = addRow("PropRow2", "PropImage2", "NumText2", PairOffset);
    window->m_PropRow2 = row2;
    window->m_PropImage2 = view2.image;
    window->m_NumText2 = view2.number;
    // Both rows exist from the start; the second appears when OnShow receives a second pair.
    row2->gameObject()->SetActive(false);
    // Drawn at the same size as the icon AddRewardView creates, so swapping the sprite keeps the
    // icon's size.
    window->m_PropSprites = ShopLook::PropSprites(Look::RewardIconSize);
    window->m_ClaimBtn = DialogBuilder::AddActionButton(content, "ClaimBtn", "Claim", Theme::GameWindow::CheckGlyph,
                                                        -300.0f, true);
    return window->gameObject();
}

} // namespace pairwell
