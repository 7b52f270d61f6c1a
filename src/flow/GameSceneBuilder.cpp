#include "flow/GameSceneBuilder.h"

#include "board/CheckerBoard.h"
#include "board/PropButton.h"
#include "board/SurvivalCheckerBoard.h"
#include "flow/DialogBuilder.h"
#include "flow/DynamicGameController.h"
#include "flow/GameCompleteUI.h"
#include "flow/GameController.h"
#include "flow/SurvivalFailureUI.h"
#include "flow/SurvivalGameController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"
#include "shell/ScreenAdapter.h"

#include <algorithm>
#include <string>

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using Look = Theme::GameScene;

constexpr float ReferenceHeight = 1920.0f;
constexpr Scene Scenes[] = {Scene::Game, Scene::DynamicGame, Scene::SurvivalGame};

RectTransform* RectOf(const platform::Component* component)
{
    return component != nullptr ? dynamic_cast<RectTransform*>(component->transform()) : nullptr;
}

void Stretch(RectTransform* rect, float bottom, float top)
{
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetOffsetMin({0.0f, bottom});
    rect->SetOffsetMax({0.0f, -top});
}

void Rename(GameObject* object, const char* name)
{
    if (object != nullptr)
        object->SetName(name);
}

void Rename(const platform::Component* component, const char* name)
{
    if (component != nullptr)
        Rename(component->gameObject(), name);
}

} // namespace

void GameSceneBuilder::RegisterScenes()
{
    for (Scene scene : Scenes)
        platform::SceneManager::Register(std::string(SceneName(scene)), [scene](platform::Scene&) { Build(scene); });
}

GameBase* GameSceneBuilder::Build(Scene scene)
{
    switch (scene) {
    case Scene::Game: return Assemble<GameController>(scene);
    case Scene::DynamicGame: return Assemble<DynamicGameController>(scene);
    case Scene::SurvivalGame: return Assemble<SurvivalGameController>(scene);
    default: break;
    }
    platform::Log::Error("GameSceneBuilder scene {} is not a game scene", static_cast<int>(scene));
    return nullptr;
}

template <typename Controller>
GameBase* GameSceneBuilder::Assemble(Scene scene)
{
    GameObject* root = DialogBuilder::Stretch(std::string(SceneName(scene)).c_str(), AddLayer())->gameObject();
    auto* game = root->AddComponent<Controller>();
    const bool survival = game->m_GameMode == GameMode::Survival;
    game->BuildView(survival ? AddSurvivalBoard(root) : AddGrowingBoard(root));
    if (survival)
        FitWell(*game);
    else
        PlaceGrowingBoard(*game);
    if (RectTransform* badge = game->m_ScoreSpeedObj ? RectOf(game->m_ScoreSpeedObj->transform()) : nullptr)
        badge->SetAnchoredPosition(Look::BonusBadgePosition);
    NameFields(*game);
    // As a scene from the editor would, it comes laid out: the board counts its rows on its
    // first frame, before the frame's own layout.
    platform::Canvas::ForceUpdateCanvases();
    return game;
}

