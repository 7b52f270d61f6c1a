#include "flow/FlyingPoints.h"

#include "data/GameDefine.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <fmt/format.h>

namespace pairwell {

using platform::GameObject;

GameObject* FlyingPoints::Launch(const Flight& flight, int points, std::function<void()> onArrive)
{
    if (flight.source == nullptr || flight.parent == nullptr)
        return nullptr;
    GameObject* object = GameObject::Instantiate(*flight.source->gameObject(), flight.parent->gameObject());
    object->SetActive(true);
    auto* text = object->GetComponent<platform::Text>();
    text->SetText(fmt::format("+ {}", points));
    text->color = GameDefine::GetRandomColor();
    platform::Transform* transform = object->transform();
    transform->SetPosition(flight.from);
    transform->SetLocalScale(platform::Vector3::Zero());

    auto sequence = platform::Sequence::Create();
    sequence->SetLink(object);
    sequence->Append(platform::DOScale(transform, 1.0f, GrowTime)->SetEase(platform::Ease::OutBack));
    sequence->Append(platform::DOMove(transform, flight.to, flight.moveTime));
    sequence->Join(platform::DOScale(transform, EndScale, flight.moveTime));
    sequence->OnComplete([object, onArrive = std::move(onArrive)] {
        GameObject::Destroy(object);
        if (onArrive)
            onArrive();
    });
    return object;
}

} // namespace pairwell
