// The built program plays the last pair of a Classic game with a Hint; what each analytics
// service received is read back from its log in the data folder.

#include "data/GameDefine.h"
#include "data/GameMode.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SqlitePrefsStore.h"
#include "rules/History.h"
#include "support/ChildProcess.h"
#include "support/GameProbe.h"
#include "support/RecordedRun.h"
#include "support/TempFolder.h"
#include "support/UiDumpReader.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace pairwell {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::ordered_json;
using test::RecordedRun;
using Move = test::ScriptedPlayer::Move;

// Parses a log with one JSON document per line, in file order. A file that cannot be opened gives
// an empty list, so a missing log shows up as a failed expectation in the caller; a blank or
// malformed line makes parse throw.
std::vector<json> Lines(const fs::path& file)
{
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(json::parse(line));
    return lines;
}

// "call event parameters" of each line whose call is one of the given ones.
std::vector<std::string> Calls(const fs::path& file, std::initializer_list<const char*> calls)
{
    // Entries stay in log order, whatever the order of the given calls. A call without an event
    // name leaves two spaces before its parameters, as in "addProgressionEvent  {...}". The
    // parameters keep the key order of the file because json is the ordered variant here.
    std::vector<std::string> kept;
    for (const json& line : Lines(file))
        for (const char* call : calls)
            if (line["call"] == call)
                kept.push_back(fmt::format("{} {} {}", call, line["event"].get<std::string>(), line["parameters"].dump()));
    return kept;
}

// Compares whole strings, so key order and number format count: "amount":1 would not match
// "amount":1.0.
bool Has(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Gives each test a fresh data folder holding a saved Classic game that one pair finishes. The
// built program runs as a separate process on that folder, and the tests read the log files it
// leaves there.
class AnalyticsLogsTest : public ::testing::Test {
protected:
    // A Classic game with one pair left, 1 and 9 side by side.
    void SetUp() override
    {
        test::GameProbe::PrepareDataFolder(m_Data);
        // The store is open in this process only while the save is written, and closed before the
        // program opens the same folder.
        platform::PlayerPrefs::Install(std::make_unique<platform::SqlitePrefsStore>(m_Data));
        const History last({LineData(0, {1, 9})});
        PlayerPrefsUtil::SetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, GameMode::Classic), last.ToString());
        platform::PlayerPrefs::Uninstall();
    }

    // Must stay declared before m_Data, whose initialiser uses it.
    test::TempFolder m_Folder{"pairwell_analytics_logs"};
    fs::path m_Data = m_Folder / "data";
};

