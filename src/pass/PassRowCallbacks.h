#pragma once

#include "pass/PassRewardMessage.h"
#include "pass/RewardInfo.h"
#include "platform/core/Vector3.h"

#include <functional>
#include <vector>

namespace pairwell {

// What the season pass panel hands its rows: the preview of a locked slot (the preview, the
// track flag, where to show it in world space) and the claim of a slot (the items granted and
// what to run once the claim popup has closed).
struct PassRowCallbacks {
    using Preview = std::function<void(const PassRewardMessage&, bool isPass, platform::Vector3 position)>;
    using Claim = std::function<void(const std::vector<RewardInfo>&, std::function<void()> afterClose)>;

    Preview preview;
    Claim claim;
};

} // namespace pairwell
