// Purchases: the main thread's work from the store's purchase callback to the committed grant
// and the store's confirmation; and the start of the program to home's first interactive frame
// with a store ledger (and purchase records) of 1,000 confirmed transactions, beside a start
// without one.
#include "HeadlessPlatform.h"
#include "HomeStart.h"
#include "app/App.h"
#include "app/GameScenes.h"
#include "data/GameDefine.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/render/NullRenderer.h"
#include "platform/sdk/InAppPurchasing.h"
#include "platform/sdk/SimulatedStore.h"
#include "platform/sdk/StoreLedger.h"
#include "platform/storage/SqlitePrefsStore.h"
#include "shop/GrantedTransactions.h"
#include "shop/IapWrapper.h"
#include "shop/ProductDataList.h"
#include "shop/PurchaseData.h"
#include "shop/PurchaseManager.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using namespace pairwell;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Times the game's answer to each purchase the store hands over; the store confirms right
// after the answer, in the same step, so the time runs until its step is over.
class TimingStore : public platform::InAppPurchasing, public platform::StoreListener {
public:
    explicit TimingStore(platform::SimulatedStoreSettings settings) : m_Inner(std::move(settings))
    {
        // Closes the measurement that ProcessPurchase opened. Resetting m_Started keeps later
        // frames without a purchase from overwriting m_Last with a longer time.
        m_Hook = platform::FrameHooks::Add(platform::FramePhase::Tasks, [this] {
            if (m_Started) {
                m_Last = Clock::now() - *m_Started;
                m_Started.reset();
            }
        });
    }
    // The hook holds a bare this, so it has to be gone before the object is; otherwise the next
    // frame would write into freed memory.
    ~TimingStore() override { platform::FrameHooks::Remove(m_Hook); }

    // Hands a time out once and leaves the slot empty, so a round can't take the answer of the
    // round before for its own.
    std::optional<Clock::duration> TakeLast() { return std::exchange(m_Last, std::nullopt); }

    void Initialize(StoreListener& listener, const std::vector<platform::ProductDefinition>& products) override
    {
        // Set before the inner store is started, because the forwarding callbacks use m_Game
        // without a null check and may come during that call.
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
        // One start is held at a time: a second purchase before the Tasks hook has run would move
        // it, so the benchmark buys one after another.
        m_Started = Clock::now();
        return m_Game->ProcessPurchase(purchase);
    }
    void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override
    {
        m_Game->OnPurchaseFailed(product, reason);
    }

private:
    platform::SimulatedStore m_Inner;
    StoreListener* m_Game = nullptr;
    std::optional<Clock::time_point> m_Started;
    std::optional<Clock::duration> m_Last;
    int m_Hook = 0;
};

platform::SimulatedStoreSettings StoreSettings(const fs::path& folder)
{
    platform::SimulatedStoreSettings settings;
    settings.folder = folder;
    for (const ProductData& product : ProductDataList::Load().m_List)
        settings.listing.push_back({product.m_ID, product.m_Title, product.m_Price});
    settings.initSeconds = 0.0;
    settings.answerSeconds = 0.0;
    settings.outcome = platform::StoreOutcome::Success;
    return settings;
}

