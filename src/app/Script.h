#pragma once

#include "platform/core/Vector2.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell {

// Input for the program to play, one command a line, coordinates in reference units
// (1080 x 1920). Parsed whole before it runs, so a bad line stops the program before it starts.
class Script {
public:
    enum class Kind { Wait, Tap, Down, Move, Up, Back, Background, Foreground, Screenshot, Dump, Quit };

    struct Command {
        Kind kind = Kind::Quit;
        int line = 0;
        int frames = 0;             // Wait
        platform::Vector2 position; // Tap, Down, Move, Up
        std::string file;           // Screenshot, Dump
    };

    struct Result {
        std::vector<Command> commands;
        // "<source>:<line>: <what is wrong>"
        std::optional<std::string> error;
    };

    static Result Parse(std::string_view text, std::string_view sourceName);

    static constexpr int MaxWaitFrames = 100000000;
    static constexpr float ReferenceWidth = 1080.0f;
    static constexpr float ReferenceHeight = 1920.0f;
    // How far above and below the reference a tall screen reaches (half the reference height:
    // any phone up to 9:32).
    static constexpr float TallScreenReach = ReferenceHeight / 2.0f;
};

} // namespace pairwell
