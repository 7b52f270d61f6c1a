#include "PassWindowFixture.h"

#include "analytics/FirebaseRemoteConfig.h"
#include "data/GameDefine.h"
#include "data/GameManager.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/sdk/AnalyticsServices.h"
#include "platform/sdk/ReviewManager.h"
#include "shell/SceneController.h"
#include "pass/TenPassSaleDialog.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "data/GameMode.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace passtest;
using S = PassRewardState;

class TenPassPanelTest : public PassWindowTest {
protected:
    // The app's manager, past enough adds for banners and the review prompt.
    static void StartManager()
    {
        PlayerPrefsUtil::SetInt(GameDefine::ShowAddInterstitialKey, GameManager::BannerAfterAdds + 1);
        GameObject::Create("GameManager")->AddComponent<GameManager>();
        RunFrames(1);
    }

    int Banners(bool shown) const
    {
        return static_cast<int>(std::count(m_Ads->m_Calls.begin(), m_Ads->m_Calls.end(),
                                           shown ? "ShowBanner true" : "ShowBanner false"));
    }
};

TEST_F(TenPassPanelTest, OpensWithThirtyLevelRowsTheExtraRowLastAndTheMarkerBelowTheLevelReached)
{
    AtLevel(3, 1234);
    TenPassPanel* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    GameObject* rows = panel->m_ItemParent.Get();
    ASSERT_EQ(panel->m_Items.size(), 30u);
    // The top space, the hidden template, 30 rows, the marker and the extra row.
    ASSERT_EQ(rows->childCount(), 34);
    EXPECT_FALSE(panel->m_ItemTemplate->gameObject()->activeSelf());
    EXPECT_EQ(rows->GetChild(2)->name(), "PassInfoItem 0");
    EXPECT_EQ(rows->GetChild(5)->name(), "PassInfoItem 3");
    EXPECT_EQ(rows->GetChild(6), panel->m_LevelMarker.Get());
    EXPECT_EQ(rows->GetChild(7)->name(), "PassInfoItem 4");
    EXPECT_EQ(rows->GetChild(33), panel->m_ExtraItem->gameObject());
    EXPECT_EQ(TextOf(Row(panel, 0), "LevelText"), "1");
    EXPECT_EQ(TextOf(Row(panel, 29), "LevelText"), "30");
    EXPECT_EQ(panel->m_LevelText->text(), "4");
    EXPECT_EQ(panel->m_NextLevelText->text(), "5");
    EXPECT_EQ(panel->m_ExpText->text(), "1234/5000");
    EXPECT_FLOAT_EQ(panel->m_ProgressSlider->value(), 1234.0f);
    EXPECT_FLOAT_EQ(panel->m_ProgressSlider->maxValue, 5000.0f);
    EXPECT_EQ(panel->m_SeasonText->text(), "SEASON 1");
    EXPECT_TRUE(Profile().TenPassCurrentIsStart());
}

TEST_F(TenPassPanelTest, NoMarkerOnceTheLastLevelRowIsReached)
{
    for (const int level : {29, 31}) {
        AtLevel(level);
        TenPassPanel* panel = OpenPanel();
        EXPECT_FALSE(panel->m_LevelMarker->activeSelf()) << level;
        Manager().CloseUI(panel);
        Settle();
    }
}

TEST_F(TenPassPanelTest, EverySlotShowsItsStateAndTheLineJoinsOnlyReachedStars)
{
    AtLevel(2);
    ASSERT_TRUE(Profile().ClaimTenPassReward(1, false));
    TenPassPanel* panel = OpenPanel();
    struct Case {
        int index;
        bool isPass;
        S state;
    };
    const Case cases[] = {{0, false, S::Unlocked}, {1, false, S::Awarded}, {2, false, S::Unlocked},
                          {3, false, S::Locked},   {0, true, S::Locked},    {2, true, S::Locked}};
    for (const Case& c : cases)
        EXPECT_EQ(Shown(Slot(panel, c.index, c.isPass)->m_Marks), c.state) << c.index << (c.isPass ? " pass" : " free");
    EXPECT_FALSE(Row(panel, 0)->GetComponent<PassInfoItem>()->m_LineObj->activeSelf());
    EXPECT_TRUE(Row(panel, 2)->GetComponent<PassInfoItem>()->m_LineObj->activeSelf());
    EXPECT_FALSE(Row(panel, 3)->GetComponent<PassInfoItem>()->m_LineObj->activeSelf());

    // Bought: every reached pass slot opens at once.
    Profile().SetTenPassGetPass();
    RunFrames(1);
    for (const int index : {0, 1, 2})
        EXPECT_EQ(Shown(Slot(panel, index, true)->m_Marks), S::Unlocked) << index;
    EXPECT_EQ(Shown(Slot(panel, 3, true)->m_Marks), S::Locked);
    EXPECT_FALSE(panel->m_GetPassBtn->gameObject()->activeSelf());
    EXPECT_TRUE(panel->m_PurchasedObj->activeSelf());
}

