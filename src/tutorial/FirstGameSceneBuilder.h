#pragma once

namespace pairwell {

namespace platform {
class GameObject;
class RectTransform;
}

class FirstGuideController;

// The first-game tutorial scene as the player gets it: laid out like a game scene (back button,
// time and pairs-left pills, the score, the board, the Add button in the bottom bar), with the
// message line above the board, the message layer, the icon that flies to Add and the gift.
class FirstGameSceneBuilder {
public:
    static constexpr const char* LayerName = "FirstGameCanvas";

    // Registers "FirstGame" with the scene manager.
    static void RegisterScene();
    // The scene's objects as roots of the active scene; returns its controller.
    static FirstGuideController* Build();

private:
    static void BuildBoard(platform::GameObject* root, FirstGuideController& guide);
    static void BuildTopBar(platform::GameObject* root, FirstGuideController& guide);
    static platform::RectTransform* BuildBottomBar(platform::GameObject* root, FirstGuideController& guide);
    static void BuildFlyingPoints(platform::GameObject* root, FirstGuideController& guide);
    static void BuildOverlays(platform::GameObject* root, FirstGuideController& guide);
};

} // namespace pairwell
