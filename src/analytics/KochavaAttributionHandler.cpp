#include "analytics/KochavaAttributionHandler.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "analytics/AttributionText.h"
#include "analytics/QueryText.h"
#include "data/GameDefine.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/sdk/AnalyticsServices.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace pairwell {

namespace {

using platform::Log;
using Keys = GameDefine;

constexpr const char* BuyerMark = "VOUFZORVANE";
constexpr std::array<const char*, 3> CampaignIdFields = {"unity_campaign_id", "ad_id", "adgroup_id"};
constexpr std::array<const char*, 4> RequestCampaignFields = {"zorvane_campaign_name", "campaign_name",
                                                              "unity_campaign_id", "partner_campaign_name"};
constexpr std::array<const char*, 4> FacebookLikeNetworks = {"Facebook", "Snapchat", "Instagram", "Restricted"};

KochavaAttributionHandler::CountrySource& Country()
{
    static KochavaAttributionHandler::CountrySource source;
    return source;
}

bool Contains(const std::string& text, std::string_view part)
{
    return text.find(part) != std::string::npos;
}

std::string Stored(const char* key)
{
    return PlayerPrefsUtil::GetString(key);
}

void StoreField(const char* key, const AttributionText& attribution, const char* field, const std::string& fallback)
{
    PlayerPrefsUtil::SetString(key, attribution.Field(field).value_or(fallback));
}

std::string AdvertiserId()
{
    std::string id;
    if (AdsWrapper* ads = AdsWrapper::Instance())
        id = ads->GetAdvertiserId().value_or("");
    return id.empty() ? platform::Device::DeviceUniqueIdentifier() : id;
}

std::string UtcNowText()
{
    const platform::DateTime now = platform::Clock::UtcNow();
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", now.Year(), now.Month(), now.Day(), now.Hour(),
                       now.Minute(), now.Second());
}

std::string CampaignIdOrAdId(const AttributionText& attribution)
{
    for (const char* field : CampaignIdFields)
        if (auto value = attribution.Field(field))
            return *value;
    return {};
}

void SetUserProperty(AnalyticsEvents name, const std::string& value)
{
    AnalyticsManager::Instance().UserProperty(name, value);
}

void SetUserPropertiesFromStore()
{
    SetUserProperty(AnalyticsEvents::kochava_campaign, Stored(Keys::SessionKoCompaignKey));
    SetUserProperty(AnalyticsEvents::install_network, Stored(Keys::SessionInstallNetworkKey));
    SetUserProperty(AnalyticsEvents::install_creative, Stored(Keys::SessionInstallCreativeKey));
}

} // namespace

void KochavaAttributionHandler::SetCountrySource(CountrySource source)
{
    Country() = std::move(source);
}

void KochavaAttributionHandler::Listen()
{
    platform::AnalyticsServices::Attribution().SetAttributionListener([] { OnAttribution(); });
}

void KochavaAttributionHandler::SendEvent(platform::AttributionEventType type, const std::string& name,
                                          std::optional<double> price)
{
    platform::AnalyticsServices::Attribution().SendEvent(type, name, price);
}

void KochavaAttributionHandler::SendCustomEvent(const std::string& name, std::optional<double> price)
{
    platform::AnalyticsServices::Attribution().SendCustomEvent(name, price);
}

void KochavaAttributionHandler::SendStandardEvent(const std::string& type)
{
    if (const auto known = platform::AttributionEventTypeNamed(type))
        SendEvent(*known);
    else
        Log::Warning("KochavaAttributionHandler: {} is no standard event type; not sent", type);
}

std::string KochavaAttributionHandler::InstallNetwork()
{
    return PlayerPrefsUtil::GetString(Keys::SessionInstallNetworkKey, Organic);
}

void KochavaAttributionHandler::OnAttribution()
{
    const std::string text = platform::AnalyticsServices::Attribution().GetAttribution();
    if (text.empty()) {
        Log::Info("attribution is null");
        return;
    }
    Log::Info("attribution : {}", text);
    if (Contains(text, BuyerMark))
        PlayerDataModule::Instance().SetIsIAPUser(true);
    const AttributionText attribution = AttributionText::Read(text);
    StoreSession(attribution);
    AnalyticsParameters parameters;
    if (attribution.Has("network"))
        ReportAttributed(attribution, parameters);
    else
        ReportOrganic(parameters);
    AnalyticsManager::Instance().SendEvent(AnalyticsEvents::Campaign, parameters);
}

