/*
 * Exercises PurchaseManager from catalogue to reports, using a small price list instead of the
 * shipped one. The fixture writes that list to a temp folder and points the asset root at it
 * before a test body first touches the manager, which is created on demand. Purchase records take
 * two ways in: written to the preferences and loaded with InitPurchaseData, or granted through the
 * purchase success event of a started run. The results are read back from the manager's lists and
 * totals, the open windows, the prop counts and the recorded analytics reports.
 */
#include "analytics/FirebaseRemoteConfig.h"
#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/resources/AssetPath.h"
#include "platform/sdk/FirebaseRemoteConfigService.h"
#include "platform/storage/PlayerPrefs.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shop/ShopFixture.h"
#include "support/LogCapture.h"

#include <fmt/format.h>

#include <fstream>

namespace pairwell::shop_test {
namespace {

// A catalogue of the test's own: prices chosen for the milestone thresholds.
constexpr const char* Catalogue = R"({"m_List": [
  {"m_ID": "pack_a", "m_Title": "Pack A", "m_HintNum": 3, "m_UndoNum": 1, "m_Price": 0.5, "m_Type": 0, "m_SaleType": 0},
  {"m_ID": "five", "m_Title": "Five", "m_ShuffleNum": 2, "m_Price": 5, "m_Type": 0, "m_SaleType": 0},
  {"m_ID": "bundle_a", "m_Title": "Bundle", "m_SwapNum": 4, "m_Price": 20, "m_Type": 0, "m_SaleType": 10},
  {"m_ID": "push_1", "m_Title": "Push 1", "m_HintNum": 1, "m_Price": 0.99, "m_Type": 0, "m_SaleType": 5},
  {"m_ID": "push_2", "m_Title": "Push 2", "m_HintNum": 2, "m_Price": 0.99, "m_Type": 0, "m_SaleType": 5},
  {"m_ID": "tp_pass", "m_Title": "Pass", "m_Price": 4.99, "m_Type": 0, "m_SaleType": 11},
  {"m_ID": "pack_a", "m_Title": "Repeat", "m_HintNum": 99, "m_Price": 99, "m_Type": 0, "m_SaleType": 0},
  {"m_ID": "odd", "m_Title": "Odd", "m_HintNum": 1, "m_Price": 1, "m_Type": 0, "m_SaleType": 42}
]})";

// Adds its own asset folder to ShopFixture, so prices, sale types and ids are fixed by the test. A
// test that only needs records or totals can skip StartRun, because Manager() creates the manager
// on first use.
class PurchaseManagerTest : public ShopFixture {
protected:
    void SetUp() override
    {
        ShopFixture::SetUp();
        // The stream is a temporary, so it is flushed and closed at the end of this statement. The
        // file is complete before the asset root moves to its folder.
        std::ofstream(m_Assets / "store_sales.json") << Catalogue;
        platform::AssetPath::SetRoot(m_Assets.Path());
    }
    void TearDown() override
    {
        // The base ends the run and destroys the managers while the temp root is still in place.
        // The root is then put back, because it is shared by the process and a later test would
        // otherwise look in this test's folder.
        ShopFixture::TearDown();
        platform::AssetPath::SetRoot(PAIRWELL_ASSETS_DIR);
    }

    static PurchaseManager& Manager() { return PurchaseManager::Instance(); }

    // Records as the store would have left them, then a fresh load.
    static void StoreRecords(const std::vector<std::string>& ids, const platform::DateTime& time)
    {
        // Each record is turned into text by PurchaseData itself, so the stored form matches what
        // the loader expects. Every id gets the same time, which puts all the records on one day
        // for the daily totals.
        std::vector<std::string> texts;
        for (const std::string& id : ids)
            texts.push_back(PurchaseData{id, time}.ToString());
        PlayerPrefsUtil::SetStringList(GameDefine::PurchaseDataListKey, texts);
        Manager().InitPurchaseData();
    }

    // After the configuration's own defaults, which it sets when first used.
    static void SetRemote(const std::string& key, double value)
    {
        FirebaseRemoteConfig::Instance();
        platform::AnalyticsServices::FirebaseRemoteConfig().SetDefaults({{key, value}});
    }

    test::TempFolder m_Assets{"pairwell_shop_assets"};
};

