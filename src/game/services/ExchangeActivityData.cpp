/*
 * Holds the exchange activity's settings and prizes as two JSON trees: the live data, which is
 * read, changed and saved, and the defaults, which fill its gaps. Reads go through Value or
 * Object, which copy a missing entry from the defaults into the live tree, so even a getter can
 * change what SaveData later writes. Typed accessors convert the stored text and fall back to
 * zero, false or empty. SendAwardInfo builds a prize report and posts it, or only notes it when
 * the activity is offline.
 */
#include "game/services/ExchangeActivityData.h"

#include <algorithm>
#include <utility>

#include "engine/Http.h"
#include "engine/Log.h"
#include "engine/Notices.h"
#include "game/data/ConvertTool.h"
#include "game/profile/CipherJsonFile.h"
#include "game/profile/GameJson.h"
#include "game/services/PlatformSetting.h"

namespace game {
namespace {

// A single static null lets Value return a reference even when the key exists nowhere.
const JsonValue& NullValue() {
    static const JsonValue null;
    return null;
}

// UrlTypeName indexes this table by the enum's number, so the order must match UrlType and the
// bound there must match the length.
constexpr const char* kUrlNames[] = {"PostPhoneInfoUrl", "GetDataStateInfoUrl", "GetUserStateUrl",
                                     "PostAwardInfoUrl", "PostUserInfoUrl"};

// The members of `extra` added to the object `base` (both JSON object texts); `base` alone when
// `extra` is not an object.
std::string CombineJson(const std::string& base, const std::string& extra) {
    auto merged = GameJson::Parse(base);
    // An unreadable base counts as an empty object, so the members of extra still get through.
    if (!merged || !merged->IsObject()) merged = JsonValue::MakeObject();
    if (auto more = GameJson::Parse(extra); more && more->IsObject())
        for (size_t i = 0; i < more->Size(); ++i) merged->Set(more->KeyAt(i), more->At(i));
    return GameJson::Write(*merged);
}

}  // namespace

std::unique_ptr<ExchangeActivityData>& ExchangeActivityData::Slot() {
    static std::unique_ptr<ExchangeActivityData> slot;
    return slot;
}

ExchangeActivityData& ExchangeActivityData::Instance() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<ExchangeActivityData>();
    return *slot;
}

// The previous object is destroyed here, which cancels its requests and leaves earlier references
// from Instance() dangling. Passing null makes the next Instance() call load the file afresh.
void ExchangeActivityData::ResetInstance(std::unique_ptr<ExchangeActivityData> replacement) {
    Slot() = std::move(replacement);
}

ExchangeActivityData::ExchangeActivityData() {
    InitData(DataFileName);
}

ExchangeActivityData::ExchangeActivityData(JsonValue live, JsonValue defaults)
    : live_(std::move(live)), defaults_(std::move(defaults)) {
    // Both trees must be objects, since the lookups and writes below work by member name.
    if (!live_.IsObject()) live_ = JsonValue::MakeObject();
    if (!defaults_.IsObject()) defaults_ = JsonValue::MakeObject();
}

ExchangeActivityData::~ExchangeActivityData() {
    // The answer callbacks capture this, so requests still under way are cancelled before the
    // object goes.
    for (auto& r : pending_) r->Cancel();
}

std::string ExchangeActivityData::UrlTypeName(UrlType type) {
    int i = static_cast<int>(type);
    return i >= 0 && i < 5 ? kUrlNames[i] : "";
}

void ExchangeActivityData::InitData(const std::string& fileName) {
    CipherJsonFile::LoadResult loaded = CipherJsonFile::Load(fileName);
    fileName_ = fileName;
    live_ = std::move(loaded.live);
    defaults_ = std::move(loaded.defaults);
    canSave_ = loaded.canSave;
    saveRefusal_ = std::move(loaded.saveRefusal);
}

bool ExchangeActivityData::SaveData() {
    // The load decides whether saving is allowed. When it is not, the reason kept from the load is
    // reported and the file is left untouched.
    if (!canSave_) {
        engine::Notices::ReportNotStored(saveRefusal_);
        return false;
    }
    return CipherJsonFile::Save(fileName_, live_);
}

// A key present in the live tree wins, whatever its type. Otherwise the default is copied in and
// looked up again, so the reference returned points into the live tree and not into the defaults.
const JsonValue& ExchangeActivityData::Value(const std::string& key) {
    if (const JsonValue* v = live_.Find(key)) return *v;
    if (const JsonValue* d = defaults_.Find(key)) {
        live_.Set(key, *d);
        return *live_.Find(key);
    }
    return NullValue();
}

