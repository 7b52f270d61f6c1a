#include "app/Script.h"

#include "app/NumberText.h"

#include <algorithm>
#include <array>
#include <filesystem>

namespace pairwell {

namespace {

using Kind = Script::Kind;

struct Keyword {
    std::string_view word;
    Kind kind;
};

constexpr std::array<Keyword, 11> Keywords = {{
    {"wait", Kind::Wait},
    {"tap", Kind::Tap},
    {"down", Kind::Down},
    {"move", Kind::Move},
    {"up", Kind::Up},
    {"back", Kind::Back},
    {"background", Kind::Background},
    {"foreground", Kind::Foreground},
    {"screenshot", Kind::Screenshot},
    {"dump", Kind::Dump},
    {"quit", Kind::Quit},
}};

std::vector<std::string_view> Words(std::string_view line)
{
    if (const auto comment = line.find('#'); comment != std::string_view::npos)
        line = line.substr(0, comment);
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < line.size()) {
        const auto start = line.find_first_not_of(" \t\r\v\f", at);
        if (start == std::string_view::npos)
            break;
        const auto end = std::min(line.find_first_of(" \t\r\v\f", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

// Reads one line into command; the complaint when it does not fit.
class LineReader {
public:
    LineReader(const std::vector<std::string_view>& words, bool& pointerHeld) : m_Words(words), m_Held(pointerHeld) {}

    std::optional<std::string> Read(Script::Command& command)
    {
        const std::string_view word = m_Words[0];
        const auto keyword = std::find_if(Keywords.begin(), Keywords.end(), [&](const Keyword& k) { return k.word == word; });
        if (keyword == Keywords.end())
            return "unknown command " + std::string(word);
        command.kind = keyword->kind;
        switch (command.kind) {
        case Kind::Wait: return ReadWait(command);
        case Kind::Tap: return ReadPointer(command, false, false);
        case Kind::Down: return ReadPointer(command, false, true);
        case Kind::Move: return ReadPointer(command, true, true);
        case Kind::Up: return ReadPointer(command, true, false);
        case Kind::Screenshot: return ReadFile(command, ".png");
        case Kind::Dump: return ReadFile(command, ".json");
        default: return ReadBare();
        }
    }

private:
    std::optional<std::string> ReadWait(Script::Command& command) const
    {
        const auto frames = m_Words.size() == 2 ? NumberText::Integer<int>(m_Words[1]) : std::nullopt;
        if (!frames || *frames < 0 || *frames > Script::MaxWaitFrames)
            return "wait needs a number of frames from 0 to " + std::to_string(Script::MaxWaitFrames);
        command.frames = *frames;
        return std::nullopt;
    }

    // heldBefore: the pointer must be down before; heldAfter: it is down afterwards.
    std::optional<std::string> ReadPointer(Script::Command& command, bool heldBefore, bool heldAfter)
    {
        const std::string name(m_Words[0]);
        const auto x = m_Words.size() == 3 ? NumberText::Decimal(m_Words[1]) : std::nullopt;
        const auto y = m_Words.size() == 3 ? NumberText::Decimal(m_Words[2]) : std::nullopt;
        if (!x || !y)
            return name + " needs two numbers";
        if (*x < 0.0 || *x > Script::ReferenceWidth)
            return name + " is outside the 1080 x 1920 screen";
        // A phone taller than 9:16 shows more than 1920 units, above and below the reference.
        if (*y < -Script::TallScreenReach || *y > Script::ReferenceHeight + Script::TallScreenReach)
            return name + " is above or below every screen (y from -960 to 2880)";
        if (heldBefore && !m_Held)
            return name + " needs the pointer held down (down first)";
        if (!heldBefore && m_Held)
            return name + " needs the pointer up first";
        command.position = {static_cast<float>(*x), static_cast<float>(*y)};
        m_Held = heldAfter;
        return std::nullopt;
    }

    // One file name with the given extension.
    std::optional<std::string> ReadFile(Script::Command& command, const char* extension) const
    {
        const std::filesystem::path file = m_Words.size() == 2 ? std::filesystem::path(m_Words[1]) : "";
        if (file.extension() != extension || file.stem().empty())
            return std::string(m_Words[0]) + " needs one file name ending in " + extension;
        command.file = file.string();
        return std::nullopt;
    }

    std::optional<std::string> ReadBare() const
    {
        if (m_Words.size() != 1)
            return std::string(m_Words[0]) + " takes no arguments";
        return std::nullopt;
    }

    const std::vector<std::string_view>& m_Words;
    bool& m_Held;
};

} // namespace

Script::Result Script::Parse(std::string_view text, std::string_view sourceName)
{
    Result result;
    bool pointerHeld = false;
    int lineNumber = 0;
    std::size_t at = 0;
    while (at <= text.size()) {
        const auto end = std::min(text.find('\n', at), text.size());
        ++lineNumber;
        const auto words = Words(text.substr(at, end - at));
        at = end + 1;
        if (words.empty())
            continue;
        Command command;
        command.line = lineNumber;
        if (auto complaint = LineReader(words, pointerHeld).Read(command)) {
            result.error = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": " + *complaint;
            result.commands.clear();
            return result;
        }
        result.commands.push_back(std::move(command));
    }
    return result;
}

} // namespace pairwell