TEST_F(TenPassPanelTest, SlotsShowTheirCountsPicturesAndBoxes)
{
    struct Case {
        int index;
        bool isPass;
        const char* count;
        bool box;
    };
    // Row 0: 1 Hint / 2 Swap; row 1: 1 Swap / 1 Undo + 2 Hint; the fifth levels and 25 on are boxes.
    const Case cases[] = {{0, false, "x1", false}, {0, true, "x2", false}, {1, true, "", false},
                          {4, false, "x1", true},  {24, true, "x1", true}, {27, false, "x1", true}};
    TenPassPanel* panel = OpenPanel();
    for (const Case& c : cases) {
        TenPassItem* slot = Slot(panel, c.index, c.isPass);
        EXPECT_EQ(slot->m_CountText->text(), c.count) << c.index;
        EXPECT_EQ(slot->m_BoxImage->gameObject()->activeSelf(), c.box) << c.index;
        EXPECT_EQ(slot->m_PropImage->gameObject()->activeSelf(), !c.box) << c.index;
    }
    // One picture per combination: Hint alone is 2^3 - 1, Undo with Hint 2^0 + 2^3 - 1.
    EXPECT_EQ(Slot(panel, 0, false)->m_PropImage->sprite, Slot(panel, 0, false)->m_PropSprites[7]);
    EXPECT_EQ(Slot(panel, 1, true)->m_PropImage->sprite, Slot(panel, 1, true)->m_PropSprites[8]);
    EXPECT_FLOAT_EQ(Slot(panel, 1, true)->m_PropImage->transform()->localScale().x, 0.8f);
    EXPECT_FLOAT_EQ(Slot(panel, 0, true)->m_PropImage->transform()->localScale().x, 1.0f);
    EXPECT_EQ(Slot(panel, 29, true)->m_BoxImage->sprite, Slot(panel, 29, true)->m_BoxClosedSprites[2]);
}

TEST_F(TenPassPanelTest, ClaimingASlotGrantsItsPropsShowsThePopupAndMarksItCollected)
{
    AtLevel(4);
    const int hints = Profile().GetPropNum(PropType::Hint);
    const int shuffles = Profile().GetPropNum(PropType::Shuffle);
    TenPassPanel* panel = OpenPanel();
    TenPassItem* slot = Slot(panel, 4, false); // a box: 1 Shuffle, 1 Hint
    slot->m_Btn->gameObject()->GetComponent<Button>()->Press();
    RunFrames(1);

    EXPECT_EQ(Profile().GetPropNum(PropType::Hint), hints + 1);
    // Two props: the box shows the middle closed box until the popup has gone.
    EXPECT_EQ(slot->m_BoxImage->sprite, slot->m_BoxClosedSprites[1]);
    EXPECT_EQ(Profile().GetPropNum(PropType::Shuffle), shuffles + 1);
    EXPECT_TRUE(panel->m_HasRewarded);
    EXPECT_EQ(Shown(slot->m_Marks), S::Awarded);
    TenPassShowGetReward* popup = panel->m_ShowGetReward.Get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_TRUE(popup->m_RewardObjs[1]->activeSelf());
    EXPECT_TRUE(popup->m_RewardObjs[3]->activeSelf());
    EXPECT_FALSE(popup->m_RewardObjs[0]->activeSelf());
    EXPECT_EQ(popup->m_RewardTexts[1]->text(), "+1 Shuffle");
    EXPECT_EQ(popup->m_RewardTexts[3]->text(), "+1 Hint");
    RunFrames(20);
    EXPECT_NEAR(popup->m_BgImage->color.a, 0.8f, 1e-3f);
    EXPECT_FLOAT_EQ(popup->m_Rect->transform()->localScale().x, 1.0f);

    popup->m_GetBtn->gameObject()->GetComponent<Button>()->Press();
    RunFrames(25);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    // The popup's callback refreshed the slot: its box is open now.
    EXPECT_EQ(slot->m_BoxImage->sprite, slot->m_BoxOpenedSprites[0]);

    // A second tap on the claimed slot grants nothing.
    RunFrames(20);
    slot->m_Btn->gameObject()->GetComponent<Button>()->Press();
    RunFrames(1);
    EXPECT_EQ(Profile().GetPropNum(PropType::Hint), hints + 1);
    EXPECT_FALSE(popup->gameObject()->activeSelf());
}

