/*
 * Builds and runs a thank-you dialog that a tap on a screen-wide area closes. Build places that
 * area between the dim and the card and stores it with the hint text; Start then hooks the closing
 * to the area and sets the hint blinking.
 */
#include "pass/TenPassSuccessDialog.h"

#include "flow/DialogBuilder.h"
#include "pass/PassWidgets.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

namespace pairwell {

namespace {

using Look = Theme::GameWindow;
using Pass = Theme::Pass;
using Window = Theme::Window;

constexpr platform::Vector2 CardSize{Look::CardWidth, 760.0f};

} // namespace

void TenPassSuccessDialog::OnCloned(const platform::CloneMap& map)
{
    // The base class maps its own references first; the two below belong to this class and would
    // otherwise still name the original's objects.
    UIBase::OnCloned(map);
    m_ContinueBtn = map.Map(m_ContinueBtn.Get());
    m_TapText = map.Map(m_TapText.Get());
}

void TenPassSuccessDialog::Start()
{
    if (ButtonTouchEffect* next = m_ContinueBtn.Get())
        next->AddListener([this] { UIManager::Instance().CloseUI(this); });
    // The hint stays solid for one second, fades out by the second and is back by the third. A
    // loop count of -1 repeats this without end, and Yoyo runs every other pass backwards, so the
    // text does not jump back to full.
    platform::UiTweens::DOFade(m_TapText.Get(), 0.0f, TapFadeTime)
        ->SetDelay(TapDelay)
        ->SetLoops(-1, platform::LoopType::Yoyo);
}

platform::GameObject* TenPassSuccessDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<TenPassSuccessDialog>(Name, parent, CardSize);
    // The whole screen goes on; it lies over the dim and under the card.
    platform::RectTransform* tapArea = DialogBuilder::Stretch("ContinueBtn", window->gameObject());
    tapArea->SetSiblingIndex(1);
    // An alpha of zero lets the dim show through the tap area.
    PassWidgets::Paint(tapArea, nullptr, platform::Color(0.0f, 0.0f, 0.0f, 0.0f), true);
    tapArea->gameObject()->AddComponent<platform::Button>();
    window->m_ContinueBtn = tapArea->gameObject()->AddComponent<ButtonTouchEffect>();
    platform::GameObject* card = DialogBuilder::CardOf(*window);
    // With a height of 760, top is 380, so the icon sits at 220 and the title at 60.
    const float top = CardSize.y / 2.0f;
    DialogBuilder::AddIcon(card, "PassIcon", Pass::PassGlyph, Pass::DialogIconSize, {0.0f, top - 160.0f}, Pass::StarReached);
    DialogBuilder::AddTitle(card, "Thank you!", top - 320.0f);
    DialogBuilder::AddText(card, "Message", "The pass rewards of this season\nare yours to claim.", Window::BodyFont,
                           Window::BodySize, Window::Body, {0.0f, -top + 250.0f}, {CardSize.x - 2.0f * Window::Padding, 160.0f});
    // At -470 the hint lies 90 units below the card's lower edge (-380), yet as a child of the
    // card it moves with it.
    window->m_TapText = DialogBuilder::AddText(card, "TapText", "Tap to continue", Window::BodyFont, Window::BodySize,
                                               Window::Body, {0.0f, -top - 90.0f}, {CardSize.x, 80.0f});
    return window->gameObject();
}

} // namespace pairwell
