#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

namespace pairwell::platform {

// Code points of the icon font by name ("close", "undo"), read once from the list installed
// with the font. An unknown name answers 0.
class IconFont {
public:
    static char32_t CodePoint(std::string_view name);
    // Reads lines of the form  "name": e5cd,  and ignores anything else.
    static std::unordered_map<std::string, char32_t> ParseList(std::string_view text);
    // Uses another list file (tests); an empty path restores the installed one.
    static void SetListPath(std::string path);

private:
    static const std::unordered_map<std::string, char32_t>& Table();
};

} // namespace pairwell::platform
