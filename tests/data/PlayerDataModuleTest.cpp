/*
 * Checks the player's saved data: prop counts, switches, flags and per-mode statistics. Profile()
 * gives the module under test, and most tests change a value through it, then compare what its
 * getters return with what PlayerPrefsUtil holds under the key. The prop tests follow one call
 * through three effects: the stored count, the update listeners of that kind, and the report line
 * fetched with TakeReports(). Listener tests fix how an action is matched on removal, and the last
 * ones pin clamping at the integer limits and the spelling of keys.
 */
#include "data/PlayerDataModule.h"

#include "support/ProfileTestEnvironment.h"
#include "data/PlayerPrefsUtil.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>

namespace pairwell {
namespace {

using testing_support::ExpectIntsLiveUnderTheirKeys;
using testing_support::ProfileTest;
using testing_support::StoredIntCase;

class PlayerDataModuleTest : public ProfileTest {
protected:
    // Counts calls of each prop kind's listeners.
    int m_Calls[4] = {};
    // Registers one lambda per kind, with the fixture as target. The loop variable is captured by
    // value, because the lambda runs long after the loop has ended. The cast relies on the four
    // kinds having the values 0 to 3, which is also how m_Calls is indexed.
    void ListenToEveryKind()
    {
        for (int kind = 0; kind < 4; ++kind)
            Profile().AddUpdateNumEvent(static_cast<PropType>(kind), {this, [this, kind] { ++m_Calls[kind]; }}, true);
    }
};

TEST_F(PlayerDataModuleTest, FreshInstallHoldsTheDefaults)
{
    // Undo and hint start at 3, shuffle and swap at 2. Later tests start from these numbers
    // without setting them, such as the before column of the UseProp table, so a changed default
    // has to be changed there too.
    PlayerDataModule& p = Profile();
    EXPECT_EQ(p.UndoNum(), 3);
    EXPECT_EQ(p.ShuffleNum(), 2);
    EXPECT_EQ(p.SwapNum(), 2);
    EXPECT_EQ(p.HintNum(), 3);
    EXPECT_TRUE(p.MusicState());
    EXPECT_TRUE(p.SoundState());
    EXPECT_TRUE(p.DragState());
    EXPECT_FALSE(p.IsSubscribed());
    EXPECT_FALSE(p.IsIAPUser());
    EXPECT_FALSE(p.QualityAdRevenueUser());
    EXPECT_EQ(p.UserLevel(), 0);
    for (GameMode mode : {GameMode::Classic, GameMode::Dynamic, GameMode::Survival}) {
        EXPECT_EQ(p.GetTotalScore(mode), 0);
        EXPECT_EQ(p.GetHighestScore(mode), 0);
        EXPECT_EQ(p.GetFastestTime(mode), 0);
        EXPECT_EQ(p.GetModeDoneNum(mode), 0);
        EXPECT_EQ(p.GetTotalPairNum(mode), 0);
        EXPECT_EQ(p.GetTotalTime(mode), 0);
    }
}

TEST_F(PlayerDataModuleTest, IntegerValuesLiveUnderTheirKeys)
{
    PlayerDataModule& p = Profile();
    // Some keys differ from the accessor names: undo is kept under PropRollbackNum and swap under
    // PropChangeNum. Renaming a key to match its accessor would make counts already saved under
    // the old key read as defaults.
    const StoredIntCase cases[] = {
        {"PropRollbackNum", [&](int v) { p.SetUndoNum(v); }, [&] { return p.UndoNum(); }},
        {"PropShuffleNum", [&](int v) { p.SetShuffleNum(v); }, [&] { return p.ShuffleNum(); }},
        {"PropChangeNum", [&](int v) { p.SetSwapNum(v); }, [&] { return p.SwapNum(); }},
        {"PropHintNum", [&](int v) { p.SetHintNum(v); }, [&] { return p.HintNum(); }},
        {"UserLevel", [&](int v) { p.SetUserLevel(v); }, [&] { return p.UserLevel(); }},
    };
    // Neither number is a default, so a getter on the wrong key cannot pass.
    ExpectIntsLiveUnderTheirKeys(cases, 17, 29);
}

TEST_F(PlayerDataModuleTest, SwitchesAndFlagsAreStoredAsOneOrZero)
{
    struct Case {
        const char* key;
        std::function<void(bool)> set;
        std::function<bool()> get;
    };
    PlayerDataModule& p = Profile();
    const Case cases[] = {
        {"MusicState", [&](bool v) { p.SetMusicState(v); }, [&] { return p.MusicState(); }},
        {"SoundState", [&](bool v) { p.SetSoundState(v); }, [&] { return p.SoundState(); }},
        {"DragState", [&](bool v) { p.SetDragState(v); }, [&] { return p.DragState(); }},
        {"IsSubscribed", [&](bool v) { p.SetIsSubscribed(v); }, [&] { return p.IsSubscribed(); }},
        {"IsIAPUser", [&](bool v) { p.SetIsIAPUser(v); }, [&] { return p.IsIAPUser(); }},
        {"QualityAdRevenueUser", [&](bool v) { p.SetQualityAdRevenueUser(v); }, [&] { return p.QualityAdRevenueUser(); }},
    };
    for (const Case& c : cases) {
        for (bool value : {true, false}) {
            c.set(value);
            // The raw text is checked before the getter, so a setter and getter that agreed on
            // some other encoding would still fail here.
            EXPECT_EQ(PlayerPrefsUtil::GetString(c.key), value ? "1" : "0") << c.key;
            EXPECT_EQ(c.get(), value) << c.key;
        }
        // Text other than "1" means off, not "use the default". The music, sound and drag switches
        // show the difference: they default to on, yet "true" reads as off.
        PlayerPrefsUtil::SetString(c.key, "true");
        EXPECT_FALSE(c.get()) << c.key << " reads only \"1\" as on";
    }
}

TEST_F(PlayerDataModuleTest, PropNumOfEachKind)
{
    PlayerDataModule& p = Profile();
    // Four different counts, none of them a default, so two kinds crossed in the lookup would show
    // up.
    p.SetUndoNum(5);
    p.SetShuffleNum(6);
    p.SetSwapNum(7);
    p.SetHintNum(8);
    EXPECT_EQ(p.GetPropNum(PropType::Undo), 5);
    EXPECT_EQ(p.GetPropNum(PropType::Shuffle), 6);
    EXPECT_EQ(p.GetPropNum(PropType::Swap), 7);
    EXPECT_EQ(p.GetPropNum(PropType::Hint), 8);
    // 4 and -1 lie just outside the known kinds on either side. Such a value gives 0 and no error,
    // so a caller cannot tell it from an empty count.
    EXPECT_EQ(p.GetPropNum(static_cast<PropType>(4)), 0);
    EXPECT_EQ(p.GetPropNum(static_cast<PropType>(-1)), 0);
}

TEST_F(PlayerDataModuleTest, UsePropSpendsOneTellsItsListenersAndReports)
{
    struct Case {
        PropType type;
        const char* key;
        // The count the kind has when nothing has been stored yet; each kind is used once, so the
        // rows do not affect each other.
        int before;
        // Report parts are separated by bars: the direction with the prop's report name, the
        // amount, the resource type, and the place the caller passed in. The report names follow
        // the key names, Rollback and Change, not the enum names.
        const char* report;
    };
    const Case cases[] = {
        {PropType::Undo, "PropRollbackNum", 3, "Spend Rollback|1|Spend|Classic"},
        {PropType::Shuffle, "PropShuffleNum", 2, "Spend Shuffle|1|Spend|Classic"},
        {PropType::Swap, "PropChangeNum", 2, "Spend Change|1|Spend|Classic"},
        {PropType::Hint, "PropHintNum", 3, "Spend Hint|1|Spend|Classic"},
    };
    ListenToEveryKind();
    for (const Case& c : cases) {
        // Drops reports left by earlier steps, so the comparison below sees only those of this one
        // call.
        TakeReports();
        // The counters keep growing over the whole table, so each row compares against a snapshot
        // taken just before its call.
        const int calls[4] = {m_Calls[0], m_Calls[1], m_Calls[2], m_Calls[3]};
        Profile().UseProp(c.type, ResourceType::Spend, "Classic");
        // The fallback -100 cannot be mistaken for a real result: if nothing had been written
        // under the key, the check would fail. For undo the stored count goes from 3 to 2.
        EXPECT_EQ(PlayerPrefsUtil::GetInt(c.key, -100), c.before - 1) << c.key;
        // Only the used kind's counter may rise, and by exactly one; the other three must equal
        // their snapshot.
        for (int kind = 0; kind < 4; ++kind)
            EXPECT_EQ(m_Calls[kind], calls[kind] + (kind == static_cast<int>(c.type) ? 1 : 0)) << c.key;
        EXPECT_EQ(TakeReports(), std::vector<std::string>{c.report});
    }
}

TEST_F(PlayerDataModuleTest, UsePropHasNoLowerBound)
{
    // Spending from 0 stores -1. UseProp does not check the balance, so a caller that needs a
    // floor must look at the count first.
    Profile().SetHintNum(0);
    Profile().UseProp(PropType::Hint, ResourceType::Spend, "Dynamic");
    EXPECT_EQ(Profile().HintNum(), -1);
}

TEST_F(PlayerDataModuleTest, UsePropOfAnUnknownKindStoresNothingAndReportsNoCurrency)
{
    ListenToEveryKind();
    // With kind 7 no count changes and no listener runs, but a report still goes out, with nothing
    // after "Spend " where the prop name would stand.
    Profile().UseProp(static_cast<PropType>(7), ResourceType::Spend, "Survival");
    EXPECT_EQ(Profile().UndoNum(), 3);
    EXPECT_EQ(Profile().ShuffleNum(), 2);
    EXPECT_EQ(Profile().SwapNum(), 2);
    EXPECT_EQ(Profile().HintNum(), 3);
    EXPECT_EQ(m_Calls[0] + m_Calls[1] + m_Calls[2] + m_Calls[3], 0);
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"Spend |1|Spend|Survival"});
}

