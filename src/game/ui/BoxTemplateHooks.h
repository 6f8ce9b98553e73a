#pragma once
// BoxTemplateHooks: the box templates of the folders above the menu (activities, tutorial). The
// menu's scene assembly may not include those folders, so each adds its registration function
// here (from game/ProcessState, which sits above every folder) and the assembly runs them all
// after registering its own templates.

#include <string>

namespace game {

class BoxTemplateHooks {
  public:
    using Registrar = void (*)();

    // Adds (or replaces) the registration function known as `name`.
    static void Add(const std::string& name, Registrar registrar);
    // Runs every registration function, in the order they were first added.
    static void RegisterAll();
    // Forgets them all (tests).
    static void Clear();
};

}  // namespace game
