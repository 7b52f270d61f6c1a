/*
 * Drives the remote settings of FirebaseRemoteConfig and GARemoteConfig from JSON files in a
 * temporary folder, covering defaults, fetch outcomes, value parsing, prediction keys and the home
 * button choice. A typical test writes a document, fetches it, lets the transfer and one frame
 * complete, then reads getters, log lines or the journal of a single recording adapter.
 * StartServices imitates a new launch and can be repeated within a test, while the folder and the
 * in-memory preferences last for the whole test. Each fetch is also expected to raise one
 * REMOTESETTING_CALLBACK, which the fixture counts.
 */
#include "analytics/AnalyticsManager.h"
#include "analytics/FirebaseRemoteConfig.h"
#include "analytics/GARemoteConfig.h"

#include "data/PlayerPrefsUtil.h"
#include "platform/net/HttpClient.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"
#include "support/RecordingPlatform.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

namespace pairwell {
namespace {

using analytics_test::RecordingPlatform;
using platform::LogLevel;
using platform::RemoteFetchMode;
using namespace std::chrono_literals;

class RemoteConfigTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        // Preferences live in memory, so the "already sent" marks of prediction keys start empty
        // for each test. They are installed once here and not in StartServices, so they survive a
        // simulated relaunch.
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
        StartServices(RemoteFetchMode::Fetch);
        EventManager::Instance().RegisterEvent(EventNames::REMOTESETTING_CALLBACK, Listener());
    }

    void TearDown() override
    {
        // Each singleton is checked before use so that teardown doesn't create one. The listener
        // and the factories both capture this fixture, so they are withdrawn while it still
        // exists; services and preferences go last, after the objects that may use them.
        if (EventManager::CheckInstance())
            EventManager::Instance().RemoveEvent(EventNames::REMOTESETTING_CALLBACK, Listener());
        if (GARemoteConfig::CheckInstance())
            GARemoteConfig::Instance().Destroy();
        if (AnalyticsManager::CheckInstance())
            AnalyticsManager::Instance().Destroy();
        AnalyticsManager::SetAdapterFactories({});
        PlatformFixture::TearDown();
        platform::AnalyticsServices::Stop();
        platform::PlayerPrefs::Uninstall();
    }

    // Called once to register and once to remove, building a new object each time. Lambdas can't
    // be compared, so the owner and the &m_Callbacks key must stay the same in both for the
    // removal to find its match.
    EventDelegateCallback Listener()
    {
        return EventDelegateCallback(this, &m_Callbacks, [this](const EventInfo&) { ++m_Callbacks; });
    }

    // Fresh services (as at a launch) reading the documents below, and a started dispatcher
    // whose one adapter writes down what it is sent.
    void StartServices(RemoteFetchMode mode)
    {
        // On a repeated call the old manager is destroyed and given a frame to go, so that
        // Instance() below builds a new one with the new factories. In SetUp there is normally
        // none yet and this is skipped.
        if (AnalyticsManager::CheckInstance()) {
            AnalyticsManager::Instance().Destroy();
            RunFrames(1);
        }
        platform::AnalyticsServiceSettings settings;
        settings.dataDir = m_Dir;
        // Both documents are read through file URLs, so fetches take the ordinary HttpClient route
        // without a network. The files needn't exist yet; tests write them before fetching.
        settings.firebaseRemoteConfig.documentUrl = "file://" + (m_Dir / "firebase.json").string();
        settings.firebaseRemoteConfig.mode = mode;
        settings.firebaseRemoteConfig.throttleSeconds = 60;
        settings.gameAnalyticsRemoteConfig.documentUrl = "file://" + (m_Dir / "ga.json").string();
        platform::AnalyticsServices::Start(settings, m_Http);
        AnalyticsManager::AdapterFactories factories;
        factories.engine = [this](platform::GameObject& object) {
            auto* recorder = object.AddComponent<RecordingPlatform>();
            recorder->m_Service = "engine";
            recorder->m_Journal = &m_Journal;
            return recorder;
        };
        AnalyticsManager::SetAdapterFactories(factories);
        AnalyticsManager::Instance();
        // Drops whatever the adapter recorded while starting, so journal checks see only later
        // events.
        m_Journal.clear();
    }

    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is fully written before a following Fetch reads it.
    void Document(const char* file, const std::string& text) { std::ofstream(m_Dir / file, std::ios::trunc) << text; }

