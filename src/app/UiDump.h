#pragma once

#include "platform/render/RectF.h"

#include <optional>
#include <string>
#include <vector>

namespace pairwell {

// The active UI objects as a tree, for scripts and tests that need to know what is on screen
// and where to tap it. Rectangles are in the script's reference units (1080 x 1920, origin top
// left, y down), so the centre of a rectangle is a tap on that object whatever the window size.
class UiDump {
public:
    struct Node {
        std::string name;
        platform::RectF rect; // x, y: left, top
        // A tap on it would be taken: an active, enabled raycast target with a pointer handler
        // on a layer that takes input, not blocked or disabled by a group.
        bool interactable = false;
        std::optional<std::string> text; // what its text shows, markup removed
        std::vector<Node> children;
        // The pointer stops at it, whether or not anything answers (a window's dim does).
        bool blocks = false;
        // False when a group above it (or its own) is fully transparent: it is there but unseen.
        bool visible = true;
    };

    // The screen, with every active root drawing layer below it in drawing order.
    static Node Collect();
    // {"name": ..., "rect": [left, top, width, height], "interactable": ..., "text": ...,
    //  "blocks": true, "visible": false, "children": [...]}, "text" only where the object shows
    //  one, "blocks" only where the pointer stops, "visible" only where it is unseen.
    static std::string ToJson(const Node& root);
    // False, with a log line, when the file cannot be written.
    static bool Write(const std::string& path);
};

} // namespace pairwell
