#include "ads/ALAdsImpl.h"

#include "ads/AdsFixture.h"
#include "ads/ScriptedAdMediation.h"
#include "analytics/FirebaseRemoteConfig.h"
#include "analytics/SessionManager.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "shell/EventManager.h"
#include "shell/UIManager.h"
#include "support/LogCapture.h"
#include "shell/EventNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace pairwell::ads_test {
namespace {

using platform::AdErrorInfo;
using platform::AdInfo;
using platform::FullscreenAdListener;

const AdsSettings Units;

class ALAdsImplTest : public AdsFixture {
protected:
    void SetUp() override
    {
        AdsFixture::SetUp();
        // The facade's own adapter, on an SDK the test answers for.
        AdsWrapper::SetAdapterFactory({});
        m_Sdk = static_cast<ScriptedAdMediation*>(
            &platform::AdMediation::Install(std::make_unique<ScriptedAdMediation>()));
        m_Session = platform::GameObject::Create("Session")->AddComponent<SessionManager>();
        for (const char* event :
             {EventNames::ADS_VIDEO_LOAD_READY, EventNames::ADS_INTERSTITAL_LOAD_READY,
              EventNames::ADS_INTERSTITAL_LOAD_FAIL, EventNames::ADS_INTERSTITAL_SHOW_FAIL,
              EventNames::ADS_INTERSTITAL_OPEN, EventNames::ADS_INTERSTITAL_CLOSE, EventNames::ADS_REWARD_OPEN,
              EventNames::ADS_REWARD_CLOSE, EventNames::ADS_REWARD_SHOW_FAIL})
            EventManager::Instance().RegisterEvent(
                event, EventDelegateCallback(this, &m_Events, [this](const EventInfo& info) { m_Events.push_back(info.Name); }));
        AdsWrapper::SetAttributionStandardEventSender([this](const std::string& type) { m_Attribution.push_back(type); });
    }

    void TearDown() override
    {
        AdsWrapper::SetAttributionStandardEventSender({});
        AdsFixture::TearDown();
        // With the listeners of this test on it.
        if (EventManager::CheckInstance())
            EventManager::Instance().Destroy();
    }

    // The facade with the adapter it made, the SDK started.
    ALAdsImpl& StartAds()
    {
        m_Facade = &CreateFacade();
        auto* adapter = dynamic_cast<ALAdsImpl*>(AdsImpl::Instance());
        EXPECT_NE(adapter, nullptr) << "the facade made no network adapter of its own";
        m_Sdk->FinishInitialization();
        return *adapter;
    }

    // Fires a load failure, then counts the frames to the next load of the unit.
    int SecondsToNextLoad(const FullscreenAdListener& listener, const std::string& load)
    {
        const std::size_t before = m_Sdk->CallsNamed(load).size();
        listener.onAdLoadFailed("unit", AdErrorInfo{});
        for (int frame = 1; frame <= 70 * 60; ++frame) {
            platform::Engine::RunFrame();
            if (m_Sdk->CallsNamed(load).size() > before)
                return static_cast<int>(std::lround(frame / 60.0));
        }
        return -1;
    }

    void Ready(const std::string& unit) { m_Sdk->m_ReadyUnits.insert(unit); }

    int Count(const std::string& event) const
    {
        return static_cast<int>(std::count(m_Events.begin(), m_Events.end(), event));
    }

    int Reported(const std::string& name) const
    {
        const auto names = ReportNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }

