/*
 * Checks which element a screen point hits when several overlap. The tests build small scenes
 * around the window centre, then compare the result of UiSystem::Raycast as layers, orders, masks,
 * groups and flags change. The graphic drawn last wins, unless its layer has no raycaster, a mask
 * clips it at that point, or it or its group lets the pointer through.
 */
#include "UiTestScene.h"

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"

namespace pairwell::uitest {
namespace {

using HitTest = UiTest;

const Vector2 kCentre{270, 480};

// Takes layout units from the window centre and halves them to get pixels: {150, 0} becomes (345,
// 480).
GameObject* HitAt(Vector2 layout)
{
    return UiSystem::Raycast({270.0f + layout.x * 0.5f, 480.0f + layout.y * 0.5f});
}

TEST_F(HitTest, HigherSortingLayerWinsWhateverTheCreationOrder)
{
    GameObject* dialog = MakeCanvas("DialogLayer", "Dialog", 0);
    GameObject* game = MakeCanvas("GameLayer", "Default", 5);
    Image* top = MakeImage("Top", dialog, {0, 0}, {200, 200});
    MakeImage("Below", game, {0, 0}, {400, 400});
    EXPECT_EQ(UiSystem::Raycast(kCentre), top->gameObject());
    EXPECT_EQ(HitAt({150, 0})->name(), "Below");

    // Same layer: the higher order is on top.
    dialog->GetComponent<Canvas>()->sortingLayerName = "Default";
    // Both canvases now sit in the Default layer, where the order decides, and 1 loses to 5.
    // Before this, the layer outweighed the order.
    dialog->GetComponent<Canvas>()->sortingOrder = 1;
    EXPECT_EQ(UiSystem::Raycast(kCentre)->name(), "Below");
}

TEST_F(HitTest, LayerWithoutRaycasterTakesNoInput)
{
    GameObject* deaf = MakeCanvas("Deaf", "Dialog", 0, false);
    GameObject* game = MakeCanvas("Game");
    MakeImage("Cover", deaf, {0, 0}, {400, 400});
    Image* below = MakeImage("Below", game, {0, 0}, {400, 400});
    EXPECT_EQ(UiSystem::Raycast(kCentre), below->gameObject());
}

TEST_F(HitTest, MaskHidesWhatLiesOutsideIt)
{
    for (bool rectMask : {false, true}) {
        GameObject* canvas = MakeCanvas("Canvas");
        Image* back = MakeImage("Back", canvas, {0, 0}, {1000, 1000});
        Image* viewport = MakeImage("Viewport", canvas, {0, 0}, {200, 200});
        if (rectMask)
            viewport->gameObject()->AddComponent<RectMask2D>();
        else
            viewport->gameObject()->AddComponent<Mask>();
        // Keeps the viewport's own image out of the results. The item spans y from 50 to 250 and
        // the mask from -100 to 100, so the item can be hit from 50 to 100: 90 is inside, 200 is
        // not.
        viewport->raycastTarget = false;
        MakeImage("Item", viewport->gameObject(), {0, 150}, {100, 200});

        EXPECT_EQ(HitAt({0, 90})->name(), "Item") << rectMask;      // inside the mask
        EXPECT_EQ(HitAt({0, 200}), back->gameObject()) << rectMask; // item drawn there, but clipped
        // Removes the scene at once. No frame runs between the two rounds, so a delayed removal
        // could leave this canvas in the way of the next one.
        GameObject::DestroyImmediate(canvas);
    }
}

TEST_F(HitTest, GroupThatDoesNotBlockLetsPointerThrough)
{
    GameObject* canvas = MakeCanvas("Canvas");
    Image* below = MakeImage("Below", canvas, {0, 0}, {400, 400});
    Image* panel = MakeImage("Panel", canvas, {0, 0}, {400, 400});
    MakeImage("PanelChild", panel->gameObject(), {0, 0}, {100, 100});
    auto* group = panel->gameObject()->AddComponent<CanvasGroup>();
    EXPECT_EQ(UiSystem::Raycast(kCentre)->name(), "PanelChild");

    group->blocksRaycasts = false;
    EXPECT_EQ(UiSystem::Raycast(kCentre), below->gameObject());

    // Turned back on so that the next result comes from the inactive panel alone.
    group->blocksRaycasts = true;
    panel->gameObject()->SetActive(false);
    EXPECT_EQ(UiSystem::Raycast(kCentre), below->gameObject());
}

TEST_F(HitTest, NonTargetGraphicIsSkipped)
{
    GameObject* canvas = MakeCanvas("Canvas");
    Image* below = MakeImage("Below", canvas, {0, 0}, {400, 400});
    Image* label = MakeImage("Label", canvas, {0, 0}, {400, 400});
    label->raycastTarget = false;
    EXPECT_EQ(UiSystem::Raycast(kCentre), below->gameObject());
}

TEST_F(HitTest, ElementWithItsOwnLayerRisesAboveItsSiblingsLayer)
{
    GameObject* board = MakeCanvas("Board", "UI", 0);
    Image* a = MakeImage("CellA", board, {0, 0}, {200, 200});
    Image* b = MakeImage("CellB", board, {0, 0}, {200, 200});
    GameObject* other = MakeCanvas("Other", "UI", 0);
    MakeImage("Cover", other, {0, 0}, {200, 200});
    EXPECT_EQ(UiSystem::Raycast(kCentre)->name(), "Cover");

    // A nested layer with its own order but no raycaster is drawn on top and takes no input.
    auto* own = a->gameObject()->AddComponent<Canvas>();
    own->overrideSorting = true;
    own->sortingLayerName = "UI";
    own->sortingOrder = 1;
    // The list is in drawing order, so its last entry is the graphic on top.
    EXPECT_EQ(UiSystem::Collect().back().graphic, a);
    EXPECT_EQ(UiSystem::Raycast(kCentre)->name(), "Cover");

    // With its own raycaster it catches the pointer above the other layer.
    auto* raycaster = a->gameObject()->AddComponent<GraphicRaycaster>();
    EXPECT_EQ(UiSystem::Raycast(kCentre), a->gameObject());

    // Taking the layer off puts it back in its parent layer's order.
    GameObject::Destroy(raycaster);
    GameObject::Destroy(own);
    RunFrames(1);
    EXPECT_EQ(UiSystem::Raycast(kCentre)->name(), "Cover");
    other->SetActive(false);
    // CellB comes after CellA in the board, so hitting B shows that A has lost its raised order.
    EXPECT_EQ(UiSystem::Raycast(kCentre), b->gameObject());
}

} // namespace
} // namespace pairwell::uitest
