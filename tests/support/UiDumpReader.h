#pragma once

#include "app/UiDump.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell::testsupport {

// Reads the program's `dump` files back into the tree they were written from, so a test can
// look up what was on screen by name and tap it where it was.
class UiDumpReader {
public:
    using Node = UiDump::Node;

    // None, with the reason in *error, when the file cannot be read or is not a dump.
    static std::optional<Node> Read(const std::filesystem::path& file, std::string* error = nullptr);
    static std::optional<Node> Parse(std::string_view json, std::string* error = nullptr);

    // Depth first in drawing order: the first object of that name, or none.
    static const Node* Find(const Node& root, std::string_view name);
    // Every object that matches, depth first in drawing order.
    static std::vector<const Node*> FindAll(const Node& root, const std::function<bool(const Node&)>& match);
    // What the object or the first of its descendants shows.
    static std::optional<std::string> ShownText(const Node& node);
};

} // namespace pairwell::testsupport
