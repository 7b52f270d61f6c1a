#pragma once

#include "app/App.h"
#include "app/GameScenes.h"
#include "board/BoardBase.h"
#include "board/LineItem.h"
#include "data/GameMode.h"
#include "flow/GameSceneBuilder.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Transform.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiSystem.h"
#include "shell/SceneController.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace pairwell::bench {

// The whole program, started offscreen for a new player on a data folder of its own, with its
// frames stepped by the benchmark: the loading scene with its managers, then home, as a player
// gets them. "Takes input" is read the way a finger finds it: a hit test at the point a player
// would touch reaches the scene's own element.
class RunningProgram {
public:
    static constexpr int FrameBound = 600; // ten seconds of frames: far beyond any scene load

    explicit RunningProgram(std::filesystem::path dataDir, int width = 540, int height = 960)
        : m_DataDir(std::move(dataDir))
    {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        platform::Log::SetMinimumLevel(platform::LogLevel::Error);
        std::filesystem::remove_all(m_DataDir);
        GameScenes::Register(); // a program that ended forgets its scenes
        CommandLine::Options options;
        options.offscreen = true;
        options.width = width;
        options.height = height;
        options.dataDir = m_DataDir;
        options.scene = std::string(SceneName(Scene::Home)); // a new player would get the tutorial
        m_App = std::make_unique<App>(options);
        m_Started = m_App->Start(GameScenes::Loading) == App::ExitOk;
    }

    ~RunningProgram()
    {
        m_App.reset();
        std::filesystem::remove_all(m_DataDir);
    }

    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool Started() const { return m_Started; }

    // Frames until `ready` holds at the end of one (drawn and committed); the number of frames
    // run, or -1 when it did not hold within the bound.
    static int RunUntil(const std::function<bool()>& ready, int bound = FrameBound)
    {
        for (int frame = 1; frame <= bound; ++frame) {
            platform::Engine::RunFrame();
            if (ready())
                return frame;
        }
        return -1;
    }

    // The scene controller takes a new load (the cooldown of the last one is over).
    static bool CanLoad() { return SceneController::CheckInstance() && !SceneController::Instance().m_IsLoading; }

    static bool IsShown(Scene scene)
    {
        return SceneController::CheckInstance() && SceneController::Instance().CurrentScene == scene &&
               platform::SceneManager::activeSceneName() == SceneName(scene);
    }

    // Home is up and its Classic entry answers a finger.
    static bool HomeTakesInput()
    {
        platform::GameObject* entry = platform::GameObject::Find(EntryName(Scene::Game));
        return IsShown(Scene::Home) && entry != nullptr && Hits(entry, entry->transform()->position());
    }

    // The board of the game scene shown, or null.
    static BoardBase* Board()
    {
        platform::GameObject* object = platform::GameObject::Find(GameSceneBuilder::BoardName);
        return object != nullptr ? object->GetComponent<BoardBase>() : nullptr;
    }

    // The game is loaded and a cell of its board answers a finger.
    static bool GameTakesInput(Scene scene)
    {
        BoardBase* board = Board();
        if (!IsShown(scene) || board == nullptr || board->m_GameState != GameState::Start)
            return false;
        for (LineItem* line : board->m_AllLineList)
            if (line != nullptr)
                return Hits(board->gameObject(), line->GetCellPosition(LineData::CellCount / 2));
        return false;
    }

    // The home entry of a game scene, pressed and released as a finger does.
    static void PressEntry(Scene scene)
    {
        platform::GameObject* entry = platform::GameObject::Find(EntryName(scene));
        if (entry == nullptr)
            return;
        const platform::Vector2 screen = platform::RectTransformUtility::WorldToScreenPoint(nullptr, entry->transform()->position());
        const platform::Vector2 finger{screen.x, platform::UiSystem::ScreenSize().y - screen.y};
        platform::PointerInput::Down(finger);
        platform::Engine::RunFrame();
        platform::PointerInput::Up(finger);
    }

private:
    // Home names each entry after its mode, as "ClassicMode".
    static std::string EntryName(Scene scene)
    {
        const GameMode mode = scene == Scene::DynamicGame    ? GameMode::Dynamic
                              : scene == Scene::SurvivalGame ? GameMode::Survival
                                                             : GameMode::Classic;
        return std::string(GameModeName(mode)) + "Mode";
    }

    static bool Hits(const platform::GameObject* target, platform::Vector3 world)
    {
        const platform::Vector2 screen = platform::RectTransformUtility::WorldToScreenPoint(nullptr, world);
        const platform::GameObject* hit = platform::UiSystem::Raycast(screen);
        return hit != nullptr && hit->transform()->IsChildOf(target->transform()) &&
               platform::UiSystem::GroupsAllowInteraction(hit);
    }

    std::filesystem::path m_DataDir;
    std::unique_ptr<App> m_App;
    bool m_Started = false;
};

} // namespace pairwell::bench
