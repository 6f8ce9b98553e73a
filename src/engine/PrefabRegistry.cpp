/*
 * Keeps builder functions by name and runs them on request to make node trees in a given world.
 * Builders must be registered before Build asks for them; a failed lookup or build is logged and
 * comes back as null, so callers have to check the result.
 */
#include "engine/PrefabRegistry.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"

namespace engine {

PrefabRegistry& PrefabRegistry::Instance() {
    // Constructed on the first call, so static initialisers in other sources can register prefabs
    // whatever order they run in.
    static PrefabRegistry registry;
    return registry;
}

void PrefabRegistry::Register(const std::string& name, Builder builder) {
    if (name.empty() || !builder) {
        Log::Error("prefab registration refused: " +
                   (name.empty() ? std::string("empty name") : "no builder for \"" + name + "\""));
        return;
    }
    builders_[name] = std::move(builder);
}

void PrefabRegistry::Unregister(std::string_view name) {
    auto it = builders_.find(name);
    // Erasing by iterator avoids making a std::string from the view, which erasing by key needs
    // before C++23.
    if (it != builders_.end()) builders_.erase(it);
}

bool PrefabRegistry::Has(std::string_view name) const {
    return builders_.find(name) != builders_.end();
}

std::vector<std::string> PrefabRegistry::Names() const {
    std::vector<std::string> out;
    out.reserve(builders_.size());
    for (const auto& [name, builder] : builders_) out.push_back(name);
    return out;
}

Node* PrefabRegistry::Build(std::string_view name, World& world) const {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("unknown prefab \"" + std::string(name) + "\"");
        return nullptr;
    }
    // Copy: a builder may register prefabs while it runs.
    Builder builder = it->second;
    // Counted before the builder runs, so an attempt that throws or returns null still adds one.
    ++built_;
    Node* node = nullptr;
    try {
        node = builder(world);
    } catch (const std::exception& e) {
        Log::Error("prefab \"" + std::string(name) + "\" failed to build: " + e.what());
        return nullptr;
    }
    if (!node) {
        Log::Error("prefab \"" + std::string(name) + "\" built nothing");
        return nullptr;
    }
    if (node->world() != &world) {
        Log::Error("prefab \"" + std::string(name) + "\" was built in another world");
        return nullptr;
    }
    return node;
}

}  // namespace engine
