#pragma once

#include "board/BoardBase.h"
#include "board/CellItem.h"
#include "data/GameMode.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"

#include <utility>

namespace pairwell::boardtest {

// The root layer a board stands on in the scene tests: laid out in 1080 x 1920 units and
// taking the pointer.
inline platform::GameObject* CreateBoardCanvas()
{
    platform::GameObject* canvas = platform::GameObject::Create<platform::RectTransform>("Canvas");
    canvas->AddComponent<platform::Canvas>();
    canvas->AddComponent<platform::CanvasScaler>();
    canvas->AddComponent<platform::GraphicRaycaster>();
    return canvas;
}

// A board of type TBoard on a canvas of its own (returned in canvas, the scene to destroy):
// its view of showSize, standing on the bottom in Survival, started with the two callbacks.
template <typename TBoard>
TBoard* CreateBoard(platform::GameObject*& canvas, platform::Vector2 showSize, GameMode mode,
                    BoardBase::AddScoreAction addScore, BoardBase::SaveHistoryAction saveHistory)
{
    canvas = CreateBoardCanvas();
    platform::GameObject* object = platform::GameObject::Create<platform::RectTransform>("Board", canvas);
    auto* board = object->AddComponent<TBoard>();
    board->BuildView(showSize, mode == GameMode::Survival);
    board->Init(mode, std::move(addScore), std::move(saveHistory));
    return board;
}

// Window pixels of a cell's centre on the 540 x 960 test screen, nudged by layout units.
inline platform::Vector2 CellPixel(const CellItem& cell, platform::Vector2 nudge = {})
{
    platform::Canvas::ForceUpdateCanvases();
    const platform::Vector2 screen = platform::RectTransformUtility::WorldToScreenPoint(nullptr, cell.GetWorldPosition());
    // Screen pixels have their origin bottom left; the window's is top left. Half a pixel a
    // layout unit on this screen.
    return {screen.x + nudge.x * 0.5f, 960.0f - screen.y - nudge.y * 0.5f};
}

} // namespace pairwell::boardtest
