#pragma once

#include "pass/PassRewardType.h"

#include <string>

namespace pairwell {

// One line of a reward preview.
struct RewardMessage {
    RewardType m_RewardType = RewardType::Undo;
    std::string m_Message;

    bool operator==(const RewardMessage&) const = default;
};

} // namespace pairwell
