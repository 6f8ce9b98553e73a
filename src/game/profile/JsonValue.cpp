/*
 * Holds one JSON value as a type tag plus a field for each kind of content; type_ decides which of
 * them counts. Arrays and objects share items_, and objects keep the names in keys_ at the same
 * positions, so a member must be added to both lists together. Lookup by name scans keys_ from the
 * front, which keeps insertion order but takes time in proportion to the size.
 */
#include "game/profile/JsonValue.h"

#include <utility>

#include "game/profile/ValueText.h"

namespace game {

JsonValue::JsonValue(bool value) : type_(Type::Bool), bool_(value) {}
JsonValue::JsonValue(int value) : type_(Type::Int), int_(value) {}
JsonValue::JsonValue(float value) : type_(Type::Float), float_(value) {}
// Without this overload a string literal would convert to bool. A null pointer becomes empty text,
// since std::string must not be built from null.
JsonValue::JsonValue(const char* value) : type_(Type::String), string_(value ? value : "") {}
JsonValue::JsonValue(std::string value) : type_(Type::String), string_(std::move(value)) {}

JsonValue JsonValue::MakeArray() {
    JsonValue v;
    v.type_ = Type::Array;
    return v;
}

JsonValue JsonValue::MakeObject() {
    JsonValue v;
    v.type_ = Type::Object;
    return v;
}

const std::string& JsonValue::String() const {
    // The function returns a reference, so the empty text has to outlive the call.
    static const std::string empty;
    return type_ == Type::String ? string_ : empty;
}

std::string JsonValue::ToText() const {
    switch (type_) {
        case Type::Bool:
            return bool_ ? "True" : "False";
        case Type::Int:
            return std::to_string(int_);
        case Type::Float:
            return ValueText::FloatText(float_);
        case Type::String:
            return string_;
        case Type::Null:
        case Type::Array:
        case Type::Object:
            break;
    }
    return {};
}

void JsonValue::Append(JsonValue value) {
    if (type_ == Type::Null) type_ = Type::Array;
    if (type_ != Type::Array) return;
    items_.push_back(std::move(value));
}

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (type_ != Type::Object) return nullptr;
    for (size_t i = 0; i < keys_.size(); ++i) {
        // With repeated names from AddMember the first one is found. The pointer leads into
        // items_, so adding a member to this object can leave it dangling.
        if (keys_[i] == key) return &items_[i];
    }
    return nullptr;
}

JsonValue* JsonValue::Find(std::string_view key) {
    return const_cast<JsonValue*>(static_cast<const JsonValue*>(this)->Find(key));
}

void JsonValue::Set(std::string_view key, JsonValue value) {
    if (type_ == Type::Null) type_ = Type::Object;
    if (type_ != Type::Object) return;
    if (JsonValue* existing = Find(key)) {
        *existing = std::move(value);
        return;
    }
    keys_.emplace_back(key);
    items_.push_back(std::move(value));
}

void JsonValue::AddMember(std::string key, JsonValue value) {
    if (type_ == Type::Null) type_ = Type::Object;
    if (type_ != Type::Object) return;
    keys_.push_back(std::move(key));
    items_.push_back(std::move(value));
}

// Types must match, so integer 1 differs from float 1. Member order counts too: {"a":1,"b":2} is
// not equal to {"b":2,"a":1}.
bool JsonValue::operator==(const JsonValue& other) const {
    if (type_ != other.type_) return false;
    switch (type_) {
        case Type::Null:
            return true;
        case Type::Bool:
            return bool_ == other.bool_;
        case Type::Int:
            return int_ == other.int_;
        case Type::Float:
            return float_ == other.float_;
        case Type::String:
            return string_ == other.string_;
        case Type::Array:
        case Type::Object:
            return keys_ == other.keys_ && items_ == other.items_;
    }
    return false;
}

}  // namespace game
