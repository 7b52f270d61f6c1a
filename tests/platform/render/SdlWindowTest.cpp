/*
 * Feeds hand-made SDL events to an SdlWindow and checks what becomes of them: pointer events
 * queued in PointerInput, and the pause and focus state of Engine. Send passes an event straight
 * to the window's Handle, without SDL's own queue, and PointerInput::Take then returns what was
 * queued, in order. That queue is shared by all tests, so the fixture empties it before and after
 * each one.
 */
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
        // The driver hint has to be in place by now, because SDL reads it when its video part
        // starts.
        window = SdlWindow::Create("Pairwell test");
        // Without a video device the tests are skipped, not failed. TearDown still runs then, with
        // an empty window pointer.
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
        // The motion and button fields share memory in the SDL_Event union, so only the ones that
        // belong to the type may be filled in.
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

    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the pixels of the
    // mouse.
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 5)
    {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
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
    // A held key keeps sending key-down events marked as repeats. Only the first press counts as
    // Back, so the six events sent here give four.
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
    // Losing the focus is tracked apart from pausing, which only the minimise and restore events
    // change here.
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(Engine::isFocused());
    Send(WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(Engine::isFocused());
}


TEST_F(SdlWindowTest, EachFingerIsAPointerOfItsOwnAndSdlCopiesAreDropped)
{
    // In a window of 540 by 960 this is the pixel (270, 240). SDL's finger ids can be any number;
    // pointer ids start at 1, so finger 77 becomes pointer 1 and finger 99 pointer 2. Once 77 is
    // lifted, 1 is free for finger 123.
    Send(Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f));
    SDL_Event copy = Mouse(SDL_MOUSEBUTTONDOWN, 270, 240); // SDL's mouse copy of that finger
    copy.button.which = SDL_TOUCH_MOUSEID;
    Send(copy);
    Send(Finger(SDL_FINGERDOWN, 99, 0.1f, 0.1f));
    Send(Finger(SDL_FINGERMOTION, 99, 0.2f, 0.1f));
    Send(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f));
    Send(Finger(SDL_FINGERDOWN, 123, 1.0f, 1.0f)); // takes the lowest free id again
    Send(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)); // the mouse copied as a touch
    Send(Finger(SDL_FINGERMOTION, 404, 0.5f, 0.5f)); // down before the window saw it

    struct Expected {
        PointerInput::Kind kind;
        int pointer;
        Vector2 at;
    };
    const Expected expected[] = {{PointerInput::Kind::Down, 1, {270, 240}}, {PointerInput::Kind::Down, 2, {54, 96}},
                                 {PointerInput::Kind::Move, 2, {108, 96}},  {PointerInput::Kind::Up, 1, {270, 480}},
                                 {PointerInput::Kind::Down, 1, {540, 960}}};
    const auto events = PointerInput::Take();
    // Eight events went in and five come out: the two copies and the motion of the unknown finger
    // leave no trace.
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].kind, expected[i].kind);
        EXPECT_EQ(events[i].pointerId, expected[i].pointer);
        EXPECT_EQ(events[i].windowPixel, expected[i].at);
    }
}

TEST_F(SdlWindowTest, TheRendererFollowsTheEngineVerticalSync)
{
    window->InstallInputHook();
    // Goes off, on and off again, so that a renderer which can only switch sync on fails. Each
    // check comes after a frame has run with the new setting.
    for (const int count : {0, 1, 0}) {
        SCOPED_TRACE(count);
        Engine::SetVSyncCount(count);
        Engine::RunFrames(1);
        EXPECT_EQ(window->renderer()->vsync(), count > 0);
    }
}

} // namespace
} // namespace pairwell::platform
