#include "platform/resources/DataAsset.h"

#include "platform/core/Log.h"
#include "platform/resources/AssetPath.h"

#include <fstream>
#include <iterator>

namespace pairwell::platform {

std::optional<JsonValue> DataAsset::LoadJson(std::string_view name)
{
    return LoadJson(AssetPath::Root(), name);
}

std::optional<JsonValue> DataAsset::LoadJson(const std::filesystem::path& root, std::string_view name)
{
    const auto text = LoadText(root, name, ".json");
    if (!text)
        return std::nullopt;
    std::string error;
    auto value = JsonValue::Parse(*text, &error);
    if (!value)
        Log::Error("DataAsset {} is not valid JSON: {}", name, error);
    return value;
}

std::optional<std::string> DataAsset::LoadText(const std::filesystem::path& root, std::string_view name,
                                               std::string_view extension)
{
    const auto file = AssetPath::Find(root, name, {extension});
    if (!file) {
        Log::Error("DataAsset {} not found", name);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        Log::Error("DataAsset {} could not be read", name);
        return std::nullopt;
    }
    return text;
}

} // namespace pairwell::platform