TEST_F(PurchaseManagerTest, SplitsTheCatalogueIntoShopAndSaleListsAndRefusesARepeatedId)
{
    // The capture has to start before the manager is first used, since the repeated id and the
    // unknown sale type are logged while the catalogue is being read.
    testsupport::LogCapture log;
    PurchaseManager& manager = Manager();
    std::vector<std::string> shop;
    for (const ProductData& product : manager.GetShopProductList())
        shop.push_back(product.m_ID);
    // Sale types 0, 10 and 11 land in the shop list, in catalogue order, while type 5 and the
    // unknown 42 go to the sale list. The second pack_a, with 99 hints, appears in neither.
    EXPECT_EQ(shop, (std::vector<std::string>{"pack_a", "five", "bundle_a", "tp_pass"}));
    EXPECT_EQ(manager.GetSaleList(), (std::vector<std::string>{"push_1", "push_2", "odd"}));
    EXPECT_EQ(manager.GetProductData("pack_a")->m_HintNum, 3) << "the first of a repeated id stays";
    EXPECT_TRUE(log.Contains("'pack_a' is repeated", platform::LogLevel::Error));
    EXPECT_TRUE(log.Contains("unknown sale type 42", platform::LogLevel::Warning));
    // An unknown sale type does not drop the product: 42 is warned about and the entry is kept as
    // a plain Sale.
    EXPECT_EQ(manager.GetProductData("odd")->m_SaleType, SaleType::Sale);
    // Two products share this sale type. The single lookup returns the earlier one in the
    // catalogue, the list lookup returns both.
    EXPECT_EQ(manager.GetProduct(SaleType::PushHint)->m_ID, "push_1");
    EXPECT_EQ(manager.GetProductList(SaleType::PushHint).size(), 2u);
    EXPECT_EQ(manager.GetProduct(SaleType::BDSwap), nullptr);
    EXPECT_EQ(manager.GetProductData(""), nullptr);
    EXPECT_EQ(manager.GetDefaultPrice("nothing"), 0.0);
    EXPECT_EQ(manager.GetTenPassID(), "tp_pass");
}

TEST_F(PurchaseManagerTest, RecordsSaveAndLoadBackInOrderAndUnreadablePiecesCountNothing)
{
    const platform::DateTime t1(2026, 3, 1, 8, 0, 0, 0, platform::DateTimeKind::Local);
    const platform::DateTime t2(2026, 3, 4, 9, 15, 30, 0, platform::DateTimeKind::Local);
    PurchaseManager& manager = Manager();
    PlayerPrefsUtil::SetStringList(GameDefine::PurchaseDataListKey,
                                   {PurchaseData{"pack_a", t1}.ToString(), PurchaseData{"five", t2}.ToString()});
    manager.InitPurchaseData();
    manager.SetIsPurchaseUser(true);
    // With the seeded key gone, the next load can only find what SavePurchaseData wrote, so the
    // checks below cover the save as well as the load.
    platform::PlayerPrefs::DeleteKey(GameDefine::PurchaseDataListKey);
    manager.SavePurchaseData();
    manager.InitPurchaseData();
    ASSERT_EQ(manager.GetPurchasedList().size(), 2u);
    EXPECT_EQ(manager.GetPurchasedList()[0].m_ID, "pack_a");
    EXPECT_EQ(manager.GetPurchasedList()[0].m_Time, t1);
    EXPECT_EQ(manager.GetPurchasedList()[1].m_ID, "five");
    EXPECT_EQ(manager.GetPurchasedList()[1].m_Time, t2);
    EXPECT_EQ(manager.GetLastPurchaseData()->m_ID, "five");

    testsupport::LogCapture log;
    platform::PlayerPrefs::SetString(GameDefine::PurchaseDataListKey, "five,not a time,,pack_a");
    manager.InitPurchaseData();
    // The list still has two entries, but they are worth 0.0 although five and pack_a cost 5 and
    // 0.5. An entry that cannot be read adds nothing to the totals.
    EXPECT_EQ(manager.GetPurchasedList().size(), 2u);
    EXPECT_EQ(manager.GetTotalPurchaseValue(), 0.0);
    EXPECT_TRUE(log.Contains("unreadable", platform::LogLevel::Warning));
    // The pieces move to a key of their own and the main key is emptied. Left in place, the lone
    // pack_a at the end could be joined to the next record written after it. The blank piece
    // between the two commas is not carried over.
    EXPECT_EQ(platform::PlayerPrefs::GetString(PurchaseManager::UnreadablePurchaseDataKey), "five,not a time,pack_a")
        << "kept as it was";
    EXPECT_TRUE(platform::PlayerPrefs::GetString(GameDefine::PurchaseDataListKey).empty());
    manager.GrantPurchase("pack_a", false);
    // Loading again replaces the list in memory, so the single record found here shows that
    // GrantPurchase had already written it to the preferences.
    manager.InitPurchaseData();
    ASSERT_EQ(manager.GetPurchasedList().size(), 1u) << "a new record is not paired with an unreadable piece";
    EXPECT_EQ(manager.GetPurchasedList()[0].m_ID, "pack_a");
    EXPECT_TRUE(PurchaseData::FromString("").m_ID.empty());
    EXPECT_TRUE(PurchaseData::FromString("pack_a").m_ID.empty());
}

