// The region check of ad consent through home, against a server on the loopback address that
// each test starts and stops itself, and the kept choice across starts of the app.

#include "analytics/GDPRConsent.h"

#include "ads/AdsFixture.h"
#include "analytics/GDPRDialog.h"
#include "data/GameDefine.h"
#include "platform/net/HttpClient.h"
#include "platform/net/WebRequests.h"
#include "platform/resources/Resources.h"
#include "shell/HomeFixture.h"
#include "shell/UIManager.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"

#include <chrono>
#include <thread>

namespace pairwell {
namespace {

using ads_test::ScriptedAdsImpl;
using platform::LogLevel;
using testsupport::LoopbackHttpServer;
using namespace std::chrono_literals;
using platform::SceneManager;

constexpr const char* NeedsChoice = R"({"is_request_in_eea_or_unknown":true})";
constexpr const char* NeedsChoiceAfterSpaces = "{\"is_request_in_eea_or_unknown\":   \n true, \"x\":1}";
constexpr const char* NoChoice = R"({"is_request_in_eea_or_unknown":false})";

class GDPRConsentTest : public hometest::HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        ASSERT_TRUE(m_Server.Listening());
        platform::HttpClient::Settings quick;
        quick.timeoutMs = 400;
        quick.connectTimeoutMs = 400;
        platform::WebRequests::Install(std::make_unique<platform::HttpClient>(quick));
        platform::Resources::Register(GDPRDialog::Name, [](platform::GameObject* parent) { return GDPRDialog::Build(parent); });
        AdsWrapper::SetAdapterFactory([this](platform::GameObject& object) {
            m_Ads = object.AddComponent<ScriptedAdsImpl>();
            return m_Ads;
        });
        GDPRConsent::SetConfigurationUrl(m_Server.Url());
    }
    void TearDown() override
    {
        ForgetProcess();
        HomeTest::TearDown();
        AdsWrapper::SetAdapterFactory({});
        platform::Resources::Unregister(GDPRDialog::Name);
        platform::WebRequests::Uninstall();
        GDPRConsent::SetConfigurationUrl({});
    }

    // A start of the app that goes home; the ads facade's adapter is started before home.
    void Start()
    {
        StartServices();
        platform::GameObject* managers = platform::GameObject::Create("Managers");
        managers->AddComponent<GameManager>();
        managers->AddComponent<AdsWrapper>();
        BGCanvas::Build();
        ShowHome();
    }
    // The app ends; what it stored stays.
    void ForgetProcess()
    {
        if (GDPRConsent::CheckInstance())
            GDPRConsent::Instance().Destroy();
        if (UIManager::CheckInstance())
            UIManager::Instance().Destroy();
        if (AnalyticsManager::CheckInstance())
            AnalyticsManager::Instance().Destroy();
        m_Ads = nullptr;
    }
    void Restart()
    {
        ForgetProcess();
        platform::Engine::Reset();
        for (Scene scene : LoadController::Scenes)
            SceneManager::Register(std::string(SceneName(scene)), [](platform::Scene&) {});
        SceneManager::Register("Home", [](platform::Scene&) { HomeController::Build(); });
        m_Journal.clear();
        Start();
    }

    // Frames until the check has its answer (or gave up), at most a few seconds of wall clock.
    static void AwaitCheck()
    {
        const auto end = std::chrono::steady_clock::now() + 10s;
        RunFrames(1);
        while (GDPRConsent::Instance().IsRequesting() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(2ms);
            RunFrames(1);
        }
        RunFrames(2);
    }

    std::vector<std::string> ConsentReports() { return TakeReports({"engine SendEvent GDPR", "engine SendEvent ShowGDPR"}); }
    std::vector<std::string> AdConsentCalls() const
    {
        std::vector<std::string> calls;
        if (m_Ads != nullptr)
            for (const auto& call : m_Ads->m_Calls)
                if (call.starts_with("OnConsentUpdate"))
                    calls.push_back(call);
        return calls;
    }
    static bool DialogOpen() { return Find(GDPRDialog::Name).has_value(); }
    static int Stored(const char* key) { return PlayerPrefsUtil::GetInt(key, -1); }

    LoopbackHttpServer m_Server;
    ScriptedAdsImpl* m_Ads = nullptr;
};