    ScriptedAdMediation* m_Sdk = nullptr;
    SessionManager* m_Session = nullptr;
    AdsWrapper* m_Facade = nullptr;
    std::vector<std::string> m_Events;
    std::vector<std::string> m_Attribution;
};

TEST(ALAdsImplRetryDelay, DoublesFromTwoSecondsAndStopsAtSixtyFour)
{
    const std::vector<std::pair<int, double>> ladder = {{1, 2}, {2, 4}, {3, 8}, {4, 16}, {5, 32}, {6, 64}, {7, 64}, {50, 64}};
    for (const auto& [attempt, seconds] : ladder)
        EXPECT_EQ(ALAdsImpl::RetryDelaySeconds(attempt), seconds) << attempt;
}

TEST_F(ALAdsImplTest, FacadeStartsTheNetworkAdapterWithTheKeyAndLoadsBothFullscreenFormats)
{
    ALAdsImpl& adapter = StartAds();
    EXPECT_EQ(m_Sdk->m_SdkKey, Units.SdkKey);
    EXPECT_EQ(adapter.interstitialAdUnitId, Units.InterstitialAdUnitId);
    EXPECT_EQ(m_Sdk->CallsNamed("InitializeSdk").size(), 1u);
    EXPECT_EQ(m_Sdk->CallsNamed("LoadInterstitial"), std::vector<std::string>{"LoadInterstitial " + Units.InterstitialAdUnitId});
    EXPECT_EQ(m_Sdk->CallsNamed("LoadRewardedAd"), std::vector<std::string>{"LoadRewardedAd " + Units.RewardedAdUnitId});
    EXPECT_EQ(m_Sdk->CallsNamed("CreateBanner"), std::vector<std::string>{"CreateBanner " + Units.BannerAdUnitId});
    // The medium rectangle is never set up.
    EXPECT_TRUE(m_Sdk->CallsNamed("CreateMRec").empty());
    EXPECT_FALSE(m_Facade->IsMRecReady());
}

TEST_F(ALAdsImplTest, FailedLoadsRetryOnTheCappedBackOffAndASuccessStartsAgainAtTwo)
{
    struct Format {
        const char* name;
        FullscreenAdListener ScriptedAdMediation::*listener;
        const char* load;
    };
    for (const Format& format : {Format{"interstitial", &ScriptedAdMediation::m_Interstitial, "LoadInterstitial"},
                                 Format{"rewarded", &ScriptedAdMediation::m_Rewarded, "LoadRewardedAd"}}) {
        SCOPED_TRACE(format.name);
        TearDown();
        SetUp();
        StartAds();
        const FullscreenAdListener& listener = m_Sdk->*format.listener;
        std::vector<int> waits;
        for (int failure = 0; failure < 7; ++failure)
            waits.push_back(SecondsToNextLoad(listener, format.load));
        EXPECT_EQ(waits, (std::vector<int>{2, 4, 8, 16, 32, 64, 64}));

        listener.onAdLoaded("unit", AdInfo{});
        EXPECT_EQ(SecondsToNextLoad(listener, format.load), 2);
        EXPECT_EQ(SecondsToNextLoad(listener, format.load), 4);
    }
}

TEST_F(ALAdsImplTest, LoadFailuresAreReportedAsEventsOnlyForInterstitials)
{
    StartAds();
    std::vector<bool> loaded;
    dynamic_cast<ALAdsImpl*>(AdsImpl::Instance())->rewardAdLoadedCallback = [&](bool ok) { loaded.push_back(ok); };
    m_Sdk->m_Interstitial.onAdLoadFailed("unit", AdErrorInfo{});
    m_Sdk->m_Rewarded.onAdLoadFailed("unit", AdErrorInfo{});
    m_Sdk->m_Rewarded.onAdLoaded("unit", AdInfo{});
    m_Sdk->m_Interstitial.onAdLoaded("unit", AdInfo{});
    EXPECT_EQ(m_Events, (std::vector<std::string>{EventNames::ADS_INTERSTITAL_LOAD_FAIL, EventNames::ADS_VIDEO_LOAD_READY,
                                                  EventNames::ADS_INTERSTITAL_LOAD_READY}));
    EXPECT_EQ(loaded, (std::vector<bool>{false, true}));
}

TEST_F(ALAdsImplTest, WithAdsRemovedOnlyRewardedVideosAreSetUpAndTheyStillPay)
{
    AdsWrapper::SetIsRemoveAd(true);
    StartAds();
    EXPECT_TRUE(m_Sdk->CallsNamed("LoadInterstitial").empty());
    EXPECT_TRUE(m_Sdk->CallsNamed("CreateBanner").empty());
    EXPECT_FALSE(static_cast<bool>(m_Sdk->m_Interstitial.onAdLoaded));
    ASSERT_EQ(m_Sdk->CallsNamed("LoadRewardedAd").size(), 1u);

    Ready(Units.RewardedAdUnitId);
    int paid = 0;
    m_Facade->ShowVideo([&](bool granted) { paid += granted ? 1 : 0; }, {}, "GetProp");
    EXPECT_EQ(m_Sdk->CallsNamed("ShowRewardedAd"),
              std::vector<std::string>{"ShowRewardedAd " + Units.RewardedAdUnitId + " GetProp"});
    m_Sdk->m_Rewarded.onAdReceivedReward("unit", {}, AdInfo{});
    EXPECT_EQ(paid, 1);
}

// On the platform's own network with nothing to fill: every load fails and is tried again on
// the back-off for as long as the game runs, and nothing of it reaches the player.
TEST_F(ALAdsImplTest, WithNoFillLoadsFailAndRetryForEverWithoutAWord)
{
    platform::AdMediationSettings network;
    network.initSeconds = 0.0;
    for (platform::AdFormatSettings* format : {&network.interstitial, &network.rewarded, &network.banner})
        format->fillRate = 0.0;
    platform::AdMediation::Install(std::make_unique<platform::SimulatedAdMediation>(network));
    testsupport::LogCapture log;
    m_Facade = &CreateFacade();
    int loads = 0;
    for (int minute = 0; minute < 5; ++minute) {
        platform::Engine::RunFrames(60 * 60);
        EXPECT_FALSE(m_Facade->IsRewardAdReady());
        EXPECT_FALSE(m_Facade->IsInterstitialAdReady());
        int requested = 0;
        for (const auto& line : log.lines())
            requested += line.text == "ALAdsImpl RequestRewardedVideo" ? 1 : 0;
        EXPECT_GT(requested, loads) << "still trying in minute " << minute + 1;
        loads = requested;
    }
    EXPECT_GE(loads, 8); // 2 + 4 + ... + 64 s, then every 64 s
    for (const auto& line : log.lines())
        EXPECT_LT(line.level, platform::LogLevel::Warning) << line.text;
    EXPECT_EQ(UIManager::CheckInstance() ? UIManager::Instance().openWindows().size() : 0u, 0u);
}

// ---- Rewarded videos: one payment and one close per show, whatever the order ---------------

enum class Callback { Reward, Hidden, DisplayFailed };

struct OrderCase {
    const char* name;
    std::vector<Callback> callbacks;
    int rewards;
    int closes;
};

class RewardedOrderTest : public ALAdsImplTest, public ::testing::WithParamInterface<OrderCase> {
protected:
    void Deliver(Callback callback)
    {
        const FullscreenAdListener& rewarded = m_Sdk->m_Rewarded;
        switch (callback) {
        case Callback::Reward: rewarded.onAdReceivedReward("unit", {"reward", 1}, AdInfo{}); break;
        case Callback::Hidden: rewarded.onAdHidden("unit", AdInfo{}); break;
        case Callback::DisplayFailed: rewarded.onAdDisplayFailed("unit", AdErrorInfo{}, AdInfo{}); break;
        }
    }

