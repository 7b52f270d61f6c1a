/*
 * Turns an undoable move into one line of text and back. Read splits the line into kind, cells and
 * points and gives up at the first bad part, while WriteText prints the same layout. AppendText
 * puts m_TextCache in between, with a key built from the fields that are printed.
 */
#include "rules/Step.h"

#include "platform/core/Log.h"
#include "rules/SavedTextFormat.h"
#include "rules/TextSplitter.h"

#include <array>

namespace pairwell {

namespace {

// The index is the StepType value, since StepTypeName and Read cast between the two; the order
// must follow the enum.
constexpr std::array<std::string_view, 4> kStepNames = {"FindPair", "AddCell", "Change", "Shuffle"};

std::optional<CellData> ReadStepCell(std::string_view text)
{
    std::array<std::string_view, 5> fields;
    const std::size_t count = TextSplitter::SplitFixed(text, '-', true, fields);
    // Four fields are what WriteText prints; a fifth, the marker, is accepted too. "3-4-7-1" gives
    // row 3, column 4, number 7, cleared.
    if (count < 4 || count > fields.size())
        return std::nullopt;
    const auto x = SavedTextFormat::ParseDecimal(fields[0]);
    const auto y = SavedTextFormat::ParseDecimal(fields[1], 0, 8);
    const auto value = SavedTextFormat::ParseDecimal(fields[2], 0, 9);
    if (!x || !y || !value)
        return std::nullopt;
    // An unreadable marker falls back to None and does not cost the whole step.
    const FindType marker = count == 5 ? ParseFindType(fields[4]).value_or(FindType::None) : FindType::None;
    return CellData({*x, *y}, *value, fields[3] == "1", marker);
}

} // namespace

std::string_view StepTypeName(StepType type)
{
    // A negative type becomes a huge index here, so the one comparison below covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < kStepNames.size() ? kStepNames[index] : std::string_view();
}

Step::Step(StepType stepType, std::vector<CellData> oldDataList, std::int32_t addScore)
    : m_StepType(stepType), m_DataList(std::move(oldDataList)), m_AddScore(addScore)
{
}

// On failure the member defaults stay: a FindPair without cells, which UndoFindPair ignores
// because it wants exactly two.
Step::Step(std::string_view text)
{
    if (auto step = Read(text))
        *this = std::move(*step);
    else
        platform::Log::Warning("Step unreadable step text");
}

std::optional<Step> Step::Read(std::string_view text)
{
    std::array<std::string_view, 3> parts;
    if (TextSplitter::SplitFixed(text, ':', false, parts) != parts.size())
        return std::nullopt;
    const auto kind = SavedTextFormat::ParseEnumIndex(parts[0], kStepNames);
    const auto addScore = SavedTextFormat::ParseDecimal(parts[2]);
    if (!kind || !addScore)
        return std::nullopt;
    std::vector<CellData> cells;
    TextSplitter splitter(parts[1], ',', true);
    std::string_view cellText;
    while (splitter.Next(cellText)) {
        auto cell = ReadStepCell(cellText);
        if (!cell)
            return std::nullopt;
        cells.push_back(*cell);
    }
    return Step(static_cast<StepType>(*kind), std::move(cells), *addScore);
}

std::string Step::ToString() const
{
    std::string text;
    {
        TextWriter writer(text);
        AppendText(writer);
    }
    return text;
}

void Step::AppendText(TextWriter& out) const
{
    // Rebuilt for every save, so kept between calls; saving runs on the main thread only.
    thread_local std::vector<std::uint64_t> key;
    key.clear();
    // Each half is cast to 32 unsigned bits before widening; otherwise the sign bits of a negative
    // number would spill into the other half.
    key.push_back(static_cast<std::uint32_t>(m_StepType) | std::uint64_t{static_cast<std::uint32_t>(m_AddScore)} << 32);
    for (const CellData& cell : m_DataList) {
        key.push_back(static_cast<std::uint32_t>(cell.m_Pos.x) | std::uint64_t{static_cast<std::uint32_t>(cell.m_Pos.y)} << 32);
        // The marker is left out because WriteText does not print it.
        key.push_back(static_cast<std::uint32_t>(cell.m_Value) | std::uint64_t{cell.m_IsFind ? 1u : 0u} << 32);
    }
    m_TextCache.Append(out, key, [this](TextWriter& fresh) { WriteText(fresh); });
}

// A pair of 7 and 3 in column 3, rows 2 and 3, worth 10 points reads
// "FindPair:2-3-7-0,3-3-3-0:10".
void Step::WriteText(TextWriter& out) const
{
    out.Put(StepTypeName(m_StepType));
    out.Put(':');
    for (std::size_t i = 0; i < m_DataList.size(); ++i) {
        const CellData& cell = m_DataList[i];
        if (i > 0)
            out.Put(',');
        out.PutDecimal(cell.m_Pos.x);
        out.Put('-');
        out.PutDecimal(cell.m_Pos.y);
        out.Put('-');
        out.PutDecimal(cell.m_Value);
        out.Put(cell.m_IsFind ? "-1" : "-0");
    }
    out.Put(':');
    out.PutDecimal(m_AddScore);
}

} // namespace pairwell
