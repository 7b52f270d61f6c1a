// A classic saved game that reads must write back unchanged in form, and every move must stay
// safe on whatever odd but readable record the text describes.
#include "RoundTrip.h"

#include "rules/History.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return pairwell::fuzz::RoundTripThenPlay<pairwell::History>(data, size, [](pairwell::History& history) {
        pairwell::fuzz::ClearHintPair(history);
        pairwell::CellData* first = nullptr;
        pairwell::CellData* second = nullptr;
        history.TryFindCellPair(pairwell::LinkType::Freedom, pairwell::MergeType::Freedom, first, second);
        history.ShuffleLayout();
        if (history.m_LineList.size() < 200)
            history.AddCell();
        pairwell::fuzz::UndoAll(history);
    });
}
