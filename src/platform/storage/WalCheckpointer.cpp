#include "platform/storage/WalCheckpointer.h"

#include <sqlite3.h>

#include <chrono>
#include <utility>

namespace pairwell::platform {

WalCheckpointer::WalCheckpointer(std::filesystem::path database)
    : m_Database(std::move(database)), m_Thread([this] { Run(); })
{
}

WalCheckpointer::~WalCheckpointer()
{
    {
        std::lock_guard lock(m_Mutex);
        m_Stopping = true;
    }
    m_Wake.notify_one();
    m_Thread.join();
}

void WalCheckpointer::Request()
{
    {
        std::lock_guard lock(m_Mutex);
        ++m_Requested;
    }
    m_Wake.notify_one();
}

int WalCheckpointer::Completed() const
{
    std::lock_guard lock(m_Mutex);
    return m_Completed;
}

void WalCheckpointer::WaitIdle()
{
    std::unique_lock lock(m_Mutex);
    int target = m_Requested;
    m_Done.wait(lock, [&] { return m_Completed >= target || m_Stopping; });
}

void WalCheckpointer::CatchUp()
{
    Request();
    WaitIdle();
}

bool WalCheckpointer::Connect(sqlite3*& db) const
{
    // A connection only knows the file is in WAL mode after its first read; until then a
    // checkpoint does nothing and says it succeeded.
    bool ok = sqlite3_open_v2(m_Database.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
              sqlite3_exec(db, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!ok) {
        sqlite3_close(db);
        db = nullptr;
    }
    return ok;
}

std::string WalCheckpointer::TakeError()
{
    std::lock_guard lock(m_Mutex);
    return std::exchange(m_Error, {});
}

std::string WalCheckpointer::Checkpoint(sqlite3* db)
{
    // Passive: never waits for the main connection. It answers "database is locked" when it
    // reads the log's index while a commit is rewriting it (and calls no busy handler then);
    // that lasts microseconds, so it is simply tried again.
    constexpr int Attempts = 20;
    int rc = SQLITE_BUSY;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if ((rc & 0xff) != SQLITE_BUSY)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return rc == SQLITE_OK ? std::string() : std::string(sqlite3_errmsg(db));
}

void WalCheckpointer::Run()
{
    sqlite3* db = nullptr;
    std::unique_lock lock(m_Mutex);
    while (true) {
        m_Wake.wait(lock, [&] { return m_Stopping || m_Requested > m_Completed; });
        if (m_Stopping)
            break;
        int target = m_Requested;
        lock.unlock();
        std::string error;
        if (db == nullptr && !Connect(db))
            error = std::string("cannot open the database: ") + sqlite3_errmsg(db);
        if (db != nullptr)
            error = Checkpoint(db);
        lock.lock();
        if (!error.empty())
            m_Error = std::move(error);
        m_Completed = target;
        m_Done.notify_all();
    }
    lock.unlock();
    sqlite3_close(db);
}

} // namespace pairwell::platform
