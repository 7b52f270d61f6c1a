#pragma once

#include "platform/core/LifeToken.h"
#include "platform/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace pairwell::platform {

class Sequence;
class TweenManager;

// What a tween is known by: nothing, a number or a name.
using TweenId = std::variant<std::monostate, int, std::string>;

// A tween or sequence on its own timeline: a delay (played once), then one or more loops of
// Duration. Made by Tweener and Sequence; the manager steps the ones that are not inside a
// sequence, a sequence steps its own. A handle stays safe to call after the tween has ended;
// it then does nothing.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    void Play();
    void Pause();
    void TogglePause();
    // Ends the tween; with complete, it first jumps to its end (end values, OnComplete).
    // OnKill runs in both cases.
    void Kill(bool complete = false);
    // To the end of the last loop (an endless tween ends its current loop), firing what lies on
    // the way. Killed afterwards when auto-kill is on.
    void Complete();
    // Back to the start values and playing again; includeDelay waits the delay once more.
    void Restart(bool includeDelay = true);
    // To the time after the delay (loops included). Going forward fires what lies on the way,
    // going back is silent. Paused afterwards unless andPlay.
    void Goto(float time, bool andPlay = false);

    bool IsActive() const { return m_Active; }
    bool IsPlaying() const { return m_Active && m_Playing && !m_Complete; }
    bool IsComplete() const { return m_Complete; }
    bool IsNested() const { return m_Parent != nullptr; }
    bool HasStarted() const { return m_Started; }
    float Delay() const { return static_cast<float>(m_Delay); }
    // One loop, or all loops (infinity when endless); the delay is not included.
    float Duration(bool includeLoops = true) const;
    // Time played after the delay, loops included.
    float Elapsed() const;
    int Loops() const { return m_Loops; }
    int CompletedLoops() const { return m_CompletedLoops; }
    const TweenId& Id() const { return m_Id; }
    const void* Target() const { return m_TargetKey; }
    bool IgnoresTimeScale() const { return m_Unscaled; }

protected:
    // Only Tweener and Sequence make tweens.
    struct Token {
    private:
        Token() = default;
        friend class Tweener;
        friend class Sequence;
    };
    explicit Tween(Token) {}

    // Timing below is in seconds of the tween's own timeline; 0 is its start, before the delay.
    static constexpr double Epsilon = 1e-6;

    virtual double LoopDuration() const = 0;
    // At the end of the delay, before the first Render: read start values.
    virtual void Startup() {}
    // Shows the state at loopTime (0..LoopDuration) of the given loop.
    virtual void Render(double loopTime, int loop, bool fire) = 0;
    // A new loop begins (not called for the first).
    virtual void BeginLoop(int /*loop*/) {}
    // Adds the times strictly between from and to at which something happens inside one loop
    // (loop coordinates; reversed for a yoyo loop played backwards).
    virtual void CollectLoopEvents(double /*from*/, double /*to*/, bool /*reversed*/, std::vector<double>& /*out*/) const {}
    // Put into a sequence.
    virtual void OnNested() {}
    // Drops the callables and children it holds (after the tween ended).
    virtual void ReleaseContent() {}

    bool TargetAlive() const { return !m_HasWatch || m_TargetWatch.Alive(); }
    // The target was destroyed: ends without any callback, since they would touch it.
    void EndSilently();
    bool IsYoyoBackwards(int loop) const { return m_LoopType == LoopType::Yoyo && loop % 2 == 1; }
    // Runs a callback; false when the tween was killed or moved by it (the caller then stops).
    bool Fire(const Callback& callback, unsigned version);
    bool Unchanged(unsigned version) const { return m_Active && m_Version == version; }
    unsigned Version() const { return m_Version; }
    Tween* Parent() const { return m_Parent; }

    double m_Delay = 0.0;
    int m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    TweenId m_Id;
    const void* m_TargetKey = nullptr;
    LifeWatch m_TargetWatch;
    bool m_HasWatch = false;
    bool m_AutoKill = true;
    bool m_Unscaled = false;
    bool m_Playing = true;
    Callback m_OnStart, m_OnUpdate, m_OnStepComplete, m_OnComplete, m_OnKill;

