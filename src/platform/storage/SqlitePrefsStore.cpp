/*
 * Serves preferences from an in-memory table and writes its pending changes to a SQLite file in
 * WAL mode. The constructor opens the file and loads it; after that, values flow only outwards,
 * from the table through Save, Commit and WriteChanges. A change stays pending until its COMMIT
 * succeeds, so a failed commit loses nothing held in memory. The commit hook records the log's
 * length and asks the background checkpointer for work. After a failed Open, Close must run before
 * the files are moved or Open is called again.
 */
#include "platform/storage/SqlitePrefsStore.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

#include <fmt/format.h>
#include <sqlite3.h>

#include <limits>
#include <optional>

namespace pairwell::platform {

namespace {

// Text, because QueryText returns text. It must match the user_version in CreateSchema, or a file
// created here would be refused at the next start.
constexpr const char* SchemaVersion = "1";
// One transaction, so a table without its version number is never left behind by an interrupted
// creation. The value column has no declared type, so SQLite stores each value in the type it was
// bound with, which ReadValue checks.
constexpr const char* CreateSchema = "BEGIN;"
                                     "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value);"
                                     "PRAGMA user_version = 1;"
                                     "COMMIT;";
// While the file cannot be opened, try again about once a second of frames.
constexpr int SavesBetweenReopens = 60;
// ReportCommit logs failure 1, then failure 3601, and so on.
constexpr int FailuresBetweenReminders = 3600;
constexpr long long UncappedPages = 1073741823;

bool Exec(sqlite3* db, const std::string& sql, SqliteError& error)
{
    char* message = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK)
        error = {rc, message != nullptr ? message : sqlite3_errstr(rc)};
    // SQLite allocated the message, and error already holds its own copy. Freeing null does
    // nothing.
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// The first column of the first row, as text.
std::optional<std::string> QueryText(sqlite3* db, const char* sql, SqliteError& error)
{
    SqliteStatement statement = SqliteStatement::Prepare(db, sql, error);
    if (!statement)
        return std::nullopt;
    int rc = sqlite3_step(statement.Get());
    if (rc == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.Get(), 0));
        return std::string(text != nullptr ? text : "");
    }
    // SQLITE_DONE is no failure to SQLite, so its own message would not explain a missing row.
    error = {rc, rc == SQLITE_DONE ? std::string("no answer to ") + sql : sqlite3_errmsg(db)};
    return std::nullopt;
}

bool Expect(sqlite3* db, const char* sql, std::string_view expected, SqliteError& error)
{
    auto answer = QueryText(db, sql, error);
    if (!answer)
        return false;
    if (*answer == expected)
        return true;
    error = {SQLITE_ERROR, fmt::format("{} answered \"{}\"", sql, answer->substr(0, 200))};
    return false;
}

// Expects the column order of the SELECT in Load: key, kind, value. A value whose stored type does
// not fit its kind gives nullopt, and Load skips the row.
std::optional<PrefValue> ReadValue(sqlite3_stmt* row)
{
    // Taken before any accessor touches the column, since the reported type is undefined once
    // SQLite has converted the value.
    int type = sqlite3_column_type(row, 2);
    switch (static_cast<PrefKind>(sqlite3_column_int(row, 1))) {
    case PrefKind::Int: {
        // Read at 64 bits so that 2147483648 is refused by the range check instead of wrapping to
        // a negative number.
        sqlite3_int64 v = sqlite3_column_int64(row, 2);
        if (type != SQLITE_INTEGER || v < std::numeric_limits<std::int32_t>::min() ||
            v > std::numeric_limits<std::int32_t>::max())
            return std::nullopt;
        return PrefValue(static_cast<std::int32_t>(v));
    }
    case PrefKind::Float:
        // SQLite keeps a NaN as NULL.
        if (type == SQLITE_NULL)
            return PrefValue(std::numeric_limits<float>::quiet_NaN());
        if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
            return std::nullopt;
        return PrefValue(static_cast<float>(sqlite3_column_double(row, 2)));
    case PrefKind::String: {
        if (type != SQLITE_TEXT)
            return std::nullopt;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
        // The byte count keeps text with embedded zero characters whole.
        return PrefValue(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(row, 2))));
    }
    }
    return std::nullopt;
}

bool IsUnreadable(int code)
{
    // Extended codes carry the primary code in their low byte: 267 & 0xff is 11, SQLITE_CORRUPT.
    int primary = code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix)
{
    std::filesystem::path result = path;
    // Appends to the file name itself, giving "prefs.db-wal"; the / operator would name a file
    // inside a folder.
    result += std::string(suffix);
    return result;
}

} // namespace

