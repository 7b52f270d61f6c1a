#pragma once

#include "platform/net/HttpResponse.h"

#include <functional>
#include <memory>
#include <string>

namespace pairwell::platform {

// Web requests as the platform's services make them: HTTP GET with status and body, every
// answer (failures included) delivered on the main thread in a later frame, never inside Get.
// The platform installs one at start; tests hand in scripted ones.
class WebRequests {
public:
    using Callback = std::function<void(const HttpResponse&)>;

    virtual ~WebRequests() = default;
    virtual void Get(const std::string& url, Callback done) = 0;

    // The installed one; the shared libcurl client until one is installed.
    static WebRequests& Instance();
    // Takes over; whatever still holds the previous one must have let go of it.
    static WebRequests& Install(std::unique_ptr<WebRequests> requests);
    static void Uninstall();
};

} // namespace pairwell::platform
