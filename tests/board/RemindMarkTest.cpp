#include "BoardViewFixture.h"

#include "board/RemindMark.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenManager.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace boardtest;

constexpr float Near = 0.01f;

class RemindMarkTest : public BoardViewTest {
protected:
    void SetUp() override
    {
        BoardViewTest::SetUp();
        m_Rect = static_cast<RectTransform*>(GameObject::Create<RectTransform>("Mark", m_Layer)->transform());
        mark = m_Rect->gameObject()->AddComponent<RemindMark>();
        mark->m_Rect = m_Rect;
        mark->m_StartPos = {100.0f, 0.0f};
        mark->m_EndPos = {100.0f, 30.0f};
        mark->m_MoveTime = 0.5f;
        m_Rect->gameObject()->SetActive(false);
    }

    float Y() const { return m_Rect->anchoredPosition().y; }

    RectTransform* m_Rect = nullptr;
    RemindMark* mark = nullptr;
};

TEST_F(RemindMarkTest, ShowBobsBetweenTheTwoPlacesEndlesslyWithInOutSine)
{
    m_Rect->SetAnchoredPosition({0.0f, -50.0f});
    mark->Show();
    EXPECT_TRUE(m_Rect->gameObject()->activeSelf());
    EXPECT_TRUE(mark->isPlaying());
    EXPECT_NEAR(Y(), 0.0f, Near) << "starts at the start place";
    RunFrames(15);
    EXPECT_NEAR(Y(), 30.0f * Easing::Evaluate(Ease::InOutSine, 0.5f), 0.05f);
    RunFrames(15);
    EXPECT_NEAR(Y(), 30.0f, Near);
    RunFrames(30);
    EXPECT_NEAR(Y(), 0.0f, Near) << "and back (yoyo)";
    RunFrames(600);
    EXPECT_TRUE(TweenManager::IsTweening(m_Rect)) << "endless";
}

TEST_F(RemindMarkTest, ShowWhilePlayingDoesNotRestartTheBob)
{
    mark->Show();
    RunFrames(20);
    const float y = Y();
    mark->Show();
    EXPECT_NEAR(Y(), y, Near);
}

TEST_F(RemindMarkTest, HideStopsHidesAndReturnsToTheStartAndShowStartsAgain)
{
    mark->Show();
    RunFrames(20);
    mark->Hide();
    EXPECT_FALSE(m_Rect->gameObject()->activeSelf());
    EXPECT_FALSE(mark->isPlaying());
    EXPECT_NEAR(Y(), 0.0f, Near);
    RunFrames(10);
    EXPECT_NEAR(Y(), 0.0f, Near) << "no bob left running";
    mark->Show();
    RunFrames(30);
    EXPECT_NEAR(Y(), 30.0f, Near);
}

TEST_F(RemindMarkTest, ACopiedMarkBobsItsOwnRectangle)
{
    GameObject* copy = GameObject::Instantiate(*m_Rect->gameObject(), m_Layer);
    auto* copied = copy->GetComponent<RemindMark>();
    EXPECT_EQ(copied->m_Rect, copy->transform());
    copied->Show();
    RunFrames(30);
    EXPECT_NEAR(static_cast<RectTransform*>(copy->transform())->anchoredPosition().y, 30.0f, Near);
    EXPECT_FALSE(m_Rect->gameObject()->activeSelf());
}

} // namespace
} // namespace pairwell