TEST_F(TenPassPanelTest, ThePopupUsesOneColumnForUpToThreeTypesAndTwoForFour)
{
    struct Case {
        std::vector<RewardInfo> items;
        int columns;
        float scale;
    };
    const Case cases[] = {
        {{{RewardType::Hint, 1, 0}}, 1, 1.0f},
        {{{RewardType::Undo, 1, 0}, {RewardType::Hint, 2, 0}}, 1, 1.0f},
        {{{RewardType::Undo, 1, 0}, {RewardType::Swap, 1, 0}, {RewardType::Hint, 2, 0}}, 1, 0.9f},
        {{{RewardType::Undo, 2, 0}, {RewardType::Shuffle, 1, 0}, {RewardType::Swap, 3, 0}, {RewardType::Hint, 3, 0}}, 2, 1.0f},
    };
    TenPassPanel* panel = OpenPanel();
    TenPassShowGetReward* popup = panel->m_ShowGetReward.Get();
    for (const Case& c : cases) {
        bool closed = false;
        popup->Show(c.items, [&closed] { closed = true; });
        RunFrames(20);
        EXPECT_EQ(popup->m_Grid->constraintCount, c.columns) << c.items.size();
        EXPECT_FLOAT_EQ(popup->m_ContentRect->transform()->localScale().x, c.scale) << c.items.size();
        int rows = 0;
        for (const auto& row : popup->m_RewardObjs)
            rows += row->activeSelf() ? 1 : 0;
        EXPECT_EQ(rows, static_cast<int>(c.items.size()));
        popup->OnCollect();
        RunFrames(17);
        EXPECT_FALSE(closed) << "the callback waits for the popup to shrink";
        RunFrames(3);
        EXPECT_TRUE(closed);
        EXPECT_FALSE(popup->gameObject()->activeSelf());
    }
}

TEST_F(TenPassPanelTest, TheRewardTextsNameEachProp)
{
    EXPECT_EQ(TenPassShowGetReward::RewardText({RewardType::Undo, 3, 0}), "+3 Undo");
    EXPECT_EQ(TenPassShowGetReward::RewardText({RewardType::Shuffle, 1, 0}), "+1 Shuffle");
    EXPECT_EQ(TenPassShowGetReward::RewardText({RewardType::Swap, 2, 0}), "+2 Swap");
    EXPECT_EQ(TenPassShowGetReward::RewardText({RewardType::Hint, 6, 0}), "+6 Hint");
}

