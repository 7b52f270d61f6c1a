// The running Classic game: the game controller with its heads-up display over the Classic
// board of a 20-row record, and the cost of one cleared pair from the pointer-down to the end
// of the frame (board, statistics, season-pass experience, saved game, flying points).
#include "board/CheckerBoard.h"
#include "data/GameDefine.h"
#include "data/PlayerDataModule.h"
#include "data/PlayerPrefsUtil.h"
#include "flow/GameController.h"
#include "platform/audio/Audio.h"
#include "platform/audio/SilentAudioBackend.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/render/NullRenderer.h"
#include "platform/resources/AssetPath.h"
#include "platform/storage/MemoryPrefsStore.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/UiSystem.h"
#include "rules/History.h"
#include "shell/EventManager.h"
#include "shell/Theme.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using namespace pairwell;
using namespace pairwell::platform;

constexpr int Rows = 20;
constexpr float ShownRows = 12.0f;
// Long enough for the flying points and the score counter of a pair to end.
constexpr int SettleFrames = 60;

// Row r reads 1 to 9 shifted left by r: neighbours differ by one, so only a 9 beside a 1 pairs.
std::string SavedRecord()
{
    std::vector<LineData> lines;
    for (int r = 0; r < Rows; ++r) {
        std::vector<int> values;
        for (int y = 0; y < LineData::CellCount; ++y)
            values.push_back(1 + (r + y) % 9);
        lines.emplace_back(r, values);
    }
    return History(std::move(lines)).ToSelfString(0);
}

class GameScreen {
public:
    explicit GameScreen(Renderer* renderer)
    {
        Engine::Reset();
        UiSystem::Install(renderer);
        PlayerPrefs::Install(std::make_unique<MemoryPrefsStore>());
        Audio::Install(std::make_unique<SilentAudioBackend>(AssetPath::Root()));
        PlayerPrefsUtil::SetString(GameDefine::ModeKey(GameDefine::GameHistoryKey, GameMode::Classic), SavedRecord());
        GameObject* canvas = GameObject::Create<RectTransform>("Canvas");
        canvas->AddComponent<Canvas>();
        canvas->AddComponent<CanvasScaler>();
        canvas->AddComponent<GraphicRaycaster>();
        GameObject* root = GameObject::Create<RectTransform>("GameScene", canvas);
        auto* rect = static_cast<RectTransform*>(root->transform());
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        game = root->AddComponent<GameController>();
        auto* board = GameObject::Create<RectTransform>("Board", root)->AddComponent<CheckerBoard>();
        board->BuildView({Theme::Board::Width, ShownRows * BoardBase::RowPitch}, false);
        game->BuildView(board);
        Engine::RunFrames(SettleFrames);
    }

    ~GameScreen()
    {
        Engine::Reset();
        if (PlayerDataModule::CheckInstance())
            PlayerDataModule::Instance().Destroy();
        if (EventManager::CheckInstance())
            EventManager::Instance().Destroy();
        Audio::Shutdown();
        PlayerPrefs::Uninstall();
        UiSystem::Uninstall();
    }

    GameScreen(const GameScreen&) = delete;
    GameScreen& operator=(const GameScreen&) = delete;

    BoardBase& board() const { return *game->m_CheckerBoard.Get(); }
    CellData* Cell(int x, int y) const { return game->m_History->CellAt({x, y}); }

    Vector2 WindowPixel(int x, int y) const
    {
        const Vector3 world = board().GetLineItem(x)->GetCellPosition(y);
        const Vector2 screen = RectTransformUtility::WorldToScreenPoint(nullptr, world);
        return {screen.x, static_cast<float>(UiSystem::ScreenSize().y) - screen.y};
    }

    GameController* game = nullptr;
};

// Row 1 reads 2 ... 9 1: its 9 and 1 stand side by side and add up to 10. The first is
// selected untimed; the pointer-down on the partner is timed to the end of its frame. Between
// rounds the pair is undone and the scene settles.
void BM_GameClearsPair(benchmark::State& state)
{
    NullRenderer renderer({540, 960});
    GameScreen screen(&renderer);
    BoardBase& board = screen.board();
    const Vector2 partner = screen.WindowPixel(1, 8);
    for (auto _ : state) {
        state.PauseTiming();
        if (board.m_FirstCell != nullptr)
            board.ClickCellEvent(board.m_FirstCell);
        board.ClickCellEvent(screen.Cell(1, 7));
        state.ResumeTiming();

        PointerInput::Down(partner);
        Engine::RunFrame();

        state.PauseTiming();
        if (!screen.Cell(1, 8)->m_IsFind)
            state.SkipWithError("the tap cleared no pair");
        PointerInput::Up(partner);
        Engine::RunFrame();
        screen.game->OnClickUndoPropBtn();
        Engine::RunFrames(SettleFrames);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GameClearsPair)->Unit(benchmark::kMicrosecond)->Iterations(300);

} // namespace
