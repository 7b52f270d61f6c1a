#pragma once

#include <string>

namespace pairwell {

// Opens the two legal pages in the player's browser. The addresses come from the build's
// settings; a page that cannot be opened tells the player so and leaves a log line.
class NativeUtil {
public:
    struct Addresses {
        std::string privacyPolicy = "https://pairwell.app/privacy-policy.html";
        std::string termsOfUse = "https://pairwell.app/terms-of-service.html";
    };

    static constexpr const char* CannotOpenMessage = "No web browser could be opened.";

    static void PrivacyPolicy();
    static void TermsOfUse();

    // Empty addresses keep the defaults.
    static void SetAddresses(Addresses addresses);
    static const Addresses& GetAddresses();

private:
    static void Open(const char* page, const std::string& url);
};

} // namespace pairwell
