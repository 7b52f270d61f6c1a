// Leaving the program and starting it again in the middle of a Classic game gives the game one
// would have had by playing on without leaving: the same board, score, moves (so Undo still
// works) and counters, and a clock that went on from the saved time.

#include "support/GameProbe.h"
#include "support/RecordedRun.h"
#include "support/ReferenceGameSuite.h"
#include "support/ScriptedPlayer.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace pairwell {
namespace {

namespace fs = std::filesystem;
using test::GameProbe;
using test::RecordedRun;
using test::ReferenceGameSuite;
using test::ScriptedPlayer;
using Move = ScriptedPlayer::Move;

// What the first run plays on after its last action before it quits: long enough for the
// clock to have ticked past the last save.
constexpr int TailTurns = 150;

// The moves that draw on the random source (Shuffle, and Hint choosing its pair) come before
// every cut: a program started again draws afresh, so only a game that no longer depends on
// the draws can be the same.
std::vector<ScriptedPlayer::Action> PlayedActions()
{
    return {
        {Move::Pair, 40}, {Move::Pair, 40}, {Move::Shuffle, 60}, {Move::Hint, 20}, {Move::HintedPair, 40},
        {Move::Pair, 40},                         // 5: mid-game
        {Move::Add, 40},                          // 6: after Add
        {Move::Pair, 40}, {Move::Swap, 60},       // 8: after a Swap
        {Move::Pair, 40}, {Move::Pause, 60},      // 10: the pause window open
        {Move::Resume, 30}, {Move::Pair, 40},  {Move::Undo, 30}, {Move::Pair, 40}, {Move::Add, 40},
        {Move::Pair, 40},
    };
}

struct Cut {
    const char* name;
    std::size_t lastOfFirstRun;  // the last action played before quitting
    std::size_t firstOfSecondRun; // where the second run goes on (a window does not outlive the program)
};

const Cut Cuts[] = {
    {"MidGame", 5, 6},
    {"AfterAdd", 6, 7},
    {"AfterASwap", 8, 9},
    {"WithThePauseWindowOpen", 10, 12},
};

class SaveResumeTest : public ::testing::TestWithParam<Cut> {
protected:
    // The game played in one go: what every cut game must come back to.
    static void SetUpTestSuite() { ReferenceGameSuite::Start("pairwell_resume", PlayedActions()); }
    static void TearDownTestSuite() { ReferenceGameSuite::Stop(); }

    void SetUp() override
    {
        ASSERT_EQ(ReferenceGameSuite::Problem(), "");
        ASSERT_EQ(Played().marks.size(), PlayedActions().size());
    }

    static const RecordedRun& Played() { return ReferenceGameSuite::Game().played; }
    static const RecordedRun& Whole() { return ReferenceGameSuite::Game().replayed; }
    static const ScriptedPlayer::Mark& MarkOf(std::size_t action) { return Played().marks.at(action); }

    // The first run: the whole game's script up to the cut, a while more, then quit.
    static RecordedRun PlayFirstPart(const Cut& cut, const fs::path& dataDir)
    {
        const fs::path script = ReferenceGameSuite::Folder() / fmt::format("{}_first.txt", cut.name);
        RecordedRun::WriteScript(script, Played().script.substr(0, MarkOf(cut.lastOfFirstRun).scriptEnd) +
                                             fmt::format("wait {}\nquit\n", TailTurns));
        return RecordedRun::Replay(dataDir, script);
    }

    // The second run on what the first left: a player plays the rest of the game and writes
    // its script, which then runs on a copy of the same data.
    static RecordedRun PlaySecondPart(const Cut& cut, const fs::path& dataDir, std::string& error)
    {
        const fs::path copy = dataDir.string() + "_copy";
        fs::remove_all(copy);
        fs::copy(dataDir, copy, fs::copy_options::recursive);
        const std::vector<ScriptedPlayer::Action> all = PlayedActions();
        const RecordedRun player = RecordedRun::Play(
            copy, std::vector<ScriptedPlayer::Action>(all.begin() + static_cast<long>(cut.firstOfSecondRun), all.end()));
        error = player.error;
        const fs::path script = ReferenceGameSuite::Folder() / fmt::format("{}_second.txt", cut.name);
        RecordedRun::WriteScript(script, player.script);
        RecordedRun second = RecordedRun::Replay(dataDir, script);
        second.marks = player.marks;
        return second;
    }
};

// The play clock at the first press of an action.
int ClockAt(const RecordedRun& run, const ScriptedPlayer::Mark& mark)
{
    return run.frames.at(static_cast<std::size_t>(mark.first)).useTime;
}

int SavedTime(const std::string& text)
{
    const std::vector<std::string> fields = GameProbe::Fields(text);
    return fields.size() > 1 ? std::atoi(fields[1].c_str()) : -1;
}

// Differences but the clock's, which depends on how long each run played.
std::string WithoutTime(std::string differences)
{
    if (differences.rfind("time ", 0) == 0)
        differences.erase(0, 5);
    return differences;
}

TEST_P(SaveResumeTest, QuittingAndStartingAgainGoesOnWithTheSameGame)
{
    const Cut& cut = GetParam();
    const fs::path dataDir = ReferenceGameSuite::Folder() / cut.name;
    GameProbe::PrepareDataFolder(dataDir);
    const RecordedRun first = PlayFirstPart(cut, dataDir);
    ASSERT_EQ(first.error, "");
    ASSERT_FALSE(first.frames.empty());
    std::string playerError;
    const RecordedRun second = PlaySecondPart(cut, dataDir, playerError);
    ASSERT_EQ(playerError, "") << "the rest of the game could not be played on the game started again";
    ASSERT_EQ(second.error, "");
    ASSERT_FALSE(second.marks.empty());

    const std::string& whole = Whole().Last().stored;
    const std::string& resumed = second.Last().stored;
    ASSERT_FALSE(whole.empty());
    // Board, score, moves and counters: all but the clock.
    EXPECT_EQ(WithoutTime(GameProbe::Differences(resumed, whole)), "") << "resumed: " << resumed << "\nwhole:   " << whole;

    // What the second run finds is what the first one played, its clock included...
    const std::string& found = second.frames.front().stored;
    EXPECT_EQ(WithoutTime(GameProbe::Differences(found, first.Last().live)), "") << "found: " << found;
    EXPECT_EQ(SavedTime(found), first.Last().useTime) << "seconds played before the quit were not saved";
    const auto loaded = std::find_if(second.frames.begin(), second.frames.end(), [](const auto& f) { return !f.live.empty(); });
    ASSERT_NE(loaded, second.frames.end());
    EXPECT_EQ(loaded->useTime, SavedTime(found)) << "the clock goes on from the saved time";
    // ... and from where the two runs play the same actions, both clocks count the same.
    const int wholeCounted = SavedTime(whole) - ClockAt(Whole(), MarkOf(cut.firstOfSecondRun));
    const int resumedCounted = SavedTime(resumed) - ClockAt(second, second.marks.front());
    EXPECT_LE(std::abs(wholeCounted - resumedCounted), 1) << wholeCounted << " s against " << resumedCounted << " s";
}

void PrintTo(const Cut& cut, std::ostream* out)
{
    *out << cut.name;
}

INSTANTIATE_TEST_SUITE_P(Cuts, SaveResumeTest, ::testing::ValuesIn(Cuts),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pairwell
