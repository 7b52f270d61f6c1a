#pragma once

#include "platform/core/WeakRef.h"
#include "shell/ComponentSingleton.h"
#include "shell/UIBase.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell {

namespace platform {
class Canvas;
} // namespace platform

class MessagePanel;

// Owns the window layer, the registry of open windows and the order they were opened in.
// Raises "UI_EVENT_EXIST_SHOW_DIALOG" for every show and "UI_EVENT_CLOSE_ALL_DIALOG" once the
// last open window has finished closing.
//
// A window is found by its resource name: registered as it stands, or in the dialog or panel
// folder ("PauseDialog" -> "UI/Dialog/PauseDialog").
class UIManager : public ComponentSingleton<UIManager> {
public:
    static constexpr const char* DialogFolder = "UI/Dialog";
    static constexpr const char* PanelFolder = "UI/Panel";
    static constexpr const char* MessagePanelName = "MessagePanel";
    static constexpr const char* SortingLayerName = "Dialog";

    // The window, or null: when no resource has that name (logged), or when the window closed
    // during its own show. An open window is not shown again: it moves to the front of the
    // order and keeps its parameters.
    UIBase* ShowUI(const std::string& PanelPath, const UIBase::ParamList& Parm = {});
    UIBase* GetUI(const std::string& PanelPath) const;
    void CloseUI(const std::string& PanelPath);
    // A window already closing is left alone.
    void CloseUI(UIBase* ui);
    // The topmost open window, or null.
    UIBase* GetLastOpenUI() const;
    void ShowMessage(const std::string& message);
    // Draws the layer with the main camera of the scene just loaded.
    void SceneChanged();

    platform::Canvas* canvas() const { return m_Canvas.Get(); }
    MessagePanel* messagePanel() const { return m_MessagePanel.Get(); }
    // Names of the open windows, most recent first.
    const std::vector<std::string>& openWindows() const { return m_UIList; }

    // The registered path of a window name; empty when there is none.
    static std::string FindResource(std::string_view name);

protected:
    void OnInit() override;

private:
    void CreateLayer();
    void LoadMessagePanel();
    UIBase* CreateWindow(const std::string& name, const std::string& resource);
    void BringToFront(const std::string& name);
    void Unregister(const UIBase& ui);
    void ForgetDestroyedWindows();
    void OnLastWindowClosed();

    platform::WeakRef<platform::Canvas> m_Canvas;
    platform::WeakRef<MessagePanel> m_MessagePanel;
    std::map<std::string, platform::WeakRef<UIBase>, std::less<>> m_UIDict;
    std::vector<std::string> m_UIList;
    // Windows whose Show is running; the last-window event waits until their show is told.
    int m_ShowDepth = 0;
    bool m_CloseAllHeld = false;
};

} // namespace pairwell
