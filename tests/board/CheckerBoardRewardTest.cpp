#include "board/CheckerBoardTest.h"

#include "data/PlayerPrefsUtil.h"

#include <gtest/gtest.h>

namespace pairwell::checkertest {
namespace {

// Rows of nine ones: four side-by-side pairs per row leave its last one, so no pair clears a row.
std::vector<std::vector<int>> Ones(int rows)
{
    return std::vector<std::vector<int>>(static_cast<std::size_t>(rows), std::vector<int>(9, 1));
}

class CheckerBoardRewardTest : public CheckerBoardTest {
protected:
    // The k-th pair of the board of ones: columns 2j and 2j + 1 of row k / 4.
    bool PairNumber(int k) { return Pair({k / 4, 2 * (k % 4)}, {k / 4, 2 * (k % 4) + 1}); }
    static CellPos SecondOf(int k) { return {k / 4, 2 * (k % 4) + 1}; }

    // A game with one move already made (a pair in the last row), so the saved progress is read.
    std::unique_ptr<History> GameWithMoves(int rows)
    {
        auto record = Record(Ones(rows));
        record->FindCellPair(record->CellAt({rows - 1, 0}), record->CellAt({rows - 1, 1}));
        return record;
    }

    // The progress as saved, before the game loads.
    static void SaveProgress(int count, int target, int typeIndex)
    {
        PlayerPrefsUtil::SetInt("FindPairCount_Classic", count);
        PlayerPrefsUtil::SetInt("RewardPropTarget_Classic", target);
        PlayerPrefsUtil::SetInt("RewardTypeIndex_Classic", typeIndex);
    }

    static int Saved(const char* key) { return PlayerPrefsUtil::GetInt(key); }

