// The program buys every kind of product with every outcome and is killed with SIGKILL at
// random moments: at random frames and times, and right before or right after a grant, before
// the store hears of it. After each kill it starts again on the same data folder: every paid
// transaction of the store's ledger must be granted exactly once, nothing unpaid granted, and
// the ledger must end with every paid transaction confirmed.

#include "ads/AdsWrapper.h"
#include "data/GameDefine.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "platform/core/FrameHooks.h"
#include "platform/sdk/InAppPurchasing.h"
#include "platform/sdk/SimulatedStore.h"
#include "platform/sdk/StoreLedger.h"
#include "platform/storage/PlayerPrefs.h"
#include "shop/GrantedTransactions.h"
#include "shop/IapWrapper.h"
#include "shop/ProductDataList.h"
#include "shop/PurchaseManager.h"
#include "support/ForkedChild.h"
#include "support/GameProbe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace pairwell {
namespace {

namespace fs = std::filesystem;
using platform::StoreTransaction;
using test::ForkedChild;
using test::GameProbe;

constexpr int KillsPerCase = 10;
constexpr int VerifyFrames = 50;
const char* const Products[] = {"tp_hint_3", "tp_bundle_1", "tp_remove_ads", "tp_vip_week", "tp_pass"};

enum class KillPoint { RandomMoment, BeforeGrant, AfterGrant };

// The store the program would install, and the program's own hand on the store's answers: it
// dies right before the game sees the n-th purchase, or right after the game has committed
// its grant and before the store is told.
class KillingStore : public platform::InAppPurchasing, public platform::StoreListener {
public:
    KillingStore(platform::SimulatedStoreSettings settings, KillPoint point, int killAt)
        : m_Inner(std::move(settings)), m_Point(point), m_KillAt(killAt)
    {
    }
    platform::SimulatedStore& Inner() { return m_Inner; }

    void Initialize(StoreListener& listener, const std::vector<platform::ProductDefinition>& products) override
    {
        m_Game = &listener;
        m_Inner.Initialize(*this, products);
    }
    void Detach(StoreListener&) override { m_Inner.Detach(*this); }
    std::string ReceiptPublicKey() const override { return m_Inner.ReceiptPublicKey(); }

    void OnInitialized(platform::StoreController& controller, platform::StoreExtensionProvider& extensions) override
    {
        m_Game->OnInitialized(controller, extensions);
    }
    void OnInitializeFailed(platform::InitializationFailureReason reason) override { m_Game->OnInitializeFailed(reason); }
    platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& purchase) override
    {
        const bool due = ++m_Seen == m_KillAt;
        if (due && m_Point == KillPoint::BeforeGrant)
            std::raise(SIGKILL);
        const auto result = m_Game->ProcessPurchase(purchase);
        if (due && m_Point == KillPoint::AfterGrant)
            std::raise(SIGKILL);
        return result;
    }
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override
    {
        m_Game->OnPurchaseFailed(product, reason);
    }
    void OnPurchaseDeferred(const platform::StoreProduct& product) override { m_Game->OnPurchaseDeferred(product); }

private:
    platform::SimulatedStore m_Inner;
    StoreListener* m_Game = nullptr;
    KillPoint m_Point;
    int m_KillAt;
    int m_Seen = 0;
};

struct Case {
    std::uint64_t seed;
    double pendingSeconds; // < 0: a pending payment is approved at the next start
};

void PrepareFolder(const fs::path& dir, const Case& c)
{
    GameProbe::PrepareDataFolder(dir);
    std::ofstream(dir / "settings.json") << fmt::format(
        R"({{"adsEnabled": false, "storeOutcome": "success", "storeInitSeconds": 0, "storePendingSeconds": {}}})",
        c.pendingSeconds);
}

CommandLine::Options HomeOptions(const fs::path& dir)
{
    CommandLine::Options options = GameProbe::Options(dir);
    options.scene = "Home";
    return options;
}

platform::SimulatedStoreSettings StoreSettings(const fs::path& dir, const Case& c)
{
    platform::SimulatedStoreSettings settings;
    settings.folder = dir / platform::SimulatedStore::Name;
    for (const ProductData& product : ProductDataList::Load().m_List)
        settings.listing.push_back({product.m_ID, product.m_Title, product.m_Price});
    settings.initSeconds = 0.0;
    settings.pendingSeconds = c.pendingSeconds;
    return settings;
}

