#pragma once
// Stored settings outside the profile: string, int and float values by key, kept in the file
// "settings.txt" in the data directory (one "key<TAB>type<TAB>value" line each, values escaped).

#include <map>
#include <string>

namespace engine {

class Settings {
  public:
    static bool HasKey(const std::string& key);
    static std::string GetString(const std::string& key, const std::string& fallback = "");
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0.f);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // Writes the settings file now (changes are also saved when set); false when it was not
    // written. A file that exists but could not be read is never written over in that run.
    static bool Save();
    // The settings file exists but could not be read (its values are unknown this run).
    static bool ReadFailed();
    // The settings as the file holds them.
    static std::string Text();
    // Replaces the settings with those of `text`, in the file's form (tests, fuzzing); nothing
    // is read or written. Malformed lines are skipped with a warning; returns how many.
    static int LoadText(const std::string& text);
    // Reads the file again (after the data directory changed).
    static void Reload();

  private:
    struct Value {
        char type;  // 's', 'i' or 'f'
        std::string text;
    };
    static std::map<std::string, Value>& Store();
    static void EnsureLoaded();
};

}  // namespace engine