    void Fetch()
    {
        FirebaseRemoteConfig::Instance().FetchDataAsync();
        Settle();
    }

    // Waits up to ten seconds for transfers, then runs one frame so that their results are
    // delivered before the test looks. ASSERT_TRUE leaves only this helper: on a timeout the test
    // is marked as failed, but the caller carries on.
    void Settle()
    {
        ASSERT_TRUE(m_Http.WaitForTransfers(10s));
        RunFrames(1);
    }

    static FirebaseRemoteConfig& Remote() { return FirebaseRemoteConfig::Instance(); }

    test::TempFolder m_Folder{"pairwell_remote_settings"};
    // Initialised from m_Folder, so it has to stay declared after it. Members are destroyed in
    // reverse order, so m_Http goes before the folder it reads from.
    std::filesystem::path m_Dir = m_Folder.Path();
    platform::HttpClient m_Http;
    std::vector<std::string> m_Journal;
    // Number of REMOTESETTING_CALLBACK events seen since the fixture was built or a test reset it.
    int m_Callbacks = 0;
};

// A getter under a name that tables can refer to. Booleans become 0 or 1 and integers become
// doubles; a 32-bit int fits in a double exactly, so equality checks remain exact.
struct Reading {
    const char* name;
    std::function<double()> read;
};

// Every getter as a number, so one table covers them all.
std::vector<Reading> Readings()
{
    // The lambdas bind to the singleton itself, not to something local, so they can be called
    // after this function returns. Building the list runs no getter; that happens only when read()
    // is called.
    auto& r = FirebaseRemoteConfig::Instance();
    return {
        {"LargeIAPUser", [&r] { return r.LargeIAPUser(); }},
        {"MediumIAPUser", [&r] { return r.MediumIAPUser(); }},
        {"SmallIAPUser", [&r] { return r.SmallIAPUser(); }},
        {"GuideScoreLevel", [&r] { return r.GuideScoreLevel(); }},
        {"RemoveAdsLevel", [&r] { return r.RemoveAdsLevel(); }},
        {"IsGoodUser", [&r] { return r.IsGoodUser(); }},
        {"IsWillPurchase", [&r] { return r.IsWillPurchase(); }},
        {"AeoDayInterstitial", [&r] { return r.AeoDayInterstitial(); }},
        {"AeoDayRewarded", [&r] { return r.AeoDayRewarded(); }},
        {"InDays", [&r] { return r.InDays(); }},
        {"IsShowReview", [&r] { return r.IsShowReview(); }},
        {"tROAS", [&r] { return r.tROAS(); }},
        {"DailyPurchaseValueTop50", [&r] { return r.DailyPurchaseValueTop50(); }},
        {"DailyPurchaseValueTop30", [&r] { return r.DailyPurchaseValueTop30(); }},
    };
}

