/*
 * Checks the daily bonus window from the drawing of its reward to the claim, with and without a
 * rewarded video. The reward depends on the first roll after the random generator is seeded, so
 * the tests pick a seed to get the prop they want and open the window straight afterwards. Clicks
 * and simulated video callbacks then drive the window, and the player's gains, the text shown and
 * the reports sent tell whether the reward was paid once and in the right amount.
 */
#include "ShopWindowFixture.h"

#include "shell/Random.h"
#include "shop/DailyBonusDialog.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace shoptest;

class DailyBonusDialogTest : public ShopTest {
protected:
    // The window with a reward drawn from the roll that seed gives first.
    GameObject* OpenWithSeed(std::uint64_t seed)
    {
        // Seeding must come directly before Open, since the window draws while opening; a roll in
        // between would change the reward.
        Random::Seed(seed);
        return Open(DailyBonusDialog::Name);
    }
    DailyBonusDialog* Dialog() const { return dynamic_cast<DailyBonusDialog*>(Manager().GetUI(DailyBonusDialog::Name)); }
    // A seed whose first roll gives the reward asked for.
    static std::uint64_t SeedFor(PropType propType)
    {
        // The search has no upper limit and ends at the first match, so it must be asked only for
        // a prop that some roll can give. It leaves the generator advanced, which does no harm
        // because OpenWithSeed seeds again.
        for (std::uint64_t seed = 1;; ++seed) {
            Random::Seed(seed);
            if (DailyBonusDialog::RewardFor(Random::Range(0, 100), false).propType == propType)
                return seed;
        }
    }
};

TEST_F(DailyBonusDialogTest, TheDrawsBordersGiveTheirRewardsDoubledWithThePass)
{
    struct Case {
        int roll;
        PropType propType;
        int count;
    };
    // Each pair sits on the edges of a band: 0 to 39 gives Hint, 40 to 79 Undo, 80 to 94 Swap, 95
    // to 99 Shuffle. Moving a border by one makes a neighbouring case fail.
    const Case cases[] = {{0, PropType::Hint, 2},   {39, PropType::Hint, 2},  {40, PropType::Undo, 2},
                          {79, PropType::Undo, 2},  {80, PropType::Swap, 1},  {94, PropType::Swap, 1},
                          {95, PropType::Shuffle, 1}, {99, PropType::Shuffle, 1}};
    for (const Case& c : cases) {
        const DailyBonusDialog::Reward plain = DailyBonusDialog::RewardFor(c.roll, false);
        const DailyBonusDialog::Reward pass = DailyBonusDialog::RewardFor(c.roll, true);
        EXPECT_EQ(plain.propType, c.propType) << c.roll;
        EXPECT_EQ(plain.count, c.count) << c.roll;
        EXPECT_EQ(pass.propType, c.propType) << c.roll;
        EXPECT_EQ(pass.count, 2 * c.count) << c.roll;
    }
}

TEST_F(DailyBonusDialogTest, ASeededRunDrawsTheSameReward)
{
    Random::Seed(41);
    // Repeats the window's own draw by hand; both must use the first roll after the seed and the
    // same range to agree.
    const DailyBonusDialog::Reward expected = DailyBonusDialog::RewardFor(Random::Range(0, 100), false);
    GameObject* window = OpenWithSeed(41);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Dialog()->m_PropType, expected.propType);
    EXPECT_EQ(Dialog()->m_RewardNum, expected.count);
    EXPECT_EQ(TextOf(window, "NumText"), fmt::format("+{}", expected.count));
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"DailyBonus_Show"});
}

TEST_F(DailyBonusDialogTest, ClaimAddsTheDrawnProps)
{
    GameObject* window = OpenWithSeed(SeedFor(PropType::Undo));
    // Throws away the report of the window being shown, so that the click is at the front of the
    // next batch.
    TakeReports();
    Click(window, "ClaimBtn");
    EXPECT_EQ(Gained(PropType::Undo), 2);
    EXPECT_FALSE(IsOpen(DailyBonusDialog::Name));
    EXPECT_EQ(TakeReports().front(), "Click_DailyBonus_Claim");
}

TEST_F(DailyBonusDialogTest, TheVideoDoublesTheRewardAndTheLaterClaimAddsNothing)
{
    for (bool pass : {false, true}) {
        PlayerDataModule::Instance().SetTenPassIsGetPass(pass);
        // Gains add up over both rounds, so each round compares with the amount it started from.
        const int before = Gained(PropType::Undo);
        VideoReady();
        GameObject* window = OpenWithSeed(SeedFor(PropType::Undo));
        Click(window, "VideoBtn");
        EXPECT_EQ(m_Ads->m_Calls.back(), "ShowRewardedVideo GetProp");
        Reward();
        // The second callback for the same video must change nothing, otherwise the reward would
        // be doubled twice.
        Reward();
        CloseVideo();
        // The drawn Undo reward is 2, or 4 with the pass, and the video doubles it to 4 or 8.
        const int doubled = pass ? 8 : 4;
        EXPECT_EQ(TextOf(window, "NumText"), fmt::format("+{}", doubled));
        EXPECT_EQ(Gained(PropType::Undo) - before, doubled);
        EXPECT_FALSE(Find(window, "VideoBtn")->activeSelf());
        const auto* claim = static_cast<RectTransform*>(Find(window, "ClaimBtn")->transform());
        // With the video button hidden, the claim button has moved to this place.
        EXPECT_EQ(claim->anchoredPosition(), Vector2(0.0f, 260.0f));
        EXPECT_TRUE(IsOpen(DailyBonusDialog::Name));
        Click(window, "ClaimBtn");
        // The video has already paid, so the claim merely closes the window.
        EXPECT_EQ(Gained(PropType::Undo) - before, doubled) << "pass " << pass;
        RunFrames(30);
    }
}

TEST_F(DailyBonusDialogTest, AVideoWithoutRewardLeavesTheBonusAsItWas)
{
    VideoReady();
    GameObject* window = OpenWithSeed(SeedFor(PropType::Hint));
    Click(window, "VideoBtn");
    // The video closes without a reward callback: nothing is paid, and both the video and the
    // plain claim of 2 remain on offer.
    CloseVideo();
    EXPECT_TRUE(IsOpen(DailyBonusDialog::Name));
    EXPECT_TRUE(Find(window, "VideoBtn")->activeSelf());
    EXPECT_EQ(TextOf(window, "NumText"), "+2");
    EXPECT_EQ(Gained(PropType::Hint), 0);
    Click(window, "ClaimBtn");
    EXPECT_EQ(Gained(PropType::Hint), 2);
}

TEST_F(DailyBonusDialogTest, WithoutAVideoTheMessageShows)
{
    // VideoReady is not called, so no video can be shown; which reward the seed gives does not
    // matter.
    GameObject* window = OpenWithSeed(3);
    Click(window, "VideoBtn");
    EXPECT_TRUE(MessageShown(RewardedVideo::NoVideoMessage));
    EXPECT_TRUE(IsOpen(DailyBonusDialog::Name));
}

} // namespace
} // namespace pairwell