TEST_F(PurchaseManagerTest, TwoPurchasesOfOneProductTodayCountTwiceInTheDailyValue)
{
    const auto yesterday = StartTime().AddDays(-1);
    // The two records of five are identical in id and time and must not be merged. Today gives 5 +
    // 5 = 10, and yesterday's bundle_a at 20 joins only the overall total, 30.
    PlayerPrefsUtil::SetStringList(GameDefine::PurchaseDataListKey,
                                   {PurchaseData{"five", StartTime()}.ToString(), PurchaseData{"five", StartTime()}.ToString(),
                                    PurchaseData{"bundle_a", yesterday}.ToString()});
    Manager().InitPurchaseData();
    EXPECT_DOUBLE_EQ(Manager().GetDailyTotalPurchaseValue(), 10.0);
    EXPECT_DOUBLE_EQ(Manager().GetTotalPurchaseValue(), 30.0);
}

struct GrantCase {
    const char* id;
    const char* window;
};

class GrantWindowTest : public PurchaseManagerTest, public ::testing::WithParamInterface<GrantCase> {};

TEST_P(GrantWindowTest, ASuccessfulPurchaseClosesTheShopAndOpensTheWindowOfItsSaleType)
{
    // StartRun creates the PurchaseManager, which has to exist before the event is triggered to
    // react to it. The event is raised directly, without a purchase through the store.
    StartRun();
    m_Gateway->isRestore = false;
    UIManager::Instance().ShowUI("ShopPanel");
    EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_PURCHASE_SUCCESS, std::string(GetParam().id));
    RunFrames(1);
    // Comparing the whole list proves two things at once: the expected window is open and
    // ShopPanel is no longer there.
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{GetParam().window});
    EXPECT_EQ(PlayerDataModule::Instance().TenPassIsGetPass(), std::string(GetParam().id) == "tp_pass");
}

// Sale type 5 (push_1) shares its window with type 10 (bundle_a), while types 0 and 11 have their
// own. The ids double as test names, so they may hold only letters, digits and underscores, and
// must differ.
INSTANTIATE_TEST_SUITE_P(Cases, GrantWindowTest,
                         ::testing::Values(GrantCase{"pack_a", "PurchaseSuccessDialog"},
                                           GrantCase{"bundle_a", "BundlePurchaseSuccessDialog"},
                                           GrantCase{"push_1", "BundlePurchaseSuccessDialog"},
                                           GrantCase{"tp_pass", "TenPassSuccessDialog"}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(PurchaseManagerTest, AGrantAddsThePropsOfTheProductAndAnUnknownIdGrantsNothing)
{
    StartRun();
    m_Gateway->isRestore = false;
    EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_PURCHASE_SUCCESS, std::string("pack_a"));
    // Exact counts work because ZeroProps cleared the starting props: the first pack_a entry
    // grants 3 hints and 1 undo.
    EXPECT_EQ(Props(PropType::Hint), 3);
    EXPECT_EQ(Props(PropType::Undo), 1);
    EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_PURCHASE_SUCCESS, std::string("unknown"));
    // The event may also arrive without an argument. Like the unknown id, it must leave no record
    // and open no second window.
    EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_PURCHASE_SUCCESS);
    EXPECT_EQ(Manager().GetPurchasedList().size(), 1u);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"PurchaseSuccessDialog"});
}

