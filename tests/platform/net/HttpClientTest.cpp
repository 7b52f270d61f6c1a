/*
 * Runs real transfers through HttpClient, against local files and a loopback server, and checks
 * what the callbacks receive. Finishing a transfer and delivering its answer are separate steps:
 * WaitForTransfers covers the first, and the callback runs later, in the Tasks phase. Fetch joins
 * both steps for tests that only need the answer, while the tests about delivery take them one by
 * one.
 */
#include "platform/net/HttpClient.h"

#include "platform/core/FrameHooks.h"
#include "platform/net/LoopbackHttpServer.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>

namespace {

using namespace pairwell::platform;
using pairwell::testing::LoopbackHttpServer;
using namespace std::chrono_literals;

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Dir = pairwell::test::MakeTempFolder("pairwell_http");
    }
    void TearDown() override { std::filesystem::remove_all(m_Dir); }

    // Starts a GET and steps frames until it is answered.
    std::optional<HttpResponse> Fetch(HttpClient& client, const std::string& url)
    {
        // Stays empty if the callback does not run, which sets a lost answer apart from a failed
        // request, whose answer carries an error.
        std::optional<HttpResponse> answer;
        client.Get(url, [&](const HttpResponse& r) { answer = r; });
        EXPECT_TRUE(client.WaitForTransfers(10s));
        FrameHooks::Run(FramePhase::Tasks);
        return answer;
    }

    // One GET, by a client with these settings, from a server that gives every path this reply.
    std::optional<HttpResponse> FetchReply(const LoopbackHttpServer::Reply& reply,
                                           const HttpClient::Settings& settings, const std::string& path)
    {
        // The server is declared first, so the client is destroyed before it and the server
        // outlives the transfers.
        LoopbackHttpServer server([reply](const std::string&) { return reply; });
        HttpClient client(settings);
        return Fetch(client, server.Url(path));
    }

    std::string FileUrl(const std::string& name, const std::string& content)
    {
        const auto path = m_Dir / name;
        std::ofstream(path, std::ios::binary) << content;
        return "file://" + path.string();
    }

    std::filesystem::path m_Dir;
};

TEST_F(HttpClientTest, ReadsALocalFile)
{
    HttpClient client;
    const auto answer = Fetch(client, FileUrl("doc.json", "{\"a\": 1}"));
    ASSERT_TRUE(answer);
    EXPECT_TRUE(answer->Succeeded());
    // A file has no HTTP status of its own; a successful read is reported as 200, so callers can
    // treat both kinds alike.
    EXPECT_EQ(answer->status, 200);
    EXPECT_EQ(answer->body, "{\"a\": 1}");
}

TEST_F(HttpClientTest, AMissingFileOrAnUnsupportedSchemeFails)
{
    HttpClient client;
    for (const std::string& url : {"file://" + (m_Dir / "absent.json").string(), std::string("ftp://127.0.0.1/x"),
                                  std::string("gopher://127.0.0.1/"), std::string("not a url")}) {
        const auto answer = Fetch(client, url);
        ASSERT_TRUE(answer) << url;
        EXPECT_FALSE(answer->Succeeded()) << url;
        // Status 0 means that no reply was obtained, so the reason is in the error text.
        EXPECT_EQ(answer->status, 0) << url;
        EXPECT_FALSE(answer->error.empty()) << url;
    }
}

