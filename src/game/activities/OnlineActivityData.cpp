/*
 * Reads the request addresses from a JSON object into an array indexed by UrlType. A missing asset
 * or text that is not an object is logged and leaves every address empty, so GetUrl still answers.
 */
#include "game/activities/OnlineActivityData.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/profile/GameJson.h"

namespace game {
namespace {

// The order follows UrlType, whose values index both this list and urls_; a new request needs an
// entry here, a larger kCount and a larger urls_.
constexpr const char* kNames[] = {"PostPhoneInfoUrl", "GetDataStateInfoUrl", "GetUserStateUrl",
                                  "PostAwardInfoUrl", "PostUserInfoUrl"};
constexpr int kCount = 5;

}  // namespace

std::string OnlineActivityData::UrlTypeName(UrlType type) {
    const int i = static_cast<int>(type);
    // A value outside the list is given as its number, so 7 becomes "7".
    return i >= 0 && i < kCount ? kNames[i] : std::to_string(i);
}

OnlineActivityData::OnlineActivityData() : source_(std::string("Data/") + kFileName) {
    const std::optional<std::string> text =
        engine::Files::ReadText(engine::Files::AssetPath(source_ + ".json"));
    if (!text) {
        engine::Log::Warning("the asset " + source_ + " is missing; the prize activity stays on the device");
        return;
    }
    Parse(*text);
}

OnlineActivityData::OnlineActivityData(std::string_view text, std::string source)
    : source_(std::move(source)) {
    Parse(text);
}

void OnlineActivityData::Parse(std::string_view text) {
    std::string error;
    const std::optional<JsonValue> doc = GameJson::Parse(text, &error);
    if (!doc || !doc->IsObject()) {
        engine::Log::Error(source_ + " is not a JSON object" + (error.empty() ? "" : ": " + error) +
                           "; the prize activity stays on the device");
        return;
    }
    // An absent member leaves its address as the empty string.
    for (int i = 0; i < kCount; ++i)
        if (const JsonValue* v = doc->Find(kNames[i])) urls_[i] = v->ToText();
}

std::string OnlineActivityData::GetUrl(UrlType type) const {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kCount ? urls_[i] : std::string();
}

}  // namespace game
