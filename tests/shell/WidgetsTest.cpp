/*
 * Checks the touch feedback, two kinds of switch and the screen-shape adapter by driving widgets
 * through whole engine frames and reading their state afterwards. The base fixture builds a canvas
 * over a null renderer, and its helpers put a button at the centre, where simulated taps land.
 * Time is counted in frames of 1/60 s, so 0.3 s is 18 frames, and a tap itself uses up two of
 * them. The engine, audio and UI system are global, so the fixture sets them up and clears them
 * around each widget test. The match calculation is also checked alone, from a table of screen
 * shapes.
 */
#include "shell/AudioManager.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/ScreenAdapter.h"
#include "shell/SwitchAniButton.h"
#include "shell/SwitchButton.h"

#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/render/NullRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "support/ProfileTestEnvironment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace pairwell {
namespace {

using namespace platform;

// A 540 x 960 screen laid out in 1080 x 1920 units, a fresh profile and silent audio.
class WidgetTest : public testing_support::ProfileTest {
protected:
    // Starts from an emptied engine and has audio and the UI system in place before the canvas is
    // built. A derived fixture must call this before it makes widgets, because MakeButton parents
    // them to m_Canvas.
    void SetUp() override
    {
        Engine::Reset();
        ProfileTest::SetUp();
        Audio::Install(std::make_unique<SilentAudioBackend>(PAIRWELL_ASSETS_DIR));
        // The UI system is handed the address of a fixture member, so TearDown has to uninstall it
        // before the fixture is destroyed.
        UiSystem::Install(&m_Renderer);
        GameObject* root = GameObject::Create<RectTransform>("Canvas");
        root->AddComponent<Canvas>();
        root->AddComponent<CanvasScaler>();
        root->AddComponent<GraphicRaycaster>();
        m_Canvas = root;
    }
    void TearDown() override
    {
        // The scene goes first, while the UI system, profile and audio it was built on are still
        // installed.
        Engine::Reset();
        UiSystem::Uninstall();
        ProfileTest::TearDown();
        Audio::Shutdown();
    }

    static void RunFrames(int count) { Engine::RunFrames(count); }

    // A button of 200 x 100 units at the centre of the screen.
    Button* MakeButton(const std::string& name = "Button")
    {
        GameObject* go = GameObject::Create<RectTransform>(name, m_Canvas);
        // The layout is drawn at half size, so this covers 100 x 50 pixels: x from 220 to 320 and
        // y from 455 to 505. The point {270, 480} used by the tests lies in its middle.
        static_cast<RectTransform*>(go->transform())->SetSizeDelta({200, 100});
        go->AddComponent<Image>();
        return go->AddComponent<Button>();
    }

    static RectTransform* MakeRect(const std::string& name, GameObject* parent)
    {
        return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
    }

    // Down in one frame, up in the next, on the centre of the screen.
    static void Tap()
    {
        PointerInput::Down({270, 480});
        // The press gets a frame of its own before the release arrives. The click then comes in
        // the second frame, so when Tap returns, that frame has already run.
        RunFrames(1);
        PointerInput::Up({270, 480});
        RunFrames(1);
    }

    // Looks for an effect source that is playing the clip named "click" at this moment. Ask right
    // after the action, since a source that has stopped no longer counts. With no audio manager
    // the answer is simply false.
    static bool ClickSounding()
    {
        if (!AudioManager::CheckInstance())
            return false;
        for (const auto& effect : AudioManager::Instance().m_EffectAudioSourceList)
            if (effect->IsPlaying() && effect->Clip() && effect->Clip()->Name() == "click")
                return true;
        return false;
    }

    NullRenderer m_Renderer{{540, 960}};
    GameObject* m_Canvas = nullptr;
};

// ---- ButtonTouchEffect ----

class ButtonTouchEffectTest : public WidgetTest {
protected:
    // The effect is added after the button, on the same object, because it picks up that button by
    // itself; no test assigns m_Btn.
    void SetUp() override
    {
        WidgetTest::SetUp();
        m_Button = MakeButton();
        m_Effect = m_Button->gameObject()->AddComponent<ButtonTouchEffect>();
    }

