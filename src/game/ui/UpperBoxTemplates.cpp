/*
 * Keeps a process-wide list of named registration functions that scene builders run without
 * knowing the folders they come from.
 */
#include "game/ui/UpperBoxTemplates.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace game {
namespace {

std::vector<std::pair<std::string, UpperBoxTemplates::Registrar>>& Sources() {
    // Created on first use, so Add works however early it is called.
    static std::vector<std::pair<std::string, UpperBoxTemplates::Registrar>> sources;
    return sources;
}

}  // namespace

void UpperBoxTemplates::Add(const std::string& source, Registrar registrar) {
    // Null is refused here, which lets RegisterAll call each entry unchecked.
    if (!registrar) return;
    auto& sources = Sources();
    auto it = std::find_if(sources.begin(), sources.end(), [&](const auto& s) { return s.first == source; });
    if (it != sources.end())
        it->second = registrar;
    else
        sources.emplace_back(source, registrar);
}

void UpperBoxTemplates::Remove(const std::string& source) {
    auto& sources = Sources();
    sources.erase(
        std::remove_if(sources.begin(), sources.end(), [&](const auto& s) { return s.first == source; }),
        sources.end());
}

void UpperBoxTemplates::RegisterAll() {
    // A registrar must not call Add or Remove, as changing the list would invalidate this loop.
    for (const auto& [source, registrar] : Sources()) registrar();
}

}  // namespace game
