#pragma once

#include "platform/core/Vector3.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweener.h"

#include <memory>

namespace pairwell::platform {

class Transform;

// Tweens of a Transform. Each has the transform as its target (KillTweensOf, IsTweening) and
// ends silently when the transform's object is destroyed. A null transform gives a tween that
// has already ended.
using TweenerPtr = std::shared_ptr<Tweener>;

TweenerPtr DOMove(Transform* transform, Vector3 worldEnd, float duration);
TweenerPtr DOMoveX(Transform* transform, float worldX, float duration);
TweenerPtr DOMoveY(Transform* transform, float worldY, float duration);
TweenerPtr DOMoveZ(Transform* transform, float worldZ, float duration);
TweenerPtr DOLocalMove(Transform* transform, Vector3 end, float duration);
TweenerPtr DOLocalMoveX(Transform* transform, float x, float duration);
TweenerPtr DOLocalMoveY(Transform* transform, float y, float duration);
TweenerPtr DOLocalMoveZ(Transform* transform, float z, float duration);

// Local scale.
TweenerPtr DOScale(Transform* transform, Vector3 end, float duration);
TweenerPtr DOScale(Transform* transform, float uniformEnd, float duration);
TweenerPtr DOScaleX(Transform* transform, float x, float duration);
TweenerPtr DOScaleY(Transform* transform, float y, float duration);
TweenerPtr DOScaleZ(Transform* transform, float z, float duration);

// Euler degrees, world or local; see RotateMode (FastBeyond360 for whole turns).
TweenerPtr DORotate(Transform* transform, Vector3 endDegrees, float duration, RotateMode mode = RotateMode::Fast);
TweenerPtr DOLocalRotate(Transform* transform, Vector3 endDegrees, float duration,
                         RotateMode mode = RotateMode::Fast);

// Moves to the end while hopping numJumps times, each hop rising jumpPower above the straight
// path; world or local position.
TweenerPtr DOJump(Transform* transform, Vector3 worldEnd, float jumpPower, int numJumps, float duration);
TweenerPtr DOLocalJump(Transform* transform, Vector3 end, float jumpPower, int numJumps, float duration);

} // namespace pairwell::platform
