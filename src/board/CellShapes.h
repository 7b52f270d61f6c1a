#pragma once

#include "platform/render/Sprite.h"

namespace pairwell {

// The cell's outline shapes the platform has no primitive for: the selection frame and the
// swap ring's arc. Both are white coverage pictures (tinted when drawn), made once at a
// resolution above the largest cell on screen so linear filtering keeps them crisp.
class CellShapes {
public:
    // A rounded-rectangle outline filling a cell tile.
    static platform::Sprite::Ptr SelectFrame();
    // An arc of Theme's share of a turn starting at the top, fading towards its tail.
    static platform::Sprite::Ptr SwapArc();

    // Pixels a layout unit the pictures are drawn at.
    static constexpr float PxPerUnit = 2.5f;
};

} // namespace pairwell
