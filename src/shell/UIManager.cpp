#include "shell/UIManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "shell/EventManager.h"
#include "shell/EventNames.h"
#include "shell/MessagePanel.h"
#include "shell/ScreenAdapter.h"

#include <algorithm>
#include <utility>
#include <fmt/core.h>

namespace pairwell {

using platform::GameObject;
using platform::Log;
using platform::Resources;

void UIManager::OnInit()
{
    CreateLayer();
    LoadMessagePanel();
}

void UIManager::CreateLayer()
{
    GameObject* layer = GameObject::Create<platform::RectTransform>("UICanvas", gameObject());
    auto* canvas = layer->AddComponent<platform::Canvas>();
    canvas->renderMode = platform::Canvas::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = platform::Camera::main();
    canvas->sortingLayerName = SortingLayerName;
    canvas->sortingOrder = 0;
    auto* scaler = layer->AddComponent<platform::CanvasScaler>();
    scaler->uiScaleMode = platform::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {1080.0f, 1920.0f};
    ScreenAdapter::Fit(layer);
    layer->AddComponent<platform::GraphicRaycaster>();
    m_Canvas = canvas;
}

void UIManager::LoadMessagePanel()
{
    const std::string path = fmt::format("{}/{}", DialogFolder, MessagePanelName);
    if (!Resources::Has(path))
        MessagePanel::RegisterTemplate(path);
    GameObject* strip = Resources::Instantiate(path, m_Canvas->gameObject());
    m_MessagePanel = strip != nullptr ? strip->GetComponent<MessagePanel>() : nullptr;
    if (!m_MessagePanel) {
        Log::Error("UIManager: the message strip \"{}\" has no MessagePanel", path);
        GameObject::Destroy(strip);
        return;
    }
    m_MessagePanel->Hide();
}

std::string UIManager::FindResource(std::string_view name)
{
    if (name.empty())
        return {};
    if (Resources::Has(name))
        return std::string(name);
    for (const char* folder : {DialogFolder, PanelFolder}) {
        std::string path = fmt::format("{}/{}", folder, name);
        if (Resources::Has(path))
            return path;
    }
    return {};
}

UIBase* UIManager::ShowUI(const std::string& PanelPath, const UIBase::ParamList& Parm)
{
    UIBase* ui = GetUI(PanelPath);
    if (ui != nullptr) {
        // Already open: only its place changes, on screen and in the order.
        ui->transform()->SetAsLastSibling();
        BringToFront(PanelPath);
    } else {
        const std::string resource = FindResource(PanelPath);
        if (resource.empty()) {
            Log::Error("UIManager ShowUI: there is no window resource named \"{}\"", PanelPath);
            return nullptr;
        }
        ui = CreateWindow(PanelPath, resource);
        if (ui == nullptr)
            return nullptr;
        m_UIDict[PanelPath] = ui;
        // In the order before OnShow runs, so a window it opens stands in front of it.
        BringToFront(PanelPath);
        ++m_ShowDepth;
        ui->Show(PanelPath, Parm);
        --m_ShowDepth;
    }
    EventManager::Instance().TriggerEvent(EventNames::UI_EVENT_EXIST_SHOW_DIALOG);
    // A window that closed during its own show: the game hears of the show first, then that
    // every window has gone, and is not left paused.
    if (m_ShowDepth == 0 && std::exchange(m_CloseAllHeld, false))
        OnLastWindowClosed();
    return GetUI(PanelPath);
}

UIBase* UIManager::CreateWindow(const std::string& name, const std::string& resource)
{
    GameObject* layer = m_Canvas ? m_Canvas->gameObject() : nullptr;
    GameObject* object = Resources::Instantiate(resource, layer);
    if (object == nullptr)
        return nullptr;
    auto* ui = object->GetComponent<UIBase>();
    if (ui == nullptr) {
        Log::Error("UIManager ShowUI: the resource \"{}\" of \"{}\" has no window on it", resource, name);
        GameObject::Destroy(object);
    }
    return ui;
}

void UIManager::BringToFront(const std::string& name)
{
    std::erase(m_UIList, name);
    m_UIList.insert(m_UIList.begin(), name);
}

UIBase* UIManager::GetUI(const std::string& PanelPath) const
{
    const auto it = m_UIDict.find(PanelPath);
    return it == m_UIDict.end() ? nullptr : it->second.Get();
}

void UIManager::CloseUI(const std::string& PanelPath)
{
    CloseUI(GetUI(PanelPath));
}

void UIManager::CloseUI(UIBase* ui)
{
    // A window already closing keeps its one close, and the name it left may belong to a newer window.
    if (ui == nullptr || ui->IsClosing())
        return;
    Unregister(*ui);
    ForgetDestroyedWindows();
    if (m_UIList.empty()) {
        ui->OnCloseOverEvent.AddListener([] {
            if (CheckInstance())
                Instance().OnLastWindowClosed();
        });
    }
    ui->Close();
}

// Found by the window itself, not its PanelPath: that is set only once its OnShow has run, and
// a name may belong to a newer window than this one.
void UIManager::Unregister(const UIBase& ui)
{
    const auto it = std::find_if(m_UIDict.begin(), m_UIDict.end(),
                                 [&ui](const auto& entry) { return entry.second.Get() == &ui; });
    if (it == m_UIDict.end())
        return;
    if (const auto entry = std::find(m_UIList.begin(), m_UIList.end(), it->first); entry != m_UIList.end())
        m_UIList.erase(entry);
    m_UIDict.erase(it);
}

// A window destroyed without CloseUI would otherwise keep the game waiting for ever.
void UIManager::ForgetDestroyedWindows()
{
    std::erase_if(m_UIList, [this](const std::string& name) { return GetUI(name) == nullptr; });
    std::erase_if(m_UIDict, [](const auto& entry) { return !entry.second; });
}

void UIManager::OnLastWindowClosed()
{
    if (m_ShowDepth > 0) {
        m_CloseAllHeld = true;
        return;
    }
    ForgetDestroyedWindows();
    // A window shown while this one was closing keeps the game waiting.
    if (m_UIList.empty())
        EventManager::Instance().TriggerEvent(EventNames::UI_EVENT_CLOSE_ALL_DIALOG);
}

UIBase* UIManager::GetLastOpenUI() const
{
    return m_UIList.empty() ? nullptr : GetUI(m_UIList.front());
}

void UIManager::ShowMessage(const std::string& message)
{
    if (!m_MessagePanel) {
        Log::Warning("UIManager ShowMessage: no message strip for \"{}\"", message);
        return;
    }
    m_MessagePanel->Show(message);
}

void UIManager::SceneChanged()
{
    if (m_Canvas)
        m_Canvas->worldCamera = platform::Camera::main();
}

} // namespace pairwell
