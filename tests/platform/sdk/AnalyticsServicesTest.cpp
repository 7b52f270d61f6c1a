/*
 * Checks the simulated analytics services by what they return and by the JSON lines they write,
 * one file for each service. The fixture starts them on a temporary data folder and stops them
 * afterwards; a test that needs other settings starts them again, which replaces the running set.
 * Calls made too early are refused with false and leave no line, so tests count lines as well as
 * reading them. Answers that belong to a later frame arrive when Frame runs the task hooks. The
 * last tests hand in scripted services in place of simulated ones.
 */
#include "platform/sdk/AnalyticsServices.h"

#include "platform/core/FrameHooks.h"
#include "platform/net/HttpClient.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

using namespace pairwell::platform;
using json = nlohmann::ordered_json;
using namespace std::chrono_literals;

class AnalyticsServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Start({});
    }
    void TearDown() override
    {
        // Stops the services while m_Http, which they were started with, and the temporary folder
        // still exist.
        AnalyticsServices::Stop();
    }

    // Overwrites any data folder in the given settings, so services started here write below the
    // temporary folder. The settings are taken by value, and a caller can go on comparing against
    // its own copy.
    void Start(AnalyticsServiceSettings settings)
    {
        settings.dataDir = m_Dir;
        AnalyticsServices::Start(std::move(settings), m_Http);
    }

    // Parses the file line by line, each line being a JSON document of its own. A missing file
    // gives an empty list and a malformed line throws. The ordered json type keeps the keys as
    // written, which the dump comparisons depend on.
    std::vector<json> Lines(const char* file) const
    {
        std::vector<json> lines;
        std::ifstream in(m_Dir / file);
        for (std::string line; std::getline(in, line);)
            lines.push_back(json::parse(line));
        return lines;
    }

    // Runs the task phase alone, the point at which waiting answers are delivered.
    static void Frame() { FrameHooks::Run(FramePhase::Tasks); }

    // Not made until a test or a service writes there.
    pairwell::test::TempFolder m_Folder{"pairwell_sdk"};
    // Initialised from m_Folder, so it has to be declared after it.
    std::filesystem::path m_Dir = m_Folder / "data";
    HttpClient m_Http;
};

