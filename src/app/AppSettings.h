#pragma once

#include <filesystem>
#include <string>

namespace pairwell {

// Settings of the platform's services that a player or tester may change without a rebuild,
// read from "settings.json" in the data folder. Every field has a default that plays fully
// offline; a missing file gives the defaults, a malformed one too, with a log line.
struct AppSettings {
    std::string firebaseRemoteConfigUrl;      // file:// or http(s)://; empty: defaults only
    std::string gameAnalyticsRemoteConfigUrl; // likewise

    static constexpr const char* FileName = "settings.json";
    static AppSettings Load(const std::filesystem::path& dataDir);
    static AppSettings Parse(const std::string& text);
};

} // namespace pairwell
