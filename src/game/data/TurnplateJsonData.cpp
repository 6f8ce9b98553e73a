/*
 * Holds the wheel's settings as a JSON object in memory and works out waits, spin count and
 * weights from it on each call. Both constructors end in Parse, which replaces the whole document
 * or empties it on bad input. Nothing derived is cached, so a value changed through SetProperty
 * shows in the next getter call. Bad numbers are turned into 0 instead of stopping the caller.
 */
#include "game/data/TurnplateJsonData.h"

#include <algorithm>

#include "engine/Files.h"
#include "engine/Log.h"
#include "game/profile/GameJson.h"
#include "game/profile/JsonValue.h"
#include "game/profile/ValueText.h"

namespace game {
namespace {

// A whole number from a value's text form; `fallback` when it is none.
int IntOf(const std::string& text, int fallback) {
    const std::optional<int32_t> v = ValueText::ParseInt(text);
    return v ? static_cast<int>(*v) : fallback;
}

}  // namespace

// The document must exist before InitData runs, because InitData and Parse assign through the
// pointer and do not allocate it.
TurnplateJsonData::TurnplateJsonData() : doc_(std::make_unique<JsonValue>(JsonValue::MakeObject())) {
    InitData(kFileName);
}

TurnplateJsonData::TurnplateJsonData(std::string_view text, std::string source)
    : doc_(std::make_unique<JsonValue>(JsonValue::MakeObject())), source_(std::move(source)) {
    Parse(text);
}

// Defined here, where JsonValue is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
TurnplateJsonData::~TurnplateJsonData() = default;

void TurnplateJsonData::InitData(const std::string& fileName) {
    source_ = "Data/" + fileName;
    *doc_ = JsonValue::MakeObject();
    const std::optional<std::string> text =
        engine::Files::ReadText(engine::Files::AssetPath(source_ + ".json"));
    if (!text) {
        engine::Log::Error("the asset " + source_ + " is missing; the lucky wheel has no spins");
        return;
    }
    Parse(*text);
}

void TurnplateJsonData::Parse(std::string_view text) {
    std::string error;
    std::optional<JsonValue> doc = GameJson::Parse(text, &error);
    // The root has to be an object, since the lookups and setters address it by member name.
    if (!doc || !doc->IsObject()) {
        engine::Log::Error(source_ + " is not a JSON object" + (error.empty() ? "" : ": " + error) +
                           "; the lucky wheel has no spins");
        *doc_ = JsonValue::MakeObject();
        return;
    }
    *doc_ = std::move(*doc);
}

// The result points into the document, so use it before the document is changed or reloaded.
const JsonValue* TurnplateJsonData::Member(const std::string& key) const {
    const JsonValue* v = doc_->Find(key);
    if (!v) engine::Log::Warning(source_ + ": no \"" + key + "\"");
    return v;
}

std::string TurnplateJsonData::GetProperty(const std::string& key) const {
    const JsonValue* v = Member(key);
    return v ? v->ToText() : "";
}

std::string TurnplateJsonData::GetProperty(const std::string& key, const std::string& subKey) const {
    const JsonValue* v = Member(key);
    // A missing subKey, or a key that holds no object, gives "" silently; only a missing key is
    // warned about, in Member.
    const JsonValue* sub = v && v->IsObject() ? v->Find(subKey) : nullptr;
    return sub ? sub->ToText() : "";
}

void TurnplateJsonData::SetProperty(const std::string& key, const std::string& value) {
    // Stored as JSON text even for numbers, which the getters accept because they parse the text
    // form. Only the copy in memory changes.
    doc_->Set(key, JsonValue(value));
}

void TurnplateJsonData::SetProperty(const std::string& key, const std::string& subKey,
                                    const std::string& value) {
    JsonValue* v = doc_->Find(key);
    if (!v || !v->IsObject()) {
        // A member that is not an object is overwritten, losing its old value. The pointer is then
        // looked up again because the earlier one was null or referred to that old value.
        doc_->Set(key, JsonValue::MakeObject());
        v = doc_->Find(key);
    }
    v->Set(subKey, JsonValue(value));
}

std::vector<int> TurnplateJsonData::GetIntervalTime() const {
    std::vector<int> out;
    const std::string text = GetProperty("IntervalTime");
    if (text.empty()) return out;
    for (const std::string& part : ValueText::Split(text, '|')) {
        const int v = IntOf(part, -1);
        if (v < 0) engine::Log::Warning(source_ + ": the wait \"" + part + "\" in IntervalTime counts as 0");
        // A bad entry still takes its place, so later waits keep their positions: "10|x|30" gives
        // 10, 0, 30.
        out.push_back(std::max(v, 0));
    }
    return out;
}

int TurnplateJsonData::GetIntervalSecond(int used) const {
    const std::vector<int> waits = GetIntervalTime();
    if (waits.empty()) return 0;
    const size_t i = static_cast<size_t>(std::max(used, 0));
    // With waits 10, 20, 30, a `used` of 0 gives 10, 2 gives 30, and 5 also gives 30. Negative
    // values are treated as 0.
    return i < waits.size() ? waits[i] : waits.back();
}

int TurnplateJsonData::GetTotalTime() const {
    const std::string text = GetProperty("TotalTime");
    const int total = IntOf(text, -1);
    if (total < 0) {
        // An absent member was already reported by Member, so only text that is present but
        // unusable is logged here.
        if (!text.empty())
            engine::Log::Warning(source_ + ": TotalTime \"" + text + "\" is no count; no spins");
        return 0;
    }
    return total;
}

std::vector<int> TurnplateJsonData::GetProbability(bool money) const {
    const char* key = money ? "MoneyProbability" : "NoMoneyProbability";
    std::vector<int> out;
    const JsonValue* list = Member(key);
    if (!list) return out;
    if (!list->IsArray()) {
        engine::Log::Warning(source_ + ": " + key + " is not a list; every weight counts as 0");
        // Callers get an empty list here, not a list of zeros, so they must not assume one entry
        // per sector.
        return out;
    }
    for (size_t i = 0; i < list->Size(); ++i) {
        const int w = IntOf(list->At(i).ToText(), -1);
        if (w < 0)
            engine::Log::Warning(source_ + ": weight " + std::to_string(i) + " of " + key + " (\"" +
                                 list->At(i).ToText() + "\") counts as 0");
        // Entry i of the result stays entry i of the JSON list: [5, "x", -2] becomes 5, 0, 0.
        out.push_back(std::max(w, 0));
    }
    return out;
}

}  // namespace game
