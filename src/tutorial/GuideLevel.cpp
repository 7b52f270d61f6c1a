#include "tutorial/GuideLevel.h"

#include "rules/LineData.h"

#include <utility>

namespace pairwell {

namespace {

std::vector<LineData> MakeLines(const std::vector<std::vector<std::int32_t>>& rows)
{
    std::vector<LineData> lines;
    lines.reserve(rows.size());
    for (const std::vector<std::int32_t>& row : rows)
        lines.emplace_back(static_cast<std::int32_t>(lines.size()), std::span<const std::int32_t>(row));
    return lines;
}

} // namespace

GuideLevel::GuideLevel(int index, const std::vector<std::vector<std::int32_t>>& rows, std::vector<GuideStep> steps)
    : m_Index(index), m_History(std::make_unique<History>(MakeLines(rows))), m_GuideStepList(std::move(steps))
{
}

} // namespace pairwell
