#pragma once

#include "board/CellItem.h"
#include "board/CheckerBoard.h"
#include "board/LineItem.h"
#include "data/PlayerDataModule.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "rules/History.h"
#include "rules/HistoryBase.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/Theme.h"
#include "shell/WindowFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace pairwell::checkertest {

using namespace pairwell::platform;

// A Classic board of ten shown rows on the window test's 540 x 960 screen, played the way the
// game controller plays it: the state is Start, the score callback saves the record's text.
class CheckerBoardTest : public windowtest::WindowTest {
public:
    static constexpr float ShownRows = 10.0f;
    // Frames that let every delayed step and animation of the board end.
    static constexpr int SettleFrames = 90;

    // Rows of numbers, row i getting index i; a negative number is a cleared one, 0 an empty place.
    static std::unique_ptr<History> Record(std::initializer_list<std::vector<int>> rows)
    {
        return Record(std::vector<std::vector<int>>(rows));
    }
    static std::unique_ptr<History> Record(const std::vector<std::vector<int>>& rows)
    {
        std::vector<LineData> lines;
        for (const auto& row : rows) {
            std::vector<int> values;
            for (int v : row)
                values.push_back(std::abs(v));
            LineData& line = lines.emplace_back(static_cast<int>(lines.size()), values);
            for (std::size_t k = 0; k < row.size(); ++k)
                line.m_CellDataArray[k].m_IsFind = row[k] < 0;
        }
        return std::make_unique<History>(std::move(lines));
    }

    // Rows of nine cells reading 1 to 9 shifted by the row index: side by side only 9 and 1 pair.
    static std::vector<std::vector<int>> PlainRows(int count)
    {
        std::vector<std::vector<int>> rows;
        for (int r = 0; r < count; ++r) {
            std::vector<int> row;
            for (int y = 0; y < LineData::CellCount; ++y)
                row.push_back(1 + (r + y) % 9);
            rows.push_back(row);
        }
        return rows;
    }

protected:
    CheckerBoard& Load(std::unique_ptr<HistoryBase> record, GameMode mode = GameMode::Classic)
    {
        m_History = std::move(record);
        m_Canvas = GameObject::Create<RectTransform>("Canvas");
        m_Canvas->AddComponent<Canvas>();
        m_Canvas->AddComponent<CanvasScaler>();
        m_Canvas->AddComponent<GraphicRaycaster>();
        board = GameObject::Create<RectTransform>("Board", m_Canvas)->AddComponent<CheckerBoard>();
        board->BuildView({Theme::Board::Width, ShownRows * BoardBase::RowPitch}, false);
        board->Init(
            mode,
            [this](int score, Vector3) {
                scores.push_back(score);
                savedText = m_History->ToString();
            },
            [this] { savedText = m_History->ToString(); });
        poolSize = static_cast<int>(board->m_LineItemPool.size());
        board->LoadLevel(m_History.get());
        board->SetGameState(GameState::Start);
        RunFrames(1);
        return *board;
    }

    // The game is left (its scroll position saved, as at a pause) and loaded again from its text.
    CheckerBoard& Reload()
    {
        board->SetGameState(GameState::Pause);
        const std::string text = m_History->ToString();
        const GameMode mode = board->m_GameMode;
        GameObject::Destroy(m_Canvas);
        RunFrames(1);
        return Load(std::make_unique<History>(text), mode);
    }

    // The scene of the board goes, as when the game scene is left.
    void Unload()
    {
        GameObject::Destroy(m_Canvas);
        RunFrames(1);
        board = nullptr;
    }

    // Plays the loaded game on through the board: hint pairs, and Add whenever the rows it
    // writes keep the board within maxRows, until neither is possible or the pairs run out.
    void GrowTo(int maxRows, int pairBudget = 4000)
    {
        auto& record = dynamic_cast<History&>(*m_History);
        while (pairBudget > 0) {
            const int open = static_cast<int>(record.m_UseCellDataList.size());
            const int rowsAfter = record.GetUseLineCount() + (open + LineData::CellCount - 1) / LineData::CellCount + 1;
            if (rowsAfter <= maxRows && board->CheckCanUseAdd() && board->AddCell())
                continue;
            CellData* first = nullptr;
            CellData* second = nullptr;
            if (!record.TryFindCellPair(first, second))
                break;
            board->ClickCellEvent(first);
            board->ClickCellEvent(second);
            --pairBudget;
        }
        RunFrames(SettleFrames);
    }

    HistoryBase& history() const { return *m_History; }
    CellData* Cell(int x, int y) const { return m_History->CellAt({x, y}); }
    int Rows() const { return static_cast<int>(m_History->m_LineList.size()); }

    // Two taps as the cell views hand them to the board; true when they cleared a pair.
    bool Pair(CellPos a, CellPos b)
    {
        board->ClickCellEvent(Cell(a.x, a.y));
        return board->ClickCellEvent(Cell(b.x, b.y)) == CellCheckType::Checked2;
    }

    // What the game controller does for the Undo button.
    void UndoLast()
    {
        ASSERT_TRUE(m_History->CheckCanUndo());
        board->Undo(m_History->Undo());
    }

    float ContentY() const { return board->m_LineParent->anchoredPosition().y; }

    // Row views that exist under the row parent, shown or pooled.
    int ViewCount() const { return board->m_LineParent->gameObject()->childCount(); }

    static float RowY(int showIndex) { return -(static_cast<float>(showIndex) * BoardBase::RowPitch + 4.0f); }
    static float ViewY(const LineItem& view) { return view.m_Rect->anchoredPosition().y; }

