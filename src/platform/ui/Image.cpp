/*
 * Draws a sprite, or a white texture when there is none, into the element's rectangle after
 * fitting it for aspect and cutting it for fill. Draw places in layout units, asks for the texture
 * in pixels and selects the part shown in texels. The material starts out shared; a flag records
 * when this image has made its own copy.
 */
#include "platform/ui/Image.h"

#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiDrawContext.h"

#include <algorithm>
#include <cmath>

namespace pairwell::platform {

void Image::SetFillAmount(float amount)
{
    m_FillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetSharedMaterial(std::shared_ptr<Material> material)
{
    m_SharedMaterial = std::move(material);
    // With the flag cleared, the next material() call copies what was set here, so changes through
    // this image don't reach the other users.
    m_OwnsMaterial = false;
}

Material* Image::material()
{
    if (!m_OwnsMaterial) {
        m_SharedMaterial = std::make_shared<Material>(m_SharedMaterial ? *m_SharedMaterial : Material());
        m_OwnsMaterial = true;
    }
    return m_SharedMaterial.get();
}

// Copying an image copies both the material pointer and the owning flag, so without this step the
// two would change each other's parameters.
void Image::OnCloned(const CloneMap&)
{
    // A copy of an image with its own material gets a material of its own too.
    if (m_OwnsMaterial && m_SharedMaterial)
        m_SharedMaterial = std::make_shared<Material>(*m_SharedMaterial);
}

Vector2 Image::PreferredSize() const
{
    return sprite ? sprite->nativeSize() : Vector2{};
}

RectF Image::DrawnRect() const
{
    const RectTransform* rt = rectTransform();
    return rt ? DrawnRect(rt->rect()) : RectF{};
}

RectF Image::DrawnRect(RectF r) const
{
    if (preserveAspect && sprite && sprite->nativeSize().x > 0.0f && sprite->nativeSize().y > 0.0f) {
        const Vector2 n = sprite->nativeSize();
        // The smaller ratio keeps the whole sprite inside: 100 by 50 in a 200 by 200 rectangle
        // gives min(2, 4) = 2, so 200 by 100, centred with 50 free above and below.
        const float scale = std::min(r.w / n.x, r.h / n.y);
        const Vector2 size = n * scale;
        r = {r.center().x - size.x * 0.5f, r.center().y - size.y * 0.5f, size.x, size.y};
    }
    return r;
}

void Image::Draw(const UiDrawContext& context) const
{
    const RectF r = context.rect ? DrawnRect(*context.rect) : DrawnRect();
    if (type == Type::Filled && m_FillAmount <= 0.0f)
        return;
    if (!context.Shows(r, drawnColor()))
        return;
    const int pxW = std::max(1, static_cast<int>(std::lround(r.w * context.pxPerUnit)));
    const int pxH = std::max(1, static_cast<int>(std::lround(r.h * context.pxPerUnit)));
    // Asks for the size of the whole rectangle, before the fill cut, so a moving fill amount
    // doesn't change the texture size requested.
    const Texture* texture = sprite ? context.renderer->SpriteTexture(*sprite, pxW, pxH, context.pxPerUnit,
                                                                      m_SharedMaterial.get())
                                    : context.renderer->WhiteTexture();
    if (!texture)
        return;
    if (type != Type::Filled || m_FillAmount >= 1.0f) {
        context.DrawRect(texture, r, drawnColor());
        return;
    }
    // Texel rows run top to bottom while local y runs up.
    const float tw = static_cast<float>(texture->width());
    const float th = static_cast<float>(texture->height());
    // Rectangle and source are cut by the same fraction, so the sprite is uncovered rather than
    // squeezed.
    RectF local = r;
    RectF source{0, 0, tw, th};
    if (fillMethod == FillMethod::Horizontal) {
        local.w = r.w * m_FillAmount;
        source.w = tw * m_FillAmount;
        if (fillOrigin == 1) {
            local.x = r.xMax() - local.w;
            source.x = tw - source.w;
        }
    } else {
        local.h = r.h * m_FillAmount;
        source.h = th * m_FillAmount;
        // Filling from the bottom shows the last rows: a fill of 0.25 on 64 rows takes 16 rows
        // from row 48. From the top, the rows start at 0 and the rectangle moves up instead.
        if (fillOrigin == 1)
            local.y = r.yMax() - local.h;
        else
            source.y = th - source.h;
    }
    context.DrawRect(texture, local, drawnColor(), source);
}

} // namespace pairwell::platform
