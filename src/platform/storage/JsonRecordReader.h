#pragma once

#include "platform/storage/JsonRecordWriter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell::platform {

// Reads the fields of a record from JSON object text. A field that is missing, or holds a value
// of another type, keeps the value the record was built with.
class JsonRecordReader {
public:
    ~JsonRecordReader();
    JsonRecordReader(JsonRecordReader&&) noexcept;
    JsonRecordReader& operator=(JsonRecordReader&&) noexcept;

    // Nothing, with a log line, when the text is not a JSON object.
    static std::optional<JsonRecordReader> Parse(std::string_view text);

    void operator()(std::string_view name, bool& value);
    void operator()(std::string_view name, std::int32_t& value);
    void operator()(std::string_view name, std::int64_t& value);
    void operator()(std::string_view name, float& value);
    void operator()(std::string_view name, double& value);
    void operator()(std::string_view name, std::string& value);
    void operator()(std::string_view name, std::vector<std::string>& value);
    void operator()(std::string_view name, std::vector<std::int32_t>& value);
    void operator()(std::string_view name, std::vector<float>& value);

    template <typename T>
        requires JsonFields<T, JsonRecordReader>
    void operator()(std::string_view name, T& record)
    {
        if (auto child = Child(name))
            T::VisitFields(record, *child);
    }

    template <typename T>
        requires JsonFields<T, JsonRecordReader>
    static std::optional<T> Read(std::string_view text)
    {
        auto reader = Parse(text);
        if (!reader)
            return std::nullopt;
        T record{};
        T::VisitFields(record, *reader);
        return record;
    }

private:
    struct Impl;
    explicit JsonRecordReader(std::unique_ptr<Impl> impl);
    std::optional<JsonRecordReader> Child(std::string_view name) const;

    std::unique_ptr<Impl> m_Impl;
};

} // namespace pairwell::platform
