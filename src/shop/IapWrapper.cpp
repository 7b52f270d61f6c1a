/*
 * Runs purchases between the product catalogue and the store. Initialize registers the products,
 * BuyProduct starts a purchase, and the store answers through the listener methods.
 * ProcessPurchase checks the receipt, grants, records the transaction id and then commits, and the
 * store is told of completion only after a save has succeeded. Grants whose save failed wait in
 * m_Unconfirmed, which Update tries again. isRestore separates what the store delivers on its own
 * from what the player has just bought.
 */
#include "shop/IapWrapper.h"

#include "ads/AdsWrapper.h"
#include "analytics/AnalyticsManager.h"
#include "data/GameManager.h"
#include "data/PlayerDataModule.h"
#include "data/PrefsText.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/sdk/InAppPurchasing.h"
#include "platform/sdk/StoreReceipt.h"
#include "platform/storage/PlayerPrefs.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/UIManager.h"
#include "shop/GrantedTransactions.h"
#include "shop/PurchaseManager.h"

#include <cmath>
#include <utility>

namespace pairwell {

namespace {

using platform::Log;
using platform::PlayerPrefs;
using platform::PurchaseProcessingResult;

// Built on first use, so the key can be set before any IapWrapper exists.
std::string& ReceiptKey()
{
    static std::string key;
    return key;
}

IapWrapper::AttributionPurchaseSender& AttributionSender()
{
    static IapWrapper::AttributionPurchaseSender sender;
    return sender;
}

// The install-attribution service's standard Purchase event.
void SendAttributionPurchase(double price, const std::string& name)
{
    if (AttributionSender())
        AttributionSender()(price, name);
    else
        Log::Info("IapWrapper: no attribution service takes the purchase of {}", name);
}

AnalyticsManager& Analytics() { return AnalyticsManager::Instance(); }

// Whole days, with the part day dropped: 2.9 days gives 2. Without a GameManager or a stored first
// open time the result is 0.
int DaysSinceFirstOpen()
{
    const GameManager* app = GameManager::Instance();
    const auto firstOpen = app != nullptr ? app->GetFirstOpenTime() : std::nullopt;
    return firstOpen ? static_cast<int>(std::trunc(platform::Clock::Now().DaysSince(*firstOpen))) : 0;
}

} // namespace

void IapWrapper::SetReceiptPublicKey(std::string publicKey) { ReceiptKey() = std::move(publicKey); }

void IapWrapper::SetAttributionPurchaseSender(AttributionPurchaseSender sender) { AttributionSender() = std::move(sender); }

void IapWrapper::Awake()
{
    PersistentInstance<IapWrapper>::Awake();
    isRestore = true;
}

void IapWrapper::Start() { isRestore = true; }

void IapWrapper::OnDestroy()
{
    // Detach is called only after Initialize has attached this listener, and only while a store is
    // still installed. Clearing both pointers afterwards makes IsInitialized false.
    if (platform::InAppPurchasing* store = platform::InAppPurchasing::Installed(); m_Attached && store != nullptr)
        store->Detach(*this);
    m_Attached = false;
    controller = nullptr;
    extensions = nullptr;
}

void IapWrapper::Initialize()
{
    if (IsInitialized() || m_Attached)
        return;
    std::vector<platform::ProductDefinition> definitions;
    // Each product has the same id in both stores. The cast needs platform::ProductType to number
    // its kinds as m_Type does.
    for (const ProductData& product : PurchaseManager::Instance().GetProductList())
        definitions.push_back({product.m_ID, static_cast<platform::ProductType>(product.m_Type),
                               {{GooglePlay, product.m_ID}, {AppleAppStore, product.m_ID}}});
    // Set before the store is called, so a second Initialize returns early even while controller
    // and extensions are still null.
    m_Attached = true;
    platform::InAppPurchasing::Instance().Initialize(*this, definitions);
}

// Keeps plain pointers to the store's objects and does not own them; OnDestroy drops them. If ad
// removal is already on record, the ads are taken away now without waiting for a new purchase.
void IapWrapper::OnInitialized(platform::StoreController& storeController,
                               platform::StoreExtensionProvider& storeExtensions)
{
    controller = &storeController;
    extensions = &storeExtensions;
    EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_UPDATE_NO_ADS_STATE);
    if (AdsWrapper::IsRemoveAd())
        if (AdsWrapper* ads = AdsWrapper::Instance())
            ads->RemoveAds();
}

