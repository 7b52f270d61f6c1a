#pragma once

#include <functional>
#include <memory>

namespace pairwell {

namespace platform {
class Sequence;
class Text;
} // namespace platform

// The score text counting up to a new score: it pops to popScale and back while the number
// counts, and the background's hue follows the score. One counter runs at a time (identifier
// "UpdateScore"); a new one stops the old.
class ScoreCounter {
public:
    static constexpr const char* Id = "UpdateScore";
    static constexpr float PopTime = 0.4f;
    static constexpr float CountTime = 0.8f;
    static constexpr float HueTime = 0.6f;

    // The whole number the text shows; 0 without a text or a number.
    static int Shown(const platform::Text* text);
    // The running counter, or null when there is no text to count on (onEnd has then run).
    static std::shared_ptr<platform::Sequence> Start(platform::Text* text, int from, int to, float popScale,
                                                     std::function<void()> onEnd);
};

} // namespace pairwell
