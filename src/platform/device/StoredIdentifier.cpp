#include "platform/device/StoredIdentifier.h"

#include "platform/core/Log.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <random>
#include <system_error>

namespace pairwell::platform {

namespace {

constexpr std::array<std::size_t, 4> DashAt = {8, 13, 18, 23};
constexpr std::size_t IdentifierLength = 36;

bool IsDash(std::size_t index)
{
    for (std::size_t at : DashAt)
        if (at == index)
            return true;
    return false;
}

// Written beside the target and renamed over it, so a crash never leaves half an identifier.
bool WriteFile(const std::filesystem::path& file, const std::string& text)
{
    std::error_code error;
    std::filesystem::create_directories(file.parent_path(), error);
    const auto temporary = std::filesystem::path(file).concat(".tmp");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text << '\n';
        if (!out.flush())
            return false;
    }
    std::filesystem::permissions(temporary, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 error);
    std::filesystem::rename(temporary, file, error);
    if (error)
        std::filesystem::remove(temporary, error);
    return !error;
}

} // namespace

std::string StoredIdentifier::LoadOrCreate(const std::filesystem::path& file)
{
    std::string stored;
    if (std::ifstream in(file, std::ios::binary); in)
        std::getline(in, stored);
    if (IsValid(stored))
        return stored;
    std::string created = Generate();
    if (!WriteFile(file, created))
        Log::Warning("StoredIdentifier cannot write {}; a new identifier is used for this run only", file.string());
    return created;
}

std::string StoredIdentifier::Generate()
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::random_device entropy;
    std::uniform_int_distribution<int> digit(0, 15);
    std::string text;
    for (std::size_t i = 0; i < IdentifierLength; ++i)
        text += IsDash(i) ? '-' : Hex[digit(entropy)];
    return text;
}

bool StoredIdentifier::IsValid(std::string_view text)
{
    if (text.size() != IdentifierLength)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (IsDash(i) ? c != '-' : !hex)
            return false;
    }
    return true;
}

} // namespace pairwell::platform