TEST_F(AnalyticsServicesTest, EachLineHoldsTimeCallEventAndParametersInOrder)
{
    auto& engine = AnalyticsServices::Engine();
    // Refused because the engine has not been enabled yet. It must leave no trace either: the two
    // lines counted below are the enabling and the later event.
    EXPECT_FALSE(engine.CustomEvent("Early"));
    engine.SetEnabled(true);
    EXPECT_TRUE(engine.CustomEvent("AdView", {{"value", 1.5}, {"day", std::int32_t{3}}, {"none", std::monostate{}}}));
    const auto lines = Lines("analytics_engine.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["call"], "setEnabled");
    const auto& event = lines[1];
    EXPECT_TRUE(event["time"].is_string());
    EXPECT_EQ(event["call"], "customEvent");
    EXPECT_EQ(event["event"], "AdView");
    // Comparing the dumped text pins the order and the types together: 3 stays a number and the
    // empty value becomes null.
    EXPECT_EQ(event["parameters"].dump(), R"({"value":1.5,"day":3,"none":null})");
}

TEST_F(AnalyticsServicesTest, FlurryStartsOnlyWithAValidKeyAndNeverWritesIt)
{
    auto& flurry = AnalyticsServices::Flurry();
    // A valid key has twenty capital letters or digits. These fail for being empty, one short, one
    // too long, in lower case, and for holding a hyphen.
    const char* badKeys[] = {"", "ABCDEFGHIJKLMNOPQRS", "ABCDEFGHIJKLMNOPQRSTU", "abcdefghijklmnopqrst", "ABCDEFGHIJ-LMNOPQRST"};
    for (const char* key : badKeys)
        EXPECT_FALSE(flurry.Build({key, true, true, FlurryLogLevel::Verbose})) << key;
    EXPECT_FALSE(flurry.LogEvent("Dropped"));
    ASSERT_TRUE(flurry.Build({"ABCDEFGHIJ0123456789", true, true, FlurryLogLevel::Verbose}));
    flurry.SetIAPReportingEnabled(true);
    EXPECT_TRUE(flurry.LogEvent("Click_Shop_Close", {{"param", "Classic"}}));
    EXPECT_TRUE(flurry.LogPayment("Hint pack", "tp_hint_5", 1, 1.99, "USD", "T1"));
    const auto lines = Lines("analytics_flurry.jsonl");
    // The successful build, the reporting switch, the event and the payment. The five refused
    // builds and the dropped event wrote nothing.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[2]["event"], "Click_Shop_Close");
    EXPECT_EQ(lines[2]["parameters"]["param"], "Classic");
    EXPECT_EQ(lines[3]["call"], "logPayment");
    EXPECT_EQ(lines[3]["parameters"]["productId"], "tp_hint_5");
    // Reads the raw text instead of the parsed fields, so the key would be found wherever in the
    // file it had been written.
    std::ifstream in(m_Dir / "analytics_flurry.jsonl");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(text.find("ABCDEFGHIJ0123456789"), std::string::npos);
}

TEST_F(AnalyticsServicesTest, FacebookAnswersItsInitialisationInALaterFrame)
{
    // Runs with a working and a failing initialisation, since the completion callback must come in
    // both cases. IsInitialized is what tells them apart.
    for (const bool succeeds : {true, false}) {
        AnalyticsServiceSettings settings;
        settings.facebook.initSucceeds = succeeds;
        Start(settings);
        auto& facebook = AnalyticsServices::Facebook();
        bool completed = false;
        facebook.Init([&] { completed = true; }, nullptr);
        EXPECT_FALSE(completed);
        // Still refused, as initialisation has been asked for but not yet answered.
        EXPECT_FALSE(facebook.LogAppEvent("fb_mobile_rate"));
        Frame();
        EXPECT_TRUE(completed);
        EXPECT_EQ(facebook.IsInitialized(), succeeds);
        EXPECT_EQ(facebook.LogAppEvent("fb_mobile_rate"), succeeds);
    }
}

TEST_F(AnalyticsServicesTest, FacebookHandsOutTheDeferredLinkAndCoversTheGame)
{
    AnalyticsServiceSettings settings;
    // The query ends in a parameter without a value, and the address must come back unchanged.
    settings.facebook.deferredTargetUrl = "https://example.com/open?campaign=a&source";
    settings.facebook.deferredUrl = "https://fb.example/link";
    Start(settings);
    auto& facebook = AnalyticsServices::Facebook();
    std::vector<bool> shown;
    facebook.Init(nullptr, [&](bool isShown) { shown.push_back(isShown); });
    std::optional<FacebookAppLink> link;
    // Asked before initialisation has finished; the single frame below has to deliver the link all
    // the same.
    facebook.FetchDeferredAppLink([&](const FacebookAppLink& l) { link = l; });
    Frame();
    ASSERT_TRUE(link);
    EXPECT_EQ(link->targetUrl, settings.facebook.deferredTargetUrl);
    EXPECT_EQ(link->url, settings.facebook.deferredUrl);
    facebook.SetGameShown(false);
    facebook.SetGameShown(true);
    // No frame runs between the two calls and this check, so the callback is made directly from
    // SetGameShown.
    EXPECT_EQ(shown, (std::vector<bool>{false, true}));
    facebook.LogPurchase(4.99, "USD", {{"productId", "tp_pass"}});
    const auto lines = Lines("analytics_facebook.jsonl");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["call"], "logPurchase");
    // The currency is stored among the caller's own parameters, under a key with a leading
    // underscore.
    EXPECT_EQ(lines.back()["parameters"]["_currency"], "USD");
}

