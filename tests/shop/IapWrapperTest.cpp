/*
 * Runs whole purchases against a simulated store and checks that paid goods are granted once,
 * however the run ends. StartRun, EndRun and Restart play the life of the game, while the store
 * keeps its own ledger across runs, in which a transaction goes from Paid to Confirmed. A Paid
 * entry is delivered again at the next start, so the tests compare that ledger with the props, the
 * purchase list, the windows and the reports. Store tweaks and ledger edits have to be made before
 * a run starts to have an effect on it.
 */
#include "ads/AdsFixture.h"
#include "ads/AdsWrapper.h"
#include "data/GameDefine.h"
#include "platform/sdk/ReceiptSignature.h"
#include "platform/storage/PlayerPrefs.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shop/GrantedTransactions.h"
#include "shop/ShopFixture.h"
#include "support/LogCapture.h"

#include <fstream>

namespace pairwell::shop_test {
namespace {

using platform::StoreTransaction;
using State = StoreTransaction::State;

class IapWrapperTest : public ShopFixture {
protected:
    // Rewrites the store's ledger with one more line, as a hand editing its file would.
    void AppendLedgerLine(const StoreTransaction& transaction)
    {
        // Opened for appending, so the earlier lines stay. The tests call this between EndRun and
        // StartRun, and the stream closes on return, so the line is in the file when the next run
        // reads it.
        std::ofstream out(m_Folder / "TestStore" / platform::SimulatedStoreSettings::LedgerFileName, std::ios::app);
        out << transaction.ToLine() << '\n';
    }
};

TEST_F(IapWrapperTest, APackBoughtFromTheShopIsGrantedOnceRecordedReportedAndConfirmed)
{
    StartRun();
    Buy("tp_hint_3");

    EXPECT_EQ(Props(PropType::Hint), 20);
    ASSERT_EQ(PurchaseManager::Instance().GetPurchasedList().size(), 1u);
    EXPECT_TRUE(PurchaseManager::Instance().IsPurchaseUser());
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"PurchaseSuccessDialog"});
    // One purchase leaves one ledger entry. Confirmed means the store will not deliver it again,
    // and its id among the granted transactions guards against a second grant if it does.
    const auto ledger = Ledger();
    ASSERT_EQ(ledger.size(), 1u);
    EXPECT_EQ(ledger[0].state, State::Confirmed);
    EXPECT_TRUE(GrantedTransactions::Contains(ledger[0].id));
    const Report* success = Find("PurchaseSuccess");
    // Asserted and not merely expected, since the lines below dereference the pointer.
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(*success->parameters.Find("placement"), AnalyticsValue(std::string("tp_hint_3-Home_Shop")));
    EXPECT_EQ(*success->parameters.Find("productId"), AnalyticsValue(std::string("tp_hint_3")));
    EXPECT_EQ(CountOf("FirstPurchase"), 1);
    EXPECT_EQ(CountOf("Revenue"), 1);
    EXPECT_FALSE(m_Gateway->PurchaseInProgress());

    Buy("tp_hint_3");
    // A pack can be bought again: the second purchase is a transaction of its own and adds another
    // 20.
    EXPECT_EQ(Props(PropType::Hint), 40);
    EXPECT_EQ(CountOf("FirstPurchase"), 1) << "only the first purchase is a first purchase";
}

TEST_F(IapWrapperTest, NoAdsFromHomeRemovesAdsReportsOnceAndIsRestoredWithoutReportsAfterARestart)
{
    StartRun();
    Buy("tp_remove_ads", "Home");

    EXPECT_TRUE(AdsWrapper::IsRemoveAd());
    const Report* success = Find("PurchaseSuccess");
    ASSERT_NE(success, nullptr);
    EXPECT_EQ(*success->parameters.Find("placement"), AnalyticsValue(std::string("tp_remove_ads-Home")));
    EXPECT_EQ(CountOf("aeo_remove_ad"), 1);
    EXPECT_EQ(CountOf("Milestone:RemoveAd"), 1);

    Restart();
    EXPECT_TRUE(AdsWrapper::IsRemoveAd());
    // The count was 1 before the restart, so the zero shows that Restart begins with an empty
    // report list and that restoring does not send the report again.
    EXPECT_EQ(CountOf("aeo_remove_ad"), 0);
    EXPECT_EQ(CountOf("PurchaseSuccess"), 0);
    EXPECT_TRUE(OpenWindows().empty());
    // The list was kept across the restart, and the restored purchase is not entered a second
    // time.
    EXPECT_EQ(PurchaseManager::Instance().GetPurchasedList().size(), 1u);
}