    Button* m_Button = nullptr;
    ButtonTouchEffect* m_Effect = nullptr;
    int m_Clicks = 0;
};

TEST_F(ButtonTouchEffectTest, TakesItsButtonAndTurnsItsTintOff)
{
    EXPECT_EQ(m_Effect->m_Btn.Get(), m_Button);
    // The effect gives its own feedback through the scale, so the button's built-in transition has
    // to be off.
    EXPECT_EQ(m_Button->transition, Selectable::Transition::None);
    EXPECT_TRUE(m_Effect->m_IsCanTouch);
    EXPECT_EQ(m_Effect->m_AudioName, "click");
}

TEST_F(ButtonTouchEffectTest, ASecondTapWithinThePauseDoesNothing)
{
    m_Effect->AddListener([this] { ++m_Clicks; });

    Tap();
    EXPECT_EQ(m_Clicks, 1);
    EXPECT_TRUE(ClickSounding());
    // The pause is visible from outside as the button's own enabled flag, which the tests below
    // use to see whether it is still running.
    EXPECT_FALSE(m_Button->enabled());

    // This tap uses two frames of the pause; with the 16 that follow, 18 frames have passed since
    // the click.
    Tap();
    EXPECT_EQ(m_Clicks, 1);

    // 0.3 s after the click the button takes taps again.
    RunFrames(16);
    EXPECT_TRUE(m_Button->enabled());
    Tap();
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(ButtonTouchEffectTest, TheButtonComesBackExactlyAfterThePause)
{
    m_Effect->AddListener([] {});
    Tap();
    // The click came in the second frame of the tap; 18 frames make 0.3 s.
    RunFrames(17);
    EXPECT_FALSE(m_Button->enabled());
    // Frame 17 is still inside the pause and frame 18 ends it, so a pause that is one frame too
    // short or too long fails here.
    RunFrames(1);
    EXPECT_TRUE(m_Button->enabled());
}

TEST_F(ButtonTouchEffectTest, ThePauseRunsOnTheGameClock)
{
    m_Effect->AddListener([] {});
    // Each frame now adds 1/120 s of game time, and 0.3 s times 120 gives 36 frames. A pause on
    // unscaled time would be over after 18 and fail the first check below.
    Time::SetTimeScale(0.5f);
    Tap();
    // At half speed 0.3 s of game time take 36 frames.
    RunFrames(34);
    EXPECT_FALSE(m_Button->enabled());
    RunFrames(2);
    EXPECT_TRUE(m_Button->enabled());
}

struct DisableCase {
    // Used as the suffix of the generated test name, so it must be unique within the suite and
    // made of plain letters and digits.
    const char* name;
    // True calls SetEnable(false) from inside the click listener, false calls it after the tap has
    // finished. The two differ in whether the effect is still handling the click at that moment.
    bool fromCallback;
};

// Covers a button switched off on purpose while its pause runs. The end of the pause must not undo
// that and turn the button on again.
class ButtonDisabledDuringPauseTest : public ButtonTouchEffectTest,
                                      public ::testing::WithParamInterface<DisableCase> {};

TEST_P(ButtonDisabledDuringPauseTest, StaysDisabledAfterThePause)
{
    m_Effect->AddListener([this] {
        ++m_Clicks;
        if (GetParam().fromCallback)
            m_Effect->SetEnable(false);
    });
    Tap();
    if (!GetParam().fromCallback)
        m_Effect->SetEnable(false);

    // 30 frames are well past the 18 of the pause, so a delayed re-enable would have happened by
    // now.
    RunFrames(30);
    EXPECT_FALSE(m_Button->enabled());
    EXPECT_FALSE(m_Effect->m_IsCanTouch);
    Tap();
    EXPECT_EQ(m_Clicks, 1);

    // Only an explicit SetEnable(true) brings the button back, and it does so at once, with no
    // frame in between.
    m_Effect->SetEnable(true);
    Tap();
    EXPECT_EQ(m_Clicks, 2);
}

INSTANTIATE_TEST_SUITE_P(Widgets, ButtonDisabledDuringPauseTest,
                         ::testing::Values(DisableCase{"ByTheOwner", false}, DisableCase{"ByTheCallback", true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct ToggleCase {
    const char* name;
    bool fromCallback;
    int framesOff; // frames the effect stays off, counted from the click's frame
    bool hiddenWhileOff;
};

// Here the effect component itself is switched with SetEnabled, unlike SetEnable above, which
// decides whether the button reacts. Losing the component in mid-pause must not leave the button
// disabled for good.
class ButtonToggledDuringPauseTest : public ButtonTouchEffectTest, public ::testing::WithParamInterface<ToggleCase> {
protected:
    void TurnOff()
    {
        m_Effect->SetEnabled(false);
        if (GetParam().hiddenWhileOff)
            m_Button->gameObject()->SetActive(false);
    }
    // Showing the object again is harmless for the cases that never hid it, so one method serves
    // them all.
    void TurnOn()
    {
        m_Button->gameObject()->SetActive(true);
        m_Effect->SetEnabled(true);
    }
};

TEST_P(ButtonToggledDuringPauseTest, ThePauseStillEndsWithAUsableButton)
{
    const ToggleCase& c = GetParam();
    m_Effect->AddListener([this, &c] {
        ++m_Clicks;
        if (c.fromCallback)
            TurnOff();
    });
    // Tap ends with the click's frame, so the frames run below are counted from there. With
    // framesOff 0 no frame passes between off and on.
    Tap();
    if (!c.fromCallback)
        TurnOff();
    RunFrames(c.framesOff);
    TurnOn();
    // 30 frames exceed a full 18-frame pause, so the check holds whether the rest of the pause
    // runs on or a whole one begins again.
    RunFrames(30);
    ASSERT_TRUE(m_Button->enabled());

    // Click after click, each pause ends as it should.
    for (int click = 2; click <= 3; ++click) {
        // Each round needs the button enabled by the round before it. A pause left over from the
        // toggling would show up as a missed click or a wrong flag.
        Tap();
        EXPECT_EQ(m_Clicks, click);
        EXPECT_FALSE(m_Button->enabled()) << "paused again";
        RunFrames(30);
        EXPECT_TRUE(m_Button->enabled()) << click;
    }
}

INSTANTIATE_TEST_SUITE_P(Widgets, ButtonToggledDuringPauseTest,
                         ::testing::Values(ToggleCase{"OffAndOnAtOnce", false, 0, false},
                                           ToggleCase{"OffPastThePauseEnd", false, 40, false},
                                           ToggleCase{"OffFromTheCallback", true, 5, false},
                                           ToggleCase{"OffThenHiddenThenShown", false, 5, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ButtonTouchEffectTest, TurningTheEffectOffAndOnDoesNotCutThePauseShort)
{
    m_Effect->AddListener([this] { ++m_Clicks; });
    Tap();
    m_Effect->SetEnabled(false);
    // No frame runs between the two calls, so only the two frames of a second tap could follow the
    // click, far fewer than 18. The button has to stay paused through the toggle.
    m_Effect->SetEnabled(true);
    EXPECT_FALSE(m_Button->enabled());
    Tap();
    EXPECT_EQ(m_Clicks, 1) << "a second tap within the pause does nothing";
}

TEST_F(ButtonTouchEffectTest, EveryListenerIsCalledOnAClick)
{
    std::vector<int> calls;
    m_Effect->AddListener([&] { calls.push_back(1); });
    m_Effect->AddListener([&] { calls.push_back(2); });

    Tap();
    // Both the number and the order of calls matter: listeners run in the order they were added,
    // and a later one does not replace an earlier one.
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    RunFrames(30);
    EXPECT_TRUE(m_Button->enabled());
}

TEST_F(ButtonTouchEffectTest, AButtonHiddenByItsClickWorksWhenShownAgain)
{
    m_Effect->AddListener([this] {
        ++m_Clicks;
        m_Button->gameObject()->SetActive(false);
    });
    Tap();
    RunFrames(30);

    m_Button->gameObject()->SetActive(true);
    // The flag is checked before any frame runs, so the button must be usable as soon as it is
    // shown, not one frame later.
    EXPECT_TRUE(m_Button->enabled());
    Tap();
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(ButtonTouchEffectTest, PressShrinksAndReleaseSpringsBackRelativeToTheFirstScale)
{
    // The fixture's button sits at the same point and would compete for the pointer, so it is
    // hidden first.
    m_Button->gameObject()->SetActive(false);
    GameObject* scaled = GameObject::Create<RectTransform>("Scaled", m_Canvas);
    static_cast<RectTransform*>(scaled->transform())->SetSizeDelta({200, 100});
    // The scale is set before the effect is added, because the effect takes its m_LocalScale from
    // the object at that moment. Scaling afterwards would leave it working from the old value.
    scaled->transform()->SetLocalScale({2, 2, 1});
    scaled->AddComponent<Image>();
    scaled->AddComponent<Button>();
    auto* feedback = scaled->AddComponent<ButtonTouchEffect>();
    EXPECT_EQ(feedback->m_LocalScale, (Vector3{2, 2, 1}));

    PointerInput::Down({270, 480});
    RunFrames(13);
    // A press shrinks to 0.96 of the first scale: 2 x 0.96 = 1.92. An effect that ignored the
    // first scale would end at 0.96.
    EXPECT_NEAR(scaled->transform()->localScale().x, 1.92f, 1e-4f);

    // Up to 1.1 of it in 0.13 s, back in 0.12 s: the peak falls between two frames.
    PointerInput::Up({270, 480});
    float peak = 0.0f;
    // The spring takes 0.13 + 0.12 = 0.25 s, which is 15 frames, so 16 see it finish. The top at
    // 0.13 s is frame 7.8, hence the loose tolerance on the peak but an exact match at the end.
    for (int frame = 0; frame < 16; ++frame) {
        RunFrames(1);
        peak = std::max(peak, scaled->transform()->localScale().x);
    }
    EXPECT_NEAR(peak, 2.2f, 0.01f);
    EXPECT_EQ(scaled->transform()->localScale(), (Vector3{2, 2, 1}));
}

TEST_F(ButtonTouchEffectTest, AButtonThatDoesNotReactKeepsItsScale)
{
    m_Effect->SetEnable(false);
    PointerInput::Down({270, 480});
    RunFrames(13);
    EXPECT_EQ(m_Button->transform()->localScale(), Vector3::One());
    PointerInput::Up({270, 480});
    RunFrames(20);
    EXPECT_EQ(m_Button->transform()->localScale(), Vector3::One());
}

TEST_F(ButtonTouchEffectTest, ReleaseTakesOverFromAPressStillShrinking)
{
    PointerInput::Down({270, 480});
    // Three frames are too few for the shrink to finish. If it kept running beside the release,
    // the two would fight over the scale and it might not end at exactly one.
    RunFrames(3);
    PointerInput::Up({270, 480});
    RunFrames(20);
    EXPECT_EQ(m_Button->transform()->localScale(), Vector3::One());
}

// ---- SwitchButton ----

class SwitchButtonTest : public WidgetTest {
protected:
    // Builds a switch of either kind, starting in the on state. The sprites are assigned before
    // AddListener because that call already shows the starting state.
    template <typename T>
    T* MakeSwitch()
    {
        Button* button = MakeButton("Switch");
        auto* sw = button->gameObject()->AddComponent<T>();
        sw->m_Backgroud = button->gameObject()->GetComponent<Image>();
        sw->m_BgOn = Sprite::RoundedRect(20, {200, 100});
        sw->m_BgOff = Sprite::RoundedRect(20, {200, 100});
        sw->m_Image = MakeRect("Icon", button->gameObject())->gameObject()->AddComponent<Image>();
        sw->m_SpriteOn = Sprite::Icon("volume_up", 64);
        // The icons differ in size, 64 against 48, so a test can tell whether the icon's rectangle
        // follows the sprite.
        sw->m_SpriteOff = Sprite::Icon("volume_off", 48);
        // Setting the starting state calls no listener, so m_Reported holds only later changes.
        sw->AddListener(true, [this](bool on) { m_Reported.push_back(on); });
        return sw;
    }

    std::vector<bool> m_Reported;
};

TEST_F(SwitchButtonTest, ATapFlipsReportsShowsAndClicks)
{
    auto* sw = MakeSwitch<SwitchButton>();
    EXPECT_EQ(sw->m_Backgroud->sprite, sw->m_BgOn);
    EXPECT_EQ(sw->m_Image->sprite, sw->m_SpriteOn);
    EXPECT_EQ(sw->m_Image->rectTransform()->sizeDelta(), (Vector2{64, 64}));

    RunFrames(1);
    Tap();
    EXPECT_FALSE(sw->isOn);
    EXPECT_EQ(m_Reported, std::vector<bool>{false});
    EXPECT_EQ(sw->m_Backgroud->sprite, sw->m_BgOff);
    EXPECT_EQ(sw->m_Image->sprite, sw->m_SpriteOff);
    EXPECT_EQ(sw->m_Image->rectTransform()->sizeDelta(), (Vector2{48, 48}));
    EXPECT_TRUE(ClickSounding());
}

TEST_F(SwitchButtonTest, WorksWithoutIconOrBackground)
{
    Button* button = MakeButton("Bare");
    auto* sw = button->gameObject()->AddComponent<SwitchButton>();
    // An empty listener is allowed; the tap below must flip the state without calling it.
    sw->AddListener(false, {});
    RunFrames(1);
    Tap();
    EXPECT_TRUE(sw->isOn);
}

TEST_F(SwitchButtonTest, EnabledIsTheButtonsFlag)
{
    auto* sw = MakeSwitch<SwitchButton>();
    sw->Enabled(false);
    EXPECT_FALSE(sw->m_Btn->enabled());
    EXPECT_FALSE(sw->Enabled());
    RunFrames(1);
    Tap();
    EXPECT_TRUE(m_Reported.empty());
}

// ---- SwitchAniButton ----

class SwitchAniButtonTest : public SwitchButtonTest {
protected:
    // The handle and marks are attached after MakeSwitch has already set the starting state, so
    // the frame at the end is what puts them in their places.
    void SetUp() override
    {
        SwitchButtonTest::SetUp();
        m_Switch = MakeSwitch<SwitchAniButton>();
        GameObject* go = m_Switch->gameObject();
        m_Switch->m_Handler = MakeRect("Handle", go);
        m_Switch->m_OnMark = MakeRect("OnMark", go)->gameObject();
        m_Switch->m_OffMark = MakeRect("OffMark", go)->gameObject();
        RunFrames(1);
    }

    float HandleX() const { return m_Switch->m_Handler->anchoredPosition().x; }
    bool OnMarkShown() const { return m_Switch->m_OnMark->activeSelf(); }
    bool OffMarkShown() const { return m_Switch->m_OffMark->activeSelf(); }

    SwitchAniButton* m_Switch = nullptr;
};

TEST_F(SwitchAniButtonTest, TheFirstFramePlacesTheHandleAndTheMark)
{
    EXPECT_EQ(m_Switch->m_MoveTime, 0.2f);
    EXPECT_EQ(m_Switch->m_Handler->anchoredPosition(), (Vector2{50, 0}));
    EXPECT_TRUE(OnMarkShown());
    EXPECT_FALSE(OffMarkShown());

    // Unlike SwitchState, setting the state through AddListener moves the handle at once, without
    // a slide and without a frame.
    m_Switch->AddListener(false, {});
    EXPECT_EQ(m_Switch->m_Handler->anchoredPosition(), (Vector2{-50, 0}));
    EXPECT_FALSE(OnMarkShown());
    EXPECT_TRUE(OffMarkShown());
}

TEST_F(SwitchAniButtonTest, TheHandleSlidesInAStraightLineFrameByFrame)
{
    m_Switch->SwitchState();
    EXPECT_TRUE(m_Switch->m_IsPlaying);
    // Neither mark is shown while the handle is on its way; the new one appears only on arrival.
    EXPECT_FALSE(OnMarkShown());
    EXPECT_FALSE(OffMarkShown());

    // Off is at -50: from +50 to -50 in 12 frames of 1/60 s.
    const std::vector<std::pair<int, float>> frames = {
        {1, 50.0f - 100.0f / 12}, {3, 25.0f}, {6, 0.0f}, {9, -25.0f}, {11, -50.0f + 100.0f / 12}};
    int run = 0;
    for (const auto& [frame, x] : frames) {
        // The table holds frame numbers counted from the start of the slide, so only the
        // difference is run: 1, then 2, 3, 3 and 2 frames.
        RunFrames(frame - run);
        run = frame;
        EXPECT_NEAR(HandleX(), x, 1e-3f) << "frame " << frame;
        EXPECT_TRUE(m_Switch->m_IsPlaying);
    }
    RunFrames(1);
    // An exact comparison, as the last step has to land on the target itself and not on a rounded
    // sum of steps.
    EXPECT_EQ(HandleX(), -50.0f);
    EXPECT_FALSE(m_Switch->m_IsPlaying);
    EXPECT_FALSE(OnMarkShown());
    EXPECT_TRUE(OffMarkShown());
}

TEST_F(SwitchAniButtonTest, TheSlideRunsOnTheGameClock)
{
    Time::SetTimeScale(0.5f);
    m_Switch->SwitchState();
    // 12 frames at half speed are 0.1 s of game time, half of the 0.2 s slide, so the handle is at
    // the middle, 0.
    RunFrames(12);
    EXPECT_NEAR(HandleX(), 0.0f, 1e-3f);
    EXPECT_TRUE(m_Switch->m_IsPlaying);
    RunFrames(12);
    EXPECT_EQ(HandleX(), -50.0f);
    EXPECT_FALSE(m_Switch->m_IsPlaying);
}

TEST_F(SwitchAniButtonTest, ATapDuringTheSlideIsIgnored)
{
    Tap();
    EXPECT_FALSE(m_Switch->isOn);
    Tap();
    EXPECT_FALSE(m_Switch->isOn);
    EXPECT_EQ(m_Reported, std::vector<bool>{false});
    // The switch is off and would have to change, but a running slide refuses the request, and the
    // call returns false.
    EXPECT_FALSE(m_Switch->ChangeState(true));

    RunFrames(12);
    EXPECT_EQ(HandleX(), -50.0f);
    Tap();
    EXPECT_TRUE(m_Switch->isOn);
}

TEST_F(SwitchAniButtonTest, ChangeStateToTheCurrentStateDoesNothingAndPlaysNoSound)
{
    // The result says whether the switch already was in the requested state, not whether a change
    // began. Asking for on while on gives true; asking for off below gives false although the
    // change is made and reported.
    EXPECT_TRUE(m_Switch->ChangeState(true));
    EXPECT_FALSE(m_Switch->m_IsPlaying);
    EXPECT_TRUE(m_Reported.empty());
    EXPECT_FALSE(ClickSounding());

    EXPECT_FALSE(m_Switch->ChangeState(false));
    EXPECT_EQ(m_Reported, std::vector<bool>{false});
    EXPECT_TRUE(ClickSounding());
}

// Runs with a slide time of zero and a negative one. Both must skip the slide, so that nothing is
// left playing.
class SwitchAniButtonMoveTimeTest : public SwitchAniButtonTest, public ::testing::WithParamInterface<float> {};

TEST_P(SwitchAniButtonMoveTimeTest, NoSlideTimePlacesTheHandleAtOnce)
{
    m_Switch->m_MoveTime = GetParam();
    m_Switch->SwitchState();
    EXPECT_FALSE(m_Switch->m_IsPlaying);
    EXPECT_EQ(HandleX(), -50.0f);
    EXPECT_TRUE(OffMarkShown());
    EXPECT_FALSE(OnMarkShown());

    m_Switch->SwitchState();
    EXPECT_EQ(HandleX(), 50.0f);
    EXPECT_TRUE(OnMarkShown());
}

INSTANTIATE_TEST_SUITE_P(Widgets, SwitchAniButtonMoveTimeTest, ::testing::Values(0.0f, -0.5f));

TEST_F(SwitchAniButtonTest, HidingMidSlideLeavesTheHandleOnItsTarget)
{
    m_Switch->SwitchState();
    RunFrames(4);
    // The slide is cut off after 4 of 12 frames. No frame runs before the checks, so hiding and
    // showing alone must finish the move and show the right mark.
    m_Switch->gameObject()->SetActive(false);
    m_Switch->gameObject()->SetActive(true);
    EXPECT_FALSE(m_Switch->m_IsPlaying);
    EXPECT_EQ(HandleX(), -50.0f);
    EXPECT_TRUE(OffMarkShown());
}

// ---- ScreenAdapter ----

struct AspectCase {
    Vector2 screen;
    Vector2 reference;
    // Empty when no match can be worked out because a size has a zero side.
    std::optional<float> match;
};

class ScreenAdapterMatchTest : public ::testing::TestWithParam<AspectCase> {};

TEST_P(ScreenAdapterMatchTest, MatchFollowsTheScreensShape)
{
    const auto match = ScreenAdapter::MatchFor(GetParam().screen, GetParam().reference);
    // This ends the test when only one side has a value, so the dereference below is reached only
    // when both do.
    ASSERT_EQ(match.has_value(), GetParam().match.has_value());
    if (match) {
        EXPECT_NEAR(*match, *GetParam().match, 1e-5f);
    }
}

// Shapes are compared as width / height. The blend divides by 1 minus the reference's shape, which
// is zero for a square reference and negative for a landscape one, so those rows expect plain 0 or
// 1.
INSTANTIATE_TEST_SUITE_P(
    Widgets, ScreenAdapterMatchTest,
    ::testing::Values(
        // Narrower than the reference: follows the width.
        AspectCase{{1080, 2400}, {1080, 1920}, 0.0f},
        AspectCase{{720, 1600}, {1080, 1920}, 0.0f},
        // The reference's own shape.
        AspectCase{{540, 960}, {1080, 1920}, 0.0f},
        // Tablets: partly the height, (0.75 - 0.5625) / (1 - 0.5625).
        AspectCase{{1536, 2048}, {1080, 1920}, 0.428571f},
        AspectCase{{1600, 2000}, {1080, 1920}, 0.542857f},
        // Square and wider: fully the height.
        AspectCase{{1000, 1000}, {1080, 1920}, 1.0f},
        AspectCase{{1920, 1080}, {1080, 1920}, 1.0f},
        // A square or landscape reference has no blend to make.
        AspectCase{{1000, 1000}, {1000, 1000}, 1.0f},
        AspectCase{{2400, 1080}, {1920, 1080}, 1.0f},
        AspectCase{{1080, 1920}, {1920, 1080}, 0.0f},
        // Nothing to compare.
        AspectCase{{1080, 0}, {1080, 1920}, std::nullopt}, AspectCase{{1080, 1920}, {0, 0}, std::nullopt}));

TEST_F(WidgetTest, ScreenAdapterSetsItsLayersMatchOnTheFirstFrame)
{
    // Overrides the 540 x 960 of the renderer with a tablet's shape, 1536 / 2048 = 0.75, so the
    // expected match is 0.428571 and not 0. The override is taken back at the end of the test.
    UiSystem::SetScreenSize(Vector2{1536, 2048});
    auto* adapter = m_Canvas->AddComponent<ScreenAdapter>();
    EXPECT_EQ(adapter->m_CanvasScaler.Get(), m_Canvas->GetComponent<CanvasScaler>());

    RunFrames(1);
    EXPECT_NEAR(m_Canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight, 0.428571f, 1e-5f);
    UiSystem::SetScreenSize(std::nullopt);
}

} // namespace
} // namespace pairwell
