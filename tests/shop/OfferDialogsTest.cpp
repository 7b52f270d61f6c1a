#include "ShopWindowFixture.h"

#include "platform/ui/Image.h"
#include "shop/AutoSaleDialog.h"
#include "shop/QuickSaleDialog.h"
#include "shop/QuickSaleItem.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace shoptest;

class OfferDialogsTest : public ShopTest {
protected:
    QuickSaleDialog* Quick() const { return dynamic_cast<QuickSaleDialog*>(Manager().GetUI(QuickSaleDialog::Name)); }
    AutoSaleDialog* Auto() const { return dynamic_cast<AutoSaleDialog*>(Manager().GetUI(AutoSaleDialog::Name)); }
};

TEST_F(OfferDialogsTest, AQuickSaleFillsOneRowAProductAndLeavesTheRestUnfilled)
{
    WriteCatalogue({Product("tp_bd_hint_1", SaleType::BDHint, 0, 0, 0, 3), Product("tp_push_hint", SaleType::PushHint, 0, 0, 0, 9),
                    Product("tp_bd_hint_2", SaleType::BDHint, 0, 0, 0, 8), Product("tp_bd_hint_3", SaleType::BDHint, 0, 0, 0, 20)});
    GameObject* window = Open(QuickSaleDialog::Name, {SaleType::BDHint});
    ASSERT_NE(window, nullptr);
    const char* ids[] = {"tp_bd_hint_1", "tp_bd_hint_2", "tp_bd_hint_3"};
    for (int i = 0; i < 3; ++i) {
        QuickSaleItem* row = Quick()->m_SaleItems[static_cast<std::size_t>(i)].Get();
        ASSERT_TRUE(row->productData.has_value()) << i;
        EXPECT_EQ(row->productData->m_ID, ids[i]);
        EXPECT_EQ(row->m_PropImage->sprite, Quick()->m_HintSprites[static_cast<std::size_t>(i)]);
        EXPECT_EQ(row->m_PriceText->text(), "$1.99");
    }
    EXPECT_EQ(Quick()->m_SaleItems[0]->m_NumText->text(), "<color='#FF9130'><size=90>3</size>\nHint\n</color>");
    QuickSaleItem* last = Quick()->m_SaleItems[3].Get();
    EXPECT_FALSE(last->productData.has_value());
    last->OnClickBuyBtn(); // buys nothing, and nothing breaks
}

TEST_F(OfferDialogsTest, EachQuickSaleTypeWritesItsCountsAndTakesItsPictures)
{
    struct Case {
        ProductData product;
        const char* text;
    };
    const Case cases[] = {
        {Product("s", SaleType::BDShuffle, 0, 3, 0, 1),
         "<color='#84E231'><size=90>+3</size>\nShuffle\n</color>\n<color='#FF9130'><size=90>+1</size>\nHint\n</color>"},
        {Product("u", SaleType::BDUndo, 4, 0, 0, 2),
         "<color='#84E231'><size=90>+4</size>\nUndo\n</color>\n<color='#FF9130'><size=90>+2</size>\nHint\n</color>"},
        {Product("w", SaleType::BDSwap, 0, 0, 5, 3),
         "<color='#84E231'><size=90>+5</size>\nSwap\n</color>\n<color='#FF9130'><size=90>+3</size>\nHint\n</color>"},
    };
    for (const Case& c : cases) {
        WriteCatalogue({c.product});
        if (PurchaseManager::CheckInstance())
            PurchaseManager::Instance().Destroy();
        GameObject* window = Open(QuickSaleDialog::Name, {c.product.m_SaleType});
        ASSERT_NE(window, nullptr);
        QuickSaleItem* row = Quick()->m_SaleItems[0].Get();
        EXPECT_EQ(row->m_NumText->text(), c.text);
        const std::vector<Sprite::Ptr>& sprites = c.product.m_SaleType == SaleType::BDShuffle ? Quick()->m_ShuffleSprites
                                                  : c.product.m_SaleType == SaleType::BDUndo  ? Quick()->m_UndoSprites
                                                                                                : Quick()->m_SwapSprites;
        EXPECT_EQ(row->m_PropImage->sprite, sprites[0]);
        for (std::size_t i = 1; i < QuickSaleDialog::RowCount; ++i)
            EXPECT_FALSE(Quick()->m_SaleItems[i]->productData.has_value());
        Manager().CloseUI(window->GetComponent<UIBase>());
        RunFrames(30);
    }
}

TEST_F(OfferDialogsTest, AQuickSaleOfAnotherSaleTypeFillsNoRow)
{
    WriteCatalogue(FullCatalogue());
    GameObject* window = Open(QuickSaleDialog::Name, {SaleType::PushUndo});
    ASSERT_NE(window, nullptr);
    for (const auto& row : Quick()->m_SaleItems)
        EXPECT_FALSE(row->productData.has_value());
}

TEST_F(OfferDialogsTest, BothOffersCloseWhenAPurchaseSucceeds)
{
    WriteCatalogue(FullCatalogue());
    for (const auto& [name, saleType] : {std::pair{QuickSaleDialog::Name, SaleType::BDUndo},
                                         std::pair{AutoSaleDialog::Name, SaleType::PushUndo}}) {
        ASSERT_NE(Open(name, {saleType}), nullptr) << name;
        EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_PURCHASE_SUCCESS, std::string("tp_bd_undo_1"));
        EXPECT_FALSE(IsOpen(name)) << name;
        RunFrames(30);
    }
}