TEST_F(PlayerDataModuleTest, AddPropGrantsAndReportsOnlyAPositiveCount)
{
    struct Case {
        int addNum;
        bool isUpdateNum;
        int expectedNum;
        int expectedCalls;
        std::vector<std::string> reports;
    };
    // A count of zero or less leaves the number at 2, calls no listener and reports nothing, even
    // with isUpdateNum set. A positive count is always stored and reported, 2 + 4 = 6; isUpdateNum
    // decides only whether listeners are told.
    const Case cases[] = {
        {0, true, 2, 0, {}},
        {-3, true, 2, 0, {}},
        {4, false, 6, 0, {"Earn Change|4|Reward|TenPass"}},
        {4, true, 6, 1, {"Earn Change|4|Reward|TenPass"}},
    };
    for (const Case& c : cases) {
        Profile().SetSwapNum(2);
        m_Calls[2] = 0;
        TakeReports();
        // Kept in a variable because removal below needs this same action: a second lambda with
        // the same body would not match it.
        const UpdateNumAction countSwap{this, [this] { ++m_Calls[2]; }};
        Profile().AddUpdateNumEvent(PropType::Swap, countSwap, true);
        Profile().AddProp(PropType::Swap, c.addNum, ResourceType::Reward, AnalyticPropCart::TenPass, c.isUpdateNum);
        // Taken off again in each row, so a listener left from an earlier row cannot add to the
        // single call the last row expects.
        Profile().AddUpdateNumEvent(PropType::Swap, countSwap, false);
        EXPECT_EQ(Profile().SwapNum(), c.expectedNum) << c.addNum;
        EXPECT_EQ(m_Calls[2], c.expectedCalls) << c.addNum << " " << c.isUpdateNum;
        EXPECT_EQ(TakeReports(), c.reports) << c.addNum;
    }
}

