/*
 * Keeps the profile as two JSON objects, the live one and the template, and puts typed accessors
 * over them. Reads go through Value, which looks in the live object first and copies a missing
 * entry over from the template, and then through a Read function that turns the stored form into a
 * C++ type. Writes go through SetProperty and change memory only, so nothing reaches the file
 * until SaveData. Item and model setters store first, then fire change handlers, and some report
 * progress to the listener, which is shared by all instances.
 */
#include "game/profile/PlayerData.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/Log.h"
#include "engine/Notices.h"
#include "game/profile/CipherJsonFile.h"
#include "game/profile/IDTool.h"
#include "game/profile/ValueText.h"

namespace game {
namespace {

// Indexed by the ItemType number, so the order must match the enum; slot 0 is a filler because the
// enum starts at 1. The names are also the keys inside "Item", so renaming one cuts off counts
// already saved under it.
const char* const kItemNames[] = {"",          "Coin",          "Jewel",      "Strength",      "DoubleCoin",
                                  "FlyBomb",   "ProtectShield", "SpeedUp",    "ChangeToRobot", "AddTime",
                                  "Apple",     "Pear",          "Banana",     "Grape",         "Ginseng",
                                  "Ganoderma", "Magnet",        "ExtraPower", "ColorEgg",      "Score"};
constexpr int kItemCount = 19;

// Counts never wrap around: a result past the int range stops at its end.
int Saturate(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const JsonValue& NullValue() {
    static const JsonValue null;
    return null;
}

}  // namespace

// The holder is a function-local static, so it is built on first use. It may be empty, before the
// first Instance call or after a reset with nullptr.
std::unique_ptr<PlayerData>& PlayerData::Slot() {
    static std::unique_ptr<PlayerData> slot;
    return slot;
}

PlayerData& PlayerData::Instance() {
    std::unique_ptr<PlayerData>& slot = Slot();
    if (!slot) slot = std::make_unique<PlayerData>();
    return *slot;
}

void PlayerData::ResetInstance(std::unique_ptr<PlayerData> replacement) {
    // The old profile is destroyed here, so references kept from an earlier Instance call dangle.
    // The swap comes before the notice so that a listener calling Instance gets the new profile.
    Slot() = std::move(replacement);
    if (progressListener_) progressListener_->ProfileReplaced();
}

// A refused save is remembered together with its explanation, and SaveData later acts on both.
PlayerData::PlayerData() {
    CipherJsonFile::LoadResult loaded = CipherJsonFile::Load(DataFileName);
    live_ = std::move(loaded.live);
    defaults_ = std::move(loaded.defaults);
    canSave_ = loaded.canSave;
    saveRefusal_ = std::move(loaded.saveRefusal);
}

PlayerData::PlayerData(JsonValue live, JsonValue defaults)
    : live_(std::move(live)), defaults_(std::move(defaults)) {
    // Anything but an object is replaced by an empty one, since Find and Set on the top level work
    // only on objects.
    if (!live_.IsObject()) live_ = JsonValue::MakeObject();
    if (!defaults_.IsObject()) defaults_ = JsonValue::MakeObject();
}

std::string PlayerData::ItemTypeName(ItemType type) {
    int value = static_cast<int>(type);
    return value >= 1 && value <= kItemCount ? kItemNames[value] : "";
}

bool PlayerData::ParseItemType(std::string_view name, ItemType* type) {
    // Names are tried before numbers, starting at 1 so that empty text does not match the filler
    // slot. "Magnet" and "16" both give Magnet; "0" and "20" fail and leave *type untouched.
    for (int i = 1; i <= kItemCount; ++i) {
        if (name == kItemNames[i]) {
            *type = static_cast<ItemType>(i);
            return true;
        }
    }
    if (auto number = ValueText::ParseInt(name); number && *number >= 1 && *number <= kItemCount) {
        *type = static_cast<ItemType>(*number);
        return true;
    }
    return false;
}

std::string PlayerData::GameModeName(GameMode mode) {
    return mode == GameMode::WuJin ? "WuJin" : "Level";
}

void PlayerData::ClearPlayerDataChangeEvent() {
    CoinChangeEvent.Clear();
    JewelChangeEvent.Clear();
    SpeedUpChangeEvent.Clear();
    StrengthChangeEvent.Clear();
    UpdateModelChangeEvent.Clear();
    ShieldChangeEvent.Clear();
    FlyBombChangeEvent.Clear();
}

// The result refers into live_, so use it or copy it before the next change to the profile. A key
// stored as null counts as present and does not fall back to the template.
const JsonValue& PlayerData::Value(const std::string& key) {
    if (const JsonValue* v = live_.Find(key)) return *v;
    if (const JsonValue* d = defaults_.Find(key)) {
        // The copied default becomes part of the live profile, so a mere read can add to what the
        // next SaveData writes.
        live_.Set(key, *d);
        return *live_.Find(key);
    }
    // Each missing key is logged once per instance, so a value read over and over does not flood
    // the log.
    if (std::find(reportedMissing_.begin(), reportedMissing_.end(), key) == reportedMissing_.end()) {
        reportedMissing_.push_back(key);
        engine::Log::Warning("PlayerData: neither the profile nor its template has \"" + key + "\"");
    }
    return NullValue();
}

// Works member by member: with a live "Item" of Coin 5 and a template of Coin 0 and Magnet 2,
// reading Magnet adds Magnet 2 and leaves Coin at 5.
const JsonValue& PlayerData::Value(const std::string& key, const std::string& member) {
    JsonValue* object = live_.Find(key);
    const JsonValue* defaultObject = defaults_.Find(key);
    if (!object || !object->IsObject()) {
        // A profile from before this object existed (or a damaged one) takes the template's.
        if (object && !object->IsNull()) {
            engine::Log::Warning("PlayerData: \"" + key + "\" is not an object; the template's is used");
        }
        live_.Set(key, defaultObject && defaultObject->IsObject() ? *defaultObject : JsonValue::MakeObject());
        // The pointer must be fetched again: it was null or pointed at the value just replaced.
        // defaultObject stays valid because defaults_ is not modified.
        object = live_.Find(key);
    }
    if (const JsonValue* v = object->Find(member)) return *v;
    const JsonValue* d = defaultObject ? defaultObject->Find(member) : nullptr;
    if (d) {
        object->Set(member, *d);
        return *object->Find(member);
    }
    std::string what = key + "/" + member;
    if (std::find(reportedMissing_.begin(), reportedMissing_.end(), what) == reportedMissing_.end()) {
        reportedMissing_.push_back(what);
        engine::Log::Warning("PlayerData: neither the profile nor its template has \"" + what + "\"");
    }
    return NullValue();
}

// Returns a copy, so the caller may keep it across later changes, unlike the reference from Value.
JsonValue PlayerData::GetProperty(const std::string& keyName) {
    return Value(keyName);
}

JsonValue PlayerData::GetProperty(const std::string& keyName, const std::string& secondKeyName) {
    return Value(keyName, secondKeyName);
}

void PlayerData::SetProperty(const std::string& keyName, JsonValue value) {
    live_.Set(keyName, std::move(value));
}

void PlayerData::SetProperty(const std::string& keyName, const std::string& secondKeyName, JsonValue value) {
    JsonValue* object = live_.Find(keyName);
    if (!object || !object->IsObject()) {
        // Keep the template's other members instead of an object with this member alone.
        const JsonValue* d = defaults_.Find(keyName);
        // Without this step, setting one member of a missing object would create it with that
        // member alone.
        live_.Set(keyName, d && d->IsObject() ? *d : JsonValue::MakeObject());
        object = live_.Find(keyName);
    }
    object->Set(secondKeyName, std::move(value));
}

bool PlayerData::SaveData() {
    // Checked before any writing, so a stored file that could not be moved aside stays as it is
    // and the player is told why.
    if (!canSave_) {
        engine::Notices::ReportNotStored(saveRefusal_);
        return false;
    }
    return CipherJsonFile::Save(DataFileName, live_);
}

// Integers are taken directly, and other types go through their text, so the string "12" reads as
// 12. Null gives 0 without a warning, as Value has already logged a key absent from both sources.
// The name in what serves only the log.
int PlayerData::ReadInt(const JsonValue& value, const std::string& what) {
    if (value.IsInt()) return value.Int();
    if (value.IsNull()) return 0;
    if (auto v = ValueText::ParseInt(value.ToText())) return *v;
    engine::Log::Warning("PlayerData: \"" + what + "\" does not hold a whole number; reading 0");
    return 0;
}

int64_t PlayerData::ReadLong(const JsonValue& value, const std::string& what) {
    if (value.IsInt()) return value.Int();
    if (value.IsNull()) return 0;
    // A JSON integer here holds 32 bits, so a larger tick count such as 3000000000 has to be
    // stored as text and parsed as 64 bits.
    if (auto v = ValueText::ParseLong(value.ToText())) return *v;
    engine::Log::Warning("PlayerData: \"" + what + "\" does not hold a tick count; reading 0");
    return 0;
}

float PlayerData::ReadFloat(const JsonValue& value, const std::string& what) {
    if (value.IsFloat()) return value.Float();
    // Needed because the JSON writer puts a float 1 down as 1, which reads back as an integer.
    if (value.IsInt()) return static_cast<float>(value.Int());
    if (value.IsNull()) return 0.f;
    if (auto v = ValueText::ParseFloat(value.ToText())) return *v;
    engine::Log::Warning("PlayerData: \"" + what + "\" does not hold a number; reading 0");
    return 0.f;
}

bool PlayerData::ReadBool(const JsonValue& value, const std::string& what) {
    if (value.IsBool()) return value.Bool();
    if (value.IsNull()) return false;
    if (auto v = ValueText::ParseBool(value.ToText())) return *v;
    engine::Log::Warning("PlayerData: \"" + what + "\" is neither true nor false; reading false");
    return false;
}

std::vector<int> PlayerData::ReadInts(const JsonValue& value, const std::string& what) {
    bool ok = true;
    // Lists are stored as one bar-joined text: "101|203" gives 101 and 203. A bad piece becomes 0
    // and is not dropped, so the later elements keep their positions.
    std::vector<int> values = ValueText::SplitInts(value.ToText(), '|', &ok);
    if (!ok)
        engine::Log::Warning("PlayerData: \"" + what +
                             "\" holds a piece that is not a number; it reads as 0");
    return values;
}

std::vector<float> PlayerData::ReadFloats(const JsonValue& value, const std::string& what) {
    bool ok = true;
    std::vector<float> values = ValueText::SplitFloats(value.ToText(), '|', &ok);
    if (!ok)
        engine::Log::Warning("PlayerData: \"" + what +
                             "\" holds a piece that is not a number; it reads as 0");
    return values;
}

// Items.

bool PlayerData::CheckItemType(ItemType type) {
    int value = static_cast<int>(type);
    if (value >= 1 && value <= kItemCount) return true;
    // An enum class variable can hold numbers outside its named members, for example after a cast,
    // so the range is checked before the name is used as a key.
    engine::Log::Error("Error Type : " + std::to_string(value));
    return false;
}

void PlayerData::FireItemChange(ItemType type, int num) {
    switch (type) {
        case ItemType::Coin:
            CoinChangeEvent.Invoke(num);
            break;
        case ItemType::Jewel:
            JewelChangeEvent.Invoke(num);
            break;
        case ItemType::Strength:
            StrengthChangeEvent.Invoke(num);
            break;
        case ItemType::FlyBomb:
            FlyBombChangeEvent.Invoke(num);
            break;
        case ItemType::ProtectShield:
            ShieldChangeEvent.Invoke(num);
            break;
        case ItemType::SpeedUp:
            SpeedUpChangeEvent.Invoke(num);
            break;
        case ItemType::Magnet:
            MagnetChangeEvent.Invoke(num);
            break;
        case ItemType::ColorEgg:
            EggChangeEvent.Invoke(num);
            break;
        // Items without a handler of their own, such as Apple or Score, change without any event.
        default:
            break;
    }
}

int PlayerData::GetItemNum(ItemType type) {
    if (!CheckItemType(type)) return 0;
    std::string name = ItemTypeName(type);
    return ReadInt(Value("Item", name), "Item/" + name);
}

int PlayerData::GetItemNum(const std::string& name) {
    ItemType type{};
    if (!ParseItemType(name, &type)) {
        engine::Log::Error("Error Type : " + name);
        return 0;
    }
    return GetItemNum(type);
}

void PlayerData::SetItemNum(ItemType type, int num) {
    if (!CheckItemType(type)) return;
    SetProperty("Item", ItemTypeName(type), JsonValue(num));
    // Fired after the store, so a handler that calls GetItemNum sees the new count. It fires even
    // when the count is unchanged.
    FireItemChange(type, num);
}

void PlayerData::SetItemNum(const std::string& name, int num) {
    ItemType type{};
    if (!ParseItemType(name, &type)) {
        engine::Log::Error("Error Type : " + name);
        return;
    }
    SetItemNum(type, num);
}

void PlayerData::AddItemNum(ItemType type, int num) {
    if (!CheckItemType(type)) return;
    // The sum is formed in 64 bits and then clamped: 2147483647 plus 1 stays 2147483647. Going
    // through SetItemNum also fires the change handler, before the listener hears of the gain.
    SetItemNum(type, Saturate(static_cast<int64_t>(GetItemNum(type)) + num));
    if (!progressListener_) return;
    if (type == ItemType::Coin) progressListener_->Check(AchievementType::CollectCoin_Total, num);
    if (type == ItemType::Jewel) progressListener_->Check(AchievementType::CollectJewel_Total, num);
}

void PlayerData::AddItemNum(const std::string& name, int num) {
    ItemType type{};
    if (!ParseItemType(name, &type)) {
        engine::Log::Error("Error Type : " + name);
        return;
    }
    AddItemNum(type, num);
}

void PlayerData::ReduceItemNum(ItemType type, int num) {
    if (!CheckItemType(type)) return;
    // Nothing stops the count at zero: 3 less 5 is stored as -2. Unlike AddItemNum, this makes no
    // progress report.
    SetItemNum(type, Saturate(static_cast<int64_t>(GetItemNum(type)) - num));
}

void PlayerData::ReduceItemNum(const std::string& name, int num) {
    ItemType type{};
    if (!ParseItemType(name, &type)) {
        engine::Log::Error("Error Type : " + name);
        return;
    }
    ReduceItemNum(type, num);
}

// Mode and tutorial.

std::string PlayerData::GetGameMode() {
    return Value("GameMode").ToText();
}

void PlayerData::SetGameMode(const std::string& mode) {
    // An unknown text leaves the earlier mode in place, so IsWuJinGameMode can rely on an exact
    // comparison.
    if (mode == "WuJin" || mode == "Level") SetProperty("GameMode", JsonValue(mode));
}

void PlayerData::SetGameMode(GameMode mode) {
    SetGameMode(GameModeName(mode));
}

bool PlayerData::IsWuJinGameMode() {
    return GetGameMode() == "WuJin";
}

bool PlayerData::GetNewPlayerState() {
    return ReadBool(Value("IsNewPlayer"), "IsNewPlayer");
}

void PlayerData::SetNewPlayerToFalse() {
    SetProperty("IsNewPlayer", JsonValue(false));
}

bool PlayerData::GetUIGuideState(UIGuideType type) {
    std::string name = UIGuideTypeName(type);
    // A step missing from both profile and template reads as false, so it counts as already shown.
    return ReadBool(Value("UIGuide", name), "UIGuide/" + name);
}

void PlayerData::SetUIGuideToFalse(UIGuideType type) {
    SetProperty("UIGuide", UIGuideTypeName(type), JsonValue(false));
}

bool PlayerData::GetIsUIGuideEnd() {
    return ReadBool(Value("IsUIGuideEnd"), "IsUIGuideEnd");
}

void PlayerData::SetIsUIGuideEndToTrue() {
    SetProperty("IsUIGuideEnd", JsonValue(true));
}

// Models.

int PlayerData::GetSelectedModel() {
    return ReadInt(Value("SelectedModel"), "SelectedModel");
}

void PlayerData::SetSelectedModel(int modelId) {
    SetProperty("SelectedModel", JsonValue(modelId));
}

std::vector<int> PlayerData::GetModelState() {
    return ReadInts(Value("ModelState"), "ModelState");
}

void PlayerData::SetModelState(const std::vector<int>& ids) {
    // Joined in the form GetModelState splits again, so 101 and 203 are stored as "101|203".
    SetProperty("ModelState", JsonValue(ValueText::JoinInts(ids, '|')));
    if (progressListener_)
        progressListener_->Check(AchievementType::Role_Count_Total, static_cast<int>(ids.size()));
}

// Keeps at most one id per type when the stored list already does: with 201 stored, 203 replaces
// it, while 301 is appended as a new type.
void PlayerData::UpdateModelState(int modelId) {
    // Type numbers start at 1, so an id below 100, negative ones included, is refused before the
    // list is read.
    if (IDTool::GetModelType(modelId) < 1) {
        engine::Log::Warning("UpdateModelState: " + std::to_string(modelId) +
                             " is not a hero id; nothing stored");
        return;
    }
    std::vector<int> ids = GetModelState();
    auto sameType = std::find_if(ids.begin(), ids.end(), [&](int id) {
        return IDTool::GetModelType(id) == IDTool::GetModelType(modelId);
    });
    if (sameType != ids.end()) {
        // A hero's level only rises.
        if (IDTool::GetModelLevel(modelId) < IDTool::GetModelLevel(*sameType)) {
            // With 205 stored, 203 is refused, and neither the event nor a progress report
            // follows. An equal level passes and is stored and announced again.
            engine::Log::Warning("UpdateModelState: " + std::to_string(modelId) + " would lower the stored " +
                                 std::to_string(*sameType) + "; kept");
            return;
        }
        *sameType = modelId;
    } else {
        ids.push_back(modelId);
    }
    SetModelState(ids);
    // Runs after SetModelState, so handlers that read the list find the new id in it. The listener
    // hears of the owned count first and of the new level last.
    UpdateModelChangeEvent.Invoke(modelId);
    if (progressListener_)
        progressListener_->Check(AchievementType::AnyRole_Level, IDTool::GetModelLevel(modelId));
}

}  // namespace game
