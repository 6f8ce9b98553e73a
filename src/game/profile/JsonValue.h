#pragma once
// One value of the game's JSON dialect: null, boolean, 32-bit integer, 32-bit float, text, array
// or object. Objects keep their members in insertion order so a saved profile reads like its
// template.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class JsonValue {
  public:
    enum class Type { Null, Bool, Int, Float, String, Array, Object };

    // A null value.
    JsonValue() = default;
    JsonValue(bool value);
    JsonValue(int value);
    JsonValue(float value);
    JsonValue(const char* value);
    JsonValue(std::string value);
    // An empty array or object.
    static JsonValue MakeArray();
    static JsonValue MakeObject();

    Type GetType() const { return type_; }
    bool IsNull() const { return type_ == Type::Null; }
    bool IsBool() const { return type_ == Type::Bool; }
    bool IsInt() const { return type_ == Type::Int; }
    bool IsFloat() const { return type_ == Type::Float; }
    bool IsString() const { return type_ == Type::String; }
    bool IsArray() const { return type_ == Type::Array; }
    bool IsObject() const { return type_ == Type::Object; }

    // The stored scalar; the type's zero when the value holds another type.
    bool Bool() const { return type_ == Type::Bool && bool_; }
    int32_t Int() const { return type_ == Type::Int ? int_ : 0; }
    float Float() const { return type_ == Type::Float ? float_ : 0.f; }
    // The stored text; empty for other types.
    const std::string& String() const;

    // The value's plain text form, as readers of text-parsed keys see it: integers in decimal,
    // floats in their shortest form, "True"/"False", text as is, "" for null, arrays and objects.
    std::string ToText() const;

    // Array elements and object values, in order.
    size_t Size() const { return items_.size(); }
    const JsonValue& At(size_t index) const { return items_[index]; }
    JsonValue& At(size_t index) { return items_[index]; }
    // Appends to an array (turning a null value into an array first); no effect on other types.
    void Append(JsonValue value);

    // Object members; names are parallel to the values of At().
    const std::string& KeyAt(size_t index) const { return keys_[index]; }
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    // The member, or nullptr when absent (or when this is not an object).
    const JsonValue* Find(std::string_view key) const;
    JsonValue* Find(std::string_view key);
    // Sets a member, adding it at the end when absent (turning a null value into an object
    // first); no effect on other types.
    void Set(std::string_view key, JsonValue value);
    // Appends a member without looking for one of the same name (for readers that keep their
    // own index of names); no effect on values other than objects and null.
    void AddMember(std::string key, JsonValue value);

    bool operator==(const JsonValue& other) const;

  private:
    Type type_ = Type::Null;
    bool bool_ = false;
    int32_t int_ = 0;
    float float_ = 0.f;
    std::string string_;
    std::vector<std::string> keys_;
    std::vector<JsonValue> items_;
};

}  // namespace game
