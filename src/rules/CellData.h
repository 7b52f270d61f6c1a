#pragma once

#include "rules/CellPos.h"
#include "rules/FindType.h"
#include "rules/TextWriter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pairwell {

// One cell of the board. A row owns its cells; every other list holds non-owning pointers,
// and two pointers name the same cell only when they point at the same object.
class CellData {
public:
    CellData() = default;
    CellData(CellPos pos, std::int32_t value, bool isFind, FindType findType);

    void SetValue(std::int32_t value) { m_Value = value; }
    void SetIsFind(bool isFind) { m_IsFind = isFind; }
    // Markers are saved with the game, so the game controller listens for changes.
    void SetFindType(FindType findType);

    bool HasValue() const { return m_Value >= 1 && m_Value <= 9; }
    // Holds a number and is not cleared: only these take part in pairs.
    bool IsOpen() const { return !m_IsFind && HasValue(); }
    bool CheckIsProp() const;

    CellData Clone() const { return *this; }
    // Takes value, cleared flag and marker of other; the position stays. True when now open.
    bool SwapData(const CellData& other);

    bool CheckCanMerge(const CellData* other) const;
    bool CheckCanMerge(const CellData* other, MergeType mergeType) const;

    // "{column}-{value}-{cleared}-{marker}"
    void AppendText(TextWriter& out) const;
    // Reads a cell text of a row; none when a field is missing or not a number in range.
    static std::optional<CellData> Read(std::string_view text, std::int32_t lineIndex);

    CellPos m_Pos;
    std::int32_t m_Value = 0;
    bool m_IsFind = false;
    FindType m_FindType = FindType::None;
};

} // namespace pairwell
