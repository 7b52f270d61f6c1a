/*
 * Checks the season pass kept by PlayerDataModule: the season and its end, level, experience,
 * moons, and the rewards claimed on the free and the pass track. Tests set a state through
 * Profile(), move platform::Clock and then call something that looks at the date, such as
 * UpdatePassTime, AddTenPassExp or Relaunch. Relaunch gives a profile loaded again from the stored
 * values, and PlayerPrefsUtil is read or written directly to see or spoil what is stored. Where
 * reports are compared as a whole, TakeReports is called first to empty the list.
 */
#include "data/PlayerDataModule.h"

#include "support/ProfileTestEnvironment.h"
#include "data/PlayerPrefsUtil.h"
#include "rules/PassQuery.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/Random.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace pairwell {
namespace {

using platform::DateTime;
using platform::DateTimeKind;
using testing_support::ExpectIntsLiveUnderTheirKeys;
using testing_support::ProfileTest;
using testing_support::StoredIntCase;
using S = PassRewardState;

// In seconds, the unit Clock::Advance takes.
constexpr double Day = 86400.0;

class TenPassTest : public ProfileTest {
protected:
    DateTime Today() const { return DateTime(2026, 3, 4); }

    // A season at the given level with nothing claimed.
    void StartAtLevel(int level, int exp = 0)
    {
        // Sets level and experience and calls nothing that resets claims, moons or the pass, so a
        // second call in a test moves the same profile to another level.
        Profile().SetTenPassCurrentLevel(level);
        Profile().SetTenPassCurrentExp(exp);
    }

