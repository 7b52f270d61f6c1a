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

#include <algorithm>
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
        ui->Show(PanelPath, Parm);
    }
    EventManager::Instance().TriggerEvent(EventNames::UI_EVENT_EXIST_SHOW_DIALOG);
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
    // The name and its entry in the order belong to this window only when it is the registered one.
    if (const auto it = m_UIDict.find(ui->PanelPath); it != m_UIDict.end() && it->second.Get() == ui) {
        m_UIDict.erase(it);
        if (const auto entry = std::find(m_UIList.begin(), m_UIList.end(), ui->PanelPath); entry != m_UIList.end())
            m_UIList.erase(entry);
    }
    ForgetDestroyedWindows();
    if (m_UIList.empty()) {
        ui->OnCloseOverEvent.AddListener([] {
            if (CheckInstance())
                Instance().OnLastWindowClosed();
        });
    }
    ui->Close();
}

// A window destroyed without CloseUI would otherwise keep the game waiting for ever.
void UIManager::ForgetDestroyedWindows()
{
    std::erase_if(m_UIList, [this](const std::string& name) { return GetUI(name) == nullptr; });
    std::erase_if(m_UIDict, [](const auto& entry) { return !entry.second; });
}

void UIManager::OnLastWindowClosed()
{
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
