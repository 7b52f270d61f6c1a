/*
 * Each overridden life step goes through one helper, which adds a line to a journal the test owns
 * and then runs that step's hook, if set. Recorders that share a journal therefore show their
 * order relative to each other.
 */
#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/GameObject.h"

#include <functional>
#include <string>
#include <vector>

namespace pairwell::platform::testing {

// Writes every life step it goes through as "name:Step" into a shared journal; hooks let a test
// act from inside a step.
class Recorder : public ComponentBase<Recorder> {
public:
    // The journal is only borrowed and must outlive the component, whose last lines come from
    // OnDisable and OnDestroy.
    Recorder(std::vector<std::string>* journal, std::string name) : m_Journal(journal), m_Name(std::move(name)) {}

    std::function<void(Recorder&)> onAwake, onStart, onUpdate, onLateUpdate, onDestroy;

protected:
    void Awake() override { Note("Awake", onAwake); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start", onStart); }
    void Update() override { Note("Update", onUpdate); }
    void LateUpdate() override { Note("LateUpdate", onLateUpdate); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy", onDestroy); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }

private:
    // The line goes in before the hook runs, so whatever the hook sets off is journalled after its
    // cause.
    void Note(const char* step, const std::function<void(Recorder&)>& hook = {})
    {
        m_Journal->push_back(m_Name + ":" + step);
        if (hook)
            hook(*this);
    }

    std::vector<std::string>* m_Journal;
    std::string m_Name;
};

} // namespace pairwell::platform::testing