TEST_F(AnalyticsServicesTest, FirebaseRecordsOnlyWithItsDependenciesAndCollectionOn)
{
    struct Case {
        FirebaseDependencyStatus status;
        bool recorded;
    };
    // The available case comes last on purpose, because the checks after the loop read the last
    // line of the file.
    for (const Case c : {Case{FirebaseDependencyStatus::UnavailableMissing, false},
                         Case{FirebaseDependencyStatus::Available, true}}) {
        AnalyticsServiceSettings settings;
        settings.firebaseDependencies = c.status;
        Start(settings);
        auto& firebase = AnalyticsServices::FirebaseAnalytics();
        std::optional<FirebaseDependencyStatus> answer;
        firebase.CheckAndFixDependenciesAsync([&](FirebaseDependencyStatus s) { answer = s; });
        // Two conditions guard recording. This call comes before the dependency answer; the next
        // one has the answer but collection is still off.
        EXPECT_FALSE(firebase.LogEvent("Early"));
        Frame();
        EXPECT_EQ(answer, c.status);
        EXPECT_FALSE(firebase.LogEvent("CollectionOff"));
        firebase.SetAnalyticsCollectionEnabled(true);
        // With collection on, the dependency status alone decides. In the missing case the event
        // is refused even now.
        EXPECT_EQ(firebase.LogEvent("PurchaseSuccess", {{"day", std::string("3")}, {"total", std::int64_t{7}},
                                                        {"price", 4.99}}),
                  c.recorded);
    }
    const auto lines = Lines("analytics_firebase.jsonl");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back()["event"], "PurchaseSuccess");
    // The day was passed as a string and keeps its quotes, while the total and the price stay
    // numbers.
    EXPECT_EQ(lines.back()["parameters"].dump(), R"({"day":"3","total":7,"price":4.99})");
}

TEST_F(AnalyticsServicesTest, GameAnalyticsStartsItsRemoteConfigFetchWhenInitialised)
{
    const auto document = m_Dir / "ga.json";
    // The data folder does not exist until something is written there, so it has to be made before
    // the document can be placed in it.
    std::filesystem::create_directories(m_Dir);
    // The temporary stream is closed at the end of the statement, so the document is complete on
    // disk before the fetch reads it.
    std::ofstream(document) << R"({"home_button": "true"})";
    AnalyticsServiceSettings settings;
    settings.gameAnalyticsRemoteConfig.documentUrl = "file://" + document.string();
    Start(settings);
    auto& ga = AnalyticsServices::GameAnalytics();
    EXPECT_FALSE(ga.AddDesignEvent("Early"));
    ga.Initialize();
    // Initialize starts a real transfer through m_Http. Waiting for it and then running a frame
    // are both needed: the first finishes the read, the second hands the result to the service.
    ASSERT_TRUE(m_Http.WaitForTransfers(10s));
    Frame();
    EXPECT_TRUE(AnalyticsServices::GameAnalyticsRemoteConfig().IsRemoteConfigsReady());
    EXPECT_TRUE(ga.AddDesignEvent("Click_Setting_MusicSwitch"));
    EXPECT_TRUE(ga.AddBusinessEvent("USD", 498, "Season pass", "tp_pass", "Shop"));
    EXPECT_TRUE(ga.AddErrorEvent(GAErrorSeverity::Error, "Json Format : x"));
    const auto lines = Lines("analytics_gameanalytics.jsonl");
    // One line from the initialisation and three from the events; the early event was refused.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[1]["event"], "Click_Setting_MusicSwitch");
    EXPECT_EQ(lines[2]["parameters"]["amount"], 498);
    EXPECT_EQ(lines[3]["parameters"]["severity"], "Error");
}

TEST_F(AnalyticsServicesTest, WithoutADataFolderNothingIsWritten)
{
    // Calls the service directly, because the fixture's Start would fill in a data folder. Events
    // are still accepted, they just go nowhere.
    AnalyticsServices::Start({}, m_Http);
    AnalyticsServices::Engine().SetEnabled(true);
    EXPECT_TRUE(AnalyticsServices::Engine().CustomEvent("AdView"));
    EXPECT_FALSE(std::filesystem::exists(m_Dir));
}

