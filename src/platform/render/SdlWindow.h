#pragma once

#include "platform/core/Vector2.h"
#include "platform/render/SdlRenderer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct SDL_Window;
struct SDL_TouchFingerEvent;
union SDL_Event;

namespace pairwell::platform {

// The game's window (phone-shaped by default, resizable) with its renderer, and its event
// pump: the mouse is the finger (pointer 0), touches are pointers 1 and up, Escape (or a
// device's back key) is the back key, a minimised or hidden window pauses the app and a
// restored one resumes it, focus changes are passed on, and closing the window quits. Its
// renderer follows the engine's vertical sync setting.
class SdlWindow {
public:
    // Absent, with a log line, when there is no video device.
    static std::unique_ptr<SdlWindow> Create(const std::string& title, int width = 540, int height = 960);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SdlRenderer* renderer() const { return m_Renderer.get(); }
    Vector2 size() const;

    // Reads every waiting SDL event (call it in the Input phase).
    void PumpEvents();
    void Handle(const SDL_Event& event);
    // Pumps in every frame's Input phase until Uninstall or destruction.
    void InstallInputHook();
    void UninstallInputHook();
    // Applies Engine::vSyncCount to the renderer when it changed; the input hook calls it.
    void FollowVSync();

private:
    SdlWindow(SDL_Window* window, std::unique_ptr<SdlRenderer> renderer)
        : m_Window(window), m_Renderer(std::move(renderer)) {}
    // Window coordinates to renderer output pixels (they differ on high-density screens).
    Vector2 ToOutput(int x, int y) const;
    void HandleMouse(const SDL_Event& event);
    void HandleFinger(std::uint32_t type, const SDL_TouchFingerEvent& finger);
    void HandleWindow(std::uint8_t event);
    // The pointer id of a finger that is down; 0 when it is not known.
    int PointerOf(std::int64_t fingerId) const;
    int PressFinger(std::int64_t fingerId);

    SDL_Window* m_Window;
    std::unique_ptr<SdlRenderer> m_Renderer;
    bool m_ButtonHeld = false;
    std::vector<std::pair<std::int64_t, int>> m_Fingers; // SDL finger, pointer id
    std::optional<bool> m_VSync;                         // as last applied
    int m_Hook = 0;
};

} // namespace pairwell::platform
