#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace pairwell::platform {

// Work posted from any thread, run on the main thread in the Tasks phase of a frame. A post made
// while the queue drains runs in the next frame, so a continuation never runs inside its caller.
class MainThreadQueue {
public:
    using Work = std::function<void()>;

    MainThreadQueue();
    ~MainThreadQueue();
    MainThreadQueue(const MainThreadQueue&) = delete;
    MainThreadQueue& operator=(const MainThreadQueue&) = delete;

    void Post(Work work);
    // Runs what was posted before this call; the frame hook calls it.
    void Drain();
    bool Empty() const;

private:
    struct State {
        std::mutex mutex;
        std::vector<Work> posted;
    };
    static void Drain(State& state);

    // Shared with the frame hook, which may outlive this queue by one phase run.
    std::shared_ptr<State> m_State = std::make_shared<State>();
    int m_HookId = 0;
};

} // namespace pairwell::platform