TEST_F(RemoteConfigTest, BeforeAnyFetchEveryGetterAnswersItsDefault)
{
    const std::map<std::string, double> expected = {
        {"LargeIAPUser", 50},     {"MediumIAPUser", 20},          {"SmallIAPUser", 0.5},
        {"GuideScoreLevel", 20},  {"RemoveAdsLevel", 100},        {"IsGoodUser", 0},
        {"IsWillPurchase", 0},    {"AeoDayInterstitial", 10},     {"AeoDayRewarded", 2},
        {"InDays", 2},            {"IsShowReview", 0},            {"tROAS", 0.01},
        {"DailyPurchaseValueTop50", -1}, {"DailyPurchaseValueTop30", -1},
    };
    // at() throws for a name missing from the map, so a getter added to Readings without an
    // expected default fails here. The comparison is exact: a tROAS held as float would widen to
    // something other than 0.01.
    for (const auto& reading : Readings())
        EXPECT_EQ(reading.read(), expected.at(reading.name)) << reading.name;
    EXPECT_EQ(Remote().tCPA(), "");
    EXPECT_EQ(Remote().PredictionKeys(), "");
    EXPECT_EQ(Remote().DefaultHomeButton(), "false");
    EXPECT_EQ(platform::AnalyticsServices::FirebaseRemoteConfig().GetValue(FirebaseRemoteConfig::config_arpdau).StringValue(),
              "-1");
}

TEST_F(RemoteConfigTest, ASuccessfulFetchIsActivatedLoggedAndAnnounced)
{
    // Uses a JSON number, a quoted number and a boolean on purpose, since all three forms have to
    // reach the typed getters.
    Document("firebase.json", R"({"tp_aeo_troas": 0.05, "tp_aeo_day_rewarded": "4", "tp_review_show_state": true})");
    testsupport::LogCapture log;
    Fetch();
    EXPECT_EQ(Remote().tROAS(), 0.05);
    EXPECT_EQ(Remote().AeoDayRewarded(), 4);
    EXPECT_TRUE(Remote().IsShowReview());
    EXPECT_EQ(Remote().LargeIAPUser(), 50); // not in the document
    EXPECT_EQ(m_Callbacks, 1);
    // Time-dependent text is matched only by its beginning. The last two lines show that the
    // listing includes fetched values as well as defaults the document left out.
    for (const char* line : {"Fetching data...", "Fetch completed successfully!", "Remote data loaded and ready (last fetch time ",
                             "    tp_aeo_troas   ===value： 0.05", "    tp_iap_revenue_large   ===value： 50"})
        EXPECT_TRUE(log.Contains(line, LogLevel::Info)) << line;
}

