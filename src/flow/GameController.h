#pragma once

#include "flow/GameBase.h"

namespace pairwell {

// The controller of a Classic game: the standard opening of 1 to 19 for a new game and every
// restart, a random board of three rows only when the mode window asks for one.
class GameController : public GameBase {
public:
    static constexpr int NewGameRows = 3;

    void StartGame() override;
    void GameRestart(const EventInfo& info) override;

    // The value says whether the board is random; without one it is.
    void StartNewGame(const EventInfo& info);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    ModeReports Reports() const override;
};

} // namespace pairwell
