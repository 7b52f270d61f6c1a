#include "platform/sdk/StoreSheet.h"

#include "platform/core/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/sdk/AdMediationWidgets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SortingLayers.h"
#include "platform/ui/Text.h"

#include <utility>

namespace pairwell::platform {

namespace {

constexpr Color Dim = Color::FromHex(0x000000A0, true);
constexpr Color Sheet = Color::FromHex(0xF7F7FA);
constexpr Color Ink = Color::FromHex(0x1C1C24);
constexpr Color Muted = Color::FromHex(0x6B6E7A);
constexpr Color StoreBlue = Color::FromHex(0x1A73E8);
constexpr Color Plain = Color::FromHex(0xE3E5EC);
constexpr Color BadgeFill = Color::FromHex(0xFFC53D);
constexpr int TopOrder = 32766; // under a full-screen ad, over every window of the game
constexpr float SheetHeight = 760.0f;
constexpr Vector2 ButtonSize{440.0f, 150.0f};

using Widgets = AdMediationWidgets;

Image* AddFill(GameObject* object, Sprite::Ptr sprite, Color color)
{
    auto* image = object->AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
}

} // namespace

StoreSheet* StoreSheet::Open(const std::string& title, const std::string& price, std::function<void(bool)> answer)
{
    GameObject* root = Widgets::Root("StoreSheet", SortingLayers::Names().back(), TopOrder);
    auto* sheet = root->AddComponent<StoreSheet>();
    sheet->m_Answer = std::move(answer);
    sheet->Build(title, price);
    return sheet;
}

void StoreSheet::Build(const std::string& title, const std::string& price)
{
    GameObject* dim = Widgets::Filling("Dim", gameObject());
    dim->AddComponent<Image>()->color = Dim;
    auto* dimButton = dim->AddComponent<Button>();
    dimButton->transition = Selectable::Transition::None;
    dimButton->onClick.AddListener([this] { Answer(false); });

    GameObject* card = GameObject::Create<RectTransform>("Card", gameObject());
    auto* rect = card->GetComponent<RectTransform>();
    rect->SetAnchors({0, 0}, {1, 0});
    rect->SetPivot({0.5f, 0.0f});
    rect->SetSizeDelta({0.0f, SheetHeight});
    rect->SetAnchoredPosition({0.0f, -40.0f}); // the rounded bottom corners hide below the edge
    AddFill(card, Sprite::RoundedRect(56.0f), Sheet);
    card->AddComponent<Button>()->transition = Selectable::Transition::None; // the card takes its own taps

    GameObject* badge = Widgets::Child("Badge", card, {0.5f, 1.0f}, {300, 72}, {0, -80});
    AddFill(badge, Sprite::RoundedRect(36.0f), BadgeFill);
    Widgets::AddText(Widgets::Filling("Label", badge), Badge, 38, Ink);
    Widgets::AddText(Widgets::Child("Title", card, {0.5f, 1.0f}, {960, 100}, {0, -200}), title, 60, Ink);
    Widgets::AddText(Widgets::Child("Price", card, {0.5f, 1.0f}, {960, 90}, {0, -300}), price, 54, Muted, false);
    m_Cancel = AddButton("Cancel", "Cancel", -250.0f, false);
    m_Buy = AddButton("Buy", "Buy", 250.0f, true);
}

Button* StoreSheet::AddButton(const char* name, const std::string& label, float x, bool main)
{
    GameObject* card = gameObject()->transform()->Find("Card")->gameObject();
    GameObject* object = Widgets::Child(name, card, {0.5f, 0.0f}, ButtonSize, {x, 200.0f});
    Image* fill = AddFill(object, Sprite::RoundedRect(ButtonSize.y / 2.0f), main ? StoreBlue : Plain);
    auto* button = object->AddComponent<Button>();
    button->targetGraphic = fill;
    button->onClick.AddListener([this, main] { Answer(main); });
    Widgets::AddText(Widgets::Filling("Label", object), label, 52, main ? Color::White() : Ink);
    return button;
}

void StoreSheet::Answer(bool buy)
{
    if (!m_Answer)
        return;
    auto answer = std::exchange(m_Answer, {});
    GameObject::Destroy(gameObject());
    answer(buy);
}

void StoreSheet::Dismiss()
{
    m_Answer = {};
    GameObject::Destroy(gameObject());
}

// A sheet taken away by anything else (a scene teardown, a reset) was not bought from.
void StoreSheet::OnDestroy()
{
    if (auto answer = std::exchange(m_Answer, {}))
        answer(false);
}

} // namespace pairwell::platform
