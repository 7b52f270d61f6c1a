#pragma once

// The guided tutorial scene as the program loads it, over the window layer and services of the
// game scene tests; the player taps what the UI dump shows, as a scripted player would, and
// follows the hand the board shows.

#include "flow/GameSceneFixture.h"

#include "platform/ui/CanvasGroup.h"
#include "rules/CellData.h"
#include "shell/ButtonTouchEffect.h"
#include "tutorial/GuideCheckerBoard.h"
#include "tutorial/GuideController.h"
#include "tutorial/GuideMaskLayer.h"
#include "tutorial/GuideSceneBuilder.h"

#include <cmath>
#include <string>
#include <vector>

namespace pairwell::guidescenetest {

using namespace pairwell::scenetest;

class GuideSceneTest : public GameSceneTest {
protected:
    void SetUp() override
    {
        GameSceneTest::SetUp();
        GuideSceneBuilder::RegisterScene();
    }

    GuideController& EnterGuide()
    {
        SceneManager::LoadScene(SceneName(pairwell::Scene::Guide));
        RunFrames(3);
        GameObject* root = GameObject::Find(GuideSceneBuilder::RootName);
        guide = root != nullptr ? root->GetComponent<GuideController>() : nullptr;
        EXPECT_NE(guide, nullptr);
        Refresh();
        return *guide;
    }

    void Wait(float seconds)
    {
        RunFrames(static_cast<int>(std::lround(seconds * FramesPerSecond)));
        Refresh();
    }

    GuideCheckerBoard& Board() const { return *guide->m_CheckerBoard.Get(); }

    // The cells the hand points at, by their names on screen; empty while it points at none.
    std::vector<std::string> HandCells() const
    {
        std::vector<std::string> names;
        for (const CellData* cell : Board().m_HintSelectCellList)
            names.push_back(CellName(cell->m_Pos));
        return names;
    }

    void TapCells(const std::vector<std::string>& names)
    {
        for (const std::string& name : names)
            Tap(name);
    }

    std::string TextOn(const char* name)
    {
        Refresh();
        const UiDump::Node* node = FindNode(m_Screen, name);
        return node != nullptr && node->text ? *node->text : "<none>";
    }

    bool MaskShown() const { return guide->m_GuideMask->IsShown(); }
    // The message layer would take a tap at the centre of the screen.
    bool MaskTakesTaps() { return Node(GuideMaskLayer::ObjectName).interactable; }

    GuideController* guide = nullptr;
};

} // namespace pairwell::guidescenetest
