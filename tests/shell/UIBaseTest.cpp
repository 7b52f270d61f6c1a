/*
 * Runs window animations frame by frame and compares position, scale and alpha with values worked
 * out from the easing curves. Tables give each show and close type its length, its start and end
 * state and one frame in between, and two tests walk through them. The others cover windows
 * without animation, extended or interrupted closes, listeners and copies of a template. A closed
 * window is destroyed at the end of the frame its close ends in, so its last state is read in a
 * close listener and its end is seen through a weak reference.
 */
#include "WindowFixture.h"

#include "platform/tween/Easing.h"
#include "platform/tween/TransformTweens.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace windowtest;

// The part of a window that the animations change: position and scale of its content, and its
// alpha.
struct Look {
    Vector3 position;
    Vector3 scale;
    float alpha = 1.0f;
};

Look LookOf(const UIBase* window)
{
    const RectTransform* content = window->m_Content.Get();
    return {content->localPosition(), content->localScale(), Alpha(window)};
}

// Positions get a wider tolerance than scale and alpha, because they run over the whole slide
// distance and not from 0 to 1.
void ExpectLook(const Look& actual, const Look& expected, const std::string& where)
{
    constexpr float Tolerance = 1e-3f;
    EXPECT_NEAR(actual.position.x, expected.position.x, 1e-2f) << where;
    EXPECT_NEAR(actual.position.y, expected.position.y, 1e-2f) << where;
    EXPECT_NEAR(actual.scale.x, expected.scale.x, Tolerance) << where;
    EXPECT_NEAR(actual.scale.y, expected.scale.y, Tolerance) << where;
    EXPECT_NEAR(actual.scale.z, expected.scale.z, Tolerance) << where;
    EXPECT_NEAR(actual.alpha, expected.alpha, Tolerance) << where;
}

// Progress is given in whole frames: frame 15 of 60 asks the curve for 0.25. The Back curves
// overshoot, so a result may lie below 0 or above 1.
float Eased(Ease ease, int frame, int frames)
{
    return Easing::Evaluate(ease, static_cast<float>(frame) / static_cast<float>(frames));
}

// The default easing of the tween system, for the fades that name none.
float DefaultEased(int frame, int frames)
{
    return Easing::Evaluate(Ease::OutQuad, static_cast<float>(frame) / static_cast<float>(frames));
}

// Where the InOutBack animation starts on show and ends on close: the content moved by the full
// slide distance along y.
constexpr Vector3 Up{0, UIBase::SlideDistance, 0};
constexpr Vector3 One{1, 1, 1};

// One row of the tables below. The sampled frame has to come before the last one, because the
// tests run frames - 1 - sampleFrame after it to stop one frame short of the end. A length of 0
// stands for a window that is at rest at once.
struct AnimationCase {
    const char* name;
    PanelShowType type;
    int frames; // length at 60 frames a second
    Look start;
    int sampleFrame;
    Look sample;
    Look end;
};

// Show: from the start state to the window at rest.
const AnimationCase ShowCases[] = {
    {"InOutBack", PanelShowType::InOutBack, 60, {Up, One, 1}, 15,
     {Up * (1.0f - Eased(Ease::InOutBack, 15, 60)), One, 1}, {{}, One, 1}},
    {"Largen", PanelShowType::Largen, 18, {{}, One * 0.3f, 0}, 3,
     {{}, One * (0.3f + 0.7f * Eased(Ease::OutBack, 3, 18)), DefaultEased(3, 6)}, {{}, One, 1}},
    {"Spread", PanelShowType::Spread, 18, {{}, {0, 1, 1}, 1}, 6,
     {{}, {Eased(Ease::OutBack, 6, 18), 1, 1}, 1}, {{}, One, 1}},
    {"Fade", PanelShowType::Fade, 24, {{}, One, 0}, 12, {{}, One, DefaultEased(12, 24)}, {{}, One, 1}},
    {"None", PanelShowType::None, 0, {{}, One, 1}, 0, {{}, One, 1}, {{}, One, 1}},
};

