#include "shell/HomeController.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseRemoteConfig.h"
#include "analytics/GARemoteConfig.h"
#include "analytics/GDPRConsent.h"
#include "analytics/KochavaAttributionHandler.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/DialogBuilder.h"
#include "pass/TenPassStartDialog.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"
#include "shell/BGCanvas.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/HomeLayout.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/ModeItem.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"
#include "shell/ScreenAdapter.h"
#include "shop/IapWrapper.h"
#include "shop/PurchaseManager.h"

#include <set>
#include <string>

namespace pairwell {

namespace {

using platform::Color;
using platform::GameObject;
using platform::RectTransform;
using platform::Sprite;
using platform::Vector2;
using Look = Theme::Home;

// Services the game does not have yet. Their step keeps its place in the order, and says once
// per run that nothing answered.
void ServiceUnavailable(const std::string& what)
{
    static std::set<std::string> told;
    if (told.insert(what).second)
        platform::Log::Warning("HomeController: {} is not available", what);
}

void BuyProduct(const char* product, const char* place)
{
    if (IapWrapper* gateway = IapWrapper::Instance())
        gateway->BuyProduct(product, place);
    else
        ServiceUnavailable(std::string("the store gateway (purchase of ") + product + " from " + place + ")");
}

// Every home entry: the ads hear the kept consent, and a region check that has not been
// answered yet is asked again; each choice the player makes goes to the ads.
void RequestConsentDecision()
{
    GDPRConsent& consent = GDPRConsent::Instance();
    consent.RegistConsentChangeCallback([](bool choice) {
        if (AdsWrapper* ads = AdsWrapper::Instance())
            ads->OnConsentUpdate(choice);
    });
    consent.OnHomeEntry();
}

void SendAttributionEvent(platform::AttributionEventType type)
{
    KochavaAttributionHandler::SendEvent(type);
}

void ReportSpendingTier()
{
    PurchaseManager::Instance().LogIAPLevel();
}

AnalyticsManager& Analytics()
{
    return AnalyticsManager::Instance();
}

// One retention day: its once-in-a-life flag, its event and what goes with it.
struct RetentionDay {
    int moreThan;
    bool (*pending)();
    void (*settle)(bool);
    AnalyticsEvents event;
    platform::AttributionEventType attribution;
    bool oneDayReport;
};

constexpr RetentionDay RetentionDays[] = {
    {6, &GameDefine::IsFirstActiveSevenDay, &GameDefine::SetIsFirstActiveSevenDay, AnalyticsEvents::ActiveSevenDay,
     platform::AttributionEventType::Search, false},
    {2, &GameDefine::IsFirstActiveThreeDay, &GameDefine::SetIsFirstActiveThreeDay, AnalyticsEvents::ActiveThreeDay,
     platform::AttributionEventType::TutorialComplete, false},
    {0, &GameDefine::IsFristActiveOneDay, &GameDefine::SetIsFristActiveOneDay, AnalyticsEvents::ActiveOneDay,
     platform::AttributionEventType::Rating, true},
};

RectTransform* Anchored(RectTransform* rect, Vector2 anchor, Vector2 position)
{
    rect->SetAnchors(anchor, anchor);
    rect->SetAnchoredPosition(position);
    return rect;
}

ButtonTouchEffect* AddRoundButton(GameObject* parent, const char* name, char32_t glyph, Vector2 anchor, Vector2 position)
{
    const float size = Look::CornerButtonSize;
    RectTransform* rect = Anchored(DialogBuilder::Place(name, parent, {size, size}), anchor, position);
    HomeLayout::AddRimmedFill(rect, {size, size}, size / 2.0f, Look::ButtonFill, true);
    DialogBuilder::AddIcon(rect->gameObject(), "Icon", glyph, Theme::Button::IconSize, {}, Theme::Button::Icon);
    return HomeLayout::MakeButton(rect->gameObject());
}

// A round button on the bottom row with its label beneath.
ButtonTouchEffect* AddBottomButton(GameObject* parent, const char* name, const char* label, char32_t glyph, float x)
{
    const Vector2 anchor{0.5f, 0.0f};
    ButtonTouchEffect* button = AddRoundButton(parent, name, glyph, anchor, {x, Look::BottomButtonLift});
    DialogBuilder::AddText(button->gameObject(), "Label", label, Theme::Button::LabelFont, Theme::Button::LabelSize,
                           Theme::Button::Label, {0.0f, -Look::BottomLabelDrop}, {300.0f, 60.0f});
    return button;
}

GameObject* AddNoAds(GameObject* parent)
{
    const Vector2 anchor{1.0f, 1.0f};
    const Vector2 position{-Look::CornerInset.x - Look::NoAdsSize.x / 2.0f + Look::CornerButtonSize / 2.0f,
                           -Look::CornerInset.y};
    // The pill is drawn smaller than the area that takes the finger.
    RectTransform* rect = Anchored(DialogBuilder::Place("NoAds", parent, Look::NoAdsSize), anchor, position);
    HomeLayout::AddImage(rect, nullptr, Color(0, 0, 0, 0), true);
    RectTransform* pill = DialogBuilder::Place("Pill", rect->gameObject(), Look::NoAdsPill);
    HomeLayout::AddRimmedFill(pill, Look::NoAdsPill, Look::NoAdsPill.y / 2.0f, Look::ButtonFill, false);
    DialogBuilder::AddIcon(pill->gameObject(), "Icon", Theme::Glyph::Block, 56.0f, {-88.0f, 0.0f}, Look::NoAdsIcon);
    DialogBuilder::AddText(pill->gameObject(), "Label", "No Ads", Theme::Window::TitleFont, Look::NoAdsTextSize,
                           Theme::Window::Title, {30.0f, 0.0f}, {170.0f, Look::NoAdsPill.y});
    return rect->gameObject();
}

GameObject* AddModeList(GameObject* parent, float drop)
{
    const float height = HomeLayout::ModesHeight();
    RectTransform* rect =
        Anchored(DialogBuilder::Place("Modes", parent, {Look::ModeSize.x, height}), {0.5f, 1.0f}, {0.0f, -drop});
    auto* layout = rect->gameObject()->AddComponent<platform::VerticalLayoutGroup>();
    layout->spacing = Look::ModeSpacing;
    layout->childAlignment = platform::TextAnchor::UpperCenter;
    layout->childForceExpandWidth = false;
    layout->childForceExpandHeight = false;
    return rect->gameObject();
}

GameObject* AddLayer()
{
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<platform::Camera>();
    GameObject* layer = GameObject::Create<RectTransform>("HomeCanvas");
    layer->AddComponent<platform::Canvas>();
    layer->AddComponent<platform::CanvasScaler>();
    ScreenAdapter::Fit(layer);
    layer->AddComponent<platform::GraphicRaycaster>();
    return layer;
}

} // namespace

HomeController* HomeController::Build()
{
    GameObject* layer = AddLayer();
    const HomeLayout::Column column = HomeLayout::ColumnFor(ScreenAdapter::LayerSize(layer).y);
    platform::Text* title = DialogBuilder::AddText(layer, "Title", "Pairwell", Look::TitleFont, Look::TitleSize,
                                                   Theme::Window::Title, {}, {1000.0f, Look::TitleHeight});
    Anchored(RectTransform::Of(title->transform()), {0.5f, 1.0f}, {0.0f, -column.titleDrop});
    GameObject* modes = AddModeList(layer, column.modesDrop);

    auto* home = layer->AddComponent<HomeController>();
    home->m_ClassicMode = ModeItem::Build(modes, GameMode::Classic);
    home->m_DynamicMode = ModeItem::Build(modes, GameMode::Dynamic);
    home->m_SurvivalMode = ModeItem::Build(modes, GameMode::Survival);
    home->m_ClassicNameText = home->m_ClassicMode.Get()->m_NameText.Get();
    home->m_SettingBtn = AddRoundButton(layer, "SettingBtn", Theme::Glyph::Settings, {0.0f, 1.0f},
                                        {Look::CornerInset.x, -Look::CornerInset.y});
    GameObject* noAds = AddNoAds(layer);
    home->m_NoAdsObj = noAds;
    home->m_NoAdsBtn = HomeLayout::MakeButton(noAds);
    home->m_StoreBtn =
        AddBottomButton(layer, "StoreBtn", "Shop", Theme::Glyph::ShoppingCart, -Look::BottomButtonGap / 2.0f);
    home->m_DataBtn =
        AddBottomButton(layer, "DataBtn", "Statistics", Theme::Glyph::BarChart, Look::BottomButtonGap / 2.0f);
    return home;
}

void HomeController::Start()
{
    InitModes();
    WireButtons();
    EventManager::Instance().RegisterEvent(EventNames::IAP_EVENT_UPDATE_NO_ADS_STATE,
                                           EventDelegateCallback(this, &HomeController::OnNoAdsStateChanged));
    m_Listening = true;
    RefreshNoAds();
    if (GARemoteConfig::Instance().IsDynamicFirst())
        PlaceDynamicFirst();
    if (BGCanvas* background = BGCanvas::Instance())
        background->EnterScene(true);
    GameManager* app = GameManager::Instance();
    RequestConsentDecision();
    SendRemoteEvents();
    SendRetentionEvents(ActiveDay());
    ReportSpendingTier();
    if (app != nullptr)
        app->ShowBanner(false);
    Analytics().SendEvent(AnalyticsEvents::Home_Scene_Show);
    CheckSevenDayOpen(ActiveDay());
    TenPassStartDialog::ShowIfNewSeason();
}

void HomeController::OnDestroy()
{
    if (m_Listening && EventManager::CheckInstance())
        EventManager::Instance().RemoveEvent(EventNames::IAP_EVENT_UPDATE_NO_ADS_STATE,
                                             EventDelegateCallback(this, &HomeController::OnNoAdsStateChanged));
    m_Listening = false;
}

void HomeController::OnCloned(const platform::CloneMap& map)
{
    m_ClassicMode = map.Map(m_ClassicMode.Get());
    m_DynamicMode = map.Map(m_DynamicMode.Get());
    m_SurvivalMode = map.Map(m_SurvivalMode.Get());
    m_ClassicNameText = map.Map(m_ClassicNameText.Get());
    m_NoAdsObj = map.Map(m_NoAdsObj.Get());
    m_NoAdsBtn = map.Map(m_NoAdsBtn.Get());
    m_SettingBtn = map.Map(m_SettingBtn.Get());
    m_StoreBtn = map.Map(m_StoreBtn.Get());
    m_DataBtn = map.Map(m_DataBtn.Get());
    m_Listening = false;
}

void HomeController::InitModes()
{
    const std::pair<ModeItem*, GameMode> entries[] = {
        {m_ClassicMode.Get(), GameMode::Classic},
        {m_DynamicMode.Get(), GameMode::Dynamic},
        {m_SurvivalMode.Get(), GameMode::Survival},
    };
    for (const auto& [item, mode] : entries)
        if (item != nullptr)
            item->Init(mode);
}

void HomeController::WireButtons()
{
    if (ButtonTouchEffect* button = m_NoAdsBtn.Get())
        button->AddListener([] { BuyProduct(RemoveAdsProduct, PurchasePlace); });
    if (ButtonTouchEffect* button = m_SettingBtn.Get())
        button->AddListener([] {
            Analytics().SendEvent(AnalyticsEvents::Click_Home_Setting);
            UIManager::Instance().ShowUI(SettingDialog);
        });
    if (ButtonTouchEffect* button = m_StoreBtn.Get())
        button->AddListener([] {
            Analytics().SendEvent(AnalyticsEvents::Click_ShopCart_Home);
            UIManager::Instance().ShowUI(ShopPanel);
        });
    if (ButtonTouchEffect* button = m_DataBtn.Get())
        button->AddListener([] {
            Analytics().SendEvent(AnalyticsEvents::Click_Home_Data);
            UIManager::Instance().ShowUI(ModeDataDialog);
        });
}

void HomeController::RefreshNoAds()
{
    if (GameObject* offer = m_NoAdsObj.Get())
        offer->SetActive(!AdsWrapper::IsRemoveAd());
}

void HomeController::OnNoAdsStateChanged(const EventInfo&)
{
    RefreshNoAds();
}

void HomeController::PlaceDynamicFirst()
{
    if (ModeItem* dynamic = m_DynamicMode.Get())
        dynamic->transform()->SetAsFirstSibling();
    if (platform::Text* title = m_ClassicNameText.Get())
        title->SetText(DynamicFirstClassicTitle);
}

void HomeController::SendRemoteEvents()
{
    FirebaseRemoteConfig& remote = FirebaseRemoteConfig::Instance();
    if (remote.IsGoodUser() && !PlayerPrefsUtil::GetBool(GameDefine::SendGoodUserEventKey, false)) {
        PlayerPrefsUtil::SetBool(GameDefine::SendGoodUserEventKey, true);
        Analytics().SendEvent(AnalyticsEvents::Good_User_Event);
    }
    if (remote.IsWillPurchase() && !PlayerPrefsUtil::GetBool(GameDefine::SendWillPurchaseEventKey, false)) {
        PlayerPrefsUtil::SetBool(GameDefine::SendWillPurchaseEventKey, true);
        Analytics().SendEvent(AnalyticsEvents::Will_Purchase_Event);
    }
    remote.SendPredictionEvents();
}

void HomeController::SendRetentionEvents(int days)
{
    for (const RetentionDay& day : RetentionDays) {
        if (days <= day.moreThan || !day.pending())
            continue;
        day.settle(false);
        Analytics().SendEvent(day.event);
        if (day.oneDayReport)
            Analytics().SendOneDayRetain();
        SendAttributionEvent(day.attribution);
    }
}

void HomeController::CheckSevenDayOpen(int activeDay)
{
    if (PlayerPrefsUtil::GetInt(GameDefine::SevenDayOpenKey, 0) != 0 || activeDay < 7)
        return;
    if (activeDay == 7) {
        Analytics().SendSevenDayOpenEvent();
        Analytics().SendEvent(AnalyticsEvents::aeo_active_day_7);
    }
    PlayerPrefsUtil::SetInt(GameDefine::SevenDayOpenKey, 1);
}

int HomeController::ActiveDay()
{
    if (const GameManager* app = GameManager::Instance())
        return app->ActiveDay();
    platform::Log::Warning("HomeController: no app manager, so the days since the first launch are unknown");
    return -1;
}

} // namespace pairwell
