// A survival saved game that reads must write back unchanged in form, and every move must stay
// safe on whatever odd but readable well the text describes.
#include "RoundTrip.h"

#include "rules/SurvivalHistory.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return pairwell::fuzz::RoundTripThenPlay<pairwell::SurvivalHistory>(
        data, size, [](pairwell::SurvivalHistory& history) {
            pairwell::fuzz::ClearHintPair(history);
            history.ShuffleLayout();
            if (!history.AddCell() || history.IsFailure())
                history.SurvivalRevive();
            pairwell::fuzz::UndoAll(history);
            history.CheckGameComplete();
        });
}
