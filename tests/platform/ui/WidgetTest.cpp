/*
 * Exercises images, text, sliders, opacity groups and the tweens that animate them, on one canvas
 * in a simulated scene. Tests set up a widget, step frames at 60 a second, then read back its
 * fields, its text layout or what the renderer received. Frame counts are chosen to land midway
 * through a tween or safely past its end. Text is laid out at scale 0.5, the scale of the test
 * canvas, while the resulting rectangles stay in layout units.
 */
#include "UiTestScene.h"

#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"

#include <set>

namespace pairwell::uitest {
namespace {

class WidgetTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }
    Text* MakeText(const std::string& s, Vector2 size, float fontSize = 40)
    {
        Canvas::ForceUpdateCanvases(); // the layer's scale decides the font's pixel size
        RectTransform* rt = MakeRect("Text", canvas, {0, 0}, size);
        auto* text = rt->gameObject()->AddComponent<Text>();
        text->SetText(s);
        text->fontSize = fontSize;
        return text;
    }
    // Counts lines by their distinct top edges, since pieces on one line share a top when their
    // font size is the same. Text with mixed sizes would give more tops than lines.
    static std::set<float> LineTops(const Text* text)
    {
        std::set<float> tops;
        for (const auto& seg : text->Layout(0.5f))
            tops.insert(seg.rect.yMax());
        return tops;
    }

    GameObject* canvas = nullptr;
};

TEST_F(WidgetTest, FadeRunsOnTheFrameClockAndEndsExactly)
{
    Image* image = MakeImage("Image", canvas, {0, 0}, {100, 100});
    UiTweens::DOFade(image, 0.0f, 0.5f)->SetEase(Ease::Linear);
    RunFrames(15);
    // 15 frames are 0.25 s, half of the fade. Alpha changes by about 0.033 a frame, so the
    // tolerance is too narrow to hide a clock that is one frame off.
    EXPECT_NEAR(image->color.a, 0.5f, 0.02f);
    RunFrames(20);
    EXPECT_EQ(image->color.a, 0.0f);
}

TEST_F(WidgetTest, TweenEndsQuietlyWhenItsWidgetIsDestroyed)
{
    Image* image = MakeImage("Image", canvas, {0, 0}, {100, 100});
    UiTweens::DOColor(image, Color::Black(), 1.0f);
    RunFrames(5);
    EXPECT_TRUE(TweenManager::IsTweening(image));
    GameObject::Destroy(image->gameObject());
    RunFrames(5);
    // Only 10 of the tween's 60 frames have passed, so it can have ended only because its target
    // went away.
    EXPECT_FALSE(TweenManager::IsTweening(image));
}

TEST_F(WidgetTest, MovesJumpsAndSizes)
{
    RectTransform* rt = MakeRect("Box", canvas, {0, 0}, {100, 100});
    UiTweens::DOJumpAnchorPos(rt, {200, 0}, 100, 1, 1.0f)->SetEase(Ease::Linear);
    RunFrames(30);
    EXPECT_NEAR(rt->anchoredPosition().x, 100, 1.0f);
    EXPECT_NEAR(rt->anchoredPosition().y, 100, 1.0f); // the top of the hop
    RunFrames(40);
    // The jump has had 70 frames for its 60, and must land exactly on the target with no trace of
    // the hop left in y.
    EXPECT_EQ(rt->anchoredPosition(), Vector2(200, 0));

    UiTweens::DOSizeDelta(rt, {300, 50}, 0.2f);
    // Both tweens run on the same rectangle at once. This one touches only y, so x must still be
    // 200 at the end.
    UiTweens::DOAnchorPosY(rt, -40, 0.2f);
    RunFrames(20);
    EXPECT_EQ(rt->sizeDelta(), Vector2(300, 50));
    EXPECT_EQ(rt->anchoredPosition(), Vector2(200, -40));
}

