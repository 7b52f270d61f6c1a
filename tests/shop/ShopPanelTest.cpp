#include "ShopWindowFixture.h"

#include "ads/AdsWrapper.h"
#include "platform/ui/ScrollRect.h"
#include "shop/GetPropDialog.h"
#include "shop/RewardPropDialog.h"
#include "shell/Theme.h"
#include "shop/ShopPanel.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace shoptest;

class ShopPanelTest : public ShopTest {
protected:
    // Looks the panel up anew on each call, so no pointer is carried from one opening to the next.
    ShopPanel* Panel() const { return dynamic_cast<ShopPanel*>(Manager().GetUI(ShopPanel::Name)); }
    // The first parameter, when it is a PropType, is the prop whose lack led here; the panel uses
    // it to decide on an offer when it closes.
    GameObject* OpenShop(const UIBase::ParamList& parameters = {})
    {
        GameObject* shop = Open(ShopPanel::Name, parameters);
        RunFrames(30);
        return shop;
    }
    // An object under a hidden parent counts as not shown, and so does one that is not found.
    static bool Shown(GameObject* root, const std::string& name)
    {
        GameObject* object = Find(root, name);
        return object != nullptr && object->activeInHierarchy();
    }
    // Back, then the shop's closing animation.
    void LeaveShop(GameObject* shop)
    {
        Click(shop, "BackBtn");
        RunFrames(40);
    }
};

TEST_F(ShopPanelTest, TheFourVideoRowsShowTheirPropsVideoCount)
{
    GameObject* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    // The counts are what one video gives for that prop, so they differ from row to row.
    const std::pair<const char*, const char*> rows[] = {
        {"UndoVideoItem", "3"}, {"ShuffleVideoItem", "1"}, {"SwapVideoItem", "2"}, {"HintVideoItem", "3"}};
    for (const auto& [row, count] : rows) {
        EXPECT_TRUE(Shown(shop, row)) << row;
        EXPECT_EQ(TextOf(Find(shop, row), "NumText"), count) << row;
    }
}

TEST_F(ShopPanelTest, AVideoRowWithoutAVideoShowsTheMessage)
{
    GameObject* shop = OpenShop();
    TakeReports();
    // VideoReady is not called in this test, so the click ends in the message. It is still
    // reported, once, and the shop stays open.
    Click(Find(shop, "SwapVideoItem"), "VideoBtn");
    EXPECT_EQ(TakeReports(), std::vector<std::string>{"Click_Shop_ChangeVideo"});
    EXPECT_TRUE(MessageShown(RewardedVideo::NoVideoMessage));
    EXPECT_TRUE(IsOpen(ShopPanel::Name));
}

TEST_F(ShopPanelTest, EachVideoRowReportsItsOwnClick)
{
    GameObject* shop = OpenShop();
    const std::pair<const char*, const char*> rows[] = {{"UndoVideoItem", "Click_Shop_RollbackVideo"},
                                                        {"ShuffleVideoItem", "Click_Shop_ShuffleVideo"},
                                                        {"SwapVideoItem", "Click_Shop_ChangeVideo"},
                                                        {"HintVideoItem", "Click_Shop_HintVideo"}};
    TakeReports();
    for (const auto& [row, report] : rows) {
        Click(Find(shop, row), "VideoBtn");
        RunFrames(20);
        // Comparing the whole list catches a second report as well as a wrong one.
        EXPECT_EQ(TakeReports(), std::vector<std::string>{report}) << row;
    }
}

TEST_F(ShopPanelTest, APaidVideoGrantsClosesTheShopAndOpensTheReward)
{
    // Must come before the click, which asks for a video at once.
    VideoReady();
    GameObject* shop = OpenShop();
    Click(Find(shop, "SwapVideoItem"), "VideoBtn");
    EXPECT_EQ(m_Ads->m_Calls.back(), "ShowRewardedVideo ShopGetProp");
    Reward();
    // The reward is signalled twice on purpose: the gain below must still be 2, one video's worth
    // of Swap, and not 4.
    Reward();
    CloseVideo();
    EXPECT_EQ(Gained(PropType::Swap), 2);
    EXPECT_FALSE(IsOpen(ShopPanel::Name));
    auto* reward = dynamic_cast<RewardPropDialog*>(Manager().GetUI(RewardPropDialog::Name));
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_PropType, PropType::Swap);
    EXPECT_EQ(reward->m_RewardNum, 2);
    // One prop was won, so the dialog needs no second row.
    EXPECT_FALSE(reward->HasSecondRow());
}

