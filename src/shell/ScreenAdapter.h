#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/CanvasScaler.h"

#include <optional>

namespace pairwell {

// Fits a screen layer to the device's shape: screens narrower than the layer's reference
// follow the width, square and wider ones the height, and those in between a blend.
class ScreenAdapter : public platform::ComponentBase<ScreenAdapter> {
public:
    ScreenAdapter() = default;
    ScreenAdapter(const ScreenAdapter& other) = default;

    // The scaler's match (0 follows the width, 1 the height) for a screen and a reference
    // resolution; absent when either has no height or width to compare.
    static std::optional<float> MatchFor(platform::Vector2 screenSize, platform::Vector2 referenceResolution);
    // Gives a layer its adapter and fits its scaler to the screen at once, so a scene that lays
    // itself out while it is built already sees its final size.
    static ScreenAdapter* Fit(platform::GameObject* layer);
    // The size of the screen in the units of the layer holding this object (its root layer's
    // scaler); the reference size when there is no screen or scaler yet.
    static platform::Vector2 LayerSize(const platform::GameObject* object);

    // The layer's scaler; the one beside this component unless set.
    platform::WeakRef<platform::CanvasScaler> m_CanvasScaler;

protected:
    void Awake() override;
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void Apply();
};

} // namespace pairwell
