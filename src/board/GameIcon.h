#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/tasks/Routine.h"
#include "platform/tasks/TaskHandle.h"

namespace pairwell {

namespace platform {
class CloneMap;
class GameObject;
class Image;
class ParticleEffect;
class RectTransform;
} // namespace platform

// The moon of the background. Its phase and swing follow a slow cycle of m_Cycle seconds
// since the app started, and the number of whole cycles paces the eggs found on cleared cells.
class GameIcon : public platform::ComponentBase<GameIcon> {
public:
    static constexpr const char* RangeProperty = "_Range";
    static constexpr float CycleSeconds = 1680.0f;
    // The cycle starts this far in, so a fresh start shows a young crescent.
    static constexpr float CycleOffset = 240.0f;
    static constexpr float m_StartAngle = 21.0f;
    static constexpr float m_EndAngle = -21.0f;
    // The crescent's own tilt while waxing; waning it leans the other way.
    static constexpr float MoonTilt = 20.0f;

    GameIcon() = default;
    GameIcon(const GameIcon& other);

    platform::WeakRef<platform::Image> m_MoonImage;
    platform::WeakRef<platform::RectTransform> m_MoonCenterRect;
    platform::WeakRef<platform::ParticleEffect> m_StarEffect;
    platform::WeakRef<platform::GameObject> m_LightObj;
    float m_Cycle = CycleSeconds;

    // Whole moon cycles since the app started.
    int GetMonthCycle() const;
    void SetLightActive(bool active);

    // Where the picture is at t seconds since the app started.
    struct Pose {
        float centerAngle = 0.0f;
        float moonAngle = 0.0f;
        float range = 0.0f;
    };
    Pose PoseAt(float t) const;

    // The icon's tree (light, swinging centre, moon, sparkles) under parent, home-sized.
    static GameIcon* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnEnable() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    platform::Routine FollowTime();
    void Follow(float t);
    float Cycle() const;

    platform::TaskHandle m_Following;
    bool m_FollowStarted = false;
};

} // namespace pairwell
