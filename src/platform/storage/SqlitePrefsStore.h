#pragma once

#include "platform/storage/PrefsStore.h"
#include "platform/storage/PrefsTable.h"
#include "platform/storage/SqliteStatement.h"
#include "platform/storage/WalCheckpointer.h"

#include <filesystem>
#include <memory>

struct sqlite3;

namespace pairwell::platform {

// The preference store in one SQLite file, "prefs.db" in the data folder. Reads come from
// memory; Save() commits everything written since the last commit in one transaction, so a
// frame's changes are kept all or nothing. A file that cannot be read is moved aside and play
// goes on with a fresh one; a commit that fails is kept and tried again at the next Save().
class SqlitePrefsStore : public PrefsStore {
public:
    static constexpr const char* FileName = "prefs.db";
    // Pages in the write-ahead log after which the background checkpoint runs.
    static constexpr int CheckpointPages = 1000;
    // Pages after which a commit first waits for a checkpoint to catch up: the log starts
    // over then, so it never holds much more than this (plus the one commit that passed it).
    static constexpr int LogPagesLimit = 2 * CheckpointPages;

    explicit SqlitePrefsStore(const std::filesystem::path& dataDir);
    ~SqlitePrefsStore() override;
    SqlitePrefsStore(const SqlitePrefsStore&) = delete;
    SqlitePrefsStore& operator=(const SqlitePrefsStore&) = delete;

    const PrefValue* Find(std::string_view key) const override { return m_Table.Find(key); }
    void Set(std::string_view key, PrefValue value) override { m_Table.Set(key, std::move(value)); }
    void Delete(std::string_view key) override { m_Table.Delete(key); }
    void DeleteAll() override { m_Table.DeleteAll(); }
    bool Save() override;
    bool Flush() override;

    const std::filesystem::path& Path() const { return m_Path; }
    // False while the file cannot be opened and values live in memory only.
    bool IsOpen() const { return m_Db != nullptr; }
    bool HasUnsavedChanges() const { return m_Table.HasPending(); }
    // Caps the file at its current size (or lifts the cap), so commits that need more room
    // fail as they would on a full disk.
    void SetDiskFull(bool full);
    // Blocks until the background checkpoints asked for so far are done.
    void WaitForCheckpoints();

private:
    struct Statements {
        SqliteStatement begin, commit, rollback, upsert, remove, removeAll;
    };

    bool Open(bool load, SqliteError& error);
    bool Configure(SqliteError& error);
    bool CheckSchema(bool& fresh, SqliteError& error);
    // The schema and WAL mode written into an empty file, then made durable at once.
    bool CreateFresh(SqliteError& error);
    bool SyncFile(SqliteError& error);
    bool Load(SqliteError& error);
    bool PrepareStatements(SqliteError& error);
    void Close();
    void OpenOrStartFresh();
    void MoveAside();
    bool Commit(SqliteError& error);
    void KeepLogBounded();
    bool WriteChanges(SqliteError& error);
    void Reopen();
    void ReportCommit(bool ok, const SqliteError& error);
    static int OnWalCommit(void* self, sqlite3* db, const char* name, int pages);

    std::filesystem::path m_Path;
    PrefsTable m_Table;
    sqlite3* m_Db = nullptr;
    Statements m_Statements;
    std::unique_ptr<WalCheckpointer> m_Checkpointer;
    int m_LogPages = 0;
    int m_FailedCommits = 0;
    int m_SavesUntilReopen = 0;
};

} // namespace pairwell::platform
