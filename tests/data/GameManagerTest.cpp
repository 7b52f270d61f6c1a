/*
 * Exercises GameManager through stored preferences, a held clock and simulated frames, then reads
 * back what it stored, reported, logged or asked of the ad network. A test seeds preferences and
 * remote values, calls Launch to create the component and run its first frame, then moves the
 * clock, runs frames or calls a method and compares the results. Whatever the first frame is to
 * read must be stored before Launch. GameManagerTest holds the shared set-up, and two fixtures
 * derived from it prepare the review prompt and the back key. Many tests walk a table of cases in
 * one body, so a round has to undo whatever would disturb the next.
 */
#include "data/GameManager.h"

#include "ads/AdsImpl.h"
#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseRemoteConfig.h"
#include "data/GameDefine.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PrefsText.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Clock.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlWindow.h"
#include "platform/resources/AssetPath.h"
#include "platform/resources/Resources.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/sdk/ReviewManager.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/UiSystem.h"
#include "rules/PassQuery.h"
#include "shell/AudioManager.h"
#include "shell/EventManager.h"
#include "shell/UIBase.h"
#include "shell/UIManager.h"
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"
#include "support/RecordingPlatform.h"
#include "support/TempFolder.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using platform::Clock;
using platform::DateTime;
using platform::DateTimeKind;
using platform::LogLevel;
using platform::ReviewErrorCode;
using platform::ReviewManager;
using platform::ReviewRequestOutcome;

// SetUp gives this to the device settings, and the frame-rate reports are expected to carry it as
// their parameter name.
constexpr const char* DeviceModel = "Test Phone";
// TearDown unregisters this name, so a test that stops halfway does not leave its window factory
// behind for the next one.
constexpr const char* TestWindow = "BackKeyTestDialog";

// Builds times of the Local kind, which the first-launch test expects to get back after the time
// has been stored as a number and read again.
DateTime Local(int year, int month, int day, int hour = 0, int minute = 0)
{
    return DateTime(year, month, day, hour, minute, 0, 0, DateTimeKind::Local);
}

// An ad network that writes down what it is asked to show.
class RecordingAds : public platform::ComponentBase<RecordingAds, AdsImpl> {
public:
    // Not owned. It has to be set before the first banner or interstitial call, because both write
    // through it without a null check.
    std::vector<std::string>* m_Calls = nullptr;

    void Init() override {}
    void OnConsentUpdate(bool) override {}
    void RequestRewardedVideo() override {}
    bool IsRewardedAvailable() override { return false; }
    void ShowRewardedVideo(const std::string&, RewardCallback, CloseCallback) override {}
    void RequestInterstitial() override {}
    // Reports an interstitial as ready, so an absent call in the journal cannot be put down to the
    // network having nothing to show.
    bool IsInterstitialReady() override { return true; }
    bool ShowInterstitial(const std::string& placement, CloseCallback) override
    {
        m_Calls->push_back("Interstitial " + placement);
        return true;
    }
    void ShowBanner(bool show) override { m_Calls->push_back(show ? "Banner on" : "Banner off"); }
    void RemoveBanner() override {}
    void ShowMRec(bool) override {}
    void RemoveMRec() override {}
    bool IsMRecReady() override { return false; }
};

// A fresh app on a held local clock: in-memory preferences, a dispatcher whose one adapter
// writes down every report, silent sound, the window layer, and the review stand-in's defaults.
class GameManagerTest : public testsupport::PlatformFixture {
protected:
    // The fixed present of most tests. It lies in the middle of a morning, so small shifts of the
    // clock do not cross midnight by accident.
    static DateTime StartTime() { return Local(2026, 3, 4, 9, 30); }

    void SetUp() override
    {
        PlatformFixture::SetUp();
        // The store, the clock and the device come before the analytics and before any
        // GameManager, so nothing created later starts on real preferences or the real time.
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
        Clock::SetNow(StartTime());
        platform::DeviceSettings device;
        device.deviceModel = DeviceModel;
        platform::Device::Start(device, m_Folder.Path());
        platform::AnalyticsServices::Start({});
        AnalyticsManager::AdapterFactories factories;
        // Only this one factory is filled in, so a report appears once in m_Reports and starts
        // with "fb". The recorder writes into the fixture's own list, which is why TearDown
        // removes the factories again.
        factories.facebook = [this](platform::GameObject& object) {
            auto* recorder = object.AddComponent<analytics_test::RecordingPlatform>();
            recorder->m_Service = "fb";
            recorder->m_Journal = &m_Reports;
            return recorder;
        };
        // The factories go in ahead of the Instance call below, so that the manager is built with
        // the recorder.
        AnalyticsManager::SetAdapterFactories(factories);
        AnalyticsManager::Instance();
        platform::Audio::Install(std::make_unique<platform::SilentAudioBackend>(PAIRWELL_ASSETS_DIR));
        platform::SortingLayers::Reset();
        platform::UiSystem::Install(&m_Renderer);
        // Drops whatever starting the services reported, so a test sees just the lines it causes
        // itself.
        m_Reports.clear();
    }

    void TearDown() override
    {
        // The game objects go first, while the preferences, audio and UI they may still use are in
        // place.
        platform::Engine::Reset();
        platform::Resources::Unregister(std::string(UIManager::DialogFolder) + "/" + TestWindow);
        AnalyticsManager::SetAdapterFactories({});
        // A test's factory may capture its local variables by reference, so it is dropped before
        // another test could call it.
        AdsWrapper::SetAdapterFactory({});
        // Instance() creates the module when there is none, so CheckInstance is asked first;
        // otherwise the teardown would build a module just to destroy it.
        if (PlayerDataModule::CheckInstance())
            PlayerDataModule::Instance().Destroy();
        if (EventManager::CheckInstance())
            EventManager::Instance().Destroy();
        PassQuery::SetProvider({});
        platform::UiSystem::Uninstall();
        platform::Audio::Shutdown();
        platform::AnalyticsServices::Stop();
        platform::Device::Reset();
        // One test points the asset root at its temporary folder; this puts the shared root back
        // for the tests that follow.
        platform::AssetPath::SetRoot(PAIRWELL_ASSETS_DIR);
        Clock::UseSystem();
        platform::PlayerPrefs::Uninstall();
        PlatformFixture::TearDown();
    }

