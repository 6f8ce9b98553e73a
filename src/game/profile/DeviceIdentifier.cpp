#include "game/profile/DeviceIdentifier.h"

#include <random>

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Settings.h"

namespace game {
namespace {

constexpr size_t kMinLength = 8;

std::string FirstLine(const std::string& text) {
    std::string line = text.substr(0, text.find_first_of("\r\n"));
    size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return line.substr(first, line.find_last_not_of(" \t") - first + 1);
}

std::string RandomIdentifier() {
    // Not the game's seeded source: a seed given on the command line must not decide the key,
    // and drawing here must not shift the game's random sequence.
    std::random_device device;
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += hex[device() & 15];
    return id;
}

}  // namespace

std::string DeviceIdentifier::Get() {
    return Get({"/etc/machine-id", "/var/lib/dbus/machine-id"});
}

std::string DeviceIdentifier::Get(const std::vector<std::string>& machineIdFiles) {
    for (const std::string& path : machineIdFiles) {
        auto text = engine::Files::ReadText(path);
        if (!text) continue;
        std::string id = FirstLine(*text);
        if (id.size() >= kMinLength) return id;
    }
    std::string stored = engine::Settings::GetString(kSetting);
    if (stored.size() >= kMinLength) return stored;
    engine::Log::Warning("no machine identifier found; this device gets a random one");
    std::string id = RandomIdentifier();
    engine::Settings::SetString(kSetting, id);
    return id;
}

}  // namespace game
