#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pairwell::platform {

// A record type that can be stored as JSON names its public fields once, for writing and reading:
//   template <typename Self, typename Visit>
//   static void VisitFields(Self& self, Visit& visit) { visit("m_Id", self.m_Id); ... }
template <typename T, typename Visit>
concept JsonFields = requires(T& t, Visit& v) { T::VisitFields(t, v); };

// Builds the JSON object text of a record, one field at a time.
class JsonRecordWriter {
public:
    JsonRecordWriter();
    ~JsonRecordWriter();
    JsonRecordWriter(const JsonRecordWriter&) = delete;
    JsonRecordWriter& operator=(const JsonRecordWriter&) = delete;

    void operator()(std::string_view name, bool value);
    void operator()(std::string_view name, std::int32_t value);
    void operator()(std::string_view name, std::int64_t value);
    void operator()(std::string_view name, float value);
    void operator()(std::string_view name, double value);
    void operator()(std::string_view name, const std::string& value);
    void operator()(std::string_view name, const std::vector<std::string>& value);
    void operator()(std::string_view name, const std::vector<std::int32_t>& value);
    void operator()(std::string_view name, const std::vector<float>& value);

    template <typename T>
        requires JsonFields<const T, JsonRecordWriter>
    void operator()(std::string_view name, const T& record)
    {
        JsonRecordWriter child;
        T::VisitFields(record, child);
        AddObject(name, child);
    }

    template <typename T>
        requires JsonFields<const T, JsonRecordWriter>
    static std::string Write(const T& record)
    {
        JsonRecordWriter writer;
        T::VisitFields(record, writer);
        return writer.Text();
    }

    std::string Text() const;

private:
    void AddObject(std::string_view name, const JsonRecordWriter& child);

    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

} // namespace pairwell::platform