    // The component as the loading scene makes it, after its first frame.
    static GameManager& Launch()
    {
        // The result is fetched through GameManager::Instance(), so this relies on the component
        // having registered itself. A test that launches twice has to reset the engine or destroy
        // the earlier object in between.
        platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        RunFrames(1);
        return *GameManager::Instance();
    }

    // A player who first opened the app some days ago and last played at lastPlay.
    static void ReturningPlayer(const DateTime& lastPlay)
    {
        // A stored first-open time is what makes the next Launch a later one. It is written as the
        // decimal text of ToBinary, the same form GameManager uses on a first launch.
        PlayerPrefsUtil::SetString(GameDefine::AppFirstOpenKey, std::to_string(Local(2024, 5, 1).ToBinary()));
        PlayerPrefsUtil::SetDateTime(GameDefine::LastGameTimeKey, lastPlay);
        PlayerPrefsUtil::SetInt(GameManager::LastGameYearKey, lastPlay.Year());
    }

    // Remote values as a fetch would bring them.
    static void Remote(const char* key, platform::FirebaseRemoteConfigService::DefaultValue value)
    {
        platform::AnalyticsServices::FirebaseRemoteConfig().SetDefaults({{key, std::move(value)}});
    }

    // Writes the stored count directly instead of making adds. Tests change it after Launch too,
    // and the banner, interstitial and review checks follow the new value.
    static void AddsMade(int adds) { PlayerPrefsUtil::SetInt(GameDefine::ShowAddInterstitialKey, adds); }

    // Hands over the reports and leaves the list empty, so a second call shows only what was sent
    // in between. An empty result therefore means that nothing at all was reported.
    std::vector<std::string> TakeReports()
    {
        std::vector<std::string> reports;
        reports.swap(m_Reports);
        return reports;
    }
    // Compares whole lines, parameters included, and leaves the list untouched. Used where other
    // reports may stand beside the expected one.
    int CountReports(const std::string& line) const
    {
        return static_cast<int>(std::count(m_Reports.begin(), m_Reports.end(), line));
    }

    test::TempFolder m_Folder{"pairwell_game_manager"};
    std::vector<std::string> m_Reports;

private:
    // UiSystem keeps a pointer to this renderer, so TearDown uninstalls the UI while the fixture
    // still exists. The size sets the screen coordinates used by the pointer test.
    platform::NullRenderer m_Renderer{{540, 960}};
};

TEST_F(GameManagerTest, WhenCreatedItIsTheInstanceAndAsksForSixtyFrames)
{
    GameManager& manager = Launch();
    EXPECT_EQ(GameManager::Instance(), &manager);
    EXPECT_EQ(platform::Time::targetFrameRate(), 60);

    // The destruction is given a frame to take effect before Instance is expected to be null.
    platform::GameObject::Destroy(manager.gameObject());
    RunFrames(1);
    EXPECT_EQ(GameManager::Instance(), nullptr);
}

// Counts the clicks it gets.
class ClickCounter : public platform::ComponentBase<ClickCounter>, public platform::IPointerClickHandler {
public:
    void OnPointerClick(platform::PointerEventData&) override { ++clicks; }
    int clicks = 0;
};

// A full-screen layer with a 200 x 200 target at its centre.
ClickCounter* MakeTarget()
{
    // The caller cleans up by destroying the target's parent, since the target alone would leave
    // the layer in place.
    platform::GameObject* layer = platform::GameObject::Create<platform::RectTransform>("Layer");
    layer->AddComponent<platform::Canvas>();
    layer->AddComponent<platform::CanvasScaler>();
    layer->AddComponent<platform::GraphicRaycaster>();
    platform::GameObject* target = platform::GameObject::Create<platform::RectTransform>("Target", layer);
    target->GetComponent<platform::RectTransform>()->SetSizeDelta({200, 200});
    target->AddComponent<platform::Image>();
    return target->AddComponent<ClickCounter>();
}

TEST_F(GameManagerTest, OnceCreatedASecondFingerIsIgnoredWhileTheFirstIsDown)
{
    struct Case {
        const char* name;
        bool launched;
        int clicks;
    };
    // The case without the manager has to come first: launching it changes how touches are
    // handled, and nothing in the loop undoes that.
    const Case cases[] = {{"before the manager", false, 1}, {"with the manager", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.launched)
            Launch();
        ClickCounter* target = MakeTarget();
        RunFrames(1);
        // Half of the 540 x 960 screen, which is the middle of the target. The first finger at
        // (10, 10) stays in a corner, so it cannot cause a click itself.
        const platform::Vector2 centre{270, 480};
        platform::PointerInput::Down({10, 10}, 1); // outside the target
        // Gives the first finger a frame of its own, so it is already down when the second one
        // arrives.
        RunFrames(1);
        platform::PointerInput::Down(centre, 2);
        platform::PointerInput::Up(centre, 2);
        RunFrames(1);
        platform::PointerInput::Up({10, 10}, 1);
        RunFrames(1);
        EXPECT_EQ(target->clicks, c.clicks);
        // Removes the whole layer, so the next round's target is not sharing the screen with this
        // one.
        platform::GameObject::Destroy(target->gameObject()->parent());
        RunFrames(1);
    }
}

