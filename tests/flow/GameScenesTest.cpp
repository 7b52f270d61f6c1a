#include "GameSceneFixture.h"

#include "ads/AdsWrapper.h"
#include "board/CheckerBoard.h"
#include "board/SurvivalCheckerBoard.h"
#include "flow/DynamicGameController.h"
#include "flow/GameController.h"
#include "flow/PauseDialog.h"
#include "flow/SurvivalGameController.h"
#include "flow/Timer.h"
#include "shell/Theme.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>

namespace pairwell {
namespace {

using namespace scenetest;

struct SceneCase {
    pairwell::Scene scene;
    GameMode mode;
    bool survival;
};

constexpr SceneCase Cases[] = {
    {pairwell::Scene::Game, GameMode::Classic, false},
    {pairwell::Scene::DynamicGame, GameMode::Dynamic, false},
    {pairwell::Scene::SurvivalGame, GameMode::Survival, true},
};

bool Overlap(const platform::RectF& a, const platform::RectF& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// What a dumped object or the first of its descendants shows.
std::optional<std::string> ShownText(const UiDump::Node& node)
{
    if (node.text)
        return node.text;
    for (const UiDump::Node& child : node.children)
        if (auto text = ShownText(child))
            return text;
    return std::nullopt;
}

class GameScenesTest : public GameSceneTest {
protected:
    // The round button of a prop, the part that takes the tap.
    const UiDump::Node& PropTarget(const char* prop) const
    {
        const UiDump::Node* round = FindNode(Node(prop), "Btn");
        return round != nullptr ? *round : Node(std::string(prop) + "/Btn");
    }

    // A tap on the object would reach its button: the dump says it takes taps and the button
    // itself is switched on.
    bool Live(const UiDump::Node& node, const char* holder = nullptr) const
    {
        GameObject* object = Find(GameObject::Find(holder != nullptr ? holder : node.name), node.name);
        const auto* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
        return node.interactable && button != nullptr && button->enabled() && button->IsInteractable();
    }
    bool Live(const char* name) const { return Live(Node(name)); }
    bool PropLive(const char* prop) const { return Live(PropTarget(prop), prop); }
};

TEST_F(GameScenesTest, EachSceneHoldsItsControllerOnItsBoardWithEveryRecordRowShown)
{
    for (const SceneCase& c : Cases) {
        SCOPED_TRACE(std::string(SceneName(c.scene)));
        GameBase& scene = Enter(c.scene);
        EXPECT_EQ(SceneManager::activeSceneName(), SceneName(c.scene));
        EXPECT_EQ(scene.m_GameMode, c.mode);
        EXPECT_EQ(scene.m_GameState, GameState::Start);
        BoardBase* board = scene.m_CheckerBoard.Get();
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(dynamic_cast<SurvivalCheckerBoard*>(board) != nullptr, c.survival);
        EXPECT_EQ(dynamic_cast<CheckerBoard*>(board) != nullptr, !c.survival);
        EXPECT_EQ(board->m_History, scene.m_History.get());

        const auto& rows = scene.m_History->m_LineList;
        ASSERT_FALSE(rows.empty());
        for (const LineData& row : rows)
            for (const CellData& cell : row.m_CellDataArray) {
                if (!cell.IsOpen())
                    continue;
                const UiDump::Node& shown = Node(CellName(cell.m_Pos));
                EXPECT_EQ(ShownText(shown), std::to_string(cell.m_Value)) << CellName(cell.m_Pos);
            }
    }
}

TEST_F(GameScenesTest, TheHeadsUpDisplayCarriesTheFieldNamesAndTakesTaps)
{
    for (const SceneCase& c : Cases) {
        SCOPED_TRACE(std::string(SceneName(c.scene)));
        Enter(c.scene);
        EXPECT_EQ(ShownText(Node("ScoreText")), "0");
        EXPECT_EQ(ShownText(Node("TimeText")), "00:00");
        const int pairs = game->m_History->GetCanHintNum();
        EXPECT_EQ(ShownText(Node("HintTipsText")), pairs >= GameBase::ManyPairs ? "5+" : std::to_string(pairs));
        for (const char* name : {"PauseBtn", "StoreBtn", "BottomUI", "AddBtn", "AddScoreParent", "CheckerBoard"})
            EXPECT_NE(FindNode(m_Screen, name), nullptr) << name;
        // Shown only while Swap is armed or a hint is up, or while the pass is owned.
        for (const char* name : {"SwapMaskObj", "SwapUseImage", "ScoreSpeedObj"})
            EXPECT_EQ(FindNode(m_Screen, name), nullptr) << name;

        for (const char* name : {"PauseBtn", "StoreBtn"})
            EXPECT_TRUE(Live(name)) << name;
        for (const char* prop : {"ShufflePropBtn", "SwapPropBtn", "HintPropBtn"})
            EXPECT_TRUE(PropLive(prop)) << prop;
        // A game without a move can take nothing back and add nothing.
        EXPECT_FALSE(PropLive("UndoPropBtn"));
        EXPECT_FALSE(Live("AddBtn"));
    }
}

TEST_F(GameScenesTest, EveryTargetIsLargeEnoughAndTheBoardStandsBetweenTheScoreAndTheBar)
{
    for (const SceneCase& c : Cases) {
        SCOPED_TRACE(std::string(SceneName(c.scene)));
        Enter(c.scene);
        std::vector<const UiDump::Node*> targets = {&Node("PauseBtn"), &Node("StoreBtn"), &Node("AddBtn")};
        for (const char* prop : {"UndoPropBtn", "ShufflePropBtn", "SwapPropBtn", "HintPropBtn"})
            targets.push_back(&PropTarget(prop));
        for (const UiDump::Node* target : targets) {
            EXPECT_GE(target->rect.w, Theme::Button::MinTarget) << target->name;
            EXPECT_GE(target->rect.h, Theme::Button::MinTarget) << target->name;
        }
        const platform::RectF board = Node("ShowRect").rect;
        const platform::RectF time = Node("TimeText").rect;
        const platform::RectF bar = Node("BottomUI").rect;
        EXPECT_GE(board.y, time.y + time.h) << "the board starts below the time and pairs-left";
        EXPECT_LE(board.y + board.h, bar.y) << "the board ends above the bottom bar";
        EXPECT_LE(bar.y + bar.h, 1920.0f + 0.5f) << "the bar is on screen";
        // Every cell of the well is on screen at once.
        if (c.survival) {
            EXPECT_GE(board.h, 0.9f * SurvivalCheckerBoard::ContentHeight);
        }
    }
}

TEST_F(GameScenesTest, WithoutAdsTheGrowingBoardsReachDownToTheBarAndTheWellStays)
{
    std::vector<float> withAds;
    for (const SceneCase& c : Cases) {
        Enter(c.scene);
        withAds.push_back(Node("ShowRect").rect.h);
    }
    AdsWrapper::SetIsRemoveAd(true);
    for (std::size_t i = 0; i < std::size(Cases); ++i) {
        const SceneCase& c = Cases[i];
        SCOPED_TRACE(std::string(SceneName(c.scene)));
        Enter(c.scene);
        const platform::RectF board = Node("ShowRect").rect;
        const platform::RectF bar = Node("BottomUI").rect;
        EXPECT_LE(board.y + board.h, bar.y + 0.5f) << "the board stays above the bar";
        if (c.survival)
            EXPECT_FLOAT_EQ(board.h, withAds[i]) << "the well has its one size";
        else
            EXPECT_GT(board.h, withAds[i] + BoardBase::RowPitch) << "the banner's room goes to the board";
    }
}

TEST_F(GameScenesTest, ThePassOwnerSeesThePointBonusBadge)
{
    PlayerDataModule::Instance().SetTenPassIsGetPass(true);
    for (const SceneCase& c : Cases) {
        SCOPED_TRACE(std::string(SceneName(c.scene)));
        Enter(c.scene);
        ASSERT_NE(FindNode(m_Screen, "ScoreSpeedObj"), nullptr);
        const platform::RectF badge = Node("ScoreSpeedObj").rect;
        for (const char* other : {"StoreBtn", "PauseBtn", "TimeText", "HintTipsText", "ShowRect"})
            EXPECT_FALSE(Overlap(badge, Node(other).rect)) << other;
        EXPECT_GT(badge.x, 540.0f) << "right of the score's centre";
    }
}

TEST_F(GameScenesTest, TappingTwoPairingCellsClearsThemAndTheScoreCountsUp)
{
    for (const SceneCase& c : Cases) {
        SCOPED_TRACE(std::string(SceneName(c.scene)));
        Enter(c.scene);
        const std::vector<CellPos> pair = TapOnePair();
        ASSERT_EQ(pair.size(), 2u);
        ASSERT_EQ(game->m_History->m_StepList.size(), 1u) << "the two taps cleared a pair";
        if (!c.survival) {
            EXPECT_FALSE(game->m_History->CellAt(pair[0])->IsOpen());
            EXPECT_FALSE(game->m_History->CellAt(pair[1])->IsOpen());
        }
        LetAnimationsEnd();
        const int score = game->m_History->m_Score;
        EXPECT_GT(score, 0);
        EXPECT_EQ(ShownText(Node("ScoreText")), std::to_string(score));
        EXPECT_TRUE(PropLive("UndoPropBtn")) << "the pair can be taken back";
        EXPECT_TRUE(Live("AddBtn")) << "after a pair, Add may be used";
        EXPECT_FALSE(Saved(c.mode).empty());
    }
}

TEST_F(GameScenesTest, TheAddButtonWritesTheNumbersOnceMore)
{
    for (const SceneCase& c : Cases) {
        SCOPED_TRACE(std::string(SceneName(c.scene)));
        Enter(c.scene);
        ASSERT_EQ(TapOnePair().size(), 2u);
        LetAnimationsEnd();
        const std::size_t moves = game->m_History->m_StepList.size();
        Tap("AddBtn");
        EXPECT_EQ(game->m_History->m_StepList.size(), moves + 1) << "Add is a move of its own";
    }
}

TEST_F(GameScenesTest, ThePauseButtonOpensThePauseWindowAndHoldsTheGame)
{
    for (const SceneCase& c : Cases) {
        SCOPED_TRACE(std::string(SceneName(c.scene)));
        Enter(c.scene);
        Tap("PauseBtn");
        RunFrames(FramesPerSecond);
        auto* window = dynamic_cast<PauseDialog*>(Manager().GetLastOpenUI());
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->m_GameMode, c.mode);
        EXPECT_EQ(game->m_GameState, GameState::Pause);
        EXPECT_TRUE(game->m_Timer->IsPause());
        Manager().CloseUI(window);
        RunFrames(FramesPerSecond);
        EXPECT_FALSE(game->m_Timer->IsPause()) << "closing the window resumes the clock";
        // Survival resumes its clock without a change of state.
        if (!c.survival) {
            EXPECT_EQ(game->m_GameState, GameState::Start);
        }
    }
}

TEST_F(GameScenesTest, ASceneThatIsNoGameGetsNothingBuilt)
{
    testsupport::LogCapture log;
    EXPECT_EQ(GameSceneBuilder::Build(pairwell::Scene::Home), nullptr);
    EXPECT_EQ(GameObject::Find(GameSceneBuilder::LayerName), nullptr);
    EXPECT_TRUE(log.Contains("not a game scene", platform::LogLevel::Error));
}

} // namespace
} // namespace pairwell
