#include "platform/core/Clock.h"
#include "platform/sdk/ReceiptSignature.h"
#include "platform/sdk/SimulatedStore.h"
#include "platform/sdk/StoreReceipt.h"
#include "platform/sdk/StoreSheet.h"
#include "platform/ui/Button.h"
#include "support/PlatformFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pairwell::platform {
namespace {

// Writes down every answer; confirms or holds purchases as told.
class RecordingListener : public StoreListener {
public:
    std::vector<std::string> calls;
    std::vector<PurchaseEventArgs> purchases;
    PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
    StoreController* controller = nullptr;

    void OnInitialized(StoreController& storeController, StoreExtensionProvider& extensions) override
    {
        controller = &storeController;
        calls.push_back("Initialized " + extensions.StoreName());
    }
    void OnInitializeFailed(InitializationFailureReason reason) override
    {
        calls.push_back(std::string("InitializeFailed ") + InitializationFailureReasonName(reason));
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& purchase) override
    {
        calls.push_back((purchase.restored ? "Restored " : "Purchased ") + purchase.purchasedProduct.definition.id);
        purchases.push_back(purchase);
        return answer;
    }
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override
    {
        calls.push_back("Failed " + product.definition.id + " " + PurchaseFailureReasonName(reason));
    }
    void OnPurchaseDeferred(const StoreProduct& product) override { calls.push_back("Deferred " + product.definition.id); }
};

const std::vector<ProductDefinition> Products = {
    {"gems", ProductType::Consumable, {}},
    {"no_ads", ProductType::NonConsumable, {}},
    {"vip", ProductType::Subscription, {}},
    {"unlisted", ProductType::Consumable, {}},
};

class SimulatedStoreTest : public testsupport::PlatformFixture {
protected:
    void SetUp() override
    {
        PlatformFixture::SetUp();
        Clock::SetNow(DateTime(2026, 3, 4, 9, 30, 0, 0, DateTimeKind::Local));
    }
    void TearDown() override
    {
        m_Store.reset();
        Clock::UseSystem();
        PlatformFixture::TearDown();
    }

    SimulatedStoreSettings Settings() const
    {
        SimulatedStoreSettings settings;
        settings.folder = m_Folder.Path();
        settings.listing = {{"gems", "Gems", 0.99}, {"no_ads", "No Ads", 4.99}, {"vip", "VIP", 2.99}};
        settings.initSeconds = 0.0;
        settings.answerSeconds = 0.0;
        settings.outcome = StoreOutcome::Success;
        return settings;
    }

    // A new store on the same folder, as at a launch, initialised and answered.
    SimulatedStore& Launch(SimulatedStoreSettings settings)
    {
        m_Store.reset();
        m_Listener = RecordingListener{};
        m_Listener.answer = m_Answer;
        m_Store = std::make_unique<SimulatedStore>(std::move(settings));
        m_Store->Initialize(m_Listener, Products);
        RunFrames(3);
        return *m_Store;
    }
    SimulatedStore& Launch() { return Launch(Settings()); }

    void Buy(const std::string& id)
    {
        m_Store->InitiatePurchase(id);
        RunFrames(3);
    }

