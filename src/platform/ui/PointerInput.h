#pragma once

#include "platform/core/Vector2.h"

#include <vector>

namespace pairwell::platform {

// The one way input enters the UI: the window's event pump and the script runner both call
// these during the Input phase; the event system consumes them, in order, in PointerDispatch.
// Positions are window pixels, origin top left, y down (as SDL reports them). Each pointer has
// an id: the mouse (and a script) is MousePointer, touches count up from 1.
class PointerInput {
public:
    static constexpr int MousePointer = 0;

    enum class Kind { Down, Move, Up, Back, Scroll };
    struct Event {
        Kind kind;
        Vector2 windowPixel;
        float scroll = 0;
        int pointerId = MousePointer;
    };

    static void Down(Vector2 windowPixel, int pointerId = MousePointer);
    static void Move(Vector2 windowPixel, int pointerId = MousePointer);
    static void Up(Vector2 windowPixel, int pointerId = MousePointer);
    static void Back();
    // Wheel steps, positive away from the user.
    static void Scroll(Vector2 windowPixel, float steps);

    // Layout units of the 1080 x 1920 reference screen (origin top left, y down, as scripts
    // write them) to window pixels: the reference screen is centred and scaled to the window
    // as the root layer drawn on top is scaled, so a script taps what the player sees whatever
    // the window's shape. With no layer it follows the width.
    static Vector2 ReferenceToWindow(Vector2 reference);
    // The same scaled with a given match (0 follows the width, 1 the height).
    static Vector2 ReferenceToWindow(Vector2 reference, float match);

    static std::vector<Event> Take();
    static void Clear();
};

} // namespace pairwell::platform
