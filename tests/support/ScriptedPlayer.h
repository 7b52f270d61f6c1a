#pragma once

// A player for the running program that writes down what it did as a script. Each turn of the
// frame loop it looks at the screen (the UI dump) and the scene's record, taps where a finger
// would, and keeps the script lines that give exactly the same input in the same turns, so a
// later run of that script plays the same game without it. It draws nothing from the game's
// random source, so its presence changes nothing but the input.

#include "GameProbe.h"

#include "platform/core/Engine.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Vector2.h"
#include "platform/ui/PointerInput.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pairwell::test {

class ScriptedPlayer {
public:
    enum class Move { Pair, Add, Undo, Shuffle, Swap, Hint, HintedPair, Pause, Resume, Background };
    struct Action {
        Move move;
        int gap = 30; // turns after the action's last input; for Background, the turns away
    };
    // The completed frames in which an action's input went in: its first press, and the
    // release of its last tap; and how much of the script plays it (a prefix of the script
    // ends there).
    struct Mark {
        Move move;
        long long first = 0;
        long long last = 0;
        std::size_t scriptEnd = 0;
    };

    static constexpr int TapTurns = 2;       // down, then up in the next turn
    static constexpr int SecondTapGap = 4;   // between the taps of one action
    static constexpr int AfterForeground = 20;
    // Turns between the game scene starting to play and the first action.
    static constexpr int SettleTurns = 30;

    explicit ScriptedPlayer(std::vector<Action> actions) : m_Actions(std::move(actions)) {}

    // Before the program runs: the player hooks into the frame loop where script input goes.
    void Install()
    {
        platform::FrameHooks::Add(platform::FramePhase::Input, [this] { Turn(); });
        GameProbe::EachFrame([this](long long frame) { m_Frames = frame + 1; });
    }

    const std::string& Script() const { return m_Script; }
    const std::vector<Mark>& Marks() const { return m_Marks; }
    // Empty unless an action could not be played or did not do what it should.
    const std::string& Error() const { return m_Error; }

private:
    void Turn()
    {
        const long long turn = m_Turn++;
        if (m_PendingUp) {
            platform::PointerInput::Up(platform::PointerInput::ReferenceToWindow(*m_PendingUp));
            m_PendingUp.reset();
            return;
        }
        if (m_Done)
            return;
        if (!m_Ready) {
            if (GameProbe::Playing()) {
                m_Ready = true;
                m_NextTurn = turn + SettleTurns;
            }
            return;
        }
        if (turn < m_NextTurn)
            return;
        if (m_Away) {
            ComeBack(turn);
            return;
        }
        if (m_Step == 0 && !CheckLastAction())
            return Stop(turn);
        if (m_Index >= m_Actions.size())
            return Stop(turn);
        Act(turn);
    }

    void Act(long long turn)
    {
        const Move move = m_Actions[m_Index].move;
        if (m_Step == 0) {
            m_Mark = {move, m_Frames, m_Frames};
            m_StepsBefore = Steps();
        }
        switch (move) {
        case Move::Pair: return TapPair(turn, m_Step == 0 ? FindPair() : m_Cells);
        case Move::HintedPair: return TapPair(turn, m_Step == 0 ? HintedPair() : m_Cells);
        case Move::Swap: return TapSwap(turn);
        case Move::Add: return TapNamed(turn, "AddBtn");
        case Move::Undo: return TapNamed(turn, "UndoPropBtn", "Btn");
        case Move::Shuffle: return TapNamed(turn, "ShufflePropBtn", "Btn");
        case Move::Hint: return TapNamed(turn, "HintPropBtn", "Btn");
        case Move::Pause: return TapNamed(turn, "PauseBtn");
        case Move::Resume: return TapNamed(turn, "ResumeBtn");
        case Move::Background: return GoAway(turn);
        }
    }

    // ---- What to tap ---------------------------------------------------------------------

    using Cells = std::vector<CellPos>;

