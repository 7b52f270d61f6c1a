#pragma once

#include "ads/AdPlacement.h"

#include <functional>

namespace pairwell {

// A rewarded video offered for props, through the ads facade. Without a video ready the player
// reads the short message instead. Each video shown pays out at most once, whatever its
// callbacks do: a reward before or after the video's end, a second reward, or an end without
// one. The handlers must not rely on the window that asked still being there.
class RewardedVideo {
public:
    static constexpr const char* NoVideoMessage = "Sorry, a video isn't available at this time.";

    // False, with the message shown, when no video is ready.
    static bool Show(AdPlacement::Reward placement, std::function<void()> onReward, std::function<void()> onClosed = {});
};

} // namespace pairwell
