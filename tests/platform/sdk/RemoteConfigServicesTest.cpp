/*
 * Runs the two simulated remote config services against documents in a temporary folder or
 * scripted web answers. A test writes a document, starts a fetch and steps one frame: the transfer
 * finishes first, then the Tasks phase delivers the answer. The Firebase service holds fetched
 * values back until ActivateAsync, while the GameAnalytics one applies them on arrival and
 * notifies its listeners. The fixture fixes the clock and collects log lines, so times compare
 * exactly and refusals can be looked up by their message.
 */
#include "platform/sdk/SimulatedFirebaseRemoteConfigService.h"
#include "platform/sdk/SimulatedGameAnalyticsRemoteConfigs.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/net/HttpClient.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/WebRequests.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using namespace pairwell::platform;
using namespace std::chrono_literals;

// Answers every GET with the one answer it was given, in the Tasks phase of the next frame, and
// writes down the URLs asked for.
class ScriptedWebRequests : public WebRequests {
public:
    explicit ScriptedWebRequests(HttpResponse answer) : m_Answer(std::move(answer)) {}

    void Get(const std::string& url, Callback done) override
    {
        m_Urls.push_back(url);
        // The answer and the callback are captured by value, so the queued work does not depend on
        // this object's members. Posting instead of calling done here keeps the callback out of
        // the caller's own call.
        m_Queue.Post([answer = m_Answer, done = std::move(done)] { done(answer); });
    }

    std::vector<std::string> m_Urls;

private:
    HttpResponse m_Answer;
    MainThreadQueue m_Queue;
};

class RemoteConfigServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // With time standing still, fetch and throttle times can be compared for equality, and a
        // success does not age between two fetches.
        Clock::SetNow(DateTime(2026, 12, 23, 8, 0, 0, 0, DateTimeKind::Utc));
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture goes away.
        m_PreviousSink = Log::SetSink([this](LogLevel, std::string_view line) { m_Lines.emplace_back(line); });
    }
    void TearDown() override
    {
        Log::SetSink(std::move(m_PreviousSink));
        Clock::UseSystem();
    }

    // Each call rewrites the same remote.json and names the same active.json. A second call in a
    // test therefore replaces the document, while values activated earlier stay on disk for the
    // next service.
    RemoteConfigSettings Settings(const std::string& document, RemoteFetchMode mode = RemoteFetchMode::Fetch)
    {
        const auto path = m_Dir / "remote.json";
        // The temporary stream closes at the end of the statement, so the document is fully
        // written before a service can read it.
        std::ofstream(path, std::ios::binary) << document;
        RemoteConfigSettings settings;
        settings.documentUrl = "file://" + path.string();
        settings.mode = mode;
        settings.activeFile = m_Dir / "active.json";
        return settings;
    }

    // Steps frames until the fetch has answered.
    std::optional<RemoteFetchTaskStatus> Fetch(FirebaseRemoteConfigService& service, double cacheExpiration = 0)
    {
        std::optional<RemoteFetchTaskStatus> status;
        // The callback writes to a local variable, so it has to run before this method returns;
        // Frame() below delivers it. An empty result means that no answer came.
        service.FetchAsync(cacheExpiration, [&](RemoteFetchTaskStatus s) { status = s; });
        EXPECT_FALSE(status); // never inside the call
        Frame();
        return status;
    }

    void Frame()
    {
        // The order matters: the transfer has to be finished before the Tasks phase runs, or that
        // phase would find nothing to deliver. Ten seconds is the limit for a stuck transfer, not
        // a usual wait.
        EXPECT_TRUE(m_Http.WaitForTransfers(10s));
        FrameHooks::Run(FramePhase::Tasks);
    }

    // Defaults can be integers, doubles, booleans or strings. Passing a literal such as 50 through
    // this parameter makes it a 64-bit integer before the conversion, so its type is not left to
    // overload resolution.
    static FirebaseRemoteConfigService::DefaultValue Int(std::int64_t v) { return v; }

    // Matches a part of a line and searches everything logged since SetUp, including lines from
    // earlier cases of the same test.
    bool Logged(const std::string& part) const
    {
        for (const auto& line : m_Lines)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

    pairwell::test::TempFolder m_Folder{"pairwell_remote"};
    // Has to stay below m_Folder, because members are initialized in declaration order and this
    // one reads the folder's path.
    std::filesystem::path m_Dir = m_Folder.Path();
    HttpClient m_Http;
    std::vector<std::string> m_Lines;
    Log::Sink m_PreviousSink;
};