void PurchaseCallbackToConfirmation(benchmark::State& state)
{
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    const fs::path folder = fs::temp_directory_path() / "pairwell_purchase_bench";
    fs::remove_all(folder);
    fs::create_directories(folder);
    platform::NullRenderer renderer;
    bench::HeadlessPlatform platform(&renderer);
    platform::PlayerPrefs::Install(std::make_unique<platform::SqlitePrefsStore>(folder));
    auto* store = static_cast<TimingStore*>(
        &platform::InAppPurchasing::Install(std::make_unique<TimingStore>(StoreSettings(folder / "TestStore"))));
    // The store is in place before the wrapper is created, and frames are run after the wrapper
    // and after the manager, so their start-up work is not left to the first purchase.
    platform::GameObject::Create("IapWrapper")->AddComponent<IapWrapper>();
    platform::Engine::RunFrames(1);
    PurchaseManager::Instance();
    platform::Engine::RunFrames(2);
    IapWrapper* gateway = IapWrapper::Instance();
    for (auto _ : state) {
        gateway->BuyProduct("tp_hint_3", "Home_Shop");
        std::optional<Clock::duration> answered;
        // Runs frames until the hook has left a time, checking after each: an answer in the second
        // frame ends the loop after two. Ten without one end the benchmark with an error instead
        // of hanging it.
        for (int frame = 0; frame < 10 && !answered; ++frame) {
            platform::Engine::RunFrame();
            answered = store->TakeLast();
        }
        if (!answered) {
            state.SkipWithError("the purchase was not answered");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*answered).count());
    }
    PurchaseManager::Instance().Destroy();
    platform::InAppPurchasing::Uninstall();
    fs::remove_all(folder);
}
// The folder is cleared once, before the rounds, so what the purchases store there piles up over
// them. A fixed count of rounds keeps that growth the same from run to run.
BENCHMARK(PurchaseCallbackToConfirmation)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500);

// A player who bought that many packs: the store's ledger, the records and the granted ids.
void WriteHistory(const fs::path& dataDir, int transactions)
{
    fs::create_directories(dataDir / "TestStore");
    // Written out at the latest when the stream is destroyed at the end of the function, so the
    // file is complete before the caller copies the folder.
    std::ofstream ledger(dataDir / "TestStore" / platform::SimulatedStoreSettings::LedgerFileName);
    std::vector<std::string> records;
    std::string granted;
    const platform::DateTime time(2026, 3, 4, 9, 30, 0, 0, platform::DateTimeKind::Local);
    for (int i = 0; i < transactions; ++i) {
        // The counter makes each id unique, 26 characters long: for i = 1 the second number is
        // 0xbdda, giving TS00000001000000000000bdda. The same id goes into the ledger and the
        // granted list, so the two agree.
        const std::string id = fmt::format("TS{:08x}{:016x}", i, 0x5eedull * (i + 1));
        ledger << platform::StoreTransaction{id, "tp_hint_3", platform::ProductType::Consumable,
                                             platform::StoreTransaction::State::Confirmed, 1799000000000 + i, 0,
                                             std::string(200, 'r')}
                      .ToLine()
               << '\n';
        records.push_back(PurchaseData{"tp_hint_3", time}.ToString());
        granted += (i ? "," : "") + id;
    }
    platform::SqlitePrefsStore prefs(dataDir);
    std::string list;
    for (const std::string& record : records)
        list += (list.empty() ? "" : ",") + record;
    // A player who has played before, so neither start is a first launch.
    prefs.Set(GameDefine::AppFirstOpenKey, platform::PrefValue(std::to_string(time.ToBinary())));
    // With no transactions the keys stay absent instead of being set to empty text.
    if (transactions > 0) {
        prefs.Set(GameDefine::PurchaseDataListKey, platform::PrefValue(std::move(list)));
        prefs.Set(GrantedTransactions::Key, platform::PrefValue(std::move(granted)));
    }
    prefs.Flush();
}

void StartToInteractiveHome(benchmark::State& state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    const auto prepared = fs::temp_directory_path() / "pairwell_purchase_startup_prepared";
    const auto dataDir = fs::temp_directory_path() / "pairwell_purchase_startup";
    // Prepared once and copied for each round, so a start never sees what the one before it saved.
    fs::remove_all(prepared);
    fs::create_directories(prepared);
    WriteHistory(prepared, static_cast<int>(state.range(0)));
    CommandLine::Options options;
    options.offscreen = true;
    options.frames = 600;
    options.dataDir = dataDir;
    options.scene = "Home";
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dataDir);
        fs::copy(prepared, dataDir, fs::copy_options::recursive);
        // Entered with the timer paused and followed by ResumeTiming, so StartToHome has to start
        // and stop the timer itself around the part that counts.
        bench::StartToHome(state, options);
        state.ResumeTiming();
    }
    fs::remove_all(dataDir);
    fs::remove_all(prepared);
}
// The run with 0 is the baseline; what the run with 1000 takes beyond it is the cost of the
// history.
BENCHMARK(StartToInteractiveHome)->Arg(0)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
