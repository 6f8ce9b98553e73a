#pragma once
// A JSON store kept the way the profile is: the file `name` in the root data directory holds one
// line of Base64 of the DES-enciphered JSON, and the text asset "Data/<name>" is its defaults
// template. Used by the player profile and the prize-exchange store.
//
// A stored file that cannot be deciphered or decoded is never overwritten: it is moved aside to
// "<name>.unreadable" (and the player told) before the template takes its place. A stored file
// that could not be read at all (an I/O error, no permission) is not a first run: it stays where
// it is, play goes on from the template, and nothing is saved over it in that run.

#include <optional>
#include <string>
#include <string_view>

#include "game/profile/JsonValue.h"

namespace game {

class CipherJsonFile {
  public:
    // Suffix of a stored file that had to be set aside.
    static constexpr const char* kUnreadableSuffix = ".unreadable";

    struct LoadResult {
        // The stored object (or a copy of the template on a first run).
        JsonValue live = JsonValue::MakeObject();
        // The decoded template; an empty object when the template is missing or broken.
        JsonValue defaults = JsonValue::MakeObject();
        // True when the stored file was absent, empty or "null" and the template took its place.
        bool firstRun = false;
        // The name the unusable stored file was moved to, or "".
        std::string keptAside;
        // False when the stored file could not be read, or was unusable and could not be moved
        // aside: saving would destroy it.
        bool canSave = true;
        // Why saving is refused (when !canSave), as the player is told.
        std::string saveRefusal;
    };

    // Loads the store `name`: the stored file when usable, else the template (written back
    // enciphered as the new stored file).
    static LoadResult Load(const std::string& name);
    // Replaces the stored file with the enciphered JSON of `live`; a failure is reported to the
    // player (engine::Notices).
    static bool Save(const std::string& name, const JsonValue& live);

    // The template asset "Data/<name>", decoded; nothing (with a log line) when missing or broken.
    static std::optional<JsonValue> LoadTemplate(const std::string& name);
    // One stored line → JSON object; nothing when it is not Base64, does not decipher under
    // `keyText` or is not a JSON object. `*reason` says which.
    static std::optional<JsonValue> DecodeLine(std::string_view line, std::string_view keyText,
                                               std::string* reason = nullptr);
    // JSON object → one stored line.
    static std::string EncodeLine(const JsonValue& value, std::string_view keyText);
};

}  // namespace game
