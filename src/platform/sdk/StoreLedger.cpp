#include "platform/sdk/StoreLedger.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <system_error>

namespace pairwell::platform {

namespace {

// One write of the whole text, so a kill leaves either all of it or a torn end.
bool WriteAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

bool AppendText(const std::filesystem::path& file, const std::string& text)
{
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool written = WriteAll(fd, text);
    return ::close(fd) == 0 && written;
}

} // namespace

StoreLedger::StoreLedger(std::filesystem::path file) : m_File(std::move(file)) {}

const StoreTransaction* StoreLedger::Find(const std::string& id) const
{
    const auto it = m_Index.find(id);
    return it == m_Index.end() ? nullptr : &m_Transactions[it->second];
}

void StoreLedger::Keep(const StoreTransaction& transaction)
{
    const auto [it, added] = m_Index.emplace(transaction.id, m_Transactions.size());
    if (added)
        m_Transactions.push_back(transaction);
    else
        m_Transactions[it->second] = transaction;
}

void StoreLedger::Load()
{
    m_Transactions.clear();
    m_Index.clear();
    if (m_File.empty())
        return;
    std::ifstream in(m_File, std::ios::binary);
    if (!in)
        return;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::size_t lines = 0;
    std::size_t unreadable = 0;
    bool torn = false;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            torn = true; // the last write, cut short by the end of the process
            break;
        }
        if (end > start) {
            ++lines;
            if (auto transaction = StoreTransaction::FromLine({text.data() + start, end - start}))
                Keep(*transaction);
            else
                ++unreadable;
        }
        start = end + 1;
    }
    if (torn)
        Log::Info("TestStore ledger {}: a write cut short is dropped", m_File.string());
    if (unreadable > 0) {
        Log::Warning("TestStore ledger {}: {} of {} lines are unreadable and were left out", m_File.string(),
                     unreadable, lines);
        KeepAside();
    }
    if (torn || lines > m_Transactions.size())
        Rewrite();
}
// Under a name of its own, so an earlier copy is never overwritten.
void StoreLedger::KeepAside()
{
    std::error_code error;
    const auto aside = std::filesystem::path(m_File).concat(
        fmt::format(".unreadable-{}", std::chrono::system_clock::now().time_since_epoch().count()));
    std::filesystem::copy_file(m_File, aside, std::filesystem::copy_options::overwrite_existing, error);
    if (error)
        Log::Warning("TestStore ledger could not be kept aside as {}: {}", aside.string(), error.message());
}

// Into a new file that replaces the old one at once, so a kill leaves one or the other.
bool StoreLedger::Rewrite()
{
    std::string text;
    for (const StoreTransaction& transaction : m_Transactions)
        text += transaction.ToLine() + '\n';
    const auto temporary = std::filesystem::path(m_File).concat(".new");
    std::error_code error;
    std::filesystem::remove(temporary, error);
    if (!AppendText(temporary, text)) {
        Log::Error("TestStore ledger {} could not be rewritten: {}", m_File.string(), std::strerror(errno));
        return false;
    }
    std::filesystem::rename(temporary, m_File, error);
    if (error) {
        Log::Error("TestStore ledger {} could not be replaced: {}", m_File.string(), error.message());
        return false;
    }
    return true;
}

bool StoreLedger::Put(const StoreTransaction& transaction)
{
    if (m_File.empty() || AppendText(m_File, transaction.ToLine() + '\n')) {
        Keep(transaction);
        return true;
    }
    Log::Error("TestStore ledger {} could not be written: {}", m_File.string(), std::strerror(errno));
    return false;
}

} // namespace pairwell::platform
