#pragma once

#include "board/BoardBase.h"
#include "board/CellItem.h"
#include "board/LineItem.h"
#include "platform/ui/RectTransform.h"
#include "rules/HistoryBase.h"
#include "shell/Theme.h"

#include <algorithm>
#include <string>
#include <vector>

namespace pairwell::boardtest {

// A plain concrete board for the board controller's tests: every record row has a view at the
// show index of its row index, a pair plays the pair look, Add and undo show the rows anew.
// It writes down every answer the board gives the cell views ("click Checked" and the like).
class TestBoard : public BoardBase {
public:
    std::vector<std::string> answers;
    int undoPairs = 0;
    int undoAdds = 0;
    int undoSwaps = 0;

    bool CheckCanUseAdd() override { return m_History != nullptr && !m_History->m_StepList.empty(); }

    void LoadLevel(HistoryBase* history) override
    {
        BoardBase::LoadLevel(history);
        ShowRows();
    }

    bool AddCell() override
    {
        const bool isAdd = BoardBase::AddCell();
        ShowRows();
        return isAdd;
    }

    void CellPair(CellData* cellData) override
    {
        CellData* first = m_FirstCell;
        const int score = m_History->FindCellPair(first, cellData);
        BoardBase::CellPair(cellData);
        if (LineItem* line = GetLineItem(first->m_Pos.x))
            line->FindPair(first->m_Pos.y);
        platform::Vector3 position;
        if (LineItem* line = GetLineItem(cellData->m_Pos.x))
            position = line->FindPair(cellData->m_Pos.y);
        if (m_AddScoreAction)
            m_AddScoreAction(score, position);
        SaveHistory();
    }

    void SwapCellValue(CellData* cellData) override
    {
        CellData* first = m_FirstCell;
        BoardBase::SwapCellValue(cellData);
        PlaySwap(first, cellData);
    }

    void UndoFindPair(CellData* /*cell1*/, CellData* /*cell2*/) override
    {
        ++undoPairs;
        ShowRows();
    }
    void UndoAdd() override
    {
        ++undoAdds;
        ShowRows();
    }
    void UndoSwap(CellData* cell1, CellData* cell2) override
    {
        ++undoSwaps;
        PlaySwap(cell1, cell2);
    }

    // Shows every record row in its own view and hands the rest back to the pool.
    void ShowRows()
    {
        const int rows = static_cast<int>(m_History->m_LineList.size());
        for (int i = rows; i < static_cast<int>(m_AllLineList.size()); ++i)
            RecycleLineItem(m_AllLineList[static_cast<std::size_t>(i)]);
        m_AllLineList.resize(static_cast<std::size_t>(rows), nullptr);
        for (int i = 0; i < rows; ++i) {
            LineItem*& line = m_AllLineList[static_cast<std::size_t>(i)];
            if (line == nullptr)
                line = TakeLine();
            if (line != nullptr)
                line->Show(&m_History->m_LineList[static_cast<std::size_t>(i)], i, m_FirstCell,
                           &m_HintSelectCellList, &m_GuideHintList, false);
        }
        if (m_LineParent != nullptr)
            m_LineParent->SetSizeDelta({Theme::Board::Width, static_cast<float>(rows) * RowPitch + 4.0f});
    }

private:
    LineItem* TakeLine()
    {
        LineItem* line = UseLineItem();
        if (line != nullptr && std::find(m_Recorded.begin(), m_Recorded.end(), line) == m_Recorded.end()) {
            Record(*line);
            m_Recorded.push_back(line);
        }
        return line;
    }

    // Wraps the board's callbacks of each cell so the tests read what the board answered.
    void Record(LineItem& line)
    {
        for (CellItem* cell : line.m_List) {
            cell->m_ClickAction = [this, next = cell->m_ClickAction](CellData* data) {
                return Note("click", next(data));
            };
            cell->m_PressAction = [this, next = cell->m_PressAction](CellData* data) {
                return Note("press", next(data));
            };
            cell->m_PressEnterAction = [this, next = cell->m_PressEnterAction](CellData* data, bool isDown) {
                return Note(isDown ? "down" : "enter", next(data, isDown));
            };
        }
    }

    template <typename Answer>
    Answer Note(const char* kind, Answer answer)
    {
        answers.push_back(std::string(kind) + " " + Name(answer));
        return answer;
    }

    static std::string Name(CellCheckType answer)
    {
        static const char* const names[] = {"None",       "UnCheck",     "Checked",     "Checked2",
                                            "SwapUnCheck", "SwapChecked", "SwapChecked2"};
        return names[static_cast<int>(answer)];
    }
    static std::string Name(SwipeType answer)
    {
        static const char* const names[] = {"None", "CantStart", "FindPair", "CanStart", "Horizontal", "Vertical"};
        return names[static_cast<int>(answer)];
    }

    void PlaySwap(const CellData* a, const CellData* b)
    {
        if (a == nullptr || b == nullptr)
            return;
        const CellPos d = b->m_Pos - a->m_Pos;
        if (LineItem* line = GetLineItem(b->m_Pos.x))
            line->SwapCellValue(b->m_Pos.y, -d.x, -d.y);
        if (LineItem* line = GetLineItem(a->m_Pos.x))
            line->SwapCellValue(a->m_Pos.y, d.x, d.y);
    }

    std::vector<LineItem*> m_Recorded;
};

} // namespace pairwell::boardtest
