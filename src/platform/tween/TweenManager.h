#pragma once

#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

#include <memory>
#include <string_view>
#include <vector>

namespace pairwell::platform {

// Steps every playing tween once a frame, in the Tweens phase (hooked into the frame at the
// first tween made): game tweens with the scaled frame time, so a time scale of 0 freezes them,
// tweens set to SetUpdate(true) with the unscaled time. Tweens made during a step start at the
// next one; tweens killed during a step are skipped at once and dropped after it.
class TweenManager {
public:
    static void Update(float scaledDelta, float unscaledDelta);

    // Each returns how many tweens it reached; tweens inside sequences count too.
    static int Kill(int id, bool complete = false);
    static int Kill(std::string_view id, bool complete = false);
    static int KillTweensOf(const void* target, bool complete = false);
    static int KillAll(bool complete = false);
    // A live, unfinished tween moves the target (also when paused, unless onlyPlaying).
    static bool IsTweening(const void* target, bool onlyPlaying = false);
    // Tweens not inside a sequence that are still alive.
    static int ActiveCount();

    static Ease DefaultEase() { return s_DefaultEase; }
    static void SetDefaultEase(Ease ease) { s_DefaultEase = ease; }

    // Drops every tween without a callback and restores the default ease (tests, restarts).
    static void Reset();

private:
    friend class Tweener;
    friend class Sequence;

    static void Register(std::shared_ptr<Tween> tween);
    static void EnsureHooked();
    static void DropEnded();
    template <typename Match>
    static int KillWhere(Match match, bool complete);
    template <typename Visit>
    static void VisitAll(Visit visit);

    static inline std::vector<std::shared_ptr<Tween>> s_Tweens;
    static inline Ease s_DefaultEase = Ease::OutQuad;
    static inline int s_Stepping = 0;
    static inline bool s_Hooked = false;
};

} // namespace pairwell::platform