TEST_F(PlayerDataModuleTest, AddPropReportsTheResourceTypeAndCartByName)
{
    // Both counts start from their defaults: undo 3 + 2 = 5, hint 3 + 3 = 6. The reports come back
    // in the order of the calls.
    Profile().AddProp(PropType::Undo, 2, ResourceType::IAP, AnalyticPropCart::IAP, true);
    Profile().AddProp(PropType::Hint, 3, ResourceType::Reward, AnalyticPropCart::DailyVideoReward, true);
    EXPECT_EQ(Profile().UndoNum(), 5);
    EXPECT_EQ(Profile().HintNum(), 6);
    EXPECT_EQ(TakeReports(), (std::vector<std::string>{"Earn Rollback|2|IAP|IAP", "Earn Hint|3|Reward|DailyVideoReward"}));
}

// Listens to prop counts through two handlers; removes itself when asked.
struct PropCounter {
    int counted = 0;
    int other = 0;
    bool removeSelf = false;

    // Removes itself while the module is still going through its listeners. The action is built
    // anew here and still matches the registered one, because target and member function are
    // compared. Removal names the shuffle kind, so removeSelf works only for a counter registered
    // there.
    void Count()
    {
        ++counted;
        if (removeSelf)
            PlayerDataModule::Instance().AddUpdateNumEvent(PropType::Shuffle, {this, &PropCounter::Count}, false);
    }
    void CountOther() { ++other; }
};

