#pragma once

#include <functional>
#include <vector>

namespace pairwell::platform {

// Something that finishes later on the main thread (a scene load, a web request...): progress
// from 0 to 1, isDone, and callbacks when it completes. Tasks can wait for one.
class AsyncOperation {
public:
    using Callback = std::function<void(AsyncOperation&)>;

    AsyncOperation() = default;
    AsyncOperation(const AsyncOperation&) = delete;
    AsyncOperation& operator=(const AsyncOperation&) = delete;
    virtual ~AsyncOperation() = default;

    bool isDone() const { return m_IsDone; }
    float progress() const { return m_Progress; }

    // Called once when the operation completes, in the order added; at once when it already has.
    void OnCompleted(Callback callback);

protected:
    void SetProgress(float progress);
    // Marks the operation done (progress 1) and runs the callbacks. Only the first call counts.
    void Complete();

private:
    bool m_IsDone = false;
    float m_Progress = 0.0f;
    std::vector<Callback> m_Callbacks;
};

} // namespace pairwell::platform
