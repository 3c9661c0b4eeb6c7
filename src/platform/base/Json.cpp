/*
 * Moves values between C++ fields and a JSON tree, in either direction, through one set of
 * `Transfer` methods. `Read` parses the text and walks the tree; `Write` starts from a null root
 * that the cursors fill in and then prints it. A cursor refers to its node and does not own it, so
 * the tree must outlive it. `Mismatch` is where the dialects part: it throws or returns, and after
 * a return the caller leaves the field alone.
 */
#include "platform/base/Json.h"

#include <cmath>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/base/Clock.h"
#include "platform/base/IndentedJson.h"
#include "platform/base/Strings.h"

namespace vandoria {
namespace {

/// Deeper nesting than any record has is refused, as copying or printing it would overrun the stack.
constexpr int kMaxDepth = 64;

Json Parse(std::string_view text) {
    const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
        // Thrown while parsing, so a deep text is refused before its whole tree is built; neither
        // handler below catches it.
        if (depth > kMaxDepth) throw JsonError("the JSON is nested too deeply");
        return true;
    };
    try {
        return Json::parse(text, limitDepth);
    } catch (const Json::parse_error& error) {
        // Only the position is passed on, because the library's own message can quote the input.
        throw JsonError(fmt::format("the text is not valid JSON at byte {}", error.byte));
    } catch (const Json::out_of_range&) {
        throw JsonError("the JSON holds a number that is out of range");
    }
}

std::string Print(const Json& json) {
    // Prints on one line. Bytes that are not valid UTF-8 become the replacement character; the
    // default handler would throw instead.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <class Number>
bool Fits(double number) {
    using Limits = std::numeric_limits<Number>;
    if constexpr (Limits::is_integer) {
        // The largest 64-bit integer has no exact double, but minus the smallest, 2^63, has. The
        // strict comparison keeps out 2^63 itself, which the later cast could not hold.
        return number >= static_cast<double>(Limits::min()) && number < -static_cast<double>(Limits::min());
    } else {
        // False for infinity and NaN too, so neither reaches a field.
        return std::abs(number) <= Limits::max();
    }
}

}  // namespace

std::string IndentJson(std::string_view text) {
    return Parse(text).dump(4);
}

void JsonCursor::Read(std::string_view text, JsonDialect dialect, const std::function<void(JsonCursor&)>& read) {
    Json root = Parse(text);
    // Without this a plain text such as "[1]" would pass as a record of defaults, since `Mismatch`
    // does not throw in that dialect.
    if (dialect == JsonDialect::Plain && !root.is_object()) throw JsonError("the text is not a JSON object");
    JsonCursor cursor(root, dialect, true);
    read(cursor);
}

std::string JsonCursor::Write(JsonDialect dialect, const std::function<void(JsonCursor&)>& write) {
    Json root;
    JsonCursor cursor(root, dialect, false);
    write(cursor);
    return Print(root);
}

void JsonCursor::Transfer(bool& value) {
    if (!reading) {
        node = value;
    } else if (node.is_boolean()) {
        value = node.get<bool>();
    } else if (node.is_number()) {
        // Holds in both dialects: 0 is false and any other number true.
        value = node.get<double>() != 0;
    } else if (const std::string word = node.is_string() ? ToLower(node.get<std::string>()) : "";
               dialect == JsonDialect::Serializer && (word == "true" || word == "false")) {
        value = word == "true";
    } else {
        Mismatch("true or false");
    }
}

template <class Number>
void JsonCursor::TransferNumber(Number& value) {
    if (!reading) {
        node = value;
        return;
    }
    std::optional<double> number;
    if (node.is_number()) number = node.get<double>();
    if (node.is_string() && dialect == JsonDialect::Serializer) number = ParseDouble(node.get<std::string>());
    if (!number || !Fits<Number>(*number)) return Mismatch("a number in range");
    // An integer is read directly, because a double would turn 9007199254740993 into
    // 9007199254740992. A fraction bound for an integer field is cut off: 2.9 gives 2.
    value = node.is_number_integer() ? node.get<Number>() : static_cast<Number>(*number);
}

void JsonCursor::Transfer(int32_t& value) {
    TransferNumber(value);
}

void JsonCursor::Transfer(int64_t& value) {
    TransferNumber(value);
}

void JsonCursor::Transfer(double& value) {
    TransferNumber(value);
}

void JsonCursor::Transfer(float& value) {
    if (reading) return TransferNumber(value);
    // Going through the shortest text keeps 0.66f from being written as 0.6600000262260437.
    node = ParseDouble(fmt::format("{}", value)).value_or(0);
}

void JsonCursor::Transfer(std::string& value) {
    if (!reading) {
        node = value;
    } else if (node.is_string()) {
        value = node.get<std::string>();
    } else if (dialect == JsonDialect::Serializer && (node.is_number() || node.is_boolean())) {
        value = Print(node);
    } else {
        Mismatch("a text");
    }
}

void JsonCursor::Transfer(UtcTime& value) {
    if (!reading) {
        node = FormatIsoTime(value);
    } else if (const auto time = node.is_string() ? ParseIsoTime(node.get<std::string>()) : std::nullopt) {
        value = *time;
    } else {
        Mismatch("a date and time");
    }
}

void JsonCursor::Transfer(RawJson& value) {
    if (reading) {
        // A null is kept as the text "null", where other fields would stay as they were.
        value.text = Print(node);
    } else {
        // Parsing the text again means that malformed text throws here and does not reach the
        // output.
        node = Parse(value.text);
    }
}

bool JsonCursor::IsNull() const {
    return node.is_null();
}

bool JsonCursor::OpenObject() {
    if (!reading) node = Json::object();
    if (!node.is_object()) Mismatch("an object");
    return node.is_object();
}

std::optional<size_t> JsonCursor::OpenArray(size_t sizeToWrite) {
    // When writing, the list gets its full size at once, filled with nulls, so that `Element`
    // finds each slot in place.
    if (!reading) node = Json::array_t(sizeToWrite);
    if (node.is_array()) return node.size();
    Mismatch("a list");
    return std::nullopt;
}

Json* JsonCursor::Member(std::string_view name) {
    // Creates the member as null if it is new. Adding another member may move this one, so the
    // pointer must be used before the next call.
    if (!reading) return &node[std::string(name)];

    Json* likeness = nullptr;
    for (auto& [key, member] : node.get_ref<Json::object_t&>()) {
        if (key == name) return &member;
        // An exact match returns at once; failing that, the last likeness wins. Looking for "id"
        // in {"Id":1,"ID":2} finds 2.
        if (dialect == JsonDialect::Serializer && EqualsIgnoringCase(key, name)) likeness = &member;
    }
    return likeness;
}

JsonCursor JsonCursor::Child(Json& child, std::string_view name) const {
    JsonCursor cursor(child, dialect, reading);
    // The label is a view, so the name must live as long as the cursor.
    cursor.label = name;
    return cursor;
}

JsonCursor JsonCursor::Element(size_t index) const {
    // An element takes on the label of its list, so an error names the member that holds the list.
    return Child(node[index], label);
}

void JsonCursor::ForEachMember(const std::function<void(const std::string&, JsonCursor)>& visit) {
    for (auto& [key, member] : node.get_ref<Json::object_t&>()) visit(key, Child(member, key));
}

void JsonCursor::Mismatch(std::string_view expected) const {
    // Null is let through even in the strict dialect, as it counts as absent.
    if (dialect == JsonDialect::Serializer && !node.is_null()) {
        throw JsonError(fmt::format("{} should hold {}", label, expected));
    }
}

}  // namespace vandoria
