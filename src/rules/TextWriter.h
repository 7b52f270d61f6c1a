#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace pairwell {

// Appends to a string through a small local buffer: a saved game of a thousand rows is a few
// hundred thousand characters written a character or a digit at a time.
class TextWriter {
public:
    explicit TextWriter(std::string& out) : m_Out(out) {}
    ~TextWriter() { Flush(); }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    void Put(char c)
    {
        if (m_Used == kSize)
            Flush();
        m_Buffer[m_Used++] = c;
    }
    void Put(std::string_view text)
    {
        if (m_Used + text.size() > kSize)
            PutLong(text);
        else
            PutShort(text);
    }
    // Plain decimal, as every number of a saved game is written; most are single digits.
    void PutDecimal(std::int32_t value)
    {
        if (value >= 0 && value <= 9)
            Put(static_cast<char>('0' + value));
        else
            PutLongDecimal(value);
    }
    void Flush();

private:
    void PutShort(std::string_view text)
    {
        std::memcpy(m_Buffer + m_Used, text.data(), text.size());
        m_Used += text.size();
    }
    void PutLong(std::string_view text);
    void PutLongDecimal(std::int32_t value);

    static constexpr std::size_t kSize = 4096;
    std::string& m_Out;
    char m_Buffer[kSize];
    std::size_t m_Used = 0;
};

} // namespace pairwell
