/*
 * Turns drawing calls into counts and hands out textures that receive only the bitmap's size.
 */
#include "platform/render/NullRenderer.h"

namespace pairwell::platform {

void NullRenderer::DrawQuad(const Texture*, const Quad&)
{
    ++m_Quads;
    ++m_QuadsThisFrame;
}

void NullRenderer::SetClip(const std::optional<RectF>& clip)
{
    // Setting an equal clip again is not counted.
    if (clip != m_Clip)
        ++m_ClipChanges;
    m_Clip = clip;
}

std::shared_ptr<Texture> NullRenderer::MakeTexture(const Bitmap& bitmap)
{
    ++m_TexturesCreated;
    return std::make_shared<Texture>(bitmap.width, bitmap.height);
}

} // namespace pairwell::platform