TEST_F(RemoteConfigTest, AFetchThatDoesNotSucceedLeavesTheDefaultsAndStillAnnounces)
{
    // The first three documents are valid and offer 0.05, so reading 0.01 afterwards proves the
    // value was not applied. The malformed one is served normally but ends in a stray comma, so it
    // fails at parsing.
    struct Case {
        const char* name;
        RemoteFetchMode mode;
        const char* document;
        std::vector<const char*> lines;
    };
    const Case cases[] = {
        {"failed", RemoteFetchMode::Fail, R"({"tp_aeo_troas": 0.05})",
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
        {"cancelled", RemoteFetchMode::Cancel, R"({"tp_aeo_troas": 0.05})",
         {"Fetch canceled.", "Fetch failed for unknown reason"}},
        {"throttled", RemoteFetchMode::Throttle, R"({"tp_aeo_troas": 0.05})",
         {"Fetch encountered an error.", "Fetch throttled until "}},
        {"malformed", RemoteFetchMode::Fetch, R"({"tp_aeo_troas": 0.05,)",
         {"Fetch encountered an error.", "Fetch failed for unknown reason"}},
    };
    for (const auto& c : cases) {
        StartServices(c.mode);
        Document("firebase.json", c.document);
        // The counter and the log capture start again for each case, so one case's callback or
        // messages can't satisfy the next.
        m_Callbacks = 0;
        testsupport::LogCapture log;
        Fetch();
        EXPECT_EQ(Remote().tROAS(), 0.01) << c.name;
        EXPECT_EQ(m_Callbacks, 1) << c.name;
        for (const char* line : c.lines)
            EXPECT_TRUE(log.Contains(line, LogLevel::Info)) << c.name << ": " << line;
        // The "loaded" line belongs to successful activation only. The callback still arrives, so
        // listeners can't take it as proof of new values.
        EXPECT_FALSE(log.Contains("Remote data loaded", LogLevel::Info)) << c.name;
    }
}

TEST_F(RemoteConfigTest, RemoteValuesThatAreUnreadableOrOutOfRangeFallBackToTheDefault)
{
    // fallsBack is checked separately because the number alone can be ambiguous: "maybe" reads as
    // 0 for IsGoodUser, just as a real false would, and only the warning tells them apart.
    struct Case {
        const char* key;
        const char* value;
        const char* getter;
        double expected;
        bool fallsBack;
    };
    // Integers are judged by value, not spelling: "1e3" and "12.0" are whole and accepted, "7.5"
    // is not. The limits are those of a 32-bit int, so 2147483647 passes, while -2147483649 and
    // 3e9 lie outside it. "1e999" is too large for a double, so tROAS keeps 0.01.
    const Case cases[] = {
        {"tp_aeo_day_interstitial", "4294967297", "AeoDayInterstitial", 10, true}, // would wrap to 1
        {"tp_aeo_day_interstitial", "-2147483649", "AeoDayInterstitial", 10, true},
        {"tp_aeo_day_interstitial", "7.5", "AeoDayInterstitial", 10, true},
        {"tp_aeo_day_interstitial", "many", "AeoDayInterstitial", 10, true},
        {"tp_aeo_day_interstitial", "2147483647", "AeoDayInterstitial", 2147483647, false},
        {"tp_aeo_day_interstitial", "1e3", "AeoDayInterstitial", 1000, false},
        {"tp_aeo_day_interstitial", "12.0", "AeoDayInterstitial", 12, false},
        {"tp_aeo_day_interstitial", "3e9", "AeoDayInterstitial", 10, true},
        {"tp_aeo_begin_days", "-3", "InDays", -3, false},
        {"tp_iap_revenue_large", "75.5", "LargeIAPUser", 75.5, false},
        {"tp_iap_revenue_large", "lots", "LargeIAPUser", 50, true},
        {"tp_aeo_troas", "1e999", "tROAS", 0.01, true},
        {"tp_aeo_daily_purchase_value_top50", "", "DailyPurchaseValueTop50", -1, true},
        {"tp_config_good_user", "true", "IsGoodUser", 1, false},
        {"tp_config_good_user", "maybe", "IsGoodUser", 0, true},
        {"tp_review_show_state", "2", "IsShowReview", 0, true},
    };
    for (const auto& c : cases) {
        StartServices(RemoteFetchMode::Fetch);
        // The nested braces make a one-entry object, such as {"tp_aeo_begin_days":"-3"}. Every
        // value is sent as text, so the getter has to parse it.
        Document("firebase.json", nlohmann::json{{c.key, c.value}}.dump());
        Fetch();
        // Capture begins after the fetch, so a warning counts only if reading the value produced
        // it. Of all the readings, just the selected one is run.
        testsupport::LogCapture log;
        const auto readings = Readings();
        const auto reading = std::find_if(readings.begin(), readings.end(),
                                          [&](const Reading& r) { return std::string(r.name) == c.getter; });
        ASSERT_NE(reading, readings.end()) << c.getter;
        EXPECT_EQ(reading->read(), c.expected) << c.key << " = " << c.value;
        EXPECT_EQ(log.Contains(c.key, LogLevel::Warning), c.fallsBack) << c.key << " = " << c.value;
    }
}

TEST_F(RemoteConfigTest, TcpaIsKeptOnlyAsAListOfExactlyFiveNumbers)
{
    struct Case {
        const char* value;
        const char* expected;
    };
    // The setting is a string that itself contains JSON. Four or six entries, a quoted "3" among
    // numbers, an object and plain text all give an empty result, while a good list comes back
    // with its text unchanged.
    const Case cases[] = {
        {"[0.1,0.2,0.3,0.4,0.5]", "[0.1,0.2,0.3,0.4,0.5]"},
        {"[1,2,3,4]", ""},
        {"[1,2,3,4,5,6]", ""},
        {"[1,2,\"3\",4,5]", ""},
        {"{\"a\":1}", ""},
        {"not json", ""},
    };
    for (const auto& c : cases) {
        StartServices(RemoteFetchMode::Fetch);
        nlohmann::json document{{"tp_aeo_tcpa", c.value}};
        Document("firebase.json", document.dump());
        Fetch();
        EXPECT_EQ(Remote().tCPA(), c.expected) << c.value;
    }
}

TEST_F(RemoteConfigTest, APredictionKeyHoldingAValueIsSentOnceEver)
{
    // Both keys are listed but only p2 has a value of its own in the document, so p1 is neither
    // sent nor marked.
    Document("firebase.json", R"({"tp_prediction_keys": "[\"p1\", \"p2\"]", "p2": "yes"})");
    Fetch();
    EXPECT_FALSE(Remote().GetPredictionResult("p1"));
    EXPECT_TRUE(Remote().GetPredictionResult("p2"));
    // The second call must add nothing: the first one stored state_p2 in the preferences, and that
    // mark suppresses the repeat.
    Remote().SendPredictionEvents();
    Remote().SendPredictionEvents();
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"engine SendEventByName p2"}));
    EXPECT_TRUE(PlayerPrefsUtil::GetBool("state_p2"));
    EXPECT_FALSE(PlayerPrefsUtil::Exists("state_p1"));
}

