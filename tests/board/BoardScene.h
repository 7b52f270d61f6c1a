#pragma once

#include "board/BoardCanvas.h"
#include "board/CellItem.h"
#include "board/LineItem.h"
#include "board/TestBoard.h"
#include "data/PlayerDataModule.h"
#include "platform/audio/Audio.h"
#include "platform/core/GameObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/UiSystem.h"
#include "rules/History.h"
#include "rules/HistoryBase.h"
#include "shell/EventManager.h"
#include "shell/WindowFixture.h"
#include "support/PlatformFixture.h"

#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pairwell::boardtest {

using namespace pairwell::platform;

// A Classic board on the window test's 540 x 960 screen (null renderer, in-memory store, sounds
// written down), shown rows 5 high, over a record of fixed rows. Input goes in through the
// platform's pointer queue, as a finger would.
class BoardScene : public windowtest::WindowTest {
protected:
    static constexpr float ShownRows = 5.0f;

    // Row 1 holds two pairs side by side (1 1, 5 5); row 2 starts with three cells that pair
    // with nothing next to them. Rows below make the board taller than its view.
    TestBoard& LoadFixedBoard()
    {
        return Load({{1, 2, 3, 4, 5, 6, 7, 8, 9},
                     {1, 1, 5, 5, 2, 8, 3, 3, 4},
                     {2, 1, 6, 7, 2, 9, 4, 3, 7},
                     {9, 8, 7, 6, 5, 4, 3, 2, 1},
                     {3, 4, 3, 4, 3, 4, 3, 4, 3},
                     {6, 7, 6, 7, 6, 7, 6, 7, 6},
                     {2, 3, 2, 3, 2, 3, 2, 3, 2},
                     {8, 9, 8, 9, 8, 9, 8, 9, 8}});
    }

    // The board over rows of numbers (row i gets index i), loaded and through its first frame.
    TestBoard& Load(std::initializer_list<std::initializer_list<int>> rows)
    {
        std::vector<LineData> lines;
        for (const auto& row : rows)
            lines.emplace_back(static_cast<int>(lines.size()), row);
        return LoadRecord(std::make_unique<History>(std::move(lines)), GameMode::Classic);
    }

    TestBoard& LoadRecord(std::unique_ptr<HistoryBase> record, GameMode mode)
    {
        m_History = std::move(record);
        board = CreateBoard<TestBoard>(
            m_Canvas, {Theme::Board::Width, ShownRows * BoardBase::RowPitch}, mode,
            [this](int score, Vector3) { scores.push_back(score); },
            [this] { savedTexts.push_back(m_History->ToString()); });
        board->LoadLevel(m_History.get());
        RunFrames(1);
        return *board;
    }

    // The scene of the board goes, as when the game scene is left.
    void Unload()
    {
        GameObject::Destroy(m_Canvas);
        RunFrames(1);
        board = nullptr;
    }

    HistoryBase& history() const { return *m_History; }
    CellData* Cell(int x, int y) const { return m_History->CellAt({x, y}); }
    CellItem* View(int x, int y) const
    {
        LineItem* line = board->GetLineItem(x);
        return line != nullptr ? line->GetCell(y) : nullptr;
    }

    // The look of a cell as the player sees it.
    std::string Look(int x, int y) const
    {
        const CellItem* view = View(x, y);
        if (view == nullptr)
            return "no view";
        std::string look = Cell(x, y)->m_IsFind ? "cleared" : "open";
        if (view->m_CheckedObj->activeSelf())
            look += " selected";
        if (view->m_SwapRect->gameObject()->activeSelf())
            look += " swap";
        if (view->m_BgImage->sprite == view->m_HintSprite)
            look += " hint";
        return look;
    }

    // Window pixels of a cell's centre, nudged by layout units.
    Vector2 At(int x, int y, Vector2 nudge = {}) const { return CellPixel(*View(x, y), nudge); }

    static void Down(Vector2 pixel, int frames = 1)
    {
        PointerInput::Down(pixel);
        RunFrames(frames);
    }
    static void Move(Vector2 pixel, int frames = 1)
    {
        PointerInput::Move(pixel);
        RunFrames(frames);
    }
    static void Up(Vector2 pixel, int frames = 1)
    {
        PointerInput::Up(pixel);
        RunFrames(frames);
    }
    void Tap(int x, int y)
    {
        Down(At(x, y));
        Up(At(x, y));
    }
    // Held past the 0.1 s press delay, so the press mode starts.
    void Hold(int x, int y) { Down(At(x, y), 10); }

    // The cleared cells of a saved text, read back.
    static std::vector<CellPos> ClearedIn(const std::string& text)
    {
        std::vector<CellPos> cleared;
        History read(text);
        for (const LineData& line : read.m_LineList)
            for (const CellData& cell : line.m_CellDataArray)
                if (cell.m_IsFind)
                    cleared.push_back(cell.m_Pos);
        return cleared;
    }

    // Counts every raise of the event from now on (see heard).
    void Listen(const char* event)
    {
        EventManager::Instance().RegisterEvent(
            event, EventDelegateCallback(this, event, [this, name = std::string(event)](const EventInfo&) { ++heard[name]; }));
    }

    TestBoard* board = nullptr;
    std::vector<int> scores;
    std::vector<std::string> savedTexts;
    std::map<std::string, int> heard;

private:
    GameObject* m_Canvas = nullptr;
    std::unique_ptr<HistoryBase> m_History;
};

} // namespace pairwell::boardtest