TEST_F(TenPassPanelTest, ALockedSlotOpensTheBubbleASecondTapThereClosesIt)
{
    AtLevel(0);
    TenPassPanel* panel = OpenPanel();
    Settle();
    TenPassShowReward* bubble = panel->m_ShowReward.Get();
    TenPassItem* slot = Slot(panel, 1, false); // 1 Swap, locked
    slot->OnClick();
    EXPECT_TRUE(bubble->IsShown());
    EXPECT_TRUE(bubble->m_IsPlayAni);
    // A tap while it grows changes nothing.
    slot->OnClick();
    RunFrames(20);
    EXPECT_TRUE(bubble->IsShown());
    EXPECT_FALSE(bubble->m_IsPlayAni);
    EXPECT_EQ(bubble->m_TitleText->text(), "Contains");
    EXPECT_TRUE(bubble->m_RewardObjs[2]->activeSelf());
    EXPECT_FALSE(bubble->m_RewardObjs[3]->activeSelf());
    EXPECT_EQ(bubble->m_RewardTexts[2]->text(), "x1");
    EXPECT_FALSE(bubble->m_BuyObj->activeSelf()) << "the free track offers nothing to buy";
    EXPECT_NEAR(platform::Vector3::Distance(bubble->m_CurPos, slot->m_Marks.m_PreviewPos->position()), 0.0f, 1e-3f);

    slot->OnClick();
    RunFrames(20);
    EXPECT_FALSE(bubble->IsShown());

    // Another slot moves it there; the pass track without the pass offers the pass.
    TenPassItem* box = Slot(panel, 4, true);
    box->OnClick();
    RunFrames(20);
    EXPECT_TRUE(bubble->IsShown());
    EXPECT_EQ(bubble->m_TitleText->text(), "Chance to get");
    EXPECT_TRUE(bubble->m_BuyObj->activeSelf());
    EventManager::Instance().TriggerEvent(EventNames::TENPASS_PURCHASE_SUCCESS);
    EXPECT_FALSE(bubble->m_BuyObj->activeSelf());
}

TEST_F(TenPassPanelTest, ScrollingTheListClosesTheBubble)
{
    AtLevel(0);
    TenPassPanel* panel = OpenPanel();
    Settle();
    Slot(panel, 2, false)->OnClick();
    RunFrames(20);
    ASSERT_TRUE(panel->m_ShowReward->IsShown());
    panel->m_ScrollRect->SetVerticalNormalizedPosition(0.5f);
    RunFrames(20);
    EXPECT_FALSE(panel->m_ShowReward->IsShown());
}

TEST_F(TenPassPanelTest, TheOfferOpensOnTheFirstVisitOfASeasonWithoutThePassOnly)
{
    AtLevel(0, 0, false);
    OpenPanel();
    Settle();
    EXPECT_TRUE(IsOpen(TenPassSaleDialog::Name));
    EXPECT_TRUE(Profile().TenPassCurrentIsShowPass());
    Manager().CloseUI(TenPassSaleDialog::Name);
    Manager().CloseUI(TenPassPanel::Name);
    Settle();

    OpenPanel();
    Settle();
    EXPECT_FALSE(IsOpen(TenPassSaleDialog::Name)) << "shown once this season";
    Manager().CloseUI(TenPassPanel::Name);
    Settle();

    // A new season offers it again, but not to an owner.
    Clock::SetNow(Evening().AddDays(15));
    OpenPanel();
    Settle();
    EXPECT_EQ(Profile().TenPassSeason(), 2);
    EXPECT_TRUE(IsOpen(TenPassSaleDialog::Name));
    Manager().CloseUI(TenPassSaleDialog::Name);
    Manager().CloseUI(TenPassPanel::Name);
    Settle();

    Clock::SetNow(Evening().AddDays(30));
    Profile().UpdatePassTime(false);
    Profile().SetTenPassGetPass();
    OpenPanel();
    Settle();
    EXPECT_FALSE(IsOpen(TenPassSaleDialog::Name));
}

TEST_F(TenPassPanelTest, TheOfferLiftsTheTitleAboveItselfUntilItHasClosed)
{
    AtLevel(0);
    TenPassPanel* panel = OpenPanel();
    Settle();
    panel->m_GetPassBtn->gameObject()->GetComponent<Button>()->Press();
    RunFrames(2);
    auto* layer = panel->m_TitleObj->GetComponent<Canvas>();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->overrideSorting);
    EXPECT_EQ(layer->sortingLayerName, "Dialog");
    EXPECT_EQ(layer->sortingOrder, 1);
    Manager().CloseUI(TenPassSaleDialog::Name);
    RunFrames(5);
    EXPECT_NE(panel->m_TitleObj->GetComponent<Canvas>(), nullptr) << "still closing";
    Settle();
    EXPECT_EQ(panel->m_TitleObj->GetComponent<Canvas>(), nullptr);
}

