#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"

#include <string>

namespace pairwell::platform {

class GameObject;
class Text;

// The few widgets the simulated ads are built of.
class AdMediationWidgets {
public:
    // A root that survives scene loads, drawn on the named layer at the given order.
    static GameObject* Root(const char* name, const std::string& sortingLayer, int sortingOrder);
    // A child anchored at one point of its parent.
    static GameObject* Child(const char* name, GameObject* parent, Vector2 anchor, Vector2 size, Vector2 position);
    // A child stretched over its parent, inset on every side.
    static GameObject* Filling(const char* name, GameObject* parent, float inset = 0.0f);
    // A one-line label that takes no touches.
    static Text* AddText(GameObject* object, const std::string& text, float size, Color color, bool bold = true);
};

} // namespace pairwell::platform
