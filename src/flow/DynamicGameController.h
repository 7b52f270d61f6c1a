#pragma once

#include "flow/GameBase.h"

namespace pairwell {

// The controller of a Dynamic game: every new game and restart is a random board of six rows.
class DynamicGameController : public GameBase {
public:
    static constexpr int NewGameRows = 6;

    void StartGame() override;
    void GameRestart(const EventInfo& info) override;

protected:
    void Awake() override;
    void Start() override;

private:
    ModeReports Reports() const override;
    void StartRandomGame();
};

} // namespace pairwell