TEST_F(AnalyticsLogsTest, AGameFinishedWithAHintReachesEachServiceInItsOwnForm)
{
    // HintedPair plays the pair that the Hint before it pointed out, so the order of the moves
    // matters. That pair is the last one, which completes the game.
    const RecordedRun run = RecordedRun::Play(m_Data, {{Move::Hint, 40}, {Move::HintedPair, 150}});
    ASSERT_TRUE(run.error.empty()) << run.error << "\n" << run.script;

    const auto progression = Calls(m_Data / "analytics_gameanalytics.jsonl", {"addProgressionEvent"});
    const std::vector<std::string> expected = {
        R"(addProgressionEvent  {"status":"Start","progression01":"Classic","progression02":"","progression03":""})",
        R"(addProgressionEvent  {"status":"Complete","progression01":"Classic","progression02":"","progression03":""})",
    };
    // The full list is compared, so a second Start or Complete would fail. The checks below only
    // look for one line among others.
    EXPECT_EQ(progression, expected);

    const auto resources = Calls(m_Data / "analytics_gameanalytics.jsonl", {"addResourceEvent"});
    // Spending the hint is a resource event here, with the amount as 1.0. Firebase gets the same
    // spending as spend_virtual_currency with an integer 1.
    EXPECT_TRUE(Has(resources, R"(addResourceEvent  {"flowType":"Sink","currency":"Hint","amount":1.0,)"
                               R"("itemType":"Spend","itemId":"Classic"})"))
        << fmt::format("{}", fmt::join(resources, "\n"));
    const auto designs = Calls(m_Data / "analytics_gameanalytics.jsonl", {"addDesignEvent"});
    EXPECT_TRUE(Has(designs, "addDesignEvent Click_Prop_Hint {}"));
    EXPECT_TRUE(Has(designs, "addDesignEvent Classic_Game_Complete {}"));

    const auto firebase = Calls(m_Data / "analytics_firebase.jsonl", {"logEvent"});
    EXPECT_TRUE(Has(firebase, R"(logEvent spend_virtual_currency {"virtual_currency_name":"Hint","currency":1,)"
                              R"("cart":"Classic","type":"Spend"})"))
        << fmt::format("{}", fmt::join(firebase, "\n"));
    EXPECT_TRUE(Has(firebase, "logEvent Classic_Game_Complete {}"));

    // The same event names go out under a different call in each service: logEvent, customEvent,
    // logAppEvent or addDesignEvent.
    EXPECT_TRUE(Has(Calls(m_Data / "analytics_flurry.jsonl", {"logEvent"}), "logEvent Click_Prop_Hint {}"));
    EXPECT_TRUE(Has(Calls(m_Data / "analytics_engine.jsonl", {"customEvent"}), "customEvent Classic_Game_Complete {}"));
    EXPECT_TRUE(Has(Calls(m_Data / "analytics_facebook.jsonl", {"logAppEvent"}), "logAppEvent Classic_Game_Complete {}"));
}

TEST_F(AnalyticsLogsTest, TheAttributionAndTheDeferredLinkOfTheSettingsAreReported)
{
    // The attribution is itself a JSON document stored as a string, hence the escaped quotes
    // inside the raw literal.
    std::ofstream(m_Data / "settings.json", std::ios::trunc) << R"({"adsEnabled": false,
        "attribution": "{\"network\":\"Facebook\",\"campaign_group_name\":\"spring\",\"campaign\":\"k1\"}",
        "facebookDeferredLink": "https://pairwell.example/open?campaign=a&source"})";
    const RecordedRun run = RecordedRun::Play(m_Data, {{Move::Hint, 40}});
    ASSERT_TRUE(run.error.empty()) << run.error;

    const auto flurry = Calls(m_Data / "analytics_flurry.jsonl", {"logEvent", "addUserProperty"});
    // The Facebook network turns the group name "spring" into "FB-spring", used for both the site
    // and the network campaign, while "k1" passes through unchanged. No creative was given, so
    // that field reads "Organic".
    EXPECT_TRUE(Has(flurry, R"(logEvent Campaign {"install_site":"FB-spring","network_campaign":"FB-spring",)"
                            R"("install_network":"Facebook","kochava_campaign":"k1","install_creative":"Organic"})"))
        << fmt::format("{}", fmt::join(flurry, "\n"));
    EXPECT_TRUE(Has(flurry, R"(addUserProperty  {"name":"campain_name","value":"FB-spring"})"));
    // Of the query "campaign=a&source" only the pair with a value is reported; "source" has none
    // and is left out.
    EXPECT_TRUE(Has(flurry, R"(logEvent FacebookDeepLink {"campaign":"a"})"));
    const auto designs = Calls(m_Data / "analytics_gameanalytics.jsonl", {"addDesignEvent"});
    // The design event has no parameters, so key and value become part of its name: "campaign" and
    // "a" give "-campaign_a".
    EXPECT_TRUE(Has(designs, "addDesignEvent FacebookDeepLink-campaign_a {}"));
}

