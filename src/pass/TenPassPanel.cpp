/*
 * Runs the season pass panel. Start wires the buttons and events; OnShow brings the profile's
 * season up to date, fills the header and clones one row per level; after that, RefreshAll redraws
 * everything from the profile whenever an event or the end of the season calls for it. Taps in the
 * slots come back through the callbacks from Callbacks, to the preview bubble or the claim popup.
 * The profile holds the progress, while the panel remembers only the season it counts down, that
 * season's end and whether something was claimed.
 */
#include "pass/TenPassPanel.h"

#include "analytics/AnalyticsManager.h"
#include "data/GameManager.h"
#include "data/PlayerDataModule.h"
#include "pass/PassExtraItem.h"
#include "pass/PassInfoItem.h"
#include "pass/PassRowCallbacks.h"
#include "pass/TenPassSaleDialog.h"
#include "pass/TenPassShowGetReward.h"
#include "pass/TenPassShowReward.h"
#include "platform/core/Clock.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/tasks/Wait.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/ExtensionMethod.h"
#include "shell/SceneController.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <utility>

namespace pairwell {

namespace {

using platform::GameObject;

constexpr double SecondsPerDay = 86400.0;
constexpr double SecondsPerHour = 3600.0;
constexpr int SecondsPerMinute = 60;
constexpr const char* TitleLayer = "Dialog";
constexpr int TitleOrder = 1;
// Compared with a strict "greater than", so a count of 2 is the first that lets the review request
// through.
constexpr int ReviewAfterClaims = 1;
constexpr const char* ReviewPlacement = "Complete_Home";

void SetText(platform::Text* text, std::string value)
{
    if (text != nullptr)
        text->SetText(std::move(value));
}

// The seconds of the minute that is running, so the next update falls on a whole minute.
int SecondsPart(double secondsLeft)
{
    // 125.7 seconds left give 125 % 60 = 5. At or past the end the result is 0, never a negative
    // number.
    return secondsLeft > 0.0 ? static_cast<int>(std::floor(secondsLeft)) % SecondsPerMinute : 0;
}

PlayerDataModule& Profile()
{
    return PlayerDataModule::Instance();
}

} // namespace

// Rounds down to whole hours: 90000 seconds are one day and 3600 seconds, "1D 1H". Anything under
// an hour reads "0D 0H", and so does a time already past.
std::string TenPassPanel::RemainingText(double secondsLeft)
{
    const double left = std::max(secondsLeft, 0.0);
    const auto days = static_cast<long long>(std::floor(left / SecondsPerDay));
    const auto hours = static_cast<long long>(std::floor(std::fmod(left, SecondsPerDay) / SecondsPerHour));
    return fmt::format("Season ends in: {0}D {1}H", days, hours);
}

// Maps each reference to the copy's own object. The row list is emptied because it names the
// original's rows, and the listening flag is reset because the copy has registered nothing yet.
void TenPassPanel::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_SeasonText = map.Map(m_SeasonText.Get());
    m_TimeText = map.Map(m_TimeText.Get());
    m_ProgressSlider = map.Map(m_ProgressSlider.Get());
    m_LevelText = map.Map(m_LevelText.Get());
    m_NextLevelText = map.Map(m_NextLevelText.Get());
    m_ExpText = map.Map(m_ExpText.Get());
    m_CloseBtn = map.Map(m_CloseBtn.Get());
    m_GetPassBtn = map.Map(m_GetPassBtn.Get());
    m_PurchasedObj = map.Map(m_PurchasedObj.Get());
    m_ScrollRect = map.Map(m_ScrollRect.Get());
    m_ShowReward = map.Map(m_ShowReward.Get());
    m_ShowGetReward = map.Map(m_ShowGetReward.Get());
    m_TitleObj = map.Map(m_TitleObj.Get());
    m_ItemParent = map.Map(m_ItemParent.Get());
    m_ItemTemplate = map.Map(m_ItemTemplate.Get());
    m_LevelMarker = map.Map(m_LevelMarker.Get());
    m_ExtraItem = map.Map(m_ExtraItem.Get());
    m_DimImage = map.Map(m_DimImage.Get());
    m_DimFrame = map.Map(m_DimFrame.Get());
    m_Items.clear();
    m_Listening = false;
}