    // Reads the store and not the profile, so a claim held only in memory would be noticed.
    std::vector<int> StoredList(const char* key) { return PlayerPrefsUtil::GetIntList(key); }
};

TEST_F(TenPassTest, FirstStartOpensSeasonOneEndingInFourteenDays)
{
    PlayerDataModule& p = Profile();
    EXPECT_EQ(p.TenPassSeason(), 1);
    // Fourteen days after the start date of 4 March, at midnight whatever the hour of the first
    // start.
    EXPECT_EQ(p.TenPassEndTime(), DateTime(2026, 3, 18));
    EXPECT_EQ(PlayerPrefsUtil::GetDateTime("TenPassEndDate"), DateTime(2026, 3, 18));
    EXPECT_EQ(p.TenPassCurrentLevel(), 0);
    EXPECT_EQ(p.TenPassCurrentExp(), 0);
    EXPECT_EQ(p.TenPassCurrentMoon(), 0);
    EXPECT_FALSE(p.TenPassIsGetPass());
    EXPECT_FALSE(p.TenPassCurrentIsStart());
    EXPECT_FALSE(p.TenPassCurrentIsShowPass());
    EXPECT_EQ(p.GetPassRewardCount(), 0);
}

TEST_F(TenPassTest, ASeasonThatEndsWhileTheAppIsClosedIsReplacedAtTheNextLaunch)
{
    // Time away from the app with the season and end time expected afterwards. A new season counts
    // its fourteen days from the day of the launch: 40 days after 4 March is 13 April, which gives
    // 27 April.
    struct Case {
        double daysLater;
        int season;
        DateTime endTime;
    };
    const Case cases[] = {
        {13.0, 1, DateTime(2026, 3, 18)},        // the last day still belongs to season 1
        {13.0 + 15.0 / 24.0, 2, DateTime(2026, 4, 1)}, // just past midnight of the end date
        {40.0, 2, DateTime(2026, 4, 27)},        // a long absence skips no number
    };
    for (const Case& c : cases) {
        platform::Clock::SetNow(StartTime());
        PlayerDataModule& first = Relaunch();
        // The round before left its season in the store, so true is passed to clear it and begin
        // again at season 1.
        first.UpdatePassTime(true);
        StartAtLevel(3, 1200);
        first.SetTenPassCurrentMoon(2);
        // Has to come before the claims below, as the pass track stays locked without the pass.
        first.SetTenPassGetPass();
        first.SetTenPassCurrentIsStart(true);
        ASSERT_TRUE(first.ClaimTenPassReward(1, false).has_value());
        ASSERT_TRUE(first.ClaimTenPassReward(1, true).has_value());

        platform::Clock::Advance(c.daysLater * Day);
        // Loading alone must notice the ended season; no UpdatePassTime call follows.
        PlayerDataModule& next = Relaunch();
        EXPECT_EQ(next.TenPassSeason(), c.season) << c.daysLater;
        EXPECT_EQ(next.TenPassEndTime(), c.endTime) << c.daysLater;
        const bool rolled = c.season == 2;
        EXPECT_EQ(next.TenPassCurrentLevel(), rolled ? 0 : 3);
        EXPECT_EQ(next.TenPassCurrentExp(), rolled ? 0 : 1200);
        EXPECT_EQ(next.TenPassCurrentMoon(), rolled ? 0 : 2);
        EXPECT_EQ(next.TenPassIsGetPass(), !rolled) << "the pass is bound to its season";
        EXPECT_EQ(next.TenPassCurrentIsStart(), !rolled);
        // Never set by this test: a profile that owns the pass gets this flag when the season is
        // checked.
        EXPECT_EQ(next.TenPassCurrentIsShowPass(), !rolled);
        EXPECT_EQ(next.GetPassRewardCount(), rolled ? 0 : 2);
        // After a rollover the level is 0, so slot 1 is not just unclaimed but locked again.
        EXPECT_EQ(next.GetTenPassState(1, false), rolled ? S::Locked : S::Awarded);
        EXPECT_EQ(StoredList("TenPassGetFreeReward").empty(), rolled);
        EXPECT_EQ(StoredList("TenPassGetPassReward").empty(), rolled);
    }
}

TEST_F(TenPassTest, ClearingStartsOverAtSeasonOne)
{
    Profile().SetTenPassSeason(6);
    // true throws the running season away and starts the numbering over. With false, season 6
    // would stay until its end and then be followed by 7.
    Profile().UpdatePassTime(true);
    EXPECT_EQ(Profile().TenPassSeason(), 1);
    EXPECT_EQ(Profile().TenPassEndTime(), DateTime(2026, 3, 18));
}

TEST_F(TenPassTest, UserLevelSurvivesANewSeason)
{
    // 5000 experience is the price of one level, and it raises the season level and the user level
    // together.
    Profile().AddTenPassExp(5000);
    // Lands on the end date itself, which already belongs to the next season.
    platform::Clock::Advance(14 * Day);
    Profile().UpdatePassTime(false);
    EXPECT_EQ(Profile().TenPassCurrentLevel(), 0);
    EXPECT_EQ(Profile().UserLevel(), 1);
}

// The columns are the experience before, the amount added, the levels gained and the experience
// left. For 4999 + 10001 the sum is 15000; one level takes 5000 and 10000 stay, though that would
// pay for two more. Zero and negative amounts change nothing.
TEST_F(TenPassTest, ExperienceRaisesAtMostOneLevelACallAndKeepsTheRest)
{
    struct Case {
        int startExp;
        int add;
        int levels;
        int exp;
    };
    const Case cases[] = {
        {0, 0, 0, 0},         {0, -40, 0, 0},      {0, 16, 0, 16},      {4999, 1, 1, 0},
        {4999, 2, 1, 1},      {0, 5000, 1, 0},     {4999, 10001, 1, 10000}, {2500, 12600, 1, 10100},
    };
    for (const Case& c : cases) {
        StartAtLevel(4, c.startExp);
        Profile().SetUserLevel(10);
        // Leaves only the reports of the call under test, since the list is compared as a whole.
        TakeReports();
        Profile().AddTenPassExp(c.add);
        EXPECT_EQ(Profile().TenPassCurrentLevel(), 4 + c.levels) << c.startExp << "+" << c.add;
        EXPECT_EQ(Profile().UserLevel(), 10 + c.levels) << c.startExp << "+" << c.add;
        EXPECT_EQ(Profile().TenPassCurrentExp(), c.exp) << c.startExp << "+" << c.add;
        std::vector<std::string> expected;
        // Runs once if a level was gained and otherwise not at all, so a call without a level must
        // report nothing.
        for (int level = 5; level <= 4 + c.levels; ++level)
            expected.push_back(fmt::format("TenPass_Level_Up param={}", level));
        EXPECT_EQ(TakeReports(), expected) << c.startExp << "+" << c.add;
    }
}

TEST_F(TenPassTest, ACarriedRemainderRaisesOneLevelAtEachLaterAddition)
{
    StartAtLevel(4, 4999);
    // 4999 + 10001 = 15000 makes level 5 with 10000 left. Adding 1 gives 10001, so level 6 with
    // 5001; adding 1 again gives 5002, so level 7 with 2.
    Profile().AddTenPassExp(10001);
    Profile().AddTenPassExp(1);
    EXPECT_EQ(Profile().TenPassCurrentLevel(), 6);
    EXPECT_EQ(Profile().TenPassCurrentExp(), 5001);
    Profile().AddTenPassExp(1);
    EXPECT_EQ(Profile().TenPassCurrentLevel(), 7);
    EXPECT_EQ(Profile().TenPassCurrentExp(), 2);
}

TEST_F(TenPassTest, ExperienceAfterTheSeasonEndedCountsForTheNewSeason)
{
    StartAtLevel(7, 4000);
    platform::Clock::Advance(15 * Day);
    // The season has to be replaced before the experience is added. The other way round, 4000 +
    // 1500 would buy a level in the ended season and the 1500 would be lost to the new one.
    Profile().AddTenPassExp(1500);
    EXPECT_EQ(Profile().TenPassSeason(), 2);
    EXPECT_EQ(Profile().TenPassCurrentLevel(), 0);
    EXPECT_EQ(Profile().TenPassCurrentExp(), 1500);
}

// The first moon needs 500 experience and each level then allows one more, so level 5 allows six:
// with 5 moons one is due, with 6 none. The limit is 35, which is why level 40 with 35 moons gets
// nothing.
TEST_F(TenPassTest, MoonsComeAfterFiveHundredExperienceThenOnePerLevel)
{
    struct Case {
        int level;
        int exp;
        int moons;
        bool due;
    };
    const Case cases[] = {
        {0, 499, 0, false}, {0, 500, 0, true},   {0, 4999, 1, false}, {1, 0, 1, true},
        {1, 0, 2, false},   {3, 0, 3, true},     {34, 0, 34, true},   {40, 0, 35, false},
        {5, 0, 5, true},    {5, 0, 6, false},
    };
    for (const Case& c : cases) {
        StartAtLevel(c.level, c.exp);
        Profile().SetTenPassCurrentMoon(c.moons);
        // Asking also takes the moon: a true answer raises the stored count by one, so the call
        // can't be repeated just to look.
        EXPECT_EQ(Profile().ShowCurrentLevelMoon(), c.due) << c.level << "/" << c.exp << "/" << c.moons;
        EXPECT_EQ(Profile().TenPassCurrentMoon(), c.moons + (c.due ? 1 : 0));
    }
}

TEST_F(TenPassTest, AtMostThirtyFiveMoonsASeason)
{
    StartAtLevel(100, 0);
    int moons = 0;
    // Ends because every true answer uses up one moon. With no experience and no moon yet, even
    // level 100 gets none.
    while (Profile().ShowCurrentLevelMoon())
        ++moons;
    EXPECT_EQ(moons, 0) << "no moon before the first 500 experience";
    Profile().SetTenPassCurrentExp(500);
    while (Profile().ShowCurrentLevelMoon())
        ++moons;
    EXPECT_EQ(moons, 35);
}

TEST_F(TenPassTest, SlotsUnlockWithTheLevelAndThePassTrackNeedsThePass)
{
    StartAtLevel(3);
    // Covers the 30 ordinary slots, 0 to 29. Slot 0 is open from level 0 on, so level 3 opens four
    // of them; index 30 stands for the extras and follows other rules.
    for (int index = 0; index < 30; ++index) {
        EXPECT_EQ(Profile().GetTenPassState(index, false), index <= 3 ? S::Unlocked : S::Locked) << index;
        EXPECT_EQ(Profile().GetTenPassState(index, true), S::Locked) << index;
    }
    Profile().SetTenPassGetPass();
    for (int index = 0; index < 30; ++index)
        EXPECT_EQ(Profile().GetTenPassState(index, true), index <= 3 ? S::Unlocked : S::Locked) << index;
}

TEST_F(TenPassTest, BuyingThePassRefreshesThePassInfo)
{
    int refreshes = 0;
    const int listener = 0;
    // The two addresses identify the listener, and RemoveEvent below passes the same pair with an
    // empty callback. It must be removed before the test returns, because the callback refers to a
    // local variable.
    EventManager::Instance().RegisterEvent(EventNames::TENPASS_REFRESH_PASSINFO,
                                           {&listener, &refreshes, [&](const EventInfo&) { ++refreshes; }});
    Profile().SetTenPassGetPass();
    EventManager::Instance().RemoveEvent(EventNames::TENPASS_REFRESH_PASSINFO, {&listener, &refreshes, {}});
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(Profile().TenPassIsGetPass());
    EXPECT_EQ(PlayerPrefsUtil::GetString("TenPassIsGetPass"), "1");
}

TEST_F(TenPassTest, APassBoughtAfterTheSeasonEndedBelongsToTheNewSeason)
{
    // Opens season 1 before the clock moves, so that there is a season to run out.
    Profile();
    platform::Clock::Advance(14 * Day);
    // Must move to season 2 before it records the pass; a pass recorded first would be wiped with
    // the ended season.
    Profile().SetTenPassGetPass();
    EXPECT_EQ(Profile().TenPassSeason(), 2);
    // Checks the date once more, to show that the pass isn't dropped by a later look at the
    // season.
    Profile().AddTenPassExp(10);
    EXPECT_TRUE(Profile().TenPassIsGetPass());
}

TEST_F(TenPassTest, OwningThePassMarksTheOfferShownAtTheNextCheck)
{
    // Only sets the flag. The offer is marked as shown by the next date check and not by this
    // call, as the two expectations around that check show.
    Profile().SetTenPassIsGetPass(true);
    EXPECT_FALSE(Profile().TenPassCurrentIsShowPass());
    Profile().UpdatePassTime(false);
    EXPECT_TRUE(Profile().TenPassCurrentIsShowPass());
}

TEST_F(TenPassTest, TheRulesAskTheProfileWhetherThePassIsOwned)
{
    Profile();
    EXPECT_FALSE(PassQuery::IsPassOwned());
    Profile().SetTenPassGetPass();
    EXPECT_TRUE(PassQuery::IsPassOwned());
    // PassQuery must follow the profile through the rollover: the pass ends with its season, and a
    // remembered answer would still say it is owned.
    platform::Clock::Advance(14 * Day);
    Profile().UpdatePassTime(false);
    EXPECT_FALSE(PassQuery::IsPassOwned());
}

TEST_F(TenPassTest, AFreeClaimGrantsItsPropsOnceAndReportsIt)
{
    StartAtLevel(1);
    int swapCalls = 0;
    Profile().AddUpdateNumEvent(PropType::Swap, {this, [&] { ++swapCalls; }}, true);
    TakeReports();

    const auto items = Profile().ClaimTenPassReward(1, false);
    ASSERT_TRUE(items.has_value());
    // Slot 1 of the free track holds one Swap, which takes the stock from 2 to 3.
    EXPECT_EQ(*items, (std::vector<RewardInfo>{{RewardType::Swap, 1, 0}}));
    EXPECT_EQ(Profile().SwapNum(), 3);
    EXPECT_EQ(swapCalls, 1);
    // The granted prop is reported first and the claim after it; Swap goes by the name Change in
    // the report.
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"Earn Change|1|Reward|TenPass", "TenPass_GetReward param=Free_1"}));
    EXPECT_EQ(StoredList("TenPassGetFreeReward"), std::vector<int>{1});
    EXPECT_EQ(Profile().GetTenPassState(1, false), S::Awarded);

    // A repeated claim returns an empty optional and must not pay, report or store the slot a
    // second time.
    EXPECT_FALSE(Profile().ClaimTenPassReward(1, false).has_value());
    EXPECT_EQ(Profile().SwapNum(), 3);
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_EQ(StoredList("TenPassGetFreeReward"), std::vector<int>{1});
}

