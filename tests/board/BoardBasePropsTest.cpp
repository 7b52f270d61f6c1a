#include "ads/AdPlacement.h"
#include "ads/AdsFixture.h"
#include "ads/AdsWrapper.h"
#include "board/BoardScene.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/Engine.h"
#include "platform/tween/TweenManager.h"
#include "rules/SurvivalHistory.h"
#include "shell/EventNames.h"
#include "shell/UIManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <string>
#include <vector>

namespace pairwell::boardtest {
namespace {

using ::testing::ElementsAre;

constexpr int FramesPerSecond = 60;

class BoardPropsTest : public BoardScene {
protected:
    bool GuideShown() const { return board->m_GuideHintList.size() == 2; }
    static void Idle(float seconds) { RunFrames(static_cast<int>(seconds * FramesPerSecond + 0.5f)); }
};

// ---- Swap ------------------------------------------------------------------------------------

TEST_F(BoardPropsTest, SwapArmedFirstCellAgainDeselectsAndStaysArmed)
{
    LoadFixedBoard();
    board->UseSwap();

    Tap(0, 4);
    EXPECT_EQ(Look(0, 4), "open selected swap");
    Tap(0, 4);

    // Armed, the board lets no press start: every pointer-down and entry is refused.
    EXPECT_THAT(board->answers, ElementsAre("enter CantStart", "press None", "down CantStart", "click SwapChecked",
                                            "enter CantStart", "press None", "down CantStart", "click SwapUnCheck"));
    EXPECT_EQ(Look(0, 4), "open");
    EXPECT_TRUE(board->m_IsUseSwap);
    EXPECT_TRUE(savedTexts.empty());
}

TEST_F(BoardPropsTest, SwapTradesAnyTwoNumbersAndBlocksInputForItsAnimation)
{
    LoadFixedBoard();
    Listen(EventNames::GameSwapCellItemDone);
    board->UseSwap();

    // 2 and 9 are neither linked nor a pair: no test applies to a swap.
    Tap(0, 1);
    Tap(2, 5);
    EXPECT_EQ(Cell(0, 1)->m_Value, 9);
    EXPECT_EQ(Cell(2, 5)->m_Value, 2);
    ASSERT_EQ(savedTexts.size(), 1u);
    EXPECT_EQ(savedTexts.back(), history().ToString());
    EXPECT_EQ(history().m_StepList.back().m_StepType, StepType::Change);

    board->answers.clear();
    RunFrames(28); // 30 frames after the swap, inside its 0.6 s
    Tap(0, 0);
    board->SwapCancel();
    EXPECT_THAT(board->answers, ElementsAre("enter CantStart", "press None", "down CantStart", "click None"));
    EXPECT_TRUE(board->m_IsUseSwap) << "a running swap is not cancelled";
    EXPECT_EQ(heard[EventNames::GameSwapCellItemDone], 0);

    RunFrames(10);
    EXPECT_EQ(heard[EventNames::GameSwapCellItemDone], 1);
    EXPECT_FALSE(board->m_IsUseSwap);
    EXPECT_FALSE(board->m_IsInSwap);
    RunFrames(60);
    EXPECT_EQ(heard[EventNames::GameSwapCellItemDone], 1);

    board->answers.clear();
    PlayerDataModule::Instance().SetDragState(false);
    Tap(0, 0);
    EXPECT_THAT(board->answers, ElementsAre("click Checked"));
}

// ---- Guide hint ------------------------------------------------------------------------------

TEST_F(BoardPropsTest, GuideHintComesAtTwentyIdleSecondsNotBefore)
{
    LoadFixedBoard(); // one frame run
    RunFrames(19 * FramesPerSecond + 54 - 1);
    EXPECT_FALSE(GuideShown()) << "at 19.9 s";
    RunFrames(6);
    ASSERT_TRUE(GuideShown()) << "at 20 s";

    for (CellData* cell : board->m_GuideHintList) {
        const CellItem* view = View(cell->m_Pos.x, cell->m_Pos.y);
        ASSERT_NE(view->m_TextSequence, nullptr);
        EXPECT_TRUE(view->m_TextSequence->IsActive());
    }
    EXPECT_TRUE(board->CheckIsPair(board->m_GuideHintList[0], board->m_GuideHintList[1]) ||
                board->CheckIsPair(board->m_GuideHintList[1], board->m_GuideHintList[0]));
}

struct Trigger {
    const char* name;
    std::function<void(BoardPropsTest&, TestBoard&)> run;
};

class GuideHintRestartTest : public BoardPropsTest, public ::testing::WithParamInterface<Trigger> {};

TEST_P(GuideHintRestartTest, TriggerRestartsTheIdleCount)
{
    LoadFixedBoard();
    Idle(15.0f);
    GetParam().run(*this, *board);
    ASSERT_FALSE(GuideShown());

    Idle(19.5f);
    EXPECT_FALSE(GuideShown()) << "the count started again at the trigger";
    Idle(1.0f);
    EXPECT_TRUE(GuideShown());
}

const Trigger kTriggers[] = {
    {"ClearedPair",
     [](BoardPropsTest&, TestBoard& b) {
         b.ClickCellEvent(b.m_History->CellAt({0, 0}));
         b.ClickCellEvent(b.m_History->CellAt({1, 0}));
     }},
    {"Add", [](BoardPropsTest&, TestBoard& b) { ASSERT_TRUE(b.AddCell()); }},
    {"SwapCancel",
     [](BoardPropsTest&, TestBoard& b) {
         b.UseSwap();
         b.SwapCancel();
     }},
    {"EndOfSwap",
     [](BoardPropsTest&, TestBoard& b) {
         b.UseSwap();
         b.ClickCellEvent(b.m_History->CellAt({0, 1}));
         b.ClickCellEvent(b.m_History->CellAt({2, 5}));
         while (b.m_IsInSwap)
             platform::Engine::RunFrames(1);
     }},
    {"StopGuideHintEvent", [](BoardPropsTest&, TestBoard&) { EventManager::Instance().TriggerEvent(EventNames::StopGuideHint); }},
    {"LoadLevel", [](BoardPropsTest&, TestBoard& b) { b.LoadLevel(b.m_History); }},
};

INSTANTIATE_TEST_SUITE_P(Triggers, GuideHintRestartTest, ::testing::ValuesIn(kTriggers),
                         [](const ::testing::TestParamInfo<Trigger>& info) { return std::string(info.param.name); });

TEST_F(BoardPropsTest, NoGuideHintForAPlayerWithFourAddsEver)
{
    PlayerPrefsUtil::SetInt(BoardBase::ShowAddInterstitialKey, 4);
    LoadFixedBoard();
    Idle(60.0f);
    EXPECT_FALSE(GuideShown());
    EXPECT_EQ(board->m_GuideTimer.Get(), nullptr);
}

TEST_F(BoardPropsTest, SelectingAGuideCellStopsTheHintAndCountsAgain)
{
    // The one pair of the board, in view.
    Load({{5, 5}});
    Idle(20.0f);
    ASSERT_TRUE(GuideShown());
    const CellPos first = board->m_GuideHintList[0]->m_Pos;
    const CellPos second = board->m_GuideHintList[1]->m_Pos;

    PlayerDataModule::Instance().SetDragState(false);
    Tap(first.x, first.y);

    EXPECT_THAT(board->answers, ElementsAre("click Checked"));
    EXPECT_FALSE(GuideShown());
    for (CellPos pos : {first, second}) {
        const CellItem* view = View(pos.x, pos.y);
        EXPECT_TRUE(view->m_TextSequence == nullptr || !view->m_TextSequence->IsActive());
    }
    EXPECT_EQ(Look(first.x, first.y), "open selected");
    Idle(20.0f);
    EXPECT_TRUE(GuideShown());
}

TEST_F(BoardPropsTest, AGuideCellClearedWithAnotherPartnerTakesTheGuideOffAndCountsAgain)
{
    // Every pair of this row shares a number with another pair.
    Load({{5, 5, 5, 1, 9, 1}});
    Idle(20.0f);
    ASSERT_TRUE(GuideShown());
    const std::vector<CellData*> guide = board->m_GuideHintList;
    CellData* guideCell = nullptr;
    CellData* partner = nullptr;
    for (CellData* cell : guide)
        for (CellData& other : board->m_History->m_LineList[0].m_CellDataArray)
            if (partner == nullptr && other.IsOpen() && &other != guide[0] && &other != guide[1] &&
                (board->CheckIsPair(cell, &other) || board->CheckIsPair(&other, cell))) {
                guideCell = cell;
                partner = &other;
            }
    ASSERT_NE(partner, nullptr);

    PlayerDataModule::Instance().SetDragState(false);
    Tap(partner->m_Pos.x, partner->m_Pos.y);
    Tap(guideCell->m_Pos.x, guideCell->m_Pos.y);
    ASSERT_TRUE(guideCell->m_IsFind);
    EXPECT_FALSE(GuideShown());
    for (const CellData* cell : guide) {
        const CellItem* view = View(cell->m_Pos.x, cell->m_Pos.y);
        EXPECT_TRUE(view->m_TextSequence == nullptr || !view->m_TextSequence->IsActive()) << "column " << cell->m_Pos.y;
    }
    Idle(19.5f);
    EXPECT_FALSE(GuideShown());
    Idle(1.0f);
    ASSERT_TRUE(GuideShown()) << "a new guide comes 20 s after the pair";
    for (const CellData* cell : board->m_GuideHintList)
        EXPECT_TRUE(cell->IsOpen());
}

// ---- Add and its interstitial ----------------------------------------------------------------

class BoardAddTest : public BoardPropsTest {
protected:
    void SetUp() override
    {
        BoardPropsTest::SetUp();
        PlayerPrefsUtil::SetString(AdsWrapper::AD_ID, "00000000-0000-0000-0000-000000000000");
        AdsWrapper::SetAdapterFactory([](GameObject& object) {
            auto* ads = object.AddComponent<ads_test::ScriptedAdsImpl>();
            ads->m_InterstitialReady = true;
            return ads;
        });
        GameObject* ads = GameObject::Create("AdsWrapper");
        ads->AddComponent<AdsWrapper>();
        RegisterWindow(BoardBase::InterstitialDialogName);
        RunFrames(1);
    }
    void TearDown() override
    {
        BoardPropsTest::TearDown();
        AdsWrapper::SetAdapterFactory({});
    }