void TenPassPanel::Start()
{
    if (ButtonTouchEffect* close = m_CloseBtn.Get())
        close->AddListener([this] { OnClosePanel(); });
    if (ButtonTouchEffect* getPass = m_GetPassBtn.Get())
        getPass->AddListener([this] { OnGetPass(); });
    // The bubble is placed at the position of the tapped slot, so it is hidden as soon as the list
    // moves away beneath it.
    if (platform::ScrollRect* scroll = m_ScrollRect.Get())
        scroll->onValueChanged.AddListener([this](platform::Vector2) {
            if (TenPassShowReward* bubble = m_ShowReward.Get())
                bubble->Hide();
        });
    // Registered from Start until OnDestroy rather than with each enabling, so the panel keeps
    // listening while it is inactive.
    EventManager::Instance().RegisterEvent(EventNames::TENPASS_REFRESH_PASSINFO,
                                           EventDelegateCallback(this, &TenPassPanel::OnRefreshPassInfo));
    EventManager::Instance().RegisterEvent(EventNames::TENPASS_UPDATE_TITLE_LAYER,
                                           EventDelegateCallback(this, &TenPassPanel::OnUpdateTitleLayer));
    m_Listening = true;
    // The banner stays away for as long as the panel exists; OnDestroy decides whether it returns.
    if (GameManager* manager = GameManager::Instance())
        manager->ShowBanner(false);
}

void TenPassPanel::OnDestroy()
{
    if (m_Listening && EventManager::CheckInstance()) {
        EventManager::Instance().RemoveEvent(EventNames::TENPASS_REFRESH_PASSINFO,
                                             EventDelegateCallback(this, &TenPassPanel::OnRefreshPassInfo));
        EventManager::Instance().RemoveEvent(EventNames::TENPASS_UPDATE_TITLE_LAYER,
                                             EventDelegateCallback(this, &TenPassPanel::OnUpdateTitleLayer));
    }
    m_Listening = false;
    // The banner comes back only in the two game scenes. The scene controller may already be gone
    // at shutdown, so it is checked for before use.
    SceneController* scenes = SceneController::CheckInstance() ? &SceneController::Instance() : nullptr;
    GameManager* manager = GameManager::Instance();
    if (scenes != nullptr && manager != nullptr &&
        (scenes->CurrentScene == Scene::Game || scenes->CurrentScene == Scene::DynamicGame))
        manager->ShowBanner(true);
}

void TenPassPanel::OnShow(const ParamList&)
{
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Show_TenPass_Panel);
    PlayerDataModule& profile = Profile();
    profile.SetTenPassCurrentIsStart(true);
    // Comes before the header and the rows are filled, because they read season, level and end
    // time from the profile.
    profile.UpdatePassTime(false);
    UpdateProgress();
    CreateRows();
    if (PassExtraItem* extra = m_ExtraItem.Get()) {
        // GetPassInfo gives null only outside 0 to 30 and the extra row is 30, so the result can
        // be used directly.
        extra->Init(*TenPassInfo::GetPassInfo(TenPassInfo::ExtraRowIndex), Callbacks());
        extra->transform()->SetAsLastSibling();
    }
    // Left until the rows stand, since the marker is placed by its index among its siblings.
    PlaceMarker();
}

// At rest, the full-screen dim turns clear and the frame around the card does the dimming. The
// frame is cut for the card's resting place, so it must not be used while the card moves.
void TenPassPanel::ShowStill(bool still)
{
    // The clear dim still takes every tap the card does not.
    if (platform::Image* dim = m_DimImage.Get())
        dim->color = Theme::Window::Dim.WithAlpha(still ? 0.0f : Theme::Window::Dim.a);
    ExtensionMethod::SafeSetActive(m_DimFrame.Get(), still);
}

void TenPassPanel::OnClose(const CloseSequence&)
{
    // Brings the full dim back before the card leaves its place.
    ShowStill(false);
}