// Close: from the window at rest to its state when the close is over.
const AnimationCase CloseCases[] = {
    {"InOutBack", PanelShowType::InOutBack, 60, {{}, One, 1}, 30, {Up * Eased(Ease::InOutBack, 30, 60), One, 1},
     {Up, One, 1}},
    // The fade starts at 0.2 s and lasts 0.1 s.
    {"Largen", PanelShowType::Largen, 18, {{}, One, 1}, 12, {{}, One * (1.0f - 0.7f * Eased(Ease::InBack, 12, 18)), 1},
     {{}, One * 0.3f, 0}},
    {"Spread", PanelShowType::Spread, 18, {{}, One, 1}, 9, {{}, {1.0f - Eased(Ease::InBack, 9, 18), 1, 1}, 1},
     {{}, {0, 1, 1}, 1}},
    {"Fade", PanelShowType::Fade, 24, {{}, One, 1}, 12, {{}, One, 1.0f - Eased(Ease::InBack, 12, 24)}, {{}, One, 0}},
};

class UIBaseTest : public WindowTest {};

// For Largen, the fade takes the first 6 of 18 frames, so at frame 3 alpha is halfway through its
// time while the scale has done a sixth of its own.
TEST_F(UIBaseTest, EachShowAnimationRunsFromItsStartStateToRestInItsTime)
{
    for (const AnimationCase& c : ShowCases) {
        SCOPED_TRACE(c.name);
        RegisterWindow(c.name, {c.type});
        ProbeWindow* window = Show(c.name);
        ASSERT_NE(window, nullptr);
        int listenerCalls = 0;
        window->OnShowOverEvent.AddListener([&] { ++listenerCalls; });
        // No frame has run yet, so the start state must already be set when Show returns;
        // otherwise the window would flash up at rest first.
        ExpectLook(LookOf(window), c.start, "start");
        EXPECT_EQ(PlayCount("dialog_show"), 1);

        RunFrames(c.sampleFrame);
        ExpectLook(LookOf(window), c.sample, "sample");
        if (c.frames > 0) {
            // Largen samples at frame 3 and runs 18 - 1 - 3 = 14 more, which leaves it at frame 17
            // with one to go. Checking both sides of the last frame catches an animation that is
            // too short as well as one too long.
            RunFrames(c.frames - 1 - c.sampleFrame);
            EXPECT_EQ(window->showOvers, 0) << "one frame before the end";
            RunFrames(1);
        }
        EXPECT_EQ(window->showOvers, 1);
        ExpectLook(LookOf(window), c.end, "end");
        // Half a second more, to see that the show does not report its end a second time.
        RunFrames(30);
        EXPECT_EQ(window->showOvers, 1);
        EXPECT_EQ(listenerCalls, c.frames > 0 ? 1 : 0) << "listeners added after a show at once miss it";
        if (c.frames > 0) {
            EXPECT_EQ(window->OnShowOverEvent.listenerCount(), 0) << "one-shot";
        }

        Manager().CloseUI(window);
        // The longest close takes 60 frames, so 120 see the window gone before the next case. The
        // sound count is cleared with it, since the cases expect exactly one show sound.
        RunFrames(120);
        m_Played->clear();
    }
}

TEST_F(UIBaseTest, EachCloseAnimationEndsInItsStateThenTheWindowIsDestroyed)
{
    for (const AnimationCase& c : CloseCases) {
        SCOPED_TRACE(c.name);
        RegisterWindow(c.name, {c.type});
        ProbeWindow* window = Show(c.name);
        // The longest show is 60 frames, so after 61 the close starts from a window at rest.
        RunFrames(61);
        ExpectLook(LookOf(window), c.start, "start");
        Look atCloseOver;
        int listenerCalls = 0;
        // By the time the last frame has run the window no longer exists, so its end state has to
        // be copied while the close is being reported.
        window->OnCloseOverEvent.AddListener([&] {
            ++listenerCalls;
            atCloseOver = LookOf(window);
        });
        const WeakRef<ProbeWindow> alive(window);

        Manager().CloseUI(window);
        // OnClose is called inside CloseUI, before any frame of the animation, as is the close
        // sound.
        EXPECT_EQ(window->closes, 1);
        EXPECT_EQ(PlayCount("dialog_close"), 1);
        RunFrames(c.sampleFrame);
        ExpectLook(LookOf(window), c.sample, "sample");
        RunFrames(c.frames - 1 - c.sampleFrame);
        EXPECT_EQ(window->closeOvers, 0) << "one frame before the end";
        RunFrames(1);
        EXPECT_FALSE(alive) << "destroyed at the end of the frame the close ended in";
        EXPECT_EQ(listenerCalls, 1);
        ExpectLook(atCloseOver, c.end, "end");
        m_Played->clear();
    }
}

