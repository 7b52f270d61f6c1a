// The local store's ledger lines and the receipts they carry, as a hand or a torn write may
// leave them: a line that reads writes back to itself; nothing verifies without the key.
#include "platform/core/Log.h"
#include "platform/sdk/StoreReceipt.h"
#include "platform/sdk/StoreTransaction.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pairwell::platform;
    static bool quiet = [] {
        Log::SetSink([](LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (const auto transaction = StoreTransaction::FromLine(text)) {
        const auto again = StoreTransaction::FromLine(transaction->ToLine());
        if (!again || again->ToLine() != transaction->ToLine())
            std::abort();
        (void)StoreReceipt::Verify(transaction->receipt, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    }
    (void)StoreReceipt::Verify(text, "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    return 0;
}