void TenPassPanel::OnShowOver()
{
    ShowStill(true);
    PlayerDataModule& profile = Profile();
    // The offer opens by itself only while the pass is not owned and the profile's flag is unset.
    // The flag is only read here; this panel does not set it.
    if (!profile.TenPassIsGetPass() && !profile.TenPassCurrentIsShowPass())
        UIManager::Instance().ShowUI(TenPassSaleDialog::Name);
}

// Both functions capture the panel itself, so they may be called only while it lives.
PassRowCallbacks TenPassPanel::Callbacks()
{
    return {[this](const PassRewardMessage& message, bool isPass, platform::Vector3 position) {
                OnPreview(message, isPass, position);
            },
            [this](const std::vector<RewardInfo>& items, std::function<void()> afterClose) {
                OnClaim(items, std::move(afterClose));
            }};
}

// Appends to m_Items without clearing it, so it has to run just once for a panel.
void TenPassPanel::CreateRows()
{
    PassInfoItem* prototype = m_ItemTemplate.Get();
    GameObject* parent = m_ItemParent.Get();
    if (prototype == nullptr || parent == nullptr)
        return;
    // The prototype is only a pattern and stays hidden. Its copies start inactive as well, which
    // is why each one is switched on below.
    prototype->gameObject()->SetActive(false);
    const PassRowCallbacks callbacks = Callbacks();
    for (const TenPassInfo& row : TenPassInfo::Table()) {
        // Row 30 of the table stands for the extra rewards and is shown by m_ExtraItem, so 30 rows
        // are cloned from 31 entries.
        if (row.m_Index >= TenPassInfo::LevelRowNum)
            continue;
        GameObject* object = GameObject::Instantiate(*prototype->gameObject(), parent);
        object->SetName(fmt::format("PassInfoItem {}", row.m_Index));
        object->SetActive(true);
        auto* item = object->GetComponent<PassInfoItem>();
        item->Init(row, callbacks);
        m_Items.emplace_back(item);
    }
}

// The marker stands below the row of the level reached; past the last row there is none.
void TenPassPanel::PlaceMarker()
{
    GameObject* marker = m_LevelMarker.Get();
    if (marker == nullptr)
        return;
    const int level = Profile().TenPassCurrentLevel();
    // Levels count from 0: at 28 the sum is 29 and the marker shows; at 29, the last row, it is 30
    // and the marker goes.
    if (level + 1 >= TenPassInfo::LevelRowNum) {
        ExtensionMethod::SafeSetActive(marker, false);
        return;
    }
    ExtensionMethod::SafeSetActive(marker, true);
    marker->transform()->SetSiblingIndex(level + MarkerOffset);
}

void TenPassPanel::UpdateProgress()
{
    PlayerDataModule& profile = Profile();
    const int level = profile.TenPassCurrentLevel();
    const int exp = profile.TenPassCurrentExp();
    const bool owned = profile.TenPassIsGetPass();
    // The bar runs between this level and the next, both shown counted from 1: level 0 reads 1 and
    // 2.
    SetText(m_LevelText.Get(), std::to_string(level + 1));
    SetText(m_NextLevelText.Get(), std::to_string(level + 2));
    if (platform::Slider* bar = m_ProgressSlider.Get()) {
        bar->maxValue = static_cast<float>(LevelExp);
        bar->SetValue(static_cast<float>(exp));
    }
    SetText(m_ExpText.Get(), fmt::format("{0}/{1}", exp, LevelExp));
    ExtensionMethod::SafeSetActive(m_GetPassBtn ? m_GetPassBtn->gameObject() : nullptr, !owned);
    ExtensionMethod::SafeSetActive(m_PurchasedObj.Get(), owned);
    const int season = profile.TenPassSeason();
    // Refreshes within one season stop here and leave the running countdown alone; only a new
    // season number restarts it.
    if (season == m_SeasonLevel)
        return;
    m_SeasonLevel = season;
    m_EndTime = profile.TenPassEndTime();
    // The old task goes first, or two countdowns would write to the same text.
    StopTask(m_CountdownTask);
    m_CountdownTask = StartTask(Countdown());
}

void TenPassPanel::RefreshAll()
{
    UpdateProgress();
    // The rows are held weakly, so one that has been destroyed is passed over.
    for (const auto& row : m_Items)
        if (PassInfoItem* item = row.Get())
            item->UpdateUI();
    if (PassExtraItem* extra = m_ExtraItem.Get())
        extra->Refresh();
    PlaceMarker();
}

