#include "board/RemindMark.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace pairwell {

RemindMark::RemindMark(const RemindMark& other)
    : ComponentBase<RemindMark>(other), m_Rect(other.m_Rect), m_StartPos(other.m_StartPos),
      m_EndPos(other.m_EndPos), m_MoveTime(other.m_MoveTime)
{
}

void RemindMark::OnCloned(const platform::CloneMap& map)
{
    m_Rect = map.Map(m_Rect);
}

void RemindMark::Show()
{
    if (m_IsPlay || m_Rect == nullptr)
        return;
    Stop();
    m_Rect->SetAnchoredPosition(m_StartPos);
    m_Rect->gameObject()->SetActive(true);
    m_Bob = platform::UiTweens::DOAnchorPos(m_Rect, m_EndPos, m_MoveTime)
                ->SetEase(platform::Ease::InOutSine)
                ->SetLoops(-1, platform::LoopType::Yoyo);
    m_IsPlay = true;
}

void RemindMark::Hide()
{
    if (m_Rect == nullptr)
        return;
    Stop();
    m_Rect->gameObject()->SetActive(false);
    m_Rect->SetAnchoredPosition(m_StartPos);
}

void RemindMark::Stop()
{
    if (m_Bob)
        m_Bob->Kill();
    m_Bob.reset();
    m_IsPlay = false;
}

} // namespace pairwell
