/*
 * Checks how ShopPanel turns a catalogue of products into rows: which products become packs,
 * bundles or special rows, in what order, and what happens with too many, doubled or no products.
 * A test hands its catalogue to OpenShop, which writes it before the window opens, then reads the
 * panel's own fields and the row components under its parents. Writing first matters because the
 * purchase manager loads the catalogue on first use. Click tests compare the reports raised after
 * the opening ones are taken away.
 */
#include "ShopWindowFixture.h"

#include "platform/ui/Image.h"
#include "shop/BundleItem.h"
#include "shop/ProductItem.h"
#include "shop/ProductVideoItem.h"
#include "shop/ShopPanel.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace shoptest;

// The shop's rows as the catalogue gives them.
class ShopPanelCatalogueTest : public ShopTest {
protected:
    // Writes the catalogue before the window opens, so the panel builds its rows from it. The
    // result is null if the window found under that name is not a ShopPanel.
    ShopPanel* OpenShop(const std::vector<ProductData>& catalogue)
    {
        WriteCatalogue(catalogue);
        Open(ShopPanel::Name);
        RunFrames(30);
        return dynamic_cast<ShopPanel*>(Manager().GetUI(ShopPanel::Name));
    }
    // Looks at direct children only and skips those without the Row component, so an index here is
    // the place among rows of that kind, not the child index.
    template <typename Row>
    static std::vector<Row*> Rows(const RectTransform* parent)
    {
        std::vector<Row*> rows;
        for (int i = 0; i < parent->childCount(); ++i)
            if (Row* row = parent->GetChild(i)->gameObject()->template GetComponent<Row>())
                rows.push_back(row);
        return rows;
    }
};

TEST_F(ShopPanelCatalogueTest, RowsFollowTheCatalogueInItsOrder)
{
    ShopPanel* shop = OpenShop(FullCatalogue());
    ASSERT_NE(shop, nullptr);
    // Three of the twelve products are expected as packs. The ad removal also has SaleType::None,
    // yet must stay out of them.
    const auto packs = Rows<ProductItem>(shop->m_ProductParent.Get());
    ASSERT_EQ(packs.size(), 3u);
    EXPECT_EQ(packs[0]->m_Product.m_ID, "tp_undo_1");
    EXPECT_EQ(packs[2]->m_Product.m_ID, "tp_hint_3");
    EXPECT_EQ(packs[2]->m_PriceText->text(), "$1.99");
    const auto bundles = Rows<BundleItem>(shop->m_BundleParent.Get());
    ASSERT_EQ(bundles.size(), 2u);
    EXPECT_EQ(bundles[1]->m_Product.m_ID, "tp_bundle_2");
    // A bundle's place among the bundles picks its pictures, so the second one, index 1, wears
    // icon 1 and badge 1.
    EXPECT_EQ(bundles[1]->m_IconImage->sprite, bundles[1]->m_BundleIcons[1]);
    EXPECT_EQ(bundles[1]->m_BadgeImage->sprite, bundles[1]->m_BadgeIcons[1]);
    EXPECT_EQ(bundles[1]->m_NumText->text(), BundleItem::NumberText(bundles[1]->m_Product));
    ASSERT_TRUE(shop->m_NoAdsProduct.has_value());
    EXPECT_EQ(shop->m_NoAdsProduct->m_ID, "tp_remove_ads");
    ASSERT_TRUE(shop->m_TenPassProduct.has_value());
    EXPECT_EQ(shop->m_TenPassProduct->m_ID, "tp_pass");
    EXPECT_EQ(shop->m_TenPassSeasonText->text(), fmt::format("SEASON {}", PlayerDataModule::Instance().TenPassSeason()));
    EXPECT_EQ(shop->m_TenPassPriceText->text(), "$1.99");
    EXPECT_TRUE(shop->m_TenPassItem->activeInHierarchy());
    EXPECT_TRUE(shop->m_NoAdsItem->activeInHierarchy());
}

TEST_F(ShopPanelCatalogueTest, OfferProductsAreNoShopRows)
{
    // Of these three only the product with SaleType::None may become a row; the two offers must
    // not turn up as packs or bundles.
    ShopPanel* shop = OpenShop({Product("tp_push_hint", SaleType::PushHint, 0, 0, 0, 3),
                                Product("tp_bd_undo_1", SaleType::BDUndo, 3, 0, 0, 1),
                                Product("tp_undo_1", SaleType::None, 5, 0, 0, 0)});
    EXPECT_EQ(Rows<ProductItem>(shop->m_ProductParent.Get()).size(), 1u);
    EXPECT_TRUE(Rows<BundleItem>(shop->m_BundleParent.Get()).empty());
}

