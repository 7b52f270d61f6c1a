/*
 * Drives the simulated ad SDK through initialisation, loading, showing, clicking, closing and
 * refreshing, with frames as the clock. The fixture fixes the start and load times at one second,
 * which is 60 frames, and routes the listeners into a Journal that turns callbacks into text
 * lines. A test makes SDK calls, runs an exact number of frames, then takes the journal and
 * compares both content and order. Since callbacks arrive in a later frame and not inside the
 * call, a test has to run at least one frame before it looks. Raycasts and canvas lookups check
 * what is on screen.
 */
#include "platform/sdk/SimulatedAdMediation.h"

#include "platform/core/GameObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/sdk/AdMediationAdView.h"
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
#include <memory>
#include <string>
#include <vector>

namespace pairwell::platform {
namespace {

// One id serves interstitials and rewarded ads alike, which lets tests show that the two formats
// keep separate state under the same name.
constexpr const char* Unit = "0123456789abcdef";

// The installed SDK, which these tests always install as the simulated one.
SimulatedAdMediation& Sdk() { return static_cast<SimulatedAdMediation&>(AdMediation::Instance()); }

// Writes every callback down as "<what> <ad unit> <details>".
class Journal {
public:
    // The callbacks hold this journal's address, so it must stay in place while the SDK can still
    // call them. Interstitial and rewarded share this listener; apart from "Paid", which names the
    // format, their lines look the same.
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
        // Writes the identifier found in the ad info instead of the id argument, so a wrong or
        // empty adUnitIdentifier shows up in the compared text.
        listener.onAdRevenuePaid = [this](const std::string& id, const AdInfo& ad) {
            Note(fmt::format("Paid {} {} {}", ad.adUnitIdentifier, AdFormatName(ad.format), ad.revenue));
            (void)id;
        };
        listener.onAdReceivedReward = [this](const std::string& id, const AdReward& reward, const AdInfo&) {
            Note(fmt::format("Reward {} {}", id, reward.amount));
        };
        return listener;
    }

    // Banners and medium rectangles have no displayed or hidden callbacks here, and a failed load
    // is noted without its error code.
    AdViewListener View()
    {
        AdViewListener listener;
        listener.onAdLoaded = [this](const std::string& id, const AdInfo&) { Note("Loaded " + id); };
        listener.onAdLoadFailed = [this](const std::string& id, const AdErrorInfo&) { Note("LoadFailed " + id); };
        listener.onAdClicked = [this](const std::string& id, const AdInfo&) { Note("Clicked " + id); };
        listener.onAdRevenuePaid = [this](const std::string& id, const AdInfo& ad) {
            Note(fmt::format("Paid {} {} {}", id, AdFormatName(ad.format), ad.revenue));
        };
        return listener;
    }

    // Swapping leaves the journal empty, so a call returns just the lines that arrived since the
    // one before. Tests also call it and ignore the result to drop lines they do not care about.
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
        // The UI has to be in place before ads are shown, since windows and banners are drawn on
        // its canvases.
        UiSystem::Install(&m_Renderer);
        AdMediation::Install(std::make_unique<SimulatedAdMediation>(Settings()));
        Sdk().SetInterstitialListener(m_Journal.Fullscreen());
        Sdk().SetRewardedListener(m_Journal.Fullscreen());
        Sdk().SetBannerListener(m_Journal.View());
    }
    void TearDown() override
    {
        // Runs while m_Renderer, whose address the UI was given in SetUp, still exists.
        UiSystem::Uninstall();
        PlatformFixture::TearDown();
    }

    // Loads of exactly one second that always fill; a second to start.
    static AdMediationSettings Settings()
    {
        AdMediationSettings settings;
        settings.initSeconds = 1.0;
        // An equal minimum and maximum take the randomness out of the load time, so tests can name
        // the exact frame in which a load answers.
        for (AdFormatSettings* format : {&settings.interstitial, &settings.rewarded, &settings.banner, &settings.mrec})
            format->minLoadSeconds = format->maxLoadSeconds = 1.0;
        return settings;
    }

    // Sixty frames are exactly the one second set as initSeconds, so the SDK is ready on return.
    static void Initialize()
    {
        Sdk().SetSdkKey("key");
        Sdk().InitializeSdk();
        RunFrames(60);
    }

