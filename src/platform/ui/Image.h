#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/render/Material.h"
#include "platform/render/RectF.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

#include <memory>

namespace pairwell::platform {

// A sprite stretched over the element's rectangle and tinted by its colour. Without a sprite
// it is a plain rectangle. Filled images show fillAmount of the sprite from the origin side.
class Image : public ComponentBase<Image, Graphic> {
public:
    enum class Type { Simple, Filled };
    enum class FillMethod { Horizontal, Vertical };

    Image() = default;
    Image(const Image&) = default;

    Sprite::Ptr sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0; // 0: left or bottom, 1: right or top
    bool preserveAspect = false;

    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float amount);

    // The material as shared with other images (null: none).
    const std::shared_ptr<Material>& sharedMaterial() const { return m_SharedMaterial; }
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // This image's own copy, made on first use, so its parameters change this image alone.
    Material* material();

    void Draw(const UiDrawContext& context) const override;
    Vector2 PreferredSize() const override;

protected:
    void OnCloned(const CloneMap& map) override;

private:
    RectF DrawnRect() const;
    // The part of the element's rectangle the sprite covers.
    RectF DrawnRect(RectF elementRect) const;

    float m_FillAmount = 1.0f;
    std::shared_ptr<Material> m_SharedMaterial;
    bool m_OwnsMaterial = false;
};

} // namespace pairwell::platform
