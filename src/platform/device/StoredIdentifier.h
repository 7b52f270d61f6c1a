#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace pairwell::platform {

// A random identifier in the 8-4-4-4-12 hexadecimal form, made once and kept in a file so it
// stays the same for a data folder. The value itself is never logged.
class StoredIdentifier {
public:
    // The identifier in file; a new one (written there) when the file is missing or holds no
    // valid identifier. If it cannot be written, the new one still serves this run.
    static std::string LoadOrCreate(const std::filesystem::path& file);

    static std::string Generate();
    static bool IsValid(std::string_view text);
};

} // namespace pairwell::platform