    // Initialises, then leaves one interstitial ready and the journal empty. A failed ASSERT here
    // returns from this helper alone; the calling test carries on.
    void LoadInterstitial()
    {
        Initialize();
        Sdk().LoadInterstitial(Unit);
        RunFrames(60);
        ASSERT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("Loaded {}", Unit)});
    }

    // Turns seconds into frames at 60 a second. Adding a half before the cast rounds to the
    // nearest frame: 2.0 gives 120.5 and so 120. Meant for values of zero or more.
    static int Seconds(float seconds) { return static_cast<int>(seconds * 60.0f + 0.5f); }

    NullRenderer m_Renderer;
    Journal m_Journal;
};

TEST_F(AdMediationTest, InitialisationNeedsAKeyAndAnswersInALaterFrame)
{
    int answers = 0;
    Sdk().SetSdkInitializedListener([&] { ++answers; });
    {
        testsupport::LogCapture log;
        Sdk().InitializeSdk();
        // Twice the start time, so an SDK that started in spite of the missing key would be
        // caught.
        RunFrames(120);
        EXPECT_TRUE(log.Contains("without an SDK key", LogLevel::Error));
        EXPECT_FALSE(Sdk().IsInitialized());
    }
    Sdk().SetSdkKey("key");
    Sdk().InitializeSdk();
    EXPECT_EQ(answers, 0);
    // After 59 frames the SDK must still be starting and the 60th must finish it, which pins the
    // delay to the frame.
    RunFrames(59);
    EXPECT_FALSE(Sdk().IsInitialized());
    RunFrames(1);
    EXPECT_TRUE(Sdk().IsInitialized());
    EXPECT_EQ(answers, 1);
    // Asking again once initialised must not call the listener a second time.
    Sdk().InitializeSdk();
    RunFrames(120);
    EXPECT_EQ(answers, 1);
}

TEST_F(AdMediationTest, NothingLoadsBeforeInitialisation)
{
    testsupport::LogCapture log;
    Sdk().LoadInterstitial(Unit);
    Sdk().CreateBanner("banner", AdViewPosition::BottomCenter);
    RunFrames(120);
    EXPECT_TRUE(m_Journal.Take().empty());
    EXPECT_FALSE(Sdk().IsInterstitialReady(Unit));
    EXPECT_TRUE(log.Contains("not initialised", LogLevel::Warning));

    // Unlike the ignored load, a show without initialisation does get an answer: a failed display
    // with code -1, a frame later.
    Sdk().ShowInterstitial(Unit, "Add");
    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("DisplayFailed {} -1", Unit)});
}

TEST_F(AdMediationTest, LoadTakesItsTimeAndAnswersOnce)
{
    Initialize();
    Sdk().LoadInterstitial(Unit);
    Sdk().LoadInterstitial(Unit); // already loading
    RunFrames(59);
    EXPECT_FALSE(Sdk().IsInterstitialReady(Unit));
    EXPECT_TRUE(m_Journal.Take().empty());
    RunFrames(1);
    EXPECT_TRUE(Sdk().IsInterstitialReady(Unit));
    EXPECT_FALSE(Sdk().IsRewardedAdReady(Unit)); // formats are apart
    // Two more seconds would bring out a second answer if the repeated load had been queued
    // instead of ignored.
    RunFrames(120);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("Loaded {}", Unit)});
}

// A load fills when its draw is below the fill rate: 0.3 against 0.5 fills and 0.7 does not. The
// comparison has to be strict, because a draw of 0.0 against a rate of 0.0 must still fail.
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
    // This is the SDK's own live settings object, not the fixture's static Settings, so changes
    // apply to the installed SDK.
    Sdk().Settings().rewarded.fillRate = c.fillRate;
    // Gives the same number for every draw. That cannot disturb the load time, whose minimum and
    // maximum are equal.
    Sdk().Settings().random = [&] { return c.draw; };
    Initialize();
    Sdk().LoadRewardedAd(Unit);
    RunFrames(60);
    EXPECT_EQ(Sdk().IsRewardedAdReady(Unit), c.fills);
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
    // The first load meets 0.9, above the rate of 0.5, and fails; the second draws a low value and
    // fills. Four values cover two draws per load. Calling front on an empty deque is undefined,
    // so a simulation that draws more often needs a longer list.
    std::deque<double> draws = {0.9, 0.0, 0.1, 0.0};
    Sdk().Settings().interstitial.fillRate = 0.5;
    Sdk().Settings().random = [&] {
        const double draw = draws.front();
        draws.pop_front();
        return draw;
    };
    Initialize();
    Sdk().LoadInterstitial(Unit);
    RunFrames(60);
    Sdk().LoadInterstitial(Unit);
    RunFrames(60);
    EXPECT_EQ(m_Journal.Take(),
              (std::vector<std::string>{fmt::format("LoadFailed {} 204", Unit), fmt::format("Loaded {}", Unit)}));
}

