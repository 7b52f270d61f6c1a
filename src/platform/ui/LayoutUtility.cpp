/*
 * Answers size questions by asking an element's components in turn, passing over disabled ones. A
 * negative LayoutElement value hands a minimum or preferred size on to the content, while zero
 * counts as a real answer. A nested group may ask the same questions about its own children, so
 * one request can run down several levels.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace pairwell::platform {

namespace {

const LayoutElement* ElementOf(const RectTransform* rect)
{
    const auto* e = rect->gameObject()->GetComponent<LayoutElement>();
    return e && e->enabled() ? e : nullptr;
}

float Content(const RectTransform* rect, int axis, bool minimum)
{
    // A group comes before a graphic on the same element, so a panel's background doesn't decide
    // the panel's size.
    if (const auto* g = rect->gameObject()->GetComponent<LayoutGroup>(); g && g->enabled())
        return minimum ? g->MinSize(axis) : g->PreferredSize(axis);
    if (minimum)
        return 0;
    if (const auto* g = rect->gameObject()->GetComponent<Graphic>(); g && g->enabled()) {
        const Vector2 p = g->PreferredSize();
        return axis == 0 ? p.x : p.y;
    }
    return 0;
}

} // namespace

bool LayoutUtility::IgnoresLayout(const RectTransform* rect)
{
    const LayoutElement* e = ElementOf(rect);
    return e && e->ignoreLayout;
}

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis)
{
    if (const LayoutElement* e = ElementOf(rect)) {
        const float v = axis == 0 ? e->minWidth : e->minHeight;
        if (v >= 0)
            return v;
    }
    return Content(rect, axis, true);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis)
{
    float pref = Content(rect, axis, false);
    if (const LayoutElement* e = ElementOf(rect)) {
        const float v = axis == 0 ? e->preferredWidth : e->preferredHeight;
        if (v >= 0)
            pref = v;
    }
    // The minimum wins over a smaller preference. As a group's minimum is its preferred size by
    // default, a group wanting 120 stays at 120 under a preferredWidth of 50, unless minWidth is
    // set lower too.
    const float minimum = GetMinSize(rect, axis);
    return pref > minimum ? pref : minimum;
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis)
{
    if (const LayoutElement* e = ElementOf(rect)) {
        const float v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (v >= 0)
            return v;
    }
    return 0;
}

} // namespace pairwell::platform
