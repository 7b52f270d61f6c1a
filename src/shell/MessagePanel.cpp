#include "shell/MessagePanel.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/resources/Resources.h"
#include "platform/tween/Tweener.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/Theme.h"

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectTransform;

std::shared_ptr<platform::Tweener> MoveAnchoredY(RectTransform& rect, float y, float duration)
{
    RectTransform* target = &rect;
    return platform::Tweener::To<float>([target] { return target->anchoredPosition().y; },
                                        [target](float v) {
                                            target->SetAnchoredPosition({target->anchoredPosition().x, v});
                                        },
                                        y, duration)
        ->SetLink(target);
}

RectTransform* AddRect(const char* name, GameObject* parent)
{
    return static_cast<RectTransform*>(GameObject::Create<RectTransform>(name, parent)->transform());
}

} // namespace

MessagePanel::MessagePanel(const MessagePanel& other)
    : ComponentBase<MessagePanel>(other), m_Content(other.m_Content), m_MessageText(other.m_MessageText)
{
}

void MessagePanel::OnCloned(const platform::CloneMap& map)
{
    m_Content = map.Map(m_Content.Get());
    m_MessageText = map.Map(m_MessageText.Get());
}

void MessagePanel::Show(const std::string& message)
{
    StopSequence();
    if (m_MessageText)
        m_MessageText->SetText(message);
    RectTransform* content = m_Content.Get();
    if (content == nullptr)
        return;
    content->SetAnchoredPosition({0.0f, HiddenY});
    // Over every window, including those opened after the strip was made.
    transform()->SetAsLastSibling();
    gameObject()->SetActive(true);
    m_Sequence = platform::Sequence::Create();
    m_Sequence->SetLink(this);
    m_Sequence->Append(MoveAnchoredY(*content, ShownY, 0.2f));
    m_Sequence->AppendInterval(StayTime);
    m_Sequence->Append(MoveAnchoredY(*content, HiddenY, 0.3f));
    m_Sequence->AppendInterval(0.1f);
    m_Sequence->AppendCallback([this] {
        Hide();
        m_Sequence.reset();
    });
}

void MessagePanel::Hide()
{
    gameObject()->SetActive(false);
}

void MessagePanel::StopSequence()
{
    if (m_Sequence) {
        m_Sequence->Kill();
        m_Sequence.reset();
    }
}

GameObject* MessagePanel::Build(GameObject* parent)
{
    GameObject* root = GameObject::Create<RectTransform>("MessagePanel", parent);
    auto* rootRect = static_cast<RectTransform*>(root->transform());
    rootRect->SetAnchors({0, 0}, {1, 1});
    rootRect->SetSizeDelta({0, 0});
    auto* panel = root->AddComponent<MessagePanel>();

    RectTransform* content = AddRect("Content", root);
    content->SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    content->SetPivot({0.5f, 1.0f});
    content->SetSizeDelta(Theme::Window::StripSize);
    content->SetAnchoredPosition({0.0f, HiddenY});
    auto* bar = content->gameObject()->AddComponent<platform::Image>();
    bar->sprite = platform::Sprite::RoundedRect(Theme::Window::StripRadius, Theme::Window::StripSize);
    bar->color = Theme::Window::Strip;
    bar->raycastTarget = false;

    RectTransform* label = AddRect("MessageText", content->gameObject());
    label->SetAnchors({0, 0}, {1, 1});
    label->SetSizeDelta({-2.0f * Theme::Window::StripTextInset, 0.0f});
    auto* text = label->gameObject()->AddComponent<platform::Text>();
    text->fontSize = Theme::Window::StripTextSize;
    text->alignment = platform::TextAnchor::MiddleCenter;
    text->color = Theme::Window::Title;
    text->raycastTarget = false;

    panel->m_Content = content;
    panel->m_MessageText = text;
    return root;
}

void MessagePanel::RegisterTemplate(const std::string& path)
{
    platform::Resources::Register(path, [](GameObject* parent) { return Build(parent); });
}

} // namespace pairwell
