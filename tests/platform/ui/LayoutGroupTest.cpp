/*
 * Checks where layout groups place the children of a 400 x 600 box and how large they make them.
 * The tests set fields on a group, create children and run a frame, which works out the layout;
 * some then change a setting and expect the next frame to follow it. While a group is in charge, a
 * child's position is its centre measured from the box's top left corner, with y negative going
 * down.
 */
#include "UiTestScene.h"

#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/VerticalLayoutGroup.h"

#include <vector>

namespace pairwell::uitest {
namespace {

class LayoutGroupTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        canvas = MakeCanvas("Canvas");
        box = MakeRect("Box", canvas, {0, 0}, {400, 600});
    }
    std::vector<RectTransform*> Children(const std::vector<Vector2>& sizes)
    {
        std::vector<RectTransform*> out;
        for (size_t i = 0; i < sizes.size(); ++i)
            out.push_back(MakeRect("C" + std::to_string(i), box->gameObject(), {0, 0}, sizes[i]));
        return out;
    }

    GameObject* canvas = nullptr;
    RectTransform* box = nullptr;
};

TEST_F(LayoutGroupTest, GridFillsRowsAndFollowsSettingsChangedLater)
{
    auto* grid = box->gameObject()->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 50};
    grid->spacing = {10, 5};
    // The left padding is 20 and the top padding 30, so cell 0 is centred at 20 + 50 = 70 and -(30
    // + 25) = -55. Cell 4 is in column 1 of row 1: 20 + 110 + 50 = 180 and -(30 + 55 + 25) = -110.
    grid->padding = {20, 0, 30, 0};
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 3;
    auto cells = Children(std::vector<Vector2>(7, Vector2{1, 1}));
    RunFrames(1);
    EXPECT_EQ(cells[0]->anchoredPosition(), Vector2(70, -55));
    EXPECT_EQ(cells[4]->anchoredPosition(), Vector2(180, -110));
    EXPECT_EQ(cells[6]->anchoredPosition(), Vector2(70, -165));
    EXPECT_EQ(cells[6]->rect().size(), Vector2(100, 50));

    grid->constraintCount = 2;
    // The corner changes the filling order, not where the grid sits: the two columns stay at x 70
    // and 180 and do not move to the box's right edge.
    grid->startCorner = GridLayoutGroup::Corner::UpperRight;
    RunFrames(1);
    // Two columns filled from the right: index 4 is the right cell of the third row.
    EXPECT_EQ(cells[4]->anchoredPosition(), Vector2(180, -165));
    EXPECT_EQ(cells[5]->anchoredPosition(), Vector2(70, -165));
}

TEST_F(LayoutGroupTest, GroupAddedLaterTakesOverAndItsChildrenAreFreeOnceItIsDestroyed)
{
    auto kids = Children({{100, 100}, {100, 50}});
    RunFrames(1);
    EXPECT_EQ(kids[1]->anchoredPosition(), Vector2(0, 0));

    auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    // With this off, spare height is not shared out and the second child stands right below the
    // first: -(100 + 25) = -125.
    group->childForceExpandHeight = false;
    RunFrames(1);
    EXPECT_EQ(kids[1]->anchoredPosition().y, -125);

    GameObject::Destroy(group);
    RunFrames(1);
    kids[1]->SetAnchoredPosition({7, 8});
    // A group still at work would overwrite the position in this frame.
    RunFrames(1);
    EXPECT_EQ(kids[1]->anchoredPosition(), Vector2(7, 8));
}

TEST_F(LayoutGroupTest, VerticalGroupStacksWithSpacingAndSkipsIgnoredOrHidden)
{
    auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding.top = 5;
    group->childForceExpandHeight = false;
    auto kids = Children({{100, 100}, {100, 50}, {100, 80}, {100, 40}});
    kids[3]->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    RunFrames(1);
    EXPECT_EQ(kids[0]->anchoredPosition().y, -55);
    EXPECT_EQ(kids[1]->anchoredPosition().y, -140);
    // Two heights and two gaps come before this child: 5 + 100 + 10 + 50 + 10 + 40 = 215.
    EXPECT_EQ(kids[2]->anchoredPosition().y, -215);
    EXPECT_EQ(kids[0]->anchoredPosition().x, 50);

    kids[1]->gameObject()->SetActive(false);
    RunFrames(1);
    // The hidden child gives up its gap as well as its height, so this one moves up by 60.
    EXPECT_EQ(kids[2]->anchoredPosition().y, -(5 + 110 + 40.0f));
}

TEST_F(LayoutGroupTest, HorizontalGroupControllingWidthsSharesTheLine)
{
    auto* group = box->gameObject()->AddComponent<HorizontalLayoutGroup>();
    group->childControlWidth = true;
    group->childControlHeight = true;
    auto kids = Children({{10, 10}, {10, 10}});
    kids[1]->gameObject()->AddComponent<LayoutElement>()->preferredWidth = 100;
    RunFrames(1);
    // 300 spare units shared equally on top of 0 and 100.
    EXPECT_FLOAT_EQ(kids[0]->rect().w, 150);
    EXPECT_FLOAT_EQ(kids[1]->rect().w, 250);
    EXPECT_FLOAT_EQ(kids[1]->anchoredPosition().x, 150 + 125);
    EXPECT_FLOAT_EQ(kids[0]->rect().h, 600);

    group->childForceExpandWidth = false;
    group->childAlignment = TextAnchor::UpperRight;
    RunFrames(1);
    EXPECT_FLOAT_EQ(kids[0]->rect().w, 0);
    // The widths are now 0 and 100, and the line ends at the box's right edge, 400, so the centre
    // is at 350.
    EXPECT_FLOAT_EQ(kids[1]->anchoredPosition().x, 350);
}

TEST_F(LayoutGroupTest, FitterGrowsContentToItsChildren)
{
    auto* group = box->gameObject()->AddComponent<VerticalLayoutGroup>();
    group->spacing = 10;
    group->padding.top = 5;
    auto* fitter = box->gameObject()->AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    Children({{100, 100}, {100, 50}, {100, 80}});
    RunFrames(1);
    // 5 + 100 + 10 + 50 + 10 + 80 = 255. The width stays because just the vertical fit is set.
    EXPECT_FLOAT_EQ(box->rect().h, 255);
    EXPECT_FLOAT_EQ(box->rect().w, 400);
}

} // namespace
} // namespace pairwell::uitest