struct InstantCase {
    const char* name;
    WindowDesign design;
};

// The first case asks for Largen but has no content to move; the second has content but no
// animation. Both have to end the same way.
TEST_F(UIBaseTest, WithoutContentOrWithShowTypeNoneTheWindowComesAndGoesAtOnceWithoutCloseSound)
{
    const InstantCase cases[] = {
        {"NoContent", {PanelShowType::Largen, false}},
        {"ShowTypeNone", {PanelShowType::None, true}},
    };
    for (const InstantCase& c : cases) {
        SCOPED_TRACE(c.name);
        RegisterWindow(c.name, c.design);
        ProbeWindow* window = Show(c.name);
        EXPECT_EQ(window->showOvers, 1);
        EXPECT_EQ(PlayCount("dialog_show"), 1) << "the show sound plays all the same";
        const WeakRef<ProbeWindow> alive(window);
        // The count runs on over both cases, so it is compared with its value before this close.
        const int closedBefore = m_AllClosed;

        Manager().CloseUI(window);
        // The window has finished closing but is destroyed only at the end of the frame, so its
        // counters can still be read here.
        EXPECT_EQ(window->closeOvers, 1);
        EXPECT_EQ(window->closes, 0) << "no close sequence to extend";
        EXPECT_EQ(PlayCount("dialog_close"), 0);
        EXPECT_EQ(m_AllClosed, closedBefore + 1);
        RunFrames(1);
        EXPECT_FALSE(alive);
        m_Played->clear();
    }
}

// The base close takes 18 frames and the added move 0.5 s, or 30 more, so the window goes after
// 48. It must not be reported closed at frame 18, when the base part is done.
TEST_F(UIBaseTest, AnOnCloseOverrideAppendsAnimationsThatRunBeforeTheWindowGoes)
{
    RegisterWindow("Extended", {PanelShowType::Largen});
    ProbeWindow* window = Show("Extended");
    RunFrames(20);
    // The override runs when the close begins and gets the sequence with the base animation in it;
    // appending puts the move behind that.
    window->extendClose = [window](const UIBase::CloseSequence& sequence) {
        sequence->Append(DOLocalMoveX(window->m_Content.Get(), 300.0f, 0.5f)->SetEase(Ease::Linear));
    };
    float xAtCloseOver = 0.0f;
    int closeOvers = 0;
    window->OnCloseOverEvent.AddListener([&] {
        ++closeOvers;
        xAtCloseOver = window->m_Content->localPosition().x;
    });

    Manager().CloseUI(window);
    RunFrames(18);
    EXPECT_EQ(window->closeOvers, 0);
    EXPECT_NEAR(window->m_Content->localScale().x, 0.3f, 1e-3f) << "the base animation ran first";
    RunFrames(15);
    // 15 of the 30 added frames make half of a linear move to 300.
    EXPECT_NEAR(window->m_Content->localPosition().x, 150.0f, 1e-2f);
    EXPECT_EQ(m_AllClosed, 0);
    RunFrames(15);
    EXPECT_EQ(closeOvers, 1);
    EXPECT_NEAR(xAtCloseOver, 300.0f, 1e-2f);
    EXPECT_EQ(m_AllClosed, 1);
}

