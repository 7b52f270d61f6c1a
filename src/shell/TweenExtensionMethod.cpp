#include "shell/TweenExtensionMethod.h"

#include "platform/core/Log.h"
#include "platform/core/Transform.h"
#include "platform/tween/ValueTrack.h"

#include <algorithm>

namespace pairwell {

namespace {

using platform::Ease;
using platform::Transform;

// The local z angle; the end of a move is written exactly, so a shake can land on its start.
class LocalAngleZTrack final : public platform::ValueTrack<float> {
public:
    LocalAngleZTrack(Transform* t, float end)
        : ValueTrack<float>([t] { return t->localEulerAngles().z; },
                            [t](float z) {
                                platform::Vector3 euler = t->localEulerAngles();
                                euler.z = z;
                                t->SetLocalEulerAngles(euler);
                            },
                            end)
    {
    }

protected:
    float Value(const float& from, const float& to, float eased) const override
    {
        return eased == 1.0f ? to : from + (to - from) * eased;
    }
};

std::shared_ptr<platform::Tweener> TurnTo(Transform* element, float z, float duration, Ease ease)
{
    return TweenExtensionMethod::DOLocalRotationZ(element, z, duration)->SetEase(ease);
}

} // namespace

std::shared_ptr<platform::Tweener> TweenExtensionMethod::DOLocalRotationZ(Transform* element, float z, float duration)
{
    if (element == nullptr) {
        platform::Log::Warning("DOLocalRotationZ: no element");
        auto ended = platform::Tweener::Make(nullptr, 0.0f);
        ended->Kill();
        return ended;
    }
    return platform::Tweener::Make(std::make_unique<LocalAngleZTrack>(element, z), duration)
        ->SetTarget(element, element->Watch());
}

std::shared_ptr<platform::Sequence> TweenExtensionMethod::DOShakeAnchorRotation(Transform* element, float duration,
                                                                                float strength, int vibrato)
{
    auto sequence = platform::Sequence::Create();
    if (element == nullptr) {
        platform::Log::Warning("DOShakeAnchorRotation: no element");
        sequence->Kill();
        return sequence;
    }
    sequence->SetTarget(element, element->Watch());
    strength = std::clamp(strength, -180.0f, 180.0f);
    vibrato = std::clamp(vibrato, 1, 100);
    const float z0 = element->localEulerAngles().z;
    const float step = std::max(duration, 0.0f) / static_cast<float>(vibrato + 1);
    const float fade = strength / static_cast<float>(vibrato + 1);

    sequence->Append(TurnTo(element, z0 + strength, step / 2.0f, Ease::OutCubic));
    float amplitude = strength;
    for (int i = 0; i < vibrato; ++i) {
        amplitude -= fade;
        const float swing = i % 2 == 0 ? z0 - amplitude : z0 + amplitude;
        sequence->Append(TurnTo(element, swing, step, Ease::InOutCubic));
    }
    sequence->Append(TurnTo(element, z0, step / 2.0f, Ease::OutCubic));
    return sequence;
}

} // namespace pairwell
