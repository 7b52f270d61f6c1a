#pragma once

#include "pass/PassRewardType.h"
#include "pass/RewardInfo.h"

#include <array>
#include <vector>

namespace pairwell {

// One row of the season level table: the rewards of the free and of the pass track.
struct TenPassInfo {
    int m_Index = 0;
    PassRewardType m_FreeType = PassRewardType::Prop_0_0_0_1;
    PassRewardType m_PurchaseType = PassRewardType::Prop_0_0_0_1;

    // Rows 0 to 29 are the levels; row 30 stands for every extra reward (levels 30 to 34).
    static constexpr int LevelRowNum = 30;
    static constexpr int ExtraRowIndex = 30;
    static constexpr int RowNum = 31;

    static const std::array<TenPassInfo, RowNum>& Table();

    // The row, or nullptr outside 0 to 30.
    static const TenPassInfo* GetPassInfo(int index);

    // The items of a slot. Random slots draw afresh at every call.
    static std::vector<RewardInfo> GetRewardInfo(PassRewardType passRewardType);
};

} // namespace pairwell
