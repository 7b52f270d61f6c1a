/*
 * These tests drive the SQLite-backed preference store through its public calls and then judge the
 * result from outside, mostly by reopening the folder or by reading the database through a second
 * connection. Set and Delete change what Find sees at once, while the file changes when Save
 * commits, so most tests follow the order write, Save, close, inspect. Inner scopes matter: they
 * end one store before the next opens or before raw bytes are read. Further tests fill the disk,
 * block the folder, plant damaged files and write thousands of frames, checking log lines as well
 * as values.
 */
#include "platform/storage/SqlitePrefsStore.h"

#include "StoreFile.h"
#include "StoreTestFolder.h"
#include "SyncCountingVfs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace pairwell::platform {
namespace {

using testing::LogCapture;
using testing::ReadBytes;
using testing::StoreFile;
using testing::StoreTestFolder;
using testing::SyncCountingVfs;
using testing::WriteBytes;

// Builds 153600 letters that repeat every 26 characters. With seed 3 the text starts 'd' (3), 'k'
// (10), 'r' (17). Consecutive seeds differ at every position, but seeds that are equal modulo 26
// give the same text.
std::string BigText(int seed)
{
    std::string text(150 * 1024, ' ');
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>('a' + (i * 7 + static_cast<std::size_t>(seed)) % 26);
    return text;
}

// Compares more strictly than == for floats, because a stored float has to come back bit for bit.
bool SameValue(const PrefValue& a, const PrefValue& b)
{
    // The kinds must match first: an int 1 and a float 1.0 count as different, and std::get below
    // would throw on a different kind.
    if (a.index() != b.index())
        return false;
    if (const float* fa = std::get_if<float>(&a)) {
        // NaN is unequal to itself under ==, so two NaNs are accepted whatever their bits. For the
        // rest the bytes decide, which tells -0.0 from 0.0 where == would not.
        float fb = std::get<float>(b);
        return (std::isnan(*fa) && std::isnan(fb)) || std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

// One key and the value expected back under it, used both for writing and for checking.
struct StoredCase {
    std::string key;
    PrefValue value;
};

const std::vector<StoredCase>& StoredCases()
{
    // The strings with embedded NULs pass an explicit length, since the constructor from a plain
    // literal would stop at the first NUL. "Key" and "key" hold 4 and 5, so a lookup that ignored
    // case would return the wrong number for one of them. The keys must stay distinct, because a
    // later Set would replace the earlier value.
    static const std::vector<StoredCase> cases = {
        {"int.min", std::numeric_limits<std::int32_t>::min()},
        {"int.max", std::numeric_limits<std::int32_t>::max()},
        {"float.tenth", 0.1f},
        {"float.negative-zero", -0.0f},
        {"float.infinity", std::numeric_limits<float>::infinity()},
        {"float.nan", std::numeric_limits<float>::quiet_NaN()},
        {"float.tiny", std::numeric_limits<float>::denorm_min()},
        {"string.empty", std::string()},
        {"string.nul", std::string("a\0b\0", 4)},
        {"string.unicode", std::string("点数 — ✓")},
        {"string.not-utf8", std::string("\xff\xfe\x80")},
        {"string.big", BigText(3)},
        {"", std::string("empty key")},
        {"'; DROP TABLE prefs; --", 1},
        {"?1 \"quoted\" %s", 2},
        {std::string("key\0nul", 7), 3},
        {"Key", 4},
        {"key", 5},
    };
    return cases;
}

// All cases go into one Save, and the second store is built only after the first is gone, so what
// Find returns has come from the file and not from the first store's memory.
TEST(SqlitePrefsStore, EveryKindOfValueReadsBackAfterAReopen)
{
    StoreTestFolder folder;
    {
        SqlitePrefsStore store(folder.Path());
        for (const auto& c : StoredCases())
            store.Set(c.key, c.value);
        ASSERT_TRUE(store.Save());
    }
    SqlitePrefsStore store(folder.Path());
    for (const auto& c : StoredCases()) {
        const PrefValue* found = store.Find(c.key);
        // This has to stop the test, because the next check dereferences the pointer.
        ASSERT_NE(found, nullptr) << c.key;
        EXPECT_TRUE(SameValue(*found, c.value)) << c.key;
    }
}

TEST(SqlitePrefsStore, ANewFileIsMadeDurableWithOneSyncAndReopensInWalMode)
{
    StoreTestFolder folder;
    {
        // The counter comes before the store: SQLite picks its default file system when a
        // connection opens. Being declared first, it is also destroyed last, after the store has
        // closed its files.
        SyncCountingVfs vfs;
        SqlitePrefsStore store(folder.Path());
        ASSERT_TRUE(store.IsOpen());
        // Read before the first Set and Save, so the one sync belongs to creating the file.
        EXPECT_EQ(vfs.Syncs(), 1);
        store.Set("first", 1);
        ASSERT_TRUE(store.Save());
    }
    StoreFile file(folder.Database());
    // WAL mode is recorded in the database file itself, so a new connection reports it without
    // having asked for it.
    EXPECT_EQ(file.Query("PRAGMA journal_mode"), "wal");
    EXPECT_EQ(file.Query("PRAGMA user_version"), "1");
    EXPECT_EQ(file.Query("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(file.Rows(), (std::map<std::string, std::string>{{"first", "1"}}));
}

TEST(SqlitePrefsStore, OpeningAKeptFileWaitsOnNoSync)
{
    StoreTestFolder folder;
    {
        SqlitePrefsStore store(folder.Path());
        store.Set("kept", 7);
        ASSERT_TRUE(store.Save());
    }
    // Created after the first store has closed, so the syncs of making and filling the file are
    // not counted, only those of opening it again.
    SyncCountingVfs vfs;
    SqlitePrefsStore store(folder.Path());
    EXPECT_EQ(vfs.Syncs(), 0);
    const PrefValue* kept = store.Find("kept");
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(*kept, PrefValue(7));
}

// Uses keys that would alter the SQL if they were pasted into it. The first would close the VALUES
// list and empty the table; the one given to Delete would turn its condition into one that is true
// for every row. The count of 2 at the end shows that both were treated as plain text.
TEST(SqlitePrefsStore, KeysFromOutsideNeverChangeTheStatements)
{
    StoreTestFolder folder;
    {
        SqlitePrefsStore store(folder.Path());
        store.Set("'); DELETE FROM prefs; --", 1);
        store.Set("safe", 2);
        ASSERT_TRUE(store.Save());
        store.Delete("x' OR '1'='1");
        ASSERT_TRUE(store.Save());
    }
    StoreFile file(folder.Database());
    EXPECT_EQ(file.Query("SELECT count(*) FROM prefs"), "2");
}

TEST(SqlitePrefsStore, WritesReachTheFileOnlyWhenSaved)
{
    StoreTestFolder folder;
    SqlitePrefsStore store(folder.Path());
    store.Set("a", 1);
    EXPECT_NE(store.Find("a"), nullptr);
    // This connection stays open beside the store. Each Rows call runs a new statement, so the
    // second call sees the commit made after the first.
    StoreFile file(folder.Database());
    EXPECT_TRUE(file.Rows().empty());
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(file.Rows(), (std::map<std::string, std::string>{{"a", "1"}}));
}

// Follows three commits: a, b and c are stored, a is removed, then a clear is mixed with later
// writes. Only e may remain.
TEST(SqlitePrefsStore, DeletionsAndAClearPersistInTheOrderTheyHappened)
{
    StoreTestFolder folder;
    {
        SqlitePrefsStore store(folder.Path());
        store.Set("a", 1);
        store.Set("b", 2);
        store.Set("c", 3);
        ASSERT_TRUE(store.Save());
        store.Delete("a");
        ASSERT_TRUE(store.Save());
        // The order within this batch decides the result. A clear applied after the writes would
        // lose e, and a deletion of d applied before its Set would leave d behind.
        store.DeleteAll();
        store.Set("d", 4);
        store.Delete("d");
        store.Set("e", 5);
        ASSERT_TRUE(store.Save());
    }
    StoreFile file(folder.Database());
    EXPECT_EQ(file.Rows(), (std::map<std::string, std::string>{{"e", "5"}}));
}

// Saves 1 under the key, then fills the disk and sets a big text under "saved" that cannot be
// committed until the disk has room again.
void SaveThenFillTheDisk(SqlitePrefsStore& store, const std::string& key, int bigSeed)
{
    // This must be committed before the disk fills, so that the file holds 1 for the key whatever
    // happens to the later writes.
    store.Set(key, 1);
    // A failed ASSERT returns from this helper only, which is why callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    ASSERT_TRUE(store.Save());
    store.SetDiskFull(true);
    store.Set("saved", BigText(bigSeed));
}

// Keeps a small change and a big one pending together, lets saves fail, then frees the disk and
// expects both to arrive.
TEST(SqlitePrefsStore, AFailedCommitIsLoggedAndRetriedUntilItSucceeds)
{
    StoreTestFolder folder;
    LogCapture log;
    {
        SqlitePrefsStore store(folder.Path());
        ASSERT_NO_FATAL_FAILURE(SaveThenFillTheDisk(store, "small", 1));
        // Joins the big text in the pending changes. The file must go on showing 1 for this key,
        // which proves that a failed commit leaves no part of itself behind.
        store.Set("small", 2);
        // The five failures here are the number expected in the success message below; change both
        // together.
        for (int frame = 0; frame < 5; ++frame)
            EXPECT_FALSE(store.Save());
        EXPECT_TRUE(store.HasUnsavedChanges());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayerPrefs commit failed"));
        // The values stay readable while the disk is full.
        EXPECT_EQ(std::get<std::int32_t>(*store.Find("small")), 2);
        StoreFile during(folder.Database());
        EXPECT_EQ(during.Rows(), (std::map<std::string, std::string>{{"small", "1"}}));

        store.SetDiskFull(false);
        EXPECT_TRUE(store.Save());
        EXPECT_FALSE(store.HasUnsavedChanges());
        EXPECT_TRUE(log.Contains(LogLevel::Info, "succeeded after 5 failed attempts"));
    }
    // A fresh store proves that the retried commit reached the file, since the first store would
    // answer from its memory too.
    SqlitePrefsStore reopened(folder.Path());
    EXPECT_EQ(std::get<std::string>(*reopened.Find("saved")), BigText(1));
    EXPECT_EQ(std::get<std::int32_t>(*reopened.Find("small")), 2);
}

TEST(SqlitePrefsStore, RepeatedFailuresDoNotFloodTheLog)
{
    StoreTestFolder folder;
    SqlitePrefsStore store(folder.Path());
    ASSERT_NO_FATAL_FAILURE(SaveThenFillTheDisk(store, "a", 2));
    // Starts after the disk has been filled, so only lines from the loop are counted: 120 failing
    // saves may add a single one.
    LogCapture log;
    for (int frame = 0; frame < 120; ++frame)
        store.Save();
    EXPECT_EQ(log.Count(), 1u);
}

// Produces the bytes of a healthy store for the broken cases to damage. It holds 200 values of
// 2000 characters, about 400 KB, so the data spreads over many pages. One of the keys is "key1",
// which the test later expects not to find.
std::string ValidStoreBytes(const StoreTestFolder& folder)
{
    {
        SqlitePrefsStore store(folder.Path());
        for (int i = 0; i < 200; ++i)
            store.Set("key" + std::to_string(i), BigText(i).substr(0, 2000));
        store.Save();
    }
    // Read after the store has closed, because in WAL mode committed rows may still sit in the
    // separate log file while it is open.
    std::string bytes = ReadBytes(folder.Database());
    // Clears the way for the damaged copy that the test writes under the same name.
    std::filesystem::remove(folder.Database());
    return bytes;
}

// Runs the given SQL in a database made without the store and returns its bytes. The result is a
// well-formed SQLite file whose layout is entirely up to the caller.
std::string OtherDatabase(const StoreTestFolder& folder, const std::string& sql)
{
    // A name other than the store's own, so no file of the store is touched; it is removed again
    // before returning.
    auto path = folder.Path() / "other.db";
    {
        sqlite3* db = nullptr;
        sqlite3_open(path.c_str(), &db);
        sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }
    std::string bytes = ReadBytes(path);
    std::filesystem::remove(path);
    return bytes;
}

// The name becomes part of the test's name, so it must be unique and use only letters, digits or
// underscores. The maker is a plain function pointer, so the lambdas given for it cannot capture
// anything.
struct BrokenCase {
    const char* name;
    std::string (*make)(const StoreTestFolder&);
};

class UnreadableStore : public ::testing::TestWithParam<BrokenCase> {};

// Plants the bad bytes as the store's database and opens it. The store must come up empty and
// usable, and the old file must survive unchanged under another name.
TEST_P(UnreadableStore, IsMovedAsideAndPlayGoesOnWithAFreshStore)
{
    StoreTestFolder folder;
    std::string bad = GetParam().make(folder);
    WriteBytes(folder.Database(), bad);
    // Starts after the bad bytes are made, so lines logged by the helper store are not in it.
    LogCapture log;
    {
        SqlitePrefsStore store(folder.Path());
        EXPECT_TRUE(store.IsOpen());
        EXPECT_EQ(store.Find("key1"), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "PlayerPrefs cannot read"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "moved the unreadable store"));
        store.Set("after", 1);
        EXPECT_TRUE(store.Save());
    }
    auto aside = folder.FilesStartingWith("prefs.db.broken-");
    ASSERT_EQ(aside.size(), 1u);
    // Compares with == inside EXPECT_TRUE because EXPECT_EQ would print both binary strings in
    // full on a mismatch.
    EXPECT_TRUE(ReadBytes(aside[0]) == bad) << "the file moved aside differs from the bad one";
    // Opening once more shows that the replacement file is itself readable and holds what was
    // saved into it.
    SqlitePrefsStore reopened(folder.Path());
    EXPECT_NE(reopened.Find("after"), nullptr);
}

// The first four cases are damaged bytes; the last three are intact SQLite files with a foreign
// layout, which a check for corruption alone would accept. HeaderOnly keeps 60 bytes, which ends
// inside SQLite's 100-byte file header.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableStore,
    ::testing::Values(
        BrokenCase{"RandomBytes",
                   [](const StoreTestFolder&) {
                       // The fixed seed gives the same bytes on every run, so a failure can be
                       // repeated.
                       std::mt19937 rng(7);
                       std::string bytes(64 * 1024, '\0');
                       for (char& c : bytes)
                           c = static_cast<char>(rng());
                       return bytes;
                   }},
        BrokenCase{"HeaderOnly", [](const StoreTestFolder& f) { return ValidStoreBytes(f).substr(0, 60); }},
        BrokenCase{"TruncatedToHalf",
                   [](const StoreTestFolder& f) {
                       std::string bytes = ValidStoreBytes(f);
                       // The front half keeps a proper header, but that header describes a
                       // database larger than the file.
                       return bytes.substr(0, bytes.size() / 2);
                   }},
        BrokenCase{"PagesOverwritten",
                   [](const StoreTestFolder& f) {
                       std::string bytes = ValidStoreBytes(f);
                       // Starts at 4096 so the file header stays intact and the damage lies
                       // deeper, in the first 64 bytes of each later 4096-byte block.
                       for (std::size_t i = 4096; i < bytes.size(); i += 4096)
                           bytes.replace(i, 64, 64, '\x5a');
                       return bytes;
                   }},
        BrokenCase{"WrongTable",
                   [](const StoreTestFolder& f) { return OtherDatabase(f, "CREATE TABLE scores(id INTEGER, v TEXT);"); }},
        BrokenCase{"WrongColumns",
                   [](const StoreTestFolder& f) {
                       // Version 1 is what a new store writes, so only the column names can give
                       // this file away.
                       return OtherDatabase(f, "CREATE TABLE prefs(name TEXT, data BLOB); PRAGMA user_version = 1;");
                   }},
        BrokenCase{"UnknownVersion",
                   [](const StoreTestFolder& f) {
                       // Here the version is what stands out: 9 instead of the 1 that a new store
                       // writes.
                       return OtherDatabase(f, "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
                                               "value); PRAGMA user_version = 9;");
                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// A row that cannot be turned into a value must not cost the user the rest of the store: the good
// row loads and the others are counted in one warning.
TEST(SqlitePrefsStore, RowsOfAnUnknownKindAreSkippedWithAWarning)
{
    StoreTestFolder folder;
    {
        SqlitePrefsStore store(folder.Path());
        store.Set("good", 1);
        ASSERT_TRUE(store.Save());
    }
    {
        StoreFile file(folder.Database());
        // Each row fails differently: kind 9 is unknown, kind 0 holds a text, kind 0 holds
        // 5000000000, which is above the 32-bit limit of 2147483647, and kind 2 holds a blob.
        ASSERT_TRUE(file.Exec("INSERT INTO prefs VALUES('kind9', 9, 1), ('text-as-int', 0, 'x'), "
                              "('too-big', 0, 5000000000), ('blob', 2, x'00ff')"));
    }
    LogCapture log;
    SqlitePrefsStore store(folder.Path());
    EXPECT_NE(store.Find("good"), nullptr);
    for (const char* key : {"kind9", "text-as-int", "too-big", "blob"})
        EXPECT_EQ(store.Find(key), nullptr) << key;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "skipped 4 stored values"));
}

TEST(SqlitePrefsStore, CheckpointsRunOnTheBackgroundConnection)
{
    StoreTestFolder folder;
    SqlitePrefsStore store(folder.Path());
    // In WAL mode commits go to the log, and the main file grows when a checkpoint copies pages
    // back. Its growth from this size is therefore the sign that a checkpoint ran.
    std::uintmax_t before = std::filesystem::file_size(folder.Database());
    // Each frame adds about 38 pages to the log; enough frames pass the checkpoint mark.
    for (int frame = 0; frame < 40; ++frame) {
        store.Set("saved", BigText(frame));
        ASSERT_TRUE(store.Save());
    }
    // Checkpoints run in the background, so the size means nothing until they have finished. The
    // store is still open here, so closing it cannot be what moved the pages.
    store.WaitForCheckpoints();
    EXPECT_GT(std::filesystem::file_size(folder.Database()), before + 100 * 1024);
    StoreFile file(folder.Database());
    EXPECT_EQ(file.Query("PRAGMA integrity_check"), "ok");
}

TEST(SqlitePrefsStore, TheLogStaysSmallUnderSustainedWritesAndCheckpointsSucceed)
{
    StoreTestFolder folder;
    LogCapture log;
    SqlitePrefsStore store(folder.Path());
    std::filesystem::path wal = folder.Database();
    wal += "-wal";
    // Commits back to back outpace any checkpoint; the store must still keep the log bounded.
    std::string saved = BigText(0);
    std::uintmax_t largest = 0;
    for (int frame = 0; frame < 10000; ++frame) {
        // Changes one character per frame, stepping 131 places and wrapping at 153600: frame 1
        // writes 'b' at 131, frame 1173 writes 'd' at 63. This is much cheaper than building a new
        // text 10000 times.
        saved[static_cast<std::size_t>(frame) * 131 % saved.size()] = static_cast<char>('a' + frame % 26);
        store.Set("GameHistory_Classic", saved);
        store.Set("frame", frame);
        ASSERT_TRUE(store.Save()) << "frame " << frame;
        std::error_code ec;
        // The error_code overload does not throw if the log file does not exist; it returns the
        // largest uintmax_t, which would then fail the bound below.
        largest = std::max(largest, std::filesystem::file_size(wal, ec));
    }
    store.WaitForCheckpoints();
    store.Save();
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "checkpoint failed"));
    EXPECT_FALSE(log.Contains(LogLevel::Error, "commit failed"));
    StoreFile file(folder.Database());
    // A log frame is a page and its 24-byte header; one commit here writes about 40 pages.
    const std::uintmax_t frameBytes = std::stoul(file.Query("PRAGMA page_size")) + 24;
    // A WAL file is a 32-byte header followed by its frames; with 4096-byte pages a frame is 4120
    // bytes. The 64 pages above the limit leave room for a commit of about 40 pages that begins
    // just under it.
    EXPECT_LE(largest, 32 + (SqlitePrefsStore::LogPagesLimit + 64) * frameBytes);
    EXPECT_EQ(file.Query("SELECT value FROM prefs WHERE key = 'frame'"), "9999");
    EXPECT_EQ(file.Query("PRAGMA integrity_check"), "ok");
}

// Blocks the data folder with a regular file of the same name, so no database can be opened inside
// it, then removes the obstacle while the store is alive.
TEST(SqlitePrefsStore, AFolderThatCannotHoldTheFileKeepsValuesUntilItCan)
{
    StoreTestFolder folder;
    auto dataDir = folder.Path() / "data";
    WriteBytes(dataDir, "a file where the folder should be");
    LogCapture log;
    SqlitePrefsStore store(dataDir);
    EXPECT_FALSE(store.IsOpen());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "values are kept in memory"));
    store.Set("a", 1);
    EXPECT_EQ(std::get<std::int32_t>(*store.Find("a")), 1);
    EXPECT_FALSE(store.Save());

    std::filesystem::remove(dataDir);
    std::filesystem::create_directories(dataDir);
    // Allows up to 60 saves and stops once nothing is pending, so the test does not depend on
    // which save tries to open the file again.
    for (int frame = 0; frame < 60 && store.HasUnsavedChanges(); ++frame)
        store.Save();
    EXPECT_TRUE(store.IsOpen());
    EXPECT_FALSE(store.HasUnsavedChanges());
    StoreFile file(dataDir / "prefs.db");
    EXPECT_EQ(file.Rows(), (std::map<std::string, std::string>{{"a", "1"}}));
}

} // namespace
} // namespace pairwell::platform
