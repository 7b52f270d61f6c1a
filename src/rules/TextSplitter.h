#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace pairwell {

// Walks the pieces of a text between separators without copying, so reading a long saved
// game stays linear in its length.
class TextSplitter {
public:
    TextSplitter(std::string_view text, char separator, bool dropEmpty);

    // The next piece; false when the text is used up.
    bool Next(std::string_view& piece);

    // Fills out with the pieces of text; answers their number, or out.size() + 1 when there
    // are more pieces than out holds.
    static std::size_t SplitFixed(std::string_view text, char separator, bool dropEmpty, std::span<std::string_view> out)
    {
        // A plain scan: the pieces here are a few characters long, too short to gain from memchr.
        std::size_t count = 0;
        std::size_t start = 0;
        for (std::size_t i = 0; i <= text.size(); ++i) {
            if (i < text.size() && text[i] != separator)
                continue;
            if (!dropEmpty || i > start) {
                if (count == out.size())
                    return out.size() + 1;
                out[count++] = text.substr(start, i - start);
            }
            start = i + 1;
        }
        return count;
    }

private:
    std::string_view m_Text;
    std::size_t m_Start = 0;
    char m_Separator;
    bool m_DropEmpty;
    bool m_Done = false;
};

} // namespace pairwell
