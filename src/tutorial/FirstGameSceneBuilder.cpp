#include "tutorial/FirstGameSceneBuilder.h"

#include "board/FuncBtnState.h"
#include "flow/DialogBuilder.h"
#include "flow/FirstGameCompleteUI.h"
#include "flow/HudBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Scene.h"
#include "shell/SceneLayerBuilder.h"
#include "shell/Theme.h"
#include "tutorial/FirstGuideController.h"
#include "tutorial/GuideCheckerBoard.h"
#include "tutorial/GuideFuncIcon.h"
#include "tutorial/GuideLayout.h"
#include "tutorial/GuideMaskLayer.h"

#include <string>

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;
using Look = Theme::FirstGame;

RectTransform* RectOf(const platform::Component* component)
{
    return component != nullptr ? RectTransform::Of(component->transform()) : nullptr;
}

void Rename(const platform::Component* component, const char* name)
{
    if (component != nullptr)
        component->gameObject()->SetName(name);
}

} // namespace

void FirstGameSceneBuilder::RegisterScene()
{
    platform::SceneManager::Register(std::string(SceneName(Scene::FirstGame)), [](platform::Scene&) { Build(); });
}

FirstGuideController* FirstGameSceneBuilder::Build()
{
    GameObject* root =
        DialogBuilder::Stretch(std::string(SceneName(Scene::FirstGame)).c_str(), SceneLayerBuilder::Build(LayerName))
            ->gameObject();
    auto* guide = root->AddComponent<FirstGuideController>();
    // Drawing order: the board, the heads-up display over it, then what covers the scene.
    BuildBoard(root, *guide);
    BuildTopBar(root, *guide);
    if (RectTransform* bar = BuildBottomBar(root, *guide))
        GuideLayout::PlaceLesson(RectOf(guide->m_GuideText.Get()), RectOf(guide->m_CheckerBoard.Get()), Look::LessonTop,
                                 bar->anchoredPosition().y + bar->sizeDelta().y);
    BuildFlyingPoints(root, *guide);
    BuildOverlays(root, *guide);
    // As a scene from the editor would, it comes laid out.
    platform::Canvas::ForceUpdateCanvases();
    return guide;
}

// Six rows right below the message (placed once the bar stands).
void FirstGameSceneBuilder::BuildBoard(GameObject* root, FirstGuideController& guide)
{
    GuideCheckerBoard* board = GuideCheckerBoard::Build(root, FirstGuideController::ShownRows);
    Rename(board, "CheckerBoard");
    guide.m_CheckerBoard = board;
}

void FirstGameSceneBuilder::BuildTopBar(GameObject* root, FirstGuideController& guide)
{
    guide.m_BackBtn = HudBuilder::AddCornerButton(root, "BackBtn", Look::BackGlyph, true);
    platform::Text* time = HudBuilder::AddTimeInfo(root);
    Rename(time, "TimeText");
    guide.m_TimeText = time;
    platform::Text* pairs = HudBuilder::AddPairsInfo(root, "HintTipRect");
    Rename(pairs, "HintTipsText");
    guide.m_HintTipsText = pairs;
    guide.m_HintTipRect = RectTransform::Of(pairs->transform()->parent());
    platform::Text* score = HudBuilder::AddScoreText(root);
    guide.m_ScoreText = score;
    guide.m_ScoreTargetRect = RectOf(score);
    platform::Text* message = DialogBuilder::AddText(root, "GuideText", "", Look::MessageFont, Look::MessageSize,
                                                     Theme::Hud::Text, {}, Look::MessageBox);
    guide.m_GuideText = message;
}

// Add waits hidden in the bar until its step.
RectTransform* FirstGameSceneBuilder::BuildBottomBar(GameObject* root, FirstGuideController& guide)
{
    RectTransform* bar = HudBuilder::AddBottomBar(root);
    const HudBuilder::FuncButton add = HudBuilder::AddAddButton(bar->gameObject());
    guide.m_AddBtn = add.button;
    guide.m_AddBtnState = add.look;
    guide.m_AddRect = add.rect;
    return bar;
}

void FirstGameSceneBuilder::BuildFlyingPoints(GameObject* root, FirstGuideController& guide)
{
    RectTransform* flying = DialogBuilder::Stretch("AddScoreParent", root);
    guide.m_AddScoreParent = flying;
    platform::Text* points = DialogBuilder::AddText(flying->gameObject(), "AddScoreText", "", Theme::Hud::ScoreFont,
                                                    Theme::Hud::PointsSize, Theme::Hud::Text, {}, Theme::Hud::PointsBox);
    points->gameObject()->SetActive(false);
    guide.m_AddScoreText = points;
}

void FirstGameSceneBuilder::BuildOverlays(GameObject* root, FirstGuideController& guide)
{
    guide.m_FuncImageRect = GuideFuncIcon::Build(root);
    guide.m_GuideMask = GuideMaskLayer::Build(root);
    if (GameObject* panel = FirstGameCompleteUI::Build(root)) {
        panel->SetName("GameCompleteUI");
        guide.m_GameCompleteUI = panel->GetComponent<FirstGameCompleteUI>();
    }
}

} // namespace pairwell
