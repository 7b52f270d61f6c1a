#include "tutorial/GuideMaskLayer.h"

#include "flow/DialogBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shell/Theme.h"

#include <utility>

namespace pairwell {

using platform::Ease;
using platform::GameObject;
using platform::LoopType;
using Look = Theme::Guide;

namespace {

void KillTween(std::shared_ptr<platform::Tweener>& tween)
{
    if (tween)
        tween->Kill();
    tween.reset();
}

std::shared_ptr<platform::Tweener> Pulse(platform::RectTransform* rect, float scale, float time)
{
    return platform::DOScale(rect, scale, time)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
}

void ResetScale(platform::RectTransform* rect)
{
    if (rect != nullptr)
        rect->SetLocalScale(platform::Vector3::One());
}

} // namespace

GuideMaskLayer* GuideMaskLayer::Build(GameObject* parent)
{
    GameObject* object = DialogBuilder::Stretch(ObjectName, parent)->gameObject();
    // The dimmed screen is the layer's own picture, so a tap anywhere on it is the layer's.
    auto* dim = object->AddComponent<platform::Image>();
    dim->color = Theme::Window::Dim;
    auto* group = object->AddComponent<platform::CanvasGroup>();
    auto* button = object->AddComponent<platform::Button>();
    button->transition = platform::Selectable::Transition::None;
    const platform::Vector2 cardSize = Look::MaskCardSize;
    platform::RectTransform* card = DialogBuilder::AddCard(object, cardSize, {0.0f, Look::MaskCardY});
    const platform::Vector2 textBox = cardSize - platform::Vector2{2.0f * Look::MaskTextInset, 2.0f * Look::MaskTextInset};
    platform::Text* text = DialogBuilder::AddText(card->gameObject(), "GuideMaskText", "", Theme::Window::TitleFont,
                                                  Look::MaskTextSize, Theme::Window::Title, {}, textBox);
    platform::Text* tap = DialogBuilder::AddText(object, "TapTextRect", TapText, Theme::Window::BodyFont, Look::TapLabelSize,
                                                 Look::TapLabel, {0.0f, Look::TapLabelY},
                                                 {cardSize.x, Look::TapLabelSize * 1.6f});
    auto* layer = object->AddComponent<GuideMaskLayer>();
    layer->m_GuideMaskBtn = button;
    layer->m_GuideMaskCanvasGroup = group;
    layer->m_GuideMaskText = text;
    layer->m_TapTextRect = static_cast<platform::RectTransform*>(tap->transform());
    button->onClick.AddListener([layer] { layer->OnClickMask(); });
    layer->Hide();
    return layer;
}

void GuideMaskLayer::Show(const std::string& message, std::function<void()> onTap)
{
    StopPulse();
    KillTween(m_Fade);
    m_OnTap = std::move(onTap);
    if (platform::Text* text = m_GuideMaskText.Get())
        text->SetText(message);
    m_IsShown = true;
    SetTouchable(true);
    platform::CanvasGroup* group = m_GuideMaskCanvasGroup.Get();
    if (group == nullptr) {
        PulseTapLabel();
        return;
    }
    m_Fade = platform::UiTweens::DOFade(group, 1.0f, FadeTime);
    m_Fade->OnComplete([this] { PulseTapLabel(); });
}

void GuideMaskLayer::PulseTapLabel()
{
    KillTween(m_TapPulse);
    if (platform::RectTransform* tap = m_TapTextRect.Get())
        m_TapPulse = Pulse(tap, TapPulseScale, PulseTime);
}

void GuideMaskLayer::OnClickMask()
{
    if (!m_IsShown)
        return;
    Hide();
    if (auto onTap = std::exchange(m_OnTap, nullptr))
        onTap();
}

void GuideMaskLayer::Hide()
{
    KillTween(m_Fade);
    StopPulse();
    m_IsShown = false;
    SetTouchable(false);
    if (platform::CanvasGroup* group = m_GuideMaskCanvasGroup.Get())
        group->alpha = 0.0f;
}

void GuideMaskLayer::StopPulse()
{
    KillTween(m_TapPulse);
    KillTween(m_LiftPulse);
    ResetScale(m_TapTextRect.Get());
    ResetScale(m_Lifted.Get());
}

void GuideMaskLayer::SetTouchable(bool touchable)
{
    if (platform::CanvasGroup* group = m_GuideMaskCanvasGroup.Get()) {
        group->interactable = touchable;
        group->blocksRaycasts = touchable;
    }
    if (platform::Button* button = m_GuideMaskBtn.Get())
        button->SetInteractable(touchable);
}

void GuideMaskLayer::Lift(platform::RectTransform* rect)
{
    if (rect == nullptr)
        return;
    if (m_Lifted.Get() != rect) {
        PutBack();
        m_Lifted = rect;
        auto* layer = rect->gameObject()->GetComponent<platform::Canvas>();
        m_OwnLayer = layer == nullptr;
        if (m_OwnLayer)
            layer = rect->gameObject()->AddComponent<platform::Canvas>();
        m_LayerBefore = {layer->overrideSorting, layer->sortingLayerName, layer->sortingOrder};
        layer->overrideSorting = true;
        layer->sortingLayerName = LiftLayer;
        layer->sortingOrder = LiftOrder;
    }
    KillTween(m_LiftPulse);
    m_LiftPulse = Pulse(rect, LiftPulseScale, PulseTime);
}

// A layer the rect had of its own gets its settings back; one added for the lift goes again.
void GuideMaskLayer::PutBack()
{
    KillTween(m_LiftPulse);
    platform::RectTransform* rect = m_Lifted.Get();
    m_Lifted.Reset();
    if (rect == nullptr)
        return;
    ResetScale(rect);
    auto* layer = rect->gameObject()->GetComponent<platform::Canvas>();
    if (layer == nullptr)
        return;
    if (m_OwnLayer) {
        GameObject::Destroy(layer);
        return;
    }
    layer->overrideSorting = m_LayerBefore.overrideSorting;
    layer->sortingLayerName = m_LayerBefore.sortingLayerName;
    layer->sortingOrder = m_LayerBefore.sortingOrder;
}

} // namespace pairwell
