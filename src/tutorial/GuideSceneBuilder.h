#pragma once

namespace pairwell {

namespace platform {
class GameObject;
}

class GuideController;

// The guided tutorial's scene: the night sky's camera and layer, the tutorial board under the
// message line, the pairs-left pill, the back button, the bottom bar of Add and the four props,
// the flying step icon and the message layer over everything.
class GuideSceneBuilder {
public:
    static constexpr const char* LayerName = "GuideCanvas";
    static constexpr const char* RootName = "Guide";

    // Registers "Guide" with the scene manager.
    static void RegisterScene();
    // The scene's objects as roots of the active scene.
    static GuideController* Build();

private:
    static void BuildTop(GuideController& guide, platform::GameObject* root);
    static void BuildBoard(GuideController& guide, platform::GameObject* root);
    static void BuildBottomBar(GuideController& guide, platform::GameObject* root);
    static void BuildSwapLook(GuideController& guide, platform::GameObject* bar);
    static void BuildOverlays(GuideController& guide, platform::GameObject* root);
};

} // namespace pairwell
