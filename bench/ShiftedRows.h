#pragma once

#include "rules/LineData.h"

#include <vector>

namespace pairwell::bench {

// Row r reads 1 to 9 shifted left by r: neighbours differ by one, so only a 9 beside a 1 pairs
// and a board of any height holds few pairs, as a long game does.
inline std::vector<LineData> ShiftedRows(int rows)
{
    std::vector<LineData> lines;
    for (int r = 0; r < rows; ++r) {
        std::vector<int> values;
        for (int y = 0; y < LineData::CellCount; ++y)
            values.push_back(1 + (r + y) % 9);
        lines.emplace_back(r, values);
    }
    return lines;
}

} // namespace pairwell::bench
