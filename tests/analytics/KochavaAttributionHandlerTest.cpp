#include "analytics/KochavaAttributionHandler.h"

#include "analytics/AnalyticsManager.h"
#include "data/GameDefine.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/Clock.h"
#include "platform/device/Device.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/LogCapture.h"
#include "support/PlatformFixture.h"
#include "support/RecordingPlatform.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using analytics_test::RecordingPlatform;
using Keys = GameDefine;
using platform::LogLevel;

class KochavaAttributionHandlerTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        platform::PlayerPrefs::Install(std::make_unique<platform::MemoryPrefsStore>());
        platform::Clock::SetNow(platform::DateTime(2026, 5, 6, 7, 8, 9, 0, platform::DateTimeKind::Utc));
        AnalyticsManager::AdapterFactories factories;
        factories.engine = [this](platform::GameObject& object) {
            auto* recorder = object.AddComponent<RecordingPlatform>();
            recorder->m_Service = "engine";
            recorder->m_Journal = &m_Journal;
            return recorder;
        };
        AnalyticsManager::SetAdapterFactories(factories);
    }
    void TearDown() override
    {
        if (AnalyticsManager::CheckInstance())
            AnalyticsManager::Instance().Destroy();
        AnalyticsManager::SetAdapterFactories({});
        KochavaAttributionHandler::SetCountrySource({});
        PlatformFixture::TearDown();
        if (PlayerDataModule::CheckInstance())
            PlayerDataModule::Instance().Destroy();
        platform::AnalyticsServices::Stop();
        platform::Clock::UseSystem();
        platform::PlayerPrefs::Uninstall();
    }

    // The attribution service answers this text; the handler listens and gets it a frame later.
    void Deliver(const std::string& attribution)
    {
        platform::AnalyticsServiceSettings settings;
        settings.dataDir = m_Folder.Path();
        settings.attribution.attribution = attribution;
        platform::AnalyticsServices::Start(settings);
        AnalyticsManager::Instance();
        m_Journal.clear();
        KochavaAttributionHandler::Listen();
        RunFrames(1);
    }

    std::vector<std::string> Properties() const { return Starting("engine UserProperty "); }
    std::vector<std::string> Campaigns() const { return Starting("engine SendEvent Campaign"); }
    std::vector<std::string> Starting(const std::string& prefix) const
    {
        std::vector<std::string> kept;
        for (const auto& line : m_Journal)
            if (line.starts_with(prefix))
                kept.push_back(line.substr(prefix.size()));
        return kept;
    }
    static std::string Stored(const char* key) { return PlayerPrefsUtil::GetString(key, "<absent>"); }

    test::TempFolder m_Folder{"pairwell_attribution"};
    std::vector<std::string> m_Journal;
};

TEST_F(KochavaAttributionHandlerTest, AnInstallWithoutNetworkIsOrganicEverywhere)
{
    Deliver(R"({"site_id":"s-1","campaign":"c","date":"2026-01-02 03:04:05","country":"DE"})");
    EXPECT_EQ(Properties(), (std::vector<std::string>{"CampaignFrom=Organic", "kochava_campaign=c",
                                                      "install_network=Organic", "install_creative=Organic",
                                                      "install_site=s-1", "campain_name=Organic"}));
    EXPECT_EQ(Campaigns(), std::vector<std::string>{
                               " install_site=Organic install_network=Organic kochava_campaign=Organic install_creative=Organic"});
    EXPECT_EQ(Stored(Keys::SessionInstallTimeKey), "2026-01-02 03:04:05");
    EXPECT_EQ(Stored(Keys::SessionCountryKey), "DE");
    EXPECT_EQ(PlayerPrefsUtil::GetInt(Keys::AttrCacheKey, 0), 1);
}