TEST_F(GameManagerTest, OnceCreatedTheWindowPresentsWithoutVerticalSync)
{
    // The dummy driver opens windows in memory; the offscreen one leaks inside EGL.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    auto window = platform::SdlWindow::Create("Pairwell test");
    if (!window)
        GTEST_SKIP() << "no video device";
    window->InstallInputHook();
    RunFrames(1);
    ASSERT_TRUE(window->renderer()->vsync()) << "the engine starts with vertical sync";

    Launch();
    RunFrames(1);
    EXPECT_FALSE(window->renderer()->vsync());
}

// What the day check leaves behind, for a player with some of everything counted today.
struct DayCase {
    const char* name;
    std::optional<DateTime> lastPlay; // none: the very first launch
    DateTime now;
    // Whether the check should count a new day. It is false for a first launch, which has no
    // earlier day to leave, so even the seeded counters are kept there.
    bool newDay;
};

TEST_F(GameManagerTest, TheDayCheckResetsTheDailyCountersOnlyOnANewCalendarDay)
{
    // The cases separate calendar days from elapsed time. From 23:50 to 0:10 is just 20 minutes
    // yet a new day, while 8:00 to 21:00 is 13 hours and still the same day. 4 March 2025 and 4
    // March 2026 differ in nothing but the year, so a check of month and day alone would miss the
    // change.
    const DayCase cases[] = {
        {"first launch", std::nullopt, Local(2026, 3, 4, 9, 30), false},
        {"next day", Local(2026, 3, 3, 23, 50), Local(2026, 3, 4, 0, 10), true},
        {"31 Dec to 1 Jan", Local(2025, 12, 31, 22, 0), Local(2026, 1, 1, 8, 0), true},
        {"same day a year later", Local(2025, 3, 4, 9, 0), Local(2026, 3, 4, 9, 0), true},
        {"same day", Local(2026, 3, 4, 8, 0), Local(2026, 3, 4, 21, 0), false},
    };
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the previous case's GameManager before the store is replaced, so that Launch
        // below starts from nothing, as after an app restart.
        platform::Engine::Reset();
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
        Clock::SetNow(c.now);
        if (c.lastPlay) {
            ReturningPlayer(*c.lastPlay);
            PlayerPrefsUtil::SetInt(GameDefine::TotalGameDayKey, 3);
        }
        // The daily counters get different seeds, 4, 2, 5, 6 and 7, so a counter loaded from or
        // reset through another one's key would show up.
        PlayerPrefsUtil::SetInt(GameDefine::TodayShowInterstitialNumKey, 4);
        PlayerPrefsUtil::SetInt(GameDefine::TodayShowRewardedNumKey, 2);
        PlayerPrefsUtil::SetInt(GameDefine::AdProductShowIndexKey, 1);
        PlayerPrefsUtil::SetBool(GameDefine::QuickSaleStateKey, true);
        PlayerPrefsUtil::SetBool(GameDefine::AeoDailyPurchaseTop30Key, true);
        PlayerPrefsUtil::SetBool(GameDefine::AeoDailyPurchaseTop50Key, true);
        PlayerDataModule::Instance().SetPassLevelCount(5);
        AdsWrapper::SetShowInterstitialAdNum(6);
        AdsWrapper::SetShowVideoAdNum(7);

        GameManager& manager = Launch();

        // Three earlier days were stored for a returning player and none for a first launch. "next
        // day" therefore expects 3 + 1 = 4, "same day" 3 and "first launch" 0.
        const int days = c.lastPlay ? 3 : 0;
        EXPECT_EQ(manager.IsFirstOpen, !c.lastPlay.has_value());
        EXPECT_EQ(manager.TotalGameDay, days + (c.newDay ? 1 : 0));
        // The public field and the stored key are checked separately, because a value changed in
        // memory alone would be lost at the next launch.
        EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::TotalGameDayKey, 0), days + (c.newDay ? 1 : 0));
        EXPECT_EQ(manager.TodayShowInterstitialNum, c.newDay ? 0 : 4);
        EXPECT_EQ(manager.TodayShowRewardedNum, c.newDay ? 0 : 2);
        // The default of -1 tells a counter that was written back as 0 from a key that is simply
        // missing.
        EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::TodayShowInterstitialNumKey, -1), c.newDay ? 0 : 4);
        EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::TodayShowRewardedNumKey, -1), c.newDay ? 0 : 2);
        EXPECT_EQ(AdsWrapper::ShowInterstitialAdNum(), c.newDay ? 0 : 6);
        EXPECT_EQ(AdsWrapper::ShowVideoAdNum(), c.newDay ? 0 : 7);
        EXPECT_EQ(PlayerDataModule::Instance().PassLevelCount(), c.newDay ? 0 : 5);
        EXPECT_EQ(PlayerPrefsUtil::GetBool(GameDefine::AeoDailyPurchaseTop30Key), !c.newDay);
        EXPECT_EQ(PlayerPrefsUtil::GetBool(GameDefine::AeoDailyPurchaseTop50Key), !c.newDay);
        // Unlike the counters, this index moves on by one with a new day, from 1 to 2, instead of
        // going back to 0.
        EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::AdProductShowIndexKey, 0), c.newDay ? 2 : 1);
        EXPECT_EQ(PlayerPrefsUtil::GetBool(GameDefine::QuickSaleStateKey), !c.newDay);
        // Every check records when it ran.
        EXPECT_EQ(PlayerPrefsUtil::GetDateTime(GameDefine::LastGameTimeKey), c.now);
        EXPECT_EQ(PlayerPrefsUtil::GetInt(GameManager::LastGameYearKey, 0), c.now.Year());
        // The module is created again on its next use, so the next case's pass count goes through
        // the fresh store and not through this case's state.
        PlayerDataModule::Instance().Destroy();
    }
}

// The stored last play against the year key beside it, now being 4 March 2026 9:30.
struct YearCase {
    const char* name;
    const char* lastGameTime; // nullptr: missing
    std::optional<int> lastGameYear; // none: missing
    bool newDay;
};

