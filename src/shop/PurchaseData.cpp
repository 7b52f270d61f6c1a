/*
 * Converts purchase records to and from their stored text.
 */
#include "shop/PurchaseData.h"

#include "data/PrefsText.h"

#include <vector>

namespace pairwell {

std::string PurchaseData::ToString() const
{
    // Without a time the text is "id,", which FromString sees as one piece and reads as an empty
    // record.
    return m_ID + PrefsText::ListSeparator + (m_Time ? PrefsText::FormatDateTime(*m_Time) : std::string());
}

PurchaseData PurchaseData::FromPieces(const std::string& id, const std::string& time)
{
    auto parsed = PrefsText::ParseDateTime(time);
    if (!parsed)
        return {};
    // The parsed time is marked as local.
    return {id, parsed->WithKind(platform::DateTimeKind::Local)};
}

PurchaseData PurchaseData::FromString(std::string_view text)
{
    const std::vector<std::string> pieces = PrefsText::Split(text, PrefsText::ListSeparator);
    if (pieces.size() < 2)
        return {};
    return FromPieces(pieces[0], pieces[1]);
}

} // namespace pairwell
