#include "shell/ExtensionMethod.h"

#include "flow/Timer.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/Wait.h"

#include <utility>

namespace pairwell {

namespace {

platform::Routine WaitThenCall(std::function<void()> callback, float seconds)
{
    co_await platform::Wait::Seconds(seconds);
    if (callback)
        callback();
}

} // namespace

void ExtensionMethod::SafeSetActive(platform::GameObject* gameObject, bool active)
{
    if (gameObject != nullptr && gameObject->activeSelf() != active)
        gameObject->SetActive(active);
}

platform::TaskHandle ExtensionMethod::DelayInvoke(platform::Component* component, std::function<void()> callback,
                                                  float seconds)
{
    if (component == nullptr) {
        platform::Log::Warning("ExtensionMethod DelayInvoke without a component");
        return {};
    }
    return component->StartTask(WaitThenCall(std::move(callback), seconds));
}

Timer* ExtensionMethod::CreateTimer(platform::GameObject* gameObject)
{
    if (gameObject == nullptr) {
        platform::Log::Warning("ExtensionMethod CreateTimer without an object");
        return nullptr;
    }
    return gameObject->AddComponent<Timer>();
}

} // namespace pairwell