TEST_F(GameManagerTest, TheYearOfTheLastPlayComesFromTheStoredTimeBeforeTheYearKey)
{
    // A readable time decides by itself: 2025 in the time with 2026 in the key is a new day, and
    // 2026 in the time with 2025 in the key is not. The key counts when the time is missing or
    // unreadable, so 2025 there makes a new day. With neither to go by, no new day is counted.
    const YearCase cases[] = {
        {"a year ago, no year key", "2025-03-04T09:00:00", std::nullopt, true},
        {"a year ago, a wrong year key", "2025-03-04T09:00:00", 2026, true},
        {"today, a wrong year key", "2026-03-04T08:00:00", 2025, false},
        {"today, no year key", "2026-03-04T08:00:00", std::nullopt, false},
        {"unreadable time, last year's key", "yesterday", 2025, true},
        {"unreadable time, no year key", "yesterday", std::nullopt, false},
        {"no time, last year's key", nullptr, 2025, true},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Engine::Reset();
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
        ReturningPlayer(StartTime());
        // ReturningPlayer has written both keys; they are deleted again so that the first-open
        // time alone remains. The launch is then still a later one, and the case adds exactly the
        // keys it names.
        PlayerPrefsUtil::DeleteKey(GameDefine::LastGameTimeKey);
        PlayerPrefsUtil::DeleteKey(GameManager::LastGameYearKey);
        if (c.lastGameTime != nullptr)
            PlayerPrefsUtil::SetString(GameDefine::LastGameTimeKey, c.lastGameTime);
        if (c.lastGameYear)
            PlayerPrefsUtil::SetInt(GameManager::LastGameYearKey, *c.lastGameYear);
        // No total of days is stored in these cases, so the count starts at 0 and a new day makes
        // it 1.
        EXPECT_EQ(Launch().TotalGameDay, c.newDay ? 1 : 0);
        // Whatever was missing, wrong or unreadable before, the check leaves both keys holding the
        // present time and year, so the next check has good values to compare with.
        EXPECT_EQ(PlayerPrefsUtil::GetInt(GameManager::LastGameYearKey, 0), 2026);
        EXPECT_EQ(PlayerPrefsUtil::GetDateTime(GameDefine::LastGameTimeKey), StartTime());
        PlayerDataModule::Instance().Destroy();
    }
}

TEST_F(GameManagerTest, DayCountersAtTheTopOfTheIntegerRangeStayThere)
{
    // Adding one to this value would overflow a signed int, which is undefined behaviour in C++. A
    // new day must therefore leave both counters where they are instead of wrapping to a negative
    // number.
    constexpr int Max = std::numeric_limits<int>::max();
    ReturningPlayer(Local(2026, 3, 3, 9, 0));
    PlayerPrefsUtil::SetInt(GameDefine::TotalGameDayKey, Max);
    PlayerPrefsUtil::SetInt(GameDefine::AdProductShowIndexKey, Max);
    EXPECT_EQ(Launch().TotalGameDay, Max);
    EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::TotalGameDayKey, 0), Max);
    EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::AdProductShowIndexKey, 0), Max);
}

TEST_F(GameManagerTest, ADayChangeWhileTheAppStaysOpenIsSeenAtTheNextCheck)
{
    ReturningPlayer(StartTime());
    GameManager& manager = Launch();
    // Raises the count to 1, so that the 0 expected at the end can only come from the day check.
    manager.AddTodayShowInterstitialNum();

    // Moves from 4 March to five minutes past midnight on 5 March. The frames that follow show
    // that the change is not picked up until CheckCrossDay is called.
    Clock::SetNow(Local(2026, 3, 5, 0, 5));
    RunFrames(10);
    EXPECT_EQ(manager.TotalGameDay, 0) << "nothing notices midnight by itself";
    manager.CheckCrossDay();
    EXPECT_EQ(manager.TotalGameDay, 1);
    EXPECT_EQ(manager.TodayShowInterstitialNum, 0);
}

TEST_F(GameManagerTest, TheFirstLaunchIsStoredAsTheBinaryFormOfTheLocalTimeAndReadBack)
{
    GameManager& manager = Launch();
    const std::string stored = PlayerPrefsUtil::GetString(GameDefine::AppFirstOpenKey);
    // Has to stop the test on failure, because front() on an empty string below would be
    // undefined.
    ASSERT_FALSE(stored.empty());
    // The local-time marker sits in the top bits, so the number is negative.
    const std::size_t sign = stored.front() == '-' ? 1 : 0;
    // Behind an optional minus sign the text must be digits alone. The cast is needed because
    // isdigit is undefined for negative char values.
    EXPECT_TRUE(std::all_of(stored.begin() + static_cast<std::ptrdiff_t>(sign), stored.end(),
                            [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }));
    EXPECT_EQ(stored, std::to_string(StartTime().ToBinary()));
    EXPECT_EQ(PlayerPrefsUtil::GetString(GameDefine::AppFirstInstallVersionKey), platform::Device::AppVersion());

    const auto firstOpen = manager.GetFirstOpenTime();
    ASSERT_TRUE(firstOpen.has_value());
    EXPECT_EQ(*firstOpen, StartTime());
    // The kind is checked apart from the time itself: it travels in the top bits of the stored
    // number and has to survive the round trip.
    EXPECT_EQ(firstOpen->Kind(), DateTimeKind::Local);
}

TEST_F(GameManagerTest, ALaterLaunchIsNoFirstOpenAndKeepsTheFirstLaunchTime)
{
    Launch();
    // Stands for closing the app: the game objects go, but the preferences stay installed, so the
    // second launch finds what the first one stored.
    platform::Engine::Reset();
    Clock::SetNow(StartTime().AddDays(2));

    GameManager& manager = Launch();
    EXPECT_FALSE(manager.IsFirstOpen);
    EXPECT_EQ(manager.GetFirstOpenTime(), StartTime());
    EXPECT_EQ(manager.ActiveDay(), 2);
}

