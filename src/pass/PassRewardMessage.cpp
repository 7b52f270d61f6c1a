#include "pass/PassRewardMessage.h"

#include "pass/PassRewardContents.h"

#include <fmt/format.h>

namespace pairwell {

namespace {

constexpr const char* ChanceTitle = "Chance to get";
constexpr const char* ContainsTitle = "Contains";

// Box slots promise a range rather than the exact count, though the claim grants the exact one.
bool IsBoxSlot(int index)
{
    return index >= 25 || index % 5 == 4;
}

std::string RangeText(int count)
{
    const int low = count == 1 ? 1 : count - 1;
    return fmt::format("x{0}-{1}", low, count + 1);
}

} // namespace

PassRewardMessage PassRewardMessage::GetRewardType(PassRewardType passRewardType, int index)
{
    const PassRewardContents contents = PassRewardContents::Parse(passRewardType);
    PassRewardMessage message;
    if (contents.m_IsRandom) {
        message.m_Title = ChanceTitle;
        for (RewardType type : {RewardType::Undo, RewardType::Swap, RewardType::Hint})
            message.m_List.push_back(RewardMessage{type, "?"});
        return message;
    }
    const bool isBox = IsBoxSlot(index);
    message.m_Title = isBox ? ChanceTitle : ContainsTitle;
    for (std::size_t i = 0; i < contents.m_Counts.size(); ++i) {
        const int count = contents.m_Counts[i];
        if (count <= 0)
            continue;
        std::string text = isBox ? RangeText(count) : fmt::format("x{0}", count);
        message.m_List.push_back(RewardMessage{static_cast<RewardType>(i), std::move(text)});
    }
    return message;
}

} // namespace pairwell
