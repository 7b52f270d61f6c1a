#include "app/UiDump.h"

#include "app/Script.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystem.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <fstream>

namespace pairwell {

namespace {

using platform::GameObject;
using platform::RectF;
using platform::Vector2;

// Output pixels (origin top left) to reference units, the inverse of the mapping scripts tap
// through, so a dumped rectangle is where a scripted tap lands.
class ReferenceMapping {
public:
    ReferenceMapping()
        : m_Origin(platform::PointerInput::ReferenceToWindow({0.0f, 0.0f})),
          m_Scale(platform::PointerInput::ReferenceToWindow({Script::ReferenceWidth, 0.0f}).x - m_Origin.x)
    {
        m_Scale = m_Scale > 0.0f ? m_Scale / Script::ReferenceWidth : 1.0f;
    }

    Vector2 ToReference(Vector2 pixel) const { return (pixel - m_Origin) / m_Scale; }

    RectF Screen(Vector2 size) const
    {
        return RectF::FromMinMax(ToReference({0.0f, 0.0f}), ToReference(size));
    }

private:
    Vector2 m_Origin;
    float m_Scale;
};

RectF ReferenceRect(const GameObject& object, const ReferenceMapping& mapping, float screenHeight)
{
    const auto* rect = dynamic_cast<const platform::RectTransform*>(object.transform());
    const RectF local = rect ? rect->rect() : RectF{};
    const platform::Affine2D toScreen = platform::UiSystem::ScreenFromLocal(object.transform());
    const std::array<Vector2, 4> corners = {local.min(), Vector2{local.x, local.yMax()}, local.max(),
                                            Vector2{local.xMax(), local.y}};
    Vector2 lo{INFINITY, INFINITY};
    Vector2 hi{-INFINITY, -INFINITY};
    for (const Vector2 corner : corners) {
        const Vector2 screen = toScreen.Apply(corner);
        const Vector2 reference = mapping.ToReference({screen.x, screenHeight - screen.y});
        lo = {std::min(lo.x, reference.x), std::min(lo.y, reference.y)};
        hi = {std::max(hi.x, reference.x), std::max(hi.y, reference.y)};
    }
    return RectF::FromMinMax(lo, hi);
}

// A group that lets the pointer through hides everything below it from the pointer.
bool GroupsBlockRaycasts(const GameObject& object)
{
    for (const GameObject* o = &object; o != nullptr; o = o->parent()) {
        for (const auto* group : o->GetComponents<platform::CanvasGroup>()) {
            if (!group->enabled())
                continue;
            if (!group->blocksRaycasts)
                return false;
            if (group->ignoreParentGroups)
                return true;
        }
    }
    return true;
}

GameObject* TapHandler(GameObject* object)
{
    using platform::EventSystem;
    if (GameObject* h = EventSystem::GetEventHandler<platform::IPointerClickHandler>(object))
        return h;
    if (GameObject* h = EventSystem::GetEventHandler<platform::IPointerDownHandler>(object))
        return h;
    return EventSystem::GetEventHandler<platform::IPointerUpHandler>(object);
}

// The pointer stops here: an enabled raycast target on a layer that takes input, not let
// through by a group.
bool CatchesPointer(const GameObject& object)
{
    const auto* graphic = object.GetComponent<platform::Graphic>();
    if (graphic == nullptr || !graphic->enabled() || !graphic->raycastTarget)
        return false;
    const platform::Canvas* layer = graphic->canvas();
    const auto* raycaster = layer ? layer->gameObject()->GetComponent<platform::GraphicRaycaster>() : nullptr;
    return raycaster != nullptr && raycaster->enabled() && GroupsBlockRaycasts(object);
}

bool TakesTap(GameObject& object)
{
    if (!CatchesPointer(object) || !platform::UiSystem::GroupsAllowInteraction(&object))
        return false;
    GameObject* handler = TapHandler(&object);
    if (handler == nullptr)
        return false;
    // A button switched off leaves other press listeners (its touch effect) that take no tap.
    const auto* selectable = handler->GetComponent<platform::Selectable>();
    return selectable == nullptr || (selectable->enabled() && selectable->IsInteractable());
}

// Groups multiply their alpha down the tree; one at zero hides everything below it.
bool Seen(const GameObject& object)
{
    for (const GameObject* o = &object; o != nullptr; o = o->parent())
        for (const auto* group : o->GetComponents<platform::CanvasGroup>())
            if (group->enabled() && group->alpha <= 0.0f)
                return false;
    return true;
}

std::optional<std::string> ShownText(const GameObject& object)
{
    const auto* text = object.GetComponent<platform::Text>();
    if (text == nullptr || !text->enabled())
        return std::nullopt;
    std::string shown = text->supportRichText ? platform::RichText::Strip(text->text()) : text->text();
    if (shown.empty())
        return std::nullopt;
    return shown;
}

UiDump::Node Describe(GameObject& object, const ReferenceMapping& mapping, float screenHeight)
{
    UiDump::Node node;
    node.name = object.name();
    node.rect = ReferenceRect(object, mapping, screenHeight);
    node.interactable = TakesTap(object);
    node.blocks = CatchesPointer(object);
    node.text = ShownText(object);
    node.visible = Seen(object);
    for (int i = 0; i < object.childCount(); ++i) {
        GameObject* child = object.GetChild(i);
        if (child->activeInHierarchy() && !child->IsDestroying())
            node.children.push_back(Describe(*child, mapping, screenHeight));
    }
    return node;
}

void AppendString(std::string& out, std::string_view text)
{
    out += '"';
    for (const char c : text) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (static_cast<unsigned char>(c) < 0x20)
                out += fmt::format("\\u{:04x}", static_cast<unsigned>(c));
            else
                out += c;
        }
    }
    out += '"';
}

