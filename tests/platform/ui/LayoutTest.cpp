/*
 * Checks the geometry under the UI: how anchors, pivot and size place a rectangle in its parent,
 * how a canvas is scaled to the window, and how points convert between layout, element, screen and
 * camera space. Tables of cases drive the anchor, scaler and script point tests; the others build
 * one scene each. Layout coordinates start at the canvas centre with y up, and the reference size
 * is 1080 x 1920, so the usual 540 x 960 window shows one unit as half a pixel.
 */
#include "UiTestScene.h"

#include "platform/ui/Button.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransformUtility.h"

#include <cmath>

namespace pairwell::uitest {
namespace {

using LayoutTestF = UiTest;

// One way of placing a child, with the result worked out by hand. The size is the anchor span
// times the parent's size, plus sizeDelta. The pivot lies at position, counted from the anchors,
// and the bottom left corner is the pivot point minus pivot times size.
struct AnchorCase {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    Vector2 expectedSize;
    Vector2 expectedBottomLeft; // in the parent's space; the parent is 1000 x 500, centred
};

class AnchorLayout : public UiTest, public ::testing::WithParamInterface<AnchorCase> {};

TEST_P(AnchorLayout, PlacesRectangleInParent)
{
    const AnchorCase& c = GetParam();
    GameObject* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect("Parent", canvas, {0, 0}, {1000, 500});
    RectTransform* child = MakeRect("Child", parent->gameObject(), {0, 0}, {0, 0});
    child->SetAnchors(c.anchorMin, c.anchorMax);
    child->SetPivot(c.pivot);
    child->SetAnchoredPosition(c.position);
    child->SetSizeDelta(c.sizeDelta);

    EXPECT_FLOAT_EQ(child->rect().w, c.expectedSize.x);
    EXPECT_FLOAT_EQ(child->rect().h, c.expectedSize.y);
    // Corner 0 is the bottom left. Going back through the parent removes the canvas scale, so the
    // result is in layout units like the table.
    const Vector3 bl = parent->InverseTransformPoint(child->GetWorldCorners()[0]);
    EXPECT_NEAR(bl.x, c.expectedBottomLeft.x, 1e-3);
    EXPECT_NEAR(bl.y, c.expectedBottomLeft.y, 1e-3);
}

// In QuarterAnchors the anchors span x from -250 to 250 and y from -125 to 0, which gives 500 x
// 125. The pivot is the top left corner, moved by (5, -5) to (-245, -5), so the bottom is at -5 -
// 125 = -130.
INSTANTIATE_TEST_SUITE_P(
    Cases, AnchorLayout,
    ::testing::Values(
        AnchorCase{"Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {100, 50}, {-50, -25}},
        AnchorCase{"BottomLeftPivot", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {100, 50}, {-490, -230}},
        AnchorCase{"Stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {980, 460}, {-490, -230}},
        AnchorCase{"TopRight", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {100, 50}, {390, 190}},
        AnchorCase{"RowAcross", {0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, 100}, {0, 80}, {1000, 80}, {-500, 20}},
        AnchorCase{"QuarterAnchors", {0.25f, 0.25f}, {0.75f, 0.5f}, {0, 1}, {5, -5}, {0, 0}, {500, 125}, {-245, -130}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTestF, ParentResizeMovesStretchedAndAnchoredChildren)
{
    GameObject* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect("Parent", canvas, {0, 0}, {400, 400});
    RectTransform* corner = MakeRect("Corner", parent->gameObject(), {0, 0}, {10, 10});
    corner->SetAnchors({1, 1}, {1, 1});
    // The top right corner of a 600 x 200 parent is (300, 100) from its centre. The child's local
    // position follows it, while its distance from the anchor stays zero.
    parent->SetSizeDelta({600, 200});
    Canvas::ForceUpdateCanvases();
    EXPECT_FLOAT_EQ(corner->localPosition().x, 300);
    EXPECT_FLOAT_EQ(corner->localPosition().y, 100);
    EXPECT_EQ(corner->anchoredPosition(), Vector2(0, 0));
}

TEST_F(LayoutTestF, OffsetsAndSizeWithCurrentAnchorsKeepAnchors)
{
    GameObject* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect("Parent", canvas, {0, 0}, {1000, 500});
    RectTransform* child = MakeRect("Child", parent->gameObject(), {0, 0}, {0, 0});
    child->SetAnchors({0, 0}, {1, 1});
    child->SetOffsetMin({10, 20});
    child->SetOffsetMax({-30, -40});
    // The offsets are the gaps to the anchored edges: 1000 - 10 - 30 = 960, and 500 - 20 - 40 =
    // 440 for the height.
    EXPECT_FLOAT_EQ(child->rect().w, 960);
    EXPECT_FLOAT_EQ(child->rect().h, 440);
    EXPECT_EQ(child->offsetMin(), Vector2(10, 20));
    EXPECT_EQ(child->offsetMax(), Vector2(-30, -40));

    // The anchors span the parent's 1000 units, so a width of 300 has to come from a negative size
    // delta, not from moving the anchors.
    child->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 300);
    EXPECT_FLOAT_EQ(child->rect().w, 300);
    EXPECT_EQ(child->anchorMin(), Vector2(0, 0));
    EXPECT_EQ(child->anchorMax(), Vector2(1, 1));
}

TEST_F(LayoutTestF, LocalPositionAndAnchoredPositionStayInStep)
{
    GameObject* canvas = MakeCanvas("Canvas");
    RectTransform* parent = MakeRect("Parent", canvas, {0, 0}, {1000, 500});
    RectTransform* child = MakeRect("Child", parent->gameObject(), {0, 0}, {100, 100});
    child->SetAnchors({0, 1}, {0, 1});
    child->SetAnchoredPosition({50, -50});
    // The anchor is the parent's top left corner, (-500, 250), and (50, -50) is added to it. The
    // other way round, the local origin below is (500, -250) away from that corner.
    EXPECT_EQ(child->localPosition(), Vector3(-450, 200, 0));
    child->SetLocalPosition({0, 0, 0}); // as a tween of the local position would
    EXPECT_EQ(child->anchoredPosition(), Vector2(500, -250));
}

TEST_F(LayoutTestF, WorldCornersFollowRotationAndScale)
{
    GameObject* canvas = MakeCanvas("Canvas");
    RectTransform* box = MakeRect("Box", canvas, {0, 0}, {200, 100});
    box->SetLocalEulerAngles({0, 0, 90});
    box->SetLocalScale({2, 2, 1});
    Canvas::ForceUpdateCanvases();
    Vector2 screen = RectTransformUtility::LocalToScreenPoint(box, {100, 50}); // top right corner
    // Turned a quarter counter-clockwise and doubled: (100, 50) -> (-100, 200) units -> half pixels.
    EXPECT_NEAR(screen.x, 270 - 50, 1e-3);
    EXPECT_NEAR(screen.y, 480 + 100, 1e-3);
}

// A match of 0 follows the window's width against 1080 and 1 follows its height against 1920.
// Values between blend the two ratios as powers: for 1080 x 1080 at 0.5 the ratios are 1 and
// 0.5625, and the root of their product is 0.75, where a plain average would give 0.78125.
struct ScalerCase {
    Vector2 screen;
    float match;
    float expected;
};

class ScalerMatch : public UiTest, public ::testing::WithParamInterface<ScalerCase> {};

TEST_P(ScalerMatch, ScalesLayerToScreen)
{
    const ScalerCase& c = GetParam();
    UiSystem::SetScreenSize(c.screen);
    GameObject* go = MakeCanvas("Canvas");
    go->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.match;
    Canvas::ForceUpdateCanvases();
    auto* canvas = go->GetComponent<Canvas>();
    EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4);
    const RectF r = static_cast<RectTransform*>(go->transform())->rect();
    EXPECT_NEAR(r.w, c.screen.x / c.expected, 1e-2);
    EXPECT_NEAR(r.h, c.screen.y / c.expected, 1e-2);
    // The size is set on UiSystem, not on this scene, so it has to be given back for later tests.
    // The checks above use EXPECT, which lets a failed case still reach this line.
    UiSystem::SetScreenSize(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScalerMatch,
                         ::testing::Values(ScalerCase{{540, 960}, 0.0f, 0.5f}, ScalerCase{{540, 960}, 1.0f, 0.5f},
                                           ScalerCase{{1080, 1920}, 0.3f, 1.0f}, ScalerCase{{1080, 1080}, 0.0f, 1.0f},
                                           ScalerCase{{1080, 1080}, 1.0f, 0.5625f},
                                           ScalerCase{{1080, 1080}, 0.5f, 0.75f}, ScalerCase{{720, 1920}, 0.0f, 2.0f / 3.0f},
                                           ScalerCase{{720, 1920}, 1.0f, 1.0f}));

struct ScriptPointCase {
    const char* name;
    Vector2 screen;
    float topMatch;
};

class ScriptPoint : public UiTest, public ::testing::WithParamInterface<ScriptPointCase> {};

// A script names the reference point where the player sees something; on any window shape the
// tap lands there, scaled as the layer on top is (not the one below it).
TEST_P(ScriptPoint, TapsTheElementDrawnAtThatReferencePoint)
{
    const ScriptPointCase& c = GetParam();
    UiSystem::SetScreenSize(c.screen);
    MakeCanvas("Below", "Default", 0);
    GameObject* top = MakeCanvas("Top", "Default", 1);
    // For the square window the top layer's scale is 1080 / 1920 = 0.5625, so the target is 168.75
    // px right of the centre and 281.25 px below it. Scaling by the width instead would put the
    // tap 300 px to the right and miss it.
    top->GetComponent<CanvasScaler>()->matchWidthOrHeight = c.topMatch;
    auto* button = MakeImage("Target", top, {300, -500}, {60, 60})->gameObject()->AddComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Lets the layers take their scale from the new window size before the point is converted.
    RunFrames(1);

    // Layout (300, -500) from the centre is (840, 1460) from the reference's top left.
    const Vector2 pixel = PointerInput::ReferenceToWindow({840, 1460});
    PointerInput::Down(pixel);
    RunFrames(1);
    PointerInput::Up(pixel);
    RunFrames(1);
    EXPECT_EQ(clicks, 1) << "tapped at " << pixel.x << ", " << pixel.y;
    UiSystem::SetScreenSize(std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Shapes, ScriptPoint,
                         ::testing::Values(ScriptPointCase{"Phone", {540, 960}, 0.0f},
                                           ScriptPointCase{"SquareFollowingHeight", {1080, 1080}, 1.0f},
                                           ScriptPointCase{"WideBlend", {1280, 960}, 0.5f},
                                           ScriptPointCase{"TallFollowingWidth", {720, 1920}, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutTestF, ConvertsBetweenLayoutScreenAndElementSpace)
{
    GameObject* canvasGo = MakeCanvas("Canvas");
    RectTransform* box = MakeRect("Box", canvasGo, {100, 200}, {40, 40});
    Canvas::ForceUpdateCanvases();
    auto* canvas = canvasGo->GetComponent<Canvas>();

    // The window centre is (270, 480), and half of (100, 200) is added to it.
    EXPECT_EQ(RectTransformUtility::LayoutToScreen(canvas, {100, 200}), Vector2(320, 580));
    EXPECT_EQ(RectTransformUtility::ScreenToLayout(canvas, {320, 580}), Vector2(100, 200));
    Vector2 local;
    // The point is (10, -5) px from the box's centre, hence (20, -10) in units. ASSERT stops the
    // test here because the output is of no use if the conversion fails.
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(box, {330, 575}, local));
    EXPECT_NEAR(local.x, 20, 1e-4);
    EXPECT_NEAR(local.y, -10, 1e-4);
    // At 20 units from the centre the point lies right on the edge of the 40-unit box, and the
    // edge counts as inside.
    EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(box, {330, 575}));
    EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(box, {341, 580}));
    // Overlay layers: world units are screen pixels.
    EXPECT_EQ(RectTransformUtility::WorldToScreenPoint(nullptr, box->position()), Vector2(320, 580));
    // Scripts give top-left reference units.
    EXPECT_EQ(PointerInput::ReferenceToWindow({540, 960}), Vector2(270, 480));
    EXPECT_EQ(PointerInput::ReferenceToWindow({0, 0}), Vector2(0, 0));
}

TEST_F(LayoutTestF, CameraLayerPlacesElementsInCameraWorld)
{
    GameObject* camGo = GameObject::Create("Main Camera");
    // Camera::main finds the camera by this tag, and the canvas below is given the camera it
    // returns.
    camGo->SetTag("MainCamera");
    camGo->transform()->SetPosition({0, 0, -10});
    auto* cam = camGo->AddComponent<Camera>();
    GameObject* canvasGo = MakeCanvas("Canvas");
    auto* canvas = canvasGo->GetComponent<Canvas>();
    canvas->renderMode = Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Camera::main();
    RectTransform* box = MakeRect("Box", canvasGo, {100, 200}, {40, 40});
    Canvas::ForceUpdateCanvases();

    ASSERT_EQ(Camera::main(), cam);
    const Vector3 world = box->position();
    // The camera stands at z -10 and the layer's plane 100 in front of it, hence 90. The view is
    // 10 world units high for 1920 layout units, so x is 100 * 10 / 1920, about 0.52; at 96 px per
    // world unit that is 50 px right of the centre.
    EXPECT_NEAR(world.z, 90, 1e-4);
    EXPECT_NEAR(world.x, 100 * 10.0f / 1920.0f, 1e-4);
    const Vector2 screen = RectTransformUtility::WorldToScreenPoint(cam, world);
    EXPECT_NEAR(screen.x, 320, 1e-3);
    EXPECT_NEAR(screen.y, 580, 1e-3);
    // The top centre of the screen, in front of the camera.
    const Vector2 top = RectTransformUtility::WorldToScreenPoint(cam, {0, 5, 90});
    EXPECT_NEAR(top.x, 270, 1e-3);
    EXPECT_NEAR(top.y, 960, 1e-3);
}

TEST_F(LayoutTestF, SiblingOrderDecidesDrawingAndHits)
{
    GameObject* canvas = MakeCanvas("Canvas");
    Image* a = MakeImage("A", canvas, {0, 0}, {100, 100});
    Image* b = MakeImage("B", canvas, {0, 0}, {100, 100});
    Image* c = MakeImage("C", canvas, {0, 0}, {100, 100});
    auto order = [] {
        std::string names;
        for (const auto& item : UiSystem::Collect())
            names += item.graphic->gameObject()->name();
        return names;
    };
    EXPECT_EQ(order(), "ABC");
    EXPECT_EQ(UiSystem::Raycast({270, 480}), c->gameObject());

    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(order(), "CAB");
    EXPECT_EQ(UiSystem::Raycast({270, 480}), b->gameObject());

    // The index counts places after the move, so 2 is the last of three and A ends up on top.
    a->transform()->SetSiblingIndex(2);
    EXPECT_EQ(order(), "CBA");
    EXPECT_EQ(UiSystem::Raycast({270, 480}), a->gameObject());

    c->transform()->SetAsLastSibling();
    EXPECT_EQ(order(), "BAC");
}

} // namespace
} // namespace pairwell::uitest
