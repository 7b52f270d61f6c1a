#include "flow/ClassicModeDialog.h"

#include "flow/DialogBuilder.h"
#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/ButtonTouchEffect.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/Theme.h"
#include "shell/UIManager.h"

namespace pairwell {

namespace {

using Look = Theme::GameWindow;

constexpr platform::Vector2 CardSize{Look::CardWidth, 720.0f};

} // namespace

void ClassicModeDialog::OnCloned(const platform::CloneMap& map)
{
    UIBase::OnCloned(map);
    m_NineteenBtn = map.Map(m_NineteenBtn.Get());
    m_RandomBtn = map.Map(m_RandomBtn.Get());
}

void ClassicModeDialog::Start()
{
    if (m_NineteenBtn)
        m_NineteenBtn->AddListener([this] { StartGame(false); });
    if (m_RandomBtn)
        m_RandomBtn->AddListener([this] { StartGame(true); });
}

void ClassicModeDialog::StartGame(bool random)
{
    EventManager::Instance().TriggerEvent(EventNames::ClassicStartNewGame, random);
    UIManager::Instance().CloseUI(this);
}

platform::GameObject* ClassicModeDialog::Build(platform::GameObject* parent)
{
    auto* window = DialogBuilder::MakeWindow<ClassicModeDialog>(Name, parent, CardSize);
    platform::GameObject* content = DialogBuilder::CardOf(*window);
    DialogBuilder::AddTitle(content, "Classic", 240.0f);
    window->m_NineteenBtn =
        DialogBuilder::AddActionButton(content, "NineteenBtn", "1 - 19", Look::ClassicGlyph, 60.0f, true);
    window->m_RandomBtn = DialogBuilder::AddActionButton(content, "RandomBtn", "Random", Look::DynamicGlyph,
                                                         DialogBuilder::Below(60.0f), false);
    return window->gameObject();
}

} // namespace pairwell