// The type is read when the close begins, not remembered from the show, so a window that came at
// once can still leave with an animation.
TEST_F(UIBaseTest, AShowTypeChangedBeforeClosingGivesThatCloseAnimation)
{
    RegisterWindow("PauseWithoutAnim", {PanelShowType::None});
    ProbeWindow* window = Show("PauseWithoutAnim");
    EXPECT_EQ(window->showOvers, 1);
    window->ShowType = PanelShowType::Largen;
    const WeakRef<ProbeWindow> alive(window);

    Manager().CloseUI(window);
    EXPECT_EQ(PlayCount("dialog_close"), 1);
    // The fade out covers frames 12 to 18 of the close, so frame 15 is 3 frames into its 6.
    RunFrames(15);
    EXPECT_NEAR(Alpha(window), 1.0f - DefaultEased(3, 6), 1e-3f);
    EXPECT_EQ(window->closeOvers, 0);
    RunFrames(3);
    EXPECT_FALSE(alive);
}

// The show is stopped at half the slide distance. Halfway through the close the content has done
// half of what remained, so it stands at 0.5 + 0.5 * 0.5 = 0.75 of the distance. A show left
// running would pull it back towards rest.
TEST_F(UIBaseTest, ClosingDuringTheShowStopsItAndClosesFromWhereItWas)
{
    RegisterWindow("Sliding", {PanelShowType::InOutBack});
    ProbeWindow* window = Show("Sliding");
    RunFrames(30);
    const float halfway = window->m_Content->localPosition().y;
    EXPECT_NEAR(halfway, UIBase::SlideDistance * 0.5f, 1e-2f);
    float yAtCloseOver = 0.0f;
    // Starts at -1 so that a listener that never ran cannot be taken for one that saw no show end.
    int showOversAtCloseOver = -1;
    window->OnCloseOverEvent.AddListener([&] {
        yAtCloseOver = window->m_Content->localPosition().y;
        showOversAtCloseOver = window->showOvers;
    });
    const WeakRef<ProbeWindow> alive(window);

    Manager().CloseUI(window);
    RunFrames(30);
    const float expected = halfway + (UIBase::SlideDistance - halfway) * Eased(Ease::InOutBack, 30, 60);
    EXPECT_NEAR(window->m_Content->localPosition().y, expected, 1e-2f) << "the show no longer moves it";
    RunFrames(30);
    EXPECT_FALSE(alive);
    EXPECT_EQ(showOversAtCloseOver, 0);
    EXPECT_NEAR(yAtCloseOver, UIBase::SlideDistance, 1e-2f);
}

TEST_F(UIBaseTest, ARemovedShowOverListenerIsNotCalled)
{
    RegisterWindow("Listeners", {PanelShowType::Fade});
    ProbeWindow* window = Show("Listeners");
    int kept = 0;
    int removed = 0;
    window->OnShowOverEvent.AddListener([&] { ++kept; });
    const int id = window->OnShowOverEvent.AddListener([&] { ++removed; });
    window->OnShowOverEvent.RemoveListener(id);
    // 24 frames are the whole length of the Fade show, so its end is reported on the last of them.
    RunFrames(24);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(removed, 0);
}

// The content reference is set on the template. The copy must point to its own child instead, or
// showing it would animate the template and leave the visible window still.
TEST_F(UIBaseTest, AWindowCopiedFromATemplateAnimatesItsOwnContent)
{
    std::shared_ptr<GameObject> original = GameObject::CreateTemplate<RectTransform>("Copied");
    auto* window = original->AddComponent<ProbeWindow>();
    window->ShowType = PanelShowType::Spread;
    window->m_Content = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Content", original.get())->transform());
    const std::string path = std::string(UIManager::DialogFolder) + "/Copied";
    // The loader holds a share of the template, so it stays alive for as long as the resource is
    // registered.
    Resources::Register(path, [original](GameObject* parent) { return GameObject::Instantiate(*original, parent); });

    ProbeWindow* copy = Show("Copied");
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(copy->m_Content.Get(), nullptr);
    EXPECT_TRUE(copy->m_Content->IsChildOf(copy->transform()));
    // Spread begins with an x scale of 0, so a 0 here and a 1 on the template prove that the two
    // contents are separate.
    EXPECT_FLOAT_EQ(copy->m_Content->localScale().x, 0.0f);
    RunFrames(18);
    EXPECT_EQ(copy->showOvers, 1);
    EXPECT_FLOAT_EQ(window->m_Content->localScale().x, 1.0f) << "the template stays as it was";
    Resources::Unregister(path);
}

} // namespace
} // namespace pairwell
