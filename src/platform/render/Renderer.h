#pragma once

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/render/Bitmap.h"
#include "platform/render/FontFace.h"
#include "platform/render/Quad.h"
#include "platform/render/RectF.h"
#include "platform/render/TextureCache.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace pairwell::platform {

class Material;
class Sprite;

// Where frames are drawn. Backends draw tinted, rotated quads inside a clip rectangle; the
// base turns sprites and texts into cached textures. All positions are output pixels, origin
// top left. Textures handed out stay valid until the next BeginFrame.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual Vector2 OutputSize() const = 0;
    void BeginFrame(Color clear);
    virtual void DrawQuad(const Texture* texture, const Quad& quad) = 0;
    // No clip when absent.
    virtual void SetClip(const std::optional<RectF>& clip) = 0;
    virtual void EndFrame() = 0;
    // The last drawn frame as PNG; false (with a log line) when the backend cannot.
    virtual bool SaveScreenshot(const std::string& path);

    std::shared_ptr<Texture> CreateTexture(const Bitmap& bitmap) { return MakeTexture(bitmap); }

    // A sprite drawn at pxWidth x pxHeight (layout units scaled by pxPerUnit), with the
    // material's effect when one is given.
    const Texture* SpriteTexture(const Sprite& sprite, int pxWidth, int pxHeight, float pxPerUnit,
                                 const Material* material = nullptr);
    // One line of text in white (tint it when drawing); null for empty text.
    const Texture* TextTexture(FontFace face, int px, std::string_view utf8);
    void DrawText(FontFace face, int px, std::string_view utf8, Vector2 topLeft, Color color);
    const Texture* WhiteTexture();

    TextureCache& textures() { return m_Textures; }

protected:
    virtual void Clear(Color color) = 0;
    virtual std::shared_ptr<Texture> MakeTexture(const Bitmap& bitmap) = 0;

private:
    TextureCache m_Textures;
};

} // namespace pairwell::platform
