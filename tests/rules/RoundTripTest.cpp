/*
 * Plays seeded games and checks that their text carries the state needed to go on: a record read
 * back must write the same text and answer the same moves with the same score. SeededPlay makes
 * the moves, the two ExpectConsistent overloads check what must hold between the rows and the
 * lists derived from them, and the templates run the same steps for both kinds of game. Random is
 * shared by all records, so it is seeded again wherever two runs have to agree. The last test
 * applies the same reading check to text files on disk.
 */
#include "rules/History.h"
#include "rules/SurvivalHistory.h"

#include "RulesTestSupport.h"
#include "SeededPlay.h"
#include "shell/Random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <sstream>

namespace pairwell {
namespace {

using rulestest::SeededPlay;

// Compares addresses, not just values: m_UseCellDataList must point at the open cells of this
// record's own rows, in reading order. A list still pointing at cells of an earlier row storage
// fails here even if the numbers look alike.
void ExpectConsistent(History& history)
{
    std::vector<CellData*> open;
    std::vector<std::int32_t> shown;
    for (std::size_t x = 0; x < history.m_LineList.size(); ++x) {
        auto& line = history.m_LineList[x];
        ASSERT_EQ(line.m_LineIndex, static_cast<int>(x));
        if (!line.CheckIsFind())
            shown.push_back(line.m_LineIndex);
        for (auto& cell : line.m_CellDataArray) {
            if (cell.IsOpen())
                open.push_back(&cell);
        }
    }
    ASSERT_EQ(history.m_UseCellDataList, open);
    ASSERT_EQ(history.m_ShowIndexList, shown);
}

// A survival well keeps its eleven rows and shows them all, even empty ones. Within a column the
// numbers must be stacked from row 0 without a gap.
void ExpectConsistent(SurvivalHistory& history)
{
    ASSERT_EQ(history.m_LineList.size(), 11u);
    ASSERT_EQ(history.m_ShowIndexList, (std::vector<std::int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    for (int y = 0; y < 9; ++y) {
        int height = 0;
        // The bound is tested first, so a full column never asks for row 11. A column with numbers
        // in rows 0 and 1 gets height 2, and rows 2 to 10 must then be empty.
        while (height < 11 && history.CellAt({height, y})->HasValue())
            ++height;
        for (int x = height; x < 11; ++x)
            ASSERT_FALSE(history.CellAt({x, y})->HasValue()) << "a number floats in column " << y;
    }
}

template <typename Engine>
void ExpectTextRoundTrip(Engine& history, int useTime)
{
    // The text is made with the given time and compared with what the reread record writes by
    // itself, so the time has to survive the reading too.
    const std::string text = history.ToSelfString(useTime);
    Engine reread{std::string_view(text)};
    ASSERT_TRUE(reread.IsReadable());
    ASSERT_EQ(reread.ToString(), text);
    ExpectConsistent(reread);
}

// The shown rows are not written; a reload rebuilds them and must agree with the live record.
template <typename Engine>
void ExpectShownRowsAsReloaded(Engine& history)
{
    Engine reread{std::string_view(history.ToString())};
    ASSERT_TRUE(reread.IsReadable());
    ASSERT_EQ(history.m_ShowIndexList, reread.m_ShowIndexList);
}

// Plays from `history`, checking every move; every few moves play goes on from a reload of
// the text, as it does when the player leaves and comes back.
template <typename Engine>
void PlayWithReloads(std::unique_ptr<Engine> history, std::uint64_t seed, int moves)
{
    SeededPlay play(seed, true);
    for (int move = 0; move < moves; ++move) {
        play.Move(*history);
        // A fatal assertion in a called function only leaves that function. The wrapper stops the
        // play here, so that one broken move is not followed by a trail of later failures.
        ASSERT_NO_FATAL_FAILURE(ExpectConsistent(*history)) << "move " << move;
        ASSERT_NO_FATAL_FAILURE(ExpectShownRowsAsReloaded(*history)) << "move " << move;
        // Reloads after moves 3, 10, 17 and so on. The text is taken and the new record built
        // before the assignment frees the old one, while play carries on with its own state across
        // the reload.
        if (move % 7 == 3)
            history = std::make_unique<Engine>(std::string_view(history->ToString()));
    }
}

// Few open numbers among cleared ones and gaps: shuffles then leave rows with cleared
// numbers only, and undoing them brings such rows back.
std::unique_ptr<History> SparseBoard(std::uint64_t seed)
{
    // A generator of its own, so that building the board takes nothing from the Random stream the
    // caller has just seeded.
    std::mt19937_64 draw(seed);
    std::vector<LineData> rows;
    for (int x = 0; x < 6; ++x) {
        LineData& row = rows.emplace_back(x);
        for (auto& cell : row.m_CellDataArray) {
            const bool gap = draw() % 4 == 0;
            cell.SetValue(gap ? 0 : static_cast<std::int32_t>(1 + draw() % 9));
            // A quarter of the cells are gaps, and one number in six stays open, so about 7 of the
            // 54 cells are open. A gap skips this draw as well as the one for its value, so
            // changing either condition changes every later cell of the board.
            cell.SetIsFind(!gap && draw() % 6 != 0);
        }
    }
    History built(std::move(rows));
    return std::make_unique<History>(std::string_view(built.ToString()));
}

// Plays the same moves on a record and on its reread copy. The original is moved on as well, so
// the caller continues from a game that is that many moves further.
template <typename Engine>
void ExpectContinuationMatches(Engine& original, std::uint64_t seed, int moves)
{
    Engine reread{std::string_view(original.ToString())};
    ASSERT_TRUE(reread.IsReadable());
    SeededPlay first(seed, false);
    SeededPlay second(seed, false);
    for (int i = 0; i < moves; ++i) {
        // Both sides draw from the one Random stream, so it is set back before each of the two
        // moves; otherwise the first move would shift the draws of the second. For the 40 moves
        // used here, the factor 1000 keeps the seeds of neighbouring runs apart.
        Random::Seed(seed * 1000 + i);
        first.Move(original);
        Random::Seed(seed * 1000 + i);
        second.Move(reread);
        ASSERT_EQ(reread.m_Score, original.m_Score) << "move " << i;
        // The score is compared after each move, the longer text only after moves 4, 9, 14 and so
        // on, and after the last one, so that no run ends unchecked.
        if (i % 5 == 4 || i + 1 == moves) {
            ASSERT_EQ(reread.ToString(), original.ToString()) << "move " << i;
        }
    }
}

class RoundTripTest : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RoundTripTest, ClassicGameWritesReadsAndWritesTheSameText)
{
    Random::Seed(GetParam());
    History history(3, GetParam() % 2 == 0);
    SeededPlay play(GetParam(), true);
    for (int move = 0; move < 600; ++move) {
        play.Move(history);
        ExpectConsistent(history);
        if (move % 20 == 0)
            ExpectTextRoundTrip(history, move);
    }
    // Guards the test itself: on a board that never grew past three rows, the texts above would
    // have covered little.
    EXPECT_GT(history.m_LineList.size(), 3u);
}

TEST_P(RoundTripTest, ClassicGameReadBackContinuesLikeTheOriginal)
{
    Random::Seed(GetParam());
    History history(6, true);
    SeededPlay play(GetParam() + 1, false);
    for (int round = 0; round < 4; ++round) {
        for (int move = 0; move < 100; ++move)
            play.Move(history);
        // Each round compares 40 moves on top of 100 plain ones, and the next round goes on from
        // there, so the game reaches 560 moves. Seeds run from 10 to 13 for parameter 1 and from
        // 20 to 23 for parameter 2, without overlap.
        ExpectContinuationMatches(history, GetParam() * 10 + round, 40);
    }
}

TEST_P(RoundTripTest, SurvivalGameWritesReadsAndWritesTheSameText)
{
    Random::Seed(GetParam());
    SurvivalHistory history;
    SeededPlay play(GetParam(), false);
    for (int move = 0; move < 600; ++move) {
        play.Move(history);
        ExpectConsistent(history);
        if (move % 10 == 0)
            ExpectTextRoundTrip(history, move);
    }
}

TEST_P(RoundTripTest, SurvivalGameReadBackContinuesLikeTheOriginal)
{
    Random::Seed(GetParam());
    SurvivalHistory history;
    SeededPlay play(GetParam() + 1, false);
    for (int round = 0; round < 4; ++round) {
        for (int move = 0; move < 100; ++move)
            play.Move(history);
        ExpectContinuationMatches(history, GetParam() * 10 + round, 40);
    }
}

TEST_P(RoundTripTest, ClassicShownRowsAreTheRowsNotClearedAfterEveryMove)
{
    // Eight sparse boards, each with its own seed, such as 100 to 107 for parameter 1. A longer
    // game from a normal opening follows them.
    for (std::uint64_t board = 0; board < 8; ++board) {
        Random::Seed(GetParam() * 100 + board);
        ASSERT_NO_FATAL_FAILURE(PlayWithReloads(SparseBoard(GetParam() * 100 + board), GetParam() + board, 150))
            << "board " << board;
    }
    Random::Seed(GetParam());
    PlayWithReloads(std::make_unique<History>(3, true), GetParam(), 400);
}

TEST_P(RoundTripTest, SurvivalShowsAllElevenRowsAfterEveryMove)
{
    Random::Seed(GetParam());
    PlayWithReloads(std::make_unique<SurvivalHistory>(), GetParam(), 400);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RoundTripTest, ::testing::Values(1u, 2u, 3u));

// Seed corpora of the fuzz targets: real texts of seeded games. They are written when
// PAIRWELL_WRITE_FUZZ_CORPUS is set; otherwise the committed ones must still read back.
struct CorpusFile {
    // The folder below the corpus directory, which also decides the reader that the text must
    // pass.
    std::string target;
    std::string name;
    std::string text;
};

std::vector<CorpusFile> SeededCorpus()
{
    std::vector<CorpusFile> files;
    for (const std::uint64_t seed : {11u, 12u}) {
        Random::Seed(seed);
        History history(3, seed % 2 == 0);
        SeededPlay play(seed, true);
        for (int move = 1; move <= 300; ++move) {
            play.Move(history);
            if (move == 15 || move == 120 || move == 300) {
                const auto suffix = std::to_string(seed) + "_" + std::to_string(move);
                files.push_back({"HistoryText", "classic_" + suffix, history.ToSelfString(move)});
                // The remainder keeps the index inside the board and varies the row: move 15 on a
                // board of four rows writes row 3.
                files.push_back({"RowText", "row_" + suffix, history.m_LineList[move % history.m_LineList.size()].ToString()});
                // Without a step to undo there is nothing to write, and back() on an empty list
                // would be undefined.
                if (history.CheckCanUndo())
                    files.push_back({"StepText", "step_" + suffix, history.m_StepList.back().ToString()});
            }
        }
        // Set back so that the survival game does not depend on how much the classic game drew.
        // The play object is not reset, though, so the survival moves do follow from the 300
        // classic ones.
        Random::Seed(seed);
        SurvivalHistory survival;
        for (int move = 1; move <= 300; ++move) {
            play.Move(survival);
            if (move == 10 || move == 300) {
                const auto suffix = std::to_string(seed) + "_" + std::to_string(move);
                files.push_back({"SurvivalHistoryText", "survival_" + suffix, survival.ToSelfString(move)});
                if (survival.CheckCanUndo())
                    files.push_back({"StepText", "survival_step_" + suffix, survival.m_StepList.back().ToString()});
            }
        }
    }
    return files;
}

std::string ReadFile(const std::filesystem::path& path)
{
    // Opened as binary because the text is compared byte for byte, and line ends must not be
    // converted.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <typename Reader>
void ExpectCorpusReads(const std::string& target, Reader reads)
{
    const std::filesystem::path folder = std::filesystem::path(PAIRWELL_FUZZ_CORPUS_DIR) / target;
    // Has to be fatal, since the directory_iterator below throws for a folder that does not exist.
    ASSERT_TRUE(std::filesystem::is_directory(folder)) << folder;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_TRUE(reads(ReadFile(entry.path()))) << entry.path();
        ++files;
    }
    // An empty folder must fail, or the check would pass without having read a text.
    EXPECT_GT(files, 0) << folder;
}

TEST(SeedCorpusTest, CommittedCorporaAreTextsThatReadBackUnchanged)
{
    // Only the presence of the variable counts, so even an empty value turns writing on. Files of
    // the same name are overwritten, others stay, and the checks below then read them all.
    if (std::getenv("PAIRWELL_WRITE_FUZZ_CORPUS") != nullptr) {
        for (const auto& file : SeededCorpus()) {
            const auto folder = std::filesystem::path(PAIRWELL_FUZZ_CORPUS_DIR) / file.target;
            std::filesystem::create_directories(folder);
            std::ofstream(folder / (file.name + ".txt"), std::ios::binary) << file.text;
        }
    }
    // A fatal failure in one call ends only that call, so the remaining folders are still checked.
    ExpectCorpusReads("HistoryText", [](const std::string& text) {
        History history{std::string_view(text)};
        return history.IsReadable() && history.ToString() == text;
    });
    ExpectCorpusReads("SurvivalHistoryText", [](const std::string& text) {
        SurvivalHistory history{std::string_view(text)};
        return history.IsReadable() && history.ToString() == text;
    });
    ExpectCorpusReads("RowText", [](const std::string& text) {
        const auto line = LineData::Read(text);
        return line && line->ToString() == text;
    });
    ExpectCorpusReads("StepText", [](const std::string& text) {
        const auto step = Step::Read(text);
        return step && step->ToString() == text;
    });
}

} // namespace
} // namespace pairwell
