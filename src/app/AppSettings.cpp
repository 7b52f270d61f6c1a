#include "app/AppSettings.h"

#include "platform/core/Log.h"
#include "platform/resources/JsonValue.h"

#include <fstream>
#include <iterator>

namespace pairwell {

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
    settings.consentConfigUrl = (*json)["consentConfigUrl"].AsString();
    settings.attribution = (*json)["attribution"].AsString();
    settings.facebookDeferredLink = (*json)["facebookDeferredLink"].AsString();
    settings.facebookAppId = (*json)["facebookAppId"].AsString(settings.facebookAppId);
    settings.facebookInitSucceeds = (*json)["facebookInitSucceeds"].AsBool(settings.facebookInitSucceeds);
    settings.firebaseAvailable = (*json)["firebaseAvailable"].AsBool(settings.firebaseAvailable);
    settings.flurryApiKey = (*json)["flurryApiKey"].AsString(settings.flurryApiKey);
    const platform::JsonValue devices = (*json)["adTestDevices"];
    if (devices.IsArray()) {
        settings.adTestDevices.clear();
        for (std::size_t i = 0; i < devices.Size(); ++i)
            if (devices[i].IsString())
                settings.adTestDevices.push_back(devices[i].AsString());
    }
    return settings;
}

} // namespace pairwell
