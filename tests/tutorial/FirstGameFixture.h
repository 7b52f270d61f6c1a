#pragma once

// The first-game tutorial scene as the program loads it, over the window layer and services of
// the game scene tests; the player taps what the UI dump shows, as a scripted player would.

#include "flow/GameSceneFixture.h"

#include "board/BoardBase.h"
#include "platform/core/Engine.h"
#include "rules/CellData.h"
#include "tutorial/FirstGameSceneBuilder.h"
#include "tutorial/FirstGuideController.h"
#include "tutorial/GuideCheckerBoard.h"

#include <cmath>
#include <vector>

namespace pairwell::firstgametest {

using namespace pairwell::scenetest;

class FirstGameTest : public GameSceneTest {
protected:
    void SetUp() override
    {
        GameSceneTest::SetUp();
        FirstGameSceneBuilder::RegisterScene();
    }

    FirstGuideController& EnterFirstGame()
    {
        SceneManager::LoadScene(SceneName(pairwell::Scene::FirstGame));
        RunFrames(3);
        GameObject* root = GameObject::Find(std::string(SceneName(pairwell::Scene::FirstGame)));
        guide = root != nullptr ? root->GetComponent<FirstGuideController>() : nullptr;
        EXPECT_NE(guide, nullptr);
        Refresh();
        return *guide;
    }

    static void RunSeconds(float seconds) { RunFrames(static_cast<int>(std::lround(seconds * FramesPerSecond))); }

    GuideCheckerBoard& Board() const { return *guide->m_CheckerBoard.Get(); }

    // The pair the hand points at; empty while none is shown.
    std::vector<CellPos> ShownPair() const
    {
        std::vector<CellPos> pair;
        for (const CellData* cell : Board().m_HintSelectCellList)
            pair.push_back(cell->m_Pos);
        return pair;
    }

    // Taps both cells of the shown pair; returns them.
    std::vector<CellPos> TapShownPair()
    {
        Refresh();
        const std::vector<CellPos> pair = ShownPair();
        for (CellPos cell : pair)
            Tap(CellName(cell));
        return pair;
    }

    int StepIndex() const { return guide->m_GuideStep != nullptr ? guide->m_GuideStep->m_Index : -1; }

    std::string Shown(const char* name)
    {
        Refresh();
        const UiDump::Node* node = FindNode(m_Screen, name);
        return node != nullptr && node->text ? *node->text : "<none>";
    }

    bool OnScreen(const char* name)
    {
        Refresh();
        return FindNode(m_Screen, name) != nullptr;
    }

    FirstGuideController* guide = nullptr;
};

} // namespace pairwell::firstgametest
