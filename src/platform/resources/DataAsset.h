#pragma once

#include "platform/resources/JsonValue.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pairwell::platform {

// Data files of the game read by name from the assets: "store_sales" is <assets>/store_sales.json.
class DataAsset {
public:
    // Absent, with a log line naming the asset and the fault, when it is missing or no JSON.
    static std::optional<JsonValue> LoadJson(std::string_view name);
    static std::optional<JsonValue> LoadJson(const std::filesystem::path& root, std::string_view name);
    static std::optional<std::string> LoadText(const std::filesystem::path& root, std::string_view name,
                                               std::string_view extension);
};

} // namespace pairwell::platform
