#pragma once

#include "pass/PassRowCallbacks.h"
#include "pass/PassSlotMarks.h"
#include "pass/TenPassInfo.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/WeakRef.h"

namespace pairwell {

namespace platform {
class GameObject;
class Text;
} // namespace platform

class ButtonTouchEffect;

// The row below the thirty levels: once both tracks are claimed, every further level gives
// an extra reward of random props, five at most.
class PassExtraItem : public platform::ComponentBase<PassExtraItem> {
public:
    static constexpr const char* MessageFormat =
        "When both rows of rewards have been\nclaimed, for every extra 5000 scores,\nyou can unlock a Easter egg,\nmax 5 "
        "times ({0} claimed already)";

    PassExtraItem() = default;
    PassExtraItem(const PassExtraItem&) = default;

    platform::WeakRef<ButtonTouchEffect> m_Btn;
    PassSlotMarks m_Marks;
    platform::WeakRef<platform::Text> m_MessageText;
    TenPassInfo m_PassInfo;
    PassRowCallbacks m_Callbacks;

    void Init(const TenPassInfo& passInfo, const PassRowCallbacks& callbacks);
    void Refresh();
    void OnClick();

    static PassExtraItem* Build(platform::GameObject* parent);

protected:
    void Start() override;
    void OnCloned(const platform::CloneMap& map) override;
};

} // namespace pairwell
