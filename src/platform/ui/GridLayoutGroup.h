#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/ui/LayoutGroup.h"

namespace pairwell::platform {

// Children in cells of one size, filled row by row (or column by column) from a start corner.
class GridLayoutGroup : public ComponentBase<GridLayoutGroup, LayoutGroup> {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void SetLayout() override;
    float PreferredSize(int axis) const override;

private:
    // Columns and rows for n children in the current rectangle.
    std::pair<int, int> CellCounts(int n) const;
};

} // namespace pairwell::platform
