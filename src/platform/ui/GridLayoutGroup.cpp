/*
 * Splits the children into columns and rows, then places each in a cell of one size. CellCounts
 * works out the grid for both the size request and the placement, but a flexible grid replaces one
 * of its counts when asked for a size. Positions are distances from the top left throughout;
 * another start corner only mirrors the cell indices.
 */
#include "platform/ui/GridLayoutGroup.h"

#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace pairwell::platform {

namespace {

int CeilDiv(int a, int b)
{
    // Rounds up for counts that aren't negative: 7 children in lines of 3 give (7 + 2) / 3 = 3
    // lines.
    return b > 0 ? (a + b - 1) / b : 0;
}

} // namespace

std::pair<int, int> GridLayoutGroup::CellCounts(int n) const
{
    const int count = std::max(1, constraintCount);
    if (constraint == Constraint::FixedColumnCount)
        return {count, std::max(1, CeilDiv(n, count))};
    if (constraint == Constraint::FixedRowCount)
        return {std::max(1, CeilDiv(n, count)), count};
    const RectF r = rectTransform() ? rectTransform()->rect() : RectF{};
    auto fit = [](float space, float cell, float gap) {
        // A line of cells has one gap fewer than cells, so one gap is added before dividing: a
        // space of 320 with cells of 100 and gaps of 10 gives 330.001 / 110, thus 3. The 0.001
        // keeps an exact fit from losing a cell to rounding.
        return cell + gap > 0 ? std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap)))) : 1;
    };
    return {fit(r.w - PaddingTotal(0), cellSize.x, spacing.x), fit(r.h - PaddingTotal(1), cellSize.y, spacing.y)};
}

float GridLayoutGroup::PreferredSize(int axis) const
{
    const int n = static_cast<int>(Children().size());
    auto [cols, rows] = CellCounts(n);
    // The wanted width aims at a square grid and ignores the current width: 10 children ask for 4
    // columns. The wanted height uses the columns that fit now, so it changes with the width.
    if (constraint == Constraint::Flexible) {
        if (axis == 0)
            cols = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n)))));
        else
            rows = std::max(1, CeilDiv(n, cols));
    }
    const int cells = axis == 0 ? cols : rows;
    const float cell = axis == 0 ? cellSize.x : cellSize.y;
    const float gap = axis == 0 ? spacing.x : spacing.y;
    return PaddingTotal(axis) + static_cast<float>(cells) * cell + static_cast<float>(std::max(0, cells - 1)) * gap;
}

void GridLayoutGroup::SetLayout()
{
    const auto children = Children();
    const int n = static_cast<int>(children.size());
    if (n == 0 || !rectTransform())
        return;
    const auto [cols, rows] = CellCounts(n);
    const bool byRow = startAxis == Axis::Horizontal;
    const int perLine = byRow ? cols : rows;
    // Cuts the grid down to the cells in use, so that alignment moves the occupied block: 3
    // children filled by row with room for 5 columns count as 3 columns and 1 row.
    const int actualX = byRow ? std::clamp(cols, 1, n) : std::clamp(cols, 1, CeilDiv(n, perLine));
    const int actualY = byRow ? std::clamp(rows, 1, CeilDiv(n, perLine)) : std::clamp(rows, 1, n);
    const Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                           static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const RectF r = rectTransform()->rect();
    const Vector2 start{PaddingStart(0) + (r.w - PaddingTotal(0) - required.x) * Alignment(0),
                        PaddingStart(1) + (r.h - PaddingTotal(1) - required.y) * Alignment(1)};
    const int corner = static_cast<int>(startCorner);
    for (int i = 0; i < n; ++i) {
        int x = byRow ? i % perLine : i / perLine;
        int y = byRow ? i / perLine : i % perLine;
        // The corner's low bit means right and the next bit means lower, so LowerRight (3) mirrors
        // both indices. With 3 columns in use, x 0 becomes 2.
        if (corner % 2 == 1)
            x = actualX - 1 - x;
        if (corner / 2 == 1)
            y = actualY - 1 - y;
        SetChildAlongAxis(children[i], 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(children[i], 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

} // namespace pairwell::platform