TEST_F(GDPRConsentTest, APlayerWhoMustChooseSeesTheWindowAndTheAdsHearNoConsentUntilTheyChoose)
{
    m_Server.SetAnswer({200, NeedsChoiceAfterSpaces});
    Start();
    AwaitCheck();
    EXPECT_EQ(m_Server.Requests(), 1);
    ASSERT_TRUE(DialogOpen());
    EXPECT_EQ(Stored(GameDefine::GDPRUnknowStateKey), 0);
    EXPECT_FALSE(PlayerPrefsUtil::Exists(GameDefine::GdprKey)) << "nobody consents before choosing";
    EXPECT_EQ(AdConsentCalls(), (std::vector<std::string>{"OnConsentUpdate false", "OnConsentUpdate false"}));
    EXPECT_EQ(ConsentReports(), (std::vector<std::string>{"engine SendEvent GDPRRequestSuccess param=True",
                                                          "engine SendEvent ShowGDPRPanel"}));

    Tap("ChangeConsentButton");
    Tap("ConfirmButton");
    RunFrames(40);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Stored(GameDefine::GdprKey), 1);
    // Told by the window and by home's callback.
    EXPECT_EQ(AdConsentCalls().back(), "OnConsentUpdate true");
    EXPECT_EQ(AdConsentCalls().size(), 4u);
    EXPECT_EQ(ConsentReports(), std::vector<std::string>{"engine SendEvent GDPRStateChange param=True"});

    // Every later start hands the kept choice to the ads and asks nobody.
    Restart();
    AwaitCheck();
    EXPECT_EQ(m_Server.Requests(), 1);
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(AdConsentCalls(), std::vector<std::string>{"OnConsentUpdate true"});
}

TEST_F(GDPRConsentTest, ARefusalIsKeptAndHandedToTheAdsAtTheNextStart)
{
    m_Server.SetAnswer({200, NeedsChoice});
    Start();
    AwaitCheck();
    ASSERT_TRUE(DialogOpen());
    Tap("ConfirmButton");
    RunFrames(40);
    EXPECT_EQ(Stored(GameDefine::GdprKey), 0);
    EXPECT_EQ(ConsentReports().back(), "engine SendEvent GDPRStateChange param=False");
    Restart();
    EXPECT_EQ(AdConsentCalls(), std::vector<std::string>{"OnConsentUpdate false"});
    EXPECT_FALSE(DialogOpen());
}

TEST_F(GDPRConsentTest, APlayerWhoNeedNotChooseSeesNoWindowAndIsAskedOnlyOnce)
{
    m_Server.SetAnswer({200, NoChoice});
    Start();
    AwaitCheck();
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Stored(GameDefine::GDPRUnknowStateKey), 0);
    EXPECT_EQ(AdConsentCalls(), (std::vector<std::string>{"OnConsentUpdate false", "OnConsentUpdate true"}));
    EXPECT_EQ(ConsentReports(), std::vector<std::string>{"engine SendEvent GDPRRequestSuccess param=False"});
    Restart();
    AwaitCheck();
    EXPECT_EQ(m_Server.Requests(), 1);
    EXPECT_EQ(AdConsentCalls(), std::vector<std::string>{"OnConsentUpdate true"});
}

TEST_F(GDPRConsentTest, AMalformedAnswerAssumesNothingAndIsAskedAgainAtTheNextStart)
{
    m_Server.SetAnswer({200, R"({"is_request_in_eea_or_unknown": tru)"});
    Start();
    AwaitCheck();
    EXPECT_FALSE(DialogOpen());
    EXPECT_EQ(Stored(GameDefine::GDPRUnknowStateKey), -1);
    EXPECT_EQ(AdConsentCalls(), std::vector<std::string>{"OnConsentUpdate false"});
    EXPECT_EQ(ConsentReports(), std::vector<std::string>{"engine SendEvent GDPRRequestFail"});
    m_Server.SetAnswer({200, NeedsChoice});
    Restart();
    AwaitCheck();
    EXPECT_EQ(m_Server.Requests(), 2);
    EXPECT_TRUE(DialogOpen());
}

