#pragma once

// A game scene as the player gets it: the window layer, profile, analytics and ads of the flow
// tests, a canvas holding one mode controller with its heads-up display and board. Classic and
// Dynamic play on the plain test board (every row in its own view), Survival on its own board.

#include "board/BoardBase.h"
#include "board/FuncBtnState.h"
#include "board/PropButton.h"
#include "board/SurvivalCheckerBoard.h"
#include "board/TestBoard.h"
#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/FlowWindowFixture.h"
#include "flow/GameBase.h"
#include "flow/GameCompleteUI.h"
#include "flow/Timer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "rules/History.h"
#include "rules/HistoryBase.h"
#include "shell/Theme.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace pairwell::gametest {

using namespace pairwell::flowtest;

using Rows = std::vector<std::vector<std::int32_t>>;

class GameScene : public FlowWindowTest {
protected:
    static constexpr float ShownRows = 6.0f;
    static constexpr int FramesPerSecond = 60;

    void TearDown() override
    {
        Leave();
        FlowWindowTest::TearDown();
    }

    // The scene of a mode with its first frame run; the saved game of the mode is what the
    // store holds now.
    template <typename Controller>
    Controller& Enter()
    {
        GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
        m_Canvas = canvas;
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<GraphicRaycaster>();
        GameObject* root = GameObject::Create<RectTransform>("GameScene", canvas);
        auto* rect = static_cast<RectTransform*>(root->transform());
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        auto* controller = root->AddComponent<Controller>();
        controller->BuildView(MakeBoard(root, controller->m_GameMode));
        game = controller;
        RunFrames(1);
        return *controller;
    }

    // Leaves the scene, as going home does.
    void Leave()
    {
        // A scene load may have taken the scene already.
        if (GameObject* canvas = m_Canvas.Get())
            GameObject::Destroy(canvas);
        m_Canvas.Reset();
        game = nullptr;
        RunFrames(1);
    }

    // Saves a game of fixed rows (row i gets index i) for the mode, played for the given seconds.
    static void SaveGame(GameMode mode, const Rows& rows, int seconds)
    {
        std::vector<LineData> lines;
        for (const auto& row : rows)
            lines.emplace_back(static_cast<int>(lines.size()), std::span<const std::int32_t>(row));
        History record(std::move(lines));
        PlayerPrefsUtil::SetString(SavedKey(mode), record.ToSelfString(seconds));
    }

    static std::string SavedKey(GameMode mode) { return GameDefine::ModeKey(GameDefine::GameHistoryKey, mode); }
    static std::string Saved(GameMode mode) { return PlayerPrefsUtil::GetString(SavedKey(mode)); }

    BoardBase& board() const { return *game->m_CheckerBoard.Get(); }
    HistoryBase& record() const { return *game->m_History; }
    Timer& clock() const { return *game->m_Timer.Get(); }
    std::string Shown(const WeakRef<Text>& text) const { return text ? text->text() : "<none>"; }

    // Clears the pair of the two cells through the board, as two taps do.
    void ClearPair(CellPos first, CellPos second)
    {
        board().ClickCellEvent(record().CellAt(first));
        board().ClickCellEvent(record().CellAt(second));
        RunFrames(1);
    }

    // Long enough for every flying point text and score counter to finish.
    static void LetAnimationsEnd() { RunFrames(3 * FramesPerSecond); }

    bool CompletionShown() const
    {
        const GameCompleteUI* panel = game->m_GameCompleteUI.Get();
        return panel != nullptr && panel->m_Object && panel->m_Object->activeSelf();
    }

    // The enabled look of a prop button.
    static bool IsEnabled(const WeakRef<PropButton>& button) { return button && button->m_BtnState->state(); }

    // A tap on a prop button, as the player gives it.
    void TapProp(const WeakRef<PropButton>& button) { Click(button->gameObject(), "Btn"); }

    bool Reported(const std::string& line) const
    {
        return std::find(m_Reports.begin(), m_Reports.end(), line) != m_Reports.end();
    }

    GameBase* game = nullptr;

private:
    static BoardBase* MakeBoard(GameObject* root, GameMode mode)
    {
        GameObject* object = GameObject::Create<RectTransform>("Board", root);
        const bool survival = mode == GameMode::Survival;
        BoardBase* board = survival ? static_cast<BoardBase*>(object->AddComponent<SurvivalCheckerBoard>())
                                    : object->AddComponent<boardtest::TestBoard>();
        const float rows = survival ? 11.0f : ShownRows;
        board->BuildView({Theme::Board::Width, rows * BoardBase::RowPitch}, survival);
        return board;
    }

    WeakRef<GameObject> m_Canvas;
};

} // namespace pairwell::gametest
