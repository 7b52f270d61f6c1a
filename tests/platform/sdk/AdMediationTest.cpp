#include "platform/sdk/AdMediation.h"

#include "platform/core/GameObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/sdk/AdMediationWindow.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace pairwell::platform {
namespace {

constexpr const char* Unit = "0123456789abcdef";

// Writes every callback down as "<what> <ad unit> <details>".
class Journal {
public:
    FullscreenAdListener Fullscreen()
    {
        FullscreenAdListener listener;
        listener.onAdLoaded = [this](const std::string& id, const AdInfo&) { Note("Loaded " + id); };
        listener.onAdLoadFailed = [this](const std::string& id, const AdErrorInfo& error) {
            Note(fmt::format("LoadFailed {} {}", id, static_cast<int>(error.code)));
        };
        listener.onAdDisplayFailed = [this](const std::string& id, const AdErrorInfo& error, const AdInfo&) {
            Note(fmt::format("DisplayFailed {} {}", id, static_cast<int>(error.code)));
        };
        listener.onAdDisplayed = [this](const std::string& id, const AdInfo& ad) {
            Note(fmt::format("Displayed {} {}", id, ad.placement));
        };
        listener.onAdClicked = [this](const std::string& id, const AdInfo&) { Note("Clicked " + id); };
        listener.onAdHidden = [this](const std::string& id, const AdInfo&) { Note("Hidden " + id); };
        listener.onAdRevenuePaid = [this](const std::string& id, const AdInfo& ad) {
            Note(fmt::format("Paid {} {} {}", ad.adUnitIdentifier, AdFormatName(ad.format), ad.revenue));
            (void)id;
        };
        listener.onAdReceivedReward = [this](const std::string& id, const AdReward& reward, const AdInfo&) {
            Note(fmt::format("Reward {} {}", id, reward.amount));
        };
        return listener;
    }

    AdViewListener View()
    {
        AdViewListener listener;
        listener.onAdLoaded = [this](const std::string& id, const AdInfo&) { Note("Loaded " + id); };
        listener.onAdLoadFailed = [this](const std::string& id, const AdErrorInfo&) { Note("LoadFailed " + id); };
        listener.onAdRevenuePaid = [this](const std::string& id, const AdInfo& ad) {
            Note(fmt::format("Paid {} {} {}", id, AdFormatName(ad.format), ad.revenue));
        };
        return listener;
    }

    std::vector<std::string> Take()
    {
        std::vector<std::string> lines;
        lines.swap(m_Lines);
        return lines;
    }

private:
    void Note(std::string line) { m_Lines.push_back(std::move(line)); }
    std::vector<std::string> m_Lines;
};

class AdMediationTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        SortingLayers::Reset();
        UiSystem::Install(&m_Renderer);
        AdMediation::Start(Settings());
        AdMediation::SetInterstitialListener(m_Journal.Fullscreen());
        AdMediation::SetRewardedListener(m_Journal.Fullscreen());
        AdMediation::SetBannerListener(m_Journal.View());
    }
    void TearDown() override
    {
        UiSystem::Uninstall();
        PlatformFixture::TearDown();
    }

    // Loads of exactly one second that always fill; a second to start.
    static AdMediationSettings Settings()
    {
        AdMediationSettings settings;
        settings.initSeconds = 1.0;
        for (AdFormatSettings* format : {&settings.interstitial, &settings.rewarded, &settings.banner, &settings.mrec})
            format->minLoadSeconds = format->maxLoadSeconds = 1.0;
        return settings;
    }

    static void Initialize()
    {
        AdMediation::SetSdkKey("key");
        AdMediation::InitializeSdk();
        RunFrames(60);
    }

    void LoadInterstitial()
    {
        Initialize();
        AdMediation::LoadInterstitial(Unit);
        RunFrames(60);
        ASSERT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("Loaded {}", Unit)});
    }

    static int Seconds(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    NullRenderer m_Renderer;
    Journal m_Journal;
};