TEST_F(GDPRConsentTest, AnErrorIsAskedOnceMoreThenReportedAndAskedAgainAtTheNextStart)
{
    testsupport::LogCapture log;
    m_Server.SetAnswer({500, R"({"error":"busy"})"});
    Start();
    AwaitCheck();
    EXPECT_EQ(m_Server.Requests(), 2) << "the request and its one retry";
    EXPECT_TRUE(log.Contains(R"(GDPR response {"error":"busy"})", LogLevel::Info));
    EXPECT_EQ(ConsentReports(), std::vector<std::string>{"engine SendEvent GDPRRequestFail"});
    EXPECT_EQ(Stored(GameDefine::GDPRUnknowStateKey), -1);
    EXPECT_EQ(AdConsentCalls(), std::vector<std::string>{"OnConsentUpdate false"});
    m_Server.SetAnswer({200, NoChoice});
    Restart();
    AwaitCheck();
    EXPECT_EQ(m_Server.Requests(), 3);
    EXPECT_EQ(Stored(GameDefine::GDPRUnknowStateKey), 0);
}

TEST_F(GDPRConsentTest, AnAnswerThatNeverComesCallsNothingAndLeavesTheCheckOpen)
{
    m_Server.SetAnswer({200, NeedsChoice, 3000ms});
    Start();
    AwaitCheck();
    EXPECT_FALSE(GDPRConsent::Instance().IsRequesting());
    EXPECT_EQ(m_Server.Requests(), 2);
    EXPECT_FALSE(DialogOpen());
    EXPECT_TRUE(ConsentReports().empty());
    EXPECT_TRUE(GDPRConsent::Instance().IsGDPRUnknow());
    EXPECT_FALSE(GDPRConsent::Instance().AdConsent());
}

TEST_F(GDPRConsentTest, AChoiceStillPendingOpensTheWindowAtTheNextHomeEntryWithoutAsking)
{
    PlayerPrefsUtil::SetInt(GameDefine::GDPRUnknowStateKey, 0);
    PlayerPrefsUtil::SetInt(GDPRConsent::ChoiceNeededKey, 1);
    Start();
    RunFrames(5);
    EXPECT_EQ(m_Server.Requests(), 0);
    EXPECT_TRUE(DialogOpen());
    EXPECT_EQ(AdConsentCalls(), std::vector<std::string>{"OnConsentUpdate false"});
}

TEST_F(GDPRConsentTest, AnAddressThatIsNeitherHttpsNorLoopbackIsRefusedWithALogLine)
{
    testsupport::LogCapture log;
    GDPRConsent::SetConfigurationUrl("http://consent.example.com/check");
    Start();
    RunFrames(5);
    EXPECT_FALSE(GDPRConsent::Instance().IsRequesting());
    EXPECT_TRUE(log.Contains("is refused: it must be https", LogLevel::Error));
    EXPECT_TRUE(GDPRConsent::Instance().IsGDPRUnknow());
}

TEST(GDPRConsentAddressTest, OnlyHttpsOrPlainHttpOnALoopbackAddressIsAsked)
{
    const std::pair<const char*, bool> cases[] = {
        {"https://consent.example.com/check", true},
        {"HTTPS://consent.example.com", true},
        {"http://127.0.0.1:8080/consent", true},
        {"http://localhost/consent", true},
        {"http://[::1]:9000/c", true},
        {"http://consent.example.com/check", false},
        {"http://127.0.0.1.evil.example/consent", false},
        {"http://localhost.evil.example/", false},
        {"http://evil.example@127.0.0.1/", true},
        {"http://127.0.0.1@evil.example/", false},
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"https://", false},
        {"", false},
        {"127.0.0.1/consent", false},
        {"http://127.1/", false},
        {"http://127.0.0.999/", false},
        {"http://127.0.0.1:80@evil.example/", false},
    };
    for (const auto& [url, allowed] : cases)
        EXPECT_EQ(GDPRConsent::IsAllowedUrl(url), allowed) << url;
}

TEST(GDPRConsentAnswerTest, TheFlagIsReadAsJson)
{
    const std::pair<const char*, std::optional<bool>> cases[] = {
        {R"({"is_request_in_eea_or_unknown":true})", true},
        {"{ \"is_request_in_eea_or_unknown\" :\t\n true }", true},
        {R"({"is_request_in_eea_or_unknown":"  true"})", true},
        {R"({"is_request_in_eea_or_unknown":false})", false},
        {R"({"is_request_in_eea_or_unknown":1})", false},
        {R"({"other":true})", false},
        {R"({})", false},
        {R"([true])", std::nullopt},
        {R"(is_request_in_eea_or_unknown": true)", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [answer, needed] : cases)
        EXPECT_EQ(GDPRConsent::NeedsChoice(answer), needed) << answer;
}

} // namespace
} // namespace pairwell