SqlitePrefsStore::SqlitePrefsStore(const std::filesystem::path& dataDir) : m_Path(dataDir / FileName)
{
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    if (ec)
        Log::Error("PlayerPrefs cannot create the data folder {}: {}", dataDir.string(), ec.message());
    OpenOrStartFresh();
}

SqlitePrefsStore::~SqlitePrefsStore()
{
    Save();
    Close();
}

// With load false the table in memory is left as it is. On failure the connection may remain open,
// so the caller has to Close().
bool SqlitePrefsStore::Open(bool load, SqliteError& error)
{
    int rc = sqlite3_open_v2(m_Path.c_str(), &m_Db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        error = {rc, m_Db != nullptr ? sqlite3_errmsg(m_Db) : sqlite3_errstr(rc)};
        return false;
    }
    sqlite3_busy_timeout(m_Db, 50);
    // Everything that reads comes before anything that writes, so a file that is not ours is
    // moved aside exactly as it was found.
    bool fresh = false;
    // A fresh file has no prefs table yet, so the SELECT in Load could not even be prepared.
    if (!CheckSchema(fresh, error) || (load && !fresh && !Load(error)))
        return false;
    if (fresh ? !CreateFresh(error) : !Configure(error))
        return false;
    if (!PrepareStatements(error))
        return false;
    m_Checkpointer = std::make_unique<WalCheckpointer>(m_Path);
    return true;
}

bool SqlitePrefsStore::Configure(SqliteError& error)
{
    if (!Expect(m_Db, "PRAGMA journal_mode = WAL", "wal", error))
        return false;
    // Checkpoints run on the background connection instead of stalling a commit.
    if (!Exec(m_Db, "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;", error))
        return false;
    sqlite3_wal_hook(m_Db, &SqlitePrefsStore::OnWalCommit, this);
    return true;
}

// The schema is written before Configure turns on WAL, so it lands in the main file, the one
// SyncFile syncs. Configure also sets synchronous back to NORMAL for the commits that follow.
bool SqlitePrefsStore::CreateFresh(SqliteError& error)
{
    // An empty file holds nothing to protect, so its creation skips the syncs of each step
    // (the rollback journal, its folder, the switch to WAL: six waits on the disk) and makes
    // the finished file durable with one sync before the first value is written.
    return Exec(m_Db, "PRAGMA synchronous = OFF", error) && Exec(m_Db, CreateSchema, error) && Configure(error) &&
           SyncFile(error);
}

bool SqlitePrefsStore::SyncFile(SqliteError& error)
{
    sqlite3_file* file = nullptr;
    int rc = sqlite3_file_control(m_Db, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    if (rc == SQLITE_OK && (file == nullptr || file->pMethods == nullptr))
        rc = SQLITE_MISUSE;
    if (rc == SQLITE_OK)
        rc = file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
    if (rc != SQLITE_OK)
        error = {rc, fmt::format("the new file could not be synced: {}", sqlite3_errstr(rc))};
    return rc == SQLITE_OK;
}

// An empty database passes quick_check and has no schema entries, so it counts as fresh and skips
// the version test, which its user_version of 0 would fail.
bool SqlitePrefsStore::CheckSchema(bool& fresh, SqliteError& error)
{
    if (!Expect(m_Db, "PRAGMA quick_check", "ok", error))
        return false;
    auto tables = QueryText(m_Db, "SELECT count(*) FROM sqlite_schema", error);
    if (!tables)
        return false;
    fresh = *tables == "0";
    return fresh || Expect(m_Db, "PRAGMA user_version", SchemaVersion, error);
}

bool SqlitePrefsStore::Load(SqliteError& error)
{
    SqliteStatement select = SqliteStatement::Prepare(m_Db, "SELECT key, kind, value FROM prefs", error);
    if (!select)
        return false;
    // Filled apart and moved in at the end, so a read that fails halfway leaves m_Table unchanged.
    PrefsTable loaded;
    int skipped = 0;
    int rc;
    while ((rc = sqlite3_step(select.Get())) == SQLITE_ROW) {
        auto value = ReadValue(select.Get());
        if (!value) {
            // The row stays in the file, because only pending changes are ever written back.
            ++skipped;
            continue;
        }
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(select.Get(), 0));
        loaded.Load(std::string(key != nullptr ? key : "", static_cast<std::size_t>(sqlite3_column_bytes(select.Get(), 0))),
                    std::move(*value));
    }
    // The loop ends on any code but SQLITE_ROW; only SQLITE_DONE means that all rows were read.
    if (rc != SQLITE_DONE) {
        error = {rc, sqlite3_errmsg(m_Db)};
        return false;
    }
    if (skipped > 0)
        Log::Warning("PlayerPrefs skipped {} stored values of an unknown kind in {}", skipped, m_Path.string());
    m_Table = std::move(loaded);
    return true;
}

