#include "shell/HomeController.h"

#include "ads/AdsWrapper.h"
#include "data/PrefsText.h"
#include "platform/resources/Resources.h"
#include "platform/ui/RectTransform.h"
#include "shell/UIManager.h"
#include "shell/WindowFixture.h"
#include "shell/EventNames.h"
#include "shell/HomeFixture.h"
#include "shell/SceneController.h"
#include "shell/Theme.h"

#include <nlohmann/json.hpp>

namespace pairwell {
namespace {

using hometest::HomeTest;
using platform::SceneManager;

class HomeControllerTest : public HomeTest {
protected:
    // The names of the mode entries from the top of the screen down.
    static std::vector<std::string> EntriesTopDown();
};

std::vector<std::string> HomeControllerTest::EntriesTopDown()
{
    const auto modes = Find("Modes");
    std::vector<UiDump::Node> entries = modes ? modes->children : std::vector<UiDump::Node>{};
    std::sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.rect.y < b.rect.y; });
    std::vector<std::string> names;
    for (const auto& entry : entries)
        names.push_back(entry.name);
    return names;
}

TEST_F(HomeControllerTest, TwoModeEntriesPressedInQuickSuccessionLoadOnlyTheFirst)
{
    Launch();
    RunFrames(40); // past the cooldown of any earlier load
    Tap("ClassicMode");
    Tap("SurvivalMode");
    ASSERT_TRUE(ReachScene("Game"));
    RunFrames(60);
    EXPECT_EQ(SceneManager::activeSceneName(), "Game");
    EXPECT_EQ(SceneController::Instance().CurrentScene, Scene::Game);
    EXPECT_EQ(TakeReports({"engine SendEvent Click_Home"}),
              (std::vector<std::string>{"engine SendEvent Click_Home_Classic_Entrance"}));
}

TEST_F(HomeControllerTest, ALoadIsRefusedUntilHalfASecondAfterItsSceneAppeared)
{
    Launch();
    Tap("DynamicMode");
    ASSERT_TRUE(ReachScene("DynamicGame"));
    RunFrames(26); // 0.43 s after it appeared
    EXPECT_EQ(SceneController::Instance().LoadScene(Scene::Home), nullptr);
    RunFrames(6); // 0.53 s
    EXPECT_NE(SceneController::Instance().LoadScene(Scene::Home), nullptr);
    EXPECT_TRUE(ReachScene("Home"));
}

TEST_F(HomeControllerTest, DynamicFirstPutsTheDynamicEntryFirstAndRetitlesClassic)
{
    struct Case {
        const char* homeButton;
        std::vector<std::string> order;
        const char* classicTitle;
    };
    const Case cases[] = {
        {"false", {"ClassicMode", "DynamicMode", "SurvivalMode"}, "Classic"},
        {"true", {"DynamicMode", "ClassicMode", "SurvivalMode"}, "     1 - 19 MODE"},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        RemoteValues("{}", nlohmann::json{{"home_button", c.homeButton}}.dump());
        Launch();
        EXPECT_EQ(EntriesTopDown(), c.order) << c.homeButton;
        const auto title = Find("ClassicMode");
        ASSERT_TRUE(title.has_value());
        EXPECT_EQ(Find(title.value(), "Name")->text, c.classicTitle) << c.homeButton;
    }
}

// Retention by whole days after the first open.
struct RetentionCase {
    double daysAgo;
    std::vector<std::string> events;
    bool sevenDayOpenReport;
    int sevenDayOpenKey;
};

class RetentionTest : public HomeTest, public testing::WithParamInterface<RetentionCase> {};

TEST_P(RetentionTest, EachRetentionEventIsSentOnceOnItsDays)
{
    const RetentionCase& c = GetParam();
    FirstOpenedDaysAgo(c.daysAgo);
    Launch();
    std::vector<std::string> expected = c.events;
    if (c.sevenDayOpenReport) {
        expected.push_back("fb SendSevenDayOpenEvent");
        expected.push_back("engine SendEvent aeo_active_day_7");
    }
    EXPECT_EQ(TakeReports({"engine SendEvent Active", "engine SendOneDayRetain", "fb SendSevenDayOpenEvent",
                           "engine SendEvent aeo_active_day_7"}),
              expected);
    EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::SevenDayOpenKey, 0), c.sevenDayOpenKey);

    ShowHome(); // a second visit sends none of them again
    EXPECT_EQ(TakeReports({"engine SendEvent Active", "engine SendOneDayRetain", "fb SendSevenDayOpenEvent",
                           "engine SendEvent aeo_active_day_7"}),
              std::vector<std::string>{});
}

const std::vector<std::string> OneDay = {"engine SendEvent ActiveOneDay", "engine SendOneDayRetain"};
const std::vector<std::string> ThreeDays = {"engine SendEvent ActiveThreeDay", "engine SendEvent ActiveOneDay",
                                            "engine SendOneDayRetain"};
