#pragma once

// The game scenes as the program loads them, over the window layer and services of the flow
// tests, with the background layer that lives across scenes; input goes in as pointer events
// at the places the UI dump reports, as a scripted player's would.

#include "FlowWindowFixture.h"

#include "app/UiDump.h"
#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/GameBase.h"
#include "flow/GameSceneBuilder.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/PointerInput.h"
#include "rules/HistoryBase.h"
#include "shell/BGCanvas.h"
#include "shell/Scene.h"

#include <fmt/core.h>
#include <string>
#include <vector>

namespace pairwell::scenetest {

using namespace pairwell::flowtest;

class GameSceneTest : public FlowWindowTest {
protected:
    static constexpr int FramesPerSecond = 60;

    void SetUp() override
    {
        FlowWindowTest::SetUp();
        GameSceneBuilder::RegisterScenes();
        BGCanvas::Build();
    }

    // Loads the scene as the scene controller does and runs its first frames.
    GameBase& Enter(pairwell::Scene scene)
    {
        SceneManager::LoadScene(SceneName(scene));
        RunFrames(3);
        GameObject* root = GameObject::Find(std::string(SceneName(scene)));
        game = root != nullptr ? root->GetComponent<GameBase>() : nullptr;
        EXPECT_NE(game, nullptr) << SceneName(scene);
        Refresh();
        return *game;
    }

    void Refresh() { m_Screen = UiDump::Collect(); }

    static const UiDump::Node* FindNode(const UiDump::Node& node, const std::string& name)
    {
        if (node.name == name)
            return &node;
        for (const UiDump::Node& child : node.children)
            if (const UiDump::Node* found = FindNode(child, name))
                return found;
        return nullptr;
    }

    // The dumped object of that name; fails the test when it is not on screen.
    const UiDump::Node& Node(const std::string& name) const
    {
        const UiDump::Node* node = FindNode(m_Screen, name);
        if (node == nullptr) {
            ADD_FAILURE() << name << " is not on screen";
            static const UiDump::Node none;
            return none;
        }
        return *node;
    }

    // A tap at the centre of a dumped object: down, then up on the next frame.
    void Tap(const std::string& name)
    {
        const platform::Vector2 at = PointerInput::ReferenceToWindow(Node(name).rect.center());
        PointerInput::Down(at);
        RunFrames(1);
        PointerInput::Up(at);
        RunFrames(1);
        Refresh();
    }

    static std::string CellName(CellPos pos) { return fmt::format("Cell {}-{}", pos.x, pos.y); }

    // Two open cells the rules would clear together.
    std::vector<CellPos> PairingCells() const
    {
        CellData* first = nullptr;
        CellData* second = nullptr;
        if (!game->m_History->TryFindCellPair(first, second))
            return {};
        return {first->m_Pos, second->m_Pos};
    }

    static std::string Saved(GameMode mode)
    {
        return PlayerPrefsUtil::GetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, mode));
    }

    // Taps the two cells of a pair the rules would clear; empty when the board has none.
    std::vector<CellPos> TapOnePair()
    {
        const std::vector<CellPos> pair = PairingCells();
        for (CellPos cell : pair)
            Tap(CellName(cell));
        return pair;
    }

    // Long enough for every flying point text and score counter to finish.
    void LetAnimationsEnd()
    {
        RunFrames(3 * FramesPerSecond);
        Refresh();
    }

    GameBase* game = nullptr;
    UiDump::Node m_Screen;
};

} // namespace pairwell::scenetest