TEST_F(AdMediationTest, TheSameSeedGivesTheSameLoads)
{
    // Builds a fresh SDK from the same seed and records twelve loads. Any randomness from outside
    // the seed would make the second run differ from the first.
    auto run = [this] {
        AdMediationSettings settings = Settings();
        settings.seed = 7;
        settings.interstitial.fillRate = 0.5;
        // With a range of one to three seconds, the draws decide the duration as well as the fill,
        // and both go into the outcome text.
        settings.interstitial.maxLoadSeconds = 3.0;
        AdMediation::Install(std::make_unique<SimulatedAdMediation>(settings));
        // The listeners set in SetUp belonged to the SDK that was just replaced, so the new one
        // needs its own.
        Sdk().SetInterstitialListener(m_Journal.Fullscreen());
        Initialize();
        // Per load: the frames it took and whether it filled.
        std::vector<std::string> outcomes;
        for (int i = 0; i < 12; ++i) {
            const std::string unit = fmt::format("unit{}", i);
            Sdk().LoadInterstitial(unit);
            int frames = 0;
            // Steps one frame at a time to count how long the load takes; 180 frames match the
            // upper limit of three seconds. Take also removes the answer, so it is not counted for
            // the next unit.
            while (frames < 180 && m_Journal.Take().empty()) {
                RunFrames(1);
                ++frames;
            }
            outcomes.push_back(fmt::format("{} {}", frames, Sdk().IsInterstitialReady(unit) ? "filled" : "empty"));
        }
        return outcomes;
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
    const auto filled = std::count_if(first.begin(), first.end(), [](const std::string& o) { return o.ends_with("filled"); });
    // If all twelve loads or none had filled, equal runs would prove little about the fill draw,
    // so a mix is required.
    EXPECT_GT(filled, 0);
    EXPECT_LT(filled, 12);
}

TEST_F(AdMediationTest, InterstitialIsAWindowOverTheGameUntilClosed)
{
    LoadInterstitial();
    Sdk().ShowInterstitial(Unit, "Level_Start");
    EXPECT_TRUE(m_Journal.Take().empty()); // never inside the call
    AdMediationWindow* window = Sdk().ShowingWindow();
    ASSERT_NE(window, nullptr);
    // Showing uses the ad up at once, although the window's callbacks are still waiting for the
    // next frame.
    EXPECT_FALSE(Sdk().IsInterstitialReady(Unit));

    const Canvas* canvas = window->gameObject()->GetComponent<Canvas>();
    // The last sorting layer is drawn on top, which puts the window above the game's own canvases.
    EXPECT_EQ(canvas->sortingLayerName, SortingLayers::Names().back());
    EXPECT_EQ(UiSystem::SortedCanvases().back(), canvas);
    std::vector<std::string> texts;
    for (const Text* text : window->gameObject()->GetComponentsInChildren<Text>())
        texts.push_back(text->text());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Ad"), texts.end());
    EXPECT_EQ(window->countdownText()->text(), "5");

    RunFrames(1);
    // The placement passed to the show call comes back in the displayed line, and the revenue
    // follows in the same frame.
    EXPECT_EQ(m_Journal.Take(), (std::vector<std::string>{fmt::format("Displayed {} Level_Start", Unit),
                                                          fmt::format("Paid {} Interstitial 0.012", Unit)}));
    RunFrames(Seconds(2.0f));
    // About two of the five seconds have gone, counting the single frame above. The text rounds
    // up, so a remainder just under three still reads 3.
    EXPECT_EQ(window->countdownText()->text(), "3");

    // The backdrop takes touches meant for the game; the close button sits on it.
    EXPECT_EQ(UiSystem::Raycast({270, 480}), window->adButton()->gameObject());
    window->closeButton()->Press();
    // Pressing close removes the window within the call, while the hidden callback waits for the
    // next frame like the others.
    EXPECT_EQ(Sdk().ShowingWindow(), nullptr);
    EXPECT_TRUE(m_Journal.Take().empty());
    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("Hidden {}", Unit)});
    // The same point hit the backdrop before; with the window gone, nothing is left there to take
    // the touch.
    EXPECT_EQ(UiSystem::Raycast({270, 480}), nullptr);

    Sdk().LoadInterstitial(Unit); // the unit loads again after its ad
    RunFrames(60);
    EXPECT_TRUE(Sdk().IsInterstitialReady(Unit));
}