const std::vector<std::string> SevenDays = {"engine SendEvent ActiveSevenDay", "engine SendEvent ActiveThreeDay",
                                            "engine SendEvent ActiveOneDay", "engine SendOneDayRetain"};

INSTANTIATE_TEST_SUITE_P(Days, RetentionTest,
                         testing::Values(RetentionCase{0.0, {}, false, 0}, RetentionCase{0.9, {}, false, 0},
                                         RetentionCase{1.0, OneDay, false, 0}, RetentionCase{2.5, OneDay, false, 0},
                                         RetentionCase{3.0, ThreeDays, false, 0},
                                         RetentionCase{6.9, ThreeDays, false, 0},
                                         RetentionCase{7.0, SevenDays, true, 1},
                                         RetentionCase{9.0, SevenDays, false, 1}));

TEST_F(HomeControllerTest, AReturningPlayerGetsEachRetentionEventOnTheDayItFallsDue)
{
    FirstOpenedDaysAgo(0.0);
    Launch();
    const std::pair<double, std::vector<std::string>> visits[] = {
        {1.0, {"engine SendEvent ActiveOneDay"}},
        {3.2, {"engine SendEvent ActiveThreeDay"}},
        {7.5, {"engine SendEvent ActiveSevenDay", "engine SendEvent aeo_active_day_7"}},
        {8.0, {}},
    };
    for (const auto& [day, events] : visits) {
        platform::Clock::SetNow(Now().AddDays(day));
        ShowHome();
        EXPECT_EQ(TakeReports({"engine SendEvent Active", "engine SendEvent aeo"}), events) << day;
    }
    EXPECT_EQ(PlayerPrefsUtil::GetInt(GameDefine::SevenDayOpenKey, 0), 1);
}

TEST_F(HomeControllerTest, NoStoredFirstOpenSendsNoRetentionEvent)
{
    Launch(); // the app manager records the first open only now
    EXPECT_TRUE(GameManager::Instance()->IsFirstOpen);
    EXPECT_EQ(TakeReports({"engine SendEvent Active"}), std::vector<std::string>{});
}

TEST_F(HomeControllerTest, PositivePredictionKeysAreSentOnceEach)
{
    RemoteValues(R"({"tp_prediction_keys": "[\"p_buyer\", \"p_churn\", \"p_whale\"]", "p_buyer": "1", "p_whale": "yes"})");
    Launch();
    EXPECT_EQ(TakeReports({"engine SendEventByName"}),
              (std::vector<std::string>{"engine SendEventByName p_buyer", "engine SendEventByName p_whale"}));
    EXPECT_TRUE(PlayerPrefsUtil::GetBool("state_p_buyer"));
    EXPECT_TRUE(PlayerPrefsUtil::GetBool("state_p_whale"));
    EXPECT_FALSE(PlayerPrefsUtil::Exists("state_p_churn"));
    ShowHome();
    EXPECT_EQ(TakeReports({"engine SendEventByName"}), std::vector<std::string>{});
}

TEST_F(HomeControllerTest, UnparsablePredictionKeysAreReportedAndTheOtherStepsStillRun)
{
    FirstOpenedDaysAgo(7.0);
    RemoteValues(R"({"tp_prediction_keys": "p_buyer,p_whale", "p_buyer": "1"})");
    Launch();
    std::ifstream in(m_Folder / "analytics_gameanalytics.jsonl");
    std::string errorLine;
    for (std::string line; std::getline(in, line);)
        if (line.find("addErrorEvent") != std::string::npos)
            errorLine = line;
    ASSERT_FALSE(errorLine.empty());
    const auto error = nlohmann::json::parse(errorLine);
    EXPECT_EQ(error["parameters"]["severity"], "Error");
    EXPECT_EQ(error["parameters"]["message"], "Json Format : p_buyer,p_whale");

    const auto reports = TakeReports({"engine SendEvent", "engine SendEventByName"});
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "engine SendEventByName p_buyer"), 0);
    for (const char* later : {"engine SendEvent ActiveSevenDay", "engine SendEvent Home_Scene_Show",
                              "engine SendEvent aeo_active_day_7"})
        EXPECT_EQ(std::count(reports.begin(), reports.end(), later), 1) << later;
    EXPECT_EQ(Find("Total")->text, "Total : 0");
}

TEST_F(HomeControllerTest, GoodUserAndWillPurchaseAreSentOnceEver)
{
    RemoteValues(R"({"tp_config_good_user": "true", "tp_config_will_purchase": "true"})");
    Launch();
    ShowHome();
    EXPECT_EQ(TakeReports({"engine SendEvent Good", "engine SendEvent Will"}),
              (std::vector<std::string>{"engine SendEvent Good_User_Event", "engine SendEvent Will_Purchase_Event"}));
    EXPECT_TRUE(PlayerPrefsUtil::GetBool(GameDefine::SendGoodUserEventKey));
    EXPECT_TRUE(PlayerPrefsUtil::GetBool(GameDefine::SendWillPurchaseEventKey));
}