TEST_F(GameManagerTest, ActiveDayCountsWholeDaysAndIsMinusOneWithoutAReadableFirstLaunch)
{
    struct Case {
        const char* name;
        std::optional<std::string> stored;
        int expected;
    };
    const DateTime start = StartTime();
    // The unreadable values give -1, which keeps them apart from 0, the first day. A date text is
    // refused as well, although the last play is stored in that form. Part days are cut off: 2.5
    // days give 2, and 86399 seconds, one short of a day, give 0.
    const Case cases[] = {
        {"missing", std::nullopt, -1},
        {"empty", std::string(), -1},
        {"not a number", std::string("yesterday"), -1},
        {"a fraction", std::string("12.5"), -1},
        {"a date text", PrefsText::FormatDateTime(start), -1},
        {"same moment", std::to_string(start.ToBinary()), 0},
        {"two and a half days ago", std::to_string(start.AddDays(-2.5).ToBinary()), 2},
        {"just under a day ago", std::to_string(start.AddSeconds(-86399).ToBinary()), 0},
    };
    // One launch serves the whole table, since ActiveDay and GetFirstOpenTime read the key again
    // at each call.
    GameManager& manager = Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stored)
            PlayerPrefsUtil::SetString(GameDefine::AppFirstOpenKey, *c.stored);
        else
            PlayerPrefsUtil::DeleteKey(GameDefine::AppFirstOpenKey);
        testsupport::LogCapture log;
        EXPECT_EQ(manager.ActiveDay(), c.expected);
        EXPECT_TRUE(log.Contains("Day " + std::to_string(c.expected), LogLevel::Info));
        // Both methods must agree on what is readable: there is a first-open time exactly where
        // ActiveDay does not return -1.
        EXPECT_EQ(manager.GetFirstOpenTime().has_value(), c.expected >= 0);
    }
}

TEST_F(GameManagerTest, ANewDayReportsPlayersWhoSpentMoreThanFiveDollars)
{
    struct Case {
        const char* records;
        bool reported;
    };
    // Records alternate product id and purchase time, and the sum of the prices must be above 5.
    // Two of tp_half make 2.5 + 2.5 = 5, which is not enough; 4.99 + 0.99 = 5.98 is. An id without
    // a price adds nothing, so 4.99 with tp_unknown stays below.
    const Case cases[] = {
        {"", false},
        {"tp_small,2026-03-01T10:00:00", false},
        {"tp_half,2026-03-01T10:00:00,tp_half,2026-03-02T10:00:00", false}, // exactly 5
        {"tp_large,2026-03-01T10:00:00,tp_small,2026-03-02T10:00:00", true},
        {"tp_large,2026-03-01T10:00:00,tp_unknown,2026-03-02T10:00:00", false},
    };
    // The stream is a temporary that ends with this statement, so the price list is written out
    // and closed before the asset root is pointed at its folder.
    std::ofstream(m_Folder / "store_sales.json")
        << R"({"m_List":[{"m_ID":"tp_small","m_Price":0.99},{"m_ID":"tp_half","m_Price":2.5},)"
        << R"({"m_ID":"tp_large","m_Price":4.99}]})";
    platform::AssetPath::SetRoot(m_Folder.Path());
    ReturningPlayer(StartTime().AddDays(-1));
    GameManager& manager = Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.records);
        PlayerPrefsUtil::SetString(GameDefine::PurchaseDataListKey, c.records);
        // Each check stores the present as the last play, so it is put back by a day in every
        // round. Without this, later rounds would fall on the same day and report nothing.
        PlayerPrefsUtil::SetDateTime(GameDefine::LastGameTimeKey, Clock::Now().AddDays(-1));
        m_Reports.clear();
        manager.CheckCrossDay();
        EXPECT_EQ(CountReports("fb SendEvent aeo_purchase_2_5"), c.reported ? 1 : 0);
    }
}

TEST_F(GameManagerTest, DailyAdCountsReportEveryDisplayAboveTheirRemoteThreshold)
{
    struct Case {
        const char* name;
        // Member pointers let one loop drive both counters, with the method, field and key
        // belonging to each kept together in its row.
        void (GameManager::*add)();
        int GameManager::*count;
        const char* countKey;
        const char* thresholdKey;
        const char* event;
        const char* milestone;
    };
    const Case cases[] = {
        {"interstitial", &GameManager::AddTodayShowInterstitialNum, &GameManager::TodayShowInterstitialNum,
         GameDefine::TodayShowInterstitialNumKey, FirebaseRemoteConfig::aeo_day_interstitial,
         "fb SendEvent aeo_daily_interstitial", "fb SendDailyInterstitialEvent"},
        {"rewarded", &GameManager::AddTodayShowRewardedNum, &GameManager::TodayShowRewardedNum,
         GameDefine::TodayShowRewardedNumKey, FirebaseRemoteConfig::aeo_day_rewarded,
         "fb SendEvent aeo_daily_rewarded", "fb SendDailyRewardVideoEvent"},
    };
    ReturningPlayer(StartTime());
    GameManager& manager = Launch();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Remote(c.thresholdKey, std::int64_t{2});
        std::vector<std::string> expected;
        // With a threshold of 2, displays 1 and 2 stay silent, while 3 and 4 each send the event
        // followed by the milestone. That makes four lines: the comparison is strictly above, and
        // it repeats for later displays instead of firing once.
        for (int display = 1; display <= 4; ++display) {
            (manager.*c.add)();
            EXPECT_EQ(manager.*c.count, display);
            EXPECT_EQ(PlayerPrefsUtil::GetInt(c.countKey, 0), display);
            if (display > 2) {
                expected.push_back(c.event);
                expected.push_back(c.milestone);
            }
        }
        // Comparing the full list checks the order too, and shows that neither the early displays
        // nor the launch of a returning player reported anything.
        EXPECT_EQ(TakeReports(), expected);
    }
}