TEST_F(ShopPanelCatalogueTest, OnlyTheFirstOfTwoAdRemovalsIsShown)
{
    // Both products are non-consumable, so both carry the ad removal flag. The second must neither
    // replace the first nor fall through into the packs.
    ShopPanel* shop = OpenShop({Product("tp_remove_ads", SaleType::None, 0, 0, 0, 0, ProductData::NonConsumable),
                                Product("tp_remove_ads_plus", SaleType::None, 0, 0, 0, 0, ProductData::NonConsumable)});
    ASSERT_TRUE(shop->m_NoAdsProduct.has_value());
    EXPECT_EQ(shop->m_NoAdsProduct->m_ID, "tp_remove_ads");
    EXPECT_TRUE(Rows<ProductItem>(shop->m_ProductParent.Get()).empty());
    // Counts raw children too, so a leftover object without a ProductItem would also fail.
    EXPECT_EQ(shop->m_ProductParent->childCount(), 0);
}

TEST_F(ShopPanelCatalogueTest, MoreBundlesThanPicturesShowWhatTheyCan)
{
    // Capturing starts before the shop opens, because the warning comes while the rows are filled.
    testsupport::LogCapture log;
    std::vector<ProductData> catalogue;
    // The ids count from 1 and the props from 0: i = 4 gives tp_bundle_5 with four of each prop.
    for (int i = 0; i < 5; ++i)
        catalogue.push_back(Product(fmt::format("tp_bundle_{}", i + 1), SaleType::Bundle, i, i, i, i));
    ShopPanel* shop = OpenShop(catalogue);
    const auto bundles = Rows<BundleItem>(shop->m_BundleParent.Get());
    ASSERT_EQ(bundles.size(), 5u);
    EXPECT_EQ(bundles[4]->m_NumText->text(), BundleItem::NumberText(catalogue[4]));
    // The fifth bundle falls back to the first picture but keeps its own number text.
    EXPECT_EQ(bundles[4]->m_IconImage->sprite, bundles[4]->m_BundleIcons[0]);
    EXPECT_TRUE(log.Contains("BundleItem tp_bundle_4", LogLevel::Warning));
}

TEST_F(ShopPanelCatalogueTest, AnEmptyCatalogueLeavesOnlyTheVideoRows)
{
    ShopPanel* shop = OpenShop({});
    EXPECT_FALSE(shop->m_TenPassItem->activeInHierarchy());
    EXPECT_FALSE(shop->m_NoAdsItem->activeInHierarchy());
    // Drops what the opening reported, so the next call holds just what the two handlers raise.
    TakeReports();
    // The handlers are called directly, since the hidden rows offer no button to press.
    shop->OnClickNoAdsBtn();
    shop->OnClickSubscriptionBtn();
    EXPECT_TRUE(TakeReports().empty()) << "the special rows sell nothing without a product";
    EXPECT_TRUE(shop->m_VideoItems[3]->gameObject()->activeInHierarchy());
}

TEST_F(ShopPanelCatalogueTest, ARowsBuyButtonReportsThePurchaseClick)
{
    ShopPanel* shop = OpenShop(FullCatalogue());
    TakeReports();
    // One button of each selling kind is pressed: pack, bundle, ad removal and pass, hence the
    // four reports counted below.
    Click(Rows<ProductItem>(shop->m_ProductParent.Get())[0]->gameObject(), "BuyBtn");
    Click(Rows<BundleItem>(shop->m_BundleParent.Get())[0]->gameObject(), "BuyBtn");
    Click(shop->m_NoAdsItem.Get(), "NoAdsBtn");
    Click(shop->m_TenPassItem.Get(), "TenPassBuyBtn");
    const std::vector<std::string> reports = TakeReports();
    EXPECT_EQ(std::count(reports.begin(), reports.end(), "Click_Shop_Purchase"), 4);
}

TEST_F(ShopPanelCatalogueTest, TheListStacksItsRowsWithoutOverlap)
{
    ShopPanel* shop = OpenShop(FullCatalogue());
    const RectTransform* list = shop->m_ListContent.Get();
    // Starts just above zero so that a first row at y = 0 passes the strict comparison. From then
    // on a row must start below the previous one's lower edge: after a row at 0 with height 100,
    // the next top must be less than -100.
    float bottom = 1.0f;
    for (int i = 0; i < list->childCount(); ++i) {
        const auto* row = static_cast<const RectTransform*>(list->GetChild(i));
        // Hidden rows are left out, as they take no place in the stack.
        if (!row->gameObject()->activeSelf())
            continue;
        const float top = row->anchoredPosition().y;
        EXPECT_LT(top, bottom) << row->gameObject()->name();
        bottom = top - row->sizeDelta().y;
    }
    // Positions go downwards as negative numbers, so -bottom is the depth of the last row. The
    // content must be at least that tall for scrolling to reach it.
    EXPECT_LE(-bottom, list->sizeDelta().y);
}

} // namespace
} // namespace pairwell