TEST_F(IapWrapperTest, RemovingAdsTakesTheBannerAndTheMediumRectangleAwayAndEveryNoAdsElementHears)
{
    ads_test::ScriptedAdsImpl* adapter = nullptr;
    // The factory hands its adapter out through a local variable captured by reference, so it must
    // not be used once this test has returned.
    AdsWrapper::SetAdapterFactory([&adapter](platform::GameObject& object) {
        adapter = object.AddComponent<ads_test::ScriptedAdsImpl>();
        return adapter;
    });
    platform::GameObject::Create("AdsWrapper")->AddComponent<AdsWrapper>();
    // The wrapper needs a frame before its adapter exists.
    RunFrames(1);
    ASSERT_NE(adapter, nullptr);
    int noAdsUpdates = 0;
    // Registered before StartRun so that the update sent with the store's first answer is counted
    // too.
    EventManager::Instance().RegisterEvent(EventNames::IAP_EVENT_UPDATE_NO_ADS_STATE,
                                           EventDelegateCallback(this, &noAdsUpdates, [&noAdsUpdates](const EventInfo&) { ++noAdsUpdates; }));
    StartRun();
    EXPECT_EQ(noAdsUpdates, 1) << "the store's answer";
    // Calls made during the start are dropped, so the counts below belong to the purchase alone.
    adapter->m_Calls.clear();
    Buy("tp_remove_ads", "Home");
    EXPECT_EQ(noAdsUpdates, 2);
    EXPECT_EQ(std::count(adapter->m_Calls.begin(), adapter->m_Calls.end(), "RemoveBanner"), 1);
    EXPECT_EQ(std::count(adapter->m_Calls.begin(), adapter->m_Calls.end(), "RemoveMRec"), 1);
    // Removes the factory, whose captured reference ends with this test.
    AdsWrapper::SetAdapterFactory({});
}

TEST_F(IapWrapperTest, ARestoreAtStartGrantsNoPropsOpensNoWindowAndSendsNoReport)
{
    StartRun();
    Buy("tp_vip_week");
    ASSERT_EQ(Props(PropType::Hint), 10);

    // A new installation: the game forgot everything, the store did not.
    CloseWindows();
    EndRun();
    // The wipe happens between two runs, after the old one has ended and before the new one asks
    // the store. Reports are cleared by hand because EndRun and StartRun, unlike Restart, are not
    // relied on to do it.
    platform::PlayerPrefs::DeleteAll();
    ZeroProps();
    m_Reports.clear();
    StartRun();

    EXPECT_TRUE(PlayerDataModule::Instance().IsSubscribed());
    EXPECT_TRUE(AdsWrapper::IsRemoveAd());
    // The lasting rights come back, subscription and ad removal alike, but the 10 Hint were a
    // one-time grant and are not paid again.
    EXPECT_EQ(Props(PropType::Hint), 0);
    EXPECT_TRUE(PurchaseManager::Instance().GetPurchasedList().empty());
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_EQ(CountOf("PurchaseSuccess"), 0);
    EXPECT_EQ(CountOf("Revenue"), 0);
}

TEST_F(IapWrapperTest, APaymentWhoseAnswerNeverArrivedIsGrantedOnceAtTheNextStart)
{
    // The answer is held back for 60 seconds, far longer than the three frames below, so the run
    // ends with the payment made and the game unaware of it.
    m_StoreTweak = [](platform::SimulatedStoreSettings& settings) { settings.answerSeconds = 60.0; };
    StartRun();
    m_Gateway->BuyProduct("tp_bundle_2", "Home_Shop");
    RunFrames(3);
    ASSERT_EQ(Ledger().at(0).state, State::Paid);
    ASSERT_EQ(Props(PropType::Undo), 0);

    // The tweak is taken away before the restart, or the new run would wait for its answers just
    // as long.
    m_StoreTweak = {};
    Restart();
    // The bundle pays 8 Undo and 8 Hint at the start, this time as a real grant that also enters
    // the purchase list, since nothing had been granted before.
    EXPECT_EQ(Props(PropType::Undo), 8);
    EXPECT_EQ(Props(PropType::Hint), 8);
    EXPECT_EQ(PurchaseManager::Instance().GetPurchasedList().size(), 1u);
    EXPECT_TRUE(OpenWindows().empty()) << "nobody is waiting for a window at start";
    EXPECT_EQ(Ledger().at(0).state, State::Confirmed);

    Restart();
    // The transaction is confirmed by now, so one more start adds nothing.
    EXPECT_EQ(Props(PropType::Undo), 8);
}

