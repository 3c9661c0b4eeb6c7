#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vandoria {

/// A JSON tree whose objects keep their order. Only code that handles free-form JSON needs its definition; a record
/// lists its fields once, for reading and writing alike:
///
///     void Describe(JsonCursor& json) { json("teamName", teamName)("selectedTeam", selectedTeam); }
using Json = nlohmann::ordered_json;

/// In both dialects an unknown member is ignored, and a missing or null one leaves its field as it was.
enum class JsonDialect {
    /// For plain records. Names match exactly, a value of the wrong kind is passed over, and nothing is written as
    /// null: an absent field is written as its default.
    Plain,
    /// For the backend's replies and requests. Names match in any case, scalars convert to and from text, any other
    /// value of the wrong kind is an error, and an absent field is written as null.
    Serializer,
};

/// Says what is wrong and in which member, but never quotes the text, which may hold a secret.
class JsonError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Any JSON value, kept as its text.
struct RawJson {
    std::string text = "null";
};

/// A place in a JSON tree that is being read into, or written from, a value.
class JsonCursor {
public:
    JsonCursor(Json& node, JsonDialect dialect, bool reading) : node(node), dialect(dialect), reading(reading) {}

    bool IsReading() const { return reading; }

    template <class T>
    JsonCursor& operator()(std::string_view name, T& field) {
        if (Json* member = Member(name)) Child(*member, name).Transfer(field);
        return *this;
    }

    void Transfer(bool& value);
    void Transfer(int32_t& value);
    void Transfer(int64_t& value);
    void Transfer(float& value);
    void Transfer(double& value);
    void Transfer(std::string& value);
    void Transfer(std::chrono::sys_time<std::chrono::milliseconds>& value);
    void Transfer(RawJson& value);

    /// An enumeration travels as its number.
    template <class Enum>
    requires std::is_enum_v<Enum>
    void Transfer(Enum& value) {
        auto number = static_cast<int32_t>(value);
        Transfer(number);
        if (reading) value = static_cast<Enum>(number);
    }

    template <class Record>
    requires requires(Record& record, JsonCursor& json) { record.Describe(json); }
    void Transfer(Record& record) {
        if (OpenObject()) record.Describe(*this);
    }

    template <class T>
    void Transfer(std::vector<T>& list) {
        const std::optional<size_t> count = OpenArray(list.size());
        if (!count) return;
        if (reading) list = std::vector<T>(*count);
        for (size_t i = 0; i < *count; ++i) Element(i).Transfer(list[i]);
    }

    template <class T>
    void Transfer(std::map<std::string, T>& map) {
        if (!OpenObject()) return;
        if (reading) {
            map.clear();
            ForEachMember([&](const std::string& name, JsonCursor member) { member.Transfer(map[name]); });
        } else {
            for (auto& [name, value] : map) (*this)(name, value);
        }
    }

    template <class T>
    void Transfer(std::optional<T>& value) {
        if (reading && !IsNull()) value.emplace();
        TransferIfPresent(value ? &*value : nullptr);
    }

    template <class T>
    void Transfer(std::shared_ptr<T>& value) {
        if (reading && !IsNull()) value = std::make_shared<T>();
        TransferIfPresent(value.get());
    }

    /// Parses `text` and lets `read` walk it. Throws `JsonError`.
    static void Read(std::string_view text, JsonDialect dialect, const std::function<void(JsonCursor&)>& read);
    static std::string Write(JsonDialect dialect, const std::function<void(JsonCursor&)>& write);

private:
    template <class T>
    void TransferIfPresent(T* value) {
        if (value) return Transfer(*value);
        if (T standIn{}; !reading && dialect == JsonDialect::Plain) Transfer(standIn);
    }

    bool IsNull() const;
    bool OpenObject();
    std::optional<size_t> OpenArray(size_t sizeToWrite);
    Json* Member(std::string_view name);
    JsonCursor Child(Json& child, std::string_view name) const;
    JsonCursor Element(size_t index) const;
    void ForEachMember(const std::function<void(const std::string&, JsonCursor)>& visit);
    template <class Number>
    void TransferNumber(Number& value);
    void Mismatch(std::string_view expected) const;

    Json& node;
    JsonDialect dialect;
    bool reading;
    std::string_view label = "the text";
};

template <class T>
std::string ToJson(const T& value, JsonDialect dialect = JsonDialect::Serializer) {
    // One `Describe` serves both directions, so it cannot be const; writing changes nothing.
    return JsonCursor::Write(dialect, [&](JsonCursor& json) { json.Transfer(const_cast<T&>(value)); });
}

/// Throws `JsonError`.
template <class T>
T FromJson(std::string_view text, JsonDialect dialect = JsonDialect::Serializer) {
    T value{};
    JsonCursor::Read(text, dialect, [&](JsonCursor& json) { json.Transfer(value); });
    return value;
}

template <class T>
std::optional<T> TryFromJson(std::string_view text, JsonDialect dialect = JsonDialect::Serializer) {
    try {
        return FromJson<T>(text, dialect);
    } catch (const JsonError&) {
        return std::nullopt;
    }
}

}  // namespace vandoria