TEST_F(TenPassTest, ClaimsThatAreNotUnlockedChangeNothing)
{
    struct Case {
        int index;
        bool isPass;
    };
    StartAtLevel(2);
    // At level 2 without the pass, slots 3 and 29 are above the level, 0 and 2 lack the pass, the
    // extras behind 30 start at level 30, and -1 and 31 are no slots at all.
    const Case cases[] = {{3, false}, {29, false}, {0, true}, {2, true}, {30, false}, {30, true}, {-1, false}, {31, false}};
    TakeReports();
    for (const Case& c : cases) {
        EXPECT_FALSE(Profile().ClaimTenPassReward(c.index, c.isPass).has_value()) << c.index << " " << c.isPass;
    }
    // 10 is the sum of props a new profile starts with, so a grant of any kind would show.
    EXPECT_EQ(Profile().UndoNum() + Profile().ShuffleNum() + Profile().SwapNum() + Profile().HintNum(), 10);
    EXPECT_TRUE(TakeReports().empty());
    EXPECT_EQ(Profile().GetPassRewardCount(), 0);
}

TEST_F(TenPassTest, ThePassTrackIsClaimedSeparatelyFromTheFreeTrack)
{
    StartAtLevel(4);
    Profile().SetTenPassGetPass();
    TakeReports();
    const auto items = Profile().ClaimTenPassReward(4, true);
    ASSERT_TRUE(items.has_value());
    EXPECT_EQ(*items, (std::vector<RewardInfo>{{RewardType::Undo, 1, 0}, {RewardType::Shuffle, 1, 0},
                                                {RewardType::Swap, 1, 0}, {RewardType::Hint, 3, 0}}));
    // Only the last report is looked at, since those for the granted props come before it.
    EXPECT_EQ(TakeReports().back(), "TenPass_GetReward param=Pass_4");
    EXPECT_EQ(StoredList("TenPassGetPassReward"), std::vector<int>{4});
    EXPECT_EQ(Profile().GetTenPassState(4, true), S::Awarded);
    EXPECT_EQ(Profile().GetTenPassState(4, false), S::Unlocked);
    EXPECT_TRUE(Profile().ClaimTenPassReward(4, false).has_value());
    EXPECT_EQ(Profile().GetPassRewardCount(), 2);
    // Totals after both tracks. Shuffle starts at 2 and gets one from each track, while Swap
    // starts at 2 and gets one from the pass track alone.
    EXPECT_EQ(Profile().UndoNum(), 4);
    EXPECT_EQ(Profile().ShuffleNum(), 4);
    EXPECT_EQ(Profile().SwapNum(), 3);
    EXPECT_EQ(Profile().HintNum(), 7);
}

