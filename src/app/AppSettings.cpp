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
    return settings;
}

} // namespace pairwell