TEST_F(AdMediationTest, InitialisationNeedsAKeyAndAnswersInALaterFrame)
{
    int answers = 0;
    AdMediation::SetSdkInitializedListener([&] { ++answers; });
    {
        testsupport::LogCapture log;
        AdMediation::InitializeSdk();
        RunFrames(120);
        EXPECT_TRUE(log.Contains("without an SDK key", LogLevel::Error));
        EXPECT_FALSE(AdMediation::IsInitialized());
    }
    AdMediation::SetSdkKey("key");
    AdMediation::InitializeSdk();
    EXPECT_EQ(answers, 0);
    RunFrames(59);
    EXPECT_FALSE(AdMediation::IsInitialized());
    RunFrames(1);
    EXPECT_TRUE(AdMediation::IsInitialized());
    EXPECT_EQ(answers, 1);
    AdMediation::InitializeSdk();
    RunFrames(120);
    EXPECT_EQ(answers, 1);
}

TEST_F(AdMediationTest, NothingLoadsBeforeInitialisation)
{
    testsupport::LogCapture log;
    AdMediation::LoadInterstitial(Unit);
    AdMediation::CreateBanner("banner", AdViewPosition::BottomCenter);
    RunFrames(120);
    EXPECT_TRUE(m_Journal.Take().empty());
    EXPECT_FALSE(AdMediation::IsInterstitialReady(Unit));
    EXPECT_TRUE(log.Contains("not initialised", LogLevel::Warning));

    AdMediation::ShowInterstitial(Unit, "Add");
    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("DisplayFailed {} -1", Unit)});
}

TEST_F(AdMediationTest, LoadTakesItsTimeAndAnswersOnce)
{
    Initialize();
    AdMediation::LoadInterstitial(Unit);
    AdMediation::LoadInterstitial(Unit); // already loading
    RunFrames(59);
    EXPECT_FALSE(AdMediation::IsInterstitialReady(Unit));
    EXPECT_TRUE(m_Journal.Take().empty());
    RunFrames(1);
    EXPECT_TRUE(AdMediation::IsInterstitialReady(Unit));
    EXPECT_FALSE(AdMediation::IsRewardedAdReady(Unit)); // formats are apart
    RunFrames(120);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("Loaded {}", Unit)});
}

struct FillCase {
    const char* name;
    double fillRate;
    double draw;
    bool fills;
};

class FillTest : public AdMediationTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, TheDrawAgainstTheFillRateDecidesTheLoad)
{
    const FillCase& c = GetParam();
    AdMediation::Settings().rewarded.fillRate = c.fillRate;
    AdMediation::Settings().random = [&] { return c.draw; };
    Initialize();
    AdMediation::LoadRewardedAd(Unit);
    RunFrames(60);
    EXPECT_EQ(AdMediation::IsRewardedAdReady(Unit), c.fills);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{c.fills ? fmt::format("Loaded {}", Unit)
                                                                  : fmt::format("LoadFailed {} 204", Unit)});
}

