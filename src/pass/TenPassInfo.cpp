#include "pass/TenPassInfo.h"

#include "pass/PassRewardContents.h"
#include "shell/Random.h"

#include <algorithm>

namespace pairwell {

namespace {

using T = PassRewardType;

constexpr std::array<TenPassInfo, TenPassInfo::RowNum> BuildTable()
{
    constexpr std::array<std::pair<T, T>, TenPassInfo::RowNum> rewards = {{
        {T::Prop_0_0_0_1, T::Prop_0_0_2_0}, {T::Prop_0_0_1_0, T::Prop_1_0_0_2},
        {T::Prop_1_0_0_0, T::Prop_0_0_1_2}, {T::Prop_0_0_0_1, T::Prop_1_0_1_0},
        {T::Prop_0_1_0_1, T::Prop_1_1_1_3}, {T::Prop_0_0_0_1, T::Prop_0_0_2_0},
        {T::Prop_0_0_1_0, T::Prop_1_0_0_2}, {T::Prop_1_0_0_0, T::Prop_0_2_0_0},
        {T::Prop_0_0_0_1, T::Prop_0_0_1_2}, {T::Prop_1_1_0_0, T::Prop_0_2_2_2},
        {T::Prop_0_0_0_1, T::Prop_3_0_0_0}, {T::Prop_0_0_1_0, T::Prop_0_1_0_1},
        {T::Prop_0_0_0_1, T::Prop_2_0_1_0}, {T::Prop_1_0_0_0, T::Prop_0_0_0_3},
        {T::Prop_1_2_0_2, T::Prop_0_2_2_4}, {T::Prop_0_0_1_0, T::Prop_1_0_2_0},
        {T::Prop_0_0_0_1, T::Prop_1_0_0_2}, {T::Prop_1_0_0_0, T::Prop_0_0_3_0},
        {T::Prop_0_0_0_1, T::Prop_2_0_1_0}, {T::Prop_1_1_1_1, T::Prop_2_1_3_3},
        {T::Prop_1_0_0_0, T::Prop_0_0_2_2}, {T::Prop_0_0_1_0, T::Prop_0_0_0_4},
        {T::Prop_0_0_0_1, T::Prop_1_0_2_0}, {T::Prop_0_0_1_0, T::Prop_0_0_1_3},
        {T::Prop_1_1_1_3, T::Prop_3_3_2_4}, {T::Prop_0_0_0_1, T::Prop_3_0_1_0},
        {T::Prop_1_0_0_0, T::Prop_0_0_0_4}, {T::Prop_0_0_1_0, T::Prop_0_0_1_3},
        {T::Prop_0_0_1_1, T::Prop_2_0_2_0}, {T::Prop_2_2_2_3, T::Prop_5_4_3_6},
        {T::Random_2, T::Random_4},
    }};
    std::array<TenPassInfo, TenPassInfo::RowNum> table{};
    for (int i = 0; i < TenPassInfo::RowNum; ++i)
        table[i] = TenPassInfo{i, rewards[i].first, rewards[i].second};
    return table;
}

// Random slots never draw Shuffle.
constexpr std::array<RewardType, 3> RandomDrawTypes = {RewardType::Undo, RewardType::Swap, RewardType::Hint};

std::vector<RewardInfo> DrawRandomRewards(int drawNum)
{
    std::vector<RewardInfo> items;
    for (int i = 0; i < drawNum; ++i) {
        const RewardType type = RandomDrawTypes[Random::Range(0, static_cast<int>(RandomDrawTypes.size()))];
        auto found = std::find_if(items.begin(), items.end(), [type](const RewardInfo& item) { return item.m_RewardType == type; });
        if (found != items.end())
            ++found->m_Count;
        else
            items.push_back(RewardInfo{type, 1, 0});
    }
    return items;
}

} // namespace

const std::array<TenPassInfo, TenPassInfo::RowNum>& TenPassInfo::Table()
{
    static const std::array<TenPassInfo, RowNum> table = BuildTable();
    return table;
}

const TenPassInfo* TenPassInfo::GetPassInfo(int index)
{
    if (index < 0 || index >= RowNum)
        return nullptr;
    return &Table()[index];
}

std::vector<RewardInfo> TenPassInfo::GetRewardInfo(PassRewardType passRewardType)
{
    const PassRewardContents contents = PassRewardContents::Parse(passRewardType);
    if (contents.m_IsRandom)
        return DrawRandomRewards(contents.m_RandomNum);
    std::vector<RewardInfo> items;
    for (std::size_t i = 0; i < contents.m_Counts.size(); ++i) {
        if (contents.m_Counts[i] > 0)
            items.push_back(RewardInfo{static_cast<RewardType>(i), contents.m_Counts[i], 0});
    }
    return items;
}

} // namespace pairwell