TEST_F(KochavaAttributionHandlerTest, TextThatIsNoJsonButNamesFacebookIsAFacebookInstall)
{
    Deliver("install via Facebook ads, not json");
    EXPECT_EQ(Stored(Keys::SessionInstallNetworkKey), "Facebook");
    EXPECT_EQ(Properties(), (std::vector<std::string>{"kochava_campaign=Organic", "install_network=Facebook",
                                                      "install_creative=Organic"}));
    EXPECT_EQ(Campaigns(), std::vector<std::string>{
                               " install_network=Facebook kochava_campaign=Organic install_creative=Organic"});
    EXPECT_EQ(KochavaAttributionHandler::InstallNetwork(), "Facebook");
}

TEST_F(KochavaAttributionHandlerTest, AFacebookCampaignGroupIsTheCampaignWithItsPrefix)
{
    Deliver(R"({"network":"Facebook","campaign_group_name":"spring","campaign":"k","creative_id":"cr"})");
    EXPECT_EQ(Campaigns(), std::vector<std::string>{" install_site=FB-spring network_campaign=FB-spring "
                                                    "install_network=Facebook kochava_campaign=k install_creative=cr"});
    EXPECT_EQ(Stored(Keys::SessionNetworkCampaignKey), "FB-spring");
    EXPECT_EQ(Properties().back(), "campain_name=FB-spring");
}

TEST_F(KochavaAttributionHandlerTest, AGoogleSiteNamesTheCampaignOrSaysGoogleCampaign)
{
    const std::string withName =
        R"({"network":"Google Adwords","site_id":"{\"campaign_name\":\"winter\"}"})";
    Deliver(withName);
    EXPECT_EQ(Stored(Keys::SessionNetworkCampaignKey), "Google-winter");
    EXPECT_EQ(Properties().back(), "campain_name=Google-winter");
    ASSERT_EQ(Campaigns().size(), 1u);
    EXPECT_TRUE(Campaigns()[0].starts_with(" install_site=Google-winter network_campaign=Google-winter"));

    Deliver(R"({"network":"Google Adwords","site_id":"{\"other\":1}"})");
    EXPECT_EQ(Properties().back(), "campain_name=Google-Campaign");

    // A campaign named by a number keeps its number.
    Deliver(R"({"network":"Google Adwords","site_id":"{\"campaign_name\":2024}"})");
    EXPECT_EQ(Stored(Keys::SessionNetworkCampaignKey), "Google-2024");
    EXPECT_EQ(Properties().back(), "campain_name=Google-2024");

    // A site that is no JSON names no campaign at all.
    Deliver(R"({"network":"Google Adwords","site_id":"plain"})");
    EXPECT_EQ(Properties().back(), "install_creative=Organic");
}

TEST_F(KochavaAttributionHandlerTest, TheOriginalRequestNamesTheNetworkCampaignAndTheSiteWins)
{
    Deliver(R"({"network":"UnityAds - Android","site_id":"site7",)"
            R"("original_request":"a=1&campaign_name=first&campaign_name=second&bad&unity_campaign_id=u"})");
    EXPECT_EQ(Campaigns(), std::vector<std::string>{" network_campaign=Unity-first install_site=site7 "
                                                    "install_network=UnityAds - Android kochava_campaign=Organic "
                                                    "install_creative=Organic"});
    const auto properties = Properties();
    ASSERT_GE(properties.size(), 2u);
    EXPECT_EQ(properties[properties.size() - 2], "campain_name=Unity-first");
    EXPECT_EQ(properties.back(), "campain_name=site7");

    Deliver(R"({"network":"Applovin - iOS","site_id":"s","original_request":"x=1"})");
    EXPECT_EQ(Campaigns(), std::vector<std::string>{" install_site=s install_network=Applovin - iOS "
                                                    "kochava_campaign=Organic install_creative=Organic"});
}

