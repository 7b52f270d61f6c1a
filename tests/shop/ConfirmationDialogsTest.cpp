/*
 * Opens the two purchase confirmation windows with hand-made products and checks what they show
 * and what happens once they close. A test goes from Open through the checks on the window to
 * CloseAndLand, which clicks the claim button and runs the frames in which the window goes and its
 * props take off. Flights gather in m_Flights, whose order and starting points are then compared.
 * The counts handed to Product stand in the order Undo, Shuffle, Swap, Hint, which is neither the
 * order of the items on screen nor that of the colour table.
 */
#include "ShopWindowFixture.h"

#include "platform/ui/Image.h"
#include "shop/BundleItem.h"
#include "shop/BundlePurchaseSuccessDialog.h"
#include "shop/ProductUI.h"
#include "shop/PropPsItem.h"
#include "shop/PurchaseSuccessDialog.h"
#include "shell/Theme.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace shoptest;

class ConfirmationDialogsTest : public ShopTest {
protected:
    // Gives null unless the bundle window is up, so Items and the checks that dereference it
    // belong between Open and the close.
    BundlePurchaseSuccessDialog* Bundle() const
    {
        return dynamic_cast<BundlePurchaseSuccessDialog*>(Manager().GetUI(BundlePurchaseSuccessDialog::Name));
    }
    // The items of the bundle window, in the order they were made.
    std::vector<PropPsItem*> Items() const
    {
        std::vector<PropPsItem*> items;
        RectTransform* container = Bundle()->m_ItemContainer.Get();
        for (int i = 0; i < container->childCount(); ++i)
            items.push_back(container->GetChild(i)->gameObject()->GetComponent<PropPsItem>());
        return items;
    }
    // Expects m_Flights to be empty straight after the click, so it can be called again in one
    // test only while no earlier window has launched a flight.
    void CloseAndLand(const char* name)
    {
        Click(Manager().GetUI(name)->gameObject(), "ClaimBtn");
        EXPECT_TRUE(m_Flights.empty()) << "nothing flies before the window has gone";
        // The window needs these frames to close; the flights start after that and are in
        // m_Flights on return.
        RunFrames(30);
    }
};

TEST_F(ConfirmationDialogsTest, APackFliesEachOfItsPropsAfterClosingUndoFirst)
{
    // The counts are Undo 5 and Hint 5 with nothing for Shuffle and Swap, hence two flights and
    // not four.
    ASSERT_NE(Open(PurchaseSuccessDialog::Name, {Product("tp_pack", SaleType::None, 5, 0, 0, 5)}), nullptr);
    CloseAndLand(PurchaseSuccessDialog::Name);
    ASSERT_EQ(m_Flights.size(), 2u);
    EXPECT_EQ(m_Flights[0].propType, PropType::Undo);
    EXPECT_EQ(m_Flights[0].count, 5);
    EXPECT_EQ(m_Flights[1].propType, PropType::Hint);
    // The flights of this window start from a fixed point and not from a picture in it, unlike
    // those of the bundle window.
    EXPECT_EQ(m_Flights[1].from, Vector3(0.0f, 1.0f, 0.0f));
}

TEST_F(ConfirmationDialogsTest, AdRemovalShowsItsPictureAndFliesNothing)
{
    struct Case {
        const char* id;
        bool noAdsImage;
    };
    // Both products are bought once and carry no props; the picture shows for the ad removal and
    // stays hidden for the pass.
    for (const Case& c : {Case{"tp_remove_ads", true}, Case{"tp_pass", false}}) {
        GameObject* window =
            Open(PurchaseSuccessDialog::Name, {Product(c.id, SaleType::None, 0, 0, 0, 0, ProductData::NonConsumable)});
        ASSERT_NE(window, nullptr);
        EXPECT_FALSE(Find(window, "ProductUI")->activeSelf()) << c.id;
        EXPECT_EQ(Find(window, "NoAdsImage")->activeSelf(), c.noAdsImage) << c.id;
        CloseAndLand(PurchaseSuccessDialog::Name);
    }
    EXPECT_TRUE(m_Flights.empty());
}

TEST_F(ConfirmationDialogsTest, ASubscriptionIsAnnouncedOnceTheWindowHasGone)
{
    int heard = 0;
    EventManager::Instance().RegisterEvent(EventNames::IAP_EVENT_SUBSCRIPTION,
                                           EventDelegateCallback(this, &heard, [&](const EventInfo&) { ++heard; }));
    // The subscription carries 10 Hint. The window shows that number, yet closing it sends the
    // event and launches no flight.
    GameObject* window =
        Open(PurchaseSuccessDialog::Name, {Product("tp_vip_week", SaleType::None, 0, 0, 0, 10, ProductData::Subscription)});
    EXPECT_TRUE(Find(window, "ProductUI")->activeSelf());
    EXPECT_EQ(TextOf(window, "NumText"), "10");
    Click(window, "CloseBtn");
    // Still zero right after the click: listeners hear of the subscription only when the closing
    // has run its course.
    EXPECT_EQ(heard, 0);
    RunFrames(30);
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(m_Flights.empty());
}

