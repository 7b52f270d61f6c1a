/*
 * Turns icon names into code points by parsing a text list of quoted names and hex codes. The
 * first lookup reads and parses the whole file, and later ones use the kept table. SetListPath
 * drops that table, so the next lookup reads the new file.
 */
#include "platform/render/IconFont.h"

#include "platform/core/Log.h"

#include <fstream>
#include <optional>
#include <sstream>

namespace pairwell::platform {

namespace {

constexpr const char* kInstalledList = "/usr/share/fonts-material-design-icons-iconfont/scss/_variables.scss";

struct State {
    std::string path = kInstalledList;
    // Unset means not read yet, while an empty table means read without result; a missing file is
    // therefore tried and logged once per path.
    std::optional<std::unordered_map<std::string, char32_t>> table;
};

State& S()
{
    static State state;
    return state;
}

std::optional<char32_t> ParseHex(std::string_view s)
{
    // Six digits hold every Unicode code point and keep the value far from overflow.
    if (s.empty() || s.size() > 6)
        return std::nullopt;
    char32_t value = 0;
    for (char c : s) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + static_cast<char32_t>(digit);
    }
    return value;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == ','))
        s.remove_suffix(1);
    return s;
}

} // namespace

std::unordered_map<std::string, char32_t> IconFont::ParseList(std::string_view text)
{
    std::unordered_map<std::string, char32_t> table;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = Trim(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        if (line.size() < 4 || line.front() != '"')
            continue;
        const size_t close = line.find('"', 1);
        if (close == std::string_view::npos || close + 1 >= line.size() || line[close + 1] != ':')
            continue;
        // In "close": e5cd, the closing quote is at index 6, so the code starts at index 8 and
        // parses to 0xE5CD once blanks and the comma are trimmed. A repeated name keeps its first
        // code, since emplace does not overwrite.
        if (auto code = ParseHex(Trim(line.substr(close + 2))))
            table.emplace(std::string(line.substr(1, close - 1)), *code);
    }
    return table;
}

const std::unordered_map<std::string, char32_t>& IconFont::Table()
{
    auto& s = S();
    if (!s.table) {
        std::ifstream in(s.path);
        std::stringstream text;
        text << in.rdbuf();
        s.table = ParseList(text.str());
        if (s.table->empty())
            Log::Warning("IconFont no icon names in {}", s.path);
    }
    return *s.table;
}

char32_t IconFont::CodePoint(std::string_view name)
{
    const auto& table = Table();
    auto it = table.find(std::string(name));
    if (it == table.end()) {
        // Logged on each call, as misses are not remembered. FontLibrary::RenderGlyph answers the
        // returned 0 with an empty bitmap.
        Log::Warning("IconFont unknown icon {}", name);
        return 0;
    }
    return it->second;
}

void IconFont::SetListPath(std::string path)
{
    S().path = path.empty() ? kInstalledList : std::move(path);
    S().table.reset();
}

} // namespace pairwell::platform
