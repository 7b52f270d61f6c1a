#pragma once

#include <memory>
#include <string>

namespace pairwell::platform {

// Opens web pages for the player. The platform installs one at start (the system browser);
// tests hand in their own.
class WebBrowser {
public:
    virtual ~WebBrowser() = default;
    // False when nothing was opened (not a web address, or no browser to open it).
    virtual bool OpenURL(const std::string& url) = 0;

    // The installed one; the system browser until one is installed.
    static WebBrowser& Instance();
    static WebBrowser& Install(std::unique_ptr<WebBrowser> browser);
    static void Uninstall();
};

} // namespace pairwell::platform
