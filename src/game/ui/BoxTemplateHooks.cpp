/*
 * Keeps one process-wide list of registration functions, unique by name, to run in one pass.
 */
#include "game/ui/BoxTemplateHooks.h"

#include <utility>
#include <vector>

namespace game {
namespace {

// Built on first call, so Add works even during static initialization.
std::vector<std::pair<std::string, BoxTemplateHooks::Registrar>>& Hooks() {
    static std::vector<std::pair<std::string, BoxTemplateHooks::Registrar>> hooks;
    return hooks;
}

}  // namespace

void BoxTemplateHooks::Add(const std::string& name, Registrar registrar) {
    if (!registrar) return;
    for (auto& [n, r] : Hooks()) {
        if (n == name) {
            r = registrar;
            return;
        }
    }
    Hooks().emplace_back(name, registrar);
}

void BoxTemplateHooks::RegisterAll() {
    // A registrar must not call Add or Clear: changing the vector can invalidate this loop.
    for (const auto& [name, registrar] : Hooks()) registrar();
}

void BoxTemplateHooks::Clear() {
    Hooks().clear();
}

}  // namespace game