    // The first pair in reading order whose two cells are both on screen.
    Cells FindPair() const
    {
        GameBase* game = GameProbe::Game();
        if (game == nullptr || !game->m_History)
            return {};
        std::vector<CellData*> open = VisibleOpenCells();
        for (std::size_t i = 0; i < open.size(); ++i)
            for (std::size_t j = i + 1; j < open.size(); ++j) {
                const int a = open[i]->m_Value;
                const int b = open[j]->m_Value;
                if ((a == b || a + b == 10) && game->m_History->CheckIsNear(open[i], open[j]))
                    return {open[i]->m_Pos, open[j]->m_Pos};
            }
        return {};
    }

    Cells HintedPair() const
    {
        GameBase* game = GameProbe::Game();
        BoardBase* board = game != nullptr ? game->m_CheckerBoard.Get() : nullptr;
        if (board == nullptr || board->m_HintSelectCellList.size() != 2)
            return {};
        return {board->m_HintSelectCellList[0]->m_Pos, board->m_HintSelectCellList[1]->m_Pos};
    }

    // The first cell on screen and the last one with another number.
    Cells SwapCells() const
    {
        std::vector<CellData*> open = VisibleOpenCells();
        for (std::size_t j = open.size(); j-- > 1;)
            if (open[j]->m_Value != open.front()->m_Value)
                return {open.front()->m_Pos, open[j]->m_Pos};
        return {};
    }

    std::vector<CellData*> VisibleOpenCells() const
    {
        std::vector<CellData*> cells;
        GameBase* game = GameProbe::Game();
        if (game == nullptr || !game->m_History)
            return cells;
        const UiDump::Node screen = UiDump::Collect();
        const UiDump::Node* view = testsupport::UiDumpReader::Find(screen, "ShowRect");
        if (view == nullptr)
            return cells;
        for (LineData& row : game->m_History->m_LineList)
            for (CellData& cell : row.m_CellDataArray) {
                const UiDump::Node* node = testsupport::UiDumpReader::Find(screen, GameProbe::CellName(cell.m_Pos));
                if (cell.IsOpen() && node != nullptr && Inside(node->rect, view->rect))
                    cells.push_back(&cell);
            }
        return cells;
    }

    static bool Inside(const platform::RectF& inner, const platform::RectF& outer)
    {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    }

    // The centre of a dumped object (or of its child of that name), in whole reference units.
    static std::optional<platform::Vector2> Centre(const std::string& name, const char* child = nullptr)
    {
        const UiDump::Node screen = UiDump::Collect();
        const UiDump::Node* node = testsupport::UiDumpReader::Find(screen, name);
        if (node != nullptr && child != nullptr)
            node = testsupport::UiDumpReader::Find(*node, child);
        if (node == nullptr)
            return std::nullopt;
        const platform::Vector2 centre = node->rect.center();
        return platform::Vector2{std::round(centre.x), std::round(centre.y)};
    }

    // ---- Input ---------------------------------------------------------------------------

    void TapPair(long long turn, const Cells& chosen)
    {
        if (m_Step == 0) {
            if (chosen.size() != 2)
                return Fail(turn, "no pair to tap");
            m_Cells = chosen;
        }
        Tap(turn, GameProbe::CellName(m_Cells[m_Step]));
        Advance(turn, 2);
    }

    void TapSwap(long long turn)
    {
        if (m_Step == 0)
            return TapNamed(turn, "SwapPropBtn", "Btn", 3);
        if (m_Step == 1) {
            m_Cells = SwapCells();
            if (m_Cells.size() != 2)
                return Fail(turn, "no two cells to swap");
        }
        Tap(turn, GameProbe::CellName(m_Cells[m_Step - 1]));
        Advance(turn, 3);
    }

    void TapNamed(long long turn, const std::string& name, const char* child = nullptr, int taps = 1)
    {
        Tap(turn, name, child);
        Advance(turn, taps);
    }