TEST_F(RemoteConfigTest, OnlyShortPlainPredictionKeysAreUsedAndOnlyTheFirstFew)
{
    // Only "ok_key_1" and the 40-character key qualify. The others contain a space, a semicolon,
    // or dots and a slash, are one character too long at 41, or are empty.
    nlohmann::json keys = {"ok_key_1", "bad key", "x;DROP", "../state", std::string(41, 'k'), "", std::string(40, 'k')};
    nlohmann::json document{{"tp_prediction_keys", keys.dump()}};
    // Every non-empty key gets a value, so a rejected one is turned down for its form and not for
    // lacking a result.
    for (const auto& key : keys)
        if (!key.get<std::string>().empty())
            document[key.get<std::string>()] = "1";
    // These have values but aren't listed in tp_prediction_keys yet, so the first round must
    // ignore them.
    for (int i = 0; i < 20; ++i) {
        const std::string key = "many_" + std::to_string(i);
        document[key] = "1";
    }
    Document("firebase.json", document.dump());
    Fetch();
    Remote().SendPredictionEvents();
    EXPECT_EQ(m_Journal, (std::vector<std::string>{"engine SendEventByName ok_key_1",
                                                   "engine SendEventByName " + std::string(40, 'k')}));

    nlohmann::json many = nlohmann::json::array();
    for (int i = 0; i < 20; ++i)
        many.push_back("many_" + std::to_string(i));
    // The second round lists twenty well-formed keys. None was sent before, so the stored marks
    // from the first round don't reduce the count and only the limit does.
    document["tp_prediction_keys"] = many.dump();
    StartServices(RemoteFetchMode::Fetch);
    Document("firebase.json", document.dump());
    Fetch();
    Remote().SendPredictionEvents();
    EXPECT_EQ(m_Journal.size(), FirebaseRemoteConfig::MaxPredictionKeys);
    // Keys are taken from the front of the list: many_0 to many_15 makes sixteen events, and
    // many_16 to many_19 are dropped.
    EXPECT_EQ(m_Journal.back(), "engine SendEventByName many_15");
}

