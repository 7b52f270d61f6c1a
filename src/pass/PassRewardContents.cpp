#include "pass/PassRewardContents.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <vector>

namespace pairwell {

namespace {

std::vector<std::string_view> SplitName(std::string_view name)
{
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('_', start), name.size());
        pieces.push_back(name.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

bool ParseCount(std::string_view text, int& count)
{
    const auto result = std::from_chars(text.data(), text.data() + text.size(), count);
    return result.ec == std::errc{} && result.ptr == text.data() + text.size();
}

} // namespace

PassRewardContents PassRewardContents::Parse(PassRewardType type)
{
    const std::vector<std::string_view> pieces = SplitName(PassRewardTypeName(type));
    PassRewardContents contents;
    if (pieces.size() == 2 && pieces[0] == "Random" && ParseCount(pieces[1], contents.m_RandomNum)) {
        contents.m_IsRandom = true;
        return contents;
    }
    if (pieces.size() == 1 + contents.m_Counts.size() && pieces[0] == "Prop") {
        bool ok = true;
        for (std::size_t i = 0; i < contents.m_Counts.size(); ++i)
            ok = ok && ParseCount(pieces[i + 1], contents.m_Counts[i]);
        if (ok)
            return contents;
    }
    platform::Log::Warning("PassRewardContents unknown reward type {}", static_cast<int>(type));
    return {};
}

} // namespace pairwell
