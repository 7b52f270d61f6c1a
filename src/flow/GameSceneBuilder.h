#pragma once

#include "shell/Scene.h"

namespace pairwell {

namespace platform {
class GameObject;
}

class BoardBase;
class GameBase;

// The three game scenes as the player gets them: a camera, a drawing layer in 1080 x 1920
// units, the mode's controller with its heads-up display and panels, and the mode's board
// between the score and the bottom bar.
class GameSceneBuilder {
public:
    static constexpr const char* LayerName = "GameCanvas";
    static constexpr const char* BoardName = "CheckerBoard";

    // Registers "Game", "DynamicGame" and "SurvivalGame" with the scene manager.
    static void RegisterScenes();

    // The objects of a game scene as roots of the active scene; null (logged) for a scene that
    // is not a game scene.
    static GameBase* Build(Scene scene);

private:
    template <typename Controller>
    static GameBase* Assemble(Scene scene);
    static platform::GameObject* AddLayer();
    static BoardBase* AddGrowingBoard(platform::GameObject* root);
    static BoardBase* AddSurvivalBoard(platform::GameObject* root);
    // Survival shows no banner, so its bar stands on the screen's edge; the well fits above it.
    static void FitWell(const GameBase& game);
    static void PlaceGrowingBoard(const GameBase& game);
    // Objects a controller names as fields carry the field's name, so scripts find them.
    static void NameFields(const GameBase& game);
};

} // namespace pairwell
