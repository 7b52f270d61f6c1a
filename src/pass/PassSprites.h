#pragma once

#include "platform/render/Sprite.h"

namespace pairwell {

// The pictures of the season pass, drawn once per pixel density from the icon font and the shape
// rasterizer and carrying their own colours (their images stay white). Drawn at the density they
// are shown at, they are copied to the screen without scaling:
//  - a prop-combination picture per set of prop types: number = (sum of 2^type) - 1, 0 to 14;
//  - three box sizes, each closed and opened;
//  - the level star, still ahead or reached.
class PassSprites {
public:
    static constexpr int PropPictureCount = 15;
    static constexpr int BoxCount = 3;

    // Pixels a layout unit; out of range gives the single Undo picture.
    static platform::Sprite::Ptr PropPicture(int number, float pxPerUnit);
    static platform::Sprite::Ptr BoxPicture(int box, bool opened, float pxPerUnit);
    static platform::Sprite::Ptr Star(bool reached, float pxPerUnit);
};

} // namespace pairwell
