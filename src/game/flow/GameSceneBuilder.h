#pragma once
// GameSceneBuilder: what the race scene ("GameScene") holds. The road path of the chosen level,
// the race blackboard, the "Car" node with the player's slot and four opponent slots, the
// "Manager" node with the race flow, the race controller, the pickup layout, the HUD drops and
// the scene effects, the race camera with its blur and the sun, and the race's UI (canvases,
// cameras and the box manager GameUIManager, which creates the race boxes whose templates exist).
// The pools ("CharactersPool", "ItemPool", …) are made by their first users.

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

class GameUIManager;

// The parts of a built race scene, for the program and tests.
struct GameScene {
    engine::Node* road = nullptr;
    engine::Node* gameData = nullptr;
    engine::Node* cars = nullptr;
    engine::Node* playerSlot = nullptr;
    engine::Node* manager = nullptr;
    engine::Node* camera = nullptr;
    GameUIManager* boxes = nullptr;
};

class GameSceneBuilder {
  public:
    // Names of the scene's main nodes; the race flow hides "Car" and "Manager" at the end.
    static constexpr const char* kCarNode = "Car";
    static constexpr const char* kManagerNode = "Manager";
    static constexpr const char* kCameraNode = "MainCamera";
    // Vertical field of view of the race camera, degrees.
    static constexpr float kRaceFieldOfView = 68.f;

    // Registers every model and template the race scene spawns (cars, road items, weapons,
    // effects, the UI framework's pieces and the loading screen); repeated calls do no harm.
    static void RegisterTemplates();
    // Builds the race scene for the race the profile has chosen (mode, level, hero).
    static GameScene Build(engine::World& world);
};

}  // namespace game
