/*
 * Builds tweens that read a widget's property through a getter and write it back through a setter.
 * Most methods only hand that pair to On, which wraps it in a ValueTrack and ties the Tweener to
 * the widget through its Watch. Jumps and counters need a different track, so those two methods
 * repeat the null test and the binding themselves. A null widget is answered by Ended, which still
 * returns a tween object.
 */
#include "platform/ui/UiTweens.h"

#include "platform/core/Log.h"
#include "platform/tween/JumpTrack.h"
#include "platform/tween/ValueTrack.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace pairwell::platform {

namespace {

using Ptr = UiTweens::Ptr;

// Returns a killed tween, not a null pointer, so a caller can chain further calls without testing
// the result.
Ptr Ended(const char* what)
{
    Log::Warning("UiTweens {}: no widget", what);
    auto tween = Tweener::Make(nullptr, 0.0f);
    tween->Kill();
    return tween;
}

// Callers spell out W and T because a lambda cannot be deduced as a std::function.
template <typename W, typename T>
Ptr On(const char* what, W* widget, std::function<T()> get, std::function<void(T)> set, T to, float duration)
{
    // The lambdas may already hold the null pointer here, but they have not run; the test must
    // come before widget->Watch().
    if (!widget)
        return Ended(what);
    // The getter and setter hold the bare widget pointer. The watch given to SetTarget is what
    // ties the tween to the widget's lifetime.
    return Tweener::Make(std::make_unique<ValueTrack<T>>(std::move(get), std::move(set), to), duration)
        ->SetTarget(widget, widget->Watch());
}

} // namespace

Ptr UiTweens::DOFade(Graphic* g, float to, float duration)
{
    return On<Graphic, float>("DOFade", g, [g] { return g->color.a; }, [g](float a) { g->color.a = a; }, to, duration);
}

Ptr UiTweens::DOFade(CanvasGroup* group, float to, float duration)
{
    return On<CanvasGroup, float>("DOFade", group, [group] { return group->alpha; },
                                  [group](float a) { group->alpha = a; }, to, duration);
}

Ptr UiTweens::DOColor(Graphic* g, Color to, float duration)
{
    // This writes all four channels, so a DOFade running on the same graphic competes with it for
    // the alpha.
    return On<Graphic, Color>("DOColor", g, [g] { return g->color; }, [g](Color c) { g->color = c; }, to, duration);
}

Ptr UiTweens::DOAnchorPos(RectTransform* r, Vector2 to, float duration)
{
    return On<RectTransform, Vector2>("DOAnchorPos", r, [r] { return r->anchoredPosition(); },
                                      [r](Vector2 v) { r->SetAnchoredPosition(v); }, to, duration);
}

Ptr UiTweens::DOAnchorPosX(RectTransform* r, float to, float duration)
{
    // The setter reads y afresh at each step instead of keeping the starting value, so an X tween
    // and a Y tween can run together on one rectangle.
    return On<RectTransform, float>("DOAnchorPosX", r, [r] { return r->anchoredPosition().x; },
                                    [r](float x) { r->SetAnchoredPosition({x, r->anchoredPosition().y}); }, to, duration);
}

Ptr UiTweens::DOAnchorPosY(RectTransform* r, float to, float duration)
{
    return On<RectTransform, float>("DOAnchorPosY", r, [r] { return r->anchoredPosition().y; },
                                    [r](float y) { r->SetAnchoredPosition({r->anchoredPosition().x, y}); }, to, duration);
}

Ptr UiTweens::DOJumpAnchorPos(RectTransform* r, Vector2 to, float jumpPower, int numJumps, float duration)
{
    if (!r)
        return Ended("DOJumpAnchorPos");
    // On only builds ValueTracks, and the hops need the height and count that JumpTrack takes.
    return Tweener::Make(std::make_unique<JumpTrack<Vector2>>(
                             [r] { return r->anchoredPosition(); }, [r](Vector2 v) { r->SetAnchoredPosition(v); }, to,
                             jumpPower, numJumps), duration)->SetTarget(r, r->Watch());
}

Ptr UiTweens::DOSizeDelta(RectTransform* r, Vector2 to, float duration)
{
    return On<RectTransform, Vector2>("DOSizeDelta", r, [r] { return r->sizeDelta(); },
                                      [r](Vector2 v) { r->SetSizeDelta(v); }, to, duration);
}

Ptr UiTweens::DOFillAmount(Image* image, float to, float duration)
{
    return On<Image, float>("DOFillAmount", image, [image] { return image->fillAmount(); },
                            [image](float v) { image->SetFillAmount(v); }, to, duration);
}

Ptr UiTweens::DOValue(Slider* slider, float to, float duration)
{
    return On<Slider, float>("DOValue", slider, [slider] { return slider->value(); },
                             [slider](float v) { slider->SetValue(v); }, to, duration);
}

Ptr UiTweens::DOVerticalNormalizedPos(ScrollRect* scroll, float to, float duration)
{
    return On<ScrollRect, float>("DOVerticalNormalizedPos", scroll, [scroll] { return scroll->verticalNormalizedPosition(); },
                                 [scroll](float v) { scroll->SetVerticalNormalizedPosition(v); }, to, duration);
}

Ptr UiTweens::DOMaterialFloat(Image* image, const std::string& name, float to, float duration)
{
    // The name is captured by copy because the caller's string may be gone when the tween runs.
    // The material is fetched again at each step, so the image must have one throughout.
    return On<Image, float>("DOMaterialFloat", image, [image, name] { return image->material()->GetFloat(name); },
                            [image, name](float v) { image->material()->SetFloat(name, v); }, to, duration);
}

Ptr UiTweens::DOCounter(Text* text, int from, int to, float duration)
{
    if (!text)
        return Ended("DOCounter");
    // One watch serves twice: the callback tests it before touching the text, and SetTarget binds
    // the tween to it.
    auto watch = text->Watch();
    return Tweener::Counter(from, to, duration, [text, watch](int v) {
               if (watch.Alive())
                   text->SetText(std::to_string(v));
           })
        ->SetTarget(text, watch);
}

} // namespace pairwell::platform
