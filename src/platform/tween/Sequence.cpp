/*
 * Keeps tweens and callbacks on one timeline and plays them by moving a position along it. Added
 * steps go through Adopt or InsertCallback to Place, which keeps m_Items sorted. Render turns loop
 * time into a timeline position; MoveTimeline then stops at the events on the way, so RenderItem
 * seeks tweens and fires callbacks in time order however long the frame was. While m_Rendering is
 * above zero new steps wait in m_Pending, and MergePending places them once the outermost move is
 * done.
 */
#include "platform/tween/Sequence.h"

#include "platform/core/Log.h"
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>

namespace pairwell::platform {

Sequence::Ptr Sequence::Create()
{
    auto sequence = std::make_shared<Sequence>(Token{});
    TweenManager::Register(sequence);
    return sequence;
}

Sequence::Ptr Sequence::Append(const std::shared_ptr<Tween>& tween)
{
    Adopt(m_End, tween);
    return Me();
}

// After appending A of 1 s and B of 2 s, the last start is 1 and the end 3, so a joined tween
// starts at 1 together with B.
Sequence::Ptr Sequence::Join(const std::shared_ptr<Tween>& tween)
{
    Adopt(m_LastStart, tween);
    return Me();
}

Sequence::Ptr Sequence::Insert(float atTime, const std::shared_ptr<Tween>& tween)
{
    Adopt(std::max(0.0f, atTime), tween);
    return Me();
}

Sequence::Ptr Sequence::AppendInterval(float seconds)
{
    if (IsActive() && seconds > 0.0f) {
        // The gap counts as the last step: a Join after it starts with the gap, an Append comes
        // after it.
        m_LastStart = m_End;
        m_End += seconds;
    }
    return Me();
}

Sequence::Ptr Sequence::PrependInterval(float seconds)
{
    if (!IsActive() || seconds <= 0.0f)
        return Me();
    // Pending steps lie on the same timeline and shift too; an equal shift for all keeps the sort
    // order.
    for (auto* list : {&m_Items, &m_Pending})
        for (auto& item : *list)
            item.start += seconds;
    m_End += seconds;
    m_LastStart = 0.0;
    return Me();
}

Sequence::Ptr Sequence::AppendCallback(Callback callback)
{
    return InsertCallback(static_cast<float>(m_End), std::move(callback));
}

Sequence::Ptr Sequence::InsertCallback(float atTime, Callback callback)
{
    if (!IsActive()) {
        Log::Warning("Sequence: a callback cannot be added to a sequence that has ended");
        return Me();
    }
    Item item;
    item.start = std::max(0.0f, atTime);
    item.callback = std::move(callback);
    m_LastStart = item.start;
    m_End = std::max(m_End, item.start);
    Place(std::move(item));
    return Me();
}

bool Sequence::CanAdd(const std::shared_ptr<Tween>& tween) const
{
    const char* refusal = nullptr;
    if (!IsActive())
        refusal = "the sequence has ended";
    else if (!tween || !tween->IsActive())
        refusal = "the tween is missing or has ended";
    else if (tween->IsNested())
        refusal = "the tween is already in a sequence";
    else if (tween->HasStarted())
        refusal = "the tween has already started";
    // Walks up from this sequence, so a sequence that already contains it is refused as well;
    // otherwise the two would own each other in a ring.
    for (const Tween* t = this; t != nullptr && !refusal; t = t->Parent())
        if (t == tween.get())
            refusal = "a sequence cannot hold itself";
    if (refusal)
        Log::Warning("Sequence: step not added, {}", refusal);
    return refusal == nullptr;
}

bool Sequence::Adopt(double start, const std::shared_ptr<Tween>& tween)
{
    if (!CanAdd(tween))
        return false;
    // Settled before FullDuration is read below, since an endless tween has no finite length to
    // place on the timeline.
    if (tween->m_Loops < 0) {
        Log::Warning("Sequence: an endless tween inside a sequence plays once");
        tween->m_Loops = 1;
    }
    tween->m_Parent = this;
    tween->OnNested();
    Item item;
    item.start = start;
    item.length = tween->FullDuration();
    item.tween = tween;
    m_LastStart = start;
    m_End = std::max(m_End, start + item.length);
    Place(std::move(item));
    return true;
}

void Sequence::Place(Item item)
{
    // An insert now could move the items that RenderItem holds by reference.
    if (m_Rendering > 0) {
        m_Pending.push_back(std::move(item));
        return;
    }
    // upper_bound goes past equal starts: adding 1 to starts 0, 1, 1, 2 lands just before the 2.
    const auto at = std::upper_bound(m_Items.begin(), m_Items.end(), item.start,
                                     [](double start, const Item& other) { return start < other.start; });
    m_Items.insert(at, std::move(item));
}

void Sequence::MergePending()
{
    auto pending = std::move(m_Pending);
    m_Pending.clear();
    for (auto& item : pending)
        Place(std::move(item));
}

void Sequence::Render(double loopTime, int loop, bool fire)
{
    // With an end of 3, loop time 1 of a backwards loop is timeline position 2.
    MoveTimeline(IsYoyoBackwards(loop) ? m_End - loopTime : loopTime, fire);
}

void Sequence::BeginLoop(int /*loop*/)
{
    // The silent move back also clears the fired flags of callbacks, so they can fire again in the
    // next loop. Yoyo turns round where it is instead.
    if (m_LoopType != LoopType::Yoyo)
        MoveTimeline(0.0, false); // each loop starts from the start values
}

void Sequence::MoveTimeline(double to, bool fire)
{
    const double from = m_Timeline;
    const bool forward = to >= from;
    std::vector<double> events;
    CollectTimelineEvents(std::min(from, to), std::max(from, to), events);
    if (forward)
        std::sort(events.begin(), events.end());
    else
        std::sort(events.begin(), events.end(), std::greater<>());
    // unique drops only neighbours, so it has to follow the sort; a time where one step ends and
    // the next starts would otherwise be rendered twice.
    events.erase(std::unique(events.begin(), events.end()), events.end());
    // What sits exactly at the start point happens before anything after it.
    if (forward && !m_RenderedForward && to > from)
        events.insert(events.begin(), from);

    const unsigned version = Version();
    ++m_Rendering;
    bool unchanged = true;
    for (double at : events) {
        m_Timeline = at;
        // A false result ends the move here, with m_Timeline left at this event rather than at the
        // target.
        if (!(unchanged = RenderItemsAt(at, forward, fire, version)))
            break;
    }
    if (unchanged) {
        m_Timeline = to;
        RenderItemsAt(to, forward, fire, version);
    }
    m_RenderedForward = forward;
    if (--m_Rendering == 0)
        MergePending();
}

bool Sequence::RenderItemsAt(double at, bool forward, bool fire, unsigned version)
{
    const int count = static_cast<int>(m_Items.size());
    for (int n = 0; n < count; ++n) {
        Item& item = m_Items[static_cast<std::size_t>(forward ? n : count - 1 - n)];
        if (!RenderItem(item, at, forward, fire, version))
            return false;
    }
    return true;
}

bool Sequence::RenderItem(Item& item, double at, bool forward, bool fire, unsigned version)
{
    if (!item.tween) {
        // fired flips at each crossing, so a callback runs once per pass in either direction; the
        // flag changes even when fire is false.
        const bool crossed = forward ? (!item.fired && at >= item.start - Epsilon)
                                     : (item.fired && at <= item.start + Epsilon);
        if (!crossed)
            return true;
        item.fired = forward;
        return !fire || Fire(item.callback, version);
    }
    Tween& tween = *item.tween;
    if (!tween.IsActive())
        return true;
    const double local = at - item.start;
    if (local < -Epsilon) {
        // Not reached yet: untouched, or put back to its start when playing backwards.
        if (!forward && (tween.m_Started || tween.m_Position > 0.0))
            tween.SeekTo(0.0, false);
        return Unchanged(version);
    }
    // A step of length 2 starting at 1 gets 2 at position 3.5: past its end it is held there.
    tween.SeekTo(std::clamp(local, 0.0, item.length), fire);
    return Unchanged(version);
}

void Sequence::CollectTimelineEvents(double from, double to, std::vector<double>& out) const
{
    const auto add = [&](double t) {
        if (t > from && t < to)
            out.push_back(t);
    };
    for (const auto& item : m_Items) {
        add(item.start);
        if (!item.tween)
            continue;
        add(item.start + item.length);
        // Only a step overlapping the range can add inner times. They are asked for in the step's
        // own time: start 1 and range 1.5 to 2.5 ask for 0.5 to 1.5, and an inner 0.7 comes back
        // as 1.7.
        if (item.start < to && item.start + item.length > from) {
            std::vector<double> inner;
            item.tween->CollectEvents(from - item.start, to - item.start, inner);
            for (double t : inner)
                add(item.start + t);
        }
    }
}

void Sequence::CollectLoopEvents(double from, double to, bool reversed, std::vector<double>& out) const
{
    // A loop played backwards meets the timeline position m_End - t at loop time t.
    std::vector<double> timeline;
    // With an end of 3, loop times 0.5 to 1 map to positions 2 to 2.5, and an event at 2.2 is
    // returned as 0.8. The results are not sorted here; MoveTimeline sorts what it gathers.
    if (reversed)
        CollectTimelineEvents(m_End - to, m_End - from, timeline);
    else
        CollectTimelineEvents(from, to, timeline);
    for (double t : timeline)
        out.push_back(reversed ? m_End - t : t);
}

void Sequence::CollectTweens(std::vector<std::shared_ptr<Tween>>& out) const
{
    for (const auto* list : {&m_Items, &m_Pending}) {
        for (const auto& item : *list) {
            if (!item.tween || !item.tween->IsActive())
                continue;
            out.push_back(item.tween);
            if (const auto* inner = dynamic_cast<const Sequence*>(item.tween.get()))
                inner->CollectTweens(out);
        }
    }
}

void Sequence::ReleaseContent()
{
    // Pending tweens were adopted too, so both lists are released.
    for (auto* list : {&m_Items, &m_Pending}) {
        for (auto& item : *list)
            if (item.tween)
                item.tween->Release();
        list->clear();
    }
}

} // namespace pairwell::platform
