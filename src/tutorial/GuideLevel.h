#pragma once

#include "rules/History.h"
#include "tutorial/GuideStep.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace pairwell {

// One lesson: a fixed board of its own and the steps played on it. The lesson owns its
// record; the tutorial board only borrows it.
class GuideLevel {
public:
    // Row i of the board takes rows[i] from column 0 on; a 0 is an empty cell.
    GuideLevel(int index, const std::vector<std::vector<std::int32_t>>& rows, std::vector<GuideStep> steps);

    int m_Index = 0;
    std::unique_ptr<History> m_History;
    std::vector<GuideStep> m_GuideStepList;
};

} // namespace pairwell
