/*
 * Fills, places and animates a speech bubble that lists the rewards of a slot, with an optional
 * block that leads to TenPassSaleDialog. Build makes the object tree with the bubble hidden. Show
 * picks the rows by reward type, lets LayOut size and stack them, then places the bubble and
 * scales it up; Hide scales it down and deactivates it at the end. m_IsPlayAni makes both ignore
 * calls while either animation runs. A purchase event removes the buy block and lays out what
 * remains.
 */
#include "pass/TenPassShowReward.h"

#include "flow/DialogBuilder.h"
#include "data/PlayerDataModule.h"
#include "pass/PassWidgets.h"
#include "pass/TenPassSaleDialog.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/ExtensionMethod.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

#include <algorithm>
#include <array>

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;
using Look = Theme::Pass;

// LayOut and Build both use these measures, so the sizes given to the parts and the positions
// computed for them change together.
constexpr float Padding = 28.0f;
constexpr float TitleHeight = 70.0f;
constexpr float BuyHeight = 150.0f;
constexpr float TailSize = 34.0f;

// Glyphs and Colors are indexed by type, like m_RewardObjs and m_RewardTexts. Reordering one of
// them alone would put the wrong icon or colour beside a message.
constexpr std::array<char32_t, 4> Glyphs = {Theme::Glyph::Undo, Theme::Glyph::Shuffle, Theme::Glyph::SwapHoriz,
                                            Theme::Glyph::Lightbulb};
constexpr std::array<platform::Color, 4> Colors = {Look::UndoDisc, Look::ShuffleDisc, Look::SwapDisc, Look::HintDisc};

void SetScale(RectTransform* rect, float scale)
{
    rect->SetLocalScale({scale, scale, 1.0f});
}

} // namespace

// The copy constructor copies the references, which still name the original's objects, so each is
// replaced by its mapped counterpart.
void TenPassShowReward::OnCloned(const platform::CloneMap& map)
{
    m_Rect = map.Map(m_Rect.Get());
    m_TitleText = map.Map(m_TitleText.Get());
    m_BuyObj = map.Map(m_BuyObj.Get());
    m_BuyBtn = map.Map(m_BuyBtn.Get());
    for (std::size_t i = 0; i < m_RewardObjs.size(); ++i) {
        m_RewardObjs[i] = map.Map(m_RewardObjs[i].Get());
        m_RewardTexts[i] = map.Map(m_RewardTexts[i].Get());
    }
    // The flag is copied too, but the original registered its own this pointer, not the copy's.
    m_Listening = false;
}

void TenPassShowReward::Start()
{
    if (ButtonTouchEffect* buy = m_BuyBtn.Get())
        buy->AddListener([] { UIManager::Instance().ShowUI(TenPassSaleDialog::Name); });
}

void TenPassShowReward::OnEnable()
{
    // The callback is built from this object and method, and OnDisable builds the same pair to
    // remove it. Change both together.
    EventManager::Instance().RegisterEvent(EventNames::TENPASS_PURCHASE_SUCCESS,
                                           EventDelegateCallback(this, &TenPassShowReward::OnPurchaseSuccess));
    m_Listening = true;
}

void TenPassShowReward::OnDisable()
{
    // CheckInstance comes before Instance, so the manager is only asked to remove the callback if
    // that check passes.
    if (m_Listening && EventManager::CheckInstance())
        EventManager::Instance().RemoveEvent(EventNames::TENPASS_PURCHASE_SUCCESS,
                                             EventDelegateCallback(this, &TenPassShowReward::OnPurchaseSuccess));
    m_Listening = false;
}

void TenPassShowReward::OnPurchaseSuccess(const EventInfo&)
{
    HideBuyObj();
}

void TenPassShowReward::HideBuyObj()
{
    // The message is not kept after Show, so the row count is taken from the rows still active. A
    // hidden bubble needs no layout here, since Show does its own.
    ExtensionMethod::SafeSetActive(m_BuyObj.Get(), false);
    if (IsShown())
        LayOut(static_cast<int>(std::count_if(m_RewardObjs.begin(), m_RewardObjs.end(),
                                              [](const auto& row) { return row && row->activeSelf(); })));
}

bool TenPassShowReward::IsShown() const
{
    // Shown means that the Rect child is active, not the component's own object. Hiding switches
    // off only Rect, so the component itself is not disabled and keeps its event registration.
    return m_Rect && m_Rect->gameObject()->activeSelf();
}