void IapWrapper::OnInitializeFailed(platform::InitializationFailureReason reason)
{
    Log::Warning("OnInitializeFailed : {}", platform::InitializationFailureReasonName(reason));
    EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_UPDATE_NO_ADS_STATE);
}

void IapWrapper::BuyProduct(const std::string& productId, const std::string& place)
{
    Log::Info("BuyProduct");
    if (!IsInitialized()) {
        Log::Info("Not Init");
        return;
    }
    // Kept for ReportPurchase, which runs later, when the store delivers, and builds the placement
    // from the two.
    m_ProductId = productId;
    m_Place = place;
    BuyProductID(productId);
}

void IapWrapper::BuyProductID(const std::string& productId)
{
    Analytics().SendEvent(AnalyticsEvents::aeo_shop_checkout);
    if (!IsInitialized()) {
        Log::Info("BuyProductID FAIL. Not initialized.");
        UIManager::Instance().ShowMessage(NetworkMessage);
        return;
    }
    // Cleared before the purchase starts, because ProcessPurchase must find it off to report the
    // sale and raise the success event. Otherwise the purchase would be granted silently.
    isRestore = false;
    const platform::StoreProduct* product = controller->WithID(productId);
    Log::Info("BuyProductID: '{}'", productId);
    if (product == nullptr || !product->availableToPurchase) {
        Log::Info("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        return;
    }
    // Stays on until the store answers with success, failure or deferral; each of those handlers
    // clears it first.
    m_PurchaseInProgress = true;
    Log::Info("Purchasing product: '{}'", product->definition.id);
    controller->InitiatePurchase(productId);
}

// Tries the store's live text first, then the text saved under the product id, then the catalogue
// price. The live text is saved only when it differs, which spares needless writes and still
// leaves a price to show when the store can't be reached.
std::string IapWrapper::GetProductPriceString(const std::string& productId)
{
    const double price = PurchaseManager::Instance().GetDefaultPrice(productId);
    if (controller != nullptr)
        if (const platform::StoreProduct* product = controller->WithID(productId)) {
            const std::string& text = product->metadata.localizedPriceString;
            if (PlayerPrefs::GetString(productId) != text)
                PlayerPrefs::SetString(productId, text);
            return text;
        }
    if (PlayerPrefs::HasKey(productId))
        return PlayerPrefs::GetString(productId);
    return "$" + PrefsText::FormatDecimal(price);
}

// The signature alone is not enough: the receipt must also name this very transaction and product.
// The id must be storable too, since one that can't be recorded could not be recognised when
// delivered again. A key set by SetReceiptPublicKey goes before the store's own.
bool IapWrapper::VerifyReceipt(const platform::StoreProduct& product) const
{
    const std::string key = ReceiptKey().empty() ? platform::InAppPurchasing::Instance().ReceiptPublicKey() : ReceiptKey();
    const auto receipt = platform::StoreReceipt::Verify(product.receipt, key);
    return receipt && receipt->transactionId == product.transactionID && receipt->productId == product.definition.id &&
           GrantedTransactions::IsStorable(product.transactionID);
}

PurchaseProcessingResult IapWrapper::ProcessPurchase(const platform::PurchaseEventArgs& purchase)
{
    m_PurchaseInProgress = false;
    const platform::StoreProduct& product = purchase.purchasedProduct;
    const std::string& productId = product.definition.id;
    // Left unconfirmed: the store keeps it, and nothing of the receipt reaches the log.
    if (!VerifyReceipt(product)) {
        Log::Error("IapWrapper ProcessPurchase: the receipt of a purchase of '{}' does not verify; nothing is granted",
                   productId);
        return PurchaseProcessingResult::Pending;
    }
    PurchaseManager& catalogue = PurchaseManager::Instance();
    const ProductData* entry = catalogue.GetProductData(productId);
    // Done before the check for repeats, so a restored purchase brings back the subscription and
    // ad removal, while its props are not granted a second time.
    GrantEntitlements(entry);
    // A known transaction still goes through commit and confirmation, so the store can stop
    // delivering it.
    if (purchase.restored || GrantedTransactions::Contains(product.transactionID))
        return CommitThenConfirm(product);
    // Recorded in the same run of steps as the grant and ahead of the save in CommitThenConfirm,
    // so that one commit covers both.
    GrantedTransactions::Add(product.transactionID);
    if (isRestore) {
        // Paid in an earlier run that ended before its grant: granted now, without a window.
        catalogue.GrantPurchase(productId, false);
    } else {
        // Reported before the event, so IsPurchaseUser is read before the event's handlers have
        // run.
        ReportPurchase(product, entry);
        EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_PURCHASE_SUCCESS, productId);
    }
    return CommitThenConfirm(product);
}

