#pragma once

#include "platform/sdk/StoreTransaction.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace pairwell::platform {

// The store's own record of every transaction, one JSON line per change appended to a file,
// the last line of a transaction telling its state. A process killed while writing leaves at
// most a torn last line, which the next load drops. Loading rewrites the file with one line
// per transaction when it holds more; an unreadable file is kept aside, never thrown away.
// Without a file the ledger lives in memory only.
class StoreLedger {
public:
    explicit StoreLedger(std::filesystem::path file);

    const std::filesystem::path& file() const { return m_File; }
    // Reads the file; a missing file is an empty ledger.
    void Load();
    // In the order they were first written.
    const std::vector<StoreTransaction>& transactions() const { return m_Transactions; }
    const StoreTransaction* Find(const std::string& id) const;
    // Appended to the file, then kept; false (logged, nothing kept) when the file could not be written.
    bool Put(const StoreTransaction& transaction);

private:
    void Keep(const StoreTransaction& transaction);
    bool Rewrite();
    void KeepAside();

    std::filesystem::path m_File;
    std::vector<StoreTransaction> m_Transactions;
    std::unordered_map<std::string, std::size_t> m_Index;
};

} // namespace pairwell::platform
