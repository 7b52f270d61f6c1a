// The program is killed at random frames while it plays a Classic game from a script; each
// time it starts again on the same data folder, the game it restores must be the one saved in
// the last frame that completed (or the frame after, which the kill may have let finish).

#include "platform/core/Engine.h"
#include "rules/History.h"
#include "support/ForkedChild.h"
#include "support/GameProbe.h"
#include "support/RecordedRun.h"
#include "support/ReferenceGame.h"
#include "support/ReferenceGameSuite.h"
#include "support/ScriptedPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iostream>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace pairwell {
namespace {

namespace fs = std::filesystem;
using test::ForkedChild;
using test::GameProbe;
using test::RecordedRun;
using test::ReferenceGame;
using test::ReferenceGameSuite;
using test::ScriptedPlayer;
using Move = ScriptedPlayer::Move;

// Ten cases of ten kills, so that they run side by side.
constexpr int KillsPerCase = 10;

// Every kind of move and both kinds of pause, the next move often while the last one still
// animates; short, since each kill replays it up to a frame.
std::vector<ScriptedPlayer::Action> PlayedActions()
{
    return {
        {Move::Pair, 25}, {Move::Pair, 10}, {Move::Pair, 25},   {Move::Add, 30},        {Move::Pair, 20},
        {Move::Undo, 20}, {Move::Shuffle, 40}, {Move::Swap, 40}, {Move::Hint, 15},      {Move::HintedPair, 25},
        {Move::Pause, 40}, {Move::Resume, 20}, {Move::Pair, 20}, {Move::Background, 5}, {Move::Pair, 25},
        {Move::Add, 30},  {Move::Pair, 30},
    };
}

// The first frame that ends with a saved game, or -1.
long long FirstSave(const std::vector<GameProbe::Frame>& frames)
{
    const auto saved = std::find_if(frames.begin(), frames.end(), [](const auto& f) { return !f.stored.empty(); });
    return saved == frames.end() ? -1 : saved - frames.begin();
}

// Runs the script on the data folder and kills the program with SIGKILL right after it reports
// frame killAfter; the last frame it reported, or -1 when it ended or reported none.
long long RunAndKill(const fs::path& dataDir, const fs::path& script, long long killAfter)
{
    ForkedChild child = ForkedChild::Start([&](ForkedChild::Writer& out) {
        GameProbe::EachFrame([&out](long long frame) { out.Send(std::to_string(frame)); });
        CommandLine::Options options = GameProbe::Options(dataDir);
        options.script = script;
        return GameProbe::RunProgram(std::move(options));
    });
    long long last = -1;
    while (std::optional<std::string> message = child.Next()) {
        last = std::stoll(*message);
        if (last >= killAfter)
            break;
    }
    child.Kill();
    while (std::optional<std::string> message = child.Next())
        last = std::stoll(*message);
    return last;
}

// What a start on a data folder finds: the saved game as the store reads it before anything
// runs, the record the game scene then plays, and whether its board shows that record.
struct Restored {
    bool reached = false; // the scene got to play
    std::string stored;
    std::string live;
    std::string boardMismatch;
};

Restored StartAgain(const fs::path& dataDir)
{
    constexpr int FramesToSettle = 3;
    constexpr long long MaxFrames = 600;
    ForkedChild child = ForkedChild::Start([&](ForkedChild::Writer& out) {
        auto stored = std::make_shared<std::string>();
        auto playing = std::make_shared<int>(0);
        GameProbe::EachFrame([&out, stored, playing](long long frame) {
            if (frame == 0)
                *stored = GameProbe::Stored();
            if (!GameProbe::Playing() || ++*playing < FramesToSettle)
                return;
            const GameBase* game = GameProbe::Game();
            out.Send(*stored + "\n" + game->m_History->ToString() + "\n" + GameProbe::BoardMismatch());
            platform::Engine::Quit();
        });
        CommandLine::Options options = GameProbe::Options(dataDir);
        options.frames = MaxFrames;
        return GameProbe::RunProgram(std::move(options));
    });
    Restored restored;
    if (std::optional<std::string> message = child.Next()) {
        const std::vector<std::string> parts = GameProbe::Split(*message, '\n');
        restored.reached = parts.size() == 3;
        restored.stored = parts[0];
        restored.live = restored.reached ? parts[1] : "";
        restored.boardMismatch = restored.reached ? parts[2] : "";
    }
    child.Wait();
    return restored;
}

class CrashRecoveryTest : public ::testing::Test {
protected:
    // Every killed run follows the replayed script.
    static void SetUpTestSuite()
    {
        ReferenceGameSuite::Start("pairwell_crash", PlayedActions());
        s_FirstSave = FirstSave(Frames());
    }
    static void TearDownTestSuite() { ReferenceGameSuite::Stop(); }

