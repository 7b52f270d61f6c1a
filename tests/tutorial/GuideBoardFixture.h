#pragma once

#include "board/BoardCanvas.h"
#include "board/CellItem.h"
#include "board/LineItem.h"
#include "data/PlayerDataModule.h"
#include "platform/core/GameObject.h"
#include "platform/ui/PointerInput.h"
#include "rules/History.h"
#include "shell/EventManager.h"
#include "shell/WindowFixture.h"
#include "tutorial/GuideCheckerBoard.h"
#include "tutorial/GuideLevel.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace pairwell::guidetest {

using namespace pairwell::platform;

// The tutorial board as a scene shows it, on the window test's 540 x 960 screen (null renderer,
// in-memory store, sounds written down), over the lessons of the player profile. Input goes in
// through the platform's pointer queue, as a finger would.
class GuideBoardTest : public windowtest::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        m_Canvas = boardtest::CreateBoardCanvas();
        board = GuideCheckerBoard::Build(m_Canvas);
        board->Init(
            GameMode::Guide, [this](int score, Vector3 position) { scores.push_back({score, position}); }, nullptr);
        levels = PlayerDataModule::Instance().GetGuideStepList();
    }

    // The lesson's record on the board under the rules of one of its steps, through a frame.
    void LoadLesson(int lesson, int step = 0)
    {
        board->LoadLevel(LessonRecord(lesson));
        UseRules(lesson, step);
        RunFrames(1);
    }

    // A board of the test's own under the full rules, through a frame; 0 is an empty cell.
    void LoadBoard(const std::vector<std::vector<std::int32_t>>& rows)
    {
        m_OwnLevel = std::make_unique<GuideLevel>(0, rows, std::vector<GuideStep>{});
        board->LoadLevel(m_OwnLevel->m_History.get());
        board->SetMergeType(LinkType::Freedom, MergeType::Freedom);
        RunFrames(1);
    }

    void UseRules(int lesson, int step)
    {
        const GuideStep& rules = levels.at(static_cast<std::size_t>(lesson)).m_GuideStepList.at(static_cast<std::size_t>(step));
        board->SetMergeType(rules.m_LinkType, rules.m_MergeType);
    }

    History* LessonRecord(int lesson) const { return levels.at(static_cast<std::size_t>(lesson)).m_History.get(); }
    History& Record() const { return *static_cast<History*>(board->m_History); }
    CellData* Cell(int x, int y) const { return Record().CellAt({x, y}); }
    CellItem* View(int x, int y) const
    {
        LineItem* line = board->GetLineItem(x);
        return line != nullptr ? line->GetCell(y) : nullptr;
    }

    // Window pixels of a cell's centre.
    Vector2 At(int x, int y) const { return boardtest::CellPixel(*View(x, y)); }

    void Tap(int x, int y)
    {
        const Vector2 pixel = At(x, y);
        PointerInput::Down(pixel);
        RunFrames(1);
        PointerInput::Up(pixel);
        RunFrames(1);
    }
    void TapPair(CellPos a, CellPos b)
    {
        Tap(a.x, a.y);
        Tap(b.x, b.y);
    }

    // The pair the board shows, by place.
    std::vector<CellPos> ShownPair() const
    {
        std::vector<CellPos> pair;
        for (const CellData* cell : board->m_HintSelectCellList)
            pair.push_back(cell->m_Pos);
        return pair;
    }

    // Counts every raise of the event from now on (see heard).
    void Listen(const char* event)
    {
        EventManager::Instance().RegisterEvent(
            event, EventDelegateCallback(this, event, [this, name = std::string(event)](const EventInfo&) { ++heard[name]; }));
    }

    struct Score {
        int points = 0;
        Vector3 position;
    };

    GuideCheckerBoard* board = nullptr;
    std::vector<GuideLevel> levels;
    std::vector<Score> scores;
    std::map<std::string, int> heard;

private:
    GameObject* m_Canvas = nullptr;
    std::unique_ptr<GuideLevel> m_OwnLevel;
};

} // namespace pairwell::guidetest
