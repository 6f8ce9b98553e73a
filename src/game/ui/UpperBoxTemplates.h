#pragma once
// UpperBoxTemplates: the box templates of the folders above the menu (activities, tutorial),
// which the scene builders in menu/ may not include. Each folder adds its registration here once
// (from game::ResetProcessState); the builders run them all with their own templates, so a box of
// those folders exists in a scene exactly when its template is registered.

#include <string>

namespace game {

class UpperBoxTemplates {
  public:
    using Registrar = void (*)();

    // Adds (or replaces) the registration named `source`.
    static void Add(const std::string& source, Registrar registrar);
    // Removes it (tests).
    static void Remove(const std::string& source);
    // Runs every registration added, in the order they were first added.
    static void RegisterAll();
};

}  // namespace game
