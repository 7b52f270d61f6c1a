#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell {

// The options of the pairwell program.
class CommandLine {
public:
    struct Options {
        std::optional<std::filesystem::path> dataDir;
        std::optional<std::uint64_t> seed;
        int width = 540;
        int height = 960;
        bool offscreen = false;
        std::optional<long long> frames;
        std::optional<std::filesystem::path> script;
        std::optional<std::filesystem::path> screenshot;
        // The name of a scene loaded after the loading steps instead of the one the player's
        // progress picks; checked to be one of the game's scenes.
        std::optional<std::string> scene;
        bool help = false;
    };

    // Either options or a message naming the faulty option.
    struct Result {
        Options options;
        std::optional<std::string> error;
    };

    // Arguments without the program name. "--name value" and "--name=value" both work.
    static Result Parse(const std::vector<std::string_view>& args);
    static Result Parse(int argc, const char* const* argv);
    static std::string Usage();

    static constexpr int MaxSide = 8192;
};

} // namespace pairwell
