#pragma once

#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace pairwell::platform {

// What went wrong in a database call: SQLite's result code and message.
struct SqliteError {
    int code = 0;
    std::string message;
};

// A prepared statement, reset after every run so it can be bound again. Values are bound as
// parameters, never spliced into the text.
class SqliteStatement {
public:
    SqliteStatement() = default;
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Empty, with the reason in error, when the text does not prepare.
    static SqliteStatement Prepare(sqlite3* db, std::string_view sql, SqliteError& error);

    explicit operator bool() const { return m_Statement != nullptr; }
    sqlite3_stmt* Get() const { return m_Statement; }

    void BindText(int index, std::string_view text);
    void BindInt(int index, long long value);
    void BindDouble(int index, double value);
    // Runs to completion; false with the reason in error. Resets and clears the bindings.
    bool Run(SqliteError& error);

private:
    explicit SqliteStatement(sqlite3_stmt* statement) : m_Statement(statement) {}

    sqlite3_stmt* m_Statement = nullptr;
};

} // namespace pairwell::platform