// Never returns null: a missing or non-object entry is replaced by the default object, or by an
// empty one if there is none. The warning is kept for a real value being overwritten; a missing or
// null entry is replaced silently.
JsonValue* ExchangeActivityData::Object(const std::string& key) {
    JsonValue* object = live_.Find(key);
    if (!object || !object->IsObject()) {
        const JsonValue* d = defaults_.Find(key);
        if (object && !object->IsNull())
            engine::Log::Warning("ExchangeActivityData: \"" + key +
                                 "\" is not an object; the template's is used");
        live_.Set(key, d && d->IsObject() ? *d : JsonValue::MakeObject());
        object = live_.Find(key);
    }
    return object;
}

JsonValue ExchangeActivityData::GetProperty(const std::string& keyName) {
    return Value(keyName);
}

JsonValue ExchangeActivityData::GetProperty(const std::string& keyName, const std::string& secondKeyName) {
    JsonValue* object = Object(keyName);
    if (const JsonValue* v = object->Find(secondKeyName)) return *v;
    // Reached when the live object exists but lacks this member, as with data saved before the
    // template gained it. Just that member is filled in, and its siblings keep their live values.
    const JsonValue* d = defaults_.Find(keyName);
    if (d && d->IsObject()) {
        if (const JsonValue* member = d->Find(secondKeyName)) {
            object->Set(secondKeyName, *member);
            return *member;
        }
    }
    return JsonValue();
}

void ExchangeActivityData::SetProperty(const std::string& keyName, JsonValue value) {
    live_.Set(keyName, std::move(value));
}

void ExchangeActivityData::SetProperty(const std::string& keyName, const std::string& secondKeyName,
                                       JsonValue value) {
    // Object creates the parent if needed, so a nested write works on a key that was absent.
    Object(keyName)->Set(secondKeyName, std::move(value));
}

std::string ExchangeActivityData::GetTimeString() {
    return Value("DataTime").ToText();
}

// Prizes are read from the keys Item1 up to kItemCount. One that is not an object is logged and
// left out, so a position in the result need not match the item number; use awardId to identify a
// prize.
std::vector<ExchangeActivityData::DataStruct> ExchangeActivityData::GetItemList() {
    std::vector<DataStruct> items;
    for (int i = 1; i <= kItemCount; ++i) {
        std::string key = "Item" + std::to_string(i);
        const JsonValue& item = Value(key);
        if (!item.IsObject()) {
            engine::Log::Error("ExchangeActivityData: the prize " + key + " is missing; it is not offered");
            continue;
        }
        auto text = [&](const char* member) {
            const JsonValue* v = item.Find(member);
            return v ? v->ToText() : std::string();
        };
        auto number = [&](const char* member) {
            int n = 0;
            std::string t = text(member);
            // A bad number costs only this field: it becomes 0 with a warning, and the prize stays
            // in the list.
            if (!ConvertTool::TryParseInt(t, n)) {
                engine::Log::Warning("ExchangeActivityData: " + key + "/" + member + " \"" + t +
                                     "\" is not a whole number; reading 0");
                n = 0;
            }
            return n;
        };
        auto flag = [&](const char* member) {
            bool b = false;
            std::string t = text(member);
            if (!ConvertTool::TryParseBool(t, b)) {
                engine::Log::Warning("ExchangeActivityData: " + key + "/" + member + " \"" + t +
                                     "\" is not True or False; reading False");
                b = false;
            }
            return b;
        };
        DataStruct d;
        d.isTrueGift = flag("IsTrueGift");
        d.awardId = number("AwardId");
        d.name = text("Name");
        d.price = number("Price");
        d.rest = number("Rest");
        d.award = text("Award");
        d.isGet = flag("IsGet");
        items.push_back(std::move(d));
    }
    return items;
}