TEST_F(TenPassTest, ClaimsAreRememberedAcrossLaunches)
{
    StartAtLevel(5);
    Profile().SetTenPassGetPass();
    ASSERT_TRUE(Profile().ClaimTenPassReward(0, false));
    ASSERT_TRUE(Profile().ClaimTenPassReward(5, true));
    PlayerDataModule& next = Relaunch();
    EXPECT_EQ(next.GetTenPassState(0, false), S::Awarded);
    EXPECT_EQ(next.GetTenPassState(5, true), S::Awarded);
    // The lists are stored apart, so the pass claim of slot 5 must not come back as a claim on the
    // free track.
    EXPECT_EQ(next.GetTenPassState(5, false), S::Unlocked);
    EXPECT_FALSE(next.ClaimTenPassReward(0, false).has_value());
    EXPECT_EQ(next.GetPassRewardCount(), 2);
}

// All extras are claimed through index 30. What is stored and reported is the running number, so
// at level 32 three claims in a row become 30, 31 and 32.
TEST_F(TenPassTest, ExtrasAreClaimedOneAfterTheOtherUpToTheLevel)
{
    StartAtLevel(29);
    EXPECT_EQ(Profile().GetTenPassState(30, false), S::Locked);
    EXPECT_EQ(Profile().GetPassExtraNum(), 0);

    StartAtLevel(32);
    for (int extra = 30; extra <= 32; ++extra) {
        EXPECT_EQ(Profile().GetTenPassState(30, false), S::Unlocked) << extra;
        TakeReports();
        const auto items = Profile().ClaimTenPassReward(30, false);
        ASSERT_TRUE(items.has_value()) << extra;
        // The props are drawn at random, so the test adds up how many there are and doesn't ask
        // which.
        int count = 0;
        for (const RewardInfo& item : *items)
            count += item.m_Count;
        EXPECT_EQ(count, 2);
        EXPECT_EQ(TakeReports().back(), fmt::format("TenPass_GetReward param=Free_{}", extra));
    }
    EXPECT_EQ(StoredList("TenPassGetFreeReward"), (std::vector<int>{30, 31, 32}));
    EXPECT_EQ(Profile().GetPassExtraNum(), 3);
    // Awarded means that nothing is left at this level, not that the slot is finished: level 33
    // opens it again below.
    EXPECT_EQ(Profile().GetTenPassState(30, false), S::Awarded);
    EXPECT_EQ(Profile().GetTenPassState(30, true), S::Awarded);
    EXPECT_FALSE(Profile().ClaimTenPassReward(30, false).has_value());

    Profile().SetTenPassCurrentLevel(33);
    EXPECT_EQ(Profile().GetTenPassState(30, false), S::Unlocked);
}

