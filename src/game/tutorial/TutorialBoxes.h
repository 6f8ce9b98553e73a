#pragma once
// TutorialBoxes: the tutorial guide's box template (UIGuide), registered under its box id's name so
// that both scenes' box managers create it. A run registers it when it plays the tutorial (the
// window, a campaign, a menu script, or --tutorial); a race started from the command line leaves
// it out and plays as a returning player.

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

class TutorialBoxes {
  public:
    // Registers the UIGuide template (replacing one of the same name).
    static void RegisterTemplates();
    // Takes it away again (tests, a run without the tutorial after one with it).
    static void UnregisterTemplates();
    // The box template, built in `world` as a root.
    static engine::Node* BuildUIGuide(engine::World& world);
};

}  // namespace game
