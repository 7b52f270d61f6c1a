#pragma once

#include "platform/net/HttpResponse.h"
#include "platform/net/MainThreadQueue.h"
#include "platform/net/WebRequests.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>

namespace pairwell::platform {

// HTTP GET (http, https and file URLs) through libcurl. Each transfer runs on its own thread; its
// answer, failures included (for the caller to report), is delivered on the main thread in the
// Tasks phase of a later frame.
class HttpClient : public WebRequests {
public:
    struct Settings {
        long timeoutMs = 15000;
        long connectTimeoutMs = 5000;
        std::size_t maxBodyBytes = 4u << 20;
    };

    HttpClient();
    explicit HttpClient(Settings settings);
    // Aborts the transfers in flight and drops answers not yet delivered.
    ~HttpClient() override;
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Get(const std::string& url, Callback done) override;

    // Blocks until every started transfer has its answer queued (or the timeout passes); the
    // answers still arrive only in a frame. For tests and shutdown.
    bool WaitForTransfers(std::chrono::milliseconds timeout);
    std::size_t TransfersInFlight() const;

    // The client web requests go through until another is installed.
    static HttpClient& Shared();

private:
    struct Worker {
        std::thread thread;
        bool finished = false;
    };

    HttpResponse Transfer(const std::string& url) const;
    void JoinFinishedWorkers();

    Settings m_Settings;
    std::atomic<bool> m_Abort{false};
    mutable std::mutex m_Mutex;
    std::condition_variable m_Idle;
    std::size_t m_InFlight = 0;
    std::list<Worker> m_Workers;
    MainThreadQueue m_Queue;
};

} // namespace pairwell::platform
