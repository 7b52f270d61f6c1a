#include "ShopWindowFixture.h"

#include "platform/ui/Image.h"
#include "shop/ProductUI.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace shoptest;

class ProductUITest : public ShopTest {
protected:
    void SetUp() override
    {
        ShopTest::SetUp();
        m_Display = ProductUI::Build(Manager().canvas()->gameObject(), ProductUI::RowLayout({1000.0f, 220.0f}));
    }
    GameObject* Root() const { return m_Display->gameObject(); }
    bool BadgeShown() const { return m_Display->m_BadgeImage->gameObject()->activeSelf(); }

    ProductUI* m_Display = nullptr;
};

TEST_F(ProductUITest, TheBadgeFollowsTheLastPieceOfTheId)
{
    struct Case {
        const char* id;
        int badge;
    };
    const Case cases[] = {{"tp_hint_2", 1}, {"tp_hint_3", 2}, {"tp_hint_5", 0}, {"tp_hint", 0},
                          {"tp_hint_", 0},  {"3", 2},         {"tp_3_hint", 0}, {"tp_hint_x3", 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ProductUI::BadgeOf(c.id), c.badge) << c.id;
        m_Display->ShowUI(Product(c.id, SaleType::None, 0, 0, 0, 5));
        EXPECT_EQ(BadgeShown(), c.badge > 0) << c.id;
        if (c.badge > 0) {
            EXPECT_EQ(m_Display->m_BadgeImage->sprite, m_Display->m_BadgeSprites[static_cast<std::size_t>(c.badge - 1)]);
        }
    }
}

TEST_F(ProductUITest, AShopProductShowsItsFirstPropInThePropsColour)
{
    m_Display->ShowUI(Product("tp_mix_1", SaleType::None, 0, 4, 6, 0));
    EXPECT_EQ(TextOf(Root(), "TypeText"), "Shuffle");
    EXPECT_EQ(TextOf(Root(), "NumText"), "4");
    EXPECT_EQ(m_Display->m_NumText->color, Color::FromHex(0xFFCB5AFF, true));
    EXPECT_EQ(m_Display->m_TypeText->color, Color::FromHex(0xFFCB5AFF, true));
    EXPECT_EQ(m_Display->m_PropImage->sprite, m_Display->m_PropSprites[1]);
}

TEST_F(ProductUITest, OtherSaleTypesAndEmptyProductsChangeNothing)
{
    m_Display->ShowUI(Product("tp_undo_1", SaleType::None, 5, 0, 0, 0));
    m_Display->ShowUI(Product("tp_bundle_2", SaleType::Bundle, 0, 9, 0, 0));
    EXPECT_EQ(TextOf(Root(), "TypeText"), "Undo");
    EXPECT_FALSE(BadgeShown());
    m_Display->ShowUI(Product("tp_none_2", SaleType::None, 0, 0, 0, 0));
    EXPECT_EQ(TextOf(Root(), "NumText"), "5");
    EXPECT_TRUE(BadgeShown());
}

TEST_F(ProductUITest, AVideoRowShowsTheVideoCountInThePropsColour)
{
    const std::pair<PropType, const char*> cases[] = {
        {PropType::Undo, "3"}, {PropType::Shuffle, "1"}, {PropType::Swap, "2"}, {PropType::Hint, "3"}};
    for (const auto& [propType, count] : cases) {
        m_Display->ShowVideoUI(propType);
        EXPECT_EQ(TextOf(Root(), "NumText"), count);
        EXPECT_EQ(TextOf(Root(), "TypeText"), PropTypeName(propType));
        EXPECT_EQ(m_Display->m_TypeText->color, ProductUI::TextColors[static_cast<std::size_t>(propType)]);
    }
    EXPECT_EQ(ProductUI::TextColors[0], Color::FromHex(0x84E231FF, true));
    EXPECT_EQ(ProductUI::TextColors[2], Color::FromHex(0xB955FFFF, true));
    EXPECT_EQ(ProductUI::TextColors[3], Color::FromHex(0xFF9130FF, true));
}

} // namespace
} // namespace pairwell