    // Every row view shows the record row of its list entry. Once settled, every view also stands
    // at its row's place, the window holds exactly the rows it should and the labels read the
    // record's numbers.
    void ExpectBoardShowsRecord(bool settled, const std::string& when) const
    {
        SCOPED_TRACE(when);
        const int lineCount = Rows();
        int shown = 0;
        for (int i = 0; i < static_cast<int>(board->m_AllLineList.size()); ++i) {
            const LineItem* view = board->m_AllLineList[static_cast<std::size_t>(i)];
            if (view == nullptr)
                continue;
            ++shown;
            ExpectViewShowsEntry(*view, i, i < lineCount, settled);
        }
        if (!settled)
            return;
        int windowRows = 0;
        for (int s = board->m_ShowFirstIndex; s <= board->m_ShowLastIndex; ++s) {
            const int lineIndex = m_History->GetShowLineDataIndex(s);
            ++windowRows;
            EXPECT_NE(board->GetLineItem(lineIndex), nullptr) << "no view at show index " << s;
        }
        EXPECT_EQ(shown, windowRows) << "views outside the window";
        EXPECT_EQ(board->m_ShowIndex, static_cast<int>(std::abs(ContentY()) / BoardBase::RowPitch));
        // A content that shrinks does so 0.2 s a row; it never stops short of the rows.
        EXPECT_GE(board->m_LineParent->sizeDelta().y, (board->m_ShowLastLineIndex + 1) * BoardBase::RowPitch);
    }

    void ExpectViewShowsEntry(const LineItem& view, int lineIndex, bool inRecord, bool settled) const
    {
        SCOPED_TRACE("row " + std::to_string(lineIndex));
        EXPECT_TRUE(view.gameObject()->activeSelf());
        if (!inRecord) {
            EXPECT_EQ(view.lineData(), nullptr);
            for (const CellItem* cell : view.m_List)
                EXPECT_EQ(cell->cellData(), nullptr);
        } else {
            LineData& line = m_History->m_LineList[static_cast<std::size_t>(lineIndex)];
            ASSERT_EQ(view.lineData(), &line);
            EXPECT_GE(m_History->GetLineShowIndex(lineIndex), 0) << "a cleared row keeps its view";
            for (int y = 0; y < LineData::CellCount; ++y) {
                const CellItem* cell = view.GetCell(y);
                EXPECT_EQ(cell->cellData(), line.CellAt(y)) << "column " << y;
                if (settled)
                    ExpectLabel(*cell, *line.CellAt(y));
            }
        }
        if (settled) {
            const int showIndex = m_History->GetLineShowIndex(lineIndex);
            EXPECT_EQ(view.showIndex(), showIndex);
            EXPECT_TRUE(board->InWindow(showIndex)) << "show index " << showIndex;
            EXPECT_FLOAT_EQ(ViewY(view), RowY(showIndex));
        }
    }

    static void ExpectLabel(const CellItem& cell, const CellData& data)
    {
        const std::string expected = data.HasValue() ? std::to_string(data.m_Value) : "";
        EXPECT_EQ(cell.m_Text->text(), expected) << "label of " << data.m_Pos.x << "-" << data.m_Pos.y;
        if (data.HasValue()) {
            EXPECT_NEAR(cell.m_TextRect->localScale().x, 1.0f, 1e-3f);
            EXPECT_NEAR(cell.m_Text->color.a, data.m_IsFind ? CellItem::PairColor.a : 1.0f, 0.02f);
        }
        EXPECT_NEAR(cell.m_BgImage->transform()->localScale().x, 1.0f, 1e-3f);
    }

    // Each view as "show index:row:labels", top to bottom: the board as the player sees it.
    std::vector<std::string> Picture() const
    {
        std::map<int, std::string> rows;
        for (const LineItem* view : board->m_AllLineList) {
            if (view == nullptr)
                continue;
            std::ostringstream row;
            row << view->showIndex() << ":" << (view->lineData() != nullptr ? view->lineData()->m_LineIndex : -1) << ":";
            for (const CellItem* cell : view->m_List)
                row << (cell->m_Text->text().empty() ? "." : cell->m_Text->text())
                    << (cell->cellData() != nullptr && cell->cellData()->m_IsFind ? "x" : "");
            rows[view->showIndex()] = row.str();
        }
        std::vector<std::string> picture;
        for (const auto& [index, row] : rows)
            picture.push_back(row);
        return picture;
    }

    // Window pixels of a cell's centre.
    Vector2 At(CellPos pos) const
    {
        Canvas::ForceUpdateCanvases();
        const Vector3 world = board->GetLineItem(pos.x)->GetCellPosition(pos.y);
        const Vector2 screen = RectTransformUtility::WorldToScreenPoint(nullptr, world);
        return {screen.x, 960.0f - screen.y};
    }

    // A finger tap on a cell: down, then up on the next frame.
    void Tap(CellPos pos)
    {
        const Vector2 pixel = At(pos);
        PointerInput::Down(pixel);
        RunFrames(1);
        PointerInput::Up(pixel);
        RunFrames(1);
    }

    // Counts every raise of the event from now on.
    void Listen(const char* event)
    {
        EventManager::Instance().RegisterEvent(
            event, EventDelegateCallback(this, event, [this, name = std::string(event)](const EventInfo&) { ++heard[name]; }));
    }

    CheckerBoard* board = nullptr;
    int poolSize = 0;
    std::vector<int> scores;
    std::string savedText;
    std::map<std::string, int> heard;

private:
    GameObject* m_Canvas = nullptr;
    std::unique_ptr<HistoryBase> m_History;
};

} // namespace pairwell::checkertest