INSTANTIATE_TEST_SUITE_P(Draws, FillTest,
                         ::testing::Values(FillCase{"NeverFills", 0.0, 0.0, false}, FillCase{"AlwaysFills", 1.0, 0.999, true},
                                           FillCase{"DrawBelowRate", 0.5, 0.3, true},
                                           FillCase{"DrawAboveRate", 0.5, 0.7, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMediationTest, AFailedLoadCanBeTriedAgain)
{
    std::deque<double> draws = {0.9, 0.0, 0.1, 0.0};
    AdMediation::Settings().interstitial.fillRate = 0.5;
    AdMediation::Settings().random = [&] {
        const double draw = draws.front();
        draws.pop_front();
        return draw;
    };
    Initialize();
    AdMediation::LoadInterstitial(Unit);
    RunFrames(60);
    AdMediation::LoadInterstitial(Unit);
    RunFrames(60);
    EXPECT_EQ(m_Journal.Take(),
              (std::vector<std::string>{fmt::format("LoadFailed {} 204", Unit), fmt::format("Loaded {}", Unit)}));
}

TEST_F(AdMediationTest, TheSameSeedGivesTheSameLoads)
{
    auto run = [this] {
        AdMediationSettings settings = Settings();
        settings.seed = 7;
        settings.interstitial.fillRate = 0.5;
        settings.interstitial.maxLoadSeconds = 3.0;
        AdMediation::Start(settings);
        AdMediation::SetInterstitialListener(m_Journal.Fullscreen());
        Initialize();
        // Per load: the frames it took and whether it filled.
        std::vector<std::string> outcomes;
        for (int i = 0; i < 12; ++i) {
            const std::string unit = fmt::format("unit{}", i);
            AdMediation::LoadInterstitial(unit);
            int frames = 0;
            while (frames < 180 && m_Journal.Take().empty()) {
                RunFrames(1);
                ++frames;
            }
            outcomes.push_back(fmt::format("{} {}", frames, AdMediation::IsInterstitialReady(unit) ? "filled" : "empty"));
        }
        return outcomes;
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
    const auto filled = std::count_if(first.begin(), first.end(), [](const std::string& o) { return o.ends_with("filled"); });
    EXPECT_GT(filled, 0);
    EXPECT_LT(filled, 12);
}

TEST_F(AdMediationTest, InterstitialIsAWindowOverTheGameUntilClosed)
{
    LoadInterstitial();
    AdMediation::ShowInterstitial(Unit, "Level_Start");
    EXPECT_TRUE(m_Journal.Take().empty()); // never inside the call
    AdMediationWindow* window = AdMediation::ShowingWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(AdMediation::IsInterstitialReady(Unit));

    const Canvas* canvas = window->gameObject()->GetComponent<Canvas>();
    EXPECT_EQ(canvas->sortingLayerName, SortingLayers::Names().back());
    EXPECT_EQ(UiSystem::SortedCanvases().back(), canvas);
    std::vector<std::string> texts;
    for (const Text* text : window->gameObject()->GetComponentsInChildren<Text>())
        texts.push_back(text->text());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ad"), texts.end());
    EXPECT_EQ(window->countdownText()->text(), "5");

    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), (std::vector<std::string>{fmt::format("Displayed {} Level_Start", Unit),
                                                          fmt::format("Paid {} Interstitial 0.012", Unit)}));
    RunFrames(Seconds(2.0f));
    EXPECT_EQ(window->countdownText()->text(), "3");

    // The backdrop takes touches meant for the game; the close button sits on it.
    EXPECT_EQ(UiSystem::Raycast({270, 480}), window->adButton()->gameObject());
    window->closeButton()->Press();
    EXPECT_EQ(AdMediation::ShowingWindow(), nullptr);
    EXPECT_TRUE(m_Journal.Take().empty());
    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("Hidden {}", Unit)});
    EXPECT_EQ(UiSystem::Raycast({270, 480}), nullptr);

    AdMediation::LoadInterstitial(Unit); // the unit loads again after its ad
    RunFrames(60);
    EXPECT_TRUE(AdMediation::IsInterstitialReady(Unit));
}

TEST_F(AdMediationTest, TappingTheAdIsAClick)
{
    LoadInterstitial();
    AdMediation::ShowInterstitial(Unit);
    RunFrames(1);
    m_Journal.Take();
    AdMediation::ShowingWindow()->adButton()->Press();
    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("Clicked {}", Unit)});
}

struct WatchCase {
    const char* name;
    float watchedSeconds;
    bool rewarded;
};

class RewardedWatchTest : public AdMediationTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(RewardedWatchTest, TheRewardComesOnlyForAnAdWatchedToItsEnd)
{
    Initialize();
    AdMediation::LoadRewardedAd(Unit);
    RunFrames(60);
    AdMediation::ShowRewardedAd(Unit, "GetProp");
    RunFrames(1);
    m_Journal.Take();
    RunFrames(Seconds(GetParam().watchedSeconds));
    AdMediation::ShowingWindow()->closeButton()->Press();
    RunFrames(1);

    std::vector<std::string> expected;
    if (GetParam().rewarded)
        expected.push_back(fmt::format("Reward {} 1", Unit));
    expected.push_back(fmt::format("Hidden {}", Unit));
    EXPECT_EQ(m_Journal.Take(), expected);
}