TEST_F(IapWrapperTest, ATransactionDeliveredAgainAfterItsGrantIsConfirmedWithoutASecondGrant)
{
    StartRun();
    Buy("tp_swap_2");
    ASSERT_EQ(Props(PropType::Swap), 10);
    // The confirmation never reached the store's file.
    StoreTransaction unconfirmed = Ledger().at(0);
    // The same id goes back into the ledger as Paid, which makes the store deliver a purchase the
    // game has already granted.
    unconfirmed.state = State::Paid;
    EndRun();
    AppendLedgerLine(unconfirmed);

    StartRun();
    EXPECT_EQ(Props(PropType::Swap), 10);
    EXPECT_EQ(PurchaseManager::Instance().GetPurchasedList().size(), 1u);
    // The repeated delivery is answered with a confirmation, for otherwise it would come back at
    // each start.
    EXPECT_EQ(Ledger().at(0).state, State::Confirmed);
}

TEST_F(IapWrapperTest, AForgedReceiptGrantsNothingStaysUnconfirmedAndIsLoggedWithoutItsContent)
{
    StartRun();
    Buy("tp_undo_1");
    const StoreTransaction bought = Ledger().at(0);
    EndRun();
    // The same receipt claimed for a dearer product, and a receipt whose payload was edited.
    StoreTransaction relabelled = bought;
    relabelled.id = "TSforged1";
    relabelled.productId = "tp_bundle_3";
    relabelled.state = State::Paid;
    StoreTransaction edited = relabelled;
    edited.id = "TSforged2";
    edited.receipt = bought.receipt;
    const std::string from = "tp_undo_1";
    // Changes the product inside the receipt but leaves its signature, so the signature no longer
    // fits the content. The receipt must contain the name in plain text; if find came back empty,
    // replace would throw.
    edited.receipt.replace(edited.receipt.find(from), from.size(), "tp_bundle_3");
    AppendLedgerLine(relabelled);
    AppendLedgerLine(edited);

    // Capturing starts before the run because the receipts are checked while the store delivers
    // them at the start.
    testsupport::LogCapture log;
    StartRun();
    EXPECT_EQ(Props(PropType::Hint), 0);
    // The 5 Undo stem from the honest purchase; neither altered entry adds to them.
    EXPECT_EQ(Props(PropType::Undo), 5);
    EXPECT_EQ(PurchaseManager::Instance().GetPurchasedList().size(), 1u);
    for (const StoreTransaction& transaction : Ledger()) {
        if (transaction.id != bought.id) {
            // Refused transactions stay Paid, as confirming them would tell the store that the
            // goods were handed over.
            EXPECT_EQ(transaction.state, State::Paid) << transaction.id;
        }
    }
    EXPECT_TRUE(log.Contains("does not verify", platform::LogLevel::Error));
    // The log may say that a receipt failed but must not repeat its text, so no line may contain
    // this word.
    for (const auto& line : log.lines())
        EXPECT_EQ(line.text.find("Signature"), std::string::npos) << line.text;
}

TEST_F(IapWrapperTest, AReceiptSignedByAnotherKeyThanTheSettingGrantsNothing)
{
    // Set before the run starts. The store signs with its own key, so even an ordinary purchase
    // fails the check against this one.
    IapWrapper::SetReceiptPublicKey(platform::ReceiptSignature::Generate().publicKey);
    StartRun();
    Buy("tp_undo_1");
    EXPECT_EQ(Props(PropType::Undo), 0);
    EXPECT_EQ(Ledger().at(0).state, State::Paid);
    EXPECT_EQ(CountOf("PurchaseSuccess"), 0);
}

