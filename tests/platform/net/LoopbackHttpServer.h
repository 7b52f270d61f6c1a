#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pairwell::testing {

// A tiny HTTP server on 127.0.0.1 for tests: one connection at a time, one request each, the
// answer made by the handler from the request path.
class LoopbackHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::string headers; // extra header lines, each ending in \r\n
        bool silent = false; // accept, then never answer
    };
    using Handler = std::function<Reply(const std::string& path)>;

    explicit LoopbackHttpServer(Handler handler);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url(const std::string& path) const;
    std::vector<std::string> Paths() const;

private:
    void Serve();
    void Answer(int connection);

    Handler m_Handler;
    int m_Listener = -1;
    int m_Port = 0;
    std::atomic<bool> m_Stop{false};
    mutable std::mutex m_Mutex;
    std::vector<std::string> m_Paths;
    std::thread m_Thread;
};

} // namespace pairwell::testing
