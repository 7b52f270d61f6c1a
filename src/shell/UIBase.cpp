#include "shell/UIBase.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "shell/AudioManager.h"

namespace pairwell {

namespace {

using platform::CanvasGroup;
using platform::Ease;
using platform::RectTransform;
using platform::Sequence;
using platform::Tweener;
using platform::Vector3;

constexpr float LargenStartScale = 0.3f;

std::shared_ptr<Tweener> FadeGroup(CanvasGroup& group, float end, float duration)
{
    CanvasGroup* target = &group;
    return Tweener::To<float>([target] { return target->alpha; }, [target](float a) { target->alpha = a; }, end,
                              duration)
        ->SetLink(target);
}

} // namespace

UIBase::UIBase(const UIBase& other)
    : ComponentBase<UIBase>(other), EscapeType(other.EscapeType), ShowType(other.ShowType), UiType(other.UiType),
      PanelPath(other.PanelPath), m_Content(other.m_Content)
{
}

void UIBase::OnCloned(const platform::CloneMap& map)
{
    m_Content = map.Map(m_Content.Get());
}

void UIBase::Show(const std::string& name, const ParamList& Parm)
{
    m_InOnShow = true;
    OnShow(Parm);
    m_InOnShow = false;
    PanelPath = name;
    // Closed by its own OnShow: it was never seen, so it neither sounds nor appears.
    if (m_Closing) {
        gameObject()->SetActive(false);
        return;
    }
    AudioManager::Instance().PlayAudioEffect("dialog_show");
    gameObject()->SetActive(true);
    RectTransform* content = m_Content.Get();
    if (content == nullptr) {
        ShowOver();
        return;
    }
    CanvasGroup* group = EnsureGroup();
    PlayShowAnimation(*content, *group);
}

void UIBase::PlayShowAnimation(RectTransform& content, CanvasGroup& group)
{
    std::shared_ptr<platform::Tween> animation;
    switch (ShowType) {
    case PanelShowType::InOutBack:
        content.SetLocalPosition({0, SlideDistance, 0});
        animation = platform::DOLocalMove(&content, Vector3{0, 0, 0}, 1.0f)->SetEase(Ease::InOutBack);
        break;
    case PanelShowType::Largen: {
        content.SetLocalScale(Vector3::One() * LargenStartScale);
        group.alpha = 0.0f;
        auto largen = Sequence::Create();
        largen->Append(platform::DOScale(&content, 1.0f, 0.3f)->SetEase(Ease::OutBack));
        largen->Insert(0.0f, FadeGroup(group, 1.0f, 0.1f));
        animation = largen;
        break;
    }
    case PanelShowType::Spread:
        content.SetLocalScale({0, 1, 1});
        animation = platform::DOScaleX(&content, 1.0f, 0.3f)->SetEase(Ease::OutBack);
        break;
    case PanelShowType::Fade:
        group.alpha = 0.0f;
        animation = FadeGroup(group, 1.0f, 0.4f);
        break;
    case PanelShowType::None:
        break;
    }
    if (!animation) {
        ShowOver();
        return;
    }
    m_ShowSequence = Sequence::Create();
    m_ShowSequence->Append(animation)->SetLink(this)->OnComplete([this] {
        m_ShowSequence.reset();
        ShowOver();
    });
}

bool UIBase::IsShowing() const
{
    return m_ShowSequence && m_ShowSequence->IsActive();
}

void UIBase::Close(bool /*immediately*/)
{
    if (m_Closing)
        return;
    m_Closing = true;
    // The close animation takes the content from wherever the show left it.
    if (m_ShowSequence) {
        m_ShowSequence->Kill();
        m_ShowSequence.reset();
    }
    RectTransform* content = m_Content.Get();
    if (content == nullptr || ShowType == PanelShowType::None || m_InOnShow) {
        CloseOver();
        return;
    }
    AudioManager::Instance().PlayAudioEffect("dialog_close");
    m_CloseSequence = Sequence::Create();
    m_CloseSequence->SetLink(this);
    AppendCloseAnimation(*m_CloseSequence, *content, *EnsureGroup());
    OnClose(m_CloseSequence);
    m_CloseSequence->OnComplete([this] { CloseOver(); });
}

void UIBase::AppendCloseAnimation(Sequence& sequence, RectTransform& content, CanvasGroup& group) const
{
    switch (ShowType) {
    case PanelShowType::InOutBack:
        sequence.Append(platform::DOLocalMove(&content, Vector3{0, SlideDistance, 0}, 1.0f)->SetEase(Ease::InOutBack));
        break;
    case PanelShowType::Largen:
        sequence.Append(platform::DOScale(&content, LargenStartScale, 0.3f)->SetEase(Ease::InBack));
        sequence.Insert(0.2f, FadeGroup(group, 0.0f, 0.1f));
        break;
    case PanelShowType::Spread:
        sequence.Append(platform::DOScaleX(&content, 0.0f, 0.3f)->SetEase(Ease::InBack));
        break;
    case PanelShowType::Fade:
        sequence.Append(FadeGroup(group, 0.0f, 0.4f)->SetEase(Ease::InBack));
        break;
    case PanelShowType::None:
        break;
    }
}

CanvasGroup* UIBase::EnsureGroup()
{
    if (auto* group = gameObject()->GetComponent<CanvasGroup>())
        return group;
    return gameObject()->AddComponent<CanvasGroup>();
}

void UIBase::ShowOver()
{
    OnShowOver();
    OnShowOverEvent.Invoke();
    OnShowOverEvent.RemoveAllListeners();
}

void UIBase::CloseOver()
{
    m_CloseSequence.reset();
    OnCloseOver();
    OnCloseOverEvent.Invoke();
    OnCloseOverEvent.RemoveAllListeners();
    platform::GameObject::Destroy(gameObject());
}

} // namespace pairwell