TEST_F(RemoteConfigServicesTest, DefaultsAnswerBeforeAnyFetch)
{
    SimulatedFirebaseRemoteConfigService service(Settings("{}"), m_Http);
    service.SetDefaults({{"tp_large", Int(50)}, {"tp_small", 0.5}, {"tp_flag", false}, {"tp_text", std::string()}});
    EXPECT_EQ(service.GetValue("tp_large").StringValue(), "50");
    EXPECT_EQ(service.GetValue("tp_large").Source(), RemoteValueSource::Default);
    EXPECT_EQ(service.GetValue("tp_small").DoubleValue(), 0.5);
    EXPECT_EQ(service.GetValue("tp_flag").BooleanValue(), false);
    EXPECT_EQ(service.GetValue("tp_text").StringValue(), "");
    // A key with neither a default nor a remote value still gets an answer, told apart by its
    // Static source.
    EXPECT_EQ(service.GetValue("unknown").Source(), RemoteValueSource::Static);
    EXPECT_EQ(service.Info().lastFetchStatus, RemoteLastFetchStatus::Pending);
}

TEST_F(RemoteConfigServicesTest, ASuccessfulFetchTakesEffectOnlyWhenActivated)
{
    SimulatedFirebaseRemoteConfigService service(Settings(R"({"tp_large": 80, "tp_new": "x"})"), m_Http);
    service.SetDefaults({{"tp_large", Int(50)}});
    EXPECT_EQ(Fetch(service), RemoteFetchTaskStatus::Completed);
    EXPECT_EQ(service.Info().lastFetchStatus, RemoteLastFetchStatus::Success);
    EXPECT_EQ(service.Info().fetchTime, Clock::UtcNow());
    // The fetch has completed with 80, yet the default 50 stays in force until the activation
    // below.
    EXPECT_EQ(service.GetValue("tp_large").StringValue(), "50");
    EXPECT_TRUE(service.ActivateAsync());
    EXPECT_EQ(service.GetValue("tp_large").StringValue(), "80");
    EXPECT_EQ(service.GetValue("tp_large").Source(), RemoteValueSource::Remote);
    // tp_large has both a default and a remote value but is listed once.
    EXPECT_EQ(service.GetKeysByPrefix("tp_"), (std::vector<std::string>{"tp_large", "tp_new"}));
    EXPECT_FALSE(service.ActivateAsync()); // nothing new
}

TEST_F(RemoteConfigServicesTest, OnlyASuccessfulWebAnswerBringsValues)
{
    struct Case {
        const char* name;
        HttpResponse answer;
        RemoteFetchTaskStatus status;
        const char* value;
    };
    // The 503 row carries a perfectly readable body, which shows that the status decides and not
    // the content. Status 0 stands for a request that got no HTTP answer.
    const Case cases[] = {
        {"ok", {200, R"({"tp_large": 80})", ""}, RemoteFetchTaskStatus::Completed, "80"},
        {"server error", {503, R"({"tp_large": 80})", ""}, RemoteFetchTaskStatus::Faulted, "50"},
        {"not found", {404, "", ""}, RemoteFetchTaskStatus::Faulted, "50"},
        {"no connection", {0, "", "Could not resolve host"}, RemoteFetchTaskStatus::Faulted, "50"},
    };
    for (const auto& c : cases) {
        ScriptedWebRequests web(c.answer);
        RemoteConfigSettings settings;
        settings.documentUrl = "https://config.example/remote.json";
        SimulatedFirebaseRemoteConfigService service(settings, web);
        service.SetDefaults({{"tp_large", Int(50)}});
        std::optional<RemoteFetchTaskStatus> status;
        service.FetchAsync(0, [&](RemoteFetchTaskStatus s) { status = s; });
        // No real transfer is involved here, so running the phase is enough and Frame() with its
        // wait is not needed.
        FrameHooks::Run(FramePhase::Tasks);
        EXPECT_EQ(status, c.status) << c.name;
        // The result is left unchecked because it differs by row; the value read next shows
        // whether anything was activated.
        service.ActivateAsync();
        EXPECT_EQ(service.GetValue("tp_large").StringValue(), c.value) << c.name;
        EXPECT_EQ(web.m_Urls, std::vector<std::string>{settings.documentUrl}) << c.name;
    }
}

