#include "app/AppSettings.h"

#include "support/LogCapture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using pairwell::AppSettings;

TEST(AppSettingsRead, AMissingFileGivesTheOfflineDefaults)
{
    pairwell::test::TempFolder folder("pairwell_settings");
    const AppSettings settings = AppSettings::Load(folder.Path());
    EXPECT_TRUE(settings.firebaseRemoteConfigUrl.empty());
    EXPECT_TRUE(settings.gameAnalyticsRemoteConfigUrl.empty());
}

TEST(AppSettingsRead, ReadsTheDocumentUrls)
{
    pairwell::test::TempFolder folder("pairwell_settings");
    std::ofstream(folder / AppSettings::FileName)
        << R"({"firebaseRemoteConfigUrl": "file:///tmp/a.json", "gameAnalyticsRemoteConfigUrl": "http://127.0.0.1/b"})";
    const AppSettings settings = AppSettings::Load(folder.Path());
    EXPECT_EQ(settings.firebaseRemoteConfigUrl, "file:///tmp/a.json");
    EXPECT_EQ(settings.gameAnalyticsRemoteConfigUrl, "http://127.0.0.1/b");
}

TEST(AppSettingsRead, ReadsTheAdSettingsAndRefusesAFillRateOutsideZeroToOne)
{
    const AppSettings settings = AppSettings::Parse(
        R"({"adsEnabled": false, "adFillRate": 0.25, "adTestDevices": ["11111111-2222-3333-4444-555555555555", 3]})");
    EXPECT_FALSE(settings.adsEnabled);
    EXPECT_DOUBLE_EQ(settings.adFillRate, 0.25);
    EXPECT_EQ(settings.adTestDevices, std::vector<std::string>{"11111111-2222-3333-4444-555555555555"});

    pairwell::testsupport::LogCapture log;
    EXPECT_DOUBLE_EQ(AppSettings::Parse(R"({"adFillRate": 1.5})").adFillRate, 1.0);
    EXPECT_TRUE(log.Contains("adFillRate", pairwell::platform::LogLevel::Warning));
    EXPECT_EQ(AppSettings::Parse("{}").adTestDevices.size(), 1u);
}

TEST(AppSettingsRead, ReadsTheStoreSettingsAndRefusesAnUnknownOutcome)
{
    const AppSettings settings = AppSettings::Parse(
        R"({"storeCurrency": "EUR", "storeInitFails": true, "storeInitSeconds": 3, "storeOutcome": "pending",
            "storePendingSeconds": -1, "storeUnavailableProducts": ["tp_pass"], "storePublicKey": "abc="})");
    EXPECT_EQ(settings.storeCurrency, "EUR");
    EXPECT_TRUE(settings.storeInitFails);
    EXPECT_DOUBLE_EQ(settings.storeInitSeconds, 3.0);
    EXPECT_EQ(settings.storeOutcome, "pending");
    EXPECT_DOUBLE_EQ(settings.storePendingSeconds, -1.0);
    EXPECT_EQ(settings.storeUnavailableProducts, std::vector<std::string>{"tp_pass"});
    EXPECT_EQ(settings.storePublicKey, "abc=");

    const AppSettings defaults = AppSettings::Parse("{}");
    EXPECT_EQ(defaults.storeOutcome, "sheet");
    EXPECT_EQ(defaults.storeCurrency, "USD");
    EXPECT_TRUE(defaults.storePublicKey.empty()) << "the local store's own key";

    pairwell::testsupport::LogCapture log;
    const AppSettings bad = AppSettings::Parse(R"({"storeOutcome": "maybe", "storeInitSeconds": -2})");
    EXPECT_EQ(bad.storeOutcome, "sheet");
    EXPECT_DOUBLE_EQ(bad.storeInitSeconds, 0.5);
    EXPECT_TRUE(log.Contains("storeOutcome", pairwell::platform::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("storeInitSeconds", pairwell::platform::LogLevel::Warning));
}

TEST(AppSettingsRead, MalformedTextGivesTheDefaultsWithALogLine)
{
    const char* cases[] = {"{", "[1, 2]", "\"text\""};
    for (const char* text : cases) {
        pairwell::testsupport::LogCapture log;
        const AppSettings settings = AppSettings::Parse(text);
        EXPECT_TRUE(settings.firebaseRemoteConfigUrl.empty()) << text;
        EXPECT_TRUE(log.Contains("settings.json", pairwell::platform::LogLevel::Warning)) << text;
    }
    // A field of the wrong kind keeps its default.
    EXPECT_TRUE(AppSettings::Parse(R"({"firebaseRemoteConfigUrl": 7})").firebaseRemoteConfigUrl.empty());
}

} // namespace
