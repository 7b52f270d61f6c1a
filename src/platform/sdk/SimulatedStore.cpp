/*
 * Plays an app store inside the process: products come from the settings' listing, a sheet or a
 * preset outcome decides a purchase, and a ledger holds the payments. A transaction goes from
 * Pending to Paid in Approve, which signs its receipt, and from Paid to Confirmed once the
 * listener has accepted it. Initialize has to finish before purchases are taken, and it also picks
 * up transactions left in the ledger. Answers to the listener are queued with After and run by
 * Step in the Tasks phase, so they do not arrive inside the call that caused them.
 */
#include "platform/sdk/SimulatedStore.h"

#include "platform/core/Clock.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/sdk/ReceiptSignature.h"
#include "platform/sdk/StoreReceipt.h"
#include "platform/sdk/StoreSheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace pairwell::platform {

namespace {

constexpr double MillisecondsPerDay = 86'400'000.0;

std::int64_t NowMilliseconds() { return Clock::UtcNow().ToUnixMilliseconds(); }

// The key is stored with a newline after it, which has to go before the text is parsed as a key.
std::string Trimmed(std::string text)
{
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' '))
        text.pop_back();
    return text;
}

// Readable by its owner only, as a key should be.
bool WriteKeyFile(const std::filesystem::path& file, const std::string& key)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const std::string text = key + '\n';
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // The close comes first in the test so that the descriptor is released even when the write
    // failed.
    return ::close(fd) == 0 && written;
}

} // namespace

SimulatedStore::SimulatedStore(SimulatedStoreSettings settings)
    : m_Settings(std::move(settings)),
      m_Ledger(m_Settings.folder.empty() ? std::filesystem::path() : m_Settings.folder / SimulatedStoreSettings::LedgerFileName)
{
    LoadKey();
    m_Hook = FrameHooks::Add(FramePhase::Tasks, [this] { Step(); });
}

SimulatedStore::~SimulatedStore()
{
    FrameHooks::Remove(m_Hook);
    m_Listener = nullptr;
    if (StoreSheet* sheet = m_Sheet.Get())
        sheet->Dismiss();
}

StoreSheet* SimulatedStore::ShowingSheet() const { return m_Sheet.Get(); }

