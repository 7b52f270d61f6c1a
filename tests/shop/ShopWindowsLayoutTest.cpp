/*
 * Measures the shop's windows on six screen shapes without drawing them. CheckWindow opens a
 * window, waits for it to come to rest and lets Walk go down its tree, testing button sizes and
 * screen edges on the way and collecting pieces. ExpectApart then compares the pieces in pairs.
 * The shop's scrolling list takes a side path through WalkList, which judges one row at a time.
 * Boxes are in world units, and scale turns them into layout units so that the limits mean the
 * same on each shape.
 */
#include "ShopWindowFixture.h"

#include "flow/PauseDialog.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "shell/Theme.h"
#include "shop/AutoSaleDialog.h"
#include "shop/BundlePurchaseSuccessDialog.h"
#include "shop/DailyBonusDialog.h"
#include "shop/GetPropDialog.h"
#include "shop/PurchaseSuccessDialog.h"
#include "shop/QuickSaleDialog.h"
#include "shop/RewardPropDialog.h"
#include "shop/ShopPanel.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pairwell {
namespace {

using namespace shoptest;

// The screen's size in pixels, which also names the test case.
struct Shape {
    int width, height;
};

// A text, or a solid piece (a button, a picture's disc), on screen; a text inside a button
// names it, so it is not taken as lying over its own button.
struct Piece {
    float left, bottom, right, top;
    bool text;
    // For a button this is the object itself; for a disc, or a text outside any button, it is
    // null.
    const GameObject* button;
};

// An upright rectangle with y pointing up, so top is the larger number.
struct Box {
    float left, bottom, right, top;
    float Width() const { return right - left; }
    float Height() const { return top - bottom; }
    // The box may stick out by slack on each side, which absorbs rounding.
    bool Inside(const Box& outer, float slack) const
    {
        return left >= outer.left - slack && right <= outer.right + slack && bottom >= outer.bottom - slack &&
               top <= outer.top + slack;
    }
    // The shared part must exceed the margin both across and down. Boxes spanning 0 to 10 and 9 to
    // 20 share 1, so with a margin of 2 they do not overlap.
    bool Overlaps(const Box& o, float margin) const
    {
        return std::min(right, o.right) - std::max(left, o.left) > margin &&
               std::min(top, o.top) - std::max(bottom, o.bottom) > margin;
    }
};

// Every shop window on every phone shape: nothing outside the screen, every button a large
// enough target, no text drawn over another.
class ShopWindowsLayoutTest : public ShopTest, public ::testing::WithParamInterface<Shape> {
protected:
    void SetUp() override
    {
        // The base goes first, as it writes an empty catalogue that the full one below must
        // replace.
        ShopTest::SetUp();
        m_Screen = std::make_unique<NullRenderer>(Vector2{static_cast<float>(GetParam().width),
                                                          static_cast<float>(GetParam().height)});
        // Given as a bare pointer: m_Screen remains the owner and has to live as long as the
        // renderer is in use.
        UiSystem::Install(m_Screen.get());
        WriteCatalogue(FullCatalogue());
        // One frame on the new screen before any window is measured.
        RunFrames(1);
    }

    static Box BoxOf(const RectTransform& rect)
    {
        // Corner 0 is the bottom left and corner 2 the top right, which is enough for rectangles
        // that are not turned.
        const auto corners = rect.GetWorldCorners();
        return {corners[0].x, corners[0].y, corners[2].x, corners[2].y};
    }

    // Checks the window's tree; scale is world units a layout unit.
    void CheckWindow(const std::string& name, const UIBase::ParamList& parameters = {})
    {
        UIBase* window = Manager().ShowUI(name, parameters);
        ASSERT_NE(window, nullptr) << name;
        // Long enough for the opening animation to end; sizes taken during it would be wrong.
        RunFrames(90);
        const auto* root = static_cast<const RectTransform*>(window->transform());
        const Box screen = BoxOf(*root);
        // A root 1080 layout units wide that spans 540 world units gives 0.5.
        const float scale = screen.Width() / root->rect().w;
        std::vector<Piece> pieces;
        Walk(window->gameObject(), screen, scale, name, pieces, nullptr);
        ExpectApart(pieces, scale, name);
        // Closed and given time to go, because the next check may open the same window with other
        // parameters.
        Manager().CloseUI(window);
        RunFrames(90);
    }

    // No text over another text, over a button it is not on, or over a picture's disc.
    static void ExpectApart(const std::vector<Piece>& pieces, float scale, const std::string& where)
    {
        // Starting j after i compares each pair once and no piece with itself.
        for (std::size_t i = 0; i < pieces.size(); ++i)
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const Piece& a = pieces[i];
                const Piece& b = pieces[j];
                // Two solid pieces may cover each other; only text has to stay readable.
                if (!a.text && !b.text)
                    continue;
                // If both are texts, b becomes the other piece and the exemption below does not
                // apply, so two texts on the same button must stay apart too.
                const Piece& text = a.text ? a : b;
                const Piece& other = a.text ? b : a;
                if (!other.text && other.button != nullptr && other.button == text.button)
                    continue;
                const Box first{a.left, a.bottom, a.right, a.top};
                // An overlap of up to two layout units is let through.
                EXPECT_FALSE(first.Overlaps({b.left, b.bottom, b.right, b.top}, 2.0f * scale))
                    << where << ": a text lies over another piece";
            }
    }

