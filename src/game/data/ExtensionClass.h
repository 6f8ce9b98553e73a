#pragma once
// Small conversions used all over the game: the strict "true" test and typed reads from decoded
// key/value objects.

#include <any>
#include <string>
#include <string_view>
#include <unordered_map>

namespace game {

class ExtensionClass {
  public:
    // A decoded object: member name → value of any type (an empty value stands for null).
    using ObjectMap = std::unordered_map<std::string, std::any>;

    // True exactly for the text "true" (case-sensitive: "True" is false).
    static bool ToBool(std::string_view value) { return value == "true"; }
    // True exactly for 1.
    static bool ToBool(int value) { return value == 1; }

    // The value under `key` when it holds exactly a T (no conversion), else T{}. An absent key
    // logs "Can't find key <key>", a value of another type logs "Invalid type"; a missing map or a
    // null value gives T{} silently. `useDefaultIfNotExist` does not change any of this.
    template <typename T>
    static T Get(const ObjectMap* map, const std::string& key, bool useDefaultIfNotExist);

  private:
    static void WarnMissing(const std::string& key);
    static void WarnType();
};

template <typename T>
T ExtensionClass::Get(const ObjectMap* map, const std::string& key, bool /*useDefaultIfNotExist*/) {
    if (!map) return T{};
    auto it = map->find(key);
    if (it == map->end()) {
        WarnMissing(key);
        return T{};
    }
    if (!it->second.has_value()) return T{};
    if (const T* v = std::any_cast<T>(&it->second)) return *v;
    WarnType();
    return T{};
}

}  // namespace game