void TenPassShowReward::Show(const PassRewardMessage& message, bool isPass, platform::Vector3 position)
{
    RectTransform* rect = m_Rect.Get();
    // An empty message leaves the bubble as it was, and taps during an opening or closing
    // animation are dropped, not queued.
    if (rect == nullptr || message.m_List.empty() || m_IsPlayAni)
        return;
    ExtensionMethod::SafeSetActive(m_BuyObj.Get(), isPass && !PlayerDataModule::Instance().TenPassIsGetPass());
    // Only a visible bubble can be toggled shut. If it is open at another place, the code below
    // refills it there and plays the opening again, without a closing animation.
    if (IsShown() && platform::Vector3::Distance(m_CurPos, position) < SamePlace) {
        Hide();
        return;
    }
    // This keeps the position asked for, not the one KeepOnScreen may shift to, so a second tap on
    // a slot near the edge still matches.
    m_CurPos = position;
    if (platform::Text* title = m_TitleText.Get())
        title->SetText(message.m_Title);
    // Rows from the previous message are cleared first, because the loop below only switches rows
    // on.
    for (const auto& row : m_RewardObjs)
        ExtensionMethod::SafeSetActive(row.Get(), false);
    for (const RewardMessage& line : message.m_List) {
        const auto type = static_cast<std::size_t>(line.m_RewardType);
        // The cast to an unsigned index also turns a negative type into a huge number, so this one
        // test guards both ends of the arrays.
        if (type >= m_RewardObjs.size())
            continue;
        ExtensionMethod::SafeSetActive(m_RewardObjs[type].Get(), true);
        if (platform::Text* text = m_RewardTexts[type].Get())
            text->SetText(line.m_Message);
    }
    LayOut(static_cast<int>(message.m_List.size()));
    rect->gameObject()->SetActive(true);
    rect->SetPosition(position);
    // Must follow SetPosition, as it reads the anchored position that results from it and corrects
    // only x.
    KeepOnScreen();
    platform::TweenManager::KillTweensOf(rect->transform());
    SetScale(rect, 0.0f);
    m_IsPlayAni = true;
    platform::DOScale(rect->transform(), 1.0f, AnimationTime)->SetEase(platform::Ease::OutBack)->OnComplete([this] {
        m_IsPlayAni = false;
    });
}

void TenPassShowReward::Hide()
{
    RectTransform* rect = m_Rect.Get();
    if (rect == nullptr || m_IsPlayAni || !IsShown())
        return;
    // Raised before the tween starts and lowered in its completion, so Show cannot refill the
    // bubble while it shrinks. The object stays active until then, or the shrinking would not be
    // seen.
    m_IsPlayAni = true;
    platform::DOScale(rect->transform(), 0.0f, AnimationTime)->SetEase(platform::Ease::InBack)->OnComplete([this] {
        m_IsPlayAni = false;
        if (RectTransform* bubble = m_Rect.Get())
            bubble->gameObject()->SetActive(false);
    });
}

// Rows from the top: the title, the shown type rows in RewardType order, the buy block.
void TenPassShowReward::LayOut(int lines)
{
    RectTransform* rect = m_Rect.Get();
    if (rect == nullptr)
        return;
    const bool buying = m_BuyObj && m_BuyObj->activeSelf();
    // With two lines of height H and the buy block, the height is 56 + 70 + 2H + 150 = 276 + 2H.
    const float height = 2.0f * Padding + TitleHeight + static_cast<float>(lines) * Look::BubbleLineHeight +
                         (buying ? BuyHeight : 0.0f);
    rect->SetSizeDelta({Look::BubbleWidth, height});
    // y is the lower edge of the last part placed, measured up from the bubble's bottom, and parts
    // are centred half their height from it. In the example above it starts at 178 + 2H and is 178
    // after two rows; the buy block is centred at 103 and ends at 28, the bottom padding.
    float y = height - Padding - TitleHeight;
    if (m_TitleText)
        m_TitleText->rectTransform()->SetAnchoredPosition({0.0f, y + TitleHeight / 2.0f});
    for (const auto& row : m_RewardObjs) {
        if (!row || !row->activeSelf())
            continue;
        static_cast<RectTransform*>(row->transform())->SetAnchoredPosition({0.0f, y - Look::BubbleLineHeight / 2.0f});
        y -= Look::BubbleLineHeight;
    }
    if (buying)
        static_cast<RectTransform*>(m_BuyObj->transform())->SetAnchoredPosition({0.0f, y - BuyHeight / 2.0f});
}

