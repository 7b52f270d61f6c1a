#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

namespace pairwell::platform {

namespace {

struct Body {
    std::string text;
    std::size_t limit = 0;
    bool overflow = false;
};

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto& body = *static_cast<Body*>(user);
    const std::size_t bytes = size * count;
    if (body.text.size() + bytes > body.limit) {
        body.overflow = true;
        return 0; // ends the transfer with a write error
    }
    body.text.append(data, bytes);
    return bytes;
}

int AbortCheck(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

bool IsFileUrl(const std::string& url)
{
    static constexpr std::string_view prefix = "file://";
    return url.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), url.begin(),
                      [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
}

void InitCurlOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

HttpClient::HttpClient() : HttpClient(Settings{}) {}

HttpClient::HttpClient(Settings settings) : m_Settings(settings)
{
    InitCurlOnce();
}

HttpClient::~HttpClient()
{
    m_Abort = true;
    for (auto& worker : m_Workers)
        worker.thread.join();
}

HttpClient& HttpClient::Shared()
{
    static HttpClient client;
    return client;
}

void HttpClient::Get(const std::string& url, Callback done)
{
    JoinFinishedWorkers();
    std::lock_guard lock(m_Mutex);
    ++m_InFlight;
    auto& worker = m_Workers.emplace_back();
    worker.thread = std::thread([this, &worker, url, done = std::move(done)]() mutable {
        HttpResponse response = Transfer(url);
        std::lock_guard lock(m_Mutex);
        m_Queue.Post([done = std::move(done), response = std::move(response)] {
            if (done)
                done(response);
        });
        worker.finished = true;
        --m_InFlight;
        m_Idle.notify_all();
    });
}

void HttpClient::JoinFinishedWorkers()
{
    std::list<Worker> finished;
    {
        std::lock_guard lock(m_Mutex);
        for (auto it = m_Workers.begin(); it != m_Workers.end();) {
            auto next = std::next(it);
            if (it->finished)
                finished.splice(finished.end(), m_Workers, it);
            it = next;
        }
    }
    for (auto& worker : finished)
        worker.thread.join();
}

bool HttpClient::WaitForTransfers(std::chrono::milliseconds timeout)
{
    std::unique_lock lock(m_Mutex);
    return m_Idle.wait_for(lock, timeout, [this] { return m_InFlight == 0; });
}

std::size_t HttpClient::TransfersInFlight() const
{
    std::lock_guard lock(m_Mutex);
    return m_InFlight;
}

HttpResponse HttpClient::Transfer(const std::string& url) const
{
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "could not start a transfer";
        return response;
    }
    Body body{{}, m_Settings.maxBodyBytes, false};
    char errorText[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https,file");
    // A web answer must not redirect to a local file.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, m_Settings.timeoutMs);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, m_Settings.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &AbortCheck);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &m_Abort);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, errorText);

    const CURLcode code = curl_easy_perform(c);
    if (code != CURLE_OK) {
        response.error = body.overflow ? "answer larger than the limit"
                                       : (errorText[0] != '\0' ? errorText : curl_easy_strerror(code));
        return response;
    }
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    if (IsFileUrl(url))
        response.status = 200;
    response.body = std::move(body.text);
    return response;
}

} // namespace pairwell::platform
