#pragma once

#include "flow/GameBase.h"
#include "platform/core/WeakRef.h"

namespace pairwell {

class SurvivalFailureUI;

// The controller of a Survival game: an eleven-row well that is lost when Add does not fit,
// or when a full well is loaded; a rewarded video buys a revive, as often as the player likes.
class SurvivalGameController : public GameBase {
public:
    // A saved well of this many rows or more is not a Survival game.
    static constexpr int MaxSavedRows = 12;

    void StartGame() override;
    void GameRestart(const EventInfo& info) override;
    void LoadLevel() override;
    void OnClickAddBtn() override;
    void CloseAllDialog(const EventInfo& info) override;

    // Adds the loss panel to the display of every mode.
    void BuildView(BoardBase* board) override;

    void GameRevive(const EventInfo& info);

    // Editor-set.
    platform::WeakRef<SurvivalFailureUI> m_FailureUI;
    bool m_CanResume = true;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    bool IsGameOver() const override;

private:
    ModeReports Reports() const override;
    void StartNewWell();
    void ShowFailure();
};

} // namespace pairwell
