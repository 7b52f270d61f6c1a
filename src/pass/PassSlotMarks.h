#pragma once

#include "pass/PassRewardType.h"
#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/WeakRef.h"

namespace pairwell {

namespace platform {
class CloneMap;
class GameObject;
class Image;
class RectTransform;
} // namespace platform

class RemindMark;

// The three marks every reward slot shows its state with: the collected check, the lock, and
// the bobbing badge of a claimable slot.
struct PassSlotMarks {
    platform::WeakRef<platform::GameObject> m_CollectedObj;
    platform::WeakRef<platform::GameObject> m_LockObj;
    platform::WeakRef<RemindMark> m_RemindMark;
    // Where the preview bubble points to.
    platform::WeakRef<platform::RectTransform> m_PreviewPos;
    // The slot's tile, darkened while nothing can be claimed there.
    platform::WeakRef<platform::Image> m_Tile;
    platform::Color m_TileColor;

    // Awarded: collected; Unlocked: the badge; Locked: the lock.
    void Show(PassRewardState state) const;
    void ShowCollected() const;
    void Map(const platform::CloneMap& map);

    // The marks over a slot of the given size and tile, with the badge on its top right corner.
    static PassSlotMarks Build(platform::GameObject* slot, platform::Vector2 size, platform::Image* tile);
};

} // namespace pairwell
