/*
 * Cuts query strings into name and value pairs by splitting twice, first at "&", then at "=".
 * Splitting works on views into the caller's text, and only accepted pairs are copied into
 * strings.
 */
#include "analytics/QueryText.h"

#include <algorithm>

namespace pairwell {

namespace {

// Yields at least one piece, as empty text gives one empty piece.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        pieces.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

} // namespace

QueryText::Pairs QueryText::Parse(std::string_view query)
{
    Pairs pairs;
    for (std::string_view piece : Split(query, '&')) {
        const auto parts = Split(piece, '=');
        // "a=" has two parts and is kept with an empty value; "a" and "a=b=c" are skipped.
        if (parts.size() != 2 || Find(pairs, parts[0]) != nullptr)
            continue;
        pairs.emplace_back(std::string(parts[0]), std::string(parts[1]));
    }
    return pairs;
}

QueryText::Pairs QueryText::ParseUrl(std::string_view url)
{
    const auto pieces = Split(url, '?');
    return pieces.size() == 2 ? Parse(pieces[1]) : Pairs{};
}

// The pointer refers into pairs, so changing or destroying them invalidates it.
const std::string* QueryText::Find(const Pairs& pairs, std::string_view name)
{
    const auto it = std::find_if(pairs.begin(), pairs.end(), [name](const auto& pair) { return pair.first == name; });
    return it == pairs.end() ? nullptr : &it->second;
}

} // namespace pairwell
