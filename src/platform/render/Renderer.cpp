#include "platform/render/Renderer.h"

#include "platform/core/Log.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/Material.h"
#include "platform/render/ShapeRasterizer.h"
#include "platform/render/Sprite.h"

#include <string>

namespace pairwell::platform {

void Renderer::BeginFrame(Color clear)
{
    m_Textures.BeginFrame();
    SetClip(std::nullopt);
    Clear(clear);
}

bool Renderer::SaveScreenshot(const std::string& path)
{
    Log::Warning("Renderer cannot save a screenshot to {} with this backend", path);
    return false;
}

const Texture* Renderer::WhiteTexture()
{
    static const std::string key = "white";
    if (Texture* t = m_Textures.Find(key))
        return t;
    return m_Textures.Put(key, MakeTexture(ShapeRasterizer::Solid(4, 4)));
}

namespace {

// Shapes drawn in code cost far more to draw again than to keep while small, so they outlive a
// scene change. Pictures may be freed and their address reused; material variants (a hue that
// turns with the score) are many and change.
bool LastingShape(const Sprite& sprite, bool plain, const Bitmap& bitmap)
{
    constexpr size_t MaxLastingBytes = 512u * 1024u;
    return plain && sprite.SizeDependent() && bitmap.pixels.size() <= MaxLastingBytes;
}

} // namespace

const Texture* Renderer::SpriteTexture(const Sprite& sprite, int pxWidth, int pxHeight, float pxPerUnit,
                                       const Material* material)
{
    std::string key = sprite.Key(pxWidth, pxHeight, pxPerUnit);
    const std::string effect = material ? material->Key() : std::string();
    if (!effect.empty())
        key += "|" + effect;
    if (Texture* t = m_Textures.Find(key))
        return t;
    Bitmap bitmap = sprite.Rasterize(pxWidth, pxHeight, pxPerUnit);
    if (bitmap.Empty())
        return nullptr;
    if (!effect.empty())
        material->Apply(bitmap);
    return m_Textures.Put(key, MakeTexture(bitmap), LastingShape(sprite, effect.empty(), bitmap));
}

const Texture* Renderer::TextTexture(FontFace face, int px, std::string_view utf8)
{
    if (utf8.empty())
        return nullptr;
    // Built by hand: this runs for every text drawn in every frame.
    std::string key = "text:";
    key += std::to_string(static_cast<int>(face));
    key += ':';
    key += std::to_string(px);
    key += ':';
    key.append(utf8);
    if (Texture* t = m_Textures.Find(key))
        return t;
    Bitmap bitmap = FontLibrary::RenderText(face, px, utf8);
    if (bitmap.Empty())
        return nullptr;
    return m_Textures.Put(key, MakeTexture(bitmap));
}

void Renderer::DrawText(FontFace face, int px, std::string_view utf8, Vector2 topLeft, Color color)
{
    const Texture* t = TextTexture(face, px, utf8);
    if (!t)
        return;
    Quad q;
    q.dest = {topLeft.x, topLeft.y, static_cast<float>(t->width()), static_cast<float>(t->height())};
    q.tint = color;
    DrawQuad(t, q);
}

} // namespace pairwell::platform