void KochavaAttributionHandler::StoreSession(const AttributionText& attribution)
{
    PlayerPrefsUtil::SetString(Keys::SessionAdIdKey, AdvertiserId());
    PlayerPrefsUtil::SetString(Keys::SessionPackageKey, platform::Device::AppIdentifier());
    PlayerPrefsUtil::SetString(Keys::SessionPlatformKey, platform::Device::PlatformName());
    StoreField(Keys::SessionInstallTimeKey, attribution, "date", UtcNowText());
    StoreField(Keys::SessionInstallNetworkKey, attribution, "network", Organic);
    StoreField(Keys::SessionInstallSiteKey, attribution, "site_id", Organic);
    StoreField(Keys::SessionCountryKey, attribution, "country", Country() ? Country()() : std::string());
    StoreField(Keys::SessionKoCompaignKey, attribution, "campaign", Organic);
    StoreField(Keys::SessionInstallCreativeKey, attribution, "creative_id", Organic);
    PlayerPrefsUtil::SetString(Keys::SessionCampaignIdOrAdIdKey, CampaignIdOrAdId(attribution));
    PlayerPrefsUtil::SetInt(Keys::AttrCacheKey, 1);
}

void KochavaAttributionHandler::ReportAttributed(const AttributionText& attribution, AnalyticsParameters& parameters)
{
    SetUserPropertiesFromStore();
    const std::string network = Stored(Keys::SessionInstallNetworkKey);
    const bool facebookLike = std::any_of(FacebookLikeNetworks.begin(), FacebookLikeNetworks.end(),
                                          [&](const char* name) { return Contains(network, name); });
    if (Contains(network, "Google")) {
        // The site of a Google install is itself JSON; unreadable, it names no campaign.
        const AttributionText site = AttributionText::Read(Stored(Keys::SessionInstallSiteKey));
        if (const auto name = site.Field("campaign_name"); site.IsJson() && name)
            ReportCampaign(attribution.Prefix() + *name, parameters);
        else if (site.IsJson())
            SetUserProperty(AnalyticsEvents::campain_name, "Google-Campaign");
    } else if (facebookLike && attribution.Has("campaign_group_name")) {
        ReportCampaign(attribution.Prefix() + *attribution.Field("campaign_group_name"), parameters);
    } else if (attribution.Has("original_request")) {
        ReportRequestCampaign(attribution, parameters);
    }
    parameters.Set("install_network", Stored(Keys::SessionInstallNetworkKey));
    parameters.Set("kochava_campaign", Stored(Keys::SessionKoCompaignKey));
    parameters.Set("install_creative", Stored(Keys::SessionInstallCreativeKey));
}

void KochavaAttributionHandler::ReportCampaign(const std::string& campaign, AnalyticsParameters& parameters)
{
    parameters.Set("install_site", campaign);
    parameters.Set("network_campaign", campaign);
    PlayerPrefsUtil::SetString(Keys::SessionNetworkCampaignKey, campaign);
    SetUserProperty(AnalyticsEvents::campain_name, campaign);
}

void KochavaAttributionHandler::ReportRequestCampaign(const AttributionText& attribution,
                                                      AnalyticsParameters& parameters)
{
    const QueryText::Pairs request = QueryText::Parse(*attribution.Field("original_request"));
    for (const char* name : RequestCampaignFields) {
        if (const std::string* value = QueryText::Find(request, name)) {
            const std::string campaign = attribution.Prefix() + *value;
            parameters.Set("network_campaign", campaign);
            SetUserProperty(AnalyticsEvents::campain_name, campaign);
            break;
        }
    }
    const std::string site = Stored(Keys::SessionInstallSiteKey);
    parameters.Set("install_site", site);
    SetUserProperty(AnalyticsEvents::campain_name, site);
}

void KochavaAttributionHandler::ReportOrganic(AnalyticsParameters& parameters)
{
    SetUserProperty(AnalyticsEvents::CampaignFrom, Organic);
    SetUserPropertiesFromStore();
    SetUserProperty(AnalyticsEvents::install_site, Stored(Keys::SessionInstallSiteKey));
    SetUserProperty(AnalyticsEvents::campain_name, Organic);
    for (const char* name : {"install_site", "install_network", "kochava_campaign", "install_creative"})
        parameters.Set(name, Organic);
}

} // namespace pairwell