TEST_F(HttpClientTest, AnswersWithTheServersStatusAndBody)
{
    LoopbackHttpServer server([](const std::string& path) {
        if (path == "/ok")
            return LoopbackHttpServer::Reply{200, "hello", {}, false};
        if (path == "/missing")
            return LoopbackHttpServer::Reply{404, "no such page", {}, false};
        return LoopbackHttpServer::Reply{500, "", {}, false};
    });
    struct Case {
        const char* path;
        long status;
        const char* body;
        bool succeeded;
    };
    const Case cases[] = {
        {"/ok", 200, "hello", true},
        {"/missing", 404, "no such page", false},
        {"/broken", 500, "", false},
    };
    HttpClient client;
    for (const auto& c : cases) {
        const auto answer = Fetch(client, server.Url(c.path));
        ASSERT_TRUE(answer) << c.path;
        EXPECT_EQ(answer->status, c.status) << c.path;
        EXPECT_EQ(answer->body, c.body) << c.path;
        EXPECT_EQ(answer->Succeeded(), c.succeeded) << c.path;
        // A 404 or 500 is still a complete exchange: the status and body are kept and the error
        // stays empty. Callers have to ask Succeeded, not just look for an error text.
        EXPECT_TRUE(answer->error.empty()) << c.path;
    }
    // Each path appears once, in order, so a failed status was not retried.
    EXPECT_EQ(server.Paths(), (std::vector<std::string>{"/ok", "/missing", "/broken"}));
}

TEST_F(HttpClientTest, TheAnswerArrivesOnlyInTheTasksPhaseOfAFrame)
{
    LoopbackHttpServer server([](const std::string&) { return LoopbackHttpServer::Reply{200, "x", {}, false}; });
    HttpClient client;
    bool answered = false;
    client.Get(server.Url("/"), [&](const HttpResponse&) { answered = true; });
    ASSERT_TRUE(client.WaitForTransfers(10s));
    // The transfer is over, but the answer waits for its phase; running Update must not deliver it
    // either.
    EXPECT_FALSE(answered);
    FrameHooks::Run(FramePhase::Update);
    EXPECT_FALSE(answered);
    FrameHooks::Run(FramePhase::Tasks);
    EXPECT_TRUE(answered);
}

TEST_F(HttpClientTest, AnAnswerLargerThanTheLimitFails)
{
    HttpClient::Settings settings;
    // The reply has 5000 bytes against a limit of 1000. The part already received is not handed
    // over: the body must be empty.
    settings.maxBodyBytes = 1000;
    const auto answer = FetchReply({200, std::string(5000, 'x'), {}, false}, settings, "/big");
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Succeeded());
    EXPECT_TRUE(answer->body.empty());
    EXPECT_FALSE(answer->error.empty());
}

TEST_F(HttpClientTest, AServerThatNeverAnswersEndsInATimeout)
{
    HttpClient::Settings settings;
    // Far below the 10 seconds Fetch is ready to wait, so it is the client's own timeout that ends
    // the transfer. The true in the reply keeps the server silent.
    settings.timeoutMs = 200;
    const auto answer = FetchReply({200, "", {}, true}, settings, "/slow");
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Succeeded());
    EXPECT_FALSE(answer->error.empty());
}

TEST_F(HttpClientTest, ARedirectToALocalFileIsRefused)
{
    const std::string secret = FileUrl("secret.txt", "private");
    LoopbackHttpServer server([secret](const std::string&) {
        // The server inserts these headers as they are, so the line brings its own line ending.
        return LoopbackHttpServer::Reply{302, "", "Location: " + secret + "\r\n", false};
    });
    HttpClient client;
    const auto answer = Fetch(client, server.Url("/jump"));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->Succeeded());
    // Following the redirect would put the file's text into the body, so its absence is checked
    // apart from the failure.
    EXPECT_EQ(answer->body.find("private"), std::string::npos);
}

TEST_F(HttpClientTest, AnswersAreDroppedWhenTheClientIsGone)
{
    bool answered = false;
    {
        // The client goes away after its transfer has finished but before the Tasks phase, so an
        // answer is ready and has to be dropped. The flag lives outside the block, so a late
        // callback would still be seen.
        HttpClient client;
        client.Get(FileUrl("late.json", "{}"), [&](const HttpResponse&) { answered = true; });
        ASSERT_TRUE(client.WaitForTransfers(10s));
    }
    FrameHooks::Run(FramePhase::Tasks);
    EXPECT_FALSE(answered);
}

} // namespace