    static bool InterstitialAsked()
    {
        return UIManager::CheckInstance() && UIManager::Instance().GetUI(BoardBase::InterstitialDialogName) != nullptr;
    }
};

TEST_F(BoardAddTest, InterstitialComesWithTheFifthAddEverFailedOnesCounted)
{
    // A Survival well takes Adds until it overflows; from then on every Add fails.
    LoadRecord(std::make_unique<SurvivalHistory>(), GameMode::Survival);
    int failed = 0;
    for (int adds = 0; adds < 4; ++adds)
        failed += board->AddCell() ? 0 : 1;
    ASSERT_GE(failed, 1);
    EXPECT_EQ(PlayerPrefsUtil::GetInt(BoardBase::ShowAddInterstitialKey), 4);
    EXPECT_EQ(savedTexts.size(), 4u) << "every Add saves, failed or not";
    EXPECT_FALSE(InterstitialAsked());
    Unload();

    LoadFixedBoard();
    EXPECT_TRUE(board->AddCell());
    RunFrames(1);
    EXPECT_EQ(PlayerPrefsUtil::GetInt(BoardBase::ShowAddInterstitialKey), 5);
    ASSERT_TRUE(InterstitialAsked());
    const auto* window =
        dynamic_cast<windowtest::ProbeWindow*>(UIManager::Instance().GetUI(BoardBase::InterstitialDialogName));
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->lastParameters.size(), 1u);
    EXPECT_EQ(std::any_cast<AdPlacement::Interstitital>(window->lastParameters[0]), AdPlacement::Interstitital::Add);
}

TEST_F(BoardAddTest, NoInterstitialBeforeTheFifthAddOrWithAdsRemoved)
{
    LoadFixedBoard();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(board->AddCell());
    RunFrames(1);
    EXPECT_FALSE(InterstitialAsked());

    AdsWrapper::SetIsRemoveAd(true);
    EXPECT_TRUE(board->AddCell());
    RunFrames(1);
    EXPECT_FALSE(InterstitialAsked());
    EXPECT_EQ(PlayerPrefsUtil::GetInt(BoardBase::ShowAddInterstitialKey), 5);
}

// ---- Scroll position -------------------------------------------------------------------------

TEST_F(BoardPropsTest, ScrollPositionSavedOnPauseRestoredByLoadForgottenOnComplete)
{
    const std::string key = "ClassicGameScrollPos";
    LoadFixedBoard();
    board->m_LineParent->SetAnchoredPosition({0.0f, 228.0f});
    board->SetGameState(GameState::Pause);
    EXPECT_EQ(PlayerPrefsUtil::GetVector2(key), Vector2(0.0f, 228.0f));

    Unload();
    LoadFixedBoard();
    EXPECT_EQ(board->m_LineParent->anchoredPosition(), Vector2(0.0f, 228.0f));

    board->SetGameState(GameState::Complete);
    EXPECT_FALSE(PlayerPrefsUtil::Exists(key));

    board->SaveScrollPos(false);
    EXPECT_TRUE(PlayerPrefsUtil::Exists(key));
    board->SaveScrollPos(true);
    EXPECT_FALSE(PlayerPrefsUtil::Exists(key));
    Unload();
    LoadFixedBoard();
    EXPECT_EQ(board->m_LineParent->anchoredPosition(), Vector2(0.0f, 0.0f));
}

// ---- Row view pool ---------------------------------------------------------------------------

TEST_F(BoardPropsTest, ReusedRowViewShowsNoneOfTheOldLooks)
{
    LoadFixedBoard();
    Cell(0, 5)->m_FindType = FindType::Hint;
    View(0, 5)->ShowFindType(Cell(0, 5));
    board->UseSwap();
    Tap(0, 4);
    board->HintSelectCellItem(Cell(0, 0), Cell(0, 1));
    LineItem* view = board->GetLineItem(0);
    view->GuideHintSelect(2, true);
    ASSERT_EQ(Look(0, 4), "open selected swap");
    ASSERT_EQ(Look(0, 0), "open hint");
    ASSERT_TRUE(view->GetCell(5)->m_PropImage->gameObject()->activeSelf());

    board->m_AllLineList[0] = nullptr;
    board->RecycleLineItem(view);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    LineItem* reused = board->UseLineItem();
    ASSERT_EQ(reused, view);
    reused->Show(&history().m_LineList[2], 2, nullptr, nullptr, nullptr, false);
    RunFrames(1);

    for (int y = 0; y < LineData::CellCount; ++y) {
        const CellItem* cell = reused->GetCell(y);
        EXPECT_FALSE(cell->m_CheckedObj->activeSelf()) << y;
        EXPECT_FALSE(cell->m_SwapRect->gameObject()->activeSelf()) << y;
        EXPECT_NE(cell->m_BgImage->sprite, cell->m_HintSprite) << y;
        EXPECT_FALSE(cell->m_PropImage->gameObject()->activeSelf()) << y;
        EXPECT_TRUE(cell->m_TextSequence == nullptr || !cell->m_TextSequence->IsActive()) << y;
        EXPECT_EQ(cell->m_CellData, &history().m_LineList[2].m_CellDataArray[static_cast<std::size_t>(y)]);
    }
}

// ---- Undo, Shuffle and boards without a save callback ----------------------------------------

TEST_F(BoardPropsTest, UndoShowsEachKindOfStepUndone)
{
    LoadFixedBoard();
    board->ClickCellEvent(Cell(0, 0));
    board->ClickCellEvent(Cell(1, 0));
    ASSERT_TRUE(board->AddCell());
    board->UseSwap();
    board->ClickCellEvent(Cell(0, 1));
    board->ClickCellEvent(Cell(2, 5));
    RunFrames(40);
    board->UseShuffle();
    RunFrames(60);
    ASSERT_EQ(history().m_StepList.size(), 4u);

    board->Undo(history().Undo());
    RunFrames(1);
    EXPECT_TRUE(platform::TweenManager::IsTweening(View(2, 0)->m_Text)) << "undone shuffle replays its animation";
    board->Undo(history().Undo());
    board->Undo(history().Undo());
    board->Undo(history().Undo());
    EXPECT_EQ(board->undoSwaps, 1);
    EXPECT_EQ(board->undoAdds, 1);
    EXPECT_EQ(board->undoPairs, 1);
    EXPECT_FALSE(Cell(0, 0)->m_IsFind);
}

TEST_F(BoardPropsTest, UndoOfAddForgetsSelectionAndHintsOnTheRowsItTookAway)
{
    LoadFixedBoard();
    ASSERT_TRUE(board->AddCell());
    ASSERT_GT(history().m_LineList.size(), 8u);
    CellData* appended = Cell(8, 0);
    board->ClickCellEvent(appended);
    board->HintSelectCellItem(Cell(8, 1), Cell(8, 2));
    board->m_GuideHintList = {Cell(0, 0), Cell(9, 0)};

    board->Undo(history().Undo());

    EXPECT_EQ(history().m_LineList.size(), 8u);
    EXPECT_EQ(board->m_FirstCell, nullptr);
    EXPECT_FALSE(board->IsHintShow());
    EXPECT_TRUE(board->m_GuideHintList.empty());
    EXPECT_EQ(board->undoAdds, 1);
}

TEST_F(BoardPropsTest, BoardWithoutSaveCallbackPlaysEveryProp)
{
    LoadFixedBoard();
    board->m_SaveHistoryAction = nullptr;
    EXPECT_TRUE(board->AddCell());
    board->UseShuffle();
    board->UseSwap();
    board->ClickCellEvent(Cell(0, 1));
    EXPECT_EQ(board->ClickCellEvent(Cell(2, 5)), CellCheckType::SwapChecked2);
    RunFrames(40);
    EXPECT_EQ(history().m_StepList.size(), 3u);
}

TEST_F(BoardPropsTest, HintShowsAPairUntilOneOfItsCellsIsCleared)
{
    LoadFixedBoard();
    Listen(EventNames::GameFindHintCellItem);
    ASSERT_TRUE(board->HintCellPair());
    ASSERT_TRUE(board->IsHintShow());
    CellData* a = board->m_HintSelectCellList[0];
    CellData* b = board->m_HintSelectCellList[1];
    EXPECT_EQ(Look(a->m_Pos.x, a->m_Pos.y), "open hint");

    board->ClickCellEvent(a);
    EXPECT_EQ(board->ClickCellEvent(b), CellCheckType::Checked2);
    EXPECT_FALSE(board->IsHintShow());
    EXPECT_EQ(heard[EventNames::GameFindHintCellItem], 1);
    EXPECT_EQ(Look(a->m_Pos.x, a->m_Pos.y), "cleared");
}

} // namespace
} // namespace pairwell::boardtest