bool SqlitePrefsStore::PrepareStatements(SqliteError& error)
{
    auto prepare = [&](SqliteStatement& statement, const char* sql) {
        statement = SqliteStatement::Prepare(m_Db, sql, error);
        return static_cast<bool>(statement);
    };
    // Needs the prefs table to exist already. BEGIN IMMEDIATE takes the write lock at once, so a
    // lock conflict shows before any change is written.
    return prepare(m_Statements.begin, "BEGIN IMMEDIATE") && prepare(m_Statements.commit, "COMMIT") &&
           prepare(m_Statements.rollback, "ROLLBACK") &&
           prepare(m_Statements.upsert, "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
                                        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value") &&
           prepare(m_Statements.remove, "DELETE FROM prefs WHERE key = ?1") &&
           prepare(m_Statements.removeAll, "DELETE FROM prefs");
}

void SqlitePrefsStore::Close()
{
    // The order matters: the checkpointer joins its thread and closes its own connection, then the
    // statements are finalized, because sqlite3_close refuses a connection that still has some.
    // Also works when nothing is open.
    m_Checkpointer.reset();
    m_LogPages = 0;
    m_Statements = {};
    sqlite3_close(m_Db);
    m_Db = nullptr;
}

void SqlitePrefsStore::OpenOrStartFresh()
{
    SqliteError error;
    if (Open(true, error))
        return;
    Close();
    Log::Error("PlayerPrefs cannot read {}: {}", m_Path.string(), error.message);
    MoveAside();
    if (Open(false, error))
        return;
    Close();
    Log::Error("PlayerPrefs cannot create {}: {}; values are kept in memory until it can", m_Path.string(),
               error.message);
}

void SqlitePrefsStore::MoveAside()
{
    std::error_code ec;
    // The log and lock files go too: a fresh file must not replay the old log.
    std::filesystem::remove(WithSuffix(m_Path, "-shm"), ec);
    if (!std::filesystem::exists(m_Path, ec) && !std::filesystem::exists(WithSuffix(m_Path, "-wal"), ec))
        return;
    DateTime now = Clock::Now();
    std::string stamp = fmt::format(".broken-{:04}{:02}{:02}-{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(),
                                    now.Hour(), now.Minute(), now.Second());
    std::filesystem::path target = WithSuffix(m_Path, stamp);
    for (int n = 2; std::filesystem::exists(target, ec); ++n)
        target = WithSuffix(m_Path, fmt::format("{}-{}", stamp, n));
    // Each piece keeps its ending behind the new name, so SQLite can still pair the moved database
    // with its log or journal.
    for (std::string_view suffix : {"", "-wal", "-journal"}) {
        auto from = WithSuffix(m_Path, suffix);
        if (!std::filesystem::exists(from, ec))
            continue;
        std::filesystem::rename(from, WithSuffix(target, suffix), ec);
        if (ec)
            Log::Error("PlayerPrefs cannot move {} aside: {}", from.string(), ec.message());
    }
    Log::Error("PlayerPrefs moved the unreadable store to {} and starts a fresh one", target.string());
}

void SqlitePrefsStore::Reopen()
{
    SqliteError error;
    if (!Open(false, error)) {
        // Sets m_Db back to null, which keeps Save counting towards the next attempt.
        Close();
        return;
    }
    // The new file holds nothing of this session yet.
    m_Table.MarkAllPending();
    Log::Info("PlayerPrefs opened {}; writing the values kept in memory", m_Path.string());
}

bool SqlitePrefsStore::Save()
{
    if (m_Checkpointer)
        if (std::string error = m_Checkpointer->TakeError(); !error.empty())
            Log::Warning("PlayerPrefs background checkpoint failed: {}", error);
    if (!m_Table.HasPending())
        return true;
    // The counter starts at 0, so the first save with changes tries at once; after that every 60th
    // such save does.
    if (m_Db == nullptr && --m_SavesUntilReopen <= 0) {
        m_SavesUntilReopen = SavesBetweenReopens;
        Reopen();
    }
    // Reported when there is no connection. SQLITE_CANTOPEN does not count as unreadable, so a
    // closed store moves no files.
    SqliteError error{SQLITE_CANTOPEN, "the database is not open"};
    bool ok = m_Db != nullptr && Commit(error);
    ReportCommit(ok, error);
    // The replacement file gets its values at the next Save(); this call still returns false.
    if (!ok && IsUnreadable(error.code)) {
        Close();
        MoveAside();
        Reopen();
    }
    return ok;
}

bool SqlitePrefsStore::Flush()
{
    bool ok = Save();
    // Asked for even when the commit failed or nothing was pending, and not waited for.
    if (m_Checkpointer)
        m_Checkpointer->Request();
    return ok;
}

void SqlitePrefsStore::KeepLogBounded()
{
    // Only when commits come faster than background checkpoints finish, which a frame's
    // saved game never does at 60 frames a second.
    if (m_LogPages < LogPagesLimit || !m_Checkpointer)
        return;
    // Runs before BEGIN, so no commit of this store can add to the log meanwhile. At 1999 pages
    // the commit goes straight on; at 2000 it waits here. The hook sets the real count again after
    // the next commit.
    m_Checkpointer->CatchUp();
    m_LogPages = 0;
}

bool SqlitePrefsStore::Commit(SqliteError& error)
{
    KeepLogBounded();
    if (!m_Statements.begin.Run(error))
        return false;
    if (WriteChanges(error) && m_Statements.commit.Run(error)) {
        m_Table.MarkPersisted();
        return true;
    }
    // Some errors, such as a full disk, can make SQLite roll back by itself; autocommit is then on
    // again and a ROLLBACK would fail.
    if (sqlite3_get_autocommit(m_Db) == 0) {
        // Kept apart so that Save sees the code of the original failure.
        SqliteError ignored;
        m_Statements.rollback.Run(ignored);
    }
    return false;
}

bool SqlitePrefsStore::WriteChanges(SqliteError& error)
{
    // First, or it would delete the values written below. A false return at any step leaves the
    // transaction open for Commit to roll back.
    if (m_Table.PendingClear() && !m_Statements.removeAll.Run(error))
        return false;
    for (const auto& [key, change] : m_Table.PendingChanges()) {
        if (!change) {
            m_Statements.remove.BindText(1, key);
            if (!m_Statements.remove.Run(error))
                return false;
            continue;
        }
        SqliteStatement& upsert = m_Statements.upsert;
        upsert.BindText(1, key);
        upsert.BindInt(2, static_cast<int>(KindOf(*change)));
        // Key and text are bound without a copy; both live in the pending map, which does not
        // change before Run returns. A NaN is stored as NULL, and the kind column lets ReadValue
        // restore it.
        std::visit([&](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::string>)
                upsert.BindText(3, v);
            else if constexpr (std::is_same_v<T, float>)
                upsert.BindDouble(3, v);
            else
                upsert.BindInt(3, v);
        }, *change);
        if (!upsert.Run(error))
            return false;
    }
    return true;
}