TEST_F(TenPassTest, PassOwnersDrawFourRandomPropsPerExtraButRecordItOnTheFreeList)
{
    // Fixes the random draws so that every run of the test sees the same props.
    Random::Seed(11);
    // Well above the last extra. The claims stop after five, 30 to 34, because of the limit and
    // not because of the level.
    StartAtLevel(40);
    Profile().SetTenPassGetPass();
    for (int extra = 30; extra <= 34; ++extra) {
        // With the pass an extra gives four props where the free track gives two. It goes on the
        // free list, so the same extra can't be drawn once per track.
        const auto items = Profile().ClaimTenPassReward(30, true);
        ASSERT_TRUE(items.has_value()) << extra;
        int count = 0;
        for (const RewardInfo& item : *items)
            count += item.m_Count;
        EXPECT_EQ(count, 4);
    }
    EXPECT_EQ(StoredList("TenPassGetFreeReward"), (std::vector<int>{30, 31, 32, 33, 34}));
    EXPECT_TRUE(StoredList("TenPassGetPassReward").empty());
    EXPECT_EQ(Profile().GetPassExtraNum(), 5);
    EXPECT_EQ(Profile().GetTenPassState(30, true), S::Awarded);
    EXPECT_FALSE(Profile().ClaimTenPassReward(30, true).has_value());
    // Four props a draw, none of them Shuffle.
    EXPECT_EQ(Profile().ShuffleNum(), 2);
    // 8 is the starting stock of these three, and five draws of four props add 20.
    EXPECT_EQ(Profile().UndoNum() + Profile().SwapNum() + Profile().HintNum(), 8 + 20);
}

