/*
 * Opens an SDL window together with its renderer and turns SDL's event queue into engine calls and
 * pointer input. Each pumped event goes through Handle, which passes it to the mouse, finger or
 * window handler or answers it directly. Mouse and finger positions are both turned into renderer
 * output pixels before PointerInput sees them, so the rest of the engine works in one coordinate
 * space. The held button and the list of fingers that are down carry a gesture from one event to
 * the next. Once the input hook is installed, pumping and the vertical sync check run in every
 * frame's Input phase.
 */
#include "platform/render/SdlWindow.h"

#include "platform/core/Engine.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/ui/PointerInput.h"

#include <SDL.h>

#include <algorithm>

namespace pairwell::platform {

std::unique_ptr<SdlWindow> SdlWindow::Create(const std::string& title, int width, int height)
{
    // SDL counts subsystem starts, so each way out after this one succeeds must be matched by one
    // SDL_QuitSubSystem: the two failure paths below and the destructor.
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
    // The constructor is private, which rules out std::make_unique. From here the destructor owns
    // the cleanup.
    std::unique_ptr<SdlWindow> created(new SdlWindow(window, std::move(renderer)));
    created->FollowVSync();
    return created;
}

SdlWindow::~SdlWindow()
{
    // Teardown runs in reverse of creation. The hook holds this object's address, so it goes
    // first; the renderer draws into the window and must go before it; video stops last.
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
    // On a 540 wide window with 1080 output pixels the factor is 2, so x = 100 becomes 200. A zero
    // window size gives a factor of 1 instead of a division by zero.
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
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL: HandleMouse(e); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: HandleFinger(e.type, e.tfinger); break;
    case SDL_KEYDOWN:
        // Key repeats are dropped, so holding the key goes back one step, not many.
        if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
            PointerInput::Back();
        break;
    case SDL_WINDOWEVENT: HandleWindow(e.window.event); break;
    case SDL_APP_WILLENTERBACKGROUND: Engine::SendApplicationPause(true); break;
    case SDL_APP_DIDENTERFOREGROUND: Engine::SendApplicationPause(false); break;
    case SDL_QUIT: Engine::Quit(); break;
    default: break;
    }
}

void SdlWindow::HandleMouse(const SDL_Event& e)
{
    // SDL copies the first finger as a mouse; fingers come through their own events.
    const Uint32 mouse = e.type == SDL_MOUSEMOTION ? e.motion.which
                         : e.type == SDL_MOUSEWHEEL ? e.wheel.which
                                                    : e.button.which;
    if (mouse == SDL_TOUCH_MOUSEID)
        return;
    // A drag is reported only between a left press and its release: moves without the button are
    // ignored, and a release whose press was not seen here sends no Up.
    if (e.type == SDL_MOUSEBUTTONDOWN && e.button.button == SDL_BUTTON_LEFT) {
        m_ButtonHeld = true;
        PointerInput::Down(ToOutput(e.button.x, e.button.y));
    } else if (e.type == SDL_MOUSEMOTION && m_ButtonHeld) {
        PointerInput::Move(ToOutput(e.motion.x, e.motion.y));
    } else if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT && m_ButtonHeld) {
        m_ButtonHeld = false;
        PointerInput::Up(ToOutput(e.button.x, e.button.y));
    } else if (e.type == SDL_MOUSEWHEEL) {
        int x = 0;
        int y = 0;
        // A wheel event's own x and y are scroll amounts, so the pointer's position has to be
        // asked for separately.
        SDL_GetMouseState(&x, &y);
        PointerInput::Scroll(ToOutput(x, y), static_cast<float>(e.wheel.y));
    }
}

void SdlWindow::HandleFinger(Uint32 type, const SDL_TouchFingerEvent& finger)
{
    // The mouse copied as a touch is already handled as the mouse.
    if (finger.touchId == SDL_MOUSE_TOUCHID)
        return;
    const Vector2 out = m_Renderer->OutputSize();
    // SDL gives finger positions as fractions of the window, so they scale straight to the output
    // size without ToOutput: 0.5 on a 1080 wide output is 540.
    const Vector2 position{finger.x * out.x, finger.y * out.y};
    const int id = type == SDL_FINGERDOWN ? PressFinger(finger.fingerId) : PointerOf(finger.fingerId);
    if (id == 0)
        return; // a finger that went down before the window saw it
    if (type == SDL_FINGERDOWN) {
        PointerInput::Down(position, id);
    } else if (type == SDL_FINGERMOTION) {
        PointerInput::Move(position, id);
    } else {
        PointerInput::Up(position, id);
        // Dropped only after Up is sent; from then on the pointer id is free for another finger.
        std::erase_if(m_Fingers, [&](const auto& f) { return f.first == finger.fingerId; });
    }
}

int SdlWindow::PointerOf(std::int64_t fingerId) const
{
    for (const auto& [finger, pointer] : m_Fingers)
        if (finger == fingerId)
            return pointer;
    return 0;
}

// A finger already listed keeps its id. With 1 and 2 down, lifting the first lets the next finger
// take 1 again. Counting starts at 1 because 0 is the mouse and also PointerOf's answer for an
// unknown finger.
int SdlWindow::PressFinger(std::int64_t fingerId)
{
    if (const int known = PointerOf(fingerId))
        return known;
    // The lowest free id, so pointer ids stay small however many touches came before.
    int id = 1;
    while (std::any_of(m_Fingers.begin(), m_Fingers.end(), [id](const auto& f) { return f.second == id; }))
        ++id;
    m_Fingers.emplace_back(fingerId, id);
    return id;
}

void SdlWindow::HandleWindow(Uint8 event)
{
    switch (event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    // No pause state is kept here, so repeated events are passed on again. SDL also reports SHOWN
    // for a newly opened window, so a resume can arrive without an earlier pause.
    case SDL_WINDOWEVENT_HIDDEN: Engine::SendApplicationPause(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_SHOWN: Engine::SendApplicationPause(false); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: Engine::SendApplicationFocus(false); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: Engine::SendApplicationFocus(true); break;
    default: break;
    }
}

void SdlWindow::FollowVSync()
{
    // m_VSync starts empty, which equals neither true nor false, so the first call always applies
    // the setting.
    const bool wanted = Engine::vSyncCount() > 0;
    if (m_VSync == wanted)
        return;
    // Tried once per change: a renderer that cannot do it is not asked every frame.
    m_VSync = wanted;
    m_Renderer->SetVSync(wanted);
}

void SdlWindow::InstallInputHook()
{
    // A hook id of 0 means not installed, which makes a second install or uninstall do nothing.
    if (m_Hook == 0)
        m_Hook = FrameHooks::Add(FramePhase::Input, [this] {
            PumpEvents();
            FollowVSync();
        });
}

void SdlWindow::UninstallInputHook()
{
    if (m_Hook != 0)
        FrameHooks::Remove(m_Hook);
    m_Hook = 0;
}

} // namespace pairwell::platform
