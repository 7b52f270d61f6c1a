#pragma once

#include "platform/core/Vector3.h"

namespace pairwell::platform {

enum class KeyCode { Escape };

// What the pointer and the keys did this frame (set in the PointerDispatch phase), for code
// that polls instead of handling events. Button 0 is the primary pointer.
class Input {
public:
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static bool GetKeyDown(KeyCode key);
    // Screen pixels, origin bottom left.
    static Vector3 mousePosition();
    static int touchCount();

    // Used by the event system.
    static void BeginFrame();
    static void SetDown(Vector3 position);
    static void SetMove(Vector3 position);
    static void SetUp(Vector3 position);
    static void SetBack();
    static void Reset();
};

} // namespace pairwell::platform