TEST_F(RemoteConfigServicesTest, FailedCancelledThrottledAndMalformedFetchesLeaveTheDefaults)
{
    struct Case {
        const char* name;
        const char* document;
        RemoteFetchMode mode;
        RemoteFetchTaskStatus task;
        RemoteFetchFailureReason reason;
        const char* logged;
    };
    // The first three rows offer a good document, so keeping 50 is due to the mode alone. In the
    // last row a single null value voids the whole document, including the valid tp_large.
    const Case cases[] = {
        {"fail", R"({"tp_large": 80})", RemoteFetchMode::Fail, RemoteFetchTaskStatus::Faulted,
         RemoteFetchFailureReason::Error, ""},
        {"cancel", R"({"tp_large": 80})", RemoteFetchMode::Cancel, RemoteFetchTaskStatus::Canceled,
         RemoteFetchFailureReason::Error, ""},
        {"throttle", R"({"tp_large": 80})", RemoteFetchMode::Throttle, RemoteFetchTaskStatus::Faulted,
         RemoteFetchFailureReason::Throttled, ""},
        {"malformed", R"({"tp_large": 80, )", RemoteFetchMode::Fetch, RemoteFetchTaskStatus::Faulted,
         RemoteFetchFailureReason::Error, "fetched document ignored (not valid JSON)"},
        {"partial", R"({"tp_large": 80, "tp_bad": null})", RemoteFetchMode::Fetch, RemoteFetchTaskStatus::Faulted,
         RemoteFetchFailureReason::Error, "fetched document ignored (the value of \"tp_bad\""},
    };
    for (const auto& c : cases) {
        SimulatedFirebaseRemoteConfigService service(Settings(c.document, c.mode), m_Http);
        service.SetDefaults({{"tp_large", Int(50)}});
        EXPECT_EQ(Fetch(service), c.task) << c.name;
        EXPECT_EQ(service.Info().lastFetchStatus, RemoteLastFetchStatus::Failure) << c.name;
        EXPECT_EQ(service.Info().lastFetchFailureReason, c.reason) << c.name;
        // The rows share one active.json, so an activation here would also put 80 in force for the
        // rows after it.
        EXPECT_FALSE(service.ActivateAsync()) << c.name;
        EXPECT_EQ(service.GetValue("tp_large").StringValue(), "50") << c.name;
        // An empty expectation skips the search, since Logged("") would be false if nothing had
        // been logged at all.
        EXPECT_TRUE(*c.logged == '\0' || Logged(c.logged)) << c.name;
    }
}

TEST_F(RemoteConfigServicesTest, ThrottlingSaysUntilWhen)
{
    auto settings = Settings("{}", RemoteFetchMode::Throttle);
    settings.throttleSeconds = 120;
    SimulatedFirebaseRemoteConfigService service(settings, m_Http);
    Fetch(service);
    // The fixed clock makes this exact: 08:00:00 plus 120 seconds is 08:02:00.
    EXPECT_EQ(service.Info().throttledEndTime, Clock::UtcNow().AddSeconds(120));
}

TEST_F(RemoteConfigServicesTest, NoDocumentUrlMeansEveryFetchFails)
{
    RemoteConfigSettings settings;
    SimulatedFirebaseRemoteConfigService service(settings, m_Http);
    // Even without a URL the failure arrives through the callback in a later frame, as Fetch()
    // checks.
    EXPECT_EQ(Fetch(service), RemoteFetchTaskStatus::Faulted);
    EXPECT_EQ(service.Info().lastFetchStatus, RemoteLastFetchStatus::Failure);
}