TEST_F(PlayerDataModuleTest, RemovalTakesOffOnlyTheListenerWithTheSameTargetAndHandler)
{
    PropCounter a;
    PropCounter b;
    Profile().AddUpdateNumEvent(PropType::Undo, {&a, &PropCounter::CountOther}, true);
    Profile().AddUpdateNumEvent(PropType::Undo, {&a, &PropCounter::Count}, true);
    Profile().AddUpdateNumEvent(PropType::Undo, {&b, &PropCounter::Count}, true);
    Profile().AddUpdateNumEvent(PropType::Undo, {&a, &PropCounter::Count}, false);
    // Removing from the wrong kind, or an unknown kind, changes nothing.
    Profile().AddUpdateNumEvent(PropType::Hint, {&b, &PropCounter::Count}, false);
    // An unknown kind has no listener list, so this registration is dropped.
    Profile().AddUpdateNumEvent(static_cast<PropType>(9), {&b, &PropCounter::Count}, true);
    Profile().UseProp(PropType::Undo, ResourceType::Spend, "Classic");
    EXPECT_EQ(a.counted, 0);
    EXPECT_EQ(a.other, 1) << "another handler of the same target stays";
    EXPECT_EQ(b.counted, 1) << "the same handler of another target stays";
    // Of three undo listeners one was removed, which leaves a's CountOther and b's Count. The
    // empty hint list shows that neither the removal from the wrong kind nor the unknown kind left
    // an entry behind.
    EXPECT_TRUE(Profile().m_UndoUpdateNumEvent.size() == 2 && Profile().m_HintUpdateNumEvent.empty());
}

TEST_F(PlayerDataModuleTest, ALambdaListenerIsRemovedByItselfNotByItsOwner)
{
    const int owner = 0;
    int calls = 0;
    // Both actions share one target, so the target alone cannot decide which to remove. The
    // different steps tell the outcomes apart: 1 means the right one stayed, 10 the wrong one, 11
    // both, and 0 that removal by owner took both.
    const UpdateNumAction kept{&owner, [&calls] { ++calls; }};
    const UpdateNumAction removed{&owner, [&calls] { calls += 10; }};
    Profile().AddUpdateNumEvent(PropType::Hint, kept, true);
    Profile().AddUpdateNumEvent(PropType::Hint, removed, true);
    Profile().AddUpdateNumEvent(PropType::Hint, removed, false);
    Profile().AddProp(PropType::Hint, 1, ResourceType::Reward, AnalyticPropCart::PairReward, true);
    EXPECT_EQ(calls, 1);
}

TEST_F(PlayerDataModuleTest, AListenerMayRemoveItselfWhileCalled)
{
    PropCounter counter;
    counter.removeSelf = true;
    Profile().AddUpdateNumEvent(PropType::Shuffle, {&counter, &PropCounter::Count}, true);
    // The first call makes the listener remove itself during the notification, so the walk over
    // the listeners must survive a change to the list. The second call must no longer reach it,
    // hence a total of 1.
    Profile().AddProp(PropType::Shuffle, 1, ResourceType::Reward, AnalyticPropCart::PairReward, true);
    Profile().AddProp(PropType::Shuffle, 1, ResourceType::Reward, AnalyticPropCart::PairReward, true);
    EXPECT_EQ(counter.counted, 1);
}

TEST_F(PlayerDataModuleTest, SwitchingMusicStartsOrPausesItAtOnce)
{
    std::vector<bool> switched;
    // The handler is set on the class, not on the profile object. It receives the new state on
    // each SetMusicState call here, false for off and true for on.
    PlayerDataModule::SetMusicSwitchHandler([&](bool on) { switched.push_back(on); });
    Profile().SetMusicState(false);
    EXPECT_EQ(switched, std::vector<bool>{false});
    EXPECT_FALSE(Profile().MusicState());
    Profile().SetMusicState(true);
    EXPECT_EQ(switched, (std::vector<bool>{false, true}));
    // The sound switch is no concern of the music.
    Profile().SetSoundState(false);
    EXPECT_EQ(switched.size(), 2u);
}

