#pragma once

#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/UiEvent.h"
#include "shell/UIType.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace pairwell {

namespace platform {
class CanvasGroup;
class RectTransform;
} // namespace platform

// The base of every window: shows itself with its ShowType's animation and closes with the
// matching one, then destroys its object. Windows are opened and closed through UIManager.
class UIBase : public platform::ComponentBase<UIBase> {
public:
    using ParamList = std::vector<std::any>;
    using CloseSequence = std::shared_ptr<platform::Sequence>;

    UIBase() = default;
    UIBase(const UIBase& other);

    WindowEscapeType EscapeType = WindowEscapeType::None;
    PanelShowType ShowType = PanelShowType::None;
    UIType UiType = UIType::Dialog;
    std::string PanelPath;
    // One-shot: called once the show (close) animation has ended, then emptied.
    platform::UiEvent<> OnShowOverEvent;
    platform::UiEvent<> OnCloseOverEvent;
    // The animated part; without it the window shows and closes at once.
    platform::WeakRef<platform::RectTransform> m_Content;

    void Show(const std::string& name, const ParamList& Parm);
    // The flag is for windows that want it; the base ignores it. A second call while the
    // window is closing does nothing.
    void Close(bool immediately = false);

    bool IsShowing() const;
    bool IsClosing() const { return m_Closing; }

    static constexpr float SlideDistance = 2000.0f;

protected:
    virtual void OnShow(const ParamList& /*Parm*/) {}
    // Runs before the close sequence plays; what is appended here plays before the window goes.
    virtual void OnClose(const CloseSequence& /*sequence*/) {}
    virtual void OnShowOver() {}
    virtual void OnCloseOver() {}

    void OnCloned(const platform::CloneMap& map) override;

private:
    platform::CanvasGroup* EnsureGroup();
    void PlayShowAnimation(platform::RectTransform& content, platform::CanvasGroup& group);
    void AppendCloseAnimation(platform::Sequence& sequence, platform::RectTransform& content,
                              platform::CanvasGroup& group) const;
    void ShowOver();
    void CloseOver();

    std::shared_ptr<platform::Sequence> m_ShowSequence;
    std::shared_ptr<platform::Sequence> m_CloseSequence;
    bool m_Closing = false;
    bool m_InOnShow = false; // a close from its own OnShow ends at once: nothing was seen yet
};

} // namespace pairwell