TEST_F(TenPassPanelTest, OpeningAndClosingAreReported)
{
    TakeReports();
    TenPassPanel* panel = OpenPanel();
    Settle();
    EXPECT_EQ(Count(TakeReports(), "Show_TenPass_Panel"), 1);
    panel->m_CloseBtn->gameObject()->GetComponent<Button>()->Press();
    Settle();
    EXPECT_EQ(Count(TakeReports(), "Close_TenPass_Panel"), 1);
    EXPECT_FALSE(IsOpen(TenPassPanel::Name));
}

TEST_F(TenPassPanelTest, TheCountdownShowsWholeDaysAndHoursLeft)
{
    EXPECT_EQ(TenPassPanel::RemainingText(2 * 86400.0 + 5 * 3600.0 + 30 * 60.0), "Season ends in: 2D 5H");
    EXPECT_EQ(TenPassPanel::RemainingText(59.0), "Season ends in: 0D 0H");
    EXPECT_EQ(TenPassPanel::RemainingText(-10.0), "Season ends in: 0D 0H");
    EXPECT_EQ(TenPassPanel::RemainingText(14 * 86400.0), "Season ends in: 14D 0H");

    // Season 1 ends at midnight on March 18th: 2 days, 5 hours and 30 minutes before that.
    Profile();
    Clock::SetNow(DateTime(2026, 3, 15, 18, 30, 0, 0, DateTimeKind::Local));
    TenPassPanel* panel = OpenPanel();
    EXPECT_EQ(panel->m_TimeText->text(), "Season ends in: 2D 5H");
    // It follows the clock a minute at a time.
    Clock::SetNow(DateTime(2026, 3, 15, 19, 0, 30, 0, DateTimeKind::Local));
    RunFrames(61 * 60);
    EXPECT_EQ(panel->m_TimeText->text(), "Season ends in: 2D 4H");
}

TEST_F(TenPassPanelTest, ASeasonEndingWhileThePanelIsOpenTurnsItToTheNewSeason)
{
    AtLevel(3);
    ASSERT_TRUE(Profile().ClaimTenPassReward(2, false));
    Clock::SetNow(DateTime(2026, 3, 17, 23, 59, 30, 0, DateTimeKind::Local));
    TenPassPanel* panel = OpenPanel();
    Settle();
    ASSERT_EQ(Shown(Slot(panel, 2, false)->m_Marks), S::Awarded);
    Clock::SetNow(DateTime(2026, 3, 18, 0, 0, 30, 0, DateTimeKind::Local));
    RunFrames(3 * 60 * 60);
    EXPECT_EQ(Profile().TenPassSeason(), 2);
    EXPECT_EQ(panel->m_SeasonText->text(), "SEASON 2");
    EXPECT_EQ(panel->m_TimeText->text(), "Season ends in: 13D 23H");
    EXPECT_EQ(panel->m_LevelText->text(), "1");
    EXPECT_EQ(Shown(Slot(panel, 0, false)->m_Marks), S::Unlocked);
    EXPECT_EQ(Shown(Slot(panel, 2, false)->m_Marks), S::Locked);
    EXPECT_EQ(panel->m_ItemParent->GetChild(3), panel->m_LevelMarker.Get());
}

TEST_F(TenPassPanelTest, TheExtraRowClaimsOneExtraPerLevelAboveThirty)
{
    AtLevel(31);
    for (int index = 0; index < TenPassInfo::LevelRowNum; ++index)
        ASSERT_TRUE(Profile().ClaimTenPassReward(index, false));
    TenPassPanel* panel = OpenPanel();
    PassExtraItem* extra = panel->m_ExtraItem.Get();
    EXPECT_EQ(Shown(extra->m_Marks), S::Unlocked);
    EXPECT_NE(extra->m_MessageText->text().find("(0 claimed already)"), std::string::npos);
    for (int claim = 1; claim <= 2; ++claim) {
        extra->OnClick();
        RunFrames(1);
        EXPECT_TRUE(panel->m_ShowGetReward->gameObject()->activeSelf());
        panel->m_ShowGetReward->OnCollect();
        RunFrames(30);
    }
    EXPECT_EQ(Profile().GetPassExtraNum(), 2);
    EXPECT_EQ(Shown(extra->m_Marks), S::Awarded);
    EXPECT_NE(extra->m_MessageText->text().find("(2 claimed already)"), std::string::npos);
    // Nothing more to claim until level 32: a tap previews the random props.
    extra->OnClick();
    RunFrames(20);
    EXPECT_EQ(Profile().GetPassExtraNum(), 2);
    EXPECT_TRUE(panel->m_ShowReward->IsShown());
    EXPECT_EQ(panel->m_ShowReward->m_TitleText->text(), "Chance to get");
}

