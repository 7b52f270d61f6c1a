/*
 * Checks the free prop offer inside the pause window: which two props it shows for a stored index,
 * and what a watched video leads to. OpenPause stores the index and opens the window, whose item
 * then picks one of three offers. A rewarded video grants both props, tells the shop through an
 * event, closes the pause window and opens the reward window, while without a video the pause
 * window stays.
 */
#include "ShopWindowFixture.h"

#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/PauseDialog.h"
#include "shop/FreePropItem.h"
#include "shop/RewardPropDialog.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace shoptest;

class FreePropItemTest : public ShopTest {
protected:
    GameObject* OpenPause(int showIndex)
    {
        // The index has to be stored before the window opens, because the item takes its offer
        // from it.
        PlayerPrefsUtil::SetInt(GameDefine::AdProductShowIndexKey, showIndex);
        return Open(PauseDialog::Name, {GameMode::Classic});
    }
};

TEST_F(FreePropItemTest, TheOfferTurnsWithTheDaysShowIndex)
{
    struct Case {
        int showIndex;
        const char* description;
    };
    // There are three offers and the index wraps around them, so 5 and even -1 land on the same
    // offer as 2.
    const Case cases[] = {
        {0, "<color='#FF9130'>+1 <size=48>Swap</size></color>\n<color='#84E231'>+2 <size=48>Hint</size></color>"},
        {1, "<color='#FF9130'>+1 <size=48>Shuffle</size></color>\n<color='#84E231'>+2 <size=48>Hint</size></color>"},
        {2, "<color='#FF9130'>+1 <size=48>Shuffle</size></color>\n<color='#84E231'>+2 <size=48>Undo</size></color>"},
        {5, "<color='#FF9130'>+1 <size=48>Shuffle</size></color>\n<color='#84E231'>+2 <size=48>Undo</size></color>"},
        {-1, "<color='#FF9130'>+1 <size=48>Shuffle</size></color>\n<color='#84E231'>+2 <size=48>Undo</size></color>"},
    };
    for (const Case& c : cases) {
        GameObject* pause = OpenPause(c.showIndex);
        ASSERT_NE(pause, nullptr);
        auto* item = Find(pause, "FreePropItem")->GetComponent<FreePropItem>();
        // In C++ the remainder keeps the sign, so -1 % 3 is -1; adding 3 and taking the remainder
        // again gives 2. For 5 the steps are 2, 5 and 2.
        EXPECT_EQ(item->m_Product.ID, ((c.showIndex % 3) + 3) % 3);
        EXPECT_EQ(TextOf(pause, "DesText"), c.description) << c.showIndex;
        Manager().CloseUI(PauseDialog::Name);
        // The old window must be gone before the next round opens one under the same name.
        RunFrames(30);
    }
}

TEST_F(FreePropItemTest, AfterTwoDayChangesTheOfferIsOneShuffleAndTwoUndo)
{
    const FreePropProduct offer = FreePropItem::OfferFor(2);
    EXPECT_EQ(offer.ShuffleNum, 1);
    EXPECT_EQ(offer.UndoNum, 2);
    EXPECT_EQ(offer.HintNum + offer.SwapNum, 0);
}

TEST_F(FreePropItemTest, AWatchedVideoGrantsBothPropsOpensTheRewardAndClosesThePause)
{
    VideoReady();
    // Index 1 is the offer of one Shuffle and two Hint, which the amounts below rely on.
    GameObject* pause = OpenPause(1);
    int shopHeard = 0;
    EventManager::Instance().RegisterEvent(EventNames::SHOP_EVENT_VIDEO_REWARD_SUCCESS,
                                           EventDelegateCallback(this, &shopHeard, [&](const EventInfo&) { ++shopHeard; }));
    Click(pause, "Btn");
    EXPECT_EQ(m_Ads->m_Calls.back(), "ShowRewardedVideo ShopGetProp");
    Reward();
    // A repeated callback must not pay again: the event is heard once and the gains stay at 1 and
    // 2.
    Reward();
    CloseVideo();
    EXPECT_EQ(shopHeard, 1);
    EXPECT_EQ(Gained(PropType::Shuffle), 1);
    EXPECT_EQ(Gained(PropType::Hint), 2);
    EXPECT_FALSE(IsOpen(PauseDialog::Name));
    auto* reward = dynamic_cast<RewardPropDialog*>(Manager().GetUI(RewardPropDialog::Name));
    // The reward window is handed both props with their counts, in the order in which the offer
    // lists them.
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_PropType, PropType::Shuffle);
    EXPECT_EQ(reward->m_RewardNum, 1);
    EXPECT_EQ(reward->m_PropType2, PropType::Hint);
    EXPECT_EQ(reward->m_RewardNum2, 2);
}

TEST_F(FreePropItemTest, WithoutAVideoThePauseWindowStaysAndNothingIsGranted)
{
    GameObject* pause = OpenPause(0);
    Click(pause, "Btn");
    EXPECT_TRUE(MessageShown(RewardedVideo::NoVideoMessage));
    EXPECT_TRUE(IsOpen(PauseDialog::Name));
    // Offer 0 consists of Swap and Hint, so these two totals would show a wrongful grant.
    EXPECT_EQ(Gained(PropType::Swap) + Gained(PropType::Hint), 0);
}

} // namespace
} // namespace pairwell
