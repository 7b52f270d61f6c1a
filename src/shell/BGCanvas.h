#pragma once

#include "platform/core/WeakRef.h"
#include "platform/tween/Sequence.h"
#include "shell/PersistentInstance.h"

#include <memory>

namespace pairwell {

namespace platform {
class Canvas;
class CloneMap;
class GameObject;
class Image;
class Material;
class RectTransform;
} // namespace platform

class GameIcon;

// The background layer behind every scene: the night sky whose hue turns with the score, the
// clouds of the home screen, twinkling stars and the moon icon. Made once in the loading scene
// and kept across scene loads.
class BGCanvas : public PersistentInstance<BGCanvas> {
public:
    static constexpr const char* HueProperty = "_Hue";
    static constexpr const char* HueAniId = "BGHueAni";

    BGCanvas() = default;
    BGCanvas(const BGCanvas& other);

    platform::WeakRef<platform::Canvas> m_Canvas;
    platform::WeakRef<platform::Image> m_BGImage;
    // Private to this layer, so the hue never leaks into another image using the same look.
    std::shared_ptr<platform::Material> m_BGMaterial;
    platform::WeakRef<platform::GameObject> m_CloudObj;
    // The twinkling stars; in the game-like scenes they gather above the board, so none shows
    // through a translucent tile.
    platform::WeakRef<platform::GameObject> m_StarsObj;
    platform::WeakRef<platform::RectTransform> m_GameIconRect;
    platform::WeakRef<GameIcon> m_GameIcon;

    // On the first frame of each scene: true for home, false for games and tutorials.
    void EnterScene(bool isHome);
    void Show(float hue);
    void DOEnterAni(int score, float time);
    void DOScore(int score, float time);
    // Whole moon cycles since the app started, less the eggs already found in this run.
    int GetMonthEnergy() const;
    // An egg was found: one energy is used.
    void UseMonthEnergy();

    float Hue() const;

    // The whole layer (sky, stars, clouds, moon icon) as a root of the active scene.
    static BGCanvas* Build();

protected:
    void Awake() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void StopHueAni();
    std::shared_ptr<platform::Tween> HueTo(float to, float time);
    void PlaceGameIcon(bool isHome);
    void ShowStars(bool isHome);

    std::shared_ptr<platform::Sequence> m_HueAni;
    int m_UsedEnergy = 0;
};

} // namespace pairwell
