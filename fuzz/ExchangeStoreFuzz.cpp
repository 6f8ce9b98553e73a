// Feeds arbitrary text to the prize-exchange store's decode path and field readers. The first
// byte picks the entry: odd, the rest is the stored line (Base64 → DES → JSON); even, the rest is
// the JSON itself, so the field readers see arbitrary objects too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Log.h"
#include "game/profile/CipherJsonFile.h"
#include "game/profile/GameJson.h"
#include "game/services/ExchangeActivityData.h"

namespace {

constexpr const char* kKey = "FuzzKey1";

const game::JsonValue& Template() {
    static const game::JsonValue templ = [] {
        auto t = game::CipherJsonFile::LoadTemplate(game::ExchangeActivityData::DataFileName);
        return t ? *t : game::JsonValue::MakeObject();
    }();
    return templ;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool quiet = [] {
        engine::Log::SetConsole(false);
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;
    std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    std::optional<game::JsonValue> live =
        (data[0] & 1) ? game::CipherJsonFile::DecodeLine(rest, kKey) : game::GameJson::Parse(rest);
    if (!live || !live->IsObject()) return 0;
    // What is stored reads back as the same text after a round trip through the file's form (a
    // whole float such as 66.0 is written as 66 and reads back as an integer, as the profile's
    // numbers do).
    const std::string line = game::CipherJsonFile::EncodeLine(*live, kKey);
    std::optional<game::JsonValue> again = game::CipherJsonFile::DecodeLine(line, kKey);
    if (!again || game::GameJson::Write(*again) != game::GameJson::Write(*live)) __builtin_trap();

    game::ExchangeActivityData store(*live, Template());
    store.GetTimeString();
    std::vector<game::ExchangeActivityData::DataStruct> items = store.GetItemList();
    if (!items.empty()) {
        items.front().rest -= 1;
        items.front().isGet = true;
        store.SetItemData(items.front());
        store.GetItemList();
    }
    for (int type = 0; type <= 5; ++type)
        store.GetUrl(static_cast<game::ExchangeActivityData::UrlType>(type));
    store.GetProbability();
    for (int i = -1; i <= 5; ++i) store.GetServerProbability(i);
    for (const char* key : {"Item1", "Item4", "DataTime", "Probability", "Url"}) {
        store.GetProperty(key);
        store.GetProperty(key, "Price");
    }
    return 0;
}
