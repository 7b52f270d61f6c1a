#pragma once

#include "HeadlessPlatform.h"
#include "ShiftedRows.h"
#include "board/CheckerBoard.h"
#include "data/GameDefine.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/GameController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "rules/History.h"
#include "shell/Theme.h"

#include <string>

namespace pairwell::bench {

// The running Classic game: the game controller with its heads-up display over the Classic
// board of a 20-row record, settled.
class ClassicGameScreen {
public:
    static constexpr int Rows = 20;
    static constexpr float ShownRows = 12.0f;
    // Long enough for the flying points and the score counter of a pair to end.
    static constexpr int SettleFrames = 60;

    explicit ClassicGameScreen(platform::Renderer* renderer) : m_Platform(renderer)
    {
        using namespace platform;
        PlayerPrefsUtil::SetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, GameMode::Classic),
                                   History(ShiftedRows(Rows)).ToSelfString(0));
        GameObject* root = GameObject::Create<RectTransform>("GameScene", m_Platform.layer());
        auto* rect = static_cast<RectTransform*>(root->transform());
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        game = root->AddComponent<GameController>();
        auto* board = GameObject::Create<RectTransform>("Board", root)->AddComponent<CheckerBoard>();
        board->BuildView({Theme::Board::Width, ShownRows * BoardBase::RowPitch}, false);
        game->BuildView(board);
        Engine::RunFrames(SettleFrames);
    }

    BoardBase& board() const { return *game->m_CheckerBoard.Get(); }

    GameController* game = nullptr;

private:
    HeadlessPlatform m_Platform;
};

} // namespace pairwell::bench
