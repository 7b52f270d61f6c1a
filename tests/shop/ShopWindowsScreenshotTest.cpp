/*
 * Draws the shop's windows on an offscreen screen, saves the pictures and checks a few colours in
 * them. Shoot opens a window, waits and keeps the captured frame in m_Frame, which At, FromTop and
 * PixelsNear read until the next capture replaces it. Points are given in layout units for a
 * screen 1080 wide and scaled to pixels, so the same numbers serve both sizes. Between two windows
 * of one test the first is closed and given frames to leave, or it could appear in the next
 * picture.
 */
#include "ShopWindowFixture.h"

#include "board/OffscreenScreen.h"
#include "flow/PauseDialog.h"
#include "platform/ui/ScrollRect.h"
#include "shell/Random.h"
#include "shell/Theme.h"
#include "shop/AutoSaleDialog.h"
#include "shop/BundlePurchaseSuccessDialog.h"
#include "shop/DailyBonusDialog.h"
#include "shop/GetPropDialog.h"
#include "shop/ProductUI.h"
#include "shop/PurchaseSuccessDialog.h"
#include "shop/QuickSaleDialog.h"
#include "shop/RewardPropDialog.h"
#include "shop/ShopPanel.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace shoptest;

// The offscreen screen's size in pixels, also used in the picture's file name.
struct ScreenSize {
    int width, height;
};

// The shop's windows drawn for real, as a player sees them; saved under the build folder's
// screenshots.
class ShopWindowsScreenshotTest : public ShopTest, public ::testing::WithParamInterface<ScreenSize> {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        WriteCatalogue(FullCatalogue());
        m_Screen = std::make_unique<boardtest::OffscreenScreen>(GetParam().width, GetParam().height);
        // A fatal failure here keeps the test body from running without a screen.
        ASSERT_TRUE(m_Screen->IsOpen());
    }
    void TearDown() override
    {
        // The windows are torn down while the screen they were drawn on still exists; only then is
        // it released.
        ShopTest::TearDown();
        m_Screen.reset();
    }

    // Shows the window, lets its animation end and saves the frame.
    void Shoot(const std::string& window, const UIBase::ParamList& parameters, const std::string& name)
    {
        // Any window already open stays open, so callers close the last one first.
        Manager().ShowUI(window, parameters);
        RunFrames(60);
        m_Frame = m_Screen->Capture(fmt::format("{}_{}x{}.png", name, GetParam().width, GetParam().height));
    }

    // Pixels to a layout unit: 0.5 on the 540 wide screen, 1 on the 1080 one.
    float Scale() const { return static_cast<float>(GetParam().width) / 1080.0f; }
    // The colour at a point in layout units from the screen's centre, y up.
    Color At(float x, float y) const
    {
        // Pixel rows count downwards, so y is subtracted. On 540x960, At(100, 200) reads pixel 270
        // + 50 = 320 across and 480 - 100 = 380 down.
        return m_Frame.Get(static_cast<int>(GetParam().width / 2.0f + x * Scale()),
                           static_cast<int>(GetParam().height / 2.0f - y * Scale()));
    }
    // The colour at a point in layout units from the screen's top left, y down.
    Color FromTop(float x, float y) const
    {
        return m_Frame.Get(static_cast<int>(x * Scale()), static_cast<int>(y * Scale()));
    }
    // Pixels near the colour in a box of layout units around a point from the centre.
    int PixelsNear(Color color, float x, float y, float width, float height) const
    {
        int count = 0;
        // One screen pixel in layout units, 2 on the small screen. The same box thus holds a
        // quarter as many pixels there, and the minimum counts in the tests have to be reachable
        // on that size.
        const float step = 1.0f / Scale();
        for (float dy = -height / 2; dy < height / 2; dy += step)
            for (float dx = -width / 2; dx < width / 2; dx += step)
                if (boardtest::ColorDistance(At(x + dx, y + dy), color) < 0.12f)
                    ++count;
        return count;
    }

    std::unique_ptr<boardtest::OffscreenScreen> m_Screen;
    Bitmap m_Frame;
};

TEST_P(ShopWindowsScreenshotTest, TheShopListsThePassNoAdsBundlesAndPacksUnderItsTopBar)
{
    Shoot(ShopPanel::Name, {}, "shop");
    // The special rows first, their prices on accent buttons at the right.
    const float priceX = 1080.0f - 540.0f - Theme::Shop::PriceInset - Theme::Shop::PriceButton.x / 2.0f + 540.0f;
    EXPECT_LT(boardtest::ColorDistance(FromTop(priceX, Theme::Shop::TopBarHeight + Theme::Shop::PassRowHeight / 2.0f - 45.0f),
                                       Theme::Accent::Flat),
              0.12f)
        << "the season pass price";
    // The two row colours are added up, so it does not matter which kind of row lies at this
    // height.
    EXPECT_GT(PixelsNear(Theme::Shop::Row, 0.0f, -700.0f, 900.0f, 200.0f) +
                  PixelsNear(Theme::Shop::SpecialRow, 0.0f, -700.0f, 900.0f, 200.0f),
              1000)
        << "rows fill the list down the screen";
}

