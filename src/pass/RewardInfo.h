#pragma once

#include "pass/PassRewardType.h"

namespace pairwell {

// One granted item of a reward slot.
struct RewardInfo {
    RewardType m_RewardType = RewardType::Undo;
    int m_Count = 0;
    int m_Rate = 0;

    bool operator==(const RewardInfo&) const = default;
};

} // namespace pairwell
