#pragma once

#include "board/BoardCanvas.h"
#include "board/CellItem.h"
#include "board/LineItem.h"
#include "board/SurvivalCheckerBoard.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "rules/SurvivalHistory.h"
#include "shell/Theme.h"
#include "shell/WindowFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace pairwell::boardtest {

using namespace pairwell::platform;

// A number away from its rest: rows above it (negative: below).
struct Lifted {
    int x;
    int y;
    float rows;
};

// A Survival well on the window test's 540 x 960 screen (1080 x 1920 units): the real board
// over a record whose rows the test writes, bottom row first. Input goes in through the
// platform's pointer queue, as a finger would.
class SurvivalBoardScene : public windowtest::WindowTest {
protected:
    static constexpr int Rows = SurvivalCheckerBoard::LineCount;

    // The well holding these rows from row 0 up (shorter rows end in empty cells), no moves made.
    SurvivalCheckerBoard& LoadWell(const std::vector<std::vector<int>>& rows, float showHeight = 1400.0f)
    {
        auto record = std::make_unique<SurvivalHistory>();
        for (int x = 0; x < Rows; ++x)
            for (int y = 0; y < 9; ++y) {
                const auto row = static_cast<std::size_t>(x);
                const auto column = static_cast<std::size_t>(y);
                const bool given = row < rows.size() && column < rows[row].size();
                record->CellAt({x, y})->SetValue(given ? rows[row][column] : 0);
            }
        record->m_StepList.clear();
        return LoadRecord(std::move(record), showHeight);
    }

    // The same, given column by column: columns[y] lists the numbers of column y from row 0 up.
    SurvivalCheckerBoard& LoadColumns(const std::vector<std::vector<int>>& columns)
    {
        std::vector<std::vector<int>> rows(static_cast<std::size_t>(Rows), std::vector<int>(9, 0));
        for (std::size_t y = 0; y < columns.size(); ++y)
            for (std::size_t x = 0; x < columns[y].size(); ++x)
                rows[x][y] = columns[y][x];
        return LoadWell(rows);
    }

    SurvivalCheckerBoard& LoadRecord(std::unique_ptr<SurvivalHistory> record, float showHeight = 1400.0f)
    {
        m_History = std::move(record);
        board = CreateBoard<SurvivalCheckerBoard>(
            m_Canvas, {Theme::Board::Width, showHeight}, GameMode::Survival,
            [this](int score, Vector3) { scores.push_back(score); }, [this] { ++saves; });
        board->LoadLevel(m_History.get());
        RunFrames(1);
        return *board;
    }

    // The well's scene goes, as when the game scene is left.
    void Unload()
    {
        GameObject::Destroy(m_Canvas);
        RunFrames(1);
        board = nullptr;
        scores.clear();
    }

    // The board loads a fresh game; the old record goes only once the board let go of it.
    void StartNewGame()
    {
        auto next = std::make_unique<SurvivalHistory>();
        board->LoadLevel(next.get());
        m_History = std::move(next);
    }

    SurvivalHistory& history() const { return *m_History; }
    CellData* Cell(int x, int y) const { return m_History->CellAt({x, y}); }
    CellItem* View(int x, int y) const
    {
        LineItem* line = board->GetLineItem(x);
        return line != nullptr ? line->GetCell(y) : nullptr;
    }

    // How far above its rest the number of a cell stands, in rows.
    float Lift(int x, int y) const
    {
        const CellItem* view = View(x, y);
        return (view->m_TextRect->anchoredPosition().y - view->m_TextStartPos.y) / BoardBase::RowPitch;
    }
    float LabelScale(int x, int y) const { return View(x, y)->m_TextRect->localScale().x; }
    std::string Label(int x, int y) const { return View(x, y)->m_Text->text(); }

    // Every number of the well that stands away from its rest, row by row from the bottom.
    std::vector<Lifted> MovedNumbers() const
    {
        std::vector<Lifted> moved;
        for (int x = 0; x < Rows; ++x)
            for (int y = 0; y < 9; ++y)
                if (const float rows = Lift(x, y); std::abs(rows) > 0.01f)
                    moved.push_back({x, y, rows});
        return moved;
    }

    // Steps frames until some number of the well leaves its rest (a delayed drop began).
    void RunUntilDropStarts()
    {
        for (int frame = 0; frame < 60; ++frame) {
            RunFrames(1);
            if (!MovedNumbers().empty())
                return;
        }
        ADD_FAILURE() << "no number started to drop";
    }

    // Every view stands for its record row and shows its numbers; once settled the numbers also
    // stand at rest, full size and opaque (but for the guide hint's dance).
    testing::AssertionResult ViewsShowRecord(bool settled) const
    {
        for (int x = 0; x < Rows; ++x) {
            const LineItem* line = board->GetLineItem(x);
            if (line == nullptr || line->lineData() != &m_History->m_LineList[static_cast<std::size_t>(x)] ||
                line->showIndex() != x)
                return testing::AssertionFailure() << "row " << x << " has no view of its own";
            for (int y = 0; y < 9; ++y)
                if (auto failure = CellShowsRecord(x, y, settled); !failure.empty())
                    return testing::AssertionFailure() << "cell " << x << "-" << y << ": " << failure;
        }
        return testing::AssertionSuccess();
    }

    Vector2 At(int x, int y, Vector2 nudge = {}) const { return CellPixel(*View(x, y), nudge); }

    void Tap(int x, int y)
    {
        PointerInput::Down(At(x, y));
        RunFrames(1);
        PointerInput::Up(At(x, y));
        RunFrames(1);
    }

    // Takes the last move off the record and lets the board show it, as the Undo button does.
    void UndoLastMove()
    {
        const Step step = m_History->Undo();
        board->Undo(step);
    }

    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

    SurvivalCheckerBoard* board = nullptr;
    std::vector<int> scores;
    int saves = 0;

private:
    std::string CellShowsRecord(int x, int y, bool settled) const
    {
        const CellItem* view = View(x, y);
        const CellData* data = Cell(x, y);
        if (view->cellData() != data)
            return "shows another cell";
        if (!settled)
            return {};
        if (!data->HasValue()) {
            // Nothing to read: an empty label, or one faded out.
            if (!view->m_Text->text().empty() && view->m_Text->color.a > 0.01f)
                return "reads '" + view->m_Text->text() + "' where the well is empty";
            return {};
        }
        if (view->m_Text->text() != std::to_string(data->m_Value))
            return "reads '" + view->m_Text->text() + "' for " + std::to_string(data->m_Value);
        if (IsGuideCell(data))
            return {};
        if (std::abs(Lift(x, y)) > 0.001f || std::abs(LabelScale(x, y) - 1.0f) > 0.001f)
            return "number not at rest (lift " + std::to_string(Lift(x, y)) + " rows, scale " +
                   std::to_string(LabelScale(x, y)) + ")";
        if (view->m_Text->color.a < 0.99f)
            return "number faded";
        return {};
    }

    bool IsGuideCell(const CellData* cell) const
    {
        return std::find(board->m_GuideHintList.begin(), board->m_GuideHintList.end(), cell) !=
               board->m_GuideHintList.end();
    }

    GameObject* m_Canvas = nullptr;
    std::unique_ptr<SurvivalHistory> m_History;
};

} // namespace pairwell::boardtest
