#include "rules/TextWriter.h"

#include <charconv>

namespace pairwell {

void TextWriter::PutLong(std::string_view text)
{
    Flush();
    if (text.size() > kSize)
        m_Out.append(text);
    else
        PutShort(text);
}

void TextWriter::PutLongDecimal(std::int32_t value)
{
    constexpr std::size_t kLongest = 11; // "-2147483648"
    if (m_Used + kLongest > kSize)
        Flush();
    const auto result = std::to_chars(m_Buffer + m_Used, m_Buffer + kSize, value);
    m_Used = static_cast<std::size_t>(result.ptr - m_Buffer);
}

void TextWriter::Flush()
{
    m_Out.append(m_Buffer, m_Used);
    m_Used = 0;
}

} // namespace pairwell