TEST_F(TenPassTest, SeasonValuesLiveUnderTheirKeys)
{
    PlayerDataModule& p = Profile();
    const StoredIntCase cases[] = {
        {"TenPassSeason", [&](int v) { p.SetTenPassSeason(v); }, [&] { return p.TenPassSeason(); }},
        {"TenPassCurrentLevel", [&](int v) { p.SetTenPassCurrentLevel(v); }, [&] { return p.TenPassCurrentLevel(); }},
        {"TenPassCurrentExp", [&](int v) { p.SetTenPassCurrentExp(v); }, [&] { return p.TenPassCurrentExp(); }},
        {"TenPassCurrentMoon", [&](int v) { p.SetTenPassCurrentMoon(v); }, [&] { return p.TenPassCurrentMoon(); }},
        {"PassLevel_{0}", [&](int v) { p.SetPassLevelCount(v); }, [&] { return p.PassLevelCount(); }},
    };
    // Works through the setter, the getter and the stored key of every row, so a value kept under
    // another key would be found.
    ExpectIntsLiveUnderTheirKeys(cases, 23, 4);
    p.SetTenPassCurrentIsStart(true);
    p.SetTenPassCurrentIsShowPass(true);
    // Yes-or-no values are stored as text, here "1" for true.
    EXPECT_EQ(PlayerPrefsUtil::GetString("TenPassCurrentIsStart"), "1");
    EXPECT_EQ(PlayerPrefsUtil::GetString("TenPassCurrentIsShowPass"), "1");
    EXPECT_EQ(p.PassLevelCount(), 4);
}

TEST_F(TenPassTest, AnUnreadableEndDateKeepsTheRunningSeasonWithItsPassAndClaims)
{
    platform::Clock::Advance(5 * Day);
    Profile().SetTenPassSeason(3);
    StartAtLevel(6, 700);
    Profile().SetTenPassGetPass();
    ASSERT_TRUE(Profile().ClaimTenPassReward(2, false).has_value());
    ASSERT_TRUE(Profile().ClaimTenPassReward(4, true).has_value());
    // Written after the claims and before the relaunch, so the bad text is what the next profile
    // finds.
    PlayerPrefsUtil::SetString("TenPassEndDate", "not a date");

    // Has to exist before Relaunch, as the warning is logged while the profile loads.
    testsupport::LogCapture log;
    PlayerDataModule& next = Relaunch();
    EXPECT_TRUE(log.Contains("not a date", platform::LogLevel::Warning));
    EXPECT_EQ(next.TenPassSeason(), 3);
    EXPECT_EQ(next.TenPassCurrentLevel(), 6);
    EXPECT_EQ(next.TenPassCurrentExp(), 700);
    EXPECT_TRUE(next.TenPassIsGetPass());
    EXPECT_EQ(next.GetTenPassState(2, false), S::Awarded);
    EXPECT_EQ(next.GetTenPassState(4, true), S::Awarded);
    // No later end than a season starting today can have; stored again in the readable form.
    EXPECT_EQ(next.TenPassEndTime(), DateTime(2026, 3, 23));
    EXPECT_EQ(PlayerPrefsUtil::GetDateTime("TenPassEndDate"), DateTime(2026, 3, 23));
    // Today is 9 March, so 14 days reach the repaired end of 23 March and the season rolls over
    // once, from 3 to 4.
    platform::Clock::Advance(14 * Day);
    next.UpdatePassTime(false);
    EXPECT_EQ(next.TenPassSeason(), 4);
}

