#pragma once

// The shared half of the saved-game targets: a record that reads must write back unchanged in
// form, and then take every kind of move safely.
#include "platform/core/Log.h"
#include "rules/HistoryBase.h"
#include "shell/Random.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace pairwell::fuzz {

// Reads the input as a saved game of type Record; when it reads, checks that what it writes
// reads back to the same text, hands it to play, and writes it once more at the end.
template <typename Record, typename Play>
int RoundTripThenPlay(const std::uint8_t* data, std::size_t size, Play play)
{
    static const bool quiet = [] {
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    Random::Seed(size);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Record record(text);
    if (!record.IsReadable())
        return 0;
    const std::string written = record.ToString();
    Record again{std::string_view(written)};
    if (!again.IsReadable() || again.ToString() != written)
        std::abort();

    play(record);
    record.ToString();
    return 0;
}

// Counts the hints, then clears the Hint pair when the record agrees it is a linked one.
inline void ClearHintPair(HistoryBase& record)
{
    record.GetCanHintNum();
    CellData* first = nullptr;
    CellData* second = nullptr;
    if (record.TryFindCellPair(first, second) && record.CheckIsNear(first, second))
        record.FindCellPair(first, second);
}

inline void UndoAll(HistoryBase& record)
{
    while (record.CheckCanUndo())
        record.Undo();
}

} // namespace pairwell::fuzz