INSTANTIATE_TEST_SUITE_P(Watches, RewardedWatchTest,
                         ::testing::Values(WatchCase{"ClosedAtOnce", 0.0f, false}, WatchCase{"ClosedEarly", 14.0f, false},
                                           WatchCase{"WatchedToTheEnd", 15.0f, true},
                                           WatchCase{"LeftOpenLonger", 40.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdMediationTest, ShowingFailsWithoutAReadyAdOrWhileAnotherIsOnScreen)
{
    Initialize();
    AdMediation::ShowRewardedAd(Unit);
    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("DisplayFailed {} -2", Unit)});
    EXPECT_EQ(AdMediation::ShowingWindow(), nullptr);

    AdMediation::LoadInterstitial(Unit);
    AdMediation::LoadRewardedAd(Unit);
    RunFrames(60);
    m_Journal.Take();
    AdMediation::ShowInterstitial(Unit);
    AdMediation::ShowRewardedAd(Unit);
    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), (std::vector<std::string>{fmt::format("Displayed {} ", Unit),
                                                          fmt::format("Paid {} Interstitial 0.012", Unit),
                                                          fmt::format("DisplayFailed {} -3", Unit)}));
    EXPECT_TRUE(AdMediation::IsRewardedAdReady(Unit)); // kept for later
}

TEST_F(AdMediationTest, AFailedDisplaySpendsTheAd)
{
    LoadInterstitial();
    AdMediation::Settings().displayFailureRate = 1.0;
    AdMediation::ShowInterstitial(Unit);
    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("DisplayFailed {} -4", Unit)});
    EXPECT_EQ(AdMediation::ShowingWindow(), nullptr);
    EXPECT_FALSE(AdMediation::IsInterstitialReady(Unit));
}

TEST_F(AdMediationTest, BannerPaysWhenShownAndAgainAtEachRefresh)
{
    Initialize();
    AdMediation::CreateBanner("banner", AdViewPosition::BottomCenter);
    RunFrames(60);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{"Loaded banner"});
    RunFrames(Seconds(60.0f)); // hidden: no impression, no refresh
    EXPECT_TRUE(m_Journal.Take().empty());

    AdMediation::ShowBanner("banner");
    EXPECT_TRUE(AdMediation::IsBannerShowing("banner"));
    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{"Paid banner Banner 0.0006"});
    AdMediation::HideBanner("banner");
    AdMediation::ShowBanner("banner"); // the same ad is not paid twice
    RunFrames(Seconds(31.0f));
    EXPECT_EQ(m_Journal.Take(), (std::vector<std::string>{"Loaded banner", "Paid banner Banner 0.0006"}));

    AdMediation::DestroyBanner("banner");
    EXPECT_FALSE(AdMediation::IsBannerShowing("banner"));
    RunFrames(Seconds(61.0f));
    EXPECT_TRUE(m_Journal.Take().empty());
}

TEST_F(AdMediationTest, MediumRectanglesHaveTheirOwnListener)
{
    AdMediation::SetMRecListener(m_Journal.View());
    AdMediation::SetBannerListener({});
    Initialize();
    AdMediation::CreateMRec("mrec", AdViewPosition::Centered);
    AdMediation::ShowMRec("mrec");
    RunFrames(60);
    EXPECT_EQ(m_Journal.Take(), (std::vector<std::string>{"Loaded mrec", "Paid mrec MRec 0.0015"}));
    AdMediation::HideMRec("mrec");
    EXPECT_FALSE(AdMediation::IsMRecShowing("mrec"));
}

TEST_F(AdMediationTest, ResetTakesTheWindowAway)
{
    LoadInterstitial();
    AdMediation::ShowInterstitial(Unit);
    AdMediation::Reset();
    RunFrames(1);
    EXPECT_EQ(AdMediation::ShowingWindow(), nullptr);
    EXPECT_FALSE(AdMediation::IsInitialized());
    EXPECT_TRUE(m_Journal.Take().empty());
}

} // namespace
} // namespace pairwell::platform