    test::TempFolder m_Folder{"pairwell_store"};
    std::unique_ptr<SimulatedStore> m_Store;
    RecordingListener m_Listener;
    PurchaseProcessingResult m_Answer = PurchaseProcessingResult::Complete; // of the listener of each launch
};

TEST_F(SimulatedStoreTest, AnswersWithTheListedProductsAndTheirPriceTextsInItsCurrency)
{
    SimulatedStoreSettings settings = Settings();
    settings.currency = "EUR";
    settings.unavailable = {"vip"};
    Launch(settings);
    ASSERT_EQ(m_Listener.calls, std::vector<std::string>{"Initialized TestStore"});
    ASSERT_EQ(m_Store->products().size(), 3u) << "the store does not know what it does not list";
    EXPECT_EQ(m_Store->WithID("gems")->metadata.localizedPriceString, "0,99 \xE2\x82\xAC");
    EXPECT_EQ(m_Store->WithID("no_ads")->metadata.localizedTitle, "No Ads");
    EXPECT_FALSE(m_Store->WithID("vip")->availableToPurchase);
    EXPECT_EQ(m_Store->WithID("unlisted"), nullptr);
}

TEST_F(SimulatedStoreTest, PriceTextsFollowTheCurrencyForm)
{
    EXPECT_EQ(SimulatedStore::PriceText(4.99, "USD"), "$4.99");
    EXPECT_EQ(SimulatedStore::PriceText(5.0, "USD"), "$5.00");
    EXPECT_EQ(SimulatedStore::PriceText(4.99, "EUR"), "4,99 \xE2\x82\xAC");
    EXPECT_EQ(SimulatedStore::PriceText(1.49, "GBP"), "\xC2\xA3" "1.49");
    EXPECT_EQ(SimulatedStore::PriceText(4.99, "CHF"), "4.99 CHF");
}

TEST_F(SimulatedStoreTest, AFailingOrSlowInitialisationAnswersAsSet)
{
    SimulatedStoreSettings failing = Settings();
    failing.initFails = true;
    Launch(failing);
    EXPECT_EQ(m_Listener.calls, std::vector<std::string>{"InitializeFailed PurchasingUnavailable"});

    SimulatedStoreSettings slow = Settings();
    slow.initSeconds = 1.0;
    Launch(slow);
    EXPECT_TRUE(m_Listener.calls.empty());
    RunFrames(60);
    EXPECT_EQ(m_Listener.calls, std::vector<std::string>{"Initialized TestStore"});
}

TEST_F(SimulatedStoreTest, APurchaseCarriesASignedReceiptForItsOwnTransaction)
{
    Launch();
    Buy("gems");
    ASSERT_EQ(m_Listener.purchases.size(), 1u);
    const StoreProduct& product = m_Listener.purchases[0].purchasedProduct;
    const auto receipt = StoreReceipt::Verify(product.receipt, m_Store->ReceiptPublicKey());
    ASSERT_TRUE(receipt.has_value());
    EXPECT_EQ(receipt->transactionId, product.transactionID);
    EXPECT_EQ(receipt->productId, "gems");
    EXPECT_FALSE(StoreReceipt::Verify(product.receipt, ReceiptSignature::Generate().publicKey));
    EXPECT_EQ(m_Store->ledger().Find(product.transactionID)->state, StoreTransaction::State::Confirmed);
}

TEST_F(SimulatedStoreTest, KeepsItsSigningKeyAcrossLaunches)
{
    const std::string key = Launch().ReceiptPublicKey();
    EXPECT_EQ(Launch().ReceiptPublicKey(), key);
}

TEST_F(SimulatedStoreTest, AnUnconfirmedTransactionIsDeliveredAgainAtEveryStartUntilConfirmed)
{
    m_Answer = PurchaseProcessingResult::Pending;
    Launch();
    Buy("gems");
    const std::string id = m_Listener.purchases.at(0).purchasedProduct.transactionID;
    for (int launch = 0; launch < 2; ++launch) {
        Launch();
        ASSERT_EQ(m_Listener.purchases.size(), 1u);
        EXPECT_EQ(m_Listener.purchases[0].purchasedProduct.transactionID, id);
        EXPECT_FALSE(m_Listener.purchases[0].restored);
    }
    m_Listener.controller->ConfirmPendingPurchase(m_Listener.purchases[0].purchasedProduct);
    m_Answer = PurchaseProcessingResult::Complete;
    Launch();
    EXPECT_TRUE(m_Listener.purchases.empty());
}

TEST_F(SimulatedStoreTest, OwnedProductsAndActiveSubscriptionsAreRestoredAtStart)
{
    Launch();
    Buy("no_ads");
    Buy("vip");
    Buy("gems");
    Launch();
    EXPECT_EQ(m_Listener.calls, (std::vector<std::string>{"Initialized TestStore", "Restored no_ads", "Restored vip"}));

    Clock::SetNow(DateTime(2026, 3, 12, 9, 30, 0, 0, DateTimeKind::Local));
    Launch();
    EXPECT_EQ(m_Listener.calls, (std::vector<std::string>{"Initialized TestStore", "Restored no_ads"}))
        << "a lapsed subscription is not restored";
}

TEST_F(SimulatedStoreTest, OutcomesEndInTheirAnswers)
{
    const std::pair<StoreOutcome, const char*> cases[] = {
        {StoreOutcome::Cancel, "Failed gems UserCancelled"},
        {StoreOutcome::Failure, "Failed gems PaymentDeclined"},
        {StoreOutcome::Pending, "Deferred gems"},
        {StoreOutcome::Success, "Purchased gems"},
    };
    for (const auto& [outcome, answer] : cases) {
        SimulatedStoreSettings settings = Settings();
        settings.outcome = outcome;
        Launch(settings);
        m_Listener.calls.clear();
        Buy("gems");
        EXPECT_EQ(m_Listener.calls, std::vector<std::string>{answer});
    }
    Buy("unlisted");
    Buy("nothing");
    EXPECT_EQ(m_Listener.calls.back(), "Failed nothing ProductUnavailable");
    Buy("no_ads");
    Buy("no_ads");
    EXPECT_EQ(m_Listener.calls.back(), "Failed no_ads DuplicateTransaction") << "a non-consumable is bought once";
}

TEST_F(SimulatedStoreTest, APendingPaymentIsApprovedAfterItsDelayOrAtTheNextStart)
{
    SimulatedStoreSettings delayed = Settings();
    delayed.outcome = StoreOutcome::Pending;
    delayed.pendingSeconds = 2.0;
    Launch(delayed);
    Buy("gems");
    EXPECT_TRUE(m_Listener.purchases.empty());
    RunFrames(121);
    EXPECT_EQ(m_Listener.purchases.size(), 1u);

    SimulatedStoreSettings nextStart = delayed;
    nextStart.pendingSeconds = -1.0;
    Launch(nextStart);
    Buy("gems");
    RunFrames(600);
    EXPECT_TRUE(m_Listener.purchases.empty());
    Launch(nextStart);
    EXPECT_EQ(m_Listener.purchases.size(), 1u);
}

TEST_F(SimulatedStoreTest, TheSheetShowsTheProductAndBuysOrCancels)
{
    SimulatedStoreSettings settings = Settings();
    settings.outcome = StoreOutcome::Sheet;
    Launch(settings);
    m_Store->InitiatePurchase("no_ads");
    RunFrames(1);
    StoreSheet* sheet = m_Store->ShowingSheet();
    ASSERT_NE(sheet, nullptr);
    m_Store->InitiatePurchase("gems");
    RunFrames(1);
    EXPECT_EQ(m_Listener.calls.back(), "Failed gems ExistingPurchasePending");
    sheet->cancelButton()->onClick.Invoke();
    RunFrames(2);
    EXPECT_EQ(m_Store->ShowingSheet(), nullptr);
    EXPECT_EQ(m_Listener.calls.back(), "Failed no_ads UserCancelled");

    m_Store->InitiatePurchase("no_ads");
    RunFrames(1);
    m_Store->ShowingSheet()->buyButton()->onClick.Invoke();
    RunFrames(2);
    EXPECT_EQ(m_Listener.calls.back(), "Purchased no_ads");
}

TEST_F(SimulatedStoreTest, NoAnswerReachesADetachedListener)
{
    Launch();
    m_Store->InitiatePurchase("gems");
    m_Store->Detach(m_Listener);
    RunFrames(3);
    EXPECT_TRUE(m_Listener.purchases.empty());
    Launch();
    EXPECT_EQ(m_Listener.purchases.size(), 1u) << "the payment waits for the next start";
}

} // namespace
} // namespace pairwell::platform
