#include "support/PlatformFixture.h"

#include "flow/ScoreCounter.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace pairwell {
namespace {

using platform::GameObject;

class ScoreCounterTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        text = GameObject::Create<platform::RectTransform>("ScoreText")->AddComponent<platform::Text>();
        text->SetText("40");
    }

    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

    platform::Text* text = nullptr;
};

TEST_F(ScoreCounterTest, ReadsTheWholeNumberATextShows)
{
    struct Case {
        const char* shown;
        int value;
    };
    for (const Case c : {Case{"120", 120}, Case{"0", 0}, Case{"", 0}, Case{"abc", 0}, Case{"5+", 5}}) {
        text->SetText(c.shown);
        EXPECT_EQ(ScoreCounter::Shown(text), c.value) << c.shown;
    }
    EXPECT_EQ(ScoreCounter::Shown(nullptr), 0);
}

TEST_F(ScoreCounterTest, CountsUpWhilePoppingAndEndsOnTheTarget)
{
    int ends = 0;
    ScoreCounter::Start(text, 40, 50, 1.2f, [&ends] { ++ends; });
    RunFrames(Frames(ScoreCounter::PopTime));
    EXPECT_NEAR(text->transform()->localScale().x, 1.2f, 0.01f) << "popped at the half";
    const int half = ScoreCounter::Shown(text);
    EXPECT_GT(half, 40);
    EXPECT_LT(half, 50);
    EXPECT_EQ(ends, 0);
    RunFrames(Frames(ScoreCounter::PopTime) + 1);
    EXPECT_EQ(text->text(), "50");
    EXPECT_FLOAT_EQ(text->transform()->localScale().x, 1.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(ScoreCounterTest, ANewCounterStopsTheOneRunning)
{
    int firstEnds = 0;
    int secondEnds = 0;
    auto first = ScoreCounter::Start(text, 40, 50, 1.2f, [&firstEnds] { ++firstEnds; });
    RunFrames(10);
    ScoreCounter::Start(text, ScoreCounter::Shown(text), 70, 1.2f, [&secondEnds] { ++secondEnds; });
    EXPECT_FALSE(first->IsActive());
    RunFrames(Frames(2.0f * ScoreCounter::PopTime) + 1);
    EXPECT_EQ(firstEnds, 0);
    EXPECT_EQ(secondEnds, 1);
    EXPECT_EQ(text->text(), "70");
}

TEST_F(ScoreCounterTest, WithoutATextTheEndComesAtOnce)
{
    int ends = 0;
    EXPECT_EQ(ScoreCounter::Start(nullptr, 0, 10, 1.2f, [&ends] { ++ends; }), nullptr);
    EXPECT_EQ(ends, 1);
}

} // namespace
} // namespace pairwell
