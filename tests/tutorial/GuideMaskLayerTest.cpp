/*
 * Checks the message layer on a bare board canvas, with no game scene around it: fading in,
 * dismissal by a tap, and lifting another rect to draw above until it is put back. The tests call
 * the layer's methods or press its button, then run frames so that timed changes advance before
 * the state is read.
 */
#include "board/BoardCanvas.h"
#include "flow/DialogBuilder.h"
#include "shell/WindowFixture.h"
#include "tutorial/GuideMaskLayer.h"

#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace windowtest;

class GuideMaskLayerTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        GameObject* canvas = boardtest::CreateBoardCanvas();
        number = DialogBuilder::Place("Number", canvas, {200.0f, 80.0f});
        layer = GuideMaskLayer::Build(canvas);
    }

    // Presses the button object directly instead of touching a screen position, so hit testing
    // plays no part here and blocksRaycasts is checked on its own.
    void Tap() { layer->m_GuideMaskBtn->Press(); }
    const CanvasGroup& Group() const { return *layer->m_GuideMaskCanvasGroup.Get(); }

    RectTransform* number = nullptr;
    GuideMaskLayer* layer = nullptr;
    int taps = 0;
};

TEST_F(GuideMaskLayerTest, BuiltHiddenAndUntouchable)
{
    EXPECT_FALSE(layer->IsShown());
    EXPECT_EQ(Group().alpha, 0.0f);
    EXPECT_FALSE(Group().blocksRaycasts);
    EXPECT_FALSE(layer->m_GuideMaskBtn->IsInteractable());
    EXPECT_EQ(layer->m_TapTextRect->gameObject()->GetComponent<Text>()->text(), "Tap to continue");
}

TEST_F(GuideMaskLayerTest, ShowFadesInTouchableThenOneTapHidesAndCallsBackOnce)
{
    layer->Show("<color=#EDB523>Hello</color>", [this] { ++taps; });
    EXPECT_EQ(layer->m_GuideMaskText->text(), "<color=#EDB523>Hello</color>");
    EXPECT_TRUE(Group().blocksRaycasts);
    // These 15 frames must end inside the fade and the 40 after them beyond it, so a change of
    // fade time may need new counts here.
    RunFrames(15);
    EXPECT_GT(Group().alpha, 0.0f);
    EXPECT_LT(Group().alpha, 1.0f);
    EXPECT_FLOAT_EQ(layer->m_TapTextRect->localScale().x, 1.0f) << "the label waits for the fade";
    RunFrames(40);
    EXPECT_FLOAT_EQ(Group().alpha, 1.0f);
    EXPECT_GT(layer->m_TapTextRect->localScale().x, 1.0f);

    Tap();
    // No frame runs between the two presses, so the first must already have disarmed the callback
    // for taps to stay at 1.
    Tap();
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(layer->IsShown());
    EXPECT_EQ(Group().alpha, 0.0f);
    EXPECT_FALSE(Group().blocksRaycasts);
    EXPECT_FLOAT_EQ(layer->m_TapTextRect->localScale().x, 1.0f);
    RunFrames(30);
    EXPECT_EQ(Group().alpha, 0.0f) << "the fade does not come back";
}

TEST_F(GuideMaskLayerTest, ALiftedRectDrawsAboveAndPulsesUntilPutBack)
{
    layer->Show("message", {});
    layer->Lift(number);
    const auto* lifted = number->gameObject()->GetComponent<Canvas>();
    ASSERT_NE(lifted, nullptr);
    EXPECT_TRUE(lifted->overrideSorting);
    EXPECT_EQ(lifted->sortingLayerName, "UI");
    EXPECT_EQ(lifted->sortingOrder, 3);
    RunFrames(24);
    EXPECT_GT(number->localScale().x, 1.2f);
    layer->Hide();
    EXPECT_FLOAT_EQ(number->localScale().x, 1.0f);
    EXPECT_NE(number->gameObject()->GetComponent<Canvas>(), nullptr) << "stays lifted until put back";
    layer->PutBack();
    // One frame passes before the check, so it holds whether the Canvas goes at once or at the end
    // of the frame.
    RunFrames(1);
    EXPECT_EQ(number->gameObject()->GetComponent<Canvas>(), nullptr);
}

TEST_F(GuideMaskLayerTest, PuttingBackARectWithItsOwnLayerRestoresItsSettings)
{
    auto* own = number->gameObject()->AddComponent<Canvas>();
    own->overrideSorting = true;
    own->sortingLayerName = "Game";
    own->sortingOrder = 7;
    layer->Lift(number);
    EXPECT_EQ(own->sortingLayerName, "UI");
    layer->PutBack();
    RunFrames(1);
    // ASSERT rather than EXPECT, because the lines below read through own, which would dangle if
    // PutBack had removed the rect's own Canvas.
    ASSERT_EQ(number->gameObject()->GetComponent<Canvas>(), own);
    EXPECT_EQ(own->sortingLayerName, "Game");
    EXPECT_EQ(own->sortingOrder, 7);
}

} // namespace
} // namespace pairwell