TEST_F(IapWrapperTest, TheStoreHearsOfAGrantOnlyAfterItIsCommitted)
{
    StartRun();
    // Saving fails from here on, so the grant exists in memory but is not on disk.
    Prefs().SetSavesFail(true);
    Buy("tp_shuffle_1");
    EXPECT_EQ(Props(PropType::Shuffle), 5);
    // Confirming now could lose the purchase: if the game ended before a save, the props would be
    // gone and the store would not deliver them again.
    EXPECT_EQ(Ledger().at(0).state, State::Paid);

    Prefs().SetSavesFail(false);
    // Once saving works, the waiting changes are written within these frames and the confirmation
    // follows, without another purchase or a restart.
    RunFrames(2);
    EXPECT_FALSE(Prefs().HasUnsavedChanges());
    EXPECT_EQ(Ledger().at(0).state, State::Confirmed);
}

TEST_F(IapWrapperTest, CancelledAndFailedPurchasesGrantNothingAndClearTheFlag)
{
    for (const auto outcome : {platform::StoreOutcome::Cancel, platform::StoreOutcome::Failure}) {
        m_StoreTweak = [outcome](platform::SimulatedStoreSettings& settings) { settings.outcome = outcome; };
        // The restart brings the new outcome into force, since the store takes its settings when a
        // run starts.
        Restart();
        // The flag is up as soon as the purchase is asked for and comes down with the store's
        // answer a few frames later, so it is checked on both sides of RunFrames.
        m_Gateway->BuyProduct("tp_hint_3", "Home_Shop");
        EXPECT_TRUE(m_Gateway->PurchaseInProgress());
        RunFrames(3);
        EXPECT_FALSE(m_Gateway->PurchaseInProgress());
        EXPECT_EQ(Props(PropType::Hint), 0);
        EXPECT_TRUE(Ledger().empty());
        EXPECT_TRUE(OpenWindows().empty());
    }
}

TEST_F(IapWrapperTest, APendingPurchaseCompletesAfterItsDelayOrAtTheNextStart)
{
    m_StoreTweak = [](platform::SimulatedStoreSettings& settings) {
        settings.outcome = platform::StoreOutcome::Pending;
        settings.pendingSeconds = 1.0;
    };
    StartRun();
    Buy("tp_hint_3");
    EXPECT_EQ(Props(PropType::Hint), 0);
    // A pending purchase does not hold the flag, so it does not stand in the way of another one.
    EXPECT_FALSE(m_Gateway->PurchaseInProgress());
    // The frames have to cover the pending delay of one second. The purchase then completes within
    // the run and opens its window as usual.
    RunFrames(62);
    EXPECT_EQ(Props(PropType::Hint), 20);
    EXPECT_EQ(OpenWindows(), std::vector<std::string>{"PurchaseSuccessDialog"});

    m_StoreTweak = [](platform::SimulatedStoreSettings& settings) {
        settings.outcome = platform::StoreOutcome::Pending;
        // With a negative delay the purchase does not complete during the run: 120 frames bring
        // nothing, and the next start delivers it.
        settings.pendingSeconds = -1.0;
    };
    Restart();
    Buy("tp_undo_1");
    RunFrames(120);
    EXPECT_EQ(Props(PropType::Undo), 0);
    Restart();
    EXPECT_EQ(Props(PropType::Undo), 5);
    // The Hint pack of the first run is still at 20, so neither restart has granted it twice.
    EXPECT_EQ(Props(PropType::Hint), 20);
    for (const StoreTransaction& transaction : Ledger())
        EXPECT_EQ(transaction.state, State::Confirmed);
}

