// The preference store on the main thread: the end-of-frame commit, opening at start, reads.
// Each timed benchmark reports the median and the 99th percentile of single runs in ms.
#include "platform/core/Log.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/storage/SqlitePrefsStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace pairwell::platform {
namespace {

// Owns one benchmark's folder in the temp directory. Declare it before the store that uses it:
// locals die in reverse order, so the store is closed before the destructor deletes its files.
class BenchFolder {
public:
    // The process id in the name keeps two runs at the same time apart. Only leftovers are cleared
    // here; the folder itself is not made, so a store is handed a path that does not exist yet.
    explicit BenchFolder(const std::string& name)
        : m_Path(std::filesystem::temp_directory_path() / ("pairwell-bench-" + name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(m_Path);
    }
    ~BenchFolder() { std::filesystem::remove_all(m_Path); }
    const std::filesystem::path& Path() const { return m_Path; }

private:
    std::filesystem::path m_Path;
};

// Collects the length of single runs, which the library's own average would hide. Time hands each
// length to the library as well, so a benchmark using it has to be registered with UseManualTime.
class Samples {
public:
    template <typename F>
    void Time(benchmark::State& state, F&& run)
    {
        // steady_clock does not jump when the system's time is set, so a length cannot come out
        // negative.
        auto start = std::chrono::steady_clock::now();
        run();
        std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        state.SetIterationTime(took.count());
        // Kept in milliseconds, while SetIterationTime above takes seconds.
        m_Ms.push_back(took.count() * 1000.0);
    }
    void Report(benchmark::State& state)
    {
        // Without a sample there is no element to index, so no counters are written.
        if (m_Ms.empty())
            return;
        std::sort(m_Ms.begin(), m_Ms.end());
        // With an even count this is the upper of the two middle samples: index 2500 of 5000.
        state.counters["median_ms"] = m_Ms[m_Ms.size() / 2];
        // Index 4950 of 5000 samples, 297 of 300 or 198 of 200.
        state.counters["p99_ms"] = m_Ms[std::min(m_Ms.size() - 1, m_Ms.size() * 99 / 100)];
    }

private:
    std::vector<double> m_Ms;
};

// Counts the store's complaints about background checkpoints while alive.
class CheckpointFailures {
public:
    CheckpointFailures()
    {
        // The sink holds this object's address, which is why copying is deleted. Lines are counted
        // or dropped while it is installed, not passed on to the previous sink.
        m_Previous = Log::SetSink([this](LogLevel, std::string_view line) {
            if (line.find("checkpoint failed") != std::string_view::npos)
                ++m_Count;
        });
    }
    ~CheckpointFailures() { Log::SetSink(std::move(m_Previous)); }
    CheckpointFailures(const CheckpointFailures&) = delete;
    CheckpointFailures& operator=(const CheckpointFailures&) = delete;
    int Count() const { return m_Count; }

private:
    Log::Sink m_Previous;
    int m_Count = 0;
};

// A frame that saves the game: the saved text of about 150 KB and five small keys. The
// frames come back to back, faster than any game saves, so the log's growth shows too.
void BM_CommitSavedGameFrame(benchmark::State& state)
{
    // The order of these locals matters: the store goes first at the end, then the log sink is put
    // back, then the folder is deleted.
    BenchFolder folder("commit");
    CheckpointFailures failures;
    SqlitePrefsStore store(folder.Path());
    std::filesystem::path wal = store.Path();
    // SQLite keeps its write-ahead log beside the database under the same name plus "-wal"; +=
    // adds the letters without a path separator.
    wal += "-wal";
    std::uintmax_t largestLog = 0;
    std::string saved(150 * 1024, 'x');
    Samples samples;
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        // At most one byte differs from the frame before, and the length stays at 153600 bytes.
        // Frame 1 writes 'b' at index 1, frame 2 writes 'c' at index 2.
        saved[static_cast<std::size_t>(frame) % saved.size()] = static_cast<char>('a' + frame % 26);
        store.Set("GameHistory_Classic", saved);
        store.Set("score", frame);
        store.Set("useTime", static_cast<float>(frame) / 60.0f);
        store.Set("steps", frame * 2);
        store.Set("lastMove", std::to_string(frame));
        store.Set("addCount", frame % 5);
        // Only the commit is timed; the six Set calls before it and the look at the log's size
        // after it are not.
        samples.Time(state, [&] { benchmark::DoNotOptimize(store.Save()); });
        std::error_code ec;
        largestLog = std::max(largestLog, std::filesystem::file_size(wal, ec));
    }
    samples.Report(state);
    store.Save();
    state.counters["log_max_mb"] = static_cast<double>(largestLog) / (1024.0 * 1024.0);
    state.counters["checkpoint_failures"] = failures.Count();
}
BENCHMARK(BM_CommitSavedGameFrame)->UseManualTime()->Iterations(5000)->Unit(benchmark::kMillisecond);

// Writes keys of three kinds by the remainder of i by 3: whole number, float, 40-letter text. The
// store closes on return, so the caller opens a finished file.
void FillThousandKeys(const std::filesystem::path& dir)
{
    SqlitePrefsStore store(dir);
    for (int i = 0; i < 1000; ++i) {
        std::string key = "key_" + std::to_string(i);
        if (i % 3 == 0)
            store.Set(key, i);
        else if (i % 3 == 1)
            store.Set(key, static_cast<float>(i) * 0.5f);
        else
            store.Set(key, std::string(40, static_cast<char>('a' + i % 26)));
    }
    store.Save();
}

void BM_OpenStoreOfThousandKeys(benchmark::State& state)
{
    BenchFolder folder("open");
    FillThousandKeys(folder.Path());
    Samples samples;
    for (auto _ : state) {
        // Declared outside the timed call, so closing the store at the end of the round is not
        // counted, and the next round opens it anew.
        std::unique_ptr<SqlitePrefsStore> store;
        samples.Time(state, [&] { store = std::make_unique<SqlitePrefsStore>(folder.Path()); });
        benchmark::DoNotOptimize(store->Find("key_1"));
    }
    samples.Report(state);
}
BENCHMARK(BM_OpenStoreOfThousandKeys)->UseManualTime()->Iterations(300)->Unit(benchmark::kMillisecond);

// A new player's store: the file created in an empty folder, then the first frame's commit of
// what a first launch writes. Both run before home's first frame.
void BM_CreateStoreForNewPlayer(benchmark::State& state)
{
    BenchFolder folder("create");
    Samples samples;
    for (auto _ : state) {
        // The store of the round before is already closed here, so its files can go and each round
        // starts from nothing.
        std::filesystem::remove_all(folder.Path());
        std::unique_ptr<SqlitePrefsStore> store;
        samples.Time(state, [&] {
            store = std::make_unique<SqlitePrefsStore>(folder.Path());
            store->Set("AppFirstOpen", std::string("2026-03-04 09:30:00"));
            store->Save();
        });
        if (!store->IsOpen())
            state.SkipWithError("the store was not created");
    }
    samples.Report(state);
}
BENCHMARK(BM_CreateStoreForNewPlayer)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

void BM_ReadKey(benchmark::State& state)
{
    BenchFolder folder("read");
    FillThousandKeys(folder.Path());
    PlayerPrefs::Install(std::make_unique<SqlitePrefsStore>(folder.Path()));
    for (auto _ : state) {
        // 333 divides by 3, so this key was stored as a whole number; 335 leaves 2, so the next
        // one is a text of 40 letters. One iteration is both reads.
        benchmark::DoNotOptimize(PlayerPrefs::GetInt("key_333"));
        benchmark::DoNotOptimize(PlayerPrefs::GetString("key_335"));
    }
    // Must come before the folder's destructor removes the files under the installed store.
    PlayerPrefs::Uninstall();
}
BENCHMARK(BM_ReadKey);

} // namespace
} // namespace pairwell::platform
