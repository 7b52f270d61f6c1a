#pragma once

#include "platform/core/DateTime.h"

#include <optional>
#include <string>
#include <string_view>

namespace pairwell {

// One purchase record: the product id and the local time of the purchase.
struct PurchaseData {
    std::string m_ID; // empty for a record that could not be read
    std::optional<platform::DateTime> m_Time;

    // "{id},{time}", the time in the invariant form that holds no comma.
    std::string ToString() const;
    // Split at commas, empty pieces dropped: with two pieces or more, the first is the id and
    // the second the time; otherwise an empty record. An unreadable time keeps no id either.
    static PurchaseData FromString(std::string_view text);
    static PurchaseData FromPieces(const std::string& id, const std::string& time);
};

} // namespace pairwell
