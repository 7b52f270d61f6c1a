/*
 * Checks how the settings file becomes a settings object, mostly by parsing JSON text directly and
 * in two tests by loading from a folder. Reading never fails as a whole: a missing file, malformed
 * text or a refused field leaves defaults in place, and the other fields are still read. Where a
 * refused value must also be logged, a log capture is opened before the parse and searched
 * afterwards.
 */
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
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before Load reads it.
    std::ofstream(folder / AppSettings::FileName)
        << R"({"firebaseRemoteConfigUrl": "file:///tmp/a.json", "gameAnalyticsRemoteConfigUrl": "http://127.0.0.1/b"})";
    const AppSettings settings = AppSettings::Load(folder.Path());
    EXPECT_EQ(settings.firebaseRemoteConfigUrl, "file:///tmp/a.json");
    EXPECT_EQ(settings.gameAnalyticsRemoteConfigUrl, "http://127.0.0.1/b");
}

TEST(AppSettingsRead, ReadsTheConsentAttributionAndServiceSettings)
{
    const AppSettings settings = AppSettings::Parse(R"({"consentConfigUrl": "https://c.example/check",
        "attribution": "{\"network\":\"Facebook\"}", "facebookDeferredLink": "app://open?a=1",
        "facebookAppId": "123", "facebookInitSucceeds": false, "firebaseAvailable": false,
        "flurryApiKey": "ABCDEFGHIJ0123456789"})");
    EXPECT_EQ(settings.consentConfigUrl, "https://c.example/check");
    // The attribution stays plain text with its escapes resolved; it is not parsed into fields
    // here.
    EXPECT_EQ(settings.attribution, R"({"network":"Facebook"})");
    EXPECT_EQ(settings.facebookDeferredLink, "app://open?a=1");
    EXPECT_EQ(settings.facebookAppId, "123");
    EXPECT_FALSE(settings.facebookInitSucceeds);
    EXPECT_FALSE(settings.firebaseAvailable);
    EXPECT_EQ(settings.flurryApiKey, "ABCDEFGHIJ0123456789");

    // Left out: no consent address, no attribution or link, the services on.
    const AppSettings defaults = AppSettings::Parse("{}");
    EXPECT_TRUE(defaults.consentConfigUrl.empty());
    EXPECT_TRUE(defaults.attribution.empty());
    EXPECT_TRUE(defaults.facebookDeferredLink.empty());
    EXPECT_TRUE(defaults.facebookInitSucceeds);
    EXPECT_TRUE(defaults.firebaseAvailable);
    // Only the length is checked: without a setting there is still a key of 20 characters.
    EXPECT_EQ(defaults.flurryApiKey.size(), 20u);
}

TEST(AppSettingsRead, ReadsTheAdSettingsAndRefusesAFillRateOutsideZeroToOne)
{
    const AppSettings settings = AppSettings::Parse(
        R"({"adsEnabled": false, "adFillRate": 0.25, "adTestDevices": ["11111111-2222-3333-4444-555555555555", 3]})");
    EXPECT_FALSE(settings.adsEnabled);
    EXPECT_DOUBLE_EQ(settings.adFillRate, 0.25);
    // The number 3 in the list is no string and is skipped, without losing the valid entry beside
    // it.
    EXPECT_EQ(settings.adTestDevices, std::vector<std::string>{"11111111-2222-3333-4444-555555555555"});

    pairwell::testsupport::LogCapture log;
    // 1.5 lies above the range and comes back as 1.0, with a warning that names the field.
    EXPECT_DOUBLE_EQ(AppSettings::Parse(R"({"adFillRate": 1.5})").adFillRate, 1.0);
    EXPECT_TRUE(log.Contains("adFillRate", pairwell::platform::LogLevel::Warning));
    // Leaving the list out does not mean no test devices; the default holds one.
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
    // A negative value is kept for this field, whereas storeInitSeconds refuses one further down.
    EXPECT_DOUBLE_EQ(settings.storePendingSeconds, -1.0);
    EXPECT_EQ(settings.storeUnavailableProducts, std::vector<std::string>{"tp_pass"});
    EXPECT_EQ(settings.storePublicKey, "abc=");

    const AppSettings defaults = AppSettings::Parse("{}");
    EXPECT_EQ(defaults.storeOutcome, "sheet");
    EXPECT_EQ(defaults.storeCurrency, "USD");
    EXPECT_TRUE(defaults.storePublicKey.empty()) << "the local store's own key";

    pairwell::testsupport::LogCapture log;
    // Two bad fields in one document: each falls back to its own default and each gets its own
    // warning.
    const AppSettings bad = AppSettings::Parse(R"({"storeOutcome": "maybe", "storeInitSeconds": -2})");
    EXPECT_EQ(bad.storeOutcome, "sheet");
    EXPECT_DOUBLE_EQ(bad.storeInitSeconds, 0.5);
    EXPECT_TRUE(log.Contains("storeOutcome", pairwell::platform::LogLevel::Warning));
    EXPECT_TRUE(log.Contains("storeInitSeconds", pairwell::platform::LogLevel::Warning));
}

