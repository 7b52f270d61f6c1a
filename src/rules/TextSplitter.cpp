#include "rules/TextSplitter.h"

namespace pairwell {

TextSplitter::TextSplitter(std::string_view text, char separator, bool dropEmpty)
    : m_Text(text), m_Separator(separator), m_DropEmpty(dropEmpty)
{
}

bool TextSplitter::Next(std::string_view& piece)
{
    while (!m_Done) {
        const std::size_t end = m_Text.find(m_Separator, m_Start);
        if (end == std::string_view::npos) {
            piece = m_Text.substr(m_Start);
            m_Done = true;
        } else {
            piece = m_Text.substr(m_Start, end - m_Start);
            m_Start = end + 1;
        }
        if (!m_DropEmpty || !piece.empty())
            return true;
    }
    return false;
}

} // namespace pairwell
