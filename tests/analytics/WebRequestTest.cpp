/*
 * Runs the retrying web request against a scripted network and records which callback fires with
 * which body. Answers are queued first, then the request is started and frames are run so that
 * posted answers can arrive. The cases cover success, one retry after a failure, a second failure,
 * empty bodies, a stop before the answer, and a start without the app manager.
 */
#include "analytics/WebRequest.h"

#include "data/GameManager.h"
#include "platform/core/GameObject.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/WebRequests.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/PlatformFixture.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

namespace pairwell {
namespace {

// Answers each GET with the next scripted response in a later frame, as the platform does.
class ScriptedWebRequests : public platform::WebRequests {
public:
    // Taken from the front, one for each GET; a retry takes the next one.
    std::deque<platform::HttpResponse> m_Answers;
    std::vector<std::string> m_Urls;

    void Get(const std::string& url, Callback done) override
    {
        m_Urls.push_back(url);
        // With the script used up, a default response is sent; calling front() on an empty deque
        // would be undefined.
        platform::HttpResponse answer = m_Answers.empty() ? platform::HttpResponse{} : m_Answers.front();
        if (!m_Answers.empty())
            m_Answers.pop_front();
        // Response and callback are held by value, because Get has returned by the time the queue
        // runs this.
        m_Queue.Post([answer, done = std::move(done)] { done(answer); });
    }

private:
    platform::MainThreadQueue m_Queue;
};

class WebRequestTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
        auto web = std::make_unique<ScriptedWebRequests>();
        // The raw pointer is taken before ownership moves into Install, so tests can still queue
        // answers and read the addresses asked.
        m_Web = web.get();
        platform::WebRequests::Install(std::move(web));
        // Start refuses to run without this manager, as the last test shows.
        platform::GameObject::Create("Managers")->AddComponent<GameManager>();
        RunFrames(1);
    }
    void TearDown() override
    {
        // The request goes first, while the platform and the installed network are still there.
        m_Request.reset();
        PlatformFixture::TearDown();
        platform::WebRequests::Uninstall();
        platform::PlayerPrefs::Uninstall();
    }

    void Answer(long status, std::string body, std::string error = {})
    {
        m_Web->m_Answers.push_back({status, std::move(body), std::move(error)});
    }
    void Run()
    {
        // The prefixes let one list show both which callback ran and in what order.
        m_Request = std::make_unique<WebRequest>(
            "https://consent.example/check", [this](const std::string& body) { m_Got.push_back("ok " + body); },
            [this](const std::string& body) { m_Got.push_back("error " + body); });
        ASSERT_TRUE(m_Request->Start());
        // Enough frames for a first answer and, after a failure, the answer to the retry.
        RunFrames(6);
    }

    ScriptedWebRequests* m_Web = nullptr;
    std::unique_ptr<WebRequest> m_Request;
    std::vector<std::string> m_Got;
};

TEST_F(WebRequestTest, ASuccessCallsBackWithTheBody)
{
    Answer(200, "{\"a\":1}");
    Run();
    EXPECT_EQ(m_Got, std::vector<std::string>{"ok {\"a\":1}"});
    EXPECT_EQ(m_Web->m_Urls.size(), 1u);
    EXPECT_FALSE(m_Request->IsRunning());
}

// The first failure is only counted and its body is dropped; the error callback gets the body of
// the second, so the counter ends at 2.
TEST_F(WebRequestTest, AFailureIsAskedOnceMoreAndASecondOneCallsTheErrorWithItsBody)
{
    Answer(503, "first");
    Answer(500, "second");
    Run();
    EXPECT_EQ(m_Web->m_Urls.size(), 2u);
    EXPECT_EQ(m_Got, std::vector<std::string>{"error second"});
    EXPECT_EQ(m_Request->m_CurErrorNum, 2);
}

TEST_F(WebRequestTest, ARetryThatSucceedsCallsOnlyTheSuccess)
{
    // Status 0 with an error text stands for a request that got no HTTP answer; it is retried just
    // like a 503.
    Answer(0, "", "timed out");
    Answer(200, "late");
    Run();
    EXPECT_EQ(m_Got, std::vector<std::string>{"ok late"});
}

TEST_F(WebRequestTest, EmptyBodiesCallNothing)
{
    Answer(200, "");
    Run();
    Answer(0, "", "refused");
    Answer(0, "", "refused");
    Run();
    EXPECT_TRUE(m_Got.empty());
    // An empty 200 is no failure and is not asked again, so the first run makes one GET and the
    // refused one makes two.
    EXPECT_EQ(m_Web->m_Urls.size(), 3u);
}

TEST_F(WebRequestTest, AStoppedRequestDropsTheAnswerOnItsWay)
{
    Answer(200, "never seen");
    m_Request = std::make_unique<WebRequest>("https://consent.example/check",
                                             [this](const std::string& body) { m_Got.push_back(body); }, nullptr);
    ASSERT_TRUE(m_Request->Start());
    m_Request->Stop();
    // Frames still run after Stop, so an answer that was not dropped would show up in m_Got.
    RunFrames(4);
    EXPECT_TRUE(m_Got.empty());
    EXPECT_FALSE(m_Request->IsRunning());
}

TEST(WebRequestWithoutAppTest, NothingIsAskedWithoutTheAppManager)
{
    WebRequest request("https://consent.example/check", nullptr, nullptr);
    EXPECT_FALSE(request.Start());
}

} // namespace
} // namespace pairwell
