#include "ads/AdsSettings.h"

#include "app/AppSettings.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace pairwell {
namespace {

TEST(AdsSettingsTest, DefaultsAreOfTheNetworksForms)
{
    const AdsSettings settings;
    EXPECT_TRUE(AdsSettings::IsSdkKey(settings.SdkKey));
    for (const std::string& unit : {settings.InterstitialAdUnitId, settings.RewardedAdUnitId, settings.BannerAdUnitId,
                                    settings.MRecAdUnitId})
        EXPECT_TRUE(AdsSettings::IsAdUnitId(unit)) << unit;
    EXPECT_EQ(settings.MRecAdUnitId, std::string(16, settings.MRecAdUnitId[0])) << "a placeholder of equal digits";
}

TEST(AdsSettingsTest, FormsTakeOnlyTheirLengthAndCharacters)
{
    const std::string key(86, 'a');
    EXPECT_TRUE(AdsSettings::IsSdkKey(key));
    EXPECT_TRUE(AdsSettings::IsSdkKey(std::string(40, '-') + std::string(46, 'Z')));
    EXPECT_FALSE(AdsSettings::IsSdkKey(key.substr(1)));
    EXPECT_FALSE(AdsSettings::IsSdkKey(key + "a"));
    EXPECT_FALSE(AdsSettings::IsSdkKey(std::string(85, 'a') + "_"));
    EXPECT_TRUE(AdsSettings::IsAdUnitId("0123456789abcDEF"));
    EXPECT_FALSE(AdsSettings::IsAdUnitId("0123456789abcdeg"));
    EXPECT_FALSE(AdsSettings::IsAdUnitId("0123456789abcde"));
    EXPECT_FALSE(AdsSettings::IsAdUnitId(""));
}

TEST(AdsSettingsTest, SettingsFileSetsTheNetworkAndKeepsTheDefaultForAValueOfTheWrongForm)
{
    const std::string key(86, 'k');
    testsupport::LogCapture log;
    const AppSettings settings = AppSettings::Parse(R"({"adSdkKey": ")" + key + R"(",
        "interstitialAdUnitId": "aaaaaaaaaaaaaaaa", "rewardedAdUnitId": "not-a-unit",
        "bannerAdUnitId": 12, "deviceCountry": "fr"})");
    EXPECT_EQ(settings.adSdkKey, key);
    EXPECT_EQ(settings.interstitialAdUnitId, "aaaaaaaaaaaaaaaa");
    EXPECT_EQ(settings.rewardedAdUnitId, AdsSettings{}.RewardedAdUnitId);
    EXPECT_EQ(settings.bannerAdUnitId, AdsSettings{}.BannerAdUnitId);
    EXPECT_EQ(settings.deviceCountry, "fr");
    EXPECT_TRUE(log.Contains("rewardedAdUnitId", platform::LogLevel::Warning));

    testsupport::LogCapture refused;
    const AppSettings wrongKey = AppSettings::Parse(R"({"adSdkKey": "secret-but-short"})");
    EXPECT_EQ(wrongKey.adSdkKey, AdsSettings{}.SdkKey);
    EXPECT_TRUE(refused.Contains("adSdkKey", platform::LogLevel::Warning));
    for (const auto& line : refused.lines())
        EXPECT_EQ(line.text.find("secret-but-short"), std::string::npos) << "a key never reaches the log";
}

} // namespace
} // namespace pairwell
