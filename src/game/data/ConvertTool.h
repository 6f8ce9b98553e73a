#pragma once
// Turns cell text into numbers, lists and vectors and back. Shared by the tables and the profile.
// "No list" (an empty or absent cell) is std::nullopt; an empty list is a present, empty vector.

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Math.h"

namespace game {

class ConvertTool {
  public:
    // Integer parse: decimal digits with an optional sign, blanks allowed at both ends; false when
    // the text is not such a number or does not fit in 32 bits.
    static bool TryParseInt(std::string_view text, int& out);
    // 64-bit form of TryParseInt (tick counts).
    static bool TryParseInt64(std::string_view text, long long& out);
    // Float parse with "." as decimal point, optional sign and exponent, blanks allowed at both
    // ends; infinities and NaN are refused so no table can feed them to the game.
    static bool TryParseFloat(std::string_view text, float& out);
    // Boolean parse: "true" or "false" in any letter case, blanks allowed at both ends.
    static bool TryParseBool(std::string_view text, bool& out);

    // One piece of a list converted to T (text pieces are kept as they are).
    template <typename T>
    static bool TryConvert(std::string_view piece, T& out);

    // The text form of one element: decimal integers, floats in the shortest text that reads
    // back to the same value (0.5, 1), "True"/"False", text unchanged.
    template <typename T>
    static std::string ToText(const T& value);

    // Splits `str` at every `split` (empty pieces kept) and converts each piece. An empty text
    // gives no list. A piece that is not a valid T becomes T{} and is named in `badPieces` when
    // given, otherwise in a warning line.
    template <typename T>
    static std::optional<std::vector<T>> StringToAnyTypeArray(std::string_view str, char split,
                                                              std::vector<std::string>* badPieces = nullptr);
    // Same as StringToAnyTypeArray (lists and arrays are both vectors here).
    template <typename T>
    static std::optional<std::vector<T>> StringToAnyTypeList(std::string_view str, char split,
                                                             std::vector<std::string>* badPieces = nullptr) {
        return StringToAnyTypeArray<T>(str, split, badPieces);
    }

    // The elements' text forms joined by `split`; no list gives no text, an empty list "".
    template <typename T>
    static std::optional<std::string> AnyTypeArrayToString(const std::optional<std::vector<T>>& array,
                                                           std::string_view split);
    template <typename T>
    static std::string AnyTypeArrayToString(const std::vector<T>& array, std::string_view split);
    // Same as AnyTypeArrayToString.
    template <typename T>
    static std::string AnyTypeListToString(const std::vector<T>& list, std::string_view split) {
        return AnyTypeArrayToString(list, split);
    }

    // The elements' text forms.
    template <typename T>
    static std::vector<std::string> AnyTypeArrayToStringArray(const std::vector<T>& array);
    // A copy of the elements as a list.
    template <typename T>
    static std::vector<T> AnyTypeArrayToList(const std::vector<T>& array) {
        return array;
    }
    // A new array with `item` appended; no array gives a one-element array.
    template <typename T>
    static std::vector<T> AnyTypeArrayAddItem(const std::optional<std::vector<T>>& array, const T& item);
    // True when some element equals `item`.
    template <typename T>
    static bool AnyTypeArrayContainItem(const std::vector<T>& array, const T& item) {
        return std::find(array.begin(), array.end(), item) != array.end();
    }
    // A new array without the elements equal to `item`.
    template <typename T>
    static std::vector<T> AnyTypeArrayRemoveItem(const std::vector<T>& array, const T& item);
    // A new array without the element at `index`; an index outside the array gives a plain copy
    // and a warning line.
    template <typename T>
    static std::vector<T> AnyTypeArrayRemoveItemByIndex(const std::vector<T>& array, int index);
    // Removes the first element equal to `item`, in place.
    template <typename T>
    static void AnyTypeListRemoveItem(std::vector<T>& list, const T& item);