// Finds the prize by award id, not by position, and overwrites all its fields in the live tree.
// The change is in memory until SaveData is called. If two prizes share an id, the first one is
// written.
bool ExchangeActivityData::SetItemData(const DataStruct& data) {
    for (int i = 1; i <= kItemCount; ++i) {
        std::string key = "Item" + std::to_string(i);
        const JsonValue& item = Value(key);
        const JsonValue* id = item.IsObject() ? item.Find("AwardId") : nullptr;
        int stored = 0;
        // Skips an entry that is missing, has no id or has an unreadable one, as well as one whose
        // id differs.
        if (!id || !ConvertTool::TryParseInt(id->ToText(), stored) || stored != data.awardId) continue;
        // Stored as text, the way the template holds them.
        SetProperty(key, "IsTrueGift", JsonValue(ConvertTool::ToText(data.isTrueGift)));
        SetProperty(key, "AwardId", JsonValue(std::to_string(data.awardId)));
        SetProperty(key, "Name", JsonValue(data.name));
        SetProperty(key, "Price", JsonValue(std::to_string(data.price)));
        SetProperty(key, "Rest", JsonValue(std::to_string(data.rest)));
        SetProperty(key, "Award", JsonValue(data.award));
        SetProperty(key, "IsGet", JsonValue(ConvertTool::ToText(data.isGet)));
        return true;
    }
    engine::Log::Error("ExchangeActivityData: no prize has the award id " + std::to_string(data.awardId) +
                       "; nothing is written");
    return false;
}

std::string ExchangeActivityData::GetUrl(UrlType type) {
    std::string name = UrlTypeName(type);
    return name.empty() ? std::string() : Value(name).ToText();
}

float ExchangeActivityData::GetProbability() {
    const JsonValue& v = Value("Probability");
    // A missing probability gives 0 without a warning; only text that is present but unreadable is
    // logged.
    if (v.IsNull()) return 0.f;
    float p = 0.f;
    if (!ConvertTool::TryParseFloat(v.ToText(), p)) {
        engine::Log::Warning("ExchangeActivityData: \"Probability\" is not a number; no eggs");
        return 0.f;
    }
    // Keeps the result a valid chance: 1.7 becomes 1 and -0.2 becomes 0.
    return std::clamp(p, 0.f, 1.f);
}

int ExchangeActivityData::GetServerProbability(int index) const {
    // An index outside the array gives 0, so callers need not know its length.
    if (index < 0 || index >= static_cast<int>(iArrServerProbability.size())) return 0;
    return iArrServerProbability[static_cast<size_t>(index)];
}

void ExchangeActivityData::InitFromServer() {
    engine::Log::Info("Disable InitFromServer");
}

void ExchangeActivityData::SendAwardInfo(int awardId) {
    auto own = GameJson::Parse(awardInfoData);
    if (!own || !own->IsObject()) own = JsonValue::MakeObject();
    own->Set("AwardID", JsonValue(awardId));
    // The prize members are merged over the phone data, so they are added last. The report text is
    // stored before the offline test and is thus up to date in both cases.
    awardInfoJson = CombineJson(PlatformSetting::GetPhoneInfoJsonData(), GameJson::Write(*own));

    std::string url = GetUrl(UrlType::PostAwardInfoUrl);
    if (!bActivityEnabled || url.empty()) {
        // Answered locally: nothing was saved on a server.
        bSaveAwardSuccessful = false;
        engine::Log::Info("ExchangeActivityData: prize " + std::to_string(awardId) +
                          " noted locally, the exchange activity is offline");
        return;
    }
    // Finished requests are dropped at the next send, which keeps the list short; those still
    // running stay for the destructor to cancel.
    std::erase_if(pending_, [](const auto& r) { return r->IsDone(); });
    engine::Log::Info("Type: PostAwardInfoUrl PostData : " + awardInfoJson);
    pending_.push_back(engine::Http::PostJson(url, awardInfoJson, [this](const engine::HttpResponse& r) {
        // Starts from false, so a failed request, an unreadable answer or a missing SaveSuccessful
        // all count as not saved. Only an answer that parses as true sets the flag. It is known
        // only once this callback has run, not when SendAwardInfo returns.
        bSaveAwardSuccessful = false;
        if (!r.ok) {
            engine::Log::Error("www error:" + r.message);
            return;
        }
        auto answer = GameJson::Parse(r.body);
        const JsonValue* saved = answer && answer->IsObject() ? answer->Find("SaveSuccessful") : nullptr;
        bool ok = false;
        if (saved && ConvertTool::TryParseBool(saved->ToText(), ok)) bSaveAwardSuccessful = ok;
        engine::Log::Info("ExchangeActivityData: the prize report was " +
                          std::string(bSaveAwardSuccessful ? "saved" : "not saved"));
    }));
}

}  // namespace game
