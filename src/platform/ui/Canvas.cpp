/*
 * Keeps the list of enabled canvases and answers where a canvas stands among its parents. OnEnable
 * and OnDisable maintain the list that All hands out, and the root lookups walk the parent chain
 * afresh on each call, so they follow reparenting and disabling at once.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/GameObject.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>

namespace pairwell::platform {

namespace {

std::vector<Canvas*>& Registry()
{
    static std::vector<Canvas*> canvases;
    return canvases;
}

} // namespace

// The scale factor and the serial are not copied: the copy starts at scale 1 and draws a serial of
// its own.
Canvas::Canvas(const Canvas& other)
    : ComponentBase<Canvas>(other), renderMode(other.renderMode), worldCamera(other.worldCamera),
      planeDistance(other.planeDistance), overrideSorting(other.overrideSorting),
      sortingLayerName(other.sortingLayerName), sortingOrder(other.sortingOrder)
{
}

long long Canvas::NextSerial()
{
    static long long serial = 0;
    return ++serial;
}

bool Canvas::isRootCanvas() const
{
    for (GameObject* p = gameObject()->parent(); p != nullptr; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled())
            return false;
    return true;
}

Canvas* Canvas::rootCanvas() const
{
    const Canvas* root = this;
    // Does not stop at the first canvas found: the topmost enabled one wins, and this canvas is
    // its own root when no parent has one.
    for (GameObject* p = gameObject()->parent(); p != nullptr; p = p->parent())
        if (auto* c = p->GetComponent<Canvas>(); c && c->enabled())
            root = c;
    return const_cast<Canvas*>(root);
}

float Canvas::scaleFactor() const
{
    // A nested canvas ignores its own stored factor.
    return isRootCanvas() ? m_ScaleFactor : rootCanvas()->m_ScaleFactor;
}

int Canvas::sortingLayerIndex() const
{
    return SortingLayers::IndexOf(sortingLayerName);
}

const std::vector<Canvas*>& Canvas::All()
{
    return Registry();
}

void Canvas::ForceUpdateCanvases()
{
    UiSystem::Layout();
}

void Canvas::OnEnable()
{
    auto& all = Registry();
    if (std::find(all.begin(), all.end(), this) == all.end())
        all.push_back(this);
}

void Canvas::OnDisable()
{
    auto& all = Registry();
    all.erase(std::remove(all.begin(), all.end(), this), all.end());
}

} // namespace pairwell::platform
