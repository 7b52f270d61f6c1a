#pragma once

namespace pairwell {

// Design data of every window; the values are stored by number in the window templates.
enum class UIType { Dialog = 0, Panel = 1 };

enum class PanelShowType { None = 0, InOutBack = 1, Largen = 2, Spread = 3, Fade = 4 };

// What the device's back key does to the topmost window.
enum class WindowEscapeType { None = 0, Close = 1 };

} // namespace pairwell
