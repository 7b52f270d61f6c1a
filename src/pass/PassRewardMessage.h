#pragma once

#include "pass/PassRewardType.h"
#include "pass/RewardMessage.h"

#include <string>
#include <vector>

namespace pairwell {

// The preview of a reward slot shown before it can be claimed.
struct PassRewardMessage {
    std::string m_Title;
    std::vector<RewardMessage> m_List;

    static PassRewardMessage GetRewardType(PassRewardType passRewardType, int index);
};

} // namespace pairwell