TEST_F(KochavaAttributionHandlerTest, TheSessionKeysAreStoredWithTheirFallbacks)
{
    KochavaAttributionHandler::SetCountrySource([] { return std::string("FR"); });
    Deliver(R"({"network":"Snapchat","ad_id":"ad-5","adgroup_id":"g"})");
    EXPECT_EQ(Stored(Keys::SessionInstallTimeKey), "2026-05-06 07:08:09");
    EXPECT_EQ(Stored(Keys::SessionCountryKey), "FR");
    EXPECT_EQ(Stored(Keys::SessionInstallSiteKey), "Organic");
    EXPECT_EQ(Stored(Keys::SessionKoCompaignKey), "Organic");
    EXPECT_EQ(Stored(Keys::SessionCampaignIdOrAdIdKey), "ad-5");
    EXPECT_EQ(Stored(Keys::SessionPackageKey), platform::Device::AppIdentifier());
    EXPECT_EQ(Stored(Keys::SessionPlatformKey), std::string(platform::Device::PlatformName()));
    EXPECT_EQ(Stored(Keys::SessionAdIdKey), platform::Device::DeviceUniqueIdentifier());
    EXPECT_FALSE(PlayerDataModule::Instance().IsIAPUser());
}

TEST_F(KochavaAttributionHandlerTest, TheBuyerMarkMakesThePlayerABuyer)
{
    Deliver(R"({"network":"Facebook","campaign_group_name":"x_VOUFZORVANE_y"})");
    EXPECT_TRUE(PlayerDataModule::Instance().IsIAPUser());
}

TEST_F(KochavaAttributionHandlerTest, NoAttributionStoresAndSendsNothing)
{
    testsupport::LogCapture log;
    Deliver("");
    EXPECT_TRUE(log.Contains("attribution is null", LogLevel::Info));
    EXPECT_TRUE(m_Journal.empty());
    EXPECT_FALSE(PlayerPrefsUtil::Exists(Keys::AttrCacheKey));
    EXPECT_EQ(KochavaAttributionHandler::InstallNetwork(), "Organic");
}

TEST_F(KochavaAttributionHandlerTest, WhatEverTheTextHoldsItReachesTheLogOnOneLineAndNothingBreaks)
{
    const std::string hostile[] = {
        "\n[error] forged line\r\x1b[31m",
        R"({"network":{"deep":[1,2,{"x":null}]},"campaign_group_name":123,"site_id":[]})",
        R"({"network":"Google Adwords","site_id":"{\"campaign_name\":{\"a\":1}}"})",
        std::string(1 << 16, '{'),
        std::string("\0\xff\xfe{\"network\":", sizeof("\0\xff\xfe{\"network\":") - 1),
        R"(["network","Facebook"])",
    };
    for (const std::string& text : hostile) {
        testsupport::LogCapture log;
        Deliver(text);
        EXPECT_EQ(Campaigns().size(), 1u) << text.substr(0, 40);
        for (const auto& line : log.lines())
            EXPECT_EQ(line.text.find_first_of("\n\r\x1b"), std::string::npos) << line.text.substr(0, 60);
    }
}

TEST_F(KochavaAttributionHandlerTest, EventsGoToTheAttributionServiceWithTheirTypeNameAndPrice)
{
    Deliver("");
    KochavaAttributionHandler::SendEvent(platform::AttributionEventType::Purchase, "Hint pack", 1.99);
    KochavaAttributionHandler::SendEvent(platform::AttributionEventType::Rating);
    KochavaAttributionHandler::SendCustomEvent("Total Ad Revenue", 0.02);
    KochavaAttributionHandler::SendStandardEvent("AdView");
    KochavaAttributionHandler::SendStandardEvent("NoSuchType");
    std::ifstream in(m_Folder / "attribution.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        const auto json = nlohmann::ordered_json::parse(line);
        lines.push_back(json["call"].get<std::string>() + " " + json["event"].get<std::string>() + " " +
                        json["parameters"].dump());
    }
    EXPECT_EQ(lines, (std::vector<std::string>{R"(sendEvent Purchase {"name":"Hint pack","price":1.99})",
                                               R"(sendEvent Rating {"name":""})",
                                               R"(sendCustomEvent Total Ad Revenue {"name":"Total Ad Revenue","price":0.02})",
                                               R"(sendEvent AdView {"name":""})"}));
}

} // namespace
} // namespace pairwell
