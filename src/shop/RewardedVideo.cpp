/*
 * Plays a rewarded video and passes its outcome to the caller's handlers, each at most once. Both
 * ad callbacks share one VideoState, which lives as long as either callback is held, independent
 * of the window that asked.
 */
#include "shop/RewardedVideo.h"

#include "ads/AdsWrapper.h"
#include "platform/core/Log.h"
#include "shell/UIManager.h"

#include <memory>

namespace pairwell {

namespace {

// What one shown video has done so far.
struct VideoState {
    bool paid = false;
    bool closed = false;
    std::function<void()> onReward;
    std::function<void()> onClosed;
};

} // namespace

// True means the video was requested, not that a reward was earned; that arrives through onReward.
bool RewardedVideo::Show(AdPlacement::Reward placement, std::function<void()> onReward, std::function<void()> onClosed)
{
    AdsWrapper* ads = AdsWrapper::Instance();
    if (ads == nullptr || !ads->IsRewardAdReady()) {
        UIManager::Instance().ShowMessage(NoVideoMessage);
        return false;
    }
    auto state = std::make_shared<VideoState>();
    state->onReward = std::move(onReward);
    state->onClosed = std::move(onClosed);
    const std::string where = ToString(placement);
    ads->ShowVideo(
        [state, where](bool rewarded) {
            if (!rewarded)
                return;
            if (state->paid) {
                platform::Log::Warning("RewardedVideo {} reported its reward again; paid once already", where);
                return;
            }
            // Set before the handler runs, so a repeated report from inside it cannot pay twice.
            state->paid = true;
            if (state->onReward)
                state->onReward();
        },
        [state] {
            if (state->closed)
                return;
            state->closed = true;
            if (state->onClosed)
                state->onClosed();
        },
        where);
    return true;
}

} // namespace pairwell