TEST_F(TenPassTest, AnUnreadableEndDateBeforeAnySeasonOpensSeasonOne)
{
    // Set before the profile is first asked for. With no season stored there is nothing to keep,
    // so season 1 opens as on a first start.
    PlayerPrefsUtil::SetString("TenPassEndDate", "not a date");
    EXPECT_EQ(Profile().TenPassSeason(), 1);
    EXPECT_EQ(Profile().TenPassEndTime(), DateTime(2026, 3, 18));
}

TEST_F(TenPassTest, ABadPieceOfAStoredClaimListLeavesTheOtherClaimsClaimed)
{
    StartAtLevel(5);
    Profile().SetTenPassGetPass();
    // Each piece is read on its own: the first list yields 1 and 3, the second only 2, as the
    // empty piece and "?4" are dropped. That makes the three claims counted below.
    PlayerPrefsUtil::SetString("TenPassGetFreeReward", "1,x,3");
    PlayerPrefsUtil::SetString("TenPassGetPassReward", "2,,?4");
    PlayerDataModule& next = Relaunch();
    EXPECT_EQ(next.GetTenPassState(1, false), S::Awarded);
    EXPECT_EQ(next.GetTenPassState(3, false), S::Awarded);
    EXPECT_EQ(next.GetTenPassState(2, false), S::Unlocked);
    EXPECT_EQ(next.GetTenPassState(2, true), S::Awarded);
    EXPECT_FALSE(next.ClaimTenPassReward(1, false).has_value());
    EXPECT_FALSE(next.ClaimTenPassReward(2, true).has_value());
    EXPECT_EQ(next.GetPassRewardCount(), 3);
}

// Sums that would pass the largest int have to stop there, since signed overflow is undefined in
// C++. For the experience case Max - 10 + 100 is held at Max, then one level takes 5000, which
// leaves Max - 5000.
TEST_F(TenPassTest, StoredValuesAtTheTopOfTheIntegerRangeStayThere)
{
    constexpr int Max = std::numeric_limits<int>::max();
    struct Case {
        const char* name;
        // Runs on a profile at season Max, level 1, no experience and user level 3; the numbers
        // that follow are what must be found afterwards.
        std::function<void(PlayerDataModule&)> change;
        int season;
        int level;
        int exp;
        int userLevel;
    };
    using P = PlayerDataModule;
    const Case cases[] = {
        {"season after an expired end", [](P& p) { platform::Clock::Advance(15 * Day); p.UpdatePassTime(false); },
         Max, 0, 0, 3},
        {"experience", [](P& p) { p.SetTenPassCurrentExp(Max - 10); p.AddTenPassExp(100); }, Max, 2, Max - 5000, 4},
        {"level", [](P& p) { p.SetTenPassCurrentLevel(Max); p.AddTenPassExp(5000); }, Max, Max, 0, 4},
        {"user level", [](P& p) { p.SetUserLevel(Max); p.AddTenPassExp(5000); }, Max, 2, 0, Max},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Clock::SetNow(StartTime());
        PlayerDataModule& p = Relaunch();
        // Each round inherits the stored profile of the round before, so every value that a case
        // changes is set again before its change runs.
        p.SetTenPassSeason(Max);
        StartAtLevel(1);
        p.SetUserLevel(3);
        c.change(p);
        EXPECT_EQ(p.TenPassSeason(), c.season);
        EXPECT_EQ(p.TenPassCurrentLevel(), c.level);
        EXPECT_EQ(p.TenPassCurrentExp(), c.exp);
        EXPECT_EQ(p.UserLevel(), c.userLevel);
    }
}

} // namespace
} // namespace pairwell
