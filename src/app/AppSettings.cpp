#include "app/AppSettings.h"

#include "platform/core/Log.h"
#include "platform/resources/JsonValue.h"
#include "platform/sdk/SimulatedCountryBridge.h"

#include <fstream>
#include <iterator>

namespace pairwell {

namespace {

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
    const platform::JsonValue devices = (*json)["adTestDevices"];
    if (devices.IsArray()) {
        settings.adTestDevices.clear();
        for (std::size_t i = 0; i < devices.Size(); ++i)
            if (devices[i].IsString())
                settings.adTestDevices.push_back(devices[i].AsString());
    }
    ReadAdNetwork(*json, settings);
    return settings;
}

} // namespace pairwell
