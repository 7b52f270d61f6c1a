#pragma once

// Home with the windows of its settings and statistics buttons, a browser that writes down
// what it was asked to open, and the music playing as after the loading scene.

#include "platform/net/WebBrowser.h"
#include "shell/AudioManager.h"
#include "shell/HomeFixture.h"
#include "shell/ShellWindows.h"
#include "shell/UIManager.h"

#include <memory>
#include <string>
#include <vector>

namespace pairwell::settingstest {

class RecordingBrowser : public platform::WebBrowser {
public:
    RecordingBrowser(std::shared_ptr<std::vector<std::string>> opened, bool works)
        : m_Opened(std::move(opened)), m_Works(works)
    {
    }
    bool OpenURL(const std::string& url) override
    {
        m_Opened->push_back(url);
        return m_Works;
    }

private:
    std::shared_ptr<std::vector<std::string>> m_Opened;
    bool m_Works;
};

class SettingsTest : public hometest::HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        ShellWindows::RegisterTemplates();
        UseBrowser(true);
    }
    void TearDown() override
    {
        HomeTest::TearDown();
        ShellWindows::UnregisterTemplates();
        platform::WebBrowser::Uninstall();
    }

    void UseBrowser(bool works) { platform::WebBrowser::Install(std::make_unique<RecordingBrowser>(m_Opened, works)); }

    // Home with the music on, as the loading scene leaves it.
    void LaunchWithMusic()
    {
        Launch();
        AudioManager::Instance().PlayBackgroundMusic("bg_music_1");
        RunFrames(2);
    }

    // Opens a home window by its button and lets it finish opening.
    static void Open(const char* button)
    {
        Tap(button);
        RunFrames(30);
    }

    static bool IsOpen(const char* window) { return UIManager::Instance().GetUI(window) != nullptr; }

    static platform::AudioSource& Music() { return platform::Audio::Backend().Music(); }

    std::shared_ptr<std::vector<std::string>> m_Opened = std::make_shared<std::vector<std::string>>();
};

} // namespace pairwell::settingstest
