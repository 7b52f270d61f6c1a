#pragma once

#include <string>

namespace pairwell::platform {

// Opens web pages in the system browser. The launcher is started directly with the URL as its
// one argument (no shell), and only http and https addresses are let through.
class Browser {
public:
    static bool OpenURL(const std::string& url);

    // True for an absolute http or https URL with a host and no spaces or control characters.
    static bool IsWebUrl(const std::string& url);

    // The program that opens a page ("xdg-open"); tests point it at a recorder.
    static void SetLauncher(std::string program);
    static const std::string& Launcher();

    // Waits until every launcher started so far has exited (tests, shutdown).
    static void WaitForLaunchers();
};

} // namespace pairwell::platform
