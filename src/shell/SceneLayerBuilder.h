#pragma once

namespace pairwell {

namespace platform {
class GameObject;
}

// The two roots every scene of the game starts with: its main camera, and its drawing layer in
// 1080 x 1920 reference units that takes the pointer.
class SceneLayerBuilder {
public:
    // Returns the layer, a root of the active scene named layerName.
    static platform::GameObject* Build(const char* layerName);
};

} // namespace pairwell
