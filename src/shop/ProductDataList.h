#pragma once

#include "shop/ProductData.h"

#include <string_view>
#include <vector>

namespace pairwell {

namespace platform {
class JsonValue;
}

// The catalogue resource: {"m_List": [ProductData, ...]} in catalogue order.
struct ProductDataList {
    static constexpr const char* ResourceName = "store_sales";

    std::vector<ProductData> m_List;

    // The asset "store_sales"; an empty list (logged) when it cannot be read.
    static ProductDataList Load();
    // An entry without an id, or with an id seen before, is refused with a log line; an
    // unknown sale type or kind is logged and read as a product held back from every window.
    static ProductDataList FromJson(const platform::JsonValue& json);
    static ProductDataList Parse(std::string_view text);
};

} // namespace pairwell
