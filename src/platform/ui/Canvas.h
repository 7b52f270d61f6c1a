#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"

#include <string>
#include <vector>

namespace pairwell::platform {

class Camera;
class RectTransform;

// A drawing layer. A root layer covers the screen (sized in layout units by its CanvasScaler)
// and draws its subtree; a nested layer with overrideSorting takes its own place in the
// drawing order (sorting layer, then order). Input reaches the elements of a layer only
// through a GraphicRaycaster on that layer.
class Canvas : public ComponentBase<Canvas> {
public:
    enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };

    Canvas() = default;
    Canvas(const Canvas& other);

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    WeakRef<Camera> worldCamera; // camera mode without a camera draws as overlay
    float planeDistance = 100.0f;
    bool overrideSorting = false;
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // A root layer, or a nested one with overrideSorting: it has a slot in the drawing order.
    bool sortsItself() const { return isRootCanvas() || overrideSorting; }
    // Screen pixels per layout unit (of the root layer).
    float scaleFactor() const;
    int sortingLayerIndex() const;
    // Creation order, which breaks ties in the drawing order.
    long long serial() const { return m_Serial; }

    // Every enabled layer, in the order they were enabled.
    static const std::vector<Canvas*>& All();
    // Lays out every layer now (as the Layout phase does).
    static void ForceUpdateCanvases();

    void SetScaleFactor(float factor) { m_ScaleFactor = factor; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static long long NextSerial();

    float m_ScaleFactor = 1.0f;
    long long m_Serial = NextSerial();
};

} // namespace pairwell::platform
