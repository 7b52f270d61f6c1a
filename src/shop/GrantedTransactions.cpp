/*
 * Keeps the ids of granted transactions as one separated text under a single preference key.
 * IsStorable guards both lookup and adding, since an id holding the separator would split into two
 * entries.
 */
#include "shop/GrantedTransactions.h"

#include "data/PrefsText.h"
#include "platform/storage/PlayerPrefs.h"

namespace pairwell {

bool GrantedTransactions::IsStorable(const std::string& transactionId)
{
    return !transactionId.empty() && transactionId.find(PrefsText::ListSeparator) == std::string::npos;
}

bool GrantedTransactions::Contains(const std::string& transactionId)
{
    if (!IsStorable(transactionId))
        return false;
    const std::string list = platform::PlayerPrefs::GetString(Key);
    // Compares whole entries, so a shared prefix is no match. Looking for "T1" in "T12,T3" tests
    // "T12", then "T3", and returns false.
    for (std::size_t start = 0; start < list.size();) {
        std::size_t end = list.find(PrefsText::ListSeparator, start);
        if (end == std::string::npos)
            end = list.size();
        if (list.compare(start, end - start, transactionId) == 0)
            return true;
        start = end + 1;
    }
    return false;
}

void GrantedTransactions::Add(const std::string& transactionId)
{
    if (!IsStorable(transactionId) || Contains(transactionId))
        return;
    std::string list = platform::PlayerPrefs::GetString(Key);
    if (!list.empty())
        list += PrefsText::ListSeparator;
    list += transactionId;
    platform::PlayerPrefs::SetString(Key, list);
}

} // namespace pairwell
