/*
 * Lets a test look at and alter a store's database without going through the store. StoreFile runs
 * SQL on its own connection and returns results as text, while ReadBytes and WriteBytes treat the
 * file as raw bytes.
 */
#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace pairwell::platform::testing {

// Looks at a store's file through a connection of its own, as committed.
class StoreFile {
public:
    // Without the CREATE flag a path with no file is an error, not a new empty database, so
    // looking cannot bring a store into being.
    explicit StoreFile(const std::filesystem::path& path)
    {
        if (sqlite3_open_v2(path.c_str(), &m_Db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            // SQLite usually hands out a handle even when opening fails, and it still has to be
            // closed. Setting it to null afterwards is what IsOpen reports.
            sqlite3_close(m_Db);
            m_Db = nullptr;
        }
    }
    ~StoreFile() { sqlite3_close(m_Db); }
    // A copy would close the same connection twice.
    StoreFile(const StoreFile&) = delete;
    StoreFile& operator=(const StoreFile&) = delete;

    bool IsOpen() const { return m_Db != nullptr; }

    // The first column of the first row as text; "" when there is none.
    std::string Query(const std::string& sql) const
    {
        std::string answer;
        sqlite3_exec(
            m_Db, sql.c_str(),
            [](void* out, int, char** values, char**) {
                // An SQL NULL arrives as a null pointer and leaves the answer empty, just as a
                // failed statement does.
                if (values[0] != nullptr)
                    *static_cast<std::string*>(out) = values[0];
                // A non-zero result makes sqlite3_exec stop, so later rows cannot overwrite the
                // first.
                return 1;
            },
            &answer, nullptr);
        return answer;
    }
    bool Exec(const std::string& sql) const { return sqlite3_exec(m_Db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Committed values by key, as text.
    std::map<std::string, std::string> Rows() const
    {
        std::map<std::string, std::string> rows;
        // Values arrive as C strings: the number 1 becomes "1", NULL becomes "", and a text ends
        // at its first NUL.
        sqlite3_exec(
            m_Db, "SELECT key, value FROM prefs",
            [](void* out, int, char** values, char**) {
                (*static_cast<std::map<std::string, std::string>*>(out))[values[0]] = values[1] ? values[1] : "";
                return 0;
            },
            &rows, nullptr);
        return rows;
    }

private:
    sqlite3* m_Db = nullptr;
};

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    // The temporary stream closes at the end of this statement, so the bytes are written out
    // before the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

} // namespace pairwell::platform::testing