// Only switches lasting rights on, so repeating it for the same product changes nothing. A product
// unknown to the catalogue gives null and grants nothing here.
void IapWrapper::GrantEntitlements(const ProductData* product)
{
    if (product == nullptr)
        return;
    if (product->m_Type == ProductData::Subscription) {
        PlayerDataModule::Instance().SetIsSubscribed(true);
        RemoveAds();
    } else if (product->m_IsRemoveAds) {
        RemoveAds();
    }
}

// The flag is set before the event, so listeners that read it see the new state. The ads object
// may not exist; the flag alone then carries the removal until OnInitialized reads it.
void IapWrapper::RemoveAds()
{
    AdsWrapper::SetIsRemoveAd(true);
    EventManager::Instance().TriggerEvent(EventNames::IAP_EVENT_UPDATE_NO_ADS_STATE);
    if (AdsWrapper* ads = AdsWrapper::Instance())
        ads->RemoveAds();
}

void IapWrapper::ReportPurchase(const platform::StoreProduct& product, const ProductData* entry) const
{
    const std::string& productId = product.definition.id;
    AnalyticsParameters parameters{
        {"product", product.metadata.localizedTitle},
        {"productId", productId},
        {"day", DaysSinceFirstOpen()},
        {"installNetwork", PlayerPrefs::GetString(SessionInstallNetworkKey, DefaultInstallNetwork)},
    };
    // Joined as id and place: "pack_2" bought at "Shop" is sent as "pack_2-Shop". It is left out
    // when either is empty.
    if (!m_ProductId.empty() && !m_Place.empty())
        parameters.Set("placement", m_ProductId + "-" + m_Place);
    Analytics().SendEvent(AnalyticsEvents::PurchaseSuccess, parameters);
    if (!PurchaseManager::Instance().IsPurchaseUser())
        Analytics().SendEvent(AnalyticsEvents::FirstPurchase, parameters);
    if (productId == PurchaseManager::RemoveAdsID) {
        Analytics().SendEvent(AnalyticsEvents::aeo_remove_ad);
        Analytics().SendRemoveAdEvent();
    }
    // Title and list price come from the catalogue entry, so without one the attribution and
    // revenue reports are skipped. The analytics events above have been sent by then.
    if (entry == nullptr) {
        Log::Error("ProcessPurchase sale info null: {}", productId);
        return;
    }
    SendAttributionPurchase(entry->m_Price, entry->m_Title);
    Analytics().Purchase(product.transactionID, productId, entry->m_Title, static_cast<float>(entry->m_Price), m_Place);
}

// The store hears of the transaction only once what it granted is on disk.
PurchaseProcessingResult IapWrapper::CommitThenConfirm(const platform::StoreProduct& product)
{
    if (PlayerPrefs::Save()) {
        // The save also covers earlier grants still waiting, so they are confirmed now. The
        // current product is not in that list; the returned Complete answers for it.
        ConfirmCommitted();
        return PurchaseProcessingResult::Complete;
    }
    Log::Warning("IapWrapper: the grant of a purchase of '{}' is not committed yet; it is confirmed once it is",
                 product.definition.id);
    // A copy is kept, since the confirmation happens in a later call.
    m_Unconfirmed.push_back(product);
    return PurchaseProcessingResult::Pending;
}

void IapWrapper::Update() { ConfirmCommitted(); }

void IapWrapper::ConfirmCommitted()
{
    // The order of the tests matters: the save is tried only when something waits and a controller
    // can take the answer, so an ordinary frame writes nothing.
    if (m_Unconfirmed.empty() || controller == nullptr || !PlayerPrefs::Save())
        return;
    // The list is emptied before the loop, so a purchase queued while the store is being told goes
    // into a fresh list and does not disturb the iteration.
    for (const platform::StoreProduct& product : std::exchange(m_Unconfirmed, {}))
        controller->ConfirmPendingPurchase(product);
}

// Only ends the wait for an answer; nothing was granted, so nothing has to be undone.
void IapWrapper::OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason)
{
    m_PurchaseInProgress = false;
    Log::Info("IapWrapper OnPurchaseFailed: '{}' {}", product.definition.id, platform::PurchaseFailureReasonName(reason));
}

void IapWrapper::OnPurchaseDeferred(const platform::StoreProduct& product)
{
    m_PurchaseInProgress = false;
    Log::Info("IapWrapper: the purchase of '{}' waits for approval", product.definition.id);
}

} // namespace pairwell
