#pragma once

#include <string>

namespace pairwell {

// The store transactions whose grant the game has kept, in the preference store beside the
// grant itself, so a transaction the store delivers again is never granted twice.
class GrantedTransactions {
public:
    static constexpr const char* Key = "IapGrantedTransactions";

    static bool Contains(const std::string& transactionId);
    // Written with the next commit of the preference store, together with the grant.
    static void Add(const std::string& transactionId);
    // Ids must fit the stored list: not empty, no comma.
    static bool IsStorable(const std::string& transactionId);
};

} // namespace pairwell