TEST_F(IapWrapperTest, BuyingBeforeTheStoreIsReadyDoesNothing)
{
    m_StoreTweak = [](platform::SimulatedStoreSettings& settings) { settings.initFails = true; };
    testsupport::LogCapture log;
    StartRun();
    EXPECT_FALSE(m_Gateway->IsInitialized());
    EXPECT_TRUE(log.Contains("OnInitializeFailed : PurchasingUnavailable", platform::LogLevel::Warning));
    Buy("tp_hint_3");
    EXPECT_TRUE(log.Contains("Not Init", platform::LogLevel::Info));
    // The refused attempt leaves the gateway in restore mode, the state it has after a start.
    EXPECT_TRUE(m_Gateway->isRestore);
    EXPECT_EQ(CountOf("aeo_shop_checkout"), 0);

    // This call goes past the check that stopped Buy: the checkout report is sent first, and the
    // refusal comes only afterwards from the check on the store.
    m_Gateway->BuyProductID("tp_hint_3");
    EXPECT_EQ(CountOf("aeo_shop_checkout"), 1);
    EXPECT_TRUE(log.Contains("BuyProductID FAIL. Not initialized.", platform::LogLevel::Info));
    EXPECT_EQ(Props(PropType::Hint), 0);
}

TEST_F(IapWrapperTest, AProductTheStoreDoesNotSellIsNotBought)
{
    m_StoreTweak = [](platform::SimulatedStoreSettings& settings) { settings.unavailable = {"tp_hint_3"}; };
    testsupport::LogCapture log;
    StartRun();
    Buy("tp_hint_3");
    EXPECT_TRUE(log.Contains("either is not found or is not available", platform::LogLevel::Info));
    // A refused product must not leave the flag up, because no answer from the store will come to
    // clear it.
    EXPECT_FALSE(m_Gateway->PurchaseInProgress());
    EXPECT_TRUE(Ledger().empty());
}

TEST_F(IapWrapperTest, APurchaseEventInRestoreModeChangesNothing)
{
    StartRun();
    ASSERT_TRUE(m_Gateway->isRestore);
    // Sends the success event by hand with no purchase behind it. In restore mode the event alone
    // must neither pay, nor enter the list, nor open a window.
    EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_PURCHASE_SUCCESS, std::string("tp_hint_3"));
    EXPECT_EQ(Props(PropType::Hint), 0);
    EXPECT_TRUE(PurchaseManager::Instance().GetPurchasedList().empty());
    EXPECT_TRUE(OpenWindows().empty());
}

// One way to arrive at a price text: whether the store answers, in which currency, and what an
// earlier run has left behind. The product id is also the key under which the text is stored.
struct PriceCase {
    const char* name;
    bool storeReady;
    const char* currency;
    const char* stored; // null: nothing stored
    const char* id;
    const char* expected;
};

class PriceTextTest : public ShopFixture, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(PriceTextTest, ComesFromTheStoreTheLastStoreAnswerOrTheListPrice)
{
    const PriceCase& c = GetParam();
    // Capturing the case by reference is fine because the parameter lives as long as the test.
    m_StoreTweak = [&c](platform::SimulatedStoreSettings& settings) {
        settings.initFails = !c.storeReady;
        settings.currency = c.currency;
    };
    // Stored before the run so that it looks like the answer of an earlier one.
    if (c.stored != nullptr)
        platform::PlayerPrefs::SetString(c.id, c.stored);
    StartRun();
    EXPECT_EQ(m_Gateway->GetProductPriceString(c.id), c.expected);
    // A ready store replaces what was stored: in StoreEuros the old $4.99 gives way to the euro
    // text.
    if (c.storeReady) {
        EXPECT_EQ(platform::PlayerPrefs::GetString(c.id), c.expected) << "the store's answer is kept";
    }
}

// The cases follow the order of preference: the store's answer beats the stored text, the stored
// text beats the list price, and an unknown product without either comes out as $0.
INSTANTIATE_TEST_SUITE_P(
    Cases, PriceTextTest,
    ::testing::Values(PriceCase{"StoreDollars", true, "USD", nullptr, "tp_remove_ads", "$4.99"},
                      PriceCase{"StoreEuros", true, "EUR", "$4.99", "tp_remove_ads", "4,99 \xE2\x82\xAC"},
                      PriceCase{"StoredText", false, "USD", "1,99 \xE2\x82\xAC", "tp_swap_2", "1,99 \xE2\x82\xAC"},
                      PriceCase{"ListPrice", false, "USD", nullptr, "tp_swap_2", "$1.99"},
                      PriceCase{"WholeListPrice", false, "USD", nullptr, "tp_no_such", "$0"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace pairwell::shop_test
