#pragma once

#include "platform/net/WebBrowser.h"

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pairwell::platform {

// The system browser. The launcher is started directly with the URL as its one argument (no
// shell), and only http and https addresses are let through.
class Browser : public WebBrowser {
public:
    // The program that opens a page; tests point it at a recorder.
    explicit Browser(std::string launcher = "xdg-open");
    // Launchers still running are left to end on their own.
    ~Browser() override;
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;

    bool OpenURL(const std::string& url) override;
    const std::string& Launcher() const { return m_Launcher; }

    // Waits until every launcher started so far has exited (tests, shutdown).
    void WaitForLaunchers();

    // True for an absolute http or https URL with a host and no spaces or control characters.
    static bool IsWebUrl(const std::string& url);

private:
    std::string m_Launcher;
    std::mutex m_Mutex;
    std::vector<std::thread> m_Reapers;
};

} // namespace pairwell::platform