TEST_F(AdMediationTest, TappingTheAdIsAClick)
{
    LoadInterstitial();
    Sdk().ShowInterstitial(Unit);
    RunFrames(1);
    // Drops the displayed and paid lines, so the click stands alone in the comparison below.
    m_Journal.Take();
    Sdk().ShowingWindow()->adButton()->Press();
    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("Clicked {}", Unit)});
}

// The time watched before the close button is pressed, and whether a reward is due. The ad can be
// closed at any point; closing early just costs the reward.
struct WatchCase {
    const char* name;
    float watchedSeconds;
    bool rewarded;
};

class RewardedWatchTest : public AdMediationTest, public ::testing::WithParamInterface<WatchCase> {};

TEST_P(RewardedWatchTest, TheRewardComesOnlyForAnAdWatchedToItsEnd)
{
    Initialize();
    Sdk().LoadRewardedAd(Unit);
    RunFrames(60);
    Sdk().ShowRewardedAd(Unit, "GetProp");
    RunFrames(1);
    m_Journal.Take();
    // The single frame run above counts too: 14 seconds make 841 frames in all and 15 make 901, so
    // the cases sit on either side of the 900 frames of a 15-second ad.
    RunFrames(Seconds(GetParam().watchedSeconds));
    Sdk().ShowingWindow()->closeButton()->Press();
    RunFrames(1);

    std::vector<std::string> expected;
    // The reward has to arrive before the hidden line, and once only, even when the ad stays open
    // for 40 seconds.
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
    Sdk().ShowRewardedAd(Unit);
    RunFrames(1);
    // Code -2 stands for no ready ad, as opposed to -1 before initialisation.
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("DisplayFailed {} -2", Unit)});
    EXPECT_EQ(Sdk().ShowingWindow(), nullptr);

    Sdk().LoadInterstitial(Unit);
    Sdk().LoadRewardedAd(Unit);
    RunFrames(60);
    m_Journal.Take();
    Sdk().ShowInterstitial(Unit);
    Sdk().ShowRewardedAd(Unit);
    RunFrames(1);
    // The lines follow the order of the calls. "Displayed" ends in a space because no placement
    // was given, and -3 reports that another ad is already on screen.
    EXPECT_EQ(m_Journal.Take(), (std::vector<std::string>{fmt::format("Displayed {} ", Unit),
                                                          fmt::format("Paid {} Interstitial 0.012", Unit),
                                                          fmt::format("DisplayFailed {} -3", Unit)}));
    EXPECT_TRUE(Sdk().IsRewardedAdReady(Unit)); // kept for later
}

TEST_F(AdMediationTest, AFailedDisplaySpendsTheAd)
{
    LoadInterstitial();
    // Set after the load, since the failure is decided when the ad is shown.
    Sdk().Settings().displayFailureRate = 1.0;
    Sdk().ShowInterstitial(Unit);
    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("DisplayFailed {} -4", Unit)});
    EXPECT_EQ(Sdk().ShowingWindow(), nullptr);
    // In contrast to the refusal with -3, which keeps the ad, a display that fails with -4 uses it
    // up, so a new load is needed.
    EXPECT_FALSE(Sdk().IsInterstitialReady(Unit));
}