TEST_F(ShopPanelTest, LeftUnusedAfterAnEmptyPropItOffersThatPropForAVideo)
{
    GameObject* shop = OpenShop({PropType::Hint});
    TakeReports();
    Click(shop, "BackBtn");
    EXPECT_EQ(TakeReports().front(), "Click_Shop_Close");
    EXPECT_FALSE(IsOpen(GetPropDialog::Name)) << "only once the shop has gone";
    // The offer waits for the closing animation, which these frames let finish.
    RunFrames(40);
    auto* offer = dynamic_cast<GetPropDialog*>(Manager().GetUI(GetPropDialog::Name));
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->m_PropType, PropType::Hint);
}

TEST_F(ShopPanelTest, NoPropOfferAfterAPurchaseAVideoOrWhenOpenedWithoutAProp)
{
    // One way of leaving the shop without an offer; a null event means that nothing is raised
    // before leaving.
    struct Case {
        const char* name;
        UIBase::ParamList parameters;
        const char* event;
    };
    // The first two cases name a prop but something was gained during the visit. The last passes a
    // string in place of a PropType, which must count as no prop at all.
    const Case cases[] = {
        {"purchase", {PropType::Hint}, EventNames::IAP_EVENT_PURCHASE_SUCCESS},
        {"video", {PropType::Undo}, EventNames::SHOP_EVENT_VIDEO_REWARD_SUCCESS},
        {"no prop", {}, nullptr},
        {"not a prop", {std::string("Hint")}, nullptr},
    };
    for (const Case& c : cases) {
        GameObject* shop = OpenShop(c.parameters);
        // Raised while the shop is open, so that the panel hears it before it closes.
        if (c.event != nullptr)
            EventManager::Instance().TriggerEvent(c.event, std::string("tp_none"));
        LeaveShop(shop);
        EXPECT_FALSE(IsOpen(GetPropDialog::Name)) << c.name;
    }
}

TEST_F(ShopPanelTest, ASecondOpeningStartsWithClearFlags)
{
    GameObject* shop = OpenShop({PropType::Swap});
    // Marks the first visit as one with a video watched. If that mark outlived the closing, the
    // second visit would end without its offer.
    EventManager::Instance().TriggerEvent(EventNames::SHOP_EVENT_VIDEO_REWARD_SUCCESS);
    LeaveShop(shop);
    shop = OpenShop({PropType::Swap});
    EXPECT_FALSE(Panel()->m_IsWatchVideo);
    LeaveShop(shop);
    EXPECT_TRUE(IsOpen(GetPropDialog::Name));
}

TEST_F(ShopPanelTest, TheSpecialRowsHideWhenTheirThingIsOwned)
{
    // Both are set before the opening, so this checks the state the shop starts in and not a
    // change while it is shown.
    PlayerDataModule::Instance().SetTenPassIsGetPass(true);
    AdsWrapper::SetIsRemoveAd(true);
    GameObject* shop = OpenShop();
    for (const char* row : {"TenPassItem", "TenPassLine", "NoAdsItem", "NoAdsLine"})
        EXPECT_FALSE(Shown(shop, row)) << row;
}

TEST_F(ShopPanelTest, TheSeasonTimeReadsWholeDaysAndHours)
{
    // Parts of an hour are dropped and negative times read as zero. For example 3600 * 25 + 59 is
    // 90059 seconds: one day of 86400 leaves 3659, which is one whole hour, so 1D 1H.
    const std::pair<double, const char*> cases[] = {{0.0, "Season ends in: 0D 0H"},
                                                    {-50.0, "Season ends in: 0D 0H"},
                                                    {3599.0, "Season ends in: 0D 0H"},
                                                    {3600.0 * 25 + 59, "Season ends in: 1D 1H"},
                                                    {3600.0 * 24 * 13 + 3600.0 * 23.5, "Season ends in: 13D 23H"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(ShopPanel::TimeText(seconds), text);
}

TEST_F(ShopPanelTest, TheListScrollsUnderTheTopBar)
{
    GameObject* shop = OpenShop();
    const auto* list = Panel()->m_ListContent.Get();
    ASSERT_NE(list, nullptr);
    // The catalogue is the fixture's empty one, yet the list must be taller than its four video
    // rows alone.
    EXPECT_GT(list->sizeDelta().y, 4 * Theme::Shop::VideoRowHeight);
    EXPECT_TRUE(Find(shop, "ScrollView")->GetComponent<ScrollRect>()->vertical);
}

} // namespace
} // namespace pairwell