    // Three floats split at `split`, optionally written inside brackets: "(1,2.5,-3)". Missing or
    // malformed components read as 0 with a warning line.
    static engine::Vec3 StringToVector3(std::string_view str, char split, bool haveBrackets);
    // Bracketed vectors separated by `split`, their components by `vectorSplit`; empty → no list.
    static std::optional<std::vector<engine::Vec3>> StringToVector3Array(std::string_view str, char split,
                                                                         char vectorSplit);
    // Two-component form of StringToVector3.
    static engine::Vec2 StringToVector2(std::string_view str, char split, bool haveBrackets);
    // "key:value" pairs split at `splite`, after cutting everything up to the first `leftTirm`
    // and from the last `rightTirm` (a zero character cuts nothing). A later key overwrites an
    // earlier one; a piece without ":" is skipped with a warning line.
    static std::unordered_map<std::string, std::string> ToDictionary(std::string_view content, char splite,
                                                                     char leftTirm, char rightTirm);

    // Splits at every `split`, keeping empty pieces ("" gives one empty piece).
    static std::vector<std::string_view> Split(std::string_view str, char split);
    // `str` without white space at both ends.
    static std::string_view Trim(std::string_view str);

  private:
    static void WarnBadPiece(std::string_view piece);
    static void Warn(const std::string& text);
};

template <typename T>
bool ConvertTool::TryConvert(std::string_view piece, T& out) {
    if constexpr (std::is_same_v<T, std::string>) {
        out.assign(piece);
        return true;
    } else if constexpr (std::is_same_v<T, int>) {
        return TryParseInt(piece, out);
    } else if constexpr (std::is_same_v<T, long long>) {
        return TryParseInt64(piece, out);
    } else if constexpr (std::is_same_v<T, float>) {
        return TryParseFloat(piece, out);
    } else if constexpr (std::is_same_v<T, double>) {
        float f = 0.f;
        bool ok = TryParseFloat(piece, f);
        out = f;
        return ok;
    } else if constexpr (std::is_same_v<T, bool>) {
        return TryParseBool(piece, out);
    } else {
        static_assert(sizeof(T) == 0, "ConvertTool handles int, long long, float, double, bool and text");
    }
}

template <typename T>
std::string ConvertTool::ToText(const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, value);
        return std::string(buf, r.ptr);
    }
}

template <typename T>
std::optional<std::vector<T>> ConvertTool::StringToAnyTypeArray(std::string_view str, char split,
                                                                std::vector<std::string>* badPieces) {
    if (str.empty()) return std::nullopt;
    std::vector<T> result;
    for (std::string_view piece : Split(str, split)) {
        T value{};
        if (!TryConvert(piece, value)) {
            value = T{};
            if (badPieces) {
                badPieces->emplace_back(piece);
            } else {
                WarnBadPiece(piece);
            }
        }
        result.push_back(std::move(value));
    }
    return result;
}

template <typename T>
std::optional<std::string> ConvertTool::AnyTypeArrayToString(const std::optional<std::vector<T>>& array,
                                                             std::string_view split) {
    if (!array) return std::nullopt;
    return AnyTypeArrayToString(*array, split);
}

template <typename T>
std::string ConvertTool::AnyTypeArrayToString(const std::vector<T>& array, std::string_view split) {
    std::string out;
    for (size_t i = 0; i < array.size(); ++i) {
        if (i > 0) out.append(split);
        out += ToText(array[i]);
    }
    return out;
}

template <typename T>
std::vector<std::string> ConvertTool::AnyTypeArrayToStringArray(const std::vector<T>& array) {
    std::vector<std::string> out;
    out.reserve(array.size());
    for (const T& v : array) out.push_back(ToText(v));
    return out;
}

template <typename T>
std::vector<T> ConvertTool::AnyTypeArrayAddItem(const std::optional<std::vector<T>>& array, const T& item) {
    std::vector<T> out = array ? *array : std::vector<T>{};
    out.push_back(item);
    return out;
}

template <typename T>
std::vector<T> ConvertTool::AnyTypeArrayRemoveItem(const std::vector<T>& array, const T& item) {
    std::vector<T> out;
    for (const T& v : array) {
        if (!(v == item)) out.push_back(v);
    }
    return out;
}

template <typename T>
std::vector<T> ConvertTool::AnyTypeArrayRemoveItemByIndex(const std::vector<T>& array, int index) {
    std::vector<T> out = array;
    if (index < 0 || index >= static_cast<int>(out.size())) {
        Warn("ConvertTool: index " + std::to_string(index) + " is outside an array of " +
             std::to_string(out.size()) + "; nothing removed");
        return out;
    }
    out.erase(out.begin() + index);
    return out;
}

template <typename T>
void ConvertTool::AnyTypeListRemoveItem(std::vector<T>& list, const T& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

}  // namespace game
