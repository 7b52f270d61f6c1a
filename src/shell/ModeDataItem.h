#pragma once

#include "data/GameMode.h"
#include "platform/core/ComponentBase.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"
#include "platform/ui/PointerHandlers.h"

#include <functional>
#include <string>

namespace pairwell {

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform

// One page of the statistics carousel: the figures of one mode. A drag on the page is handed
// to the carousel as the pointer's horizontal travel in screen pixels since the drag began.
class ModeDataItem : public platform::ComponentBase<ModeDataItem>,
                     public platform::IBeginDragHandler,
                     public platform::IDragHandler,
                     public platform::IEndDragHandler {
public:
    ModeDataItem() = default;
    ModeDataItem(const ModeDataItem& other);

    void Show(GameMode mode);
    GameMode ShownMode() const { return m_GameMode; }

    // The picture of a mode, as the pages and the mode cards show it.
    static char32_t ModeGlyph(GameMode mode);

    // Play time as the page shows it: 75 s -> "01:15", 3725 s -> "01:02:05".
    static std::string FormatTime(int seconds);

    void OnBeginDrag(platform::PointerEventData& eventData) override;
    void OnDrag(platform::PointerEventData& eventData) override;
    void OnEndDrag(platform::PointerEventData& eventData) override;

    platform::WeakRef<platform::Text> m_DoneNumText;
    platform::WeakRef<platform::Text> m_BestScoreText;
    platform::WeakRef<platform::Text> m_FastestTimeText;
    platform::WeakRef<platform::Text> m_TotalTimeText;
    platform::WeakRef<platform::Text> m_TotalPairNumText;
    platform::WeakRef<platform::Image> m_ModeIcon;
    platform::Vector2 m_StartPos;
    std::function<void()> OnDragStart;
    std::function<void(float)> OnDragKeep;
    std::function<void(float)> OnDragEnd;

    // A page of the given size under parent, its texts wired.
    static ModeDataItem* Build(platform::GameObject* parent, const char* name);

protected:
    void OnCloned(const platform::CloneMap& map) override;

private:
    float Travel(const platform::PointerEventData& eventData) const;

    GameMode m_GameMode = GameMode::Classic;
};

} // namespace pairwell
