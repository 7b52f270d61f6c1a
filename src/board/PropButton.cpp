#include "board/PropButton.h"

#include "analytics/AnalyticsEvents.h"
#include "analytics/AnalyticsManager.h"
#include "board/FuncBtnState.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/ExtensionMethod.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <any>
#include <string>

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::Vector2;

char32_t GlyphOf(PropType propType)
{
    return Theme::Glyph::Prop(static_cast<int>(propType));
}

platform::Image* AddGlyph(const char* name, GameObject* parent, char32_t glyph, float size, platform::Color color)
{
    RectTransform* rect = FuncBtnState::PlacePart(name, parent, {size, size});
    return FuncBtnState::PaintPart(rect, platform::Sprite::IconCode(glyph, size), color, false);
}

// The count badge on the button's rim, with the add-more look over it for an empty stock. Its
// discs carry their colours.
platform::Image* AddBadge(PropButton& button, GameObject* parent)
{
    using Look = Theme::Button;
    const float size = Look::BadgeSize;
    RectTransform* badge = FuncBtnState::PlacePart("RedPoint", parent, {size, size}, Theme::Prop::BadgeOffset);
    platform::Image* image =
        FuncBtnState::PaintPart(badge, FuncBtnState::RedPointSprites()[0], platform::Color::White(), false);
    RectTransform* countRect = FuncBtnState::PlacePart("Count", badge->gameObject(), {size, size});
    auto* count = countRect->gameObject()->AddComponent<platform::Text>();
    count->font = platform::FontFace::Bold;
    count->fontSize = Look::BadgeTextSize;
    count->color = Look::Icon;
    count->alignment = platform::TextAnchor::MiddleCenter;
    count->raycastTarget = false;
    button.m_CountText = count;
    RectTransform* add = FuncBtnState::PlacePart("AddObj", badge->gameObject(), {size, size});
    FuncBtnState::PaintPart(add, platform::Sprite::Circle(size), Theme::Prop::AddMoreFill, false);
    AddGlyph("Plus", add->gameObject(), Theme::Glyph::Add, Theme::Prop::AddMoreIconSize, Look::Icon);
    button.m_AddObj = add->gameObject();
    return image;
}

} // namespace

PropButton::PropButton(const PropButton& other)
    : ComponentBase(other),
      m_Btn(other.m_Btn),
      m_BtnState(other.m_BtnState),
      m_AddObj(other.m_AddObj),
      m_CountText(other.m_CountText),
      m_FlyPropTemplate(other.m_FlyPropTemplate),
      m_FlyParent(other.m_FlyParent)
{
}

PropButton* PropButton::Build(GameObject* parent, PropType propType, Vector2 position)
{
    const std::string name = std::string(PropTypeName(propType)) + "PropBtn";
    RectTransform* slot = FuncBtnState::PlacePart(name.c_str(), parent, Theme::Prop::SlotSize, position);
    auto* button = slot->gameObject()->AddComponent<PropButton>();
    button->m_PropType = propType;

    const FuncBtnState::Round round =
        FuncBtnState::BuildRound(slot->gameObject(), "Btn", GlyphOf(propType), std::string(PropTypeName(propType)), false);
    button->m_Btn = round.button;
    button->m_BtnState = round.look;
    round.look->m_RedPointImage = AddBadge(*button, round.rect->gameObject());
    round.look->m_RedPointSprites = FuncBtnState::RedPointSprites();
    round.look->m_NumText = button->m_CountText;

    platform::Image* fly =
        AddGlyph("FlyProp", slot->gameObject(), GlyphOf(propType), Theme::Prop::FlyIconSize, Theme::Button::Icon);
    fly->gameObject()->SetActive(false);
    button->m_FlyPropTemplate = fly->gameObject();
    button->m_FlyParent = round.rect;
    button->m_BtnState->SetState(true);
    button->UpdateNum();
    return button;
}

