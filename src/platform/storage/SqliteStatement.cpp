/*
 * Owns one prepared SQLite statement and finalizes it when its last holder lets go. Prepare
 * compiles the text, the Bind methods fill its parameters, and Run executes it and clears them, so
 * each run needs its values bound anew.
 */
#include "platform/storage/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace pairwell::platform {

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_Statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : m_Statement(std::exchange(other.m_Statement, nullptr))
{
}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept
{
    // Moving onto itself would otherwise finalize the statement and keep the dead pointer.
    if (this != &other) {
        sqlite3_finalize(m_Statement);
        m_Statement = std::exchange(other.m_Statement, nullptr);
    }
    return *this;
}

SqliteStatement SqliteStatement::Prepare(sqlite3* db, std::string_view sql, SqliteError& error)
{
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                           nullptr) != SQLITE_OK) {
        // Copied before the next SQLite call can replace the connection's error.
        error = {sqlite3_extended_errcode(db), sqlite3_errmsg(db)};
        sqlite3_finalize(statement);
        return {};
    }
    return SqliteStatement(statement);
}

void SqliteStatement::BindText(int index, std::string_view text)
{
    // The text outlives the run: bindings are cleared before Run returns.
    // An empty view may have no data pointer, which would bind NULL instead of "".
    const char* data = text.data() != nullptr ? text.data() : "";
    sqlite3_bind_text64(m_Statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

void SqliteStatement::BindInt(int index, long long value)
{
    sqlite3_bind_int64(m_Statement, index, value);
}

void SqliteStatement::BindDouble(int index, double value)
{
    sqlite3_bind_double(m_Statement, index, value);
}

bool SqliteStatement::Run(SqliteError& error)
{
    int rc;
    // Rows are stepped over and dropped.
    while ((rc = sqlite3_step(m_Statement)) == SQLITE_ROW) {
    }
    bool ok = rc == SQLITE_DONE;
    if (!ok)
        error = {rc, sqlite3_errmsg(sqlite3_db_handle(m_Statement))};
    // Comes after the message is read. Without the reset, SQLite refuses new bindings; clearing
    // them drops pointers to text the caller may free.
    sqlite3_reset(m_Statement);
    sqlite3_clear_bindings(m_Statement);
    return ok;
}

} // namespace pairwell::platform