void SqlitePrefsStore::ReportCommit(bool ok, const SqliteError& error)
{
    if (ok) {
        if (m_FailedCommits > 0)
            Log::Info("PlayerPrefs commit succeeded after {} failed attempts", m_FailedCommits);
        m_FailedCommits = 0;
        return;
    }
    // Tests the count before the increment: 0 % 3600 logs the first failure as attempt 1.
    if (m_FailedCommits++ % FailuresBetweenReminders == 0)
        Log::Error("PlayerPrefs commit failed ({} attempts): {}; the changes are kept and tried again next frame",
                   m_FailedCommits, error.message);
}

void SqlitePrefsStore::SetDiskFull(bool full)
{
    if (m_Db == nullptr)
        return;
    SqliteError error;
    auto pages = QueryText(m_Db, "PRAGMA page_count", error);
    // Capped at the present page count, the file cannot grow, though changes that fit into
    // existing pages still commit. If the count cannot be read, the cap is lifted. The cap belongs
    // to the connection, so a reopened file starts without it.
    std::string cap = full && pages ? *pages : std::to_string(UncappedPages);
    // A number we produced, not outside text.
    if (!Exec(m_Db, "PRAGMA max_page_count = " + cap, error))
        Log::Warning("PlayerPrefs cannot change the size cap: {}", error.message);
}

void SqlitePrefsStore::WaitForCheckpoints()
{
    if (m_Checkpointer)
        m_Checkpointer->WaitIdle();
}

// SQLite calls this on the committing thread after each commit to the log, so it only notes the
// size and wakes the checkpointer.
int SqlitePrefsStore::OnWalCommit(void* self, sqlite3*, const char*, int pages)
{
    auto* store = static_cast<SqlitePrefsStore*>(self);
    store->m_LogPages = pages;
    if (pages >= CheckpointPages && store->m_Checkpointer)
        store->m_Checkpointer->Request();
    // Another code would make the commit report an error although it had already happened.
    return SQLITE_OK;
}

} // namespace pairwell::platform
