#include "flow/CantUseHintDialog.h"

#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

namespace pairwell {

namespace {

using Look = Theme::GameWindow;

constexpr platform::Vector2 CardSize{Look::CardWidth, 720.0f};

} // namespace

void CantUseHintDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_OKBtn = map.Map(m_OKBtn.Get());
}

void CantUseHintDialog::Start()
{
    if (m_OKBtn)
        m_OKBtn->AddListener([this] { UIManager::Instance().CloseUI(this); });
}

platform::GameObject* CantUseHintDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<CantUseHintDialog>(Name, parent, CardSize);
    platform::GameObject* content = DialogBuilder::CardOf(*window);
    DialogBuilder::AddTitle(content, "No Hint", 240.0f);
    DialogBuilder::AddIcon(content, "HintIcon", Theme::Glyph::Lightbulb, 110.0f, {0.0f, 110.0f}, Theme::Window::Body);
    DialogBuilder::AddText(content, "Message", "No pair can be hinted right now.", Theme::Window::BodyFont,
                           Theme::Window::BodySize, Theme::Window::Body, {0.0f, -20.0f},
                           {Look::CardWidth - 2.0f * Theme::Window::Padding, 100.0f});
    window->m_OKBtn = DialogBuilder::AddActionButton(content, "OKBtn", "OK", Look::CheckGlyph, -200.0f, true);
    return window->gameObject();
}

} // namespace pairwell