TEST(AppSettingsRead, MalformedTextGivesTheDefaultsWithALogLine)
{
    // The first text is cut off; the other two are valid JSON whose root is not an object, and
    // they are treated the same way.
    const char* cases[] = {"{", "[1, 2]", "\"text\""};
    for (const char* text : cases) {
        // A new capture for each text, so a warning from an earlier one cannot satisfy this check.
        pairwell::testsupport::LogCapture log;
        const AppSettings settings = AppSettings::Parse(text);
        EXPECT_TRUE(settings.firebaseRemoteConfigUrl.empty()) << text;
        EXPECT_TRUE(log.Contains("settings.json", pairwell::platform::LogLevel::Warning)) << text;
    }
    // A field of the wrong kind keeps its default.
    EXPECT_TRUE(AppSettings::Parse(R"({"firebaseRemoteConfigUrl": 7})").firebaseRemoteConfigUrl.empty());
}

} // namespace

namespace {

TEST(AppSettingsRead, TheLegalPagesHaveWorkingDefaultsAndTakeOnlyWebAddresses)
{
    // The expected defaults are taken from the type itself, so changing an address there needs no
    // change here.
    const pairwell::NativeUtil::Addresses defaults;
    EXPECT_EQ(pairwell::AppSettings::Parse("{}").legalPages.privacyPolicy, defaults.privacyPolicy);
    EXPECT_EQ(pairwell::AppSettings::Parse("{}").legalPages.termsOfUse, defaults.termsOfUse);
    const auto read = pairwell::AppSettings::Parse(
        R"({"privacyPolicyUrl": "https://example.org/p", "termsOfUseUrl": "http://example.org/t?a=1"})");
    EXPECT_EQ(read.legalPages.privacyPolicy, "https://example.org/p");
    EXPECT_EQ(read.legalPages.termsOfUse, "http://example.org/t?a=1");
    // Each value breaks a different rule: a scheme other than http or https, text before the
    // scheme, a space and a semicolon after a good start, and a number instead of a string. The
    // third shows that the whole address is checked, not just its beginning.
    for (const char* bad : {R"({"privacyPolicyUrl": "file:///etc/passwd"})", R"({"privacyPolicyUrl": "-a https://x.org"})",
                            R"({"privacyPolicyUrl": "https://x.org/a; rm -rf ~"})", R"({"privacyPolicyUrl": 7})"}) {
        pairwell::testsupport::LogCapture log;
        EXPECT_EQ(pairwell::AppSettings::Parse(bad).legalPages.privacyPolicy, defaults.privacyPolicy) << bad;
        EXPECT_TRUE(log.Contains("privacyPolicyUrl", pairwell::platform::LogLevel::Warning)) << bad;
    }
}

} // namespace
