#include "platform/core/Engine.h"
#include "platform/render/SdlWindow.h"
#include "platform/ui/PointerInput.h"
#include "support/PlatformFixture.h"

#include <SDL.h>

namespace pairwell::platform {
namespace {

class SdlWindowTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        PointerInput::Clear();
        // The offscreen driver opens windows through EGL, which leaks inside the driver; the
        // dummy driver opens them in memory and is enough for the event pump.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
        window = SdlWindow::Create("Pairwell test");
        if (!window)
            GTEST_SKIP() << "no video device";
    }
    void TearDown() override
    {
        window.reset();
        PointerInput::Clear();
        PlatformFixture::TearDown();
    }
    void Send(SDL_Event e) { window->Handle(e); }
    static SDL_Event Mouse(Uint32 type, int x, int y)
    {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    static SDL_Event WindowEvent(Uint8 what)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        return e;
    }

    std::unique_ptr<SdlWindow> window;
};

TEST_F(SdlWindowTest, OpensPhoneShaped)
{
    EXPECT_EQ(window->size(), Vector2(540, 960));
}

TEST_F(SdlWindowTest, MouseIsTheFingerAndEscapeIsBack)
{
    Send(Mouse(SDL_MOUSEMOTION, 5, 5)); // hovering is not touching
    Send(Mouse(SDL_MOUSEBUTTONDOWN, 100, 200));
    Send(Mouse(SDL_MOUSEMOTION, 120, 210));
    Send(Mouse(SDL_MOUSEBUTTONUP, 130, 220));
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    Send(key);
    key.key.repeat = 1;
    Send(key);
    const auto events = PointerInput::Take();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, PointerInput::Kind::Down);
    EXPECT_EQ(events[0].windowPixel, Vector2(100, 200));
    EXPECT_EQ(events[1].kind, PointerInput::Kind::Move);
    EXPECT_EQ(events[2].kind, PointerInput::Kind::Up);
    EXPECT_EQ(events[2].windowPixel, Vector2(130, 220));
    EXPECT_EQ(events[3].kind, PointerInput::Kind::Back);
}

TEST_F(SdlWindowTest, MinimisingPausesAndRestoringResumes)
{
    Send(WindowEvent(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(Engine::isPaused());
    Send(WindowEvent(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(Engine::isPaused());
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(Engine::isFocused());
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(Engine::isFocused());
}

} // namespace
} // namespace pairwell::platform
