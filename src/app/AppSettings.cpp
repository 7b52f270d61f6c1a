#include "app/AppSettings.h"

#include "platform/core/Log.h"
#include "platform/net/Browser.h"
#include "platform/resources/JsonValue.h"
#include "platform/sdk/SimulatedCountryBridge.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace pairwell {

namespace {

// A page address from the settings, or the default with a log line when it is no web address.
void ReadPageAddress(const platform::JsonValue& json, const char* key, std::string& address)
{
    if (!json.Has(key))
        return;
    const std::string value = json[key].AsString();
    if (platform::Browser::IsWebUrl(value))
        address = value;
    else
        platform::Log::Warning("AppSettings {} is not an http or https address; using {}", key, address);
}

// A text of the given form, or the default with a log line naming the key (never the value:
// it may be a key of the network account).
void ReadFormed(const platform::JsonValue& json, const char* key, bool (*formed)(std::string_view), std::string& value)
{
    const platform::JsonValue field = json[key];
    if (!field.IsString())
        return;
    if (formed(field.AsString()))
        value = field.AsString();
    else
        platform::Log::Warning("AppSettings {} is not of the network's form; using the default", key);
}

void ReadAdNetwork(const platform::JsonValue& json, AppSettings& settings)
{
    ReadFormed(json, "adSdkKey", AdsSettings::IsSdkKey, settings.adSdkKey);
    ReadFormed(json, "interstitialAdUnitId", AdsSettings::IsAdUnitId, settings.interstitialAdUnitId);
    ReadFormed(json, "rewardedAdUnitId", AdsSettings::IsAdUnitId, settings.rewardedAdUnitId);
    ReadFormed(json, "bannerAdUnitId", AdsSettings::IsAdUnitId, settings.bannerAdUnitId);
    ReadFormed(json, "mrecAdUnitId", AdsSettings::IsAdUnitId, settings.mrecAdUnitId);
    ReadFormed(json, "deviceCountry", platform::SimulatedCountryBridge::IsRegionCode, settings.deviceCountry);
}

constexpr const char* StoreOutcomes[] = {"sheet", "success", "cancel", "failure", "pending"};

// The strings of a list; anything else keeps the default.
void ReadStrings(const platform::JsonValue& value, std::vector<std::string>& list)
{
    if (!value.IsArray())
        return;
    list.clear();
    for (std::size_t i = 0; i < value.Size(); ++i)
        if (value[i].IsString())
            list.push_back(value[i].AsString());
}

void ReadStoreSettings(const platform::JsonValue& json, AppSettings& settings)
{
    settings.storeCurrency = json["storeCurrency"].AsString(settings.storeCurrency);
    settings.storeInitFails = json["storeInitFails"].AsBool(settings.storeInitFails);
    const double initSeconds = json["storeInitSeconds"].AsDouble(settings.storeInitSeconds);
    if (initSeconds >= 0.0)
        settings.storeInitSeconds = initSeconds;
    else
        platform::Log::Warning("AppSettings storeInitSeconds {} is negative; using {}", initSeconds,
                               settings.storeInitSeconds);
    const std::string outcome = json["storeOutcome"].AsString(settings.storeOutcome);
    if (std::find(std::begin(StoreOutcomes), std::end(StoreOutcomes), outcome) != std::end(StoreOutcomes))
        settings.storeOutcome = outcome;
    else
        platform::Log::Warning("AppSettings storeOutcome '{}' is none of sheet, success, cancel, failure, pending; "
                               "using {}", outcome, settings.storeOutcome);
    settings.storePendingSeconds = json["storePendingSeconds"].AsDouble(settings.storePendingSeconds);
    ReadStrings(json["storeUnavailableProducts"], settings.storeUnavailableProducts);
    settings.storePublicKey = json["storePublicKey"].AsString(settings.storePublicKey);
}

// The consent address, the attribution and deferred link to answer, the analytics services.
void ReadServiceSettings(const platform::JsonValue& json, AppSettings& settings)
{
    settings.consentConfigUrl = json["consentConfigUrl"].AsString();
    settings.attribution = json["attribution"].AsString();
    settings.facebookDeferredLink = json["facebookDeferredLink"].AsString();
    settings.facebookAppId = json["facebookAppId"].AsString(settings.facebookAppId);
    settings.facebookInitSucceeds = json["facebookInitSucceeds"].AsBool(settings.facebookInitSucceeds);
    settings.firebaseAvailable = json["firebaseAvailable"].AsBool(settings.firebaseAvailable);
    settings.flurryApiKey = json["flurryApiKey"].AsString(settings.flurryApiKey);
}

} // namespace

AppSettings AppSettings::Load(const std::filesystem::path& dataDir)
{
    std::ifstream in(dataDir / FileName, std::ios::binary);
    if (!in)
        return {};
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text);
}

AppSettings AppSettings::Parse(const std::string& text)
{
    std::string error;
    const auto json = platform::JsonValue::Parse(text, &error);
    if (!json || !json->IsObject()) {
        platform::Log::Warning("AppSettings {} is not a JSON object ({}); using the defaults", FileName,
                               json ? "another kind of value" : error);
        return {};
    }
    AppSettings settings;
    settings.firebaseRemoteConfigUrl = (*json)["firebaseRemoteConfigUrl"].AsString();
    settings.gameAnalyticsRemoteConfigUrl = (*json)["gameAnalyticsRemoteConfigUrl"].AsString();
    settings.adsEnabled = (*json)["adsEnabled"].AsBool(settings.adsEnabled);
    const double fill = (*json)["adFillRate"].AsDouble(settings.adFillRate);
    if (fill >= 0.0 && fill <= 1.0)
        settings.adFillRate = fill;
    else
        platform::Log::Warning("AppSettings adFillRate {} is outside 0..1; using {}", fill, settings.adFillRate);
    ReadStrings((*json)["adTestDevices"], settings.adTestDevices);
    ReadStoreSettings(*json, settings);
    ReadPageAddress(*json, "privacyPolicyUrl", settings.legalPages.privacyPolicy);
    ReadPageAddress(*json, "termsOfUseUrl", settings.legalPages.termsOfUse);
    ReadAdNetwork(*json, settings);
    ReadServiceSettings(*json, settings);
    return settings;
}

} // namespace pairwell
