#pragma once

#include <compare>

namespace pairwell {

// Where a cell stands: x is the row index, y the column 0 to 8 from the left.
struct CellPos {
    int x = 0;
    int y = 0;

    constexpr CellPos operator+(CellPos o) const { return {x + o.x, y + o.y}; }
    constexpr CellPos operator-(CellPos o) const { return {x - o.x, y - o.y}; }
    constexpr CellPos operator*(int s) const { return {x * s, y * s}; }
    // Reading order of the classic board: by row, then by column.
    constexpr auto operator<=>(const CellPos&) const = default;
};

} // namespace pairwell
