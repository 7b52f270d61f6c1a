/*
 * Drives a 400-unit view over 1200-unit content and watches the content's position, the scroll
 * velocity and the change notifications. Tests move the content by normalized position, by
 * velocity, by direct placement or by simulated drags, then step frames so that inertia, spring or
 * clamping can act. With both rectangles centred, the content may travel from y = -400 (top shown)
 * to y = 400 (bottom shown).
 */
#include "UiTestScene.h"

#include "platform/ui/ScrollRect.h"

#include <cmath>
#include <vector>

namespace pairwell::uitest {
namespace {

class ScrollRectTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        GameObject* canvas = MakeCanvas("Canvas");
        Image* view = MakeImage("View", canvas, {0, 0}, {400, 400});
        scroll = view->gameObject()->AddComponent<ScrollRect>();
        content = MakeRect("Content", view->gameObject(), {0, 0}, {400, 1200});
        scroll->content = content;
        scroll->onValueChanged.AddListener([this](Vector2 v) { changes.push_back(v.y); });
        // The first frame may already notify the listener, so it runs here and its entries are
        // dropped before a test starts counting.
        RunFrames(1);
        changes.clear();
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<float> changes;
};

TEST_F(ScrollRectTest, NormalizedPositionShowsTheEnds)
{
    scroll->SetVerticalNormalizedPosition(1);
    EXPECT_NEAR(content->anchoredPosition().y, -400, 1e-3); // top of the content at the top of the view
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1, 1e-4);
    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3);
    // The position maps to y = 400 - 800 * n, where 800 is the content height beyond the view:
    // 0.25 gives 400 - 200 = 200.
    scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_NEAR(content->anchoredPosition().y, 200, 1e-3);
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.25f, 1e-4);
}

TEST_F(ScrollRectTest, ReleasedContentGlidesAndSlowsDown)
{
    scroll->SetVerticalNormalizedPosition(0.5f);
    RunFrames(1);
    changes.clear();
    scroll->SetVelocity({0, 600});
    RunFrames(1);
    // Velocity falls to 0.135 of itself each second, so one frame keeps the 60th root, about
    // 0.967. The slowdown comes before the move: 600 becomes about 580, and the content moves 580
    // / 60, about 9.7 units, not 10.
    const float kept = std::pow(0.135f, 1.0f / 60.0f);
    EXPECT_NEAR(scroll->velocity().y, 600 * kept, 1e-2);
    EXPECT_NEAR(content->anchoredPosition().y, 600 * kept / 60.0f, 1e-3);

    float last = content->anchoredPosition().y;
    // The content started at y = 0, so its position after one frame is also the length of its
    // first step.
    float lastStep = last;
    for (int i = 0; i < 20; ++i) {
        RunFrames(1);
        const float step = content->anchoredPosition().y - last;
        EXPECT_GT(step, 0);
        EXPECT_LT(step, lastStep);
        lastStep = step;
        last = content->anchoredPosition().y;
    }
    // Every moving frame told the listeners, with the position going down the content.
    ASSERT_EQ(changes.size(), 21u);
    EXPECT_LT(changes.back(), changes.front());
}

TEST_F(ScrollRectTest, ZeroedVelocityStopsTheContent)
{
    scroll->SetVelocity({0, 600});
    RunFrames(2);
    scroll->StopMovement();
    const float at = content->anchoredPosition().y;
    changes.clear();
    RunFrames(10);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, at);
    EXPECT_TRUE(changes.empty());
}

TEST_F(ScrollRectTest, ElasticContentSpringsBackInside)
{
    content->SetAnchoredPosition({0, 600}); // 200 past the bottom end
    RunFrames(60);
    // The spring approaches the edge gradually, hence the wide tolerance, but the velocity must
    // end at exactly zero rather than keep a tiny remainder.
    EXPECT_NEAR(content->anchoredPosition().y, 400, 0.5);
    EXPECT_EQ(scroll->velocity().y, 0);
}

TEST_F(ScrollRectTest, ClampedContentStopsAtTheEnd)
{
    scroll->movementType = ScrollRect::MovementType::Clamped;
    // Left free, this speed would carry the content over 2000 units in the second that follows,
    // far beyond the end at 400.
    scroll->SetVelocity({0, 5000});
    RunFrames(60);
    EXPECT_NEAR(content->anchoredPosition().y, 400, 1e-3);
}

TEST_F(ScrollRectTest, FlickCarriesOnAfterRelease)
{
    // The pointer moves 30 units a frame, about 1800 a second. The test asks only for a velocity
    // above 100, so it does not depend on how the speed is smoothed.
    Drag({{0, 0}, {0, 30}, {0, 60}, {0, 90}, {0, 120}, {0, 150}});
    Release({0, 150});
    EXPECT_GT(scroll->velocity().y, 100);
    const float released = content->anchoredPosition().y;
    RunFrames(10);
    EXPECT_GT(content->anchoredPosition().y, released);
}

TEST_F(ScrollRectTest, DisabledViewIgnoresDrags)
{
    scroll->SetEnabled(false);
    Drag({{0, 0}, {0, 60}, {0, 160}});
    Release({0, 160});
    EXPECT_EQ(content->anchoredPosition(), Vector2(0, 0));

    scroll->SetEnabled(true);
    Drag({{0, 0}, {0, 60}, {0, 160}});
    // The first move, to 60, only begins the drag; the content follows from there, so it travels
    // 160 - 60 = 100 units.
    EXPECT_NEAR(content->anchoredPosition().y, 100, 1e-3);
}

} // namespace
} // namespace pairwell::uitest