// The bubble points at its slot but stays inside the screen across.
void TenPassShowReward::KeepOnScreen()
{
    RectTransform* rect = m_Rect.Get();
    const auto* parent = rect != nullptr ? platform::RectTransform::Of(rect->transform()->parent()) : nullptr;
    if (parent == nullptr)
        return;
    // The furthest the centre may move either way with 16 units left at the edge. A parent 1080
    // wide and a bubble 600 wide would give 540 - 300 - 16 = 224.
    const float room = parent->rect().w / 2.0f - Look::BubbleWidth / 2.0f - 16.0f;
    Vector2 at = rect->anchoredPosition();
    at.x = std::clamp(at.x, -room, room);
    rect->SetAnchoredPosition(at);
}

TenPassShowReward* TenPassShowReward::Build(GameObject* parent)
{
    auto* bubble = DialogBuilder::Stretch("TenPassShowReward", parent)->gameObject()->AddComponent<TenPassShowReward>();
    // The bubble's bottom centre stands on the slot's top edge; positions inside run from there.
    RectTransform* rect = DialogBuilder::Place("Rect", bubble->gameObject(), {Look::BubbleWidth, 300.0f});
    rect->SetPivot({0.5f, 0.0f});
    PassWidgets::Paint(rect, platform::Sprite::RoundedRect(Theme::Window::CardRadius / 2.0f), Look::Bubble, true);
    RectTransform* inner = DialogBuilder::Stretch("Inner", rect->gameObject());
    // A zero-size box at the bottom centre gives its children an origin there, so LayOut can
    // change the bubble's height without moving that origin.
    inner->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    inner->SetSizeDelta({0.0f, 0.0f});
    RectTransform* tail = DialogBuilder::Place("Tail", inner->gameObject(), {TailSize, TailSize}, {0.0f, 0.0f});
    // Turned by 45 degrees and centred on the bottom edge, the square shows its lower corner as a
    // point, about 24 units below (34 × 1.414 / 2).
    tail->SetLocalEulerAngles({0.0f, 0.0f, 45.0f});
    PassWidgets::Paint(tail, nullptr, Look::Bubble);
    GameObject* body = inner->gameObject();
    const float width = Look::BubbleWidth - 2.0f * Padding;
    bubble->m_TitleText = DialogBuilder::AddText(body, "TitleText", "", Theme::Window::TitleFont, Look::BubbleTextSize + 4.0f,
                                                 Theme::Window::Title, {}, {width, TitleHeight});
    for (std::size_t type = 0; type < Glyphs.size(); ++type) {
        RectTransform* row = DialogBuilder::Place("RewardObj", body, {width, Look::BubbleLineHeight});
        const float iconX = -width / 2.0f + Look::BubbleIconSize / 2.0f + 20.0f;
        DialogBuilder::AddIcon(row->gameObject(), "Icon", Glyphs[type], Look::BubbleIconSize, {iconX, 0.0f}, Colors[type]);
        // The text fills what the icon leaves. With a width of 500 and an icon of 80, iconX is
        // -190 and textLeft -126, so the text is 376 wide, centred at 62, and ends at the row's
        // right edge, 250.
        const float textLeft = iconX + Look::BubbleIconSize / 2.0f + 24.0f;
        platform::Text* text =
            DialogBuilder::AddText(row->gameObject(), "Text", "", Theme::Window::BodyFont, Look::BubbleTextSize,
                                   Theme::Window::Body, {(textLeft + width / 2.0f) / 2.0f, 0.0f},
                                   {width / 2.0f - textLeft, Look::BubbleLineHeight});
        text->alignment = platform::TextAnchor::MiddleLeft;
        row->gameObject()->SetActive(false);
        bubble->m_RewardObjs[type] = row->gameObject();
        bubble->m_RewardTexts[type] = text;
    }
    RectTransform* buy = DialogBuilder::Place("BuyObj", body, {width, BuyHeight});
    ButtonTouchEffect* buyButton =
        PassWidgets::AddPill(buy->gameObject(), "BuyBtn", "Get Pass", {width, Theme::Window::ActionHeight * 0.9f}, {}, true);
    bubble->m_BuyObj = buy->gameObject();
    bubble->m_BuyBtn = buyButton;
    bubble->m_Rect = rect;
    rect->gameObject()->SetActive(false);
    return bubble;
}

} // namespace pairwell
