#pragma once
// RaceBoxes: the templates of the race scene's boxes, registered with the prefab registry under
// their box ids' names so that the race's box manager creates them from "UIModulesPool": the HUD
// (with its mission board and weapon pop-up), the start countdown, the result hint, the resume
// countdown, the pause, second-chance, standings and score boxes, and the star-reward box.
// Each is laid out on the 1280 × 720 design canvas; in-race buttons carry a label naming their
// key (arrows steer, Space the held prop, 1 / 2 / 3 the skills, Esc pause).

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

class RaceBoxes {
  public:
    // Registers every race box template (replacing templates of the same names).
    static void RegisterTemplates();

    // The box templates, built in `world` as roots.
    static engine::Node* BuildGamePlayerUI(engine::World& world);
    static engine::Node* BuildGameSkill(engine::World& world);
    static engine::Node* BuildHintInGame(engine::World& world);
    static engine::Node* BuildGameResume(engine::World& world);
    static engine::Node* BuildGamePause(engine::World& world);
    static engine::Node* BuildGameReborn(engine::World& world);
    static engine::Node* BuildGameRank(engine::World& world);
    static engine::Node* BuildGameEndingScore(engine::World& world);
    static engine::Node* BuildGamePassedGfit(engine::World& world);
};

}  // namespace game