void PropButton::OnCloned(const platform::CloneMap& map)
{
    m_Btn = map.Map(m_Btn);
    m_BtnState = map.Map(m_BtnState);
    m_AddObj = map.Map(m_AddObj);
    m_CountText = map.Map(m_CountText);
    m_FlyPropTemplate = map.Map(m_FlyPropTemplate);
    m_FlyParent = map.Map(m_FlyParent);
}

SaleType PropButton::QuickSaleTypeOf(PropType propType)
{
    switch (propType) {
    case PropType::Undo: return SaleType::BDUndo;
    case PropType::Shuffle: return SaleType::BDShuffle;
    case PropType::Swap: return SaleType::BDSwap;
    case PropType::Hint: return SaleType::BDHint;
    }
    return SaleType::BDUndo;
}

SaleType PropButton::AutoSaleTypeOf(PropType propType)
{
    switch (propType) {
    case PropType::Undo: return SaleType::PushUndo;
    case PropType::Shuffle: return SaleType::PushShuffle;
    case PropType::Swap: return SaleType::PushSwap;
    case PropType::Hint: return SaleType::PushHint;
    }
    return SaleType::PushUndo;
}

// ---- Wiring ----------------------------------------------------------------------------------

void PropButton::AddListener(PropType propType, GameMode gameMode, ReturnAction<bool> checkCanUseAction,
                             std::function<void()> usePropAction)
{
    ListenToCount(false); // a second call moves the button to the new prop
    m_PropType = propType;
    m_GameMode = gameMode;
    m_CheckCanUseAction = std::move(checkCanUseAction);
    m_UsePropAction = std::move(usePropAction);
    ListenToCount(true);
    UpdateNum();
    if (m_BtnState != nullptr)
        m_BtnState->UpdateState();
}

void PropButton::ListenToCount(bool listen)
{
    if (listen == m_IsListening || (!listen && !PlayerDataModule::CheckInstance()))
        return;
    PlayerDataModule::Instance().AddUpdateNumEvent(m_PropType, UpdateNumAction(this, &PropButton::UpdateNum), listen);
    m_IsListening = listen;
}

void PropButton::Start()
{
    if (m_Btn != nullptr)
        m_Btn->AddListener([this] { OnClick(); });
    EventManager& bus = EventManager::Instance();
    bus.RegisterEvent(EventNames::AddPropNumAni, {this, &PropButton::OnAddPropNumAni});
    bus.RegisterEvent(EventNames::IAP_EVENT_SUBSCRIPTION, {this, &PropButton::OnSubscription});
    m_IsRegistered = true;
}

void PropButton::OnDestroy()
{
    ListenToCount(false);
    if (m_IsRegistered && EventManager::CheckInstance()) {
        EventManager& bus = EventManager::Instance();
        bus.RemoveEvent(EventNames::AddPropNumAni, {this, &PropButton::OnAddPropNumAni});
        bus.RemoveEvent(EventNames::IAP_EVENT_SUBSCRIPTION, {this, &PropButton::OnSubscription});
    }
    m_IsRegistered = false;
}

void PropButton::SetEnable(bool state)
{
    if (m_Btn != nullptr)
        m_Btn->SetEnable(state);
    if (m_BtnState != nullptr)
        m_BtnState->SetState(state);
}

void PropButton::UpdateNum()
{
    const int count = PlayerDataModule::Instance().GetPropNum(m_PropType);
    ExtensionMethod::SafeSetActive(m_AddObj, count <= 0);
    if (m_CountText == nullptr)
        return;
    m_CountText->SetText(fmt::format("{}", count));
    ExtensionMethod::SafeSetActive(m_CountText->gameObject(), count > 0);
}

// ---- A tap -----------------------------------------------------------------------------------