    void Tap(long long turn, const std::string& name, const char* child = nullptr)
    {
        const std::optional<platform::Vector2> at = Centre(name, child);
        if (!at)
            return Fail(turn, name + " is not on screen");
        Emit(turn, fmt::format("tap {} {}", at->x, at->y), TapTurns);
        platform::PointerInput::Down(platform::PointerInput::ReferenceToWindow(*at));
        m_PendingUp = at;
    }

    void GoAway(long long turn)
    {
        Emit(turn, "background", 0);
        platform::Engine::SendApplicationFocus(false);
        platform::Engine::SendApplicationPause(true);
        m_Away = true;
        m_NextTurn = turn + m_Actions[m_Index].gap;
    }

    void ComeBack(long long turn)
    {
        Emit(turn, "foreground", 0);
        platform::Engine::SendApplicationPause(false);
        platform::Engine::SendApplicationFocus(true);
        m_Away = false;
        m_Mark.last = m_Frames;
        Finish(turn, AfterForeground);
    }

    // The next input of this action, or the next action after its gap.
    void Advance(long long turn, int taps)
    {
        if (!m_Error.empty())
            return;
        if (++m_Step < taps) {
            m_NextTurn = turn + TapTurns + SecondTapGap;
            return;
        }
        m_Mark.last = m_Frames + 1;
        Finish(turn + TapTurns, m_Actions[m_Index].gap);
    }

    void Finish(long long turn, int gap)
    {
        m_Mark.scriptEnd = m_Script.size();
        m_Marks.push_back(m_Mark);
        ++m_Index;
        m_Step = 0;
        m_NextTurn = turn + gap;
    }

    // One script line run in this turn, taking that many turns; the turns in between waited.
    void Emit(long long turn, const std::string& line, int turns)
    {
        if (turn > m_NextFree)
            m_Script += fmt::format("wait {}\n", turn - m_NextFree);
        m_Script += line + "\n";
        m_NextFree = turn + turns;
    }

    // ---- Checks --------------------------------------------------------------------------

    static long long Steps()
    {
        const GameBase* game = GameProbe::Game();
        return game != nullptr && game->m_History ? static_cast<long long>(game->m_History->m_StepList.size()) : -1;
    }

    static int StepChange(Move move)
    {
        switch (move) {
        case Move::Pair:
        case Move::HintedPair:
        case Move::Add:
        case Move::Shuffle:
        case Move::Swap: return 1;
        case Move::Undo: return -1;
        default: return 0;
        }
    }

    // The action before did what it should: the moves it adds, the window it opens or closes.
    bool CheckLastAction()
    {
        if (m_Marks.empty())
            return true;
        const Move move = m_Marks.back().move;
        const long long want = m_StepsBefore + StepChange(move);
        if (Steps() != want) {
            m_Error = fmt::format("action {} (move {}) left {} moves instead of {}", m_Index - 1,
                                  static_cast<int>(move), Steps(), want);
            return false;
        }
        const bool open = GameProbe::Capture(m_Frames).windowOpen;
        if ((move == Move::Pause && !open) || (move == Move::Resume && open)) {
            m_Error = fmt::format("action {}: the pause window is {}", m_Index - 1, open ? "still open" : "not open");
            return false;
        }
        return true;
    }

    void Fail(long long turn, const std::string& why)
    {
        m_Error = fmt::format("action {} step {}: {}", m_Index, m_Step, why);
        Stop(turn);
    }

    void Stop(long long turn)
    {
        Emit(turn, "quit", TapTurns);
        platform::Engine::Quit();
        m_Done = true;
    }

    std::vector<Action> m_Actions;
    std::vector<Mark> m_Marks;
    Mark m_Mark{Move::Pair};
    std::string m_Script;
    std::string m_Error;
    std::optional<platform::Vector2> m_PendingUp;
    Cells m_Cells;
    long long m_Turn = 0;
    long long m_Frames = 0;
    long long m_NextTurn = 0;
    long long m_NextFree = 0;
    long long m_StepsBefore = 0;
    std::size_t m_Index = 0;
    int m_Step = 0;
    bool m_Ready = false;
    bool m_Away = false;
    bool m_Done = false;
};

} // namespace pairwell::test
