/*
 * Turns the level map's layout asset into one position per button. Load reads the text, Parse
 * walks its numbered keys, and ParsePosition checks each entry. Problems are logged and end as an
 * empty list or a substitute position, so a caller gets no error to handle.
 */
#include "game/menu/LevelItemJsonData.h"

#include <cmath>
#include <cstdlib>

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/profile/GameJson.h"
#include "game/profile/ValueText.h"

namespace game {
namespace {

// A broken entry goes this far right of the one before it.
constexpr float kFallbackStep = 255.f;

// Accepts the text only when strtof used up all of it, so "12px" fails where strtof alone would
// give 12. On failure `out` is left untouched.
bool ParseFloat(const std::string& text, float* out) {
    if (text.empty()) return false;
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // strtof also reads "inf" and "nan", which would give a button no usable place; isfinite turns
    // them away.
    if (end != text.c_str() + text.size() || !std::isfinite(value)) return false;
    *out = value;
    return true;
}

}  // namespace

std::optional<engine::Vec3> LevelItemJsonData::ParsePosition(std::string_view text) {
    const std::vector<std::string> parts = ValueText::Split(std::string(text), '|');
    if (parts.size() != 3) return std::nullopt;
    engine::Vec3 pos;
    for (int i = 0; i < 3; ++i) {
        if (!ParseFloat(parts[static_cast<size_t>(i)], &pos[i])) return std::nullopt;
    }
    return pos;
}

std::vector<engine::Vec3> LevelItemJsonData::Parse(std::string_view text) {
    std::vector<engine::Vec3> positions;
    std::string error;
    const std::optional<JsonValue> doc = GameJson::Parse(text, &error);
    if (!doc || !doc->IsObject()) {
        engine::Log::Error(std::string(kAssetName) + " is not a JSON object" +
                           (error.empty() ? "" : ": " + error));
        return positions;
    }
    const size_t count = doc->Size();
    positions.reserve(count);
    // Keys are built from the member count, not taken from the document: with just level0 and
    // level2 the count is 2, so level1 is reported missing and level2 is not read.
    for (size_t i = 0; i < count; ++i) {
        const std::string key = "level" + std::to_string(i);
        const JsonValue* entry = doc->Find(key);
        std::optional<engine::Vec3> pos = entry ? ParsePosition(entry->ToText()) : std::nullopt;
        if (!pos) {
            engine::Log::Error(std::string(kAssetName) + ": \"" + key + "\" " +
                               (entry ? "is not three numbers joined by |: \"" + entry->ToText() + "\""
                                      : std::string("is missing")));
            // After a button at (100, 20, 0), two broken entries in a row land at x = 355 and 610;
            // a broken first entry goes to the origin.
            engine::Vec3 fallback = positions.empty() ? engine::Vec3(0.f) : positions.back();
            if (!positions.empty()) fallback.x += kFallbackStep;
            pos = fallback;
        }
        positions.push_back(*pos);
    }
    return positions;
}

std::vector<engine::Vec3> LevelItemJsonData::Load() {
    const std::optional<std::string> text =
        engine::Files::ReadText(engine::Files::AssetPath(std::string(kAssetName) + ".json"));
    if (!text) {
        engine::Log::Error(std::string("the asset ") + kAssetName +
                           " is missing; the level map has no buttons");
        return {};
    }
    return Parse(*text);
}

}  // namespace game
