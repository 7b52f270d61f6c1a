#pragma once

#include "platform/core/Log.h"
#include "rules/History.h"
#include "rules/LineData.h"
#include "rules/SurvivalHistory.h"

#include <string>
#include <string_view>
#include <vector>

namespace pairwell::rulestest {

// A row from nine characters: a digit, or '.' for an empty cell.
inline LineData Row(int index, std::string_view digits)
{
    std::vector<std::int32_t> values;
    for (const char c : digits)
        values.push_back(c == '.' ? 0 : c - '0');
    return LineData(index, values);
}

// Rows separated by '/', row 0 first.
inline std::vector<LineData> Rows(std::string_view board)
{
    std::vector<LineData> rows;
    std::size_t start = 0;
    while (start <= board.size()) {
        const std::size_t end = std::min(board.find('/', start), board.size());
        rows.push_back(Row(static_cast<int>(rows.size()), board.substr(start, end - start)));
        start = end + 1;
    }
    return rows;
}

// Replaces the numbers of a survival well; rows are given bottom first, missing rows are empty.
inline void FillWell(SurvivalHistory& history, const std::vector<std::string>& rowsFromBottom)
{
    for (int x = 0; x < SurvivalHistory::LineCount; ++x) {
        const std::string digits = x < static_cast<int>(rowsFromBottom.size()) ? rowsFromBottom[x] : ".........";
        for (int y = 0; y < LineData::CellCount; ++y)
            history.m_LineList[x].m_CellDataArray[y].SetValue(digits[y] == '.' ? 0 : digits[y] - '0');
    }
}

// The numbers of a well as rows of nine characters, bottom first.
inline std::vector<std::string> WellRows(SurvivalHistory& history)
{
    std::vector<std::string> rows;
    for (const auto& line : history.m_LineList) {
        std::string digits;
        for (const auto& cell : line.m_CellDataArray)
            digits += cell.HasValue() ? static_cast<char>('0' + cell.m_Value) : '.';
        rows.push_back(digits);
    }
    return rows;
}

inline int CountNumbers(const HistoryBase& history)
{
    int count = 0;
    for (const auto& line : history.m_LineList) {
        for (const auto& cell : line.m_CellDataArray)
            count += cell.HasValue() ? 1 : 0;
    }
    return count;
}

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture()
    {
        m_Previous = platform::Log::SetSink([this](platform::LogLevel, std::string_view line) { m_Lines.emplace_back(line); });
    }
    ~LogCapture() { platform::Log::SetSink(m_Previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    bool Contains(std::string_view text) const
    {
        for (const auto& line : m_Lines) {
            if (line.find(text) != std::string::npos)
                return true;
        }
        return false;
    }
    const std::vector<std::string>& Lines() const { return m_Lines; }

private:
    platform::Log::Sink m_Previous;
    std::vector<std::string> m_Lines;
};

} // namespace pairwell::rulestest