TEST_F(ConfirmationDialogsTest, AConfirmationWithoutAProductStaysEmptyAndFliesNothing)
{
    for (const char* name : {PurchaseSuccessDialog::Name, BundlePurchaseSuccessDialog::Name}) {
        // A string is passed where the window expects a product. The window must still open and
        // close normally, with nothing to launch.
        ASSERT_NE(Open(name, {std::string("tp_pack")}), nullptr) << name;
        CloseAndLand(name);
    }
    EXPECT_TRUE(m_Flights.empty());
}

TEST_F(ConfirmationDialogsTest, ABundleOfShuffleAndHintShowsTwoLargerItemsShuffleFirstInALowerFrame)
{
    // Only Shuffle (2) and Hint (6) are above zero, so two items are made and the zero counts
    // leave no gap.
    ASSERT_NE(Open(BundlePurchaseSuccessDialog::Name, {Product("tp_two", SaleType::Bundle, 0, 2, 0, 6)}), nullptr);
    const std::vector<PropPsItem*> items = Items();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->m_NumText->text(), "+2");
    EXPECT_EQ(items[0]->m_NumText->color, BundlePurchaseSuccessDialog::Colors[0]);
    EXPECT_EQ(items[0]->m_PropImage->sprite, Bundle()->m_PropSprites[0]);
    EXPECT_EQ(items[1]->m_NumText->text(), "+6");
    // Colours and sprites go by prop and not by place: Hint is the second item here but takes
    // entry 2.
    EXPECT_EQ(items[1]->m_NumText->color, BundlePurchaseSuccessDialog::Colors[2]);
    EXPECT_EQ(items[1]->m_PropImage->sprite, Bundle()->m_PropSprites[2]);
    // With two items the container grows to 1.2 and the frame drops to a height of 880, while its
    // width stays that of the card.
    EXPECT_EQ(Bundle()->m_ItemContainer->localScale(), Vector3::One() * 1.2f);
    EXPECT_EQ(Bundle()->m_ContentFrame->sizeDelta().y, 880.0f);
    EXPECT_EQ(Bundle()->m_ContentFrame->sizeDelta().x, Theme::GameWindow::CardWidth);
}

TEST_F(ConfirmationDialogsTest, AFullBundleKeepsItsFrameAndFliesFromEachItem)
{
    ASSERT_NE(Open(BundlePurchaseSuccessDialog::Name, {Product("tp_bundle_1", SaleType::Bundle, 1, 2, 3, 4)}), nullptr);
    const std::vector<PropPsItem*> items = Items();
    ASSERT_EQ(items.size(), 4u);
    // Product was given 1, 2, 3, 4 for Undo, Shuffle, Swap, Hint; shown in item order that reads
    // 2, 3, 1, 4.
    const char* texts[] = {"+2", "+3", "+1", "+4"}; // Shuffle, Swap, Undo, Hint
    for (std::size_t i = 0; i < items.size(); ++i)
        EXPECT_EQ(items[i]->m_NumText->text(), texts[i]);
    // Undo stands third but has colour entry 3, again chosen by prop.
    EXPECT_EQ(items[2]->m_NumText->color, BundlePurchaseSuccessDialog::Colors[3]);
    EXPECT_EQ(Bundle()->m_ItemContainer->localScale(), Vector3::One());
    EXPECT_EQ(Bundle()->m_ContentFrame->sizeDelta().y, BundlePurchaseSuccessDialog::FrameHeight);
    RunFrames(30); // shown whole: the items stand where they were placed
    // Remembered now because the item is gone by the time its flight can be compared.
    const Vector3 undoFrom = items[2]->transform()->position();
    EXPECT_EQ(Bundle()->StartPosition(PropType::Undo), undoFrom);
    CloseAndLand(BundlePurchaseSuccessDialog::Name);
    ASSERT_EQ(m_Flights.size(), 4u);
    // The flights have an order of their own: Undo, third on screen, leaves first, and the other
    // three follow as they are shown.
    const PropType order[] = {PropType::Undo, PropType::Shuffle, PropType::Swap, PropType::Hint};
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_EQ(m_Flights[i].propType, order[i]);
    EXPECT_EQ(m_Flights[0].from, undoFrom);
    EXPECT_EQ(m_Flights[0].count, 1);
}

TEST_F(ConfirmationDialogsTest, ABundleRowWritesItsFourCountsAndTakesThePictureOfItsPlace)
{
    const ProductData bundle = Product("tp_bundle_9", SaleType::Bundle, 3, 1, 2, 4);
    // The arguments 3, 1, 2, 4 come out as Shuffle 1, Swap 2, Undo 3, Hint 4. The text is compared
    // whole, so a change to a colour, a size or a line break has to be made here too.
    EXPECT_EQ(BundleItem::NumberText(bundle),
              "<color='#FF9130'><size=90>+1</size>\nShuffle\n</color>\n<color='#84E231'><size=90>+2</size>\nSwap\n</color>\n"
              "<color='#B955FF'><size=90>+3</size>\nUndo\n</color>\n<color='#FFCB5A'><size=90>+4</size>\nHint\n</color>");
}

} // namespace
} // namespace pairwell
