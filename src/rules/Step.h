#pragma once

#include "rules/CellData.h"
#include "rules/TextCache.h"
#include "rules/TextWriter.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell {

// The kinds of undoable move; the names are part of the saved text.
enum class StepType : std::int32_t {
    FindPair = 0,
    AddCell = 1,
    Change = 2,
    Shuffle = 3,
};

std::string_view StepTypeName(StepType type);

// One undoable move with independent copies of the cells it concerns.
class Step {
public:
    Step(StepType stepType, std::vector<CellData> oldDataList, std::int32_t addScore);
    // Reads a step text; a damaged text gives an empty pair step (use Read to tell).
    explicit Step(std::string_view text);

    // Reads "{kind}:{x}-{y}-{value}-{cleared},...:{points}"; none when any part is unreadable.
    static std::optional<Step> Read(std::string_view text);

    std::string ToString() const;
    // Markers are not written: the copies only need numbers and flags to undo.
    void AppendText(TextWriter& out) const;

    StepType m_StepType = StepType::FindPair;
    std::vector<CellData> m_DataList;
    std::int32_t m_AddScore = 0;

private:
    void WriteText(TextWriter& out) const;

    TextCache m_TextCache;
};

} // namespace pairwell
