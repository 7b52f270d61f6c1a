/*
 * Drives RewardedVideo::Show with simulated ad callbacks and counts how often the reward and close
 * handlers run. Each show pays at most once, whatever the order or number of callbacks, and the
 * next show can pay again.
 */
#include "ShopWindowFixture.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace shoptest;

class RewardedVideoTest : public ShopTest {};

TEST_F(RewardedVideoTest, WithoutAVideoThePlayerReadsTheMessageAndNothingIsShown)
{
    int paid = 0;
    EXPECT_FALSE(RewardedVideo::Show(AdPlacement::Reward::GetProp, [&] { ++paid; }));
    RunFrames(1);
    EXPECT_TRUE(MessageShown("Sorry, a video isn't available at this time."));
    EXPECT_EQ(VideosShown(), 0);
    EXPECT_EQ(paid, 0);
}

TEST_F(RewardedVideoTest, EachShownVideoPaysOnceHoweverItsCallbacksArrive)
{
    struct Case {
        const char* name;
        std::vector<std::string> callbacks; // "reward", "none" (ended without reward), "close"
        int paid;
    };
    // A close may come before its reward, so closing must not discard a payment that is still due.
    // Repeated rewards or closes count once, and a close without a granted reward pays nothing.
    const Case cases[] = {
        {"reward then close", {"reward", "close"}, 1},
        {"close then reward", {"close", "reward"}, 1},
        {"reward twice", {"reward", "reward", "close"}, 1},
        {"closed twice", {"reward", "close", "close"}, 1},
        {"closed without reward", {"close"}, 0},
        {"told no reward", {"none", "close"}, 0},
    };
    // Called once for all six cases, so the state left by one video must not affect the next.
    VideoReady();
    for (const Case& c : cases) {
        // The handlers hold these counters by reference, so every callback of a case has to be
        // delivered before its iteration ends.
        int paid = 0;
        int closed = 0;
        ASSERT_TRUE(RewardedVideo::Show(AdPlacement::Reward::ShopGetProp, [&] { ++paid; }, [&] { ++closed; }));
        for (const std::string& callback : c.callbacks) {
            if (callback == "reward")
                Reward();
            else if (callback == "none")
                Reward(false);
            else
                CloseVideo();
        }
        EXPECT_EQ(paid, c.paid) << c.name;
        EXPECT_EQ(closed, 1) << c.name;
    }
    EXPECT_EQ(m_Ads->m_Calls.back(), "ShowRewardedVideo ShopGetProp");
}

TEST_F(RewardedVideoTest, EveryNewVideoPaysAgain)
{
    VideoReady();
    int paid = 0;
    for (int video = 0; video < 3; ++video) {
        RewardedVideo::Show(AdPlacement::Reward::GetProp, [&] { ++paid; });
        Reward();
        CloseVideo();
    }
    EXPECT_EQ(paid, 3);
}

} // namespace
} // namespace pairwell