TEST_F(GameManagerTest, TodaysAdCountsAreLoadedOnTheFirstFrameAndCountOnFromThere)
{
    ReturningPlayer(StartTime());
    // A count that started from 0 would reach 1 with the add below and send nothing, so the report
    // proves that the stored 10 was taken up.
    PlayerPrefsUtil::SetInt(GameDefine::TodayShowInterstitialNumKey, 10);
    GameManager& manager = Launch();
    EXPECT_EQ(manager.TodayShowInterstitialNum, 10);
    manager.AddTodayShowInterstitialNum(); // 11 is above the default threshold of 10
    EXPECT_EQ(CountReports("fb SendEvent aeo_daily_interstitial"), 1);
}

TEST_F(GameManagerTest, BannersAndInterstitialsWaitForTheFifthAdd)
{
    std::vector<std::string> calls;
    // Installed before the AdsWrapper component is added, so that the wrapper gets the recording
    // network.
    AdsWrapper::SetAdapterFactory([&calls](platform::GameObject& object) {
        auto* ads = object.AddComponent<RecordingAds>();
        ads->m_Calls = &calls;
        return ads;
    });
    platform::GameObject::Create("AdsWrapper")->AddComponent<AdsWrapper>();
    ReturningPlayer(StartTime());
    GameManager& manager = Launch();

    struct Case {
        int adds;
        std::vector<std::string> calls;
    };
    // Four adds hold back everything, including the call that turns the banner off. The fifth lets
    // all four calls through in the order they were made.
    const Case cases[] = {
        {0, {}},
        {4, {}},
        {5, {"Banner on", "Banner off", "Interstitial Level_Start", "Interstitial Add"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adds);
        AddsMade(c.adds);
        calls.clear();
        manager.ShowBanner(true);
        manager.ShowBanner(false);
        manager.ShowInterstitial(AdPlacement::Interstitital::Level_Start);
        manager.ShowInterstitial(AdPlacement::Interstitital::Add);
        EXPECT_EQ(calls, c.calls);
    }
}

// Starts with every condition for a review prompt met: the remote setting is on and three adds are
// stored. A test can then take away one condition and know which one stopped the prompt.
class GameManagerReviewTest : public GameManagerTest {
protected:
    void SetUp() override
    {
        GameManagerTest::SetUp();
        ReturningPlayer(StartTime());
        Remote(FirebaseRemoteConfig::review_show_state, true);
        AddsMade(3);
        m_Manager = &Launch();
        m_Reports.clear();
    }

    // Long enough for a request and a launch to be answered.
    void Prompt(const std::string& placement = "Complete_Home")
    {
        m_Manager->RequestReview(placement);
        RunFrames(20);
    }

    // Reads the stored flag that a successful prompt leaves behind. Once it is set, further
    // requests are not started, so tests that prompt repeatedly have to delete it.
    static bool Reviewed() { return PlayerPrefsUtil::GetBool(GameDefine::ReviewStateKey); }

    // Not owned; the component belongs to its game object, which goes when the base TearDown
    // resets the engine.
    GameManager* m_Manager = nullptr;
};

TEST_F(GameManagerReviewTest, StartsOnlyAfterTwoAddsAndWhenTheRemoteSettingAllowsIt)
{
    struct Case {
        int adds;
        bool allowed;
        bool starts;
    };
    // Two adds are too few and three are enough. The case that starts has to be last, because its
    // success sets the stored review flag and would block the cases after it.
    const Case cases[] = {{2, true, false}, {3, false, false}, {0, true, false}, {3, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.adds << " adds, allowed " << c.allowed);
        AddsMade(c.adds);
        Remote(FirebaseRemoteConfig::review_show_state, c.allowed);
        // The request count runs on across the cases, so the difference is what belongs to this
        // one.
        const int requests = ReviewManager::RequestCount();
        Prompt();
        EXPECT_EQ(ReviewManager::RequestCount() - requests, c.starts ? 1 : 0);
    }
}

TEST_F(GameManagerReviewTest, ASuccessfulPromptIsReportedWithItsPlacementAndNeverRequestedAgain)
{
    // Nothing is created at launch; the review manager appears with the first request that is let
    // through.
    EXPECT_EQ(m_Manager->reviewManager, nullptr);
    Prompt("Complete_NewGame");
    EXPECT_NE(m_Manager->reviewManager, nullptr);
    EXPECT_FALSE(m_Manager->playReviewInfo.has_value()) << "the launched flow's information is forgotten";
    EXPECT_EQ(ReviewManager::ShownCount(), 1);
    EXPECT_TRUE(Reviewed());
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"fb SendEvent ShowReviewDialog param=Complete_NewGame"});

    // Tries both the other placement and the same one again, showing that the stored flag blocks
    // the prompt regardless of where it is asked for.
    Prompt();
    Prompt("Complete_NewGame");
    EXPECT_EQ(ReviewManager::RequestCount(), 1);
    EXPECT_EQ(ReviewManager::ShownCount(), 1);
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(GameManagerReviewTest, FailedPromptsLogTheErrorAndALaterCallTriesAgain)
{
    struct Case {
        const char* name;
        ReviewRequestOutcome outcome;
        ReviewErrorCode requestError;
        ReviewErrorCode launchError;
        const char* logged; // empty: nothing to log
    };
    // A prompt can fail at three points: the request returns an error, it succeeds but brings no
    // information, or the launch of the flow fails. Only the two with an error code are logged as
    // errors.
    const Case cases[] = {
        {"request error", ReviewRequestOutcome::Error, ReviewErrorCode::NetworkError, ReviewErrorCode::NoError,
         "NetworkError"},
        {"no information", ReviewRequestOutcome::NoInfo, ReviewErrorCode::NoError, ReviewErrorCode::NoError, ""},
        {"launch error", ReviewRequestOutcome::Info, ReviewErrorCode::NoError, ReviewErrorCode::ServiceUnavailable,
         "ServiceUnavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Brings the counts back to zero, so the totals of 0 shown and 2 requested can be stated
        // afresh for each case.
        ReviewManager::Reset();
        ReviewManager::Settings().requestOutcome = c.outcome;
        ReviewManager::Settings().requestError = c.requestError;
        ReviewManager::Settings().launchError = c.launchError;
        {
            // The capture is confined to this block, so it sees the failed attempt but not the
            // retry further down.
            testsupport::LogCapture log;
            Prompt();
            const bool loggedError = std::any_of(log.lines().begin(), log.lines().end(),
                                                 [](const auto& line) { return line.level == LogLevel::Error; });
            EXPECT_EQ(loggedError, *c.logged != '\0');
            if (*c.logged != '\0') {
                EXPECT_TRUE(log.Contains(c.logged, LogLevel::Error));
            }
        }
        EXPECT_EQ(ReviewManager::ShownCount(), 0);
        EXPECT_FALSE(Reviewed());
        EXPECT_TRUE(TakeReports().empty());

        // Restores the defaults, under which a prompt succeeds, but leaves the counts alone: one
        // failed request and one repeated request make 2. The retry also shows that a failure does
        // not leave the prompt marked as running.
        ReviewManager::Settings() = {};
        Prompt();
        EXPECT_EQ(ReviewManager::RequestCount(), 2);
        EXPECT_EQ(ReviewManager::ShownCount(), 1);
        EXPECT_TRUE(Reviewed());
        EXPECT_EQ(CountReports("fb SendEvent ShowReviewDialog param=Complete_Home"), 1);
        // The retry has set the stored flag, which would keep the next case from making its
        // request at all.
        PlayerPrefsUtil::DeleteKey(GameDefine::ReviewStateKey);
        m_Reports.clear();
    }
}

TEST_F(GameManagerReviewTest, ASecondCallWhileAPromptRunsStartsNoSecondOne)
{
    // No frame runs between the two calls, so the second one arrives while the first is still
    // waiting for its answer. It is dropped, not queued, and the one report names the first
    // placement.
    m_Manager->RequestReview("Complete_Home");
    m_Manager->RequestReview("Complete_NewGame");
    RunFrames(20);
    EXPECT_EQ(ReviewManager::RequestCount(), 1);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"fb SendEvent ShowReviewDialog param=Complete_Home"});
}

