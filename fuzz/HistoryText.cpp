// A classic saved game that reads must write back unchanged in form, and every move must stay
// safe on whatever odd but readable record the text describes.
#include "platform/core/Log.h"
#include "rules/History.h"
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
    pairwell::History history(text);
    if (!history.IsReadable())
        return 0;
    const std::string written = history.ToString();
    pairwell::History again{std::string_view(written)};
    if (!again.IsReadable() || again.ToString() != written)
        std::abort();

    history.GetCanHintNum();
    pairwell::CellData* first = nullptr;
    pairwell::CellData* second = nullptr;
    if (history.TryFindCellPair(first, second) && history.CheckIsNear(first, second))
        history.FindCellPair(first, second);
    history.TryFindCellPair(pairwell::LinkType::Freedom, pairwell::MergeType::Freedom, first, second);
    history.ShuffleLayout();
    if (history.m_LineList.size() < 200)
        history.AddCell();
    while (history.CheckCanUndo())
        history.Undo();
    history.ToString();
    return 0;
}