// Home's No Ads bought at once (the store answers success without its sheet): the price of
// "Remove Ads", $4.99, reaches every service that takes money as exactly that.
TEST(AnalyticsPurchaseLogsTest, AHomePurchaseReachesEveryMoneyServiceAsItsExactPrice)
{
    test::TempFolder folder("pairwell_purchase_logs");
    const fs::path data = folder / "data";
    fs::create_directories(data);
    std::ofstream(data / "settings.json") << R"({"adsEnabled": false, "storeInitSeconds": 0, "storeOutcome": "success"})";
    // Runs Home once with the given commands and returns the screen dumped at the end, or nothing
    // if the dump cannot be read. Both runs share one data folder, while script, dump and output
    // are named after the step.
    const auto run = [&](const std::string& name, const std::string& commands) {
        const fs::path script = folder / (name + ".txt");
        std::ofstream(script) << "wait 120\n" << commands << "dump " << (folder / (name + ".json")).string() << "\nquit\n";
        const auto result = testsupport::ChildProcess::Run(
            fs::path(PAIRWELL_BINARY_DIR) / "pairwell",
            {"--offscreen", "--scene", "Home", "--data-dir", data.string(), "--script", script.string()},
            folder / (name + ".out"), std::chrono::seconds(120));
        EXPECT_TRUE(result.ExitedWith(0)) << result.output;
        return testsupport::UiDumpReader::Read(folder / (name + ".json"));
    };
    // This run changes nothing; it only finds where the button stands. The second run uses the
    // same scene and options, so the position still holds.
    const auto home = run("home", "");
    ASSERT_TRUE(home.has_value());
    const auto* noAds = testsupport::UiDumpReader::Find(*home, "NoAds");
    ASSERT_NE(noAds, nullptr);
    // Taps the middle of the button: with x 100 and width 40 that is 120. The dump of this run is
    // not looked at; the logs are.
    run("bought", fmt::format("tap {} {}\nwait 40\n", noAds->rect.x + noAds->rect.w / 2, noAds->rect.y + noAds->rect.h / 2));

    // Parsed lines are used instead of text, so the price can be compared as a double with exactly
    // 4.99.
    const auto flurry = Lines(data / "analytics_flurry.jsonl");
    const auto payment = std::find_if(flurry.begin(), flurry.end(), [](const json& l) { return l["call"] == "logPayment"; });
    ASSERT_NE(payment, flurry.end());
    EXPECT_EQ((*payment)["parameters"]["price"].get<double>(), 4.99);
    EXPECT_EQ((*payment)["parameters"]["productId"], "tp_remove_ads");

    const auto facebook = Calls(data / "analytics_facebook.jsonl", {"logPurchase"});
    // Exactly one, so a purchase reported twice fails here.
    ASSERT_EQ(facebook.size(), 1u);
    EXPECT_TRUE(facebook[0].find(R"("_amount":4.99,"_currency":"USD")") != std::string::npos) << facebook[0];
    // The purchase also sends this standard Facebook event.
    EXPECT_TRUE(Has(Calls(data / "analytics_facebook.jsonl", {"logAppEvent"}),
                    "logAppEvent fb_mobile_complete_registration {}"));

    const auto firebase = Lines(data / "analytics_firebase.jsonl");
    // In this log "purchase" is the event's name, not the call, so the search goes by event.
    const auto purchase = std::find_if(firebase.begin(), firebase.end(), [](const json& l) { return l["event"] == "purchase"; });
    ASSERT_NE(purchase, firebase.end());
    EXPECT_EQ((*purchase)["parameters"]["price"].get<double>(), 4.99);

    const auto business = Calls(data / "analytics_gameanalytics.jsonl", {"addBusinessEvent"});
    ASSERT_EQ(business.size(), 1u);
    // The amount is in cents, 4.99 becoming 499. The comma after it in the searched text keeps a
    // longer number such as 4990 from matching.
    EXPECT_TRUE(business[0].find(R"("currency":"USD","amount":499,)") != std::string::npos) << business[0];

    const auto attribution = Calls(data / "attribution.jsonl", {"sendEvent"});
    // The attribution event names the product by its title, not by the id tp_remove_ads.
    EXPECT_TRUE(Has(attribution, R"(sendEvent Purchase {"name":"Remove Ads","price":4.99})"))
        << fmt::format("{}", fmt::join(attribution, "\n"));
}

} // namespace
} // namespace pairwell