TEST_F(AdMediationTest, BannerPaysWhenShownAndAgainAtEachRefresh)
{
    Initialize();
    Sdk().CreateBanner("banner", AdViewPosition::BottomCenter);
    RunFrames(60);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{"Loaded banner"});
    RunFrames(Seconds(60.0f)); // hidden: no impression, no refresh
    EXPECT_TRUE(m_Journal.Take().empty());

    Sdk().ShowBanner("banner");
    EXPECT_TRUE(Sdk().IsBannerShowing("banner"));
    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{"Paid banner Banner 0.0006"});
    // Hiding and showing again must leave the loaded ad's impression as it was, already paid.
    Sdk().HideBanner("banner");
    Sdk().ShowBanner("banner"); // the same ad is not paid twice
    // Thirty-one seconds hold exactly one refresh, which loads a new ad and pays for it because
    // the banner is visible.
    RunFrames(Seconds(31.0f));
    EXPECT_EQ(m_Journal.Take(), (std::vector<std::string>{"Loaded banner", "Paid banner Banner 0.0006"}));

    Sdk().DestroyBanner("banner");
    EXPECT_FALSE(Sdk().IsBannerShowing("banner"));
    // Long enough for a further refresh, so a destroyed banner that kept its timer would write a
    // line.
    RunFrames(Seconds(61.0f));
    EXPECT_TRUE(m_Journal.Take().empty());
}

TEST_F(AdMediationTest, MediumRectanglesHaveTheirOwnListener)
{
    Sdk().SetMRecListener(m_Journal.View());
    // Both listeners would write into the same journal. Emptying this one proves that the lines
    // below came through the medium rectangle's listener.
    Sdk().SetBannerListener({});
    Initialize();
    Sdk().CreateMRec("mrec", AdViewPosition::Centered);
    // Shown before it has loaded: the request is remembered, so the impression is paid as soon as
    // the ad arrives.
    Sdk().ShowMRec("mrec");
    RunFrames(60);
    EXPECT_EQ(m_Journal.Take(), (std::vector<std::string>{"Loaded mrec", "Paid mrec MRec 0.0015"}));
    Sdk().HideMRec("mrec");
    EXPECT_FALSE(Sdk().IsMRecShowing("mrec"));
}

// Gathers the texts below an object. Callers search the result with find, so its order does not
// matter to them.
std::vector<std::string> TextsUnder(const GameObject* object)
{
    std::vector<std::string> texts;
    for (const Text* text : object->GetComponentsInChildren<Text>())
        texts.push_back(text->text());
    return texts;
}

TEST_F(AdMediationTest, AShownBannerIsDrawnAsATestAdAtTheBottomEdge)
{
    Initialize();
    Sdk().CreateBanner("banner", AdViewPosition::BottomCenter);
    Sdk().SetBannerBackgroundColor("banner", Color::FromHex(0x00000000, true));
    Sdk().ShowBanner("banner");
    EXPECT_EQ(Sdk().DrawnView("banner"), nullptr); // nothing to draw before the ad has loaded
    RunFrames(60);
    AdMediationAdView* banner = Sdk().DrawnView("banner");
    ASSERT_NE(banner, nullptr);
    m_Journal.Take();

    const Canvas* canvas = banner->gameObject()->GetComponent<Canvas>();
    const int layer = SortingLayers::IndexOf(canvas->sortingLayerName);
    // A banner belongs above the game but below its dialogs, so a dialog that opens can cover it.
    EXPECT_GT(layer, SortingLayers::IndexOf("Game"));
    EXPECT_LT(layer, SortingLayers::IndexOf("Dialog"));
    const auto texts = TextsUnder(banner->gameObject());
    EXPECT_NE(std::find(texts.begin(), texts.end(), AdMediationAdView::Label), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "This is a 320 x 50 test ad."), texts.end());

    // 150 reference units tall at the foot of a 540 x 960 screen (y up): 75 pixels.
    RunFrames(1);
    EXPECT_EQ(UiSystem::Raycast({270, 10}), banner->adButton()->gameObject());
    // The 320 x 50 ad is drawn at three units to one, 960 x 150 units or 480 x 75 pixels. That
    // leaves 30 pixels free on either side, so y 90 passes above the banner and x 5 passes beside
    // it.
    EXPECT_EQ(UiSystem::Raycast({270, 90}), nullptr);
    EXPECT_EQ(UiSystem::Raycast({5, 10}), nullptr); // the strip beside the ad takes no touches
    banner->adButton()->Press();
    RunFrames(1);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{"Clicked banner"});

    Sdk().HideBanner("banner");
    // The drawn view catches up with the hidden state in the next frame.
    RunFrames(1);
    EXPECT_EQ(Sdk().DrawnView("banner"), nullptr);
    EXPECT_EQ(UiSystem::Raycast({270, 10}), nullptr);
}

