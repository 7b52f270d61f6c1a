#include "HomeFixture.h"

#include "pass/PassWindows.h"
#include "pass/TenPassStartDialog.h"
#include "shell/UIManager.h"

#include <gtest/gtest.h>

namespace pairwell {
namespace {

using namespace hometest;

class HomeSeasonStartTest : public HomeTest {
protected:
    void SetUp() override
    {
        HomeTest::SetUp();
        PassWindows::RegisterTemplates();
    }
    void TearDown() override
    {
        PassWindows::UnregisterTemplates();
        HomeTest::TearDown();
    }

    static bool StartShown() { return UIManager::Instance().GetUI(TenPassStartDialog::Name) != nullptr; }
};

TEST_F(HomeSeasonStartTest, AReturningPlayerEnteringHomeInANewSeasonIsToldOnce)
{
    // Season 1 began with the player's first start: nothing to tell.
    Launch();
    EXPECT_FALSE(StartShown());

    platform::Clock::SetNow(Now().AddDays(15));
    ShowHome();
    ASSERT_TRUE(StartShown()) << "season 2 has begun";
    EXPECT_EQ(PlayerDataModule::Instance().TenPassSeason(), 2);
    EXPECT_TRUE(PlayerDataModule::Instance().TenPassCurrentIsStart());
    UIManager::Instance().CloseUI(TenPassStartDialog::Name);
    RunFrames(60);

    ShowHome();
    EXPECT_FALSE(StartShown()) << "once a season";
}

TEST_F(HomeSeasonStartTest, APlayerWhoOpenedThePassThisSeasonIsNotToldAgain)
{
    Launch();
    platform::Clock::SetNow(Now().AddDays(15));
    PlayerDataModule::Instance().UpdatePassTime(false);
    PlayerDataModule::Instance().SetTenPassCurrentIsStart(true); // as the panel does when it opens
    ShowHome();
    EXPECT_FALSE(StartShown());
}

} // namespace
} // namespace pairwell
