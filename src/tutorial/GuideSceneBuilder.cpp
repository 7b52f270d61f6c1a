#include "tutorial/GuideSceneBuilder.h"

#include "flow/DialogBuilder.h"
#include "flow/HudBuilder.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Scene.h"
#include "shell/SceneLayerBuilder.h"
#include "shell/Theme.h"
#include "tutorial/GuideCheckerBoard.h"
#include "tutorial/GuideController.h"
#include "tutorial/GuideFuncIcon.h"
#include "tutorial/GuideLayout.h"
#include "tutorial/GuideMaskLayer.h"

#include <array>
#include <string>

namespace pairwell {

using platform::GameObject;
using platform::RectTransform;
using Look = Theme::Guide;

namespace {

RectTransform* RectOf(const platform::Component* component)
{
    return component != nullptr ? dynamic_cast<RectTransform*>(component->transform()) : nullptr;
}

// The pictures of the step icons, in the order of the steps' functions Add to Hint.
std::array<platform::Sprite::Ptr, 5> FuncSprites()
{
    std::array<platform::Sprite::Ptr, 5> sprites;
    const char32_t glyphs[] = {Theme::Glyph::Add, Theme::Glyph::Undo, Theme::Glyph::Shuffle, Theme::Glyph::SwapHoriz,
                               Theme::Glyph::Lightbulb};
    for (std::size_t i = 0; i < sprites.size(); ++i)
        sprites[i] = platform::Sprite::IconCode(glyphs[i], Look::FuncGlyphSize);
    return sprites;
}

} // namespace

void GuideSceneBuilder::RegisterScene()
{
    platform::SceneManager::Register(std::string(SceneName(Scene::Guide)), [](platform::Scene&) { Build(); });
}

GuideController* GuideSceneBuilder::Build()
{
    GameObject* root = DialogBuilder::Stretch(RootName, SceneLayerBuilder::Build(LayerName))->gameObject();
    auto* guide = root->AddComponent<GuideController>();
    // Drawing order: the board, the texts and buttons over it, then the icon and the layer.
    BuildBoard(*guide, root);
    BuildTop(*guide, root);
    BuildBottomBar(*guide, root);
    if (RectTransform* bar = RectOf(guide->m_BtnCanvasGroup.Get()))
        GuideLayout::PlaceLesson(RectOf(guide->m_GuideText.Get()), RectOf(guide->m_CheckerBoard.Get()), Look::LessonTop,
                                 bar->anchoredPosition().y + bar->sizeDelta().y);
    BuildOverlays(*guide, root);
    platform::Canvas::ForceUpdateCanvases();
    return guide;
}

void GuideSceneBuilder::BuildBoard(GuideController& guide, GameObject* root)
{
    GuideCheckerBoard* board = GuideCheckerBoard::Build(root, Look::ShownRows);
    if (RectTransform* rect = RectOf(board))
        rect->gameObject()->SetName("CheckerBoard");
    guide.m_CheckerBoard = board;
}

void GuideSceneBuilder::BuildTop(GuideController& guide, GameObject* root)
{
    guide.m_BackBtn = HudBuilder::AddCornerButton(root, "BackBtn", Look::BackGlyph, true);
    guide.m_Back1Btn = HudBuilder::AddCornerButton(root, "Back1Btn", Look::BackGlyph, true);
    platform::Text* pairs = HudBuilder::AddPairsInfo(root, "HintTipRect");
    pairs->gameObject()->SetName("HintTipText");
    guide.m_HintTipText = pairs;
    RectTransform* pill = RectOf(pairs) != nullptr ? dynamic_cast<RectTransform*>(RectOf(pairs)->parent()) : nullptr;
    if (pill != nullptr)
        pill->SetAnchoredPosition(Look::PairsPosition);
    guide.m_HintTipRect = pill;
    guide.m_GuideText = DialogBuilder::AddText(root, "GuideText", "", Look::MessageFont, Look::MessageSize,
                                               Theme::Hud::Text, {}, Look::MessageBox);
}

void GuideSceneBuilder::BuildBottomBar(GuideController& guide, GameObject* root)
{
    RectTransform* bar = HudBuilder::AddBottomBar(root);
    GameObject* object = bar->gameObject();
    object->SetName("BtnCanvasGroup");
    guide.m_BtnCanvasGroup = object->AddComponent<platform::CanvasGroup>();
    const HudBuilder::FuncButton add = HudBuilder::AddAddButton(object);
    guide.m_AddBtn = add.button;
    guide.m_AddBtnState = add.look;
    const HudBuilder::FuncButton undo =
        HudBuilder::AddFuncButton(object, "UndoPropBtn", Theme::Glyph::Undo, "Undo", HudBuilder::SlotPosition(-2));
    guide.m_UndoPropBtn = undo.button;
    guide.m_UndoBtnState = undo.look;
    const HudBuilder::FuncButton shuffle = HudBuilder::AddFuncButton(object, "ShufflePropBtn", Theme::Glyph::Shuffle,
                                                                     "Shuffle", HudBuilder::SlotPosition(-1));
    guide.m_ShufflePropBtn = shuffle.button;
    guide.m_ShuffleBtnState = shuffle.look;
    const HudBuilder::FuncButton hint =
        HudBuilder::AddFuncButton(object, "HintPropBtn", Theme::Glyph::Lightbulb, "Hint", HudBuilder::SlotPosition(2));
    guide.m_HintPropBtn = hint.button;
    guide.m_HintBtnState = hint.look;
    BuildSwapLook(guide, object);
}

// The mask covers every button but Swap, which is added after it so it stays reachable.
void GuideSceneBuilder::BuildSwapLook(GuideController& guide, GameObject* bar)
{
    guide.m_SwapMaskObj = HudBuilder::AddBarMask(bar, "SwapMaskObj")->gameObject();
    const HudBuilder::FuncButton swap =
        HudBuilder::AddFuncButton(bar, "SwapPropBtn", Theme::Glyph::SwapHoriz, "Swap", HudBuilder::SlotPosition(1));
    guide.m_SwapPropBtn = swap.button;
    guide.m_SwapBtnState = swap.look;
    const float glowSize = Theme::Button::PropSize + 40.0f;
    RectTransform* glow = DialogBuilder::Place("SwapUseImage", swap.rect->parent()->gameObject(), {glowSize, glowSize},
                                               swap.rect->anchoredPosition());
    guide.m_SwapUseImage = HudBuilder::AddImage(glow, platform::Sprite::Ring(Theme::Button::RimWidth * 3.0f, glowSize),
                                                Theme::Cell::SwapRing, false);
    glow->gameObject()->SetActive(false);
}

void GuideSceneBuilder::BuildOverlays(GuideController& guide, GameObject* root)
{
    GuideFuncIcon* icon = GuideFuncIcon::Build(root);
    guide.m_FuncIcon = icon;
    guide.m_FuncImageRect = icon->m_FuncImageRect;
    guide.m_FuncImage = icon->m_FuncImage;
    guide.m_FuncSprites = FuncSprites();
    GuideMaskLayer* mask = GuideMaskLayer::Build(root);
    guide.m_GuideMask = mask;
    guide.m_GuideMaskBtn = mask->m_GuideMaskBtn;
    guide.m_GuideMaskCanvasGroup = mask->m_GuideMaskCanvasGroup;
    guide.m_GuideMaskText = mask->m_GuideMaskText;
    guide.m_TapTextRect = mask->m_TapTextRect;
}

} // namespace pairwell
