#pragma once

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pairwell::testsupport {

// A small HTTP server on 127.0.0.1 that a test starts and stops itself: it answers every GET
// with the answer set last, each connection on a thread of its own (a slow answer does not
// hold the next request back), and counts the requests it got.
class LoopbackHttpServer {
public:
    struct Answer {
        int status = 200;
        std::string body;
        // Held back this long before answering; the server still stops at once.
        std::chrono::milliseconds delay{0};
    };

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    void SetAnswer(Answer answer);
    // http://127.0.0.1:<port><path>
    std::string Url(const std::string& path = "/consent") const;
    int Requests() const { return m_Requests.load(); }
    bool Listening() const { return m_Socket >= 0; }

private:
    void Serve();
    void Respond(int connection);
    bool WaitUntilStopped(std::chrono::milliseconds delay) const;

    int m_Socket = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    std::atomic<int> m_Requests{0};
    mutable std::mutex m_Mutex;
    Answer m_Answer;
    std::thread m_Thread;
    std::vector<std::thread> m_Connections; // joined when the server stops
};

} // namespace pairwell::testsupport