    struct Show {
        int rewards = 0;
        int refusals = 0;
        int closes = 0;
    };

    void ShowVideo(Show& show)
    {
        Ready(Units.RewardedAdUnitId);
        m_Facade->ShowVideo([&show](bool granted) { ++(granted ? show.rewards : show.refusals); },
                            [&show] { ++show.closes; }, "SurvivalRevive");
    }
};

TEST_P(RewardedOrderTest, PaysAndClosesAtMostOncePerShowAndNeverReachesTheNextShow)
{
    const OrderCase& c = GetParam();
    StartAds();
    Show first;
    ShowVideo(first);
    EXPECT_TRUE(m_Session->adShow);
    for (Callback callback : c.callbacks)
        Deliver(callback);
    EXPECT_EQ(first.rewards, c.rewards);
    EXPECT_EQ(first.refusals, 0);
    EXPECT_EQ(first.closes, c.closes);
    EXPECT_FALSE(m_Session->adShow) << "the ad has ended";

    // The next show is paid by its own callbacks only.
    Show second;
    ShowVideo(second);
    Deliver(Callback::Reward);
    Deliver(Callback::Hidden);
    EXPECT_EQ(second.rewards, 1);
    EXPECT_EQ(second.closes, 1);
    EXPECT_EQ(first.rewards, c.rewards);
    EXPECT_EQ(first.closes, c.closes);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, RewardedOrderTest,
    ::testing::Values(OrderCase{"RewardThenHidden", {Callback::Reward, Callback::Hidden}, 1, 1},
                      OrderCase{"HiddenThenReward", {Callback::Hidden, Callback::Reward}, 1, 1},
                      OrderCase{"RewardTwice", {Callback::Reward, Callback::Reward, Callback::Hidden}, 1, 1},
                      OrderCase{"HiddenTwiceAroundTwoRewards",
                                {Callback::Hidden, Callback::Reward, Callback::Hidden, Callback::Reward}, 1, 1},
                      OrderCase{"HiddenWithoutReward", {Callback::Hidden}, 0, 1},
                      OrderCase{"DisplayFailure", {Callback::DisplayFailed}, 0, 0},
                      OrderCase{"DisplayFailureThenStrayCallbacks",
                                {Callback::DisplayFailed, Callback::Reward, Callback::Hidden}, 0, 0}),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST_F(ALAdsImplTest, RewardedVideoNotReadyRunsNoCallback)
{
    StartAds();
    int calls = 0;
    dynamic_cast<ALAdsImpl*>(AdsImpl::Instance())->ShowRewardedVideo("GetProp", [&](bool) { ++calls; }, [&] { ++calls; });
    EXPECT_TRUE(m_Sdk->CallsNamed("ShowRewardedAd").empty());
    EXPECT_FALSE(m_Session->adShow);
    EXPECT_EQ(calls, 0);
}

TEST_F(ALAdsImplTest, SecondShowWhileAVideoIsOnScreenIsRefused)
{
    ALAdsImpl& adapter = StartAds();
    Ready(Units.RewardedAdUnitId);
    int first = 0;
    int second = 0;
    adapter.ShowRewardedVideo("GetProp", [&](bool) { ++first; }, {});
    Ready(Units.RewardedAdUnitId);
    adapter.ShowRewardedVideo("ShopGetProp", [&](bool) { ++second; }, {});
    m_Sdk->m_Rewarded.onAdReceivedReward("unit", {}, AdInfo{});
    EXPECT_EQ(m_Sdk->CallsNamed("ShowRewardedAd").size(), 1u);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
}

TEST_F(ALAdsImplTest, RewardedVideoCountsReportsAndRaisesItsEvents)
{
    StartAds();
    AdsWrapper::SetShowVideoAdNum(2);
    m_Sdk->m_Rewarded.onAdDisplayed("unit", AdInfo{});
    m_Sdk->m_Rewarded.onAdClicked("unit", AdInfo{});
    m_Sdk->m_Rewarded.onAdHidden("unit", AdInfo{});
    m_Sdk->m_Rewarded.onAdDisplayFailed("unit", AdErrorInfo{}, AdInfo{});
    EXPECT_EQ(AdsWrapper::ShowVideoAdNum(), 3);
    EXPECT_EQ(m_Events, (std::vector<std::string>{EventNames::ADS_REWARD_OPEN, EventNames::ADS_REWARD_CLOSE,
                                                  EventNames::ADS_REWARD_SHOW_FAIL}));
    EXPECT_EQ(Reported("AdClick"), 1);
    EXPECT_EQ(Reported("AdView"), 1);
    EXPECT_EQ(m_Attribution, (std::vector<std::string>{"AdClick", "AdView"}));
    // Hidden and a failed display each ask for the next video.
    EXPECT_EQ(m_Sdk->CallsNamed("LoadRewardedAd").size(), 3u);
}

// ---- Interstitials ---------------------------------------------------------------------------

TEST_F(ALAdsImplTest, CloseHandlerRunsOnceAboutASecondAfterTheInterstitialIsHidden)
{
    StartAds();
    Ready(Units.InterstitialAdUnitId);
    int closed = 0;
    ASSERT_TRUE(m_Facade->ShowInter("Add", [&] { ++closed; }));
    EXPECT_EQ(m_Sdk->CallsNamed("ShowInterstitial"),
              std::vector<std::string>{"ShowInterstitial " + Units.InterstitialAdUnitId + " Add"});
    EXPECT_TRUE(m_Session->adShow);
    m_Sdk->m_Interstitial.onAdDisplayed("unit", AdInfo{});
    m_Sdk->m_Interstitial.onAdHidden("unit", AdInfo{});
    EXPECT_FALSE(m_Session->adShow);
    platform::Engine::RunFrames(50);
    EXPECT_EQ(closed, 0) << "not before the second has passed";
    platform::Engine::RunFrames(15);
    EXPECT_EQ(closed, 1);
    m_Sdk->m_Interstitial.onAdHidden("unit", AdInfo{});
    platform::Engine::RunFrames(120);
    EXPECT_EQ(closed, 1) << "a second hidden report closes nothing more";
    EXPECT_EQ(Count(EventNames::ADS_INTERSTITAL_OPEN), 1);
    EXPECT_EQ(Count(EventNames::ADS_INTERSTITAL_CLOSE), 2);
}

TEST_F(ALAdsImplTest, InterstitialThatFailsToDisplayNeverRunsItsCloseHandler)
{
    StartAds();
    Ready(Units.InterstitialAdUnitId);
    int closed = 0;
    ASSERT_TRUE(m_Facade->ShowInter("Level_Start", [&] { ++closed; }));
    m_Sdk->m_Interstitial.onAdDisplayFailed("unit", AdErrorInfo{}, AdInfo{});
    EXPECT_FALSE(m_Session->adShow);
    EXPECT_EQ(Count(EventNames::ADS_INTERSTITAL_SHOW_FAIL), 1);
    m_Sdk->m_Interstitial.onAdHidden("unit", AdInfo{});
    platform::Engine::RunFrames(120);
    EXPECT_EQ(closed, 0);
    // A new one is asked for at once.
    EXPECT_EQ(m_Sdk->CallsNamed("LoadInterstitial").size(), 3u);
}

TEST_F(ALAdsImplTest, InterstitialNotReadyRunsTheHandlerAtOnceButNotBeforeTheSdkIsUp)
{
    m_Facade = &CreateFacade();
    AdsImpl* adapter = AdsImpl::Instance();
    int closed = 0;
    EXPECT_FALSE(adapter->ShowInterstitial("Add", [&] { ++closed; }));
    EXPECT_EQ(closed, 0);
    m_Sdk->FinishInitialization();
    EXPECT_FALSE(adapter->ShowInterstitial("Add", [&] { ++closed; }));
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(m_Sdk->CallsNamed("ShowInterstitial").empty());
}

TEST_F(ALAdsImplTest, DisplayedInterstitialCountsAndMarksAQualityAdRevenueUserPastTheDayThreshold)
{
    StartAds();
    const int threshold = FirebaseRemoteConfig::Instance().AeoDayInterstitial();
    AdsWrapper::SetShowInterstitialAdNum(threshold - 2);
    PlayerDataModule::Instance().SetQualityAdRevenueUser(true);
    m_Sdk->m_Interstitial.onAdDisplayed("unit", AdInfo{});
    EXPECT_EQ(Reported("aeo_begin_daily_interstital"), 0);
    m_Sdk->m_Interstitial.onAdDisplayed("unit", AdInfo{});
    EXPECT_EQ(AdsWrapper::ShowInterstitialAdNum(), threshold);
    EXPECT_EQ(Reported("aeo_begin_daily_interstital"), 1);
    m_Sdk->m_Interstitial.onAdClicked("unit", AdInfo{});
    EXPECT_EQ(Reported("AdClick"), 1);
    EXPECT_EQ(m_Attribution, std::vector<std::string>{"AdClick"});
}

TEST_F(ALAdsImplTest, LevelStartInterstitialReachesTheSdkWithItsPlacement)
{
    platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    PlayerPrefsUtil::SetInt(GameDefine::ShowAddInterstitialKey, GameManager::InterstitialFromAdds);
    StartAds();
    Ready(Units.InterstitialAdUnitId);
    GameManager::Instance()->ShowInterstitial(AdPlacement::Interstitital::Level_Start);
    EXPECT_EQ(m_Sdk->CallsNamed("ShowInterstitial"),
              std::vector<std::string>{"ShowInterstitial " + Units.InterstitialAdUnitId + " Level_Start"});
    // Displayed: counted today as well.
    m_Sdk->m_Interstitial.onAdDisplayed("unit", AdInfo{});
    EXPECT_EQ(GameManager::Instance()->TodayShowInterstitialNum, 1);
}

// ---- Banner ----------------------------------------------------------------------------------

TEST_F(ALAdsImplTest, BannerAskedForWhileTheSdkStartsShowsOnceItExistsAndGoesWithAdRemoval)
{
    m_Facade = &CreateFacade();
    m_Facade->ShowBanner(true);
    EXPECT_TRUE(m_Sdk->m_ShownBanners.empty());
    m_Sdk->FinishInitialization();
    EXPECT_EQ(m_Sdk->m_ShownBanners.count(Units.BannerAdUnitId), 1u);
    m_Facade->ShowBanner(false);
    EXPECT_TRUE(m_Sdk->m_ShownBanners.empty());
    m_Facade->RemoveAds();
    EXPECT_TRUE(m_Sdk->m_Banners.empty());
}

TEST_F(ALAdsImplTest, BeforeTheSdkIsUpEveryOperationDoesNothingAndEveryQueryAnswersFalse)
{
    m_Facade = &CreateFacade();
    auto* adapter = dynamic_cast<ALAdsImpl*>(AdsImpl::Instance());
    ASSERT_NE(adapter, nullptr);
    // Ready units would be shown at once by an SDK that is up.
    Ready(Units.RewardedAdUnitId);
    Ready(Units.InterstitialAdUnitId);
    adapter->isMRecReady = true;
    const std::size_t callsBefore = m_Sdk->m_Calls.size();
    testsupport::LogCapture log;
    int callbacks = 0;
    adapter->SetUserID(7);
    adapter->RequestRewardedVideo();
    adapter->ShowRewardedVideo("GetProp", [&](bool) { ++callbacks; }, [&] { ++callbacks; });
    adapter->RequestInterstitial();
    EXPECT_FALSE(adapter->ShowInterstitial("Add", [&] { ++callbacks; }));
    adapter->ShowBanner(true);
    adapter->RemoveBanner();
    adapter->ShowMRec(true);
    adapter->RemoveMRec();
    EXPECT_FALSE(adapter->IsRewardedAvailable());
    EXPECT_FALSE(adapter->IsInterstitialReady());
    EXPECT_FALSE(adapter->IsMRecReady());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(m_Sdk->m_Calls.size(), callsBefore);
    EXPECT_FALSE(m_Session->adShow);
    for (const auto& line : log.lines())
        EXPECT_FALSE(line.text.starts_with("ALAdsImpl")) << line.text;
}

TEST_F(ALAdsImplTest, TheAdapterKeepsItsObjectAcrossSceneLoads)
{
    platform::GameObject* holder = platform::GameObject::Create("AdsHolder");
    holder->AddComponent<ALAdsImpl>();
    EXPECT_EQ(holder->scene(), &platform::SceneManager::dontDestroyOnLoadScene());
    EXPECT_NE(dynamic_cast<ALAdsImpl*>(AdsImpl::Instance()), nullptr);
    platform::GameObject::DestroyImmediate(holder);
}

TEST_F(ALAdsImplTest, ConsentReachesTheSdkEvenBeforeItHasStarted)
{
    m_Facade = &CreateFacade();
    m_Facade->OnConsentUpdate(true);
    EXPECT_TRUE(m_Sdk->HasUserConsent());
    m_Facade->OnConsentUpdate(false);
    EXPECT_FALSE(m_Sdk->HasUserConsent());
}

} // namespace
} // namespace pairwell::ads_test
