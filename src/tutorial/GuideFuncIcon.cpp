#include "tutorial/GuideFuncIcon.h"

#include "flow/DialogBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "shell/Theme.h"

#include <utility>

namespace pairwell {

using platform::Ease;
using Look = Theme::Guide;

GuideFuncIcon* GuideFuncIcon::Build(platform::GameObject* parent)
{
    platform::RectTransform* rect =
        DialogBuilder::Place("FuncImageRect", parent, {Look::FuncIconSize, Look::FuncIconSize}, ShowPosition);
    auto* badge = rect->gameObject()->AddComponent<platform::Image>();
    badge->sprite = platform::Sprite::Circle(Look::FuncIconSize);
    badge->color = Look::FuncIconFill;
    badge->raycastTarget = false;
    platform::Image* glyph = DialogBuilder::AddIcon(rect->gameObject(), "FuncImage", Theme::Glyph::Add,
                                                    Look::FuncGlyphSize, {}, Theme::Button::Icon);
    glyph->raycastTarget = false;
    auto* icon = rect->gameObject()->AddComponent<GuideFuncIcon>();
    icon->m_FuncImageRect = rect;
    icon->m_FuncImage = glyph;
    rect->gameObject()->SetActive(false);
    return icon;
}

void GuideFuncIcon::Fly(platform::Sprite::Ptr sprite, platform::RectTransform* target, std::function<void()> onArrived)
{
    Stop();
    platform::RectTransform* rect = m_FuncImageRect.Get();
    if (rect == nullptr || target == nullptr) {
        // Nothing to watch: the player still gets the button.
        Arrive(onArrived);
        return;
    }
    if (platform::Image* image = m_FuncImage.Get(); image != nullptr && sprite)
        image->sprite = std::move(sprite);
    rect->gameObject()->SetActive(true);
    rect->SetAnchoredPosition(ShowPosition);
    rect->SetLocalScale(platform::Vector3::Zero());
    m_Flight = platform::Sequence::Create();
    m_Flight->SetLink(rect);
    m_Flight->Append(platform::DOScale(rect, ShowScale, GrowTime)->SetEase(Ease::OutBack));
    m_Flight->AppendInterval(HoldTime);
    m_Flight->Append(platform::DOMove(rect, target->position(), FlyTime));
    m_Flight->Join(platform::DOScale(rect, 1.0f, FlyTime));
    m_Flight->OnComplete([this, onArrived = std::move(onArrived)] { Arrive(onArrived); });
}

void GuideFuncIcon::Arrive(const std::function<void()>& onArrived)
{
    m_Flight.reset();
    if (platform::RectTransform* rect = m_FuncImageRect.Get())
        rect->gameObject()->SetActive(false);
    if (onArrived)
        onArrived();
}

void GuideFuncIcon::Stop()
{
    if (auto flight = std::exchange(m_Flight, nullptr))
        flight->Kill();
    if (platform::RectTransform* rect = m_FuncImageRect.Get())
        rect->gameObject()->SetActive(false);
}

std::shared_ptr<platform::Tweener> GuideFuncIcon::Pulse(platform::RectTransform* rect)
{
    StopPulse(rect);
    return platform::DOScale(rect, PulseScale, PulseTime)
        ->SetEase(Ease::InOutSine)
        ->SetLoops(-1, platform::LoopType::Yoyo);
}

void GuideFuncIcon::StopPulse(platform::RectTransform* rect)
{
    if (rect == nullptr)
        return;
    platform::TweenManager::KillTweensOf(static_cast<platform::Transform*>(rect));
    rect->SetLocalScale(platform::Vector3::One());
}

} // namespace pairwell
