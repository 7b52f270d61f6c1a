#include "platform/render/SdlWindow.h"

#include "platform/core/Engine.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/ui/PointerInput.h"

#include <SDL.h>

namespace pairwell::platform {

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height)
{
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error("SdlWindow cannot start video: {}", SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error("SdlWindow cannot open a {}x{} window: {}", width, height, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    auto renderer = SdlRenderer::CreateForWindow(window);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, std::move(renderer)));
}

SdlWindow::~SdlWindow()
{
    UninstallInputHook();
    m_Renderer.reset();
    SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

Vector2 SdlWindow::size() const
{
    return m_Renderer->OutputSize();
}

Vector2 SdlWindow::ToOutput(int x, int y) const
{
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(m_Window, &w, &h);
    const Vector2 out = m_Renderer->OutputSize();
    const float sx = w > 0 ? out.x / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? out.y / static_cast<float>(h) : 1.0f;
    return {static_cast<float>(x) * sx, static_cast<float>(y) * sy};
}

void SdlWindow::PumpEvents()
{
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event);
}

void SdlWindow::Handle(const SDL_Event& e)
{
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) {
            m_ButtonHeld = true;
            PointerInput::Down(ToOutput(e.button.x, e.button.y));
        }
        break;
    case SDL_MOUSEMOTION:
        if (m_ButtonHeld)
            PointerInput::Move(ToOutput(e.motion.x, e.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT && m_ButtonHeld) {
            m_ButtonHeld = false;
            PointerInput::Up(ToOutput(e.button.x, e.button.y));
        }
        break;
    case SDL_MOUSEWHEEL: {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        PointerInput::Scroll(ToOutput(x, y), static_cast<float>(e.wheel.y));
        break;
    }
    case SDL_KEYDOWN:
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
            PointerInput::Back();
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: Engine::SendApplicationPause(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN: Engine::SendApplicationPause(false); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Engine::SendApplicationFocus(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::SendApplicationFocus(true); break;
        default: break;
        }
        break;
    case SDL_APP_WILLENTERBACKGROUND: Engine::SendApplicationPause(true); break;
    case SDL_APP_DIDENTERFOREGROUND: Engine::SendApplicationPause(false); break;
    case SDL_QUIT: Engine::Quit(); break;
    default: break;
    }
}

void SdlWindow::InstallInputHook()
{
    if (m_Hook == 0)
        m_Hook = FrameHooks::Add(FramePhase::Input, [this] { PumpEvents(); });
}

void SdlWindow::UninstallInputHook()
{
    if (m_Hook != 0)
        FrameHooks::Remove(m_Hook);
    m_Hook = 0;
}

} // namespace pairwell::platform
