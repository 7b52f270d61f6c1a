#pragma once

#include "data/GameMode.h"
#include "platform/core/WeakRef.h"
#include "shell/UIBase.h"

#include <array>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

class ButtonTouchEffect;

// The card that tells a new player how Dynamic or Survival differs and what ends it. It opens
// by itself on the first entry of the mode, never for a player who already has a game of that
// mode, and again whenever the settings window asks for it.
class ModeIntroDialog : public platform::ComponentBase<ModeIntroDialog, UIBase> {
public:
    static constexpr const char* Name = "ModeIntroDialog";
    // Set once the card of the mode has been offered on entry.
    static constexpr const char* ShownKey = "ModeIntroShown_{0}";

    // Where the card was asked for: on entering the mode (Play starts the game already
    // there) or from the settings (Play enters the mode).
    enum class Opening { OnEntry, FromSettings };

    ModeIntroDialog() = default;
    ModeIntroDialog(const ModeIntroDialog&) = default;

    // The lines of the mode's card; empty for a mode without one.
    static std::array<const char*, 3> Lines(GameMode mode);
    static bool HasCard(GameMode mode);

    // Decided before the mode's game loads, since loading writes a saved game: true when the
    // mode has a card, it was never offered, and the player has no game of that mode. Marks
    // the card as offered either way, so a returning player is never shown it uninvited.
    static bool TakeFirstEntry(GameMode mode);
    // Opens the card over the game that has just started.
    static void ShowOnEntry(GameMode mode);

    platform::WeakRef<ButtonTouchEffect> m_PlayBtn;
    platform::WeakRef<ButtonTouchEffect> m_CloseBtn;
    platform::WeakRef<platform::Text> m_TitleText;
    platform::WeakRef<platform::Text> m_LinesText;
    platform::WeakRef<platform::Image> m_ModeIcon;
    GameMode m_GameMode = GameMode::Dynamic;
    Opening m_Opening = Opening::OnEntry;

    static platform::GameObject* Build(platform::GameObject* parent);

protected:
    // Parameters: the GameMode, then optionally the Opening.
    void OnShow(const ParamList& Parm) override;
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;

private:
    void OnClickPlay();
};

} // namespace pairwell