private:
    friend class Sequence;
    friend class TweenManager;

    void Step(double dt);
    void SeekTo(double position, bool fire);
    void AdvanceTo(double position, bool fire);
    void RewindTo(double position);
    bool FinishLoop(unsigned version, bool fire);
    // Delay plus every loop; infinity when endless.
    double FullDuration() const;
    // Event times strictly between from and to, in this tween's own coordinates.
    void CollectEvents(double from, double to, std::vector<double>& out) const;
    void Release();

    // Callbacks running right now, over all tweens; nothing is released while one runs.
    static inline int s_CallbacksRunning = 0;

    double m_Position = 0.0;
    int m_CompletedLoops = 0;
    bool m_Started = false;
    bool m_Complete = false;
    bool m_Active = true;
    unsigned m_Version = 0;
    Tween* m_Parent = nullptr;
};

// The settings every tween shares, each returning the tween for chaining:
//   DOMove(t, {0, 10, 0}, 0.3f)->SetDelay(0.1f)->SetLoops(2, LoopType::Yoyo)->OnComplete(done);
template <typename Self>
class TweenOptions : public Tween {
public:
    using Ptr = std::shared_ptr<Self>;

    Ptr SetDelay(float seconds)
    {
        m_Delay = seconds > 0.0f ? seconds : 0.0;
        return Me();
    }
    // loops: -1 endless, otherwise at least one.
    Ptr SetLoops(int loops, LoopType type = LoopType::Restart)
    {
        m_Loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        m_LoopType = type;
        return Me();
    }
    Ptr SetId(int id) { return SetIdValue(id); }
    Ptr SetId(std::string id) { return SetIdValue(std::move(id)); }
    Ptr SetId(const char* id) { return SetIdValue(std::string(id)); }
    // What KillTweensOf and IsTweening know it by; with a watch it also ends when that dies.
    Ptr SetTarget(const void* key)
    {
        m_TargetKey = key;
        m_HasWatch = false;
        return Me();
    }
    Ptr SetTarget(const void* key, LifeWatch watch)
    {
        m_TargetKey = key;
        m_TargetWatch = std::move(watch);
        m_HasWatch = true;
        return Me();
    }
    // Any object with a Watch() (components, scene objects).
    template <typename T>
    Ptr SetLink(const T* object)
    {
        return object ? SetTarget(object, object->Watch()) : Me();
    }
    Ptr SetAutoKill(bool autoKill = true)
    {
        m_AutoKill = autoKill;
        return Me();
    }
    // true: steps with unscaled time (UI that runs while the game is frozen).
    Ptr SetUpdate(bool ignoreTimeScale)
    {
        m_Unscaled = ignoreTimeScale;
        return Me();
    }
    Ptr OnStart(Callback callback) { return Set(m_OnStart, std::move(callback)); }
    Ptr OnUpdate(Callback callback) { return Set(m_OnUpdate, std::move(callback)); }
    Ptr OnStepComplete(Callback callback) { return Set(m_OnStepComplete, std::move(callback)); }
    Ptr OnComplete(Callback callback) { return Set(m_OnComplete, std::move(callback)); }
    Ptr OnKill(Callback callback) { return Set(m_OnKill, std::move(callback)); }
    Ptr Pause()
    {
        Tween::Pause();
        return Me();
    }
    Ptr Play()
    {
        Tween::Play();
        return Me();
    }

protected:
    using Tween::Tween;
    Ptr Me() { return std::static_pointer_cast<Self>(shared_from_this()); }

private:
    Ptr SetIdValue(TweenId id)
    {
        m_Id = std::move(id);
        return Me();
    }
    Ptr Set(Callback& slot, Callback callback)
    {
        slot = std::move(callback);
        return Me();
    }
};

} // namespace pairwell::platform