TEST_F(OfferDialogsTest, APushOfferShowsItsFirstProductsCountsAndPicture)
{
    struct Case {
        SaleType saleType;
        ProductData product;
        std::size_t sprite;
        const char* text;
    };
    const Case cases[] = {
        {SaleType::PushSwap, Product("a", SaleType::PushSwap, 0, 0, 3, 2), 1,
         "<color='#F6BF47'>3</color> Swap\n<color='#F6BF47'>2</color> Hint"},
        {SaleType::PushUndo, Product("b", SaleType::PushUndo, 4, 0, 0, 1), 3,
         "<color='#F6BF47'>4</color> Undo\n<color='#F6BF47'>1</color> Hint"},
        {SaleType::PushShuffle, Product("c", SaleType::PushShuffle, 0, 5, 0, 2), 2,
         "<color='#F6BF47'>5</color> Shuffle\n<color='#F6BF47'>2</color> Hint"},
        {SaleType::PushHint, Product("d", SaleType::PushHint, 0, 0, 0, 6), 0, "<color='#F6BF47'>6</color> Hint"},
    };
    std::vector<ProductData> catalogue;
    for (const Case& c : cases) {
        catalogue.push_back(c.product);
        ProductData later = c.product;
        later.m_ID += "_later";
        later.m_HintNum = 99;
        catalogue.push_back(later);
    }
    WriteCatalogue(catalogue);
    for (const Case& c : cases) {
        GameObject* window = Open(AutoSaleDialog::Name, {c.saleType});
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(Auto()->productData->m_ID, c.product.m_ID);
        EXPECT_EQ(TextOf(window, "NumText"), c.text);
        EXPECT_EQ(Auto()->m_PropImage->sprite, Auto()->m_PropSprites[c.sprite]);
        EXPECT_EQ(Auto()->m_PriceText->text(), "$1.99");
        Manager().CloseUI(AutoSaleDialog::Name);
        RunFrames(30);
    }
}

// The push offers for Swap, Undo and Shuffle read "n Prop / m Hint": the game's own catalogue
// must give both, or the player is offered "0 Hint".
TEST_F(OfferDialogsTest, TheGamesPushOffersGrantTheirPropAndSomeHints)
{
    platform::AssetPath::SetRoot(PAIRWELL_ASSETS_DIR);
    struct Case {
        SaleType saleType;
        const char* prop;
        int ProductData::* count;
    };
    const Case cases[] = {{SaleType::PushSwap, "Swap", &ProductData::m_SwapNum},
                          {SaleType::PushUndo, "Undo", &ProductData::m_UndoNum},
                          {SaleType::PushShuffle, "Shuffle", &ProductData::m_ShuffleNum}};
    for (const Case& c : cases) {
        GameObject* window = Open(AutoSaleDialog::Name, {c.saleType});
        ASSERT_NE(window, nullptr) << c.prop;
        const ProductData& product = *Auto()->productData;
        EXPECT_GT(product.*c.count, 0) << product.m_ID;
        EXPECT_GT(product.m_HintNum, 0) << product.m_ID;
        EXPECT_EQ(TextOf(window, "NumText"), fmt::format("<color='#F6BF47'>{}</color> {}\n<color='#F6BF47'>{}</color> Hint",
                                                         product.*c.count, c.prop, product.m_HintNum));
        Manager().CloseUI(AutoSaleDialog::Name);
        RunFrames(30);
    }
}

TEST_F(OfferDialogsTest, APushOfferWithoutAProductClosesAtOnce)
{
    WriteCatalogue({Product("tp_push_hint", SaleType::PushHint, 0, 0, 0, 3)});
    Manager().ShowUI(AutoSaleDialog::Name, {SaleType::PushSwap});
    EXPECT_FALSE(IsOpen(AutoSaleDialog::Name));
    RunFrames(2);
    EXPECT_EQ(m_AllClosed, 1);
}

TEST_F(OfferDialogsTest, AnOfferForAnotherSaleTypeShowsOnlyThePrice)
{
    WriteCatalogue({Product("tp_bd_hint_1", SaleType::BDHint, 0, 0, 0, 3)});
    GameObject* window = Open(AutoSaleDialog::Name, {SaleType::BDHint});
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "NumText"), "");
    EXPECT_EQ(Auto()->m_PriceText->text(), "$1.99");
}

TEST_F(OfferDialogsTest, AnUnknownSaleTypeClosesEitherOfferWithALogLine)
{
    WriteCatalogue(FullCatalogue());
    testsupport::LogCapture log;
    const UIBase::ParamList bad[] = {{}, {static_cast<std::int32_t>(42)}, {static_cast<SaleType>(-3)}, {std::string("PushHint")}};
    for (const char* name : {QuickSaleDialog::Name, AutoSaleDialog::Name})
        for (const UIBase::ParamList& parameters : bad) {
            Manager().ShowUI(name, parameters);
            RunFrames(2);
            EXPECT_FALSE(IsOpen(name)) << name;
        }
    EXPECT_TRUE(log.Contains("QuickSaleDialog OnShow", LogLevel::Warning));
    EXPECT_TRUE(log.Contains("AutoSaleDialog OnShow", LogLevel::Warning));
}

TEST_F(OfferDialogsTest, ASaleTypeGivenAsItsNumberIsRead)
{
    WriteCatalogue(FullCatalogue());
    ASSERT_NE(Open(AutoSaleDialog::Name, {static_cast<std::int32_t>(SaleType::PushUndo)}), nullptr);
    EXPECT_EQ(Auto()->productData->m_ID, "tp_push_undo");
}

} // namespace
} // namespace pairwell