    void SetUp() override
    {
        ASSERT_EQ(ReferenceGameSuite::Problem(), "");
        ASSERT_GE(s_FirstSave, 0) << "the game was never saved";
    }

    static const ReferenceGame& Ref() { return ReferenceGameSuite::Game(); }
    static const std::vector<GameProbe::Frame>& Frames() { return Ref().replayed.frames; }

    static inline long long s_FirstSave = -1;
};

// Where the kills land.
enum class Target { AnyFrame, RightAfterATap, MidAnimation, DuringAdd, InAWindowOrAway };

const char* TargetName(Target target)
{
    switch (target) {
    case Target::AnyFrame: return "AnyFrame";
    case Target::RightAfterATap: return "RightAfterATap";
    case Target::MidAnimation: return "MidAnimation";
    case Target::DuringAdd: return "DuringAdd";
    case Target::InAWindowOrAway: return "InAWindowOrAway";
    }
    return "?";
}

// One case: where its kills land, and which of the seeds draws the frames.
struct KillCase {
    Target target;
    unsigned round;

    unsigned Seed() const { return 7000u + 10u * static_cast<unsigned>(target) + round; }
    std::string Name() const { return std::string(TargetName(target)) + std::to_string(round); }
};

class CrashKillTest : public CrashRecoveryTest, public ::testing::WithParamInterface<KillCase> {
protected:
    // The frame after which the kill comes; the kill itself lands in the frames after it.
    long long PickFrame(std::mt19937& rng) const
    {
        const auto& marks = Ref().played.marks;
        const long long last = static_cast<long long>(Frames().size()) - 1;
        auto within = [&](long long from, long long to) {
            from = std::clamp(from, s_FirstSave, last);
            to = std::clamp(to, from, last);
            return std::uniform_int_distribution<long long>(from, to)(rng);
        };
        auto markOf = [&](std::initializer_list<Move> moves) {
            std::vector<ScriptedPlayer::Mark> chosen;
            for (const auto& mark : marks)
                if (std::find(moves.begin(), moves.end(), mark.move) != moves.end())
                    chosen.push_back(mark);
            return chosen[std::uniform_int_distribution<std::size_t>(0, chosen.size() - 1)(rng)];
        };
        switch (GetParam().target) {
        case Target::AnyFrame: return within(s_FirstSave, last);
        case Target::RightAfterATap: {
            const auto mark = markOf({Move::Pair, Move::Add, Move::Undo, Move::Shuffle, Move::Swap, Move::Hint,
                                      Move::HintedPair, Move::Pause, Move::Resume});
            return within(mark.last - 2, mark.last);
        }
        case Target::MidAnimation: {
            const auto mark = markOf({Move::Pair, Move::HintedPair, Move::Shuffle, Move::Swap, Move::Undo});
            return within(mark.last, mark.last + 45);
        }
        case Target::DuringAdd: {
            const auto mark = markOf({Move::Add});
            return within(mark.first - 1, mark.last + 30);
        }
        case Target::InAWindowOrAway: {
            const auto mark = markOf({Move::Pause, Move::Resume, Move::Background});
            return mark.move == Move::Pause ? within(mark.first, mark.last + 50) : within(mark.first - 2, mark.last);
        }
        }
        return last;
    }
};

// Saved texts the restored one may be: those of the last reported frame and of the next.
std::vector<std::string> Allowed(const std::vector<GameProbe::Frame>& frames, long long reported)
{
    std::vector<std::string> allowed;
    for (long long f : {reported, reported + 1})
        if (f >= 0 && f < static_cast<long long>(frames.size()))
            allowed.push_back(frames[static_cast<std::size_t>(f)].stored);
    return allowed;
}

TEST_P(CrashKillTest, AKilledGameComesBackAsSavedInTheLastFrameItCompleted)
{
    const KillCase& c = GetParam();
    std::mt19937 rng(c.Seed());
    const fs::path dataDir = ReferenceGameSuite::Folder() / c.Name();
    for (int kill = 0; kill < KillsPerCase; ++kill) {
        const long long target = PickFrame(rng);
        // Enough to play a failure again: the seed gives the frames, the script is printed below.
        SCOPED_TRACE(testing::Message() << c.Name() << ": seed " << c.Seed() << ", kill " << kill << " after frame "
                                        << target);
        GameProbe::PrepareDataFolder(dataDir);
        const long long reported = RunAndKill(dataDir, Ref().script, target);
        ASSERT_GE(reported, target) << "the program ended before the frame to kill it at";
        const Restored restored = StartAgain(dataDir);
        ASSERT_TRUE(restored.reached) << "the game scene did not start again";

        const std::vector<std::string> allowed = Allowed(Frames(), reported);
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), restored.stored), allowed.end())
            << "restored after frame " << reported << ":\n  " << restored.stored << "\nsaved then:\n  "
            << allowed.front();
        ASSERT_FALSE(restored.stored.empty()) << "the saved game was lost";
        EXPECT_TRUE(History(restored.stored).IsReadable()) << restored.stored;
        EXPECT_EQ(restored.live, restored.stored) << "the scene plays the saved game";
        EXPECT_EQ(restored.boardMismatch, "") << "the board shows the saved game";
        if (HasFailure()) {
            std::cerr << "The script the program played:\n" << Ref().played.script;
            return;
        }
    }
}

