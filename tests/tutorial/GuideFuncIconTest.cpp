/*
 * Tests the flying icon on a bare canvas, without a lesson around it. The fixture places a button
 * inside a slot near the bottom and counts in arrivals how often the flight reports its end. Time
 * passes only through RunFrames, so each check belongs to a fixed number of frames.
 */
#include "board/BoardCanvas.h"
#include "flow/DialogBuilder.h"
#include "shell/WindowFixture.h"
#include "tutorial/GuideFuncIcon.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace windowtest;

class GuideFuncIconTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        GameObject* canvas = boardtest::CreateBoardCanvas();
        // Far below the icon's resting place, so a negative y proves that the flight has begun.
        slot = DialogBuilder::Place("Slot", canvas, {180.0f, 180.0f}, {0.0f, -800.0f});
        button = DialogBuilder::Place("Button", slot->gameObject(), {136.0f, 136.0f});
        icon = GuideFuncIcon::Build(canvas);
        RunFrames(1);
    }

    RectTransform& Rect() const { return *icon->m_FuncImageRect.Get(); }

    RectTransform* slot = nullptr;
    RectTransform* button = nullptr;
    GuideFuncIcon* icon = nullptr;
    int arrivals = 0;
};

TEST_F(GuideFuncIconTest, TheIconGrowsWaitsAndFliesToTheButtonThenDisappears)
{
    EXPECT_FALSE(Rect().gameObject()->activeSelf());
    icon->Fly(Sprite::IconCode(0xe166), button, [this] { ++arrivals; });
    EXPECT_TRUE(Rect().gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Rect().localScale().x, 0.0f);
    RunFrames(36);
    EXPECT_NEAR(Rect().localScale().x, 2.0f, 0.02f);
    // Frame 116 in all, still in the hold. Frame 140 is in mid-flight and frame 170 is after the
    // landing.
    RunFrames(80);
    EXPECT_EQ(Rect().anchoredPosition(), (Vector2{0.0f, 176.0f}));
    EXPECT_EQ(arrivals, 0);
    RunFrames(24);
    EXPECT_LT(Rect().anchoredPosition().y, 0.0f);
    EXPECT_EQ(arrivals, 0);
    RunFrames(30);
    EXPECT_EQ(arrivals, 1);
    EXPECT_FALSE(Rect().gameObject()->activeSelf());
}

TEST_F(GuideFuncIconTest, AFlightGivenUpNeverArrives)
{
    icon->Fly(Sprite::IconCode(0xe166), button, [this] { ++arrivals; });
    RunFrames(60);
    icon->Stop();
    // Runs to frame 260, well past the time at which an unstopped flight would have arrived.
    RunFrames(200);
    EXPECT_EQ(arrivals, 0);
    EXPECT_FALSE(icon->IsFlying());
    EXPECT_FALSE(Rect().gameObject()->activeSelf());
}

TEST_F(GuideFuncIconTest, WithoutAButtonToFlyToTheStepGoesOnAtOnce)
{
    icon->Fly(Sprite::IconCode(0xe166), nullptr, [this] { ++arrivals; });
    // No frames are run, so the callback must come from within Fly itself.
    EXPECT_EQ(arrivals, 1);
}

TEST_F(GuideFuncIconTest, TheButtonPulseRunsUntilStoppedAndLeavesScaleOne)
{
    GuideFuncIcon::Pulse(slot);
    RunFrames(40);
    EXPECT_GT(slot->localScale().x, 1.15f);
    // The looks at frames 40, 88 and 136 find the pulse up, down and up again.
    RunFrames(48);
    EXPECT_LT(slot->localScale().x, 1.05f) << "back down";
    RunFrames(48);
    EXPECT_GT(slot->localScale().x, 1.15f) << "and up again, without end";
    GuideFuncIcon::StopPulse(slot);
    RunFrames(10);
    EXPECT_FLOAT_EQ(slot->localScale().x, 1.0f);
}

} // namespace
} // namespace pairwell