TEST_F(RemoteConfigServicesTest, ActivatedValuesAreInForceInTheNextRun)
{
    {
        // The scope ends the first service before the next one starts, so the value has to travel
        // through active.json and not through memory.
        SimulatedFirebaseRemoteConfigService first(Settings(R"({"tp_large": 80})"), m_Http);
        Fetch(first);
        first.ActivateAsync();
    }
    // This call also overwrites remote.json with an empty object, and no fetch follows. The 80 can
    // therefore come from the kept file alone, and it wins over the default 50.
    SimulatedFirebaseRemoteConfigService next(Settings("{}", RemoteFetchMode::Fail), m_Http);
    next.SetDefaults({{"tp_large", Int(50)}});
    EXPECT_EQ(next.GetValue("tp_large").StringValue(), "80");
}

TEST_F(RemoteConfigServicesTest, AnUnreadableKeptFileIsIgnored)
{
    const auto settings = Settings("{}");
    // Written before the service is created, so the broken text is what it finds as its kept
    // values.
    std::ofstream(settings.activeFile) << "{broken";
    SimulatedFirebaseRemoteConfigService service(settings, m_Http);
    service.SetDefaults({{"tp_large", Int(50)}});
    EXPECT_EQ(service.GetValue("tp_large").StringValue(), "50");
}

TEST_F(RemoteConfigServicesTest, AFreshSuccessIsReusedWithinTheCacheExpiration)
{
    const auto settings = Settings(R"({"tp_large": 80})");
    SimulatedFirebaseRemoteConfigService service(settings, m_Http);
    Fetch(service);
    // With the document now broken, a real fetch has to fail. Completed on the next line thus
    // proves that the earlier success was reused: its age is 0 of the 3600 seconds allowed.
    std::ofstream(m_Dir / "remote.json", std::ios::trunc) << "{broken";
    EXPECT_EQ(Fetch(service, 3600), RemoteFetchTaskStatus::Completed);
    EXPECT_EQ(Fetch(service, 0), RemoteFetchTaskStatus::Faulted); // zero always asks anew
}

TEST_F(RemoteConfigServicesTest, GameAnalyticsConfigsArriveWithANotification)
{
    SimulatedGameAnalyticsRemoteConfigs configs(Settings(R"({"home_button": "True"})"), m_Http);
    int notified = 0;
    const int id = configs.AddRemoteConfigsListener([&] { ++notified; });
    EXPECT_FALSE(configs.IsRemoteConfigsReady());
    EXPECT_EQ(configs.GetRemoteConfigsValueAsString("home_button", "false"), "false");
    configs.Fetch();
    Frame();
    EXPECT_EQ(notified, 1);
    EXPECT_TRUE(configs.IsRemoteConfigsReady());
    // No activation step is needed here; the value is in force once the frame has delivered it.
    // Before that, the caller's own default came back.
    EXPECT_EQ(configs.GetRemoteConfigsValueAsString("home_button", "false"), "True");
    // The content is written anew from the values, so the space after the colon in the source
    // document is gone.
    EXPECT_EQ(configs.GetRemoteConfigsContentAsString(), R"({"home_button":"True"})");
    configs.RemoveRemoteConfigsListener(id);
    // A second successful fetch after the removal: the count staying at 1 shows that the listener
    // is really detached.
    configs.Fetch();
    Frame();
    EXPECT_EQ(notified, 1);
}

TEST_F(RemoteConfigServicesTest, AFailedGameAnalyticsFetchNotifiesNobody)
{
    // The document itself is valid, so the missing notification comes from the Fail mode.
    SimulatedGameAnalyticsRemoteConfigs configs(Settings(R"({"home_button": "True"})", RemoteFetchMode::Fail), m_Http);
    int notified = 0;
    configs.AddRemoteConfigsListener([&] { ++notified; });
    configs.Fetch();
    Frame();
    EXPECT_EQ(notified, 0);
    EXPECT_FALSE(configs.IsRemoteConfigsReady());
}

} // namespace
