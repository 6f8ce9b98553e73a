/*
 * Writes the warnings that the ExtensionClass::Get template raises from the header.
 */
#include "game/data/ExtensionClass.h"

#include "engine/Log.h"

namespace game {

void ExtensionClass::WarnMissing(const std::string& key) {
    engine::Log::Warning("Can't find key <" + key + ">");
}

void ExtensionClass::WarnType() {
    engine::Log::Warning("Invalid type");
}

}  // namespace game