platform::StoreOutcome DrawOutcome(std::mt19937_64& random)
{
    const int draw = static_cast<int>(random() % 10);
    if (draw < 5)
        return platform::StoreOutcome::Success;
    if (draw < 6)
        return platform::StoreOutcome::Cancel;
    if (draw < 7)
        return platform::StoreOutcome::Failure;
    return platform::StoreOutcome::Pending;
}

// Buys a random product every few frames, reporting each completed frame.
int RunBuyer(const fs::path& dir, const Case& c, std::uint64_t seed, KillPoint point, ForkedChild::Writer& out)
{
    auto random = std::make_shared<std::mt19937_64>(seed);
    auto store = std::make_shared<KillingStore*>(nullptr);
    // Before anything asks for the store, in the first frame.
    platform::FrameHooks::Add(platform::FramePhase::Input, [=] {
        if (*store != nullptr)
            return;
        auto killing = std::make_unique<KillingStore>(StoreSettings(dir, c), point, 1 + static_cast<int>((*random)() % 4));
        *store = killing.get();
        platform::InAppPurchasing::Install(std::move(killing));
    });
    GameProbe::EachFrame([=, &out](long long frame) {
        out.Send(std::to_string(frame));
        IapWrapper* gateway = IapWrapper::Instance();
        if (frame % 3 != 0 || gateway == nullptr || !gateway->IsInitialized() || gateway->PurchaseInProgress())
            return;
        (*store)->Inner().Settings().outcome = DrawOutcome(*random);
        gateway->BuyProduct(Products[(*random)() % std::size(Products)], "Home_Shop");
    });
    return GameProbe::RunProgram(HomeOptions(dir));
}

// What the game holds after a quiet start, one "key value" line each.
std::string StateText()
{
    PlayerDataModule& profile = PlayerDataModule::Instance();
    std::string records;
    for (const PurchaseData& record : PurchaseManager::Instance().GetPurchasedList())
        records += (record.m_ID.empty() ? "?" : record.m_ID) + " ";
    return fmt::format("undo {}\nshuffle {}\nswap {}\nhint {}\npass {}\nnoads {}\nsubscribed {}\nrecords {}\ngranted {}\n",
                       profile.GetPropNum(PropType::Undo), profile.GetPropNum(PropType::Shuffle),
                       profile.GetPropNum(PropType::Swap), profile.GetPropNum(PropType::Hint),
                       profile.TenPassIsGetPass() ? 1 : 0, PlayerPrefsUtil::GetBool("IsRemoveAd", false) ? 1 : 0,
                       profile.IsSubscribed() ? 1 : 0, records,
                       platform::PlayerPrefs::GetString(GrantedTransactions::Key));
}

struct State {
    std::map<std::string, std::string> values;

    int Number(const std::string& key) const { return std::stoi(values.at(key)); }
    std::vector<std::string> Words(const std::string& key) const
    {
        std::vector<std::string> words;
        std::istringstream in(values.count(key) ? values.at(key) : "");
        for (std::string word; std::getline(in, word, key == "granted" ? ',' : ' ');)
            if (!word.empty())
                words.push_back(word);
        std::sort(words.begin(), words.end());
        return words;
    }
};

// Starts the program quietly and reads what it holds once the store has delivered.
std::optional<State> Verify(const fs::path& dir)
{
    ForkedChild child = ForkedChild::Start([&](ForkedChild::Writer& out) {
        GameProbe::EachFrame([&out](long long frame) {
            if (frame == VerifyFrames)
                out.Send(StateText());
        });
        CommandLine::Options options = HomeOptions(dir);
        options.frames = VerifyFrames + 2;
        return GameProbe::RunProgram(std::move(options));
    });
    const std::optional<std::string> text = child.Next();
    child.Wait();
    if (!text)
        return std::nullopt;
    State state;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) {
        const auto space = line.find(' ');
        state.values[line.substr(0, space)] = space == std::string::npos ? "" : line.substr(space + 1);
    }
    return state;
}