void PropButton::OnClick()
{
    if (!m_CheckCanUseAction)
        return;
    PlayerDataModule& profile = PlayerDataModule::Instance();
    if (!profile.IsSubscribed() && profile.GetPropNum(m_PropType) <= 0) {
        OfferProps();
        return;
    }
    if (m_CheckCanUseAction()) {
        SpendProp();
        if (m_UsePropAction)
            m_UsePropAction();
        AnalyticsManager::Instance().SendEvent(AnalyticsNames::ClickPropPrefix + std::string(PropTypeName(m_PropType)),
                                               AnalyticsParameters{});
        return;
    }
    // The Hint check opens its own dialog.
    if (m_PropType != PropType::Hint)
        UIManager::Instance().ShowMessage(fmt::format("Can't use {0} prop.", PropTypeName(m_PropType)));
}

// The quick offer once a day, the shop after that.
void PropButton::OfferProps()
{
    if (GameManager* manager = GameManager::Instance())
        manager->CheckCrossDay();
    if (PlayerPrefsUtil::GetBool(GameDefine::QuickSaleStateKey, false)) {
        UIManager::Instance().ShowUI(ShopPanelName, {m_PropType});
        return;
    }
    UIManager::Instance().ShowUI(QuickSaleDialogName, {QuickSaleTypeOf(m_PropType)});
    PlayerPrefsUtil::SetBool(GameDefine::QuickSaleStateKey, true);
}

// Swap is paid by the game controller once the swap is made; the subscription pays for all.
void PropButton::SpendProp()
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    if (profile.IsSubscribed() || m_PropType == PropType::Swap)
        return;
    profile.UseProp(m_PropType, ResourceType::Spend, std::string(GameModeName(m_GameMode)));
    DelayCheckProp();
}

void PropButton::DelayCheckProp()
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    // A subscriber never runs out, so there is nothing to offer.
    if (profile.IsSubscribed() || profile.GetPropNum(m_PropType) > 0)
        return;
    m_AutoSaleTask.Cancel();
    m_AutoSaleTask = ExtensionMethod::DelayInvoke(
        this, [this] { UIManager::Instance().ShowUI(AutoSaleDialogName, {AutoSaleTypeOf(m_PropType)}); },
        AutoSaleDelay);
}

// ---- Events ----------------------------------------------------------------------------------

void PropButton::OnAddPropNumAni(const EventInfo& info)
{
    const PropType* propType = info.ListValueAs<PropType>(0);
    const platform::Vector3* from = info.ListValueAs<platform::Vector3>(1);
    const int* count = info.ListValueAs<int>(2);
    if (propType == nullptr || from == nullptr || count == nullptr) {
        platform::Log::Warning("PropButton AddPropNumAni needs [PropType, world position, int count]; ignored");
        return;
    }
    if (*propType != m_PropType)
        return;
    const int flying = std::min(*count, MaxFlyingProps);
    for (int i = 0; i < flying; ++i)
        FlyProp(*from, static_cast<float>(i) * FlyInterval);
    if (flying <= 0) {
        UpdateNum();
        return;
    }
    m_RefreshTask = ExtensionMethod::DelayInvoke(
        this, [this] { UpdateNum(); }, static_cast<float>(flying - 1) * FlyInterval + FlyTime);
}

void PropButton::FlyProp(platform::Vector3 from, float delay)
{
    if (m_FlyPropTemplate == nullptr || m_FlyParent == nullptr)
        return;
    GameObject* icon = GameObject::Instantiate(*m_FlyPropTemplate, m_FlyParent->gameObject());
    icon->SetActive(true);
    auto* rect = static_cast<RectTransform*>(icon->transform());
    rect->SetPosition(from);
    rect->SetLocalScale(platform::Vector3::One() * FlyStartScale);
    platform::UiTweens::DOAnchorPos(rect, {0.0f, 0.0f}, FlyTime)->SetDelay(delay);
    platform::DOScale(rect, FlyEndScale, FlyTime)->SetDelay(delay)->OnComplete([icon] { GameObject::Destroy(icon); });
}

void PropButton::OnSubscription(const EventInfo& /*info*/)
{
    UpdateNum();
    if (m_BtnState != nullptr)
        m_BtnState->UpdateState();
}

} // namespace pairwell
