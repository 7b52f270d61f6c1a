// Scripts come from the command line: any bytes must give commands or a clear error, never a crash.
#include "app/Script.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto result = pairwell::Script::Parse(text, "fuzz");
    if (result.error && (result.error->rfind("fuzz:", 0) != 0 || !result.commands.empty()))
        std::abort();
    using pairwell::Script;
    for (const auto& command : result.commands) {
        const bool pointer = command.kind == pairwell::Script::Kind::Tap || command.kind == pairwell::Script::Kind::Down
                             || command.kind == pairwell::Script::Kind::Move || command.kind == pairwell::Script::Kind::Up;
        if (command.line < 1 || command.frames < 0
            || (pointer && (command.position.x < 0 || command.position.x > Script::ReferenceWidth
                            || command.position.y < -Script::TallScreenReach
                            || command.position.y > Script::ReferenceHeight + Script::TallScreenReach)))
            std::abort();
    }
    return 0;
}
