/*
 * Keeps the list of tweens, steps those outside sequences once a frame, and kills or looks up
 * tweens by id or target. Tween callbacks can call back into all of this, so DropEnded removes
 * nothing while a step or a callback is running; what ended meanwhile goes at a later call. Kills
 * and lookups first gather copies of the pointers, contents of sequences included, and only then
 * act on them.
 */
#include "platform/tween/TweenManager.h"

#include "platform/core/Engine.h"
#include "platform/core/FrameHooks.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Sequence.h"

#include <algorithm>

namespace pairwell::platform {

void TweenManager::EnsureHooked()
{
    if (s_Hooked)
        return;
    s_Hooked = true;
    FrameHooks::Add(FramePhase::Tweens, [] { Update(Time::deltaTime(), Time::unscaledDeltaTime()); });
    Engine::AddResetHandler([] { Reset(); });
}

void TweenManager::Register(std::shared_ptr<Tween> tween)
{
    EnsureHooked();
    s_Tweens.push_back(std::move(tween));
}

void TweenManager::Update(float scaledDelta, float unscaledDelta)
{
    if (s_Stepping > 0) {
        Log::Warning("TweenManager Update called from inside a tween step; ignored");
        return;
    }
    DropEnded(); // killed between frames
    ++s_Stepping;
    const std::size_t count = s_Tweens.size(); // tweens made during the step wait for the next
    for (std::size_t i = 0; i < count; ++i) {
        // Copies the pointer, since a callback that makes a tween appends to s_Tweens, which may
        // reallocate and leave a reference dangling.
        const std::shared_ptr<Tween> tween = s_Tweens[i];
        if (!tween->IsNested())
            tween->Step(tween->IgnoresTimeScale() ? unscaledDelta : scaledDelta);
    }
    --s_Stepping;
    DropEnded();
}

void TweenManager::DropEnded()
{
    if (s_Stepping > 0 || Tween::s_CallbacksRunning > 0)
        return;
    // Ended tweens let go of their callables only here, where none of them can be running.
    std::vector<std::shared_ptr<Tween>> ended;
    // Tweens since put into a sequence leave the list too, but they are still active and so are
    // not released below. The stable partition keeps the others stepping in the order they were
    // registered.
    const auto keep = std::stable_partition(s_Tweens.begin(), s_Tweens.end(),
                                            [](const auto& t) { return t->IsActive() && !t->IsNested(); });
    ended.assign(std::make_move_iterator(keep), std::make_move_iterator(s_Tweens.end()));
    s_Tweens.erase(keep, s_Tweens.end());
    for (const auto& tween : ended)
        if (!tween->IsActive())
            tween->Release();
}

template <typename Visit>
void TweenManager::VisitAll(Visit visit)
{
    // Copies, since killing may run callbacks that make or end tweens.
    const std::vector<std::shared_ptr<Tween>> roots = s_Tweens;
    std::vector<std::shared_ptr<Tween>> found;
    for (const auto& root : roots) {
        if (root->IsNested() || !root->IsActive())
            continue;
        found.push_back(root);
        if (auto* sequence = dynamic_cast<Sequence*>(root.get()))
            sequence->CollectTweens(found);
    }
    for (const auto& tween : found)
        visit(*tween);
}

template <typename Match>
int TweenManager::KillWhere(Match match, bool complete)
{
    int count = 0;
    VisitAll([&](Tween& tween) {
        // Tested again here, since killing an earlier match may have ended this one; it is then
        // not counted.
        if (tween.IsActive() && match(tween)) {
            tween.Kill(complete);
            ++count;
        }
    });
    DropEnded();
    return count;
}

int TweenManager::Kill(int id, bool complete)
{
    // A number matches only a number: id 3 does not find a tween named "3".
    const TweenId wanted = id;
    return KillWhere([&](const Tween& t) { return t.Id() == wanted; }, complete);
}

int TweenManager::Kill(std::string_view id, bool complete)
{
    const TweenId wanted = std::string(id);
    return KillWhere([&](const Tween& t) { return t.Id() == wanted; }, complete);
}

int TweenManager::KillTweensOf(const void* target, bool complete)
{
    // Tweens without a target have a null key, so a null target would match all of those.
    if (!target)
        return 0;
    return KillWhere([&](const Tween& t) { return t.Target() == target; }, complete);
}

int TweenManager::KillAll(bool complete)
{
    return KillWhere([](const Tween& t) { return !t.IsNested(); }, complete);
}

bool TweenManager::IsTweening(const void* target, bool onlyPlaying)
{
    if (!target)
        return false;
    // A tween inside a sequence counts as playing only if each parent up the chain plays too; a
    // paused sequence holds a playing child.
    const auto playing = [](const Tween& t) {
        for (const Tween* p = &t; p != nullptr; p = p->m_Parent)
            if (!p->IsPlaying())
                return false;
        return true;
    };
    bool found = false;
    VisitAll([&](Tween& t) {
        if (t.Target() == target && t.IsActive() && !t.IsComplete() && (!onlyPlaying || playing(t)))
            found = true;
    });
    return found;
}

int TweenManager::ActiveCount()
{
    return static_cast<int>(
        std::count_if(s_Tweens.begin(), s_Tweens.end(), [](const auto& t) { return t->IsActive() && !t->IsNested(); }));
}

void TweenManager::Reset()
{
    // The list is emptied first, since releasing callables can run destructors that reach the
    // manager. s_Hooked stays set, so the next tween adds no second frame hook.
    auto all = std::move(s_Tweens);
    s_Tweens.clear();
    for (const auto& tween : all)
        tween->Release();
    s_DefaultEase = Ease::OutQuad;
}

} // namespace pairwell::platform