    FindType Marker(CellPos pos) const { return Cell(pos.x, pos.y)->m_FindType; }
};

TEST_F(CheckerBoardRewardTest, FirstPropComesWithTheThirtiethPairAtLevelZero)
{
    PlayerDataModule::Instance().SetUserLevel(0);
    Load(Record(Ones(10)));
    EXPECT_EQ(board->m_RewardPropTarget, 30);
    for (int k = 0; k < 29; ++k) {
        ASSERT_TRUE(PairNumber(k));
        ASSERT_EQ(Marker(SecondOf(k)), FindType::None) << "pair " << k + 1;
    }
    EXPECT_EQ(Saved("FindPairCount_Classic"), 29);
    ASSERT_TRUE(PairNumber(29));
    EXPECT_EQ(Marker(SecondOf(29)), FindType::Hint) << "the first prop of the cycle";
    EXPECT_EQ(Saved("FindPairCount_Classic"), 0);
    EXPECT_EQ(Saved("RewardTypeIndex_Classic"), 1);
    RunFrames(40);
    EXPECT_TRUE(board->GetLineItem(SecondOf(29).x)->GetCell(SecondOf(29).y)->m_PropImage->gameObject()->activeSelf());
}

TEST_F(CheckerBoardRewardTest, PropComesFromTheCycleOfTheNewTarget)
{
    struct Case {
        int level;
        int typeIndex;
        FindType prop;
    };
    // Level 8 gives a target of 70: the cycle of five; level 9 gives 75: the cycle of four.
    const Case cases[] = {
        {8, 0, FindType::Hint}, {8, 1, FindType::Undo}, {8, 2, FindType::Hint}, {8, 3, FindType::Swap},
        {8, 4, FindType::Shuffle}, {8, 5, FindType::Hint}, {9, 3, FindType::Swap}, {9, 4, FindType::Hint},
        {9, 5, FindType::Undo}, {12, 7, FindType::Swap}, {12, 8, FindType::Hint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << ", reward " << c.typeIndex);
        PlayerDataModule::Instance().SetUserLevel(c.level);
        SaveProgress(4, 5, c.typeIndex);
        Load(GameWithMoves(3));
        ASSERT_TRUE(PairNumber(0));
        EXPECT_EQ(Marker(SecondOf(0)), c.prop);
        EXPECT_EQ(board->m_RewardPropTarget, std::min(5 * c.level + 30, 80));
        EXPECT_EQ(Saved("RewardTypeIndex_Classic"), c.typeIndex + 1);
        Unload();
    }
}

TEST_F(CheckerBoardRewardTest, PairThatClearsItsSecondRowOrEndsTheGamePlacesNothing)
{
    struct Case {
        const char* what;
        std::vector<std::vector<int>> rows;
        CellPos first, second;
        bool counts;
    };
    const std::vector<int> full(9, 1);
    const Case cases[] = {
        {"clears the second cell's row", {full, {-1, -1, -1, -1, -1, -1, -1, 2, 8}, full}, {1, 7}, {1, 8}, false},
        {"clears the first cell's row only", {full, {-1, -1, -1, -1, 5, -1, -1, -1, -1}, {1, 1, 1, 1, 5, 1, 1, 1, 1}},
         {1, 4}, {2, 4}, true},
        // The last row has empty places, so the game ends without clearing it.
        {"ends the game", {{-1, -1, -1, -1, -1, -1, -1, -1, -1}, {-3, -3, 3, 7}}, {1, 2}, {1, 3}, false},
    };
    PlayerDataModule::Instance().SetUserLevel(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SaveProgress(29, 30, 0);
        auto record = Record(std::vector<std::vector<int>>(c.rows));
        record->m_StepList.emplace_back(StepType::AddCell, std::vector<CellData>{}, 0);
        Load(std::move(record));
        ASSERT_TRUE(Pair(c.first, c.second));
        EXPECT_EQ(Saved("FindPairCount_Classic"), c.counts ? 0 : 29);
        EXPECT_EQ(Marker(c.second), c.counts ? FindType::Hint : FindType::None);
        Unload();
    }
}

TEST_F(CheckerBoardRewardTest, MoonTakesThePlaceOfTheCountWhileThePassAsksForOne)
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    profile.SetTenPassCurrentExp(PlayerDataModule::TenPassFirstMoonExp);
    profile.SetTenPassCurrentLevel(0);
    profile.SetTenPassCurrentMoon(0);
    Load(Record(Ones(3)));
    ASSERT_TRUE(PairNumber(0));
    EXPECT_EQ(Marker(SecondOf(0)), FindType::TenPass);
    EXPECT_EQ(board->m_FindPairCount, 0) << "a moon pair does not count toward the prop";
    ASSERT_TRUE(PairNumber(1));
    EXPECT_EQ(Marker(SecondOf(1)), FindType::None) << "the moon of level 0 was given";
    EXPECT_EQ(board->m_FindPairCount, 1);
}

TEST_F(CheckerBoardRewardTest, ProgressSurvivesAReloadAndIsClearedForANewGame)
{
    PlayerDataModule::Instance().SetUserLevel(2);
    Load(Record(Ones(4)));
    for (int k = 0; k < 3; ++k)
        ASSERT_TRUE(PairNumber(k));
    Reload();
    EXPECT_EQ(board->m_FindPairCount, 3);
    EXPECT_EQ(board->m_RewardPropTarget, 40);
    UndoLast();
    EXPECT_EQ(Saved("FindPairCount_Classic"), 2) << "an undone pair counts back";

    Unload();
    Load(std::make_unique<History>(3, false));
    EXPECT_EQ(board->m_FindPairCount, 0);
    EXPECT_EQ(Saved("FindPairCount_Classic"), 0);
    EXPECT_EQ(Saved("RewardPropTarget_Classic"), 40);
}

TEST_F(CheckerBoardRewardTest, SavedTargetOfZeroIsReplacedByTheLevelsTarget)
{
    PlayerDataModule::Instance().SetUserLevel(1);
    SaveProgress(7, 0, 0);
    Load(GameWithMoves(3));
    EXPECT_EQ(board->m_FindPairCount, 7);
    EXPECT_EQ(board->m_RewardPropTarget, 35);
    EXPECT_EQ(Saved("RewardPropTarget_Classic"), 35);
}

TEST_F(CheckerBoardRewardTest, KeysAndTheFirstInterstitialFlagArePerMode)
{
    Load(Record(Ones(3)), GameMode::Dynamic);
    EXPECT_EQ(board->FindPairCount, "FindPairCount_Dynamic");
    EXPECT_EQ(board->RewardPropTarget, "RewardPropTarget_Dynamic");
    EXPECT_EQ(board->RewardTypeIndex, "RewardTypeIndex_Dynamic");
    EXPECT_TRUE(PlayerPrefsUtil::GetBool("Dynamic_FirstInterstitial"));
    EXPECT_FALSE(PlayerPrefsUtil::GetBool("Classic_FirstInterstitial"));
}

} // namespace
} // namespace pairwell::checkertest
