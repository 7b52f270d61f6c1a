#include "platform/device/DataFolder.h"

#include "platform/core/Log.h"

#include <cstdlib>
#include <optional>
#include <system_error>

namespace pairwell::platform {

namespace {

std::optional<std::filesystem::path>& Stored()
{
    static std::optional<std::filesystem::path> path;
    return path;
}

bool IsAbsolute(const char* value)
{
    return value != nullptr && value[0] == '/';
}

} // namespace

const std::filesystem::path& DataFolder::Path()
{
    if (!Stored())
        Stored() = Resolve(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    return *Stored();
}

void DataFolder::SetPath(std::filesystem::path path)
{
    Stored() = std::move(path);
}

void DataFolder::UseDefault()
{
    Stored().reset();
}

std::filesystem::path DataFolder::Resolve(const char* xdgDataHome, const char* home)
{
    if (IsAbsolute(xdgDataHome))
        return std::filesystem::path(xdgDataHome) / "pairwell";
    if (IsAbsolute(home))
        return std::filesystem::path(home) / ".local" / "share" / "pairwell";
    std::error_code error;
    const auto temp = std::filesystem::temp_directory_path(error);
    return (error ? std::filesystem::path("/tmp") : temp) / "pairwell";
}

bool DataFolder::Ensure()
{
    std::error_code error;
    std::filesystem::create_directories(Path(), error);
    if (error || !std::filesystem::is_directory(Path(), error)) {
        Log::Error("DataFolder cannot create {}: {}", Path().string(), error.message());
        return false;
    }
    return true;
}

} // namespace pairwell::platform
