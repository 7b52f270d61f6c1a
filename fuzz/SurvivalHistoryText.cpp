// A survival saved game that reads must write back unchanged in form, and every move must stay
// safe on whatever odd but readable well the text describes.
#include "platform/core/Log.h"
#include "rules/SurvivalHistory.h"
#include "shell/Random.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool quiet = [] {
        pairwell::platform::Log::SetSink([](pairwell::platform::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    pairwell::Random::Seed(size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    pairwell::SurvivalHistory history(text);
    if (!history.IsReadable())
        return 0;
    const std::string written = history.ToString();
    pairwell::SurvivalHistory again{std::string_view(written)};
    if (!again.IsReadable() || again.ToString() != written)
        std::abort();

    history.GetCanHintNum();
    pairwell::CellData* first = nullptr;
    pairwell::CellData* second = nullptr;
    if (history.TryFindCellPair(first, second) && history.CheckIsNear(first, second))
        history.FindCellPair(first, second);
    history.ShuffleLayout();
    if (!history.AddCell() || history.IsFailure())
        history.SurvivalRevive();
    while (history.CheckCanUndo())
        history.Undo();
    history.CheckGameComplete();
    history.ToString();
    return 0;
}
