#include "platform/sdk/FlurryService.h"

#include <algorithm>

namespace pairwell::platform {

bool FlurryService::IsValidApiKey(const std::string& key)
{
    return key.size() == 20 && std::all_of(key.begin(), key.end(), [](char c) {
               return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
           });
}

} // namespace pairwell::platform
