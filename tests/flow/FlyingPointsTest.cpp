#include "support/PlatformFixture.h"

#include "flow/FlyingPoints.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>

namespace pairwell {
namespace {

using platform::GameObject;
using platform::Vector3;

class FlyingPointsTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        parent = platform::RectTransform::Of(GameObject::Create<platform::RectTransform>("AddScoreParent")->transform());
        source = GameObject::Create<platform::RectTransform>("AddScoreText", parent->gameObject())
                     ->AddComponent<platform::Text>();
        source->gameObject()->SetActive(false);
    }

    static int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

    platform::RectTransform* parent = nullptr;
    platform::Text* source = nullptr;
};

TEST_F(FlyingPointsTest, ThePointsPopUpAtTheCellFlyToTheScoreAndGo)
{
    int arrivals = 0;
    const FlyingPoints::Flight flight{source, parent, {100.0f, 200.0f, 0.0f}, {500.0f, 900.0f, 0.0f}, 0.5f};
    GameObject* flying = FlyingPoints::Launch(flight, 12, [&arrivals] { ++arrivals; });
    ASSERT_NE(flying, nullptr);
    const auto* text = flying->GetComponent<platform::Text>();
    EXPECT_EQ(text->text(), "+ 12");
    EXPECT_TRUE(flying->activeSelf());
    EXPECT_FLOAT_EQ(flying->transform()->localScale().x, 0.0f);
    EXPECT_FLOAT_EQ(flying->transform()->position().x, 100.0f);

    RunFrames(Frames(FlyingPoints::GrowTime));
    EXPECT_NEAR(flying->transform()->localScale().x, 1.0f, 0.01f);
    EXPECT_NEAR(flying->transform()->position().y, 200.0f, 0.5f) << "it grows where the pair was";
    RunFrames(Frames(flight.moveTime) - 1);
    EXPECT_EQ(arrivals, 0);
    EXPECT_GT(flying->transform()->position().y, 850.0f);
    EXPECT_LT(flying->transform()->localScale().x, 0.6f);
    RunFrames(2);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(parent->childCount(), 1) << "only the template is left";
}

TEST_F(FlyingPointsTest, WithoutATemplateNothingFlies)
{
    int arrivals = 0;
    EXPECT_EQ(FlyingPoints::Launch({nullptr, parent, {}, {}, 0.4f}, 3, [&arrivals] { ++arrivals; }), nullptr);
    EXPECT_EQ(FlyingPoints::Launch({source, nullptr, {}, {}, 0.4f}, 3, [&arrivals] { ++arrivals; }), nullptr);
    RunFrames(60);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(parent->childCount(), 1);
}

} // namespace
} // namespace pairwell