// Hundredths are finer than any pixel; whole numbers print without a fraction.
std::string Number(float value)
{
    const double rounded = std::round(static_cast<double>(value) * 100.0) / 100.0;
    return fmt::format("{}", rounded == 0.0 ? 0.0 : rounded);
}

void AppendNode(std::string& out, const UiDump::Node& node, int depth)
{
    const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
    out += indent + "{\"name\": ";
    AppendString(out, node.name);
    out += fmt::format(", \"rect\": [{}, {}, {}, {}]", Number(node.rect.x), Number(node.rect.y), Number(node.rect.w),
                       Number(node.rect.h));
    out += node.interactable ? ", \"interactable\": true" : ", \"interactable\": false";
    if (node.text) {
        out += ", \"text\": ";
        AppendString(out, *node.text);
    }
    if (node.blocks)
        out += ", \"blocks\": true";
    if (!node.visible)
        out += ", \"visible\": false";
    if (node.children.empty()) {
        out += ", \"children\": []}";
        return;
    }
    out += ", \"children\": [\n";
    for (std::size_t i = 0; i < node.children.size(); ++i) {
        AppendNode(out, node.children[i], depth + 1);
        out += i + 1 < node.children.size() ? ",\n" : "\n";
    }
    out += indent + "]}";
}

} // namespace

UiDump::Node UiDump::Collect()
{
    platform::UiSystem::Layout();
    const ReferenceMapping mapping;
    const Vector2 screen = platform::UiSystem::ScreenSize();
    Node root;
    root.name = "Screen";
    root.rect = mapping.Screen(screen);
    for (platform::Canvas* layer : platform::UiSystem::SortedCanvases())
        if (layer->isRootCanvas())
            root.children.push_back(Describe(*layer->gameObject(), mapping, screen.y));
    return root;
}

std::string UiDump::ToJson(const Node& root)
{
    std::string out;
    AppendNode(out, root, 0);
    out += '\n';
    return out;
}

bool UiDump::Write(const std::string& path)
{
    const std::string json = ToJson(Collect());
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file)
        file << json;
    if (!file || !file.flush()) {
        platform::Log::Error("UiDump cannot write {}", path);
        return false;
    }
    return true;
}

} // namespace pairwell