GameObject* GameSceneBuilder::AddLayer()
{
    GameObject* camera = GameObject::Create("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<platform::Camera>();
    GameObject* layer = GameObject::Create<RectTransform>(LayerName);
    layer->AddComponent<platform::Canvas>();
    layer->AddComponent<platform::CanvasScaler>();
    ScreenAdapter::Fit(layer);
    layer->AddComponent<platform::GraphicRaycaster>();
    return layer;
}

// The board is the first child of the scene, so the heads-up display draws over it. It sits in
// an area whose lower edge is where the board's own no-ads bottom lands on the bar's top.
BoardBase* GameSceneBuilder::AddGrowingBoard(GameObject* root)
{
    GameObject* area = DialogBuilder::Stretch("BoardArea", root)->gameObject();
    auto* board = GameObject::Create<RectTransform>(BoardName, area)->AddComponent<CheckerBoard>();
    board->BuildView({Theme::Board::Width, ReferenceHeight}, false);
    return board;
}

BoardBase* GameSceneBuilder::AddSurvivalBoard(GameObject* root)
{
    auto* board = GameObject::Create<RectTransform>(BoardName, root)->AddComponent<SurvivalCheckerBoard>();
    board->BuildView({Theme::Board::Width, SurvivalCheckerBoard::ContentHeight}, true);
    return board;
}

void GameSceneBuilder::PlaceGrowingBoard(const GameBase& game)
{
    BoardBase* board = game.m_CheckerBoard.Get();
    RectTransform* bar = game.m_BottomUI.Get();
    RectTransform* own = RectOf(board);
    RectTransform* area = own != nullptr ? RectOf(own->parent()) : nullptr;
    if (bar == nullptr || area == nullptr || board->m_ShowRect == nullptr) {
        platform::Log::Error("GameSceneBuilder the board or the bottom bar is missing; the board keeps its place");
        return;
    }
    const float barHeight = bar->sizeDelta().y;
    const float areaBottom = barHeight - CheckerBoard::NoAdsBottom;
    Stretch(area, areaBottom, Look::BoardTop);
    Stretch(own, bar->anchoredPosition().y + barHeight + Look::BoardGap - areaBottom, 0.0f);
    board->m_ShowRect->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
    board->m_ShowRect->SetAnchoredPosition({0.0f, 0.0f});
    board->m_ShowRect->SetSizeDelta({Theme::Board::Width, 0.0f});
}

void GameSceneBuilder::FitWell(const GameBase& game)
{
    RectTransform* bar = game.m_BottomUI.Get();
    RectTransform* own = RectOf(game.m_CheckerBoard.Get());
    if (bar == nullptr || own == nullptr) {
        platform::Log::Error("GameSceneBuilder the well or the bottom bar is missing; the well keeps its place");
        return;
    }
    bar->SetAnchoredPosition({0.0f, 0.0f});
    const float bottom = bar->sizeDelta().y + Look::BoardGap;
    const float room = ScreenAdapter::LayerSize(own->gameObject()).y - Look::BoardTop - Look::BoardGap - bottom;
    const float scale = std::min(1.0f, room / SurvivalCheckerBoard::ContentHeight);
    own->SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    own->SetPivot({0.5f, 0.0f});
    own->SetAnchoredPosition({0.0f, bottom});
    own->SetLocalScale({scale, scale, 1.0f});
}

void GameSceneBuilder::NameFields(const GameBase& game)
{
    Rename(game.m_PauseBtn.Get(), "PauseBtn");
    Rename(game.m_StoreBtn.Get(), "StoreBtn");
    Rename(game.m_AddBtn.Get(), "AddBtn");
    Rename(game.m_UndoPropBtn.Get(), "UndoPropBtn");
    Rename(game.m_ShufflePropBtn.Get(), "ShufflePropBtn");
    Rename(game.m_SwapPropBtn.Get(), "SwapPropBtn");
    Rename(game.m_HintPropBtn.Get(), "HintPropBtn");
    Rename(game.m_SwapUseImage.Get(), "SwapUseImage");
    Rename(game.m_SwapMaskObj.Get(), "SwapMaskObj");
    Rename(game.m_ScoreSpeedObj.Get(), "ScoreSpeedObj");
    Rename(game.m_ScoreText.Get(), "ScoreText");
    Rename(game.m_TimeText.Get(), "TimeText");
    Rename(game.m_HintTipsText.Get(), "HintTipsText");
    Rename(game.m_AddScoreParent.Get(), "AddScoreParent");
    Rename(game.m_GameCompleteUI.Get(), "GameCompleteUI");
    Rename(game.m_BottomUI.Get(), "BottomUI");
    if (const auto* survival = dynamic_cast<const SurvivalGameController*>(&game))
        Rename(survival->m_FailureUI.Get(), "FailureUI");
}

} // namespace pairwell
