#include "PassWindowFixture.h"

#include "pass/TenPassSaleDialog.h"
#include "pass/TenPassStartDialog.h"
#include "pass/TenPassSuccessDialog.h"
#include "shop/IapWrapper.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace passtest;

class TenPassDialogsTest : public PassWindowTest {
protected:
    static UIBase* Open(const char* name)
    {
        UIBase* window = Manager().ShowUI(name);
        EXPECT_NE(window, nullptr) << name;
        RunFrames(1);
        return window;
    }
};

TEST_F(TenPassDialogsTest, EveryWindowOpensByNameAndTheBackKeyClosesIt)
{
    for (const char* name : {TenPassPanel::Name, TenPassSaleDialog::Name, TenPassStartDialog::Name,
                             TenPassSuccessDialog::Name}) {
        UIBase* window = Open(name);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->EscapeType, WindowEscapeType::Close) << name;
        EXPECT_NE(window->m_Content.Get(), nullptr) << name;
        EXPECT_EQ(window->UiType, std::string(name) == TenPassPanel::Name ? UIType::Panel : UIType::Dialog) << name;
        Manager().CloseUI(name);
        Settle();
        EXPECT_FALSE(IsOpen(name));
    }
}

TEST_F(TenPassDialogsTest, TheOfferMarksItselfShownAndBuyingGoesToTheStoreFromItsPlace)
{
    TakeReports();
    UIBase* offer = Open(TenPassSaleDialog::Name);
    EXPECT_TRUE(Profile().TenPassCurrentIsShowPass());
    EXPECT_EQ(Count(TakeReports(), "Show_TenPassSale_Panel"), 1);
    EXPECT_EQ(static_cast<TenPassSaleDialog*>(offer)->m_ProductId, "tp_pass");
    testsupport::LogCapture log;
    Click(offer->gameObject(), "BuyBtn");
    EXPECT_TRUE(log.Contains("BuyProduct", platform::LogLevel::Info));
    EXPECT_TRUE(log.Contains("tp_pass from TenPassDialog: Not Init", platform::LogLevel::Warning));
    EXPECT_EQ(Count(TakeReports(), "Click_Shop_Purchase"), 1);
    EXPECT_FALSE(Profile().TenPassIsGetPass()) << "nothing is granted without a purchase";
    Click(offer->gameObject(), "CloseBtn");
    Settle();
    EXPECT_FALSE(IsOpen(TenPassSaleDialog::Name));
}

TEST_F(TenPassDialogsTest, TheOfferBuysThroughTheGatewayWhichStopsWhileTheStoreIsNotReady)
{
    auto* gateway = GameObject::Create("IapWrapper")->AddComponent<IapWrapper>();
    RunFrames(1);
    ASSERT_FALSE(gateway->IsInitialized());
    UIBase* offer = Open(TenPassSaleDialog::Name);
    EXPECT_EQ(TextOf(offer->gameObject(), "PriceText"), gateway->GetProductPriceString("tp_pass"));
    EXPECT_FALSE(TextOf(offer->gameObject(), "PriceText").empty());
    testsupport::LogCapture log;
    Click(offer->gameObject(), "BuyBtn");
    EXPECT_TRUE(log.Contains("BuyProduct", platform::LogLevel::Info));
    EXPECT_TRUE(log.Contains("Not Init", platform::LogLevel::Info));
    EXPECT_FALSE(gateway->PurchaseInProgress());
    EXPECT_TRUE(IsOpen(TenPassSaleDialog::Name)) << "nothing is shown to the player";
}

TEST_F(TenPassDialogsTest, TheSeasonStartShowsOnceFromTheSecondSeasonOn)
{
    Profile();
    EXPECT_FALSE(TenPassStartDialog::ShowIfNewSeason()) << "the first season needs no news";
    Clock::SetNow(Evening().AddDays(15));
    ASSERT_TRUE(TenPassStartDialog::ShowIfNewSeason());
    RunFrames(1);
    EXPECT_EQ(TextOf(Manager().GetUI(TenPassStartDialog::Name)->gameObject(), "SeasonText"), "SEASON 2");
    EXPECT_TRUE(Profile().TenPassCurrentIsStart());
    int started = 0;
    EventManager::Instance().RegisterEvent(EventNames::TENPASS_START_SEASON_ANI,
                                           EventDelegateCallback(this, &started, [&started](const EventInfo&) { ++started; }));
    Settle();
    Click(Manager().GetUI(TenPassStartDialog::Name)->gameObject(), "ConfirmBtn");
    RunFrames(10);
    EXPECT_EQ(started, 0) << "raised once it has flown off";
    Settle();
    EXPECT_EQ(started, 1);
    EXPECT_FALSE(IsOpen(TenPassStartDialog::Name));
    EXPECT_FALSE(TenPassStartDialog::ShowIfNewSeason());
}

TEST_F(TenPassDialogsTest, TheSeasonStartFliesIntoItsTargetAsItCloses)
{
    Clock::SetNow(Evening());
    Profile();
    Clock::SetNow(Evening().AddDays(15));
    ASSERT_TRUE(TenPassStartDialog::ShowIfNewSeason());
    Settle();
    auto* dialog = static_cast<TenPassStartDialog*>(Manager().GetUI(TenPassStartDialog::Name));
    const platform::Vector3 target = dialog->m_TargetRect->position();
    const float way = platform::Vector3::Distance(dialog->m_Content->position(), target);
    ASSERT_GT(way, 100.0f);
    Manager().CloseUI(dialog);
    RunFrames(15);
    EXPECT_LT(platform::Vector3::Distance(dialog->m_Content->position(), target), way * 0.95f) << "on its way";
    RunFrames(14); // just before the end of the 0.5 s flight
    EXPECT_LT(platform::Vector3::Distance(dialog->m_Content->position(), target), way * 0.15f);
    EXPECT_LT(dialog->m_Content->localScale().x, 0.15f);
}

TEST_F(TenPassDialogsTest, TheThanksGoOnAtATapAndTheirHintFadesInAndOutAfterASecond)
{
    UIBase* thanks = Open(TenPassSuccessDialog::Name);
    auto* dialog = static_cast<TenPassSuccessDialog*>(thanks);
    const float shown = dialog->m_TapText->color.a;
    RunFrames(55);
    EXPECT_FLOAT_EQ(dialog->m_TapText->color.a, shown) << "waits a second";
    RunFrames(62);
    EXPECT_LT(dialog->m_TapText->color.a, 0.1f);
    RunFrames(60);
    EXPECT_GT(dialog->m_TapText->color.a, shown - 0.1f) << "and comes back";
    Click(thanks->gameObject(), "ContinueBtn");
    Settle();
    EXPECT_FALSE(IsOpen(TenPassSuccessDialog::Name));
}

} // namespace
} // namespace pairwell