struct MilestoneCase {
    const char* name;
    std::vector<std::string> records;
    std::vector<std::string> sent;    // reports that must be there
    std::vector<std::string> notSent; // and those that must not
};

class MilestoneTest : public PurchaseManagerTest, public ::testing::WithParamInterface<MilestoneCase> {};

// One LogIAPLevel call is checked per case. Revenue levels are reached at equality, while the
// purchase totals and the daily milestone need a value above their threshold. The value -1 for
// top30 switches that milestone off.
TEST_P(MilestoneTest, AreSentAtTheirExactThresholds)
{
    SetRemote(FirebaseRemoteConfig::config_iap_revenue_small, 5.0);
    SetRemote(FirebaseRemoteConfig::config_iap_revenue_medium, 10.0);
    SetRemote(FirebaseRemoteConfig::config_iap_revenue_large, 20.0);
    SetRemote(FirebaseRemoteConfig::aeo_daily_purchase_value_top50, 5.0);
    SetRemote(FirebaseRemoteConfig::aeo_daily_purchase_value_top30, -1.0);
    StoreRecords(GetParam().records, StartTime());
    // Drops whatever was reported during setup and loading, so the counts belong to the one call
    // below.
    m_Reports.clear();
    Manager().LogIAPLevel();
    for (const std::string& name : GetParam().sent)
        EXPECT_EQ(CountOf(name), 1) << name;
    for (const std::string& name : GetParam().notSent)
        EXPECT_EQ(CountOf(name), 0) << name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MilestoneTest,
    ::testing::Values(
        MilestoneCase{"ExactlyFive", {"five"}, {"Level:SmallIAP"},
                      {"aeo_total_purchase_5", "Level:MediumIAP", "aeo_daily_purchase_top50", "aeo_daily_purchase_top30"}},
        MilestoneCase{"JustOverFive", {"five", "pack_a"}, {"aeo_total_purchase_5", "Milestone:Total5", "aeo_daily_purchase_top50", "Milestone:Top50"},
                      {"aeo_total_purchase_10", "aeo_daily_purchase_top30", "Milestone:Top30"}},
        MilestoneCase{"Twenty", {"bundle_a"}, {"Level:LargeIAP", "aeo_total_purchase_5", "aeo_total_purchase_10"},
                      {"Level:MediumIAP", "Level:SmallIAP", "aeo_total_purchase_20"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PurchaseManagerTest, LevelsJumpedPastComeOnePerCallLargestFirstAndDailyMilestonesOncePerDay)
{
    SetRemote(FirebaseRemoteConfig::aeo_daily_purchase_value_top50, 1.0);
    // Three bundles make 60, enough to pass every level at once. Four calls then yield large,
    // medium, small and no further level, so a level already sent is not sent again.
    StoreRecords({"bundle_a", "bundle_a", "bundle_a"}, StartTime());
    m_Reports.clear();
    Manager().LogIAPLevel();
    Manager().LogIAPLevel();
    Manager().LogIAPLevel();
    Manager().LogIAPLevel();
    std::vector<std::string> levels;
    for (const Report& report : m_Reports)
        if (report.name.rfind("Level:", 0) == 0)
            levels.push_back(report.name);
    EXPECT_EQ(levels, (std::vector<std::string>{"Level:LargeIAP", "Level:MediumIAP", "Level:SmallIAP"}));
    EXPECT_EQ(CountOf("aeo_daily_purchase_top50"), 1);
    EXPECT_EQ(CountOf("aeo_total_purchase_20"), 4) << "totals repeat on every call";
}

TEST_F(PurchaseManagerTest, ADailyMilestoneSwitchedOffIsNeverSent)
{
    SetRemote(FirebaseRemoteConfig::aeo_daily_purchase_value_top50, -1.0);
    // Five bundles make 100 today, far above -1. A plain comparison with the threshold would send
    // the milestone, so the negative value has to be treated as off, and the day's sent flag must
    // stay unset too.
    StoreRecords({"bundle_a", "bundle_a", "bundle_a", "bundle_a", "bundle_a"}, StartTime());
    m_Reports.clear();
    Manager().LogIAPLevel();
    EXPECT_EQ(CountOf("aeo_daily_purchase_top50"), 0);
    EXPECT_FALSE(PlayerPrefsUtil::GetBool(GameDefine::AeoDailyPurchaseTop50Key, false));
}

} // namespace
} // namespace pairwell::shop_test