TEST_F(RemoteConfigTest, PredictionKeysThatAreNotAListOfTextsReportAnError)
{
    // Covers text that isn't JSON, a list with a number in it, and an object. The mixed list is
    // refused as a whole, so even its valid "p1" isn't sent although the document gives it a
    // value.
    for (const char* setting : {"p1,p2", "[\"p1\", 2]", "{\"p1\": true}"}) {
        StartServices(RemoteFetchMode::Fetch);
        // GameAnalytics is started and settled first because the error is reported through it and
        // then read back from its file in the data folder.
        platform::AnalyticsServices::GameAnalytics().Initialize();
        Settle();
        Document("firebase.json", nlohmann::json{{"tp_prediction_keys", setting}, {"p1", "1"}}.dump());
        Fetch();
        Remote().SendPredictionEvents();
        EXPECT_TRUE(m_Journal.empty()) << setting;
        std::ifstream in(m_Dir / "analytics_gameanalytics.jsonl");
        std::string last;
        // Keeps only the last line, since start-up and earlier rounds may have written entries
        // before it. The error must therefore be the most recent call recorded.
        for (std::string line; std::getline(in, line);)
            last = line;
        const auto error = nlohmann::json::parse(last);
        EXPECT_EQ(error["call"], "addErrorEvent") << setting;
        EXPECT_EQ(error["parameters"]["severity"], "Error") << setting;
        EXPECT_EQ(error["parameters"]["message"], std::string("Json Format : ") + setting);
    }
}

TEST_F(RemoteConfigTest, DynamicFirstFollowsTheGameAnalyticsHomeButton)
{
    struct Case {
        const char* gaDocument;
        const char* firebaseDocument;
        bool expected;
    };
    // The GameAnalytics value wins whenever it is present, so "false" there beats a Firebase
    // "true", which counts only when home_button is absent. Case and surrounding spaces are
    // ignored, as in " true ", but "yes" does not count as true.
    const Case cases[] = {
        {"{}", "{}", false},
        {R"({"home_button": "True"})", "{}", true},
        {R"({"home_button": " true "})", "{}", true},
        {R"({"home_button": "false"})", R"({"tp_default_ga_home_button": "true"})", false},
        {R"({"home_button": "yes"})", "{}", false},
        {"{}", R"({"tp_default_ga_home_button": "true"})", true},
    };
    for (const auto& c : cases) {
        StartServices(RemoteFetchMode::Fetch);
        Document("ga.json", c.gaDocument);
        Document("firebase.json", c.firebaseDocument);
        Fetch();
        // Created before Initialize so that it already exists when the GameAnalytics values arrive
        // during Settle. Firebase was fetched earlier, so its fallback value is in place by then.
        GARemoteConfig::Instance();
        platform::AnalyticsServices::GameAnalytics().Initialize();
        Settle();
        EXPECT_EQ(GARemoteConfig::Instance().IsDynamicFirst(), c.expected) << c.gaDocument << " " << c.firebaseDocument;
        // Each case needs its own instance, or a home button from one case could carry over. The
        // frame run by the next StartServices lets this destruction finish.
        GARemoteConfig::Instance().Destroy();
    }
}

TEST_F(RemoteConfigTest, GameAnalyticsDefaultsAndUpdateLog)
{
    auto& ga = GARemoteConfig::Instance();
    // Read before Initialize, so these are the built-in defaults; the argument selects between the
    // common and the purchase value.
    EXPECT_EQ(ga.GetFirstSale(false), "10");
    EXPECT_EQ(ga.GetFirstSale(true), "18");
    Document("ga.json", R"({"f_sale_c": "12"})");
    testsupport::LogCapture log;
    platform::AnalyticsServices::GameAnalytics().Initialize();
    Settle();
    // The document sets only f_sale_c, so the common value moves from 10 to 12 while the purchase
    // value keeps its default of 18. The logged JSON is the compact form, without the space after
    // the colon that the file has.
    EXPECT_EQ(ga.FirstSaleCommon(), "12");
    EXPECT_EQ(ga.FirstSalePurchase(), "18");
    EXPECT_TRUE(log.Contains(R"(GARemoteConfig OnRemoteConfigsUpdate : {"f_sale_c":"12"})", LogLevel::Info));
}

} // namespace
} // namespace pairwell