TEST_F(HomeControllerTest, TheNoAdsOfferShowsOnlyWhileAdsAreNotRemoved)
{
    Launch();
    EXPECT_TRUE(Find("NoAds").has_value());
    AdsWrapper::SetIsRemoveAd(true);
    EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_UPDATE_NO_ADS_STATE);
    RunFrames(1);
    EXPECT_FALSE(Find("NoAds").has_value());
    ShowHome();
    EXPECT_FALSE(Find("NoAds").has_value());
}

TEST_F(HomeControllerTest, HomeLeavesTheBusWhenItGoes)
{
    Launch();
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventNames::IAP_EVENT_UPDATE_NO_ADS_STATE), 1u);
    SceneController::Instance().LoadScene(Scene::Game);
    ASSERT_TRUE(ReachScene("Game"));
    EXPECT_EQ(EventManager::Instance().ListenerCount(EventNames::IAP_EVENT_UPDATE_NO_ADS_STATE), 0u);
}

TEST_F(HomeControllerTest, TheCornerAndBottomButtonsReportAndOpenTheirWindows)
{
    struct Case {
        const char* button;
        const char* report;
        const char* folder;
        const char* window;
    };
    const Case cases[] = {
        {"SettingBtn", "engine SendEvent Click_Home_Setting", UIManager::DialogFolder, "SettingDialog"},
        {"StoreBtn", "engine SendEvent Click_ShopCart_Home", UIManager::PanelFolder, "ShopPanel"},
        {"DataBtn", "engine SendEvent Click_Home_Data", UIManager::DialogFolder, "ModeDataDialog"},
    };
    // Each window as a bare full-screen probe, so the test needs none of the real ones.
    for (const Case& c : cases)
        platform::Resources::Register(std::string(c.folder) + "/" + c.window, [name = c.window](platform::GameObject* parent) {
            platform::GameObject* root = platform::GameObject::Create<platform::RectTransform>(name, parent);
            root->AddComponent<windowtest::ProbeWindow>();
            return root;
        });
    Launch();
    for (const Case& c : cases) {
        TakeReports({});
        Tap(c.button);
        RunFrames(20);
        EXPECT_EQ(TakeReports({"engine SendEvent Click"}), std::vector<std::string>{c.report}) << c.button;
        EXPECT_NE(UIManager::Instance().GetUI(c.window), nullptr) << c.button;
        UIManager::Instance().CloseUI(c.window);
        RunFrames(60);
    }
    for (const Case& c : cases)
        platform::Resources::Unregister(std::string(c.folder) + "/" + c.window);
}

TEST_F(HomeControllerTest, EveryHomeStartReportsTheSpendingTierOfThePurchaseRecords)
{
    // Two packs of 5.99: past five dollars and past the small spender's threshold.
    const std::string record = "tp_bundle_2," + PrefsText::FormatDateTime(Now());
    PlayerPrefsUtil::SetString(GameDefine::PurchaseDataListKey, record + "," + record);
    Launch();
    EXPECT_EQ(TakeReports({"engine SendIAPLevelEvent", "engine SendEvent aeo_total", "fb SendTotalPurchase"}),
              (std::vector<std::string>{"engine SendIAPLevelEvent SmallIAP", "engine SendEvent aeo_total_purchase_5",
                                        "fb SendTotalPurchase5Event", "engine SendEvent aeo_total_purchase_10",
                                        "fb SendTotalPurchase10Event"}));
    ShowHome();
    EXPECT_EQ(TakeReports({"engine SendIAPLevelEvent", "engine SendEvent aeo_total"}),
              (std::vector<std::string>{"engine SendEvent aeo_total_purchase_5", "engine SendEvent aeo_total_purchase_10"}))
        << "a level once, the totals at every start";
}

TEST_F(HomeControllerTest, TheFirstFrameShowsHomeOnTheSkyAndReportsIt)
{
    Launch();
    EXPECT_EQ(TakeReports({"engine SendEvent Home_Scene_Show"}),
              std::vector<std::string>{"engine SendEvent Home_Scene_Show"});
    ASSERT_NE(BGCanvas::Instance(), nullptr);
    EXPECT_TRUE(BGCanvas::Instance()->m_CloudObj.Get()->activeSelf());
    EXPECT_EQ(BGCanvas::Instance()->Hue(), 0.0f);
    for (const char* target : {"ClassicMode", "DynamicMode", "SurvivalMode", "SettingBtn", "StoreBtn", "DataBtn",
                               "NoAds"}) {
        const auto node = Find(target);
        ASSERT_TRUE(node.has_value()) << target;
        EXPECT_TRUE(node->interactable) << target;
        EXPECT_GE(std::min(node->rect.w, node->rect.h), Theme::Button::MinTarget) << target;
    }
}

} // namespace
} // namespace pairwell