TEST_F(AdMediationTest, AWindowCoversABannerAndADestroyedBannerIsGone)
{
    LoadInterstitial();
    Sdk().CreateBanner("banner", AdViewPosition::BottomCenter);
    Sdk().ShowBanner("banner");
    RunFrames(60);
    ASSERT_NE(Sdk().DrawnView("banner"), nullptr);
    Sdk().ShowInterstitial(Unit);
    RunFrames(1);
    // This point lies on the banner, but the window's canvas is above it and takes the touch.
    EXPECT_EQ(UiSystem::Raycast({270, 10}), Sdk().ShowingWindow()->adButton()->gameObject());

    Sdk().DestroyBanner("banner");
    RunFrames(1);
    EXPECT_EQ(Sdk().DrawnView("banner"), nullptr);
    EXPECT_FALSE(Sdk().IsBannerShowing("banner"));
}

TEST_F(AdMediationTest, AShownMediumRectangleIsDrawnInTheCentre)
{
    Initialize();
    Sdk().CreateMRec("mrec", AdViewPosition::Centered);
    Sdk().ShowMRec("mrec");
    // Sixty frames for the load and one more so that the new view is laid out before the raycasts.
    RunFrames(61);
    AdMediationAdView* mrec = Sdk().DrawnView("mrec");
    ASSERT_NE(mrec, nullptr);
    EXPECT_EQ(mrec->format(), AdFormat::MRec);
    const auto texts = TextsUnder(mrec->gameObject());
    EXPECT_NE(std::find(texts.begin(), texts.end(), "This is a 300 x 250 test ad."), texts.end());
    // 900 x 750 units: 450 x 375 pixels around the centre.
    EXPECT_EQ(UiSystem::Raycast({270, 480}), mrec->adButton()->gameObject());
    // The panel reaches 187.5 pixels up and down from 480, so its lower edge is at 292.5 and y 280
    // misses it. Its left edge is at 45, which x 30 misses.
    EXPECT_EQ(UiSystem::Raycast({270, 480 - 200}), nullptr);
    EXPECT_EQ(UiSystem::Raycast({30, 480}), nullptr);
    Sdk().HideMRec("mrec");
    RunFrames(1);
    EXPECT_EQ(Sdk().DrawnView("mrec"), nullptr);
}

TEST_F(AdMediationTest, AWindowTakenAwayWithoutItsCloseButtonStillReportsTheAdHidden)
{
    LoadInterstitial();
    Sdk().ShowInterstitial(Unit);
    RunFrames(1);
    m_Journal.Take();
    // Removes the window from outside, without going through its close button. The SDK has to
    // notice by itself that it is gone, report the ad hidden and free the unit; otherwise no
    // further ad could be shown.
    GameObject::Destroy(Sdk().ShowingWindow()->gameObject());
    RunFrames(2);
    EXPECT_EQ(Sdk().ShowingWindow(), nullptr);
    EXPECT_EQ(m_Journal.Take(), std::vector<std::string>{fmt::format("Hidden {}", Unit)});
    Sdk().LoadInterstitial(Unit); // the unit is free again
    RunFrames(60);
    EXPECT_TRUE(Sdk().IsInterstitialReady(Unit));
}

TEST_F(AdMediationTest, ResetTakesTheWindowAway)
{
    LoadInterstitial();
    Sdk().ShowInterstitial(Unit);
    // The show call has callbacks waiting for the next frame. Uninstalling before that frame must
    // drop them, which the empty journal below confirms.
    AdMediation::Uninstall();
    RunFrames(1);
    // Sdk() casts whatever Instance() returns after the uninstall, so this relies on that instance
    // being a simulated SDK as well.
    EXPECT_EQ(Sdk().ShowingWindow(), nullptr);
    EXPECT_FALSE(Sdk().IsInitialized());
    EXPECT_TRUE(m_Journal.Take().empty());
}

} // namespace
} // namespace pairwell::platform
