#pragma once

#include "platform/core/Color.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell::platform {

// The markup of texts: <color=#RRGGBB>, <color=#RRGGBBAA> (the value may be quoted with ' or "),
// <size=N>, <b>; closed by </color>, </size>, </b>. Tag names are case-insensitive and tags
// nest. A tag that is malformed, unclosed, or closed out of order is shown as plain text.
class RichText {
public:
    struct Style {
        std::optional<Color> color;
        std::optional<float> size;
        bool bold = false;
        bool operator==(const Style&) const = default;
    };
    struct Run {
        std::string text;
        Style style;
        bool operator==(const Run&) const = default;
    };

    // Runs of equal style, in order; adjacent runs always differ in style. Empty text gives none.
    static std::vector<Run> Parse(std::string_view text);
    // The text a player reads, without the markup.
    static std::string Strip(std::string_view text);
};

} // namespace pairwell::platform