// A window the back key may or may not close.
void RegisterTestWindow(WindowEscapeType escape)
{
    // The same name is registered again with another escape type within one test, so the earlier
    // factory is removed first.
    platform::Resources::Unregister(std::string(UIManager::DialogFolder) + "/" + TestWindow);
    // The escape type is captured by value because the factory runs when the window is shown,
    // after this function has returned.
    platform::Resources::Register(UIManager::DialogFolder, TestWindow, [escape](platform::GameObject* parent) {
        platform::GameObject* root = platform::GameObject::Create<platform::RectTransform>(TestWindow, parent);
        root->AddComponent<UIBase>()->EscapeType = escape;
        return root;
    });
}

class GameManagerBackKeyTest : public GameManagerTest {
protected:
    void SetUp() override
    {
        GameManagerTest::SetUp();
        ReturningPlayer(StartTime());
        m_Manager = &Launch();
        // Asks for the window manager once, so that it exists before a test presses the back key.
        UIManager::Instance();
    }

    // Sounds of earlier frames are forgotten first, so ClickPlayed sees only this press.
    static void PressBack()
    {
        for (const auto& effect : AudioManager::Instance().m_EffectAudioSourceList) {
            effect->Stop();
            // Clearing the clip as well as stopping it takes away both things ClickPlayed looks
            // for.
            effect->SetClip(nullptr);
        }
        platform::PointerInput::Back();
        RunFrames(1);
    }

    static bool ClickPlayed()
    {
        // A source counts when it is playing and holds the clip named by BackKeySound. The clip is
        // tested for null first, since PressBack leaves the sources without one.
        for (const auto& effect : AudioManager::Instance().m_EffectAudioSourceList)
            if (effect->IsPlaying() && effect->Clip() && effect->Clip()->Name() == GameManager::BackKeySound)
                return true;
        return false;
    }

    GameManager* m_Manager = nullptr;
};

TEST_F(GameManagerBackKeyTest, WithNoWindowOpenItPlaysTheClickAndDoesNothingElse)
{
    // Several frames without a press show that the click comes from the key and not from running
    // the manager.
    RunFrames(5);
    EXPECT_FALSE(ClickPlayed());

    PressBack();
    EXPECT_TRUE(ClickPlayed());
    EXPECT_TRUE(UIManager::Instance().openWindows().empty());
    EXPECT_FALSE(platform::Engine::IsQuitRequested());
    EXPECT_EQ(GameManager::Instance(), m_Manager);
}

TEST_F(GameManagerBackKeyTest, ClosesTheTopmostWindowOnlyWhenItsEscapeTypeIsClose)
{
    struct Case {
        WindowEscapeType escape;
        bool closed;
    };
    const Case cases[] = {{WindowEscapeType::Close, true}, {WindowEscapeType::None, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.escape));
        RegisterTestWindow(c.escape);
        UIBase* window = UIManager::Instance().ShowUI(TestWindow);
        // The window must have opened; otherwise its later absence would look like a successful
        // close.
        ASSERT_NE(window, nullptr);
        RunFrames(2);

        PressBack();
        // The click is expected in both cases: the sound answers the key press, not the closing of
        // a window.
        EXPECT_TRUE(ClickPlayed());
        // Closing is given two frames to finish before the window is looked up.
        RunFrames(2);
        EXPECT_EQ(UIManager::Instance().GetUI(TestWindow) == nullptr, c.closed);
        // A window that refused the key is closed by hand, so that the round ends with none open,
        // as checked below.
        if (!c.closed) {
            UIManager::Instance().CloseUI(TestWindow);
            RunFrames(2);
        }
        ASSERT_EQ(UIManager::Instance().GetLastOpenUI(), nullptr);
    }
}