TEST_P(ShopWindowsScreenshotTest, TheShopScrolledToItsEndShowsTheVideoRows)
{
    // Does not go through Shoot, as the list has to be scrolled between the opening and the
    // capture.
    Manager().ShowUI(ShopPanel::Name);
    RunFrames(60);
    auto* shop = dynamic_cast<ShopPanel*>(Manager().GetUI(ShopPanel::Name));
    // Zero is the lower end of the list and one would be its top.
    shop->m_ScrollRect->SetVerticalNormalizedPosition(0.0f);
    RunFrames(2);
    m_Frame = m_Screen->Capture(fmt::format("shop_end_{}x{}.png", GetParam().width, GetParam().height));
    const Color hint = ProductUI::TextColors[static_cast<std::size_t>(PropType::Hint)];
    // The box reaches from 770 to 950 below the centre, just above the lower edge at 960.
    EXPECT_GT(PixelsNear(hint, -250.0f, -860.0f, 300.0f, 180.0f), 100) << "the last video row's count in Hint's colour";
}

TEST_P(ShopWindowsScreenshotTest, TheOffersAreCardsWithAnAccentPrice)
{
    Shoot(QuickSaleDialog::Name, {SaleType::BDHint}, "quick_sale");
    // On the small screen this box holds about 150 by 30, or 4500, pixels, of which the price
    // button must fill 2000.
    EXPECT_GT(PixelsNear(Theme::Accent::Flat, -212.0f, -560.0f, 300.0f, 60.0f), 2000) << "a tile's price";
    Manager().CloseUI(QuickSaleDialog::Name);
    RunFrames(30);
    Shoot(AutoSaleDialog::Name, {SaleType::PushUndo}, "auto_sale");
    // Twice as wide as the tile's box, about 9000 pixels on the small screen, so the minimum is
    // doubled too.
    EXPECT_GT(PixelsNear(Theme::Accent::Flat, 0.0f, -330.0f, 600.0f, 60.0f), 4000) << "the price";
}

TEST_P(ShopWindowsScreenshotTest, TheConfirmationsShowWhatWasBought)
{
    Shoot(PurchaseSuccessDialog::Name, {Product("tp_hint_3", SaleType::None, 0, 0, 0, 20)}, "purchase_success");
    const Color hint = ProductUI::TextColors[static_cast<std::size_t>(PropType::Hint)];
    // Colour is matched and not the words, so this shows that the count is drawn in Hint's colour
    // but not that it reads 20.
    EXPECT_GT(PixelsNear(hint, 0.0f, -70.0f, 400.0f, 200.0f), 200) << "the count in Hint's colour";
    Manager().CloseUI(PurchaseSuccessDialog::Name);
    RunFrames(30);
    Shoot(BundlePurchaseSuccessDialog::Name, {Product("tp_bundle_2", SaleType::Bundle, 8, 8, 8, 8)}, "bundle_success");
    // The box lies left of the centre, where the first of the bundle's props is expected.
    EXPECT_GT(PixelsNear(BundlePurchaseSuccessDialog::Colors[0], -162.0f, 100.0f, 300.0f, 300.0f), 100)
        << "Shuffle first, in its colour";
}

TEST_P(ShopWindowsScreenshotTest, TheRewardWindowsShowTheirProps)
{
    Shoot(GetPropDialog::Name, {PropType::Hint}, "get_prop");
    EXPECT_GT(PixelsNear(Theme::Accent::Flat, 0.0f, -320.0f, 600.0f, 60.0f), 4000) << "the video is the accent action";
    Manager().CloseUI(GetPropDialog::Name);
    RunFrames(30);
    Shoot(RewardPropDialog::Name, {PropType::Shuffle, 1, PropType::Hint, 2}, "reward_prop");
    // With two props the pictures sit 200 to either side of the centre, so each side is checked by
    // itself.
    EXPECT_GT(PixelsNear(Color::White(), -200.0f, 60.0f, 220.0f, 220.0f), 200) << "the first prop's picture";
    EXPECT_GT(PixelsNear(Color::White(), 200.0f, 60.0f, 220.0f, 220.0f), 200) << "the second prop's picture";
    Manager().CloseUI(RewardPropDialog::Name);
    RunFrames(30);
    // A fixed seed set just before the dialog opens makes its random choice, and so the picture,
    // the same on each run.
    Random::Seed(5);
    Shoot(DailyBonusDialog::Name, {}, "daily_bonus");
    EXPECT_GT(PixelsNear(Theme::Accent::Flat, 0.0f, -400.0f, 600.0f, 60.0f), 4000) << "claim is the accent action";
    Manager().CloseUI(DailyBonusDialog::Name);
    RunFrames(30);
    // No colour is checked here; the picture is saved for looking at.
    Shoot(PauseDialog::Name, {GameMode::Classic}, "pause_free_props");
}

// Both sizes have the same 9 to 16 shape, which the fixed positions above depend on: a taller
// screen would move the lower edge away from the centre.
INSTANTIATE_TEST_SUITE_P(Sizes, ShopWindowsScreenshotTest, ::testing::Values(ScreenSize{540, 960}, ScreenSize{1080, 1920}),
                         [](const ::testing::TestParamInfo<ScreenSize>& info) {
                             return fmt::format("{}x{}", info.param.width, info.param.height);
                         });

} // namespace
} // namespace pairwell
