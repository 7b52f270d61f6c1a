#pragma once

#include "platform/core/Color.h"
#include "platform/render/Bitmap.h"
#include "platform/render/SdlRenderer.h"
#include "platform/ui/UiSystem.h"
#include "shell/Theme.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace pairwell::boardtest {

// How far apart two colours are: the sum of the red, green and blue differences.
inline float ColorDistance(platform::Color a, platform::Color b)
{
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

// The scene drawn for real: a software renderer (540 x 960 unless told) over the sky takes the
// place of the fixture's null screen while this lives; frames are saved under the build
// folder's screenshots. Made after the fixture's SetUp, dropped after its TearDown.
class OffscreenScreen {
public:
    explicit OffscreenScreen(int width = 540, int height = 960)
        : m_Screen(platform::SdlRenderer::CreateOffscreen(width, height))
    {
        if (m_Screen == nullptr)
            return;
        platform::UiSystem::Install(m_Screen.get());
        platform::UiSystem::SetClearColor(Theme::Sky::Top);
    }
    ~OffscreenScreen() { platform::UiSystem::SetClearColor(platform::Color::Black()); }
    OffscreenScreen(const OffscreenScreen&) = delete;
    OffscreenScreen& operator=(const OffscreenScreen&) = delete;

    bool IsOpen() const { return m_Screen != nullptr; }

    // The last frame drawn, whole; reading it once serves many pixels.
    platform::Bitmap Frame() const { return m_Screen->ReadPixels(); }
    // One pixel of the last frame, in window pixels from the top left.
    platform::Color Pixel(int x, int y) const { return Frame().Get(x, y); }

    void Save(const std::string& name) const
    {
        const std::filesystem::path folder = std::filesystem::path(PAIRWELL_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(folder);
        m_Screen->SaveScreenshot((folder / name).string());
    }
    // The last frame, also saved under name.
    platform::Bitmap Capture(const std::string& name) const
    {
        Save(name);
        return Frame();
    }

private:
    std::unique_ptr<platform::SdlRenderer> m_Screen;
};

} // namespace pairwell::boardtest
