#pragma once

#include "analytics/AnalyticsEvents.h"
#include "data/GameMode.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Tweener.h"

#include <memory>
#include <string>

namespace pairwell {

namespace platform {
class GameObject;
class RectTransform;
class Text;
} // namespace platform

class ButtonTouchEffect;
class HistoryBase;

// The panel of a won game: score and time, the mode's best score and best time (with a badge
// when this game set or tied the best time), a slowly turning light, and new game or home.
// A component of the game scene, shown and hidden in place.
class GameCompleteUI : public platform::ComponentBase<GameCompleteUI> {
public:
    static constexpr float LightTurnTime = 30.0f;

    GameCompleteUI() = default;
    GameCompleteUI(const GameCompleteUI&) = default;

    platform::WeakRef<platform::GameObject> m_Object;
    platform::WeakRef<platform::RectTransform> m_LightRect;
    platform::WeakRef<platform::Text> m_ScoreText;
    platform::WeakRef<platform::Text> m_TimeText;
    platform::WeakRef<platform::Text> m_HScoreText;
    platform::WeakRef<platform::Text> m_BestTimeText;
    platform::WeakRef<platform::GameObject> m_BestTimeNewObj;
    platform::WeakRef<ButtonTouchEffect> m_RestartBtn;
    platform::WeakRef<ButtonTouchEffect> m_HomeBtn;
    GameMode m_GameMode = GameMode::Classic;

    void Init(GameMode gameMode) { m_GameMode = gameMode; }
    // The best score and time of the mode are read as stored: the game brought them up to date.
    void Show(const HistoryBase& history);

    // Whole hours, minutes and seconds, two digits each at least: 75 -> "00:01:15".
    static std::string FormatTime(int seconds);
    // The panel laid out in 1080 x 1920 units, hidden, under a layer of the game scene.
    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void OnNewGame();
    void OnHome();
    void StopLight();
    void Report(AnalyticsEvents classic, AnalyticsEvents dynamic, AnalyticsEvents survival) const;

    std::shared_ptr<platform::Tweener> m_LightTween;
};

} // namespace pairwell
