#pragma once

#include "platform/tween/Tween.h"

#include <memory>
#include <vector>

namespace pairwell::platform {

// Tweens and callbacks placed on one timeline. Time a step did not use in a frame carries into
// the next, and what happens inside a frame happens in timeline order, so steps shorter than
// a frame keep exact time. A sequence can be made paused, filled by several owners and played
// later; steps added while it plays join its timeline at once.
//
// A tween added must be fresh (not started, in no other sequence); it is then driven by the
// sequence only. Set it up before adding it: its delay and loops fix its length here (an
// endless one plays once). Yoyo loops play the timeline backwards, firing callbacks again as
// they are crossed; Incremental loops of a sequence play as Restart.
class Sequence final : public TweenOptions<Sequence> {
public:
    static Ptr Create();

    explicit Sequence(Token token) : TweenOptions<Sequence>(token) {}

    // At the end of the timeline.
    Ptr Append(const std::shared_ptr<Tween>& tween);
    // At the start of the last step added.
    Ptr Join(const std::shared_ptr<Tween>& tween);
    // At the given time; the timeline grows if it ends later.
    Ptr Insert(float atTime, const std::shared_ptr<Tween>& tween);
    Ptr AppendInterval(float seconds);
    // Moves everything that is on the timeline later by seconds.
    Ptr PrependInterval(float seconds);
    Ptr AppendCallback(Callback callback);
    Ptr InsertCallback(float atTime, Callback callback);

    int StepCount() const { return static_cast<int>(m_Items.size() + m_Pending.size()); }

protected:
    double LoopDuration() const override { return m_End; }
    void Render(double loopTime, int loop, bool fire) override;
    void BeginLoop(int loop) override;
    void CollectLoopEvents(double from, double to, bool reversed, std::vector<double>& out) const override;
    void ReleaseContent() override;

private:
    friend class TweenManager;

    struct Item {
        double start = 0.0;
        double length = 0.0; // a tween's whole length; 0 for a callback
        std::shared_ptr<Tween> tween;
        Callback callback;
        bool fired = false;
    };

    // Every live tween inside, nested sequences included.
    void CollectTweens(std::vector<std::shared_ptr<Tween>>& out) const;
    bool CanAdd(const std::shared_ptr<Tween>& tween) const;
    bool Adopt(double start, const std::shared_ptr<Tween>& tween);
    void Place(Item item);
    void MergePending();
    void MoveTimeline(double to, bool fire);
    bool RenderItemsAt(double at, bool forward, bool fire, unsigned version);
    bool RenderItem(Item& item, double at, bool forward, bool fire, unsigned version);
    // Times strictly between from and to (timeline positions) at which a step starts, ends,
    // calls back, or something happens inside it.
    void CollectTimelineEvents(double from, double to, std::vector<double>& out) const;

    std::vector<Item> m_Items; // by start time; equal starts keep the order they were added
    std::vector<Item> m_Pending; // added while the timeline renders
    double m_End = 0.0;
    double m_LastStart = 0.0;
    double m_Timeline = 0.0;
    bool m_RenderedForward = false; // the steps at m_Timeline have been played forwards
    int m_Rendering = 0;
};

} // namespace pairwell::platform