TEST_F(GameManagerBackKeyTest, AWindowBelowTheTopmostOneIsNeverClosed)
{
    // The lower window would accept the key if it were on top. The one above refuses it, so a
    // press that fell through to the next window would close this one and fail the test.
    RegisterTestWindow(WindowEscapeType::Close);
    UIBase* below = UIManager::Instance().ShowUI(TestWindow);
    platform::Resources::Register(UIManager::DialogFolder, "BackKeyTopDialog", [](platform::GameObject* parent) {
        platform::GameObject* root = platform::GameObject::Create<platform::RectTransform>("BackKeyTopDialog", parent);
        root->AddComponent<UIBase>()->EscapeType = WindowEscapeType::None;
        return root;
    });
    // Shown second, which makes it the topmost window and the one the back key is meant for.
    UIBase* top = UIManager::Instance().ShowUI("BackKeyTopDialog");
    RunFrames(2);

    PressBack();
    RunFrames(2);
    EXPECT_EQ(UIManager::Instance().GetUI(TestWindow), below);
    EXPECT_EQ(UIManager::Instance().GetLastOpenUI(), top);
    // TearDown removes only TestWindow, so this name is unregistered here. The checks above are
    // EXPECTs, which do not leave the test on failure, so this line is still reached.
    platform::Resources::Unregister(std::string(UIManager::DialogFolder) + "/BackKeyTopDialog");
}

TEST_F(GameManagerTest, TheFirstLaunchMeasuresTheFrameRateOnceAfterThreeSecondsForTenSeconds)
{
    Launch();
    const std::string report = std::string("fb SendEvent Game_Run_Frame ") + DeviceModel + "=60";
    // At 60 frames a second this is 12 s, one short of the 3 s wait plus 10 s of counting. Two
    // more seconds pass the 13 s mark and bring the report, and the last 20 s show that it is not
    // repeated.
    RunFrames(60 * 12);
    EXPECT_EQ(CountReports(report), 0) << "three seconds of waiting and ten of counting are not over";
    RunFrames(60 * 2);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{report});
    RunFrames(60 * 20);
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(GameManagerTest, TheFrameThatReachesTenSecondsIsTheLastOneCountedAndTheRateIsTruncated)
{
    // The frame count is divided by 10, not by the exact time passed. With 0.0164069 s, 610 frames
    // take about 10.008 s: 610 / 10 is 61, whereas the exact rate of 60.95 would be cut to 60.
    // With 0.016425 s, 609 / 10 = 60.9 becomes 60, where rounding would give 61.
    struct Case {
        float frame;
        int rate;
    };
    // 609 frames fall short of 10 s and the 610th reaches it (61); 608 fall short and the
    // 609th reaches it (60).
    const Case cases[] = {{0.0164069f, 61}, {0.016425f, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        PlayerPrefsUtil::SetString(GameDefine::AppFirstOpenKey, ""); // a first launch each time
        Launch();
        m_Reports.clear();
        // About 14.8 s at either frame length, which covers the 3 s wait and the 10 s of counting.
        for (int i = 0; i < 900; ++i)
            platform::Engine::RunFrame(c.frame);
        EXPECT_EQ(TakeReports(),
                  std::vector<std::string>{"fb SendEvent Game_Run_Frame " + std::string(DeviceModel) + "=" +
                                           std::to_string(c.rate)});
        // The next round launches again, so this manager has to be gone first and Instance free
        // for the new one.
        platform::GameObject::Destroy(GameManager::Instance()->gameObject());
        RunFrames(1);
    }
}

TEST_F(GameManagerTest, ALaterLaunchDoesNotMeasureTheFrameRate)
{
    ReturningPlayer(StartTime());
    Launch();
    // Two seconds more than the 13 s a first launch needs, so a measurement would have been
    // reported by now.
    RunFrames(60 * 15);
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(GameManagerTest, TheFirstMoveToTheBackgroundReportsTheWholeMinutesSinceTheFirstLaunch)
{
    GameManager& manager = Launch();
    // 7559 seconds are 125 full minutes and 59 seconds, and the part minute is cut off, giving
    // 125. Only the clock moves and no frames run, so the frame-rate report cannot get in between.
    Clock::SetNow(StartTime().AddSeconds(2 * 3600 + 5 * 60 + 59));
    platform::Engine::SendApplicationPause(true);
    EXPECT_FALSE(manager.IsCanAnalyticsFirstRunTime);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"fb SendEvent Duration_First_Run_Game param=125"});

    // The first pause has switched the flag off, so going to the background again sends nothing.
    platform::Engine::SendApplicationPause(false);
    platform::Engine::SendApplicationPause(true);
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(GameManagerTest, TheFirstRunReportIsSkippedWithoutAReadableFirstLaunch)
{
    GameManager& manager = Launch();
    // Launch has just stored a valid time, and replacing it afterwards works because the key is
    // read when the app is paused. The flag is still cleared, so the report is given up for this
    // run and not tried again later.
    PlayerPrefsUtil::SetString(GameDefine::AppFirstOpenKey, "not a time");
    platform::Engine::SendApplicationPause(true);
    EXPECT_FALSE(manager.IsCanAnalyticsFirstRunTime);
    EXPECT_TRUE(TakeReports().empty());
}

TEST_F(GameManagerTest, WithTheFlagOffTheBackgroundReportsNothing)
{
    GameManager& manager = Launch();
    // The stored first launch is readable here, so the flag alone is what keeps the report back.
    manager.IsCanAnalyticsFirstRunTime = false;
    platform::Engine::SendApplicationPause(true);
    EXPECT_TRUE(TakeReports().empty());
}

} // namespace
} // namespace pairwell