    // Goes depth first and passes down the nearest button above, which is how a text learns the
    // button it sits on.
    void Walk(GameObject* object, const Box& screen, float scale, const std::string& window, std::vector<Piece>& pieces,
              const GameObject* button)
    {
        // A hidden object hides its children, so the whole branch is skipped.
        if (!object->activeSelf())
            return;
        const auto* rect = dynamic_cast<const RectTransform*>(object->transform());
        // The shop's list scrolls: what lies below the screen is reached by scrolling.
        if (rect != nullptr && object->name() == "ListContent")
            return WalkList(object, screen, scale, window);
        if (rect != nullptr) {
            const Box box = BoxOf(*rect);
            // The whole-row button of the pass lies under the row's own pieces on purpose.
            if (object->GetComponent<Button>() != nullptr && object->name() != "TenPassBtn") {
                // Dividing by scale gives layout units; the half unit allows for rounding.
                EXPECT_GE(box.Width() / scale, Theme::Button::MinTarget - 0.5f) << window << " " << object->name();
                EXPECT_GE(box.Height() / scale, Theme::Button::MinTarget - 0.5f) << window << " " << object->name();
                // Changes this call's copy only: the children below inherit it, while the object's
                // siblings keep the outer button.
                button = object;
                pieces.push_back({box.left, box.bottom, box.right, box.top, false, object});
            }
            if (object->name() == "PropDisc")
                pieces.push_back({box.left, box.bottom, box.right, box.top, false, nullptr});
            const auto* text = object->GetComponent<Text>();
            if (text != nullptr && !text->text().empty()) {
                // The whole box is held to the screen, but overlaps are judged by the lines alone,
                // since a box may be much larger than its words.
                EXPECT_TRUE(box.Inside(screen, 1.0f)) << window << " " << object->name() << " is off the screen";
                const Box lines = TextBox(*text, box, scale);
                pieces.push_back({lines.left, lines.bottom, lines.right, lines.top, true, button});
            }
        }
        for (int i = 0; i < object->transform()->childCount(); ++i)
            Walk(object->transform()->GetChild(i)->gameObject(), screen, scale, window, pieces, button);
    }

    // The rows of the list are checked one by one.
    void WalkList(GameObject* list, const Box& screen, float scale, const std::string& window)
    {
        Box unbounded = screen;
        // Moves only the lower limit far away; the sides and the top of the screen still hold for
        // the rows.
        unbounded.bottom = -1e9f;
        for (int i = 0; i < list->transform()->childCount(); ++i) {
            // A fresh list for each row, so texts are compared within their own row.
            std::vector<Piece> row;
            GameObject* child = list->transform()->GetChild(i)->gameObject();
            Walk(child, unbounded, scale, window, row, nullptr);
            ExpectApart(row, scale, window + " row " + child->name());
        }
    }

    // The part of a text's box its lines take, placed in the box as the text is aligned.
    static Box TextBox(const Text& text, const Box& box, float scale)
    {
        // The box from the world corners already includes the text's own scale, but the preferred
        // sizes do not, so it is applied to them here.
        const Vector3 local = text.transform()->localScale();
        // Capped at the box's width, as a longer text is taken to fill it.
        const float width = std::min(box.Width(), text.preferredWidth() * scale * local.x);
        // Lines that do not fit run over the box's edges.
        const float height = text.preferredHeight() * scale * local.y;
        const float left = box.left + (box.Width() - width) * AnchorX(text.alignment);
        // With lines taller than the box the difference is negative: 70 in a box of 50, at 0.5,
        // starts 10 above the top and ends 10 below the bottom.
        const float top = box.top - (box.Height() - height) * AnchorDown(text.alignment);
        return {left, top - height, left + width, top};
    }

    std::unique_ptr<NullRenderer> m_Screen;
};

TEST_P(ShopWindowsLayoutTest, EveryWindowFitsTheScreenWithLargeTargetsAndNoTextOverAnother)
{
    ProductData bundle = Product("tp_bundle_1", SaleType::Bundle, 3, 3, 3, 3);
    CheckWindow(ShopPanel::Name);
    CheckWindow(ShopPanel::Name, {PropType::Hint});
    CheckWindow(QuickSaleDialog::Name, {SaleType::BDHint});
    CheckWindow(QuickSaleDialog::Name, {SaleType::BDUndo});
    CheckWindow(AutoSaleDialog::Name, {SaleType::PushUndo});
    CheckWindow(PurchaseSuccessDialog::Name, {Product("tp_undo_1", SaleType::None, 5, 0, 0, 0)});
    CheckWindow(PurchaseSuccessDialog::Name, {Product("tp_remove_ads", SaleType::None, 0, 0, 0, 0, 1)});
    CheckWindow(BundlePurchaseSuccessDialog::Name, {bundle});
    // Only Shuffle and Hint are in this bundle, so the dialog is also measured with two props in
    // place of four.
    CheckWindow(BundlePurchaseSuccessDialog::Name, {Product("tp_two", SaleType::Bundle, 0, 3, 0, 3)});
    CheckWindow(GetPropDialog::Name, {PropType::Swap});
    CheckWindow(RewardPropDialog::Name, {PropType::Undo, 3});
    // Two pairs of prop and count, which brings in the dialog's second row.
    CheckWindow(RewardPropDialog::Name, {PropType::Shuffle, 1, PropType::Hint, 2});
    CheckWindow(DailyBonusDialog::Name);
    CheckWindow(PauseDialog::Name, {GameMode::Classic});
}

INSTANTIATE_TEST_SUITE_P(PhoneShapes, ShopWindowsLayoutTest,
                         ::testing::Values(Shape{1080, 1920}, Shape{1080, 2160}, Shape{1080, 2340}, Shape{1080, 2400},
                                           Shape{900, 1200}, Shape{1200, 1920}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             // Gives names such as 1080x1920; test names may hold only letters,
                             // digits and underscores.
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace pairwell
