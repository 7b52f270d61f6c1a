#pragma once

#include "data/GameMode.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "shell/Scene.h"

namespace pairwell {

namespace platform {
class CloneMap;
class GameObject;
class Text;
} // namespace platform

class ButtonTouchEffect;

// One mode entry of the home screen: the mode's name, its running total and the button that
// starts it.
class ModeItem : public platform::ComponentBase<ModeItem> {
public:
    static constexpr const char* TotalFormat = "Total : {0}";

    GameMode m_GameMode = GameMode::Classic;
    Scene m_GameScene = Scene::Game;
    platform::WeakRef<platform::Text> m_NameText;
    platform::WeakRef<platform::Text> m_ScoreText;
    platform::WeakRef<ButtonTouchEffect> m_StartBtn;

    void Init(GameMode mode);

    // The scene a mode is played in: SurvivalGame, DynamicGame, or Game for every other mode.
    static Scene SceneOf(GameMode mode);
    // An entry card for the mode, laid out by its parent.
    static ModeItem* Build(platform::GameObject* parent, GameMode mode);

protected:
    void OnCloned(const platform::CloneMap& map) override;

private:
    void OnStart();

    bool m_Wired = false;
};

} // namespace pairwell