TEST_F(PlayerDataModuleTest, StatisticsLiveUnderPerModeKeys)
{
    struct Case {
        // A pattern, not a finished key: {0} is replaced by the mode's name in the loop below.
        const char* key;
        std::function<void(GameMode)> change;
        std::function<int(GameMode)> get;
        int expected;
    };
    PlayerDataModule& p = Profile();
    // Totals add up over calls: scores 85 + 16 = 101, and AddTotalTime adds one unit per call, so
    // three calls give 3. The expected value is what one whole change leaves behind, starting from
    // nothing.
    const Case cases[] = {
        {"TotalScore_{0}", [&](GameMode m) { p.AddTotalScore(m, 85); p.AddTotalScore(m, 16); }, [&](GameMode m) { return p.GetTotalScore(m); }, 101},
        {"HighestScore_{0}", [&](GameMode m) { p.SetHighestScore(m, 900); }, [&](GameMode m) { return p.GetHighestScore(m); }, 900},
        {"FastestTime_{0}", [&](GameMode m) { p.SetFastestTime(m, 61); }, [&](GameMode m) { return p.GetFastestTime(m); }, 61},
        {"ModeDoneNum_{0}", [&](GameMode m) { p.AddModeDoneNum(m); p.AddModeDoneNum(m); }, [&](GameMode m) { return p.GetModeDoneNum(m); }, 2},
        {"TotalPairNum_{0}", [&](GameMode m) { p.AddTotalPairNum(m); }, [&](GameMode m) { return p.GetTotalPairNum(m); }, 1},
        {"TotalTime_{0}", [&](GameMode m) { p.AddTotalTime(m); p.AddTotalTime(m); p.AddTotalTime(m); }, [&](GameMode m) { return p.GetTotalTime(m); }, 3},
    };
    const GameMode modes[] = {GameMode::Classic, GameMode::Dynamic, GameMode::Survival};
    for (const Case& c : cases) {
        for (GameMode changed : modes) {
            c.change(changed);
            // The pattern is known only at run time, so it has to be wrapped in fmt::runtime to
            // pass fmt's compile-time format check.
            const std::string key = fmt::format(fmt::runtime(c.key), GameModeName(changed));
            EXPECT_EQ(PlayerPrefsUtil::GetInt(key, -1), c.expected) << key;
            for (GameMode other : modes) {
                if (other != changed) {
                    EXPECT_EQ(c.get(other), 0) << key << " leaked into " << GameModeName(other);
                }
            }
            // Clears the value before the next mode is changed; otherwise it would be taken for a
            // leak when that mode checks the others.
            PlayerPrefsUtil::DeleteKey(key);
        }
    }
}

TEST_F(PlayerDataModuleTest, CountsStopAtTheEndsOfTheIntegerRange)
{
    constexpr int Max = std::numeric_limits<int>::max();
    constexpr int Min = std::numeric_limits<int>::min();
    struct Case {
        const char* key;
        int stored;
        std::function<void(PlayerDataModule&)> change;
        int expected;
    };
    using P = PlayerDataModule;
    // Each row would leave the int range with plain arithmetic and must stop at the limit instead.
    // Max - 1 plus 4 stays at Max, Min minus one spent prop stays at Min, and Min + 1 with -10
    // added stops at Min, so negative additions are clamped as well.
    const Case cases[] = {
        {"PropHintNum", Max - 1, [](P& p) { p.AddProp(PropType::Hint, 4, ResourceType::IAP, AnalyticPropCart::IAP, true); }, Max},
        {"PropShuffleNum", 5, [](P& p) { p.AddProp(PropType::Shuffle, Max, ResourceType::IAP, AnalyticPropCart::IAP, true); }, Max},
        {"PropRollbackNum", Min, [](P& p) { p.UseProp(PropType::Undo, ResourceType::Spend, "Classic"); }, Min},
        {"TotalScore_Classic", Max - 5, [](P& p) { p.AddTotalScore(GameMode::Classic, 900); }, Max},
        {"TotalScore_Dynamic", Min + 1, [](P& p) { p.AddTotalScore(GameMode::Dynamic, -10); }, Min},
        {"TotalPairNum_Survival", Max, [](P& p) { p.AddTotalPairNum(GameMode::Survival); }, Max},
        {"ModeDoneNum_Classic", Max, [](P& p) { p.AddModeDoneNum(GameMode::Classic); }, Max},
        {"TotalTime_Dynamic", Max, [](P& p) { p.AddTotalTime(GameMode::Dynamic); }, Max},
    };
    for (const Case& c : cases) {
        // Writes the starting value straight into the store, which puts the count at the edge
        // without going through the module's own setters.
        PlayerPrefsUtil::SetInt(c.key, c.stored);
        c.change(Profile());
        EXPECT_EQ(PlayerPrefsUtil::GetInt(c.key, 0), c.expected) << c.key;
    }
}

TEST_F(PlayerDataModuleTest, ClassicTotalScoreKeyIsSpelledWithTheModeName)
{
    // The mode's name goes into the key, not its number. Reordering the GameMode values therefore
    // keeps saved totals reachable, while changing the text GameModeName returns would not.
    Profile().AddTotalScore(GameMode::Classic, 42);
    EXPECT_TRUE(PlayerPrefsUtil::Exists("TotalScore_Classic"));
    EXPECT_FALSE(PlayerPrefsUtil::Exists("TotalScore_0"));
}

} // namespace
} // namespace pairwell
