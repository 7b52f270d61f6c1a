#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pairwell {

// "a=1&b=2" as name -> value pairs, as links and attribution requests carry them. A piece that
// does not split at "=" into exactly two parts is skipped; a repeated name keeps its first value.
class QueryText {
public:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    static Pairs Parse(std::string_view query);
    // The query of a URL with exactly one "?"; none for any other URL.
    static Pairs ParseUrl(std::string_view url);
    static const std::string* Find(const Pairs& pairs, std::string_view name);
};

} // namespace pairwell
