/*
 * Gives window tests a UI layer that needs no display, speaker or saved preferences, and records
 * what happens in it. RegisterWindow stores a builder under a resource path, and Show asks the
 * manager to open that name and returns the probe it built. The probe counts the calls it receives
 * and can run a test's own code from inside them. Window events go through the event bus into
 * counters and an ordered list, while started effect sounds go into a list shared by the fixture,
 * the audio backend and its sources. Templates have to be registered before they are shown.
 */
#pragma once

#include "data/PlayerDataModule.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/GameObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/resources/AssetPath.h"
#include "platform/resources/Resources.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/UiSystem.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/UIBase.h"
#include "shell/UIManager.h"
#include "support/PlatformFixture.h"

#include <algorithm>
#include <fmt/core.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace pairwell::windowtest {

using namespace pairwell::platform;

// Sound that reaches no speaker and writes down the name of every clip started.
class RecordingAudio : public AudioBackend {
public:
    explicit RecordingAudio(std::shared_ptr<std::vector<std::string>> played)
        : m_Silent(AssetPath::Root()), m_Played(std::move(played))
    {
    }

    std::shared_ptr<const AudioClip> LoadClip(std::string_view resourceName) override
    {
        return m_Silent.LoadClip(resourceName);
    }
    // Music comes from the silent backend and leaves no entry in the list; only the effect sources
    // made below write to it.
    AudioSource& Music() override { return m_Silent.Music(); }
    std::unique_ptr<AudioSource> CreateEffectSource() override { return std::make_unique<Source>(m_Played); }
    void Update(float unscaledDelta) override { m_Silent.Update(unscaledDelta); }
    bool IsSilent() const override { return true; }

private:
    class Source : public AudioSource {
    public:
        explicit Source(std::shared_ptr<std::vector<std::string>> played) : m_Played(std::move(played)) {}

    protected:
        // Adds one entry per start, so a clip played twice is listed twice. A source without a
        // clip still reports success but leaves no entry.
        bool OnPlay() override
        {
            if (Clip())
                m_Played->push_back(Clip()->Name());
            return true;
        }
        void OnPause() override {}
        void OnResume() override {}
        void OnStop() override {}
        void OnVolume() override {}
        // A source never reports that its clip has run out, so it does not end on its own however
        // many frames a test runs.
        bool HasFinished() const override { return false; }

    private:
        // Each source holds a share of the list, so it can still write to it whichever of the
        // fixture, backend or source goes away first.
        std::shared_ptr<std::vector<std::string>> m_Played;
    };

    SilentAudioBackend m_Silent;
    std::shared_ptr<std::vector<std::string>> m_Played;
};

// A window that writes down what the manager and the base call on it.
class ProbeWindow : public ComponentBase<ProbeWindow, UIBase> {
public:
    int shows = 0;
    int showOvers = 0;
    int closes = 0;
    int closeOvers = 0;
    // A copy of the parameters from the latest OnShow; a second show replaces them.
    ParamList lastParameters;
    // Gets the closing sequence so that a test can work with it. It is not part of WindowDesign,
    // so a test sets it on the shown window before closing it.
    std::function<void(const CloseSequence&)> extendClose;
    // What the window does from inside its own OnShow and OnShowOver.
    std::function<void(ProbeWindow&)> whenShown;
    std::function<void(ProbeWindow&)> whenShowOver;

protected:
    void OnShow(const ParamList& Parm) override
    {
        // The counter and parameters are updated before the hook runs, so a hook that looks at the
        // probe, or shows another window, already sees this call counted.
        ++shows;
        lastParameters = Parm;
        if (whenShown)
            whenShown(*this);
    }
    void OnClose(const CloseSequence& sequence) override
    {
        ++closes;
        if (extendClose)
            extendClose(sequence);
    }
    void OnShowOver() override
    {
        ++showOvers;
        if (whenShowOver)
            whenShowOver(*this);
    }
    void OnCloseOver() override { ++closeOvers; }
};

struct WindowDesign {
    PanelShowType showType = PanelShowType::Largen;
    bool withContent = true;
    Color panelColor = Color::FromHex(0xE8503AFF, true);
    Vector2 panelSize{800.0f, 600.0f};
    // The hooks are part of the design because the builder copies them to the probe before it
    // returns the window. Setting them on the result of Show could be too late for the first
    // OnShow.
    std::function<void(ProbeWindow&)> whenShown = nullptr;
    std::function<void(ProbeWindow&)> whenShowOver = nullptr;
};

// The window's group opacity (1 without a group).
inline float Alpha(const UIBase* window)
{
    const auto* group = window->gameObject()->GetComponent<CanvasGroup>();
    return group != nullptr ? group->alpha : 1.0f;
}