void PrintTo(const KillCase& c, std::ostream* out)
{
    *out << c.Name();
}

std::vector<KillCase> KillCases()
{
    std::vector<KillCase> cases;
    for (Target target : {Target::AnyFrame, Target::RightAfterATap, Target::MidAnimation, Target::DuringAdd,
                          Target::InAWindowOrAway})
        for (unsigned round : {0u, 1u})
            cases.push_back({target, round});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Kills, CrashKillTest, ::testing::ValuesIn(KillCases()),
                         [](const auto& info) { return info.param.Name(); });

TEST_F(CrashRecoveryTest, TheScriptPlaysExactlyTheGameItsPlayerPlayed)
{
    const auto& played = Ref().played.frames;
    const auto& replayed = Frames();
    ASSERT_EQ(played.size(), replayed.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        ASSERT_EQ(replayed[i].frame, static_cast<long long>(i));
        ASSERT_EQ(replayed[i].stored, played[i].stored) << "frame " << i;
        ASSERT_EQ(replayed[i].live, played[i].live) << "frame " << i;
    }
}

// A move is never only in memory when a frame ends: whatever kills the program after that
// frame, the move and the counters of help used are in the saved game.
TEST_F(CrashRecoveryTest, EveryFrameEndsWithThePlayedGameSaved)
{
    for (const GameProbe::Frame& frame : Frames()) {
        if (frame.live.empty())
            continue;
        ASSERT_EQ(GameProbe::Differences(frame.stored, frame.live), "")
            << "frame " << frame.frame << "\nsaved:  " << frame.stored << "\nplayed: " << frame.live;
    }
}

} // namespace
} // namespace pairwell