// Kills the buyer at a random frame and a random time after it, or lets it kill itself.
void BuyAndKill(const fs::path& dir, const Case& c, std::uint64_t seed, KillPoint point)
{
    std::mt19937_64 random(seed ^ 0x9E3779B97F4A7C15ull);
    const long long killAfter = point == KillPoint::RandomMoment ? 5 + static_cast<long long>(random() % 90) : 400;
    ForkedChild child = ForkedChild::Start([&](ForkedChild::Writer& out) { return RunBuyer(dir, c, seed, point, out); });
    while (std::optional<std::string> message = child.Next())
        if (std::stoll(*message) >= killAfter)
            break;
    std::this_thread::sleep_for(std::chrono::microseconds(random() % 4000));
    child.Kill();
}

class PurchaseKillTest : public ::testing::TestWithParam<Case> {
protected:
    test::TempFolder m_Folder{"pairwell_purchase_kill"};
};

TEST_P(PurchaseKillTest, EveryPaidTransactionIsGrantedExactlyOnceWhateverMomentTheProgramDies)
{
    const Case c = GetParam();
    const fs::path dir = m_Folder / "data";
    PrepareFolder(dir, c);
    const std::optional<State> baseline = Verify(dir);
    ASSERT_TRUE(baseline.has_value());
    std::map<std::string, ProductData> catalogue;
    for (const ProductData& product : ProductDataList::Load().m_List)
        catalogue[product.m_ID] = product;

    for (int kill = 0; kill < KillsPerCase; ++kill) {
        const auto point = static_cast<KillPoint>(kill % 3);
        BuyAndKill(dir, c, c.seed * 1000 + kill, point);
        const std::optional<State> state = Verify(dir);
        ASSERT_TRUE(state.has_value()) << "kill " << kill;

        platform::StoreLedger ledger(dir / platform::SimulatedStore::Name / platform::SimulatedStoreSettings::LedgerFileName);
        ledger.Load();
        std::map<std::string, int> expected{{"undo", 0}, {"shuffle", 0}, {"swap", 0}, {"hint", 0}};
        std::vector<std::string> paidIds;
        std::vector<std::string> paidProducts;
        for (const StoreTransaction& transaction : ledger.transactions()) {
            EXPECT_TRUE(transaction.state == StoreTransaction::State::Confirmed ||
                        transaction.state == StoreTransaction::State::Failed)
                << "kill " << kill << ": " << transaction.id << " ends " << StoreTransaction::StateName(transaction.state);
            if (transaction.state != StoreTransaction::State::Confirmed)
                continue;
            paidIds.push_back(transaction.id);
            paidProducts.push_back(transaction.productId);
            const ProductData& product = catalogue.at(transaction.productId);
            expected["undo"] += product.m_UndoNum;
            expected["shuffle"] += product.m_ShuffleNum;
            expected["swap"] += product.m_SwapNum;
            expected["hint"] += product.m_HintNum;
        }
        std::sort(paidIds.begin(), paidIds.end());
        std::sort(paidProducts.begin(), paidProducts.end());
        const auto bought = [&](const char* id) {
            return std::find(paidProducts.begin(), paidProducts.end(), id) != paidProducts.end() ? 1 : 0;
        };
        const std::string where = fmt::format("seed {} kill {}", c.seed, kill);
        for (const auto& [prop, count] : expected)
            EXPECT_EQ(state->Number(prop), baseline->Number(prop) + count) << where << ": " << prop;
        EXPECT_EQ(state->Words("records"), paidProducts) << where;
        EXPECT_EQ(state->Words("granted"), paidIds) << where;
        EXPECT_EQ(state->Number("pass"), bought("tp_pass")) << where;
        EXPECT_EQ(state->Number("subscribed"), bought("tp_vip_week")) << where;
        EXPECT_EQ(state->Number("noads"), std::max(bought("tp_remove_ads"), bought("tp_vip_week"))) << where;
        if (HasFailure())
            return;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, PurchaseKillTest,
                         ::testing::Values(Case{1, -1.0}, Case{2, 0.2}, Case{3, -1.0}, Case{4, 0.2}, Case{5, -1.0},
                                           Case{6, 0.2}, Case{7, -1.0}, Case{8, 0.2}, Case{9, -1.0}, Case{10, 0.2},
                                           Case{11, -1.0}, Case{12, 0.2}),
                         [](const auto& info) { return fmt::format("Seed{}", info.param.seed); });

} // namespace
} // namespace pairwell
