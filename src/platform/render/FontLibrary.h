#pragma once

#include "platform/core/Vector2.h"
#include "platform/render/Bitmap.h"
#include "platform/render/FontFace.h"

#include <string>
#include <string_view>

typedef struct _TTF_Font TTF_Font;

namespace pairwell::platform {

// Fonts through SDL2_ttf, opened once per face and pixel size. Everything is in pixels.
// A face that cannot be opened logs once and measures and draws nothing.
class FontLibrary {
public:
    static std::string PathOf(FontFace face);
    // Points the face at another file (tests); closes what was open of it.
    static void SetPath(FontFace face, std::string path);

    static bool Available(FontFace face, int px);
    static float Width(FontFace face, int px, std::string_view utf8);
    static float LineHeight(FontFace face, int px);
    static float Ascent(FontFace face, int px);
    // White text with coverage in alpha; empty when the text or the font is empty.
    static Bitmap RenderText(FontFace face, int px, std::string_view utf8);
    static Bitmap RenderGlyph(FontFace face, int px, char32_t codePoint);

    // Closes every font (and SDL_ttf) so leak checkers stay quiet.
    static void Shutdown();

private:
    static TTF_Font* Get(FontFace face, int px);
};

} // namespace pairwell::platform
