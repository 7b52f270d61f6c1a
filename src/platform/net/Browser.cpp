#include "platform/net/Browser.h"

#include "platform/core/Log.h"

#include <curl/curl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

extern char** environ;

namespace pairwell::platform {

namespace {

bool HasUnsafeCharacter(const std::string& url)
{
    return std::any_of(url.begin(), url.end(), [](char ch) {
        const auto c = static_cast<unsigned char>(ch);
        return c <= 0x20 || c == 0x7f;
    });
}

std::string UrlPart(CURLU* handle, CURLUPart part)
{
    char* text = nullptr;
    if (curl_url_get(handle, part, &text, 0) != CURLUE_OK || text == nullptr)
        return {};
    std::string value(text);
    curl_free(text);
    return value;
}

} // namespace

bool Browser::IsWebUrl(const std::string& url)
{
    if (url.empty() || HasUnsafeCharacter(url))
        return false;
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), &curl_url_cleanup);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
        return false;
    const std::string scheme = UrlPart(handle.get(), CURLUPART_SCHEME);
    return (scheme == "http" || scheme == "https") && !UrlPart(handle.get(), CURLUPART_HOST).empty();
}

Browser::Browser(std::string launcher) : m_Launcher(std::move(launcher)) {}

Browser::~Browser()
{
    // A reaper only waits for its launcher, so it may outlive the browser.
    std::lock_guard lock(m_Mutex);
    for (auto& thread : m_Reapers)
        thread.detach();
}

bool Browser::OpenURL(const std::string& url)
{
    if (!IsWebUrl(url)) {
        Log::Warning("Browser refused to open a page that is not an http or https address");
        return false;
    }
    std::string program = m_Launcher;
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    const int result = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ);
    if (result != 0) {
        Log::Error("Browser could not start {} (error {})", program, result);
        return false;
    }
    // Reap the launcher so it leaves no zombie behind.
    std::lock_guard lock(m_Mutex);
    m_Reapers.emplace_back([pid] { waitpid(pid, nullptr, 0); });
    return true;
}

void Browser::WaitForLaunchers()
{
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(m_Mutex);
        threads.swap(m_Reapers);
    }
    for (auto& thread : threads)
        thread.join();
}

} // namespace pairwell::platform
