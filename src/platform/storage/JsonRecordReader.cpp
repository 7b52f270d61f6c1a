/*
 * Fills record fields from parsed JSON, checking kind and range before a value is touched. Parse()
 * makes the root reader, and Child() makes readers for nested objects of the same document. Each
 * field operator looks its name up and leaves the rest to ReadField(), which picks the fitting
 * Accepts() overload by the type of the target.
 */
#include "platform/storage/JsonRecordReader.h"

#include "platform/core/Log.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace pairwell::platform {

// Children point into the parsed document instead of copying it: nested text can be deep.
struct JsonRecordReader::Impl {
    // Shared with child readers, so a child stays usable after its parent is gone.
    std::shared_ptr<const nlohmann::json> document;
    // Points at the root or a nested object inside document, and is valid only while that is held.
    const nlohmann::json* object = nullptr;

    const nlohmann::json* Field(std::string_view name) const
    {
        auto it = object->find(name);
        return it == object->end() ? nullptr : &*it;
    }
};

namespace {

// The second parameter is a null pointer that is not read; its type alone selects the overload.
bool Accepts(const nlohmann::json& j, bool*) { return j.is_boolean(); }
bool Accepts(const nlohmann::json& j, std::string*) { return j.is_string(); }
bool Accepts(const nlohmann::json& j, float*) { return j.is_number(); }
bool Accepts(const nlohmann::json& j, double*) { return j.is_number(); }

// Non-negative numbers are parsed as unsigned and compared as such, since a value above the int64
// maximum could turn negative if read as signed. For int32, 2147483647 fits, 2147483648 does not,
// and 3.0 is refused as no integer.
template <typename Int>
bool FitsInteger(const nlohmann::json& j)
{
    if (j.is_number_unsigned())
        return j.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<Int>::max());
    if (!j.is_number_integer())
        return false;
    // Parsed text gets here with a negative number: -2147483648 still fits an int32, -2147483649
    // does not.
    auto v = j.get<std::int64_t>();
    return v >= std::numeric_limits<Int>::min() && v <= std::numeric_limits<Int>::max();
}

bool Accepts(const nlohmann::json& j, std::int32_t*) { return FitsInteger<std::int32_t>(j); }
bool Accepts(const nlohmann::json& j, std::int64_t*) { return FitsInteger<std::int64_t>(j); }

// All or nothing: [1, "a"] leaves an integer vector as it was, while [] is accepted and empties
// it. The element overloads must stay above this template, because lookup for types such as int*
// finds only what is declared before it.
template <typename T>
bool Accepts(const nlohmann::json& j, std::vector<T>*)
{
    if (!j.is_array())
        return false;
    for (const auto& element : j)
        if (!Accepts(element, static_cast<T*>(nullptr)))
            return false;
    return true;
}

// The check comes first because get() throws on a kind it cannot convert.
template <typename T>
void ReadField(const nlohmann::json* field, T& value)
{
    if (field != nullptr && Accepts(*field, static_cast<T*>(nullptr)))
        value = field->get<T>();
}

} // namespace

JsonRecordReader::JsonRecordReader(std::unique_ptr<Impl> impl) : m_Impl(std::move(impl)) {}
JsonRecordReader::~JsonRecordReader() = default;
JsonRecordReader::JsonRecordReader(JsonRecordReader&&) noexcept = default;
JsonRecordReader& JsonRecordReader::operator=(JsonRecordReader&&) noexcept = default;

std::optional<JsonRecordReader> JsonRecordReader::Parse(std::string_view text)
{
    auto impl = std::make_unique<Impl>();
    // The false turns exceptions off: malformed text gives a discarded value, which then fails the
    // object check just as an array would.
    impl->document = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text, nullptr, false));
    impl->object = impl->document.get();
    if (!impl->object->is_object()) {
        Log::Warning("JsonRecordReader the text is not a JSON object ({} bytes)", text.size());
        return std::nullopt;
    }
    return JsonRecordReader(std::move(impl));
}

// A null or non-object field gives no child, so the nested record keeps its values.
std::optional<JsonRecordReader> JsonRecordReader::Child(std::string_view name) const
{
    const nlohmann::json* field = m_Impl->Field(name);
    if (field == nullptr || !field->is_object())
        return std::nullopt;
    return JsonRecordReader(std::make_unique<Impl>(Impl{m_Impl->document, field}));
}

void JsonRecordReader::operator()(std::string_view name, bool& value) { ReadField(m_Impl->Field(name), value); }
void JsonRecordReader::operator()(std::string_view name, std::int32_t& value) { ReadField(m_Impl->Field(name), value); }
void JsonRecordReader::operator()(std::string_view name, std::int64_t& value) { ReadField(m_Impl->Field(name), value); }
void JsonRecordReader::operator()(std::string_view name, float& value) { ReadField(m_Impl->Field(name), value); }
void JsonRecordReader::operator()(std::string_view name, double& value) { ReadField(m_Impl->Field(name), value); }
void JsonRecordReader::operator()(std::string_view name, std::string& value) { ReadField(m_Impl->Field(name), value); }

void JsonRecordReader::operator()(std::string_view name, std::vector<std::string>& value)
{
    ReadField(m_Impl->Field(name), value);
}

void JsonRecordReader::operator()(std::string_view name, std::vector<std::int32_t>& value)
{
    ReadField(m_Impl->Field(name), value);
}

void JsonRecordReader::operator()(std::string_view name, std::vector<float>& value)
{
    ReadField(m_Impl->Field(name), value);
}

} // namespace pairwell::platform