platform::Routine TenPassPanel::Countdown()
{
    SetText(m_SeasonText.Get(), fmt::format("SEASON {0}", m_SeasonLevel));
    double remaining = m_EndTime.SecondsSince(platform::Clock::Now());
    SetText(m_TimeText.Get(), RemainingText(remaining));
    // Waits until just past the next whole minute: with 125 seconds left it waits 5 + 1 = 6 and
    // wakes at 119. The extra second matters because the text rounds down, so an hour that ends on
    // that minute has already dropped by then.
    co_await platform::Wait::Seconds(static_cast<float>(SecondsPart(remaining) + 1));
    while (true) {
        // Tests the time read before the last wait, so the change of season comes one wait after
        // the first reading at or below zero.
        if (remaining <= 0.0) {
            // Must be cleared before RefreshAll: on a new season UpdateProgress stops the task
            // stored here, which would be this very routine, and then starts the next countdown.
            m_CountdownTask = {};
            // The season ended while the panel was open: it shows the new one.
            Profile().UpdatePassTime(false);
            RefreshAll();
            co_return;
        }
        remaining = m_EndTime.SecondsSince(platform::Clock::Now());
        SetText(m_TimeText.Get(), RemainingText(remaining));
        co_await platform::Wait::Seconds(static_cast<float>(MinuteWait));
    }
}

void TenPassPanel::OnRefreshPassInfo(const EventInfo&)
{
    RefreshAll();
}

// Lifted, the title block draws above the offer dialog that covers the rest of the panel.
void TenPassPanel::OnUpdateTitleLayer(const EventInfo& info)
{
    GameObject* title = m_TitleObj.Get();
    // A value of 1 lifts the title and 0 puts it back; any other value does nothing. The checks on
    // the canvas below make a repeated event harmless, as a second 1 adds no second canvas.
    const int* lifted = info.ValueAs<int>();
    if (title == nullptr || lifted == nullptr)
        return;
    auto* layer = title->GetComponent<platform::Canvas>();
    if (*lifted == 1 && layer == nullptr) {
        layer = title->AddComponent<platform::Canvas>();
        // Without this, a nested canvas keeps its parent's sorting, and the layer and order set
        // next would have no effect.
        layer->overrideSorting = true;
        layer->sortingLayerName = TitleLayer;
        layer->sortingOrder = TitleOrder;
    } else if (*lifted == 0 && layer != nullptr) {
        // With its own canvas gone, the title draws in the panel's order again.
        GameObject::Destroy(layer);
    }
}

void TenPassPanel::OnPreview(const PassRewardMessage& message, bool isPass, platform::Vector3 position)
{
    if (TenPassShowReward* bubble = m_ShowReward.Get())
        bubble->Show(message, isPass, position);
}

// The slot has already claimed the items from the profile, so this only shows them and notes the
// claim for OnClosePanel. afterClose is handed on to the popup and redraws the slot that was
// tapped.
void TenPassPanel::OnClaim(const std::vector<RewardInfo>& items, std::function<void()> afterClose)
{
    if (TenPassShowGetReward* popup = m_ShowGetReward.Get())
        popup->Show(items, std::move(afterClose));
    m_HasRewarded = true;
}

void TenPassPanel::OnGetPass()
{
    // Hidden first, so that no preview is left open under the offer.
    if (TenPassShowReward* bubble = m_ShowReward.Get())
        bubble->Hide();
    UIManager::Instance().ShowUI(TenPassSaleDialog::Name);
}

// Asks for a review only if something was claimed in this panel and the profile's reward count is
// above the limit. m_HasRewarded is read after CloseUI, so the panel must still exist when that
// call returns.
void TenPassPanel::OnClosePanel()
{
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Close_TenPass_Panel);
    UIManager::Instance().CloseUI(this);
    if (m_HasRewarded && Profile().GetPassRewardCount() > ReviewAfterClaims)
        if (GameManager* manager = GameManager::Instance())
            manager->RequestReview(ReviewPlacement);
}

} // namespace pairwell