// A scripted engine service: remembers what it was sent, writes nothing.
class RecordingEngineService : public EngineAnalyticsService {
public:
    // Keeps a reference to the caller's vector, so a test can read the names after the service
    // itself has been moved away.
    explicit RecordingEngineService(std::vector<std::string>& events) : m_Events(events) {}
    void SetEnabled(bool enabled) override { m_Enabled = enabled; }
    bool Enabled() const override { return m_Enabled; }
    // Accepts events whether enabled or not, unlike the simulated engine. That is why a test can
    // send one without SetEnabled.
    bool CustomEvent(const std::string& name, const SdkParameters&) override
    {
        m_Events.push_back(name);
        return true;
    }
    void SetUserId(const std::string&) override {}

private:
    std::vector<std::string>& m_Events;
    bool m_Enabled = false;
};

// Scripted remote configs that count the fetches asked of them.
class CountingRemoteConfigs : public GameAnalyticsRemoteConfigs {
public:
    explicit CountingRemoteConfigs(int& fetches) : m_Fetches(fetches) {}
    void Fetch() override { ++m_Fetches; }
    // Stays false for good, so the design event accepted in the test below cannot depend on the
    // configs being ready.
    bool IsRemoteConfigsReady() const override { return false; }
    std::string GetRemoteConfigsValueAsString(const std::string&, const std::string& fallback) const override
    {
        return fallback;
    }
    std::string GetRemoteConfigsContentAsString() const override { return "{}"; }
    int AddRemoteConfigsListener(Listener) override { return 0; }
    void RemoveRemoteConfigsListener(int) override {}

private:
    int& m_Fetches;
};

TEST_F(AnalyticsServicesTest, HandedInServicesTakeTheCallsAndTheRestAreSimulatedOnDefaults)
{
    std::vector<std::string> events;
    int fetches = 0;
    AnalyticsBackends backends;
    backends.engine = std::make_unique<RecordingEngineService>(events);
    backends.gameAnalyticsRemoteConfig = std::make_unique<CountingRemoteConfigs>(fetches);
    const int generation = AnalyticsServices::Generation();
    AnalyticsServices::Install(std::move(backends));
    EXPECT_NE(AnalyticsServices::Generation(), generation);

    EXPECT_TRUE(AnalyticsServices::Engine().CustomEvent("AdView"));
    EXPECT_EQ(events, std::vector<std::string>{"AdView"});
    // The simulated GameAnalytics fills the gap and fetches through the configs handed in.
    AnalyticsServices::GameAnalytics().Initialize();
    // Counted without running a frame, so the fetch is asked for inside Initialize, and exactly
    // once.
    EXPECT_EQ(fetches, 1);
    EXPECT_TRUE(AnalyticsServices::GameAnalytics().AddDesignEvent("Click_Setting_MusicSwitch"));
    // Flurry was not handed in and is simulated; it refuses because no Build call has been made on
    // it.
    EXPECT_FALSE(AnalyticsServices::Flurry().LogEvent("Unbuilt"));
    EXPECT_EQ(AnalyticsServices::FirebaseRemoteConfig().GetValue("tp_large").StringValue(), "");
    // SetUp had started the services with a data folder. Installing must not carry it over, so the
    // simulated ones write nothing.
    EXPECT_FALSE(std::filesystem::exists(m_Dir));
}

TEST_F(AnalyticsServicesTest, StartingAgainReplacesHandedInServices)
{
    std::vector<std::string> events;
    AnalyticsBackends backends;
    backends.engine = std::make_unique<RecordingEngineService>(events);
    AnalyticsServices::Install(std::move(backends));
    Start({});
    // The handed-in engine is gone and its replacement starts out disabled, so it has to be
    // enabled before it accepts the event.
    AnalyticsServices::Engine().SetEnabled(true);
    EXPECT_TRUE(AnalyticsServices::Engine().CustomEvent("AdView"));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Lines("analytics_engine.jsonl").back()["event"], "AdView");
}

} // namespace
