/*
 * Collects named fields in a JSON object and turns it into compact text. The field operators all
 * end in Put(), and a nested record is built in a writer of its own, then added as one value.
 */
#include "platform/storage/JsonRecordWriter.h"

#include <nlohmann/json.hpp>

namespace pairwell::platform {

struct JsonRecordWriter::Impl {
    // An empty object rather than null, so a record without fields still gives {}.
    nlohmann::json object = nlohmann::json::object();

    // A repeated name replaces the earlier value. The text lists fields sorted by name, not in the
    // order visited.
    template <typename T>
    void Put(std::string_view name, const T& value)
    {
        object[std::string(name)] = value;
    }
};

JsonRecordWriter::JsonRecordWriter() : m_Impl(std::make_unique<Impl>()) {}
// Defined here because unique_ptr needs the complete Impl to delete it.
JsonRecordWriter::~JsonRecordWriter() = default;

void JsonRecordWriter::operator()(std::string_view name, bool value) { m_Impl->Put(name, value); }
void JsonRecordWriter::operator()(std::string_view name, std::int32_t value) { m_Impl->Put(name, value); }
void JsonRecordWriter::operator()(std::string_view name, std::int64_t value) { m_Impl->Put(name, value); }
// Widened to double, so 0.1f is written as 0.10000000149011612. A NaN is written as null, which
// JsonRecordReader skips.
void JsonRecordWriter::operator()(std::string_view name, float value) { m_Impl->Put(name, value); }
void JsonRecordWriter::operator()(std::string_view name, double value) { m_Impl->Put(name, value); }
void JsonRecordWriter::operator()(std::string_view name, const std::string& value) { m_Impl->Put(name, value); }

void JsonRecordWriter::operator()(std::string_view name, const std::vector<std::string>& value)
{
    m_Impl->Put(name, value);
}

void JsonRecordWriter::operator()(std::string_view name, const std::vector<std::int32_t>& value)
{
    m_Impl->Put(name, value);
}

void JsonRecordWriter::operator()(std::string_view name, const std::vector<float>& value)
{
    m_Impl->Put(name, value);
}

void JsonRecordWriter::AddObject(std::string_view name, const JsonRecordWriter& child)
{
    // Copies the object, so the child may be destroyed afterwards.
    m_Impl->Put(name, child.m_Impl->object);
}

std::string JsonRecordWriter::Text() const
{
    // Text fields may hold bytes that are not UTF-8; they must not make the write fail.
    return m_Impl->object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace pairwell::platform