// The key of an earlier run when it reads; a new one otherwise, the unreadable file kept aside.
void SimulatedStore::LoadKey()
{
    // Without a folder the key pair lives only as long as this store.
    if (m_Settings.folder.empty()) {
        const auto pair = ReceiptSignature::Generate();
        m_SecretKey = pair.secretKey;
        m_PublicKey = pair.publicKey;
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(m_Settings.folder, error);
    const auto file = m_Settings.folder / SimulatedStoreSettings::KeyFileName;
    if (std::ifstream in{file, std::ios::binary}) {
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        text = Trimmed(std::move(text));
        if (auto publicKey = ReceiptSignature::PublicKeyOf(text)) {
            m_SecretKey = std::move(text);
            m_PublicKey = std::move(*publicKey);
            return;
        }
        Log::Warning("TestStore signing key {} is unreadable; it is kept aside and a new key is made", file.string());
        // The file has to move before WriteKeyFile runs, because that truncates whatever is at
        // this path.
        std::filesystem::rename(file, std::filesystem::path(file).concat(".unreadable"), error);
    }
    const auto pair = ReceiptSignature::Generate();
    m_SecretKey = pair.secretKey;
    m_PublicKey = pair.publicKey;
    if (!WriteKeyFile(file, m_SecretKey))
        Log::Error("TestStore signing key {} could not be written", file.string());
}

std::string SimulatedStore::PriceText(double price, const std::string& currency)
{
    const std::string amount = fmt::format("{:.2f}", price);
    if (currency == "USD")
        return "$" + amount;
    if (currency == "GBP")
        return "\xC2\xA3" + amount;
    // The euro form takes a decimal comma and a trailing sign, so 4.99 reads 4,99 €, while a
    // currency without a case here, such as CHF, reads 4.99 CHF.
    if (currency == "EUR") {
        std::string comma = amount;
        std::replace(comma.begin(), comma.end(), '.', ',');
        return comma + " \xE2\x82\xAC";
    }
    return amount + " " + currency;
}

void SimulatedStore::Initialize(StoreListener& listener, const std::vector<ProductDefinition>& products)
{
    m_Listener = &listener;
    // Purchases are refused from here until the delayed work below has built the products, also
    // when the store is initialized again.
    m_Ready = false;
    m_Ledger.Load();
    After(m_Settings.initSeconds, [this, products] {
        if (m_Settings.initFails) {
            if (m_Listener != nullptr)
                m_Listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
            return;
        }
        BuildProducts(products);
        m_Ready = true;
        if (m_Listener != nullptr)
            m_Listener->OnInitialized(*this, *this);
        // Comes after OnInitialized, so the listener has the store in hand before old purchases
        // reach it.
        DeliverAtStart();
    });
}

void SimulatedStore::Detach(StoreListener& listener)
{
    // Only the current listener can detach itself. Queued work then finds null, and a payment it
    // misses stays Paid in the ledger for the next start.
    if (m_Listener == &listener)
        m_Listener = nullptr;
}

void SimulatedStore::BuildProducts(const std::vector<ProductDefinition>& definitions)
{
    m_Products.clear();
    for (const ProductDefinition& definition : definitions) {
        const auto listed = std::find_if(m_Settings.listing.begin(), m_Settings.listing.end(),
                                         [&](const StoreListing& entry) { return entry.id == definition.id; });
        // A product the listing lacks is left out, so WithID finds nothing for it; one named in
        // the unavailable setting stays in the list but cannot be bought.
        if (listed == m_Settings.listing.end())
            continue;
        StoreProduct product;
        product.definition = definition;
        product.metadata = {listed->title, PriceText(listed->price, m_Settings.currency), m_Settings.currency,
                            listed->price};
        product.availableToPurchase = std::find(m_Settings.unavailable.begin(), m_Settings.unavailable.end(),
                                                definition.id) == m_Settings.unavailable.end();
        m_Products.push_back(std::move(product));
    }
}

const StoreProduct* SimulatedStore::WithID(const std::string& id) const
{
    // The pointer refers into m_Products and goes stale when BuildProducts runs again, so callers
    // copy what they keep.
    const auto it = std::find_if(m_Products.begin(), m_Products.end(),
                                 [&](const StoreProduct& product) { return product.definition.id == id; });
    return it == m_Products.end() ? nullptr : &*it;
}

// Unconfirmed payments first, then what the player owns.
void SimulatedStore::DeliverAtStart()
{
    const std::int64_t now = NowMilliseconds();
    std::map<std::string, StoreTransaction> owned; // the newest confirmed transaction per product
    // A copy, because Approve writes to the ledger while this loop runs.
    const std::vector<StoreTransaction> transactions = m_Ledger.transactions();
    for (const StoreTransaction& transaction : transactions) {
        switch (transaction.state) {
        case StoreTransaction::State::Pending:
            // A readyAt of 0 has no set time and is approved at this start, like one that has
            // passed; with 5000 ms still to go, Approve runs in 5 seconds.
            if (transaction.readyAt == 0 || transaction.readyAt <= now)
                Approve(transaction);
            else
                After(static_cast<double>(transaction.readyAt - now) / 1000.0, [this, transaction] { Approve(transaction); });
            break;
        case StoreTransaction::State::Paid: Deliver(transaction, false); break;
        case StoreTransaction::State::Confirmed:
            // A later entry replaces an earlier one for the same product; consumables and lapsed
            // subscriptions are not restored.
            if (transaction.type != ProductType::Consumable && IsActive(transaction))
                owned[transaction.productId] = transaction;
            break;
        case StoreTransaction::State::Failed: break;
        }
    }
    for (const auto& [productId, transaction] : owned)
        Deliver(transaction, true);
}

// A non-consumable is bought once; a pending payment for it counts as well.
bool SimulatedStore::IsOwned(const StoreProduct& product) const
{
    if (product.definition.type != ProductType::NonConsumable)
        return false;
    const auto& transactions = m_Ledger.transactions();
    return std::any_of(transactions.begin(), transactions.end(), [&](const StoreTransaction& transaction) {
        return transaction.productId == product.definition.id && transaction.state != StoreTransaction::State::Failed;
    });
}

bool SimulatedStore::IsActive(const StoreTransaction& transaction) const
{
    if (transaction.type != ProductType::Subscription)
        return true;
    // With subscriptionDays at 30 the limit is 2,592,000,000 ms after the transaction's time, and
    // reaching it exactly counts as lapsed.
    return static_cast<double>(NowMilliseconds() - transaction.time) < m_Settings.subscriptionDays * MillisecondsPerDay;
}

void SimulatedStore::InitiatePurchase(const std::string& id)
{
    const StoreProduct* found = WithID(id);
    // Copied by value since the answer comes later; an unknown id gets a placeholder so that the
    // failure can still name it.
    StoreProduct product = found != nullptr ? *found : StoreProduct{{id, ProductType::Consumable, {}}, {}, false, {}, {}};
    if (!m_Ready)
        return Fail(product, PurchaseFailureReason::PurchasingUnavailable);
    if (m_Buying)
        return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
    if (found == nullptr || !found->availableToPurchase)
        return Fail(product, PurchaseFailureReason::ProductUnavailable);
    if (IsOwned(product))
        return Fail(product, PurchaseFailureReason::DuplicateTransaction);
    // Held until Decide, so a second purchase meanwhile fails with ExistingPurchasePending.
    m_Buying = true;
    if (m_Settings.outcome != StoreOutcome::Sheet) {
        // Even a preset outcome waits for Step, and the setting is read when the work runs, not
        // now.
        After(0.0, [this, product] { Decide(product, m_Settings.outcome); });
        return;
    }
    m_Sheet = StoreSheet::Open(product.metadata.localizedTitle, product.metadata.localizedPriceString,
                               [this, product](bool buy) { Decide(product, buy ? StoreOutcome::Success : StoreOutcome::Cancel); });
}

void SimulatedStore::Decide(const StoreProduct& product, StoreOutcome outcome)
{
    // Cleared before the outcome is carried out: the flag covers the decision, not the wait for
    // the answer.
    m_Buying = false;
    switch (outcome) {
    case StoreOutcome::Sheet:
    case StoreOutcome::Success: Pay(product); break;
    case StoreOutcome::Cancel: Fail(product, PurchaseFailureReason::UserCancelled); break;
    case StoreOutcome::Failure: Fail(product, PurchaseFailureReason::PaymentDeclined); break;
    case StoreOutcome::Pending: Defer(product); break;
    }
}

std::string SimulatedStore::NewTransactionId() const
{
    std::random_device device;
    std::uint64_t bits = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    return fmt::format("TS{:x}{:016x}", NowMilliseconds(), bits);
}

// The money is taken the moment the ledger holds the payment; the answer follows.
void SimulatedStore::Pay(const StoreProduct& product)
{
    StoreTransaction transaction{NewTransactionId(), product.definition.id, product.definition.type,
                                 StoreTransaction::State::Pending, NowMilliseconds(), 0, {}};
    // The Pending record is not stored here; Approve finds no entry under the new id and writes it
    // straight as Paid.
    Approve(std::move(transaction));
}

void SimulatedStore::Defer(const StoreProduct& product)
{
    const std::int64_t now = NowMilliseconds();
    // A negative pendingSeconds sets no time: readyAt stays 0 and the payment waits for
    // DeliverAtStart. With 2.5, readyAt is now plus 2500 ms.
    const bool later = m_Settings.pendingSeconds >= 0.0;
    StoreTransaction transaction{NewTransactionId(), product.definition.id, product.definition.type,
                                 StoreTransaction::State::Pending, now,
                                 later ? now + static_cast<std::int64_t>(std::llround(m_Settings.pendingSeconds * 1000.0)) : 0,
                                 {}};
    // Stored before the listener hears of it, so that a payment still open when the game closes
    // can be taken up at the next start.
    if (!m_Ledger.Put(transaction))
        return Fail(product, PurchaseFailureReason::PurchasingUnavailable);
    After(m_Settings.answerSeconds, [this, product] {
        if (m_Listener != nullptr)
            m_Listener->OnPurchaseDeferred(product);
    });
    if (later)
        After(m_Settings.pendingSeconds, [this, transaction] { Approve(transaction); });
}

void SimulatedStore::Approve(StoreTransaction transaction)
{
    const StoreTransaction* kept = m_Ledger.Find(transaction.id);
    // Approval can be scheduled twice for one payment, by Defer and by a later DeliverAtStart; the
    // first one through wins and the other stops here.
    if (kept != nullptr && kept->state != StoreTransaction::State::Pending)
        return;
    transaction.state = StoreTransaction::State::Paid;
    transaction.time = NowMilliseconds();
    transaction.receipt = StoreReceipt{Name, transaction.id, transaction.productId, transaction.time}.Sign(m_SecretKey);
    // Nothing is delivered until the Paid state is stored; a failed write is reported as a failed
    // purchase.
    if (!m_Ledger.Put(transaction)) {
        const StoreProduct* product = WithID(transaction.productId);
        return Fail(product != nullptr ? *product : StoreProduct{}, PurchaseFailureReason::PurchasingUnavailable);
    }
    After(m_Settings.answerSeconds, [this, transaction] { Deliver(transaction, false); });
}

void SimulatedStore::Deliver(const StoreTransaction& transaction, bool restored)
{
    const StoreTransaction* kept = m_Ledger.Find(transaction.id);
    // The ledger's state decides, not the copy passed in: a payment confirmed in the meantime is
    // not handed over again, while a restored one is let through although it is Confirmed.
    if (m_Listener == nullptr || kept == nullptr || (!restored && kept->state != StoreTransaction::State::Paid))
        return;
    const StoreProduct* listed = WithID(transaction.productId);
    PurchaseEventArgs purchase;
    purchase.purchasedProduct = listed != nullptr ? *listed : StoreProduct{{transaction.productId, transaction.type, {}}, {}, false, {}, {}};
    purchase.purchasedProduct.transactionID = kept->id;
    purchase.purchasedProduct.receipt = kept->receipt;
    purchase.restored = restored;
    // Another result leaves the payment Paid: the listener can confirm it later, and if it has
    // not, the next start delivers it again. For a restored, Confirmed one the call changes
    // nothing.
    if (m_Listener->ProcessPurchase(purchase) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(purchase.purchasedProduct);
}

void SimulatedStore::ConfirmPendingPurchase(const StoreProduct& product)
{
    const StoreTransaction* kept = m_Ledger.Find(product.transactionID);
    if (kept == nullptr || kept->state != StoreTransaction::State::Paid)
        return;
    StoreTransaction confirmed = *kept;
    confirmed.state = StoreTransaction::State::Confirmed;
    m_Ledger.Put(confirmed);
}

void SimulatedStore::Fail(const StoreProduct& product, PurchaseFailureReason reason)
{
    After(m_Settings.answerSeconds, [this, product, reason] {
        if (m_Listener != nullptr)
            m_Listener->OnPurchaseFailed(product, reason);
    });
}

void SimulatedStore::After(double seconds, std::function<void()> work)
{
    // A negative wait counts as 0, which means the next Step.
    m_Delayed.push_back({std::max(0.0, seconds), std::move(work)});
}

// Work added while this runs waits for the next frame.
void SimulatedStore::Step()
{
    if (m_Delayed.empty())
        return;
    const double dt = Time::unscaledDeltaTime();
    std::vector<Delayed> due;
    std::vector<Delayed> waiting;
    for (Delayed& delayed : std::exchange(m_Delayed, {})) {
        delayed.left -= dt;
        (delayed.left <= Time::ReachTolerance ? due : waiting).push_back(std::move(delayed));
    }
    // Stored back before the due work runs, since that work may call After; assigning it later
    // would drop what was added.
    m_Delayed = std::move(waiting);
    for (Delayed& delayed : due)
        delayed.work();
}

} // namespace pairwell::platform
