#include "support/UiDumpReader.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <iterator>

namespace pairwell::testsupport {

namespace {

using Json = nlohmann::json;

bool IsNumberArray(const Json& value, std::size_t size)
{
    if (!value.is_array() || value.size() != size)
        return false;
    for (const Json& item : value)
        if (!item.is_number())
            return false;
    return true;
}

std::optional<UiDump::Node> ToNode(const Json& object, std::string& error)
{
    if (!object.is_object() || !object.contains("name") || !object["name"].is_string()) {
        error = "an object without a name";
        return std::nullopt;
    }
    UiDump::Node node;
    node.name = object["name"].get<std::string>();
    const Json* rect = object.contains("rect") ? &object["rect"] : nullptr;
    if (rect == nullptr || !IsNumberArray(*rect, 4)) {
        error = node.name + ": rect is not four numbers";
        return std::nullopt;
    }
    node.rect = {(*rect)[0].get<float>(), (*rect)[1].get<float>(), (*rect)[2].get<float>(), (*rect)[3].get<float>()};
    node.interactable = object.value("interactable", false);
    node.visible = object.value("visible", true);
    node.blocks = object.value("blocks", false);
    if (object.contains("text") && object["text"].is_string())
        node.text = object["text"].get<std::string>();
    if (object.contains("children")) {
        if (!object["children"].is_array()) {
            error = node.name + ": children is not a list";
            return std::nullopt;
        }
        for (const Json& child : object["children"]) {
            auto read = ToNode(child, error);
            if (!read)
                return std::nullopt;
            node.children.push_back(std::move(*read));
        }
    }
    return node;
}

void Collect(const UiDump::Node& node, const std::function<bool(const UiDump::Node&)>& match,
             std::vector<const UiDump::Node*>& found)
{
    if (match(node))
        found.push_back(&node);
    for (const UiDump::Node& child : node.children)
        Collect(child, match, found);
}

} // namespace

std::optional<UiDump::Node> UiDumpReader::Read(const std::filesystem::path& file, std::string* error)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        if (error != nullptr)
            *error = file.string() + " cannot be read";
        return std::nullopt;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Parse(text, error);
}

std::optional<UiDump::Node> UiDumpReader::Parse(std::string_view json, std::string* error)
{
    std::string reason;
    std::optional<UiDump::Node> node;
    const Json parsed = Json::parse(json, nullptr, false);
    if (parsed.is_discarded())
        reason = "not JSON";
    else
        node = ToNode(parsed, reason);
    if (!node && error != nullptr)
        *error = reason;
    return node;
}

const UiDump::Node* UiDumpReader::Find(const Node& root, std::string_view name)
{
    if (root.name == name)
        return &root;
    for (const Node& child : root.children)
        if (const Node* found = Find(child, name))
            return found;
    return nullptr;
}

std::vector<const UiDump::Node*> UiDumpReader::FindAll(const Node& root, const std::function<bool(const Node&)>& match)
{
    std::vector<const Node*> found;
    Collect(root, match, found);
    return found;
}

std::optional<std::string> UiDumpReader::ShownText(const Node& node)
{
    if (node.text)
        return node.text;
    for (const Node& child : node.children)
        if (auto text = ShownText(child))
            return text;
    return std::nullopt;
}

} // namespace pairwell::testsupport