TEST_F(TenPassPanelTest, TheGetPassButtonClosesTheBubbleAndOffersThePassAsTheBubbleDoes)
{
    AtLevel(0);
    TenPassPanel* panel = OpenPanel();
    Settle();
    TenPassShowReward* bubble = panel->m_ShowReward.Get();
    Slot(panel, 4, true)->OnClick();
    RunFrames(20);
    ASSERT_TRUE(bubble->m_BuyObj->activeSelf());
    bubble->m_BuyBtn->gameObject()->GetComponent<Button>()->Press();
    RunFrames(1);
    EXPECT_TRUE(IsOpen(TenPassSaleDialog::Name)) << "from the bubble";
    Manager().CloseUI(TenPassSaleDialog::Name);
    Settle();

    ASSERT_TRUE(bubble->IsShown());
    Click(panel->gameObject(), "GetPassBtn");
    EXPECT_TRUE(IsOpen(TenPassSaleDialog::Name)) << "from the panel";
    RunFrames(20);
    EXPECT_FALSE(bubble->IsShown());
}

TEST_F(TenPassPanelTest, ClosingAfterAClaimAsksForAReviewOnlyFromTheSecondClaimOfTheSeason)
{
    StartManager();
    platform::ReviewManager::Reset();
    FirebaseRemoteConfig::Instance();
    platform::AnalyticsServices::FirebaseRemoteConfig().SetDefaults({{FirebaseRemoteConfig::review_show_state, true}});
    struct Case {
        const char* name;
        int claimedBefore;
        bool claimNow;
        bool asks;
    };
    const Case cases[] = {
        {"the first claim of the season", 0, true, false},
        {"no claim during the visit", 2, false, false},
        {"a second claim", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Profile().UpdatePassTime(true);
        AtLevel(3);
        PlayerPrefsUtil::DeleteKey(GameDefine::ReviewStateKey);
        for (int index = 0; index < c.claimedBefore; ++index)
            ASSERT_TRUE(Profile().ClaimTenPassReward(index, false));
        TenPassPanel* panel = OpenPanel();
        Settle();
        if (c.claimNow) {
            Slot(panel, 3, false)->OnClick();
            RunFrames(1);
            panel->m_ShowGetReward->OnCollect();
            Settle();
        }
        const int requests = platform::ReviewManager::RequestCount();
        TakeReports();
        Click(panel->gameObject(), "CloseBtn");
        Settle();
        EXPECT_EQ(platform::ReviewManager::RequestCount() - requests, c.asks ? 1 : 0);
        EXPECT_EQ(Count(TakeReports(), "ShowReviewDialog param=Complete_Home"), c.asks ? 1 : 0);
    }
}

TEST_F(TenPassPanelTest, TheBannerHidesWhileThePanelIsUpAndReturnsOnlyOnTheClassicAndDynamicScreens)
{
    StartManager();
    struct Case {
        pairwell::Scene scene;
        bool returns;
    };
    const Case cases[] = {{pairwell::Scene::Game, true},
                          {pairwell::Scene::DynamicGame, true},
                          {pairwell::Scene::SurvivalGame, false},
                          {pairwell::Scene::Home, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.scene));
        SceneController::Instance().CurrentScene = c.scene;
        m_Ads->m_Calls.clear();
        TenPassPanel* panel = OpenPanel();
        EXPECT_EQ(Banners(false), 1);
        Manager().CloseUI(panel);
        Settle();
        ASSERT_FALSE(IsOpen(TenPassPanel::Name));
        EXPECT_EQ(Banners(true), c.returns ? 1 : 0);
    }
}

} // namespace
} // namespace pairwell
