// The attribution text comes from the attribution service's servers: any bytes must read as
// fields, a network and a prefix, never a crash.
#include "analytics/AttributionText.h"
#include "analytics/QueryText.h"
#include "QuietLog.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    pairwell::fuzz::QuietLog();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto attribution = pairwell::AttributionText::Read(text);
    for (const char* field : {"network", "site_id", "campaign_group_name", "date", "country"})
        (void)attribution.Field(field);
    if (const auto request = attribution.Field("original_request"))
        (void)pairwell::QueryText::Parse(*request);
    (void)attribution.Prefix();
    return 0;
}
