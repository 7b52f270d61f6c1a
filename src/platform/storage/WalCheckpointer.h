#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

struct sqlite3;

namespace pairwell::platform {

// Copies the write-ahead log back into the database file on a thread of its own, through its
// own connection, so a commit on the main thread never waits for a checkpoint.
class WalCheckpointer {
public:
    explicit WalCheckpointer(std::filesystem::path database);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // Asks for a checkpoint; returns at once.
    void Request();
    // Checkpoints finished so far (tests and benchmarks wait on it).
    int Completed() const;
    // Blocks until every checkpoint requested so far has run.
    void WaitIdle();
    // Runs a checkpoint that starts after this call and waits for it: with no commit in
    // between, it copies the whole log, so the next commit starts the log over.
    void CatchUp();
    // The last failure, once; the main thread logs it (the log is not shared across threads).
    std::string TakeError();

private:
    void Run();
    bool Connect(sqlite3*& db) const;
    static std::string Checkpoint(sqlite3* db);

    std::filesystem::path m_Database;
    mutable std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    int m_Requested = 0;
    int m_Completed = 0;
    bool m_Stopping = false;
    std::string m_Error;
    std::thread m_Thread;
};

} // namespace pairwell::platform