TEST_F(WidgetTest, GroupOpacityMultipliesDownTheTree)
{
    Image* panel = MakeImage("Panel", canvas, {0, 0}, {400, 400});
    MakeImage("Child", panel->gameObject(), {0, 0}, {100, 100});
    auto* outer = panel->gameObject()->AddComponent<CanvasGroup>();
    UiTweens::DOFade(outer, 0.5f, 0.1f);
    RunFrames(10);
    auto items = UiSystem::Collect();
    // The canvas has no graphic of its own, so just the panel and its child are collected, the
    // parent first.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_FLOAT_EQ(items[1].alpha, 0.5f);
    auto* inner = items[1].graphic->gameObject()->AddComponent<CanvasGroup>();
    inner->alpha = 0.5f;
    // Opacity is worked out at collection, so a new call is needed to see the change: 0.5 from the
    // outer group times 0.5 from the inner one gives 0.25. Ignoring parent groups leaves the inner
    // 0.5 alone.
    EXPECT_FLOAT_EQ(UiSystem::Collect()[1].alpha, 0.25f);
    inner->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(UiSystem::Collect()[1].alpha, 0.5f);
}

TEST_F(WidgetTest, SliderClampsRoundsAndMovesItsFill)
{
    RectTransform* rt = MakeImage("Slider", canvas, {0, 0}, {400, 40})->rectTransform();
    RectTransform* fill = MakeRect("Fill", rt->gameObject(), {0, 0}, {0, 0});
    auto* slider = rt->gameObject()->AddComponent<Slider>();
    slider->fillRect = fill;
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    slider->SetValue(3.4f);
    slider->SetValue(3.2f); // rounds to the same value: no news
    slider->SetValue(42);
    // 3.4 rounds to 3 and notifies, 3.2 rounds to 3 again and is silent, and 42 is clamped to the
    // maximum of 10.
    EXPECT_EQ(seen, (std::vector<float>{3, 10}));
    slider->SetValue(2.5f); // whole numbers: halves round away from zero
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // The fill follows the value through its right anchor, at 3 / 10 = 0.3, as soon as the value
    // is set. After a frame of layout its width is 0.3 * 400 = 120.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(fill->rect().w, 120);

    // Pressing three quarters along sets the value there.
    PointerInput::Down(Window({100, 0}));
    RunFrames(1);
    PointerInput::Up(Window({100, 0}));
    RunFrames(1);
    // The slider spans x from -200 to 200, so the press lies at 300 / 400 = 0.75 of the range:
    // 7.5, which rounds to 8.
    EXPECT_FLOAT_EQ(slider->value(), 8);

    // Rounding is turned off so that the tween can pass through fractional values.
    slider->wholeNumbers = false;
    UiTweens::DOValue(slider, 1.0f, 0.1f);
    RunFrames(10);
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(WidgetTest, TextWrapsAlignsAndMeasures)
{
    Text* text = MakeText("one two three four five six seven", {300, 400});
    EXPECT_GT(LineTops(text).size(), 1u);
    // The preferred width is that of the text on a single line, so it exceeds the 300-unit box
    // that forces wrapping. The preferred height does take the wrapping into account: line height
    // times number of lines.
    EXPECT_GT(text->preferredWidth(), 300);
    EXPECT_NEAR(text->preferredHeight(), text->Layout(0.5f).front().rect.h * static_cast<float>(LineTops(text).size()), 1.0f);

    text->horizontalOverflow = Text::HorizontalWrap::Overflow;
    EXPECT_EQ(LineTops(text).size(), 1u);

    text->SetText("12");
    text->alignment = TextAnchor::MiddleCenter;
    const RectF r = text->Layout(0.5f).front().rect;
    EXPECT_NEAR(r.center().x, 0, 1.0f);
    EXPECT_NEAR(r.center().y, 0, 2.0f);
    text->alignment = TextAnchor::LowerRight;
    const RectF lr = text->Layout(0.5f).front().rect;
    // The origin is the centre of the 300 x 400 box, so its right edge is at 150 and its bottom at
    // -200.
    EXPECT_NEAR(lr.xMax(), 150, 1.0f);
    EXPECT_NEAR(lr.y, -200, 2.0f);
}

TEST_F(WidgetTest, RichSizesAndColoursMakeTheirOwnPieces)
{
    Text* text = MakeText("a<size=80><color=#FF0000>b</color></size>c", {600, 200});
    const auto& segs = text->Layout(0.5f);
    ASSERT_EQ(segs.size(), 3u);
    // Pixel size is font size times scale: the default 40 gives 20, and the tagged 80 gives 40.
    EXPECT_EQ(segs[0].px, 20);
    EXPECT_EQ(segs[1].px, 40);
    EXPECT_TRUE(segs[1].ownColor);
    EXPECT_EQ(segs[1].color, Color::FromHex(0xFF0000));
    EXPECT_FALSE(segs[2].ownColor);
    // One baseline: the small pieces sit lower on their taller neighbour's line.
    EXPECT_GT(segs[1].rect.h, segs[0].rect.h);
    EXPECT_LT(segs[0].rect.yMax(), segs[1].rect.yMax());
}

TEST_F(WidgetTest, TruncatedTextDropsLinesThatDoNotFit)
{
    Text* text = MakeText("1\n2\n3\n4\n5\n6", {300, 100});
    text->verticalOverflow = Text::VerticalWrap::Truncate;
    const size_t kept = LineTops(text).size();
    // The exact number of lines kept depends on the font's line height, so only the bounds are
    // checked: at least one line stays, and six lines of size 40 cannot fit in 100 units.
    EXPECT_GE(kept, 1u);
    EXPECT_LT(kept, 6u);
    text->verticalOverflow = Text::VerticalWrap::Overflow;
    EXPECT_EQ(LineTops(text).size(), 6u);
}

TEST_F(WidgetTest, CounterShowsTheNumbersOnTheWay)
{
    Text* text = MakeText("0", {300, 100});
    UiTweens::DOCounter(text, 0, 120, 0.8f);
    RunFrames(10);
    // Ten of the 48 frames have run. The easing is left at its default, so the test asks only for
    // a number strictly between the ends.
    const int midway = std::stoi(text->text());
    EXPECT_GT(midway, 0);
    EXPECT_LT(midway, 120);
    RunFrames(50);
    EXPECT_EQ(text->text(), "120");
}

TEST_F(WidgetTest, SpriteSwappedAtRunTimeDrawsTheNewPicture)
{
    Image* image = MakeImage("Icon", canvas, {0, 0}, {10, 10});
    image->sprite = Sprite::RoundedRect(20, {180, 120});
    image->SetNativeSize();
    EXPECT_EQ(image->rectTransform()->rect().size(), Vector2(180, 120));
    RunFrames(1);
    // The count is taken after one drawn frame, when the first sprite's texture already exists, so
    // later growth can come only from the swap.
    const long long before = renderer.texturesCreated();
    RunFrames(1);
    EXPECT_EQ(renderer.texturesCreated(), before); // cached
    image->sprite = Sprite::Circle(120);
    RunFrames(1);
    EXPECT_EQ(renderer.texturesCreated(), before + 1);
}

TEST_F(WidgetTest, MaterialParameterTweensOnTheImagesOwnCopy)
{
    Image* a = MakeImage("A", canvas, {0, 0}, {10, 10});
    Image* b = MakeImage("B", canvas, {0, 0}, {10, 10});
    auto shared = Material::Create(MaterialEffect::HueShift);
    a->SetSharedMaterial(shared);
    b->SetSharedMaterial(shared);
    UiTweens::DOMaterialFloat(a, "_Hue", 0.3f, 0.1f);
    RunFrames(10);
    EXPECT_FLOAT_EQ(a->material()->GetFloat("_Hue"), 0.3f);
    // The tween must give the first image a material of its own; writing to the shared one would
    // change the hue of the second image too.
    EXPECT_FLOAT_EQ(b->sharedMaterial()->GetFloat("_Hue"), 0.0f);
}

} // namespace
} // namespace pairwell::uitest
