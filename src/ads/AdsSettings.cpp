/*
 * Checks ad network keys and ids by length and character set alone, so a text that passes is well
 * formed but not proven to exist.
 */
#include "ads/AdsSettings.h"

#include <algorithm>
#include <cctype>

namespace pairwell {

bool AdsSettings::IsSdkKey(std::string_view text)
{
    return text.size() == SdkKeyLength && std::all_of(text.begin(), text.end(), [](char c) {
               // The cast is needed because isalnum is undefined for negative char values.
               return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '-';
           });
}

bool AdsSettings::IsAdUnitId(std::string_view text)
{
    return text.size() == AdUnitIdLength && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isxdigit(static_cast<unsigned char>(c)) != 0;
           });
}

} // namespace pairwell
