// Stored preference text read back by the typed helpers: lists, pairs, numbers, dates, records.
#include "data/PrefsText.h"
#include "platform/core/Log.h"
#include "platform/storage/JsonRecordReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One field of each kind, single values and lists, so that one input can reach the reader's
// handling of each type.
struct Record {
    int m_Int = 0;
    std::int64_t m_Long = 0;
    float m_Float = 0.0f;
    double m_Double = 0.0;
    bool m_Flag = false;
    std::string m_Text;
    std::vector<std::string> m_Texts;
    std::vector<int> m_Ints;
    std::vector<float> m_Floats;

    // Self is a template parameter so the same list of fields serves a const and a mutable record.
    // The names passed to visit are the keys.
    template <typename Self, typename Visit>
    static void VisitFields(Self& self, Visit& visit)
    {
        visit("m_Int", self.m_Int);
        visit("m_Long", self.m_Long);
        visit("m_Float", self.m_Float);
        visit("m_Double", self.m_Double);
        visit("m_Flag", self.m_Flag);
        visit("m_Text", self.m_Text);
        visit("m_Texts", self.m_Texts);
        visit("m_Ints", self.m_Ints);
        visit("m_Floats", self.m_Floats);
    }
};

// Puts a record inside a record, to take the reader through nesting.
struct Outer {
    Record m_Inner;
    template <typename Self, typename Visit>
    static void VisitFields(Self& self, Visit& visit) { visit("m_Inner", self.m_Inner); }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace pairwell;
    // A static initialiser runs once per process, so the sink that drops log lines is set on the
    // first input only.
    static bool quiet = [] {
        platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    // The bytes have no closing zero and may hold zeros inside, so the length has to travel with
    // them.
    std::string_view text(reinterpret_cast<const char*>(data), size);

    // What reads back must write out as the same text the game would store.
    const auto list = PrefsText::ParseIntList(text);
    // Compares parsed values, not texts, because the input may spell the same numbers in another
    // way than JoinInts does.
    if (PrefsText::ParseIntList(PrefsText::JoinInts(list)) != list)
        std::abort();
    // Pieces that come out of Split hold no separator, so joining and splitting again must give
    // the same pieces.
    auto pieces = PrefsText::Split(text, PrefsText::ListSeparator);
    if (PrefsText::Split(PrefsText::JoinStrings(pieces), PrefsText::ListSeparator) != pieces)
        std::abort();
    if (auto v = PrefsText::ParseVector2(text)) {
        auto again = PrefsText::ParseVector2(PrefsText::FormatVector2(v->x, v->y));
        // NaN is not equal to itself, so v->x == v->x is false for it and the comparison is
        // waived; the text must still parse again.
        if (!again || (again->x != v->x && v->x == v->x) || (again->y != v->y && v->y == v->y))
            std::abort();
    }
    if (auto d = PrefsText::ParseDecimal(text)) {
        auto again = PrefsText::ParseDecimal(PrefsText::FormatDecimal(*d));
        // The same exception for NaN as above.
        if (!again || (*again != *d && *d == *d))
            std::abort();
    }
    if (auto date = PrefsText::ParseDateTime(text)) {
        auto again = PrefsText::ParseDateTime(PrefsText::FormatDateTime(*date));
        if (!again || *again != *date)
            std::abort();
    }
    (void)platform::JsonRecordReader::Read<Record>(text);
    (void)platform::JsonRecordReader::Read<Outer>(text);
    return 0;
}