// The window layer on a 540 x 960 screen, windows registered by name, a bus listener counting
// the two window events and a record of the sounds played.
class WindowTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        SortingLayers::Reset();
        UiSystem::Install(&m_Renderer);
        // Preferences live in memory, so a test neither reads nor leaves any saved values.
        PlayerPrefs::Install(std::make_unique<MemoryPrefsStore>());
        Audio::Install(std::make_unique<RecordingAudio>(m_Played));
        // The listeners go in before the test body runs, so the counters cover every window event
        // from its first line on.
        Listen(EventNames::UI_EVENT_EXIST_SHOW_DIALOG, m_Shown);
        Listen(EventNames::UI_EVENT_CLOSE_ALL_DIALOG, m_AllClosed);
    }

    void TearDown() override
    {
        PlatformFixture::TearDown();
        // Resource registrations are global, so each path a test added is removed, or its template
        // would still be there for the next test. The message panel is removed by its fixed path,
        // as it need not be in m_Registered.
        for (const std::string& path : m_Registered)
            Resources::Unregister(path);
        Resources::Unregister(fmt::format("{}/{}", UIManager::DialogFolder, UIManager::MessagePanelName));
        if (PlayerDataModule::CheckInstance())
            PlayerDataModule::Instance().Destroy();
        // The event manager holds listeners that point into this fixture, so it has to be
        // destroyed before the fixture is. CheckInstance keeps this to a manager that exists.
        if (EventManager::CheckInstance())
            EventManager::Instance().Destroy();
        Audio::Shutdown();
        PlayerPrefs::Uninstall();
        UiSystem::Uninstall();
    }

    // A window template under the dialog folder: a full-screen root with the probe and, with
    // content, a coloured panel in the middle.
    void RegisterWindow(const std::string& name, WindowDesign design = {}, const char* folder = UIManager::DialogFolder)
    {
        const std::string path = std::string(folder) + "/" + name;
        m_Registered.push_back(path);
        // The builder runs later, when the window is opened, and perhaps more than once. It
        // therefore captures the name and design by value, since the arguments are gone by then.
        Resources::Register(path, [name, design](GameObject* parent) {
            GameObject* root = GameObject::Create<RectTransform>(name, parent);
            auto* rect = static_cast<RectTransform*>(root->transform());
            // Anchors from corner to corner with no extra size make the root fill its parent,
            // whatever the screen size.
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetSizeDelta({0, 0});
            auto* window = root->AddComponent<ProbeWindow>();
            window->ShowType = design.showType;
            window->EscapeType = WindowEscapeType::Close;
            window->whenShown = design.whenShown;
            window->whenShowOver = design.whenShowOver;
            // Without content, m_Content keeps its default and the panel's colour and size have no
            // effect.
            if (design.withContent) {
                GameObject* panel = GameObject::Create<RectTransform>("Content", root);
                auto* content = static_cast<RectTransform*>(panel->transform());
                content->SetSizeDelta(design.panelSize);
                auto* image = panel->AddComponent<Image>();
                image->sprite = Sprite::RoundedRect(30.0f);
                image->color = design.panelColor;
                window->m_Content = content;
            }
            return root;
        });
    }

    static UIManager& Manager() { return UIManager::Instance(); }

    // Returns null when the manager gives no window or one that is not a ProbeWindow, so check the
    // result before using it.
    static ProbeWindow* Show(const std::string& name, const UIBase::ParamList& parameters = {})
    {
        return dynamic_cast<ProbeWindow*>(Manager().ShowUI(name, parameters));
    }

    int PlayCount(const std::string& clip) const
    {
        return static_cast<int>(std::count(m_Played->begin(), m_Played->end(), clip));
    }

    int m_Shown = 0;
    int m_AllClosed = 0;
    // The two window events in the order the game heard them.
    std::vector<std::string> m_WindowEvents;
    // Created with the fixture, so the list exists when SetUp hands it to the audio backend.
    std::shared_ptr<std::vector<std::string>> m_Played = std::make_shared<std::vector<std::string>>();

private:
    void Listen(const char* event, int& counter)
    {
        // The callback keeps plain pointers to the counter and the list instead of a reference to
        // this function's parameter. They stay valid as long as the fixture does.
        int* target = &counter;
        std::vector<std::string>* order = &m_WindowEvents;
        EventManager::Instance().RegisterEvent(event, EventDelegateCallback(this, target, [target, order](const EventInfo& info) {
                                                   ++*target;
                                                   order->push_back(info.Name);
                                               }));
    }

    NullRenderer m_Renderer{{540, 960}};
    std::vector<std::string> m_Registered;
};

} // namespace pairwell::windowtest
