#include "app/AppSettings.h"

#include "platform/core/Log.h"
#include "platform/net/Browser.h"
#include "platform/resources/JsonValue.h"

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
    ReadPageAddress(*json, "privacyPolicyUrl", settings.legalPages.privacyPolicy);
    ReadPageAddress(*json, "termsOfUseUrl", settings.legalPages.termsOfUse);
    return settings;
}

} // namespace pairwell
