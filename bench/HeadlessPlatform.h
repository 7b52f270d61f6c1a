#pragma once

#include "data/PlayerDataModule.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/resources/AssetPath.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "shell/EventManager.h"

#include <memory>

namespace pairwell::bench {

// The platform under a benchmark's scene, without the program around it: the given renderer,
// preferences in memory, silent audio and one drawing layer that takes the pointer. It is torn
// down in reverse, with the game's singletons that the scene brought up.
class HeadlessPlatform {
public:
    explicit HeadlessPlatform(platform::Renderer* renderer)
    {
        using namespace platform;
        Engine::Reset();
        UiSystem::Install(renderer);
        PlayerPrefs::Install(std::make_unique<MemoryPrefsStore>());
        Audio::Install(std::make_unique<SilentAudioBackend>(AssetPath::Root()));
        m_Layer = GameObject::Create<RectTransform>("Canvas");
        m_Layer->AddComponent<Canvas>();
        m_Layer->AddComponent<CanvasScaler>();
        m_Layer->AddComponent<GraphicRaycaster>();
    }

    ~HeadlessPlatform()
    {
        using namespace platform;
        Engine::Reset();
        if (PlayerDataModule::CheckInstance())
            PlayerDataModule::Instance().Destroy();
        if (EventManager::CheckInstance())
            EventManager::Instance().Destroy();
        Audio::Shutdown();
        PlayerPrefs::Uninstall();
        UiSystem::Uninstall();
    }

    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    platform::GameObject* layer() const { return m_Layer; }

private:
    platform::GameObject* m_Layer = nullptr;
};

} // namespace pairwell::bench
