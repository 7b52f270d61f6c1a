// The catalogue asset and the stored purchase records, read from any text: never a crash, a
// record that reads writes back to the same record.
#include "platform/core/Log.h"
#include "shop/ProductDataList.h"
#include "shop/PurchaseData.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pairwell;
    static bool quiet = [] {
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::set<std::string> ids;
    for (const ProductData& product : ProductDataList::Parse(text).m_List)
        if (product.m_ID.empty() || !ids.insert(product.m_ID).second || product.m_Price < 0.0)
            std::abort();
    const PurchaseData record = PurchaseData::FromString(text);
    if (!record.m_ID.empty()) {
        const PurchaseData again = PurchaseData::FromString(record.ToString());
        if (again.m_ID != record.m_ID || again.m_Time != record.m_Time)
            std::abort();
    }
    return 0;
}
