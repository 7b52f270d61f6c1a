/*
 * Holds a cell's pairing rule, its marker and its saved text form. AppendText writes the column
 * but not the row, so Read must be given the row index to rebuild the position. A marker set
 * through SetFindType raises an event, while SwapData changes it silently.
 */
#include "rules/CellData.h"

#include "rules/SavedTextFormat.h"
#include "rules/TextSplitter.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"

#include <array>

namespace pairwell {

CellData::CellData(CellPos pos, std::int32_t value, bool isFind, FindType findType)
    : m_Pos(pos), m_Value(value), m_IsFind(isFind), m_FindType(findType)
{
}

void CellData::SetFindType(FindType findType)
{
    m_FindType = findType;
    EventManager::Instance().TriggerEvent(EventNames::GameUpdateCellFindType);
}

bool CellData::CheckIsProp() const
{
    return m_FindType == FindType::Undo || m_FindType == FindType::Shuffle || m_FindType == FindType::Swap ||
           m_FindType == FindType::Hint;
}

bool CellData::SwapData(const CellData& other)
{
    // The copy goes one way: other keeps its contents.
    m_Value = other.m_Value;
    m_IsFind = other.m_IsFind;
    m_FindType = other.m_FindType;
    return IsOpen();
}

bool CellData::CheckCanMerge(const CellData* other) const
{
    return CheckCanMerge(other, MergeType::Freedom);
}

bool CellData::CheckCanMerge(const CellData* other, MergeType mergeType) const
{
    // Without the identity test a 5 would pair with itself, both as equal and as a sum of 10.
    if (other == nullptr || other == this)
        return false;
    // Only values are compared, so 3 fits 7 and 4 fits 4 under Freedom. Two empty cells of value 0
    // would also count as equal; callers must see to it that the cells are open.
    switch (mergeType) {
    case MergeType::Freedom:
        return m_Value == other->m_Value || m_Value + other->m_Value == 10;
    case MergeType::Equal:
        return m_Value == other->m_Value;
    case MergeType::AndForTen:
        return m_Value + other->m_Value == 10;
    }
    return false;
}

void CellData::AppendText(TextWriter& out) const
{
    out.PutDecimal(m_Pos.y);
    out.Put('-');
    out.PutDecimal(m_Value);
    out.Put(m_IsFind ? "-1-" : "-0-");
    out.Put(FindTypeName(m_FindType));
}

std::optional<CellData> CellData::Read(std::string_view text, std::int32_t lineIndex)
{
    std::array<std::string_view, 4> fields;
    const std::size_t count = TextSplitter::SplitFixed(text, '-', true, fields);
    // The marker may be absent: "3-7-1" is a cleared 7 in column 3 without one. An unknown marker
    // name also reads as None.
    if (count < 3 || count > fields.size())
        return std::nullopt;
    const auto column = SavedTextFormat::ParseDecimal(fields[0], 0, 8);
    const auto value = SavedTextFormat::ParseDecimal(fields[1], 0, 9);
    if (!column || !value)
        return std::nullopt;
    const FindType marker = count == 4 ? ParseFindType(fields[3]).value_or(FindType::None) : FindType::None;
    return CellData({lineIndex, *column}, *value, fields[2] == "1", marker);
}

} // namespace pairwell
