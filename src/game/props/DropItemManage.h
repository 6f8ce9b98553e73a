#pragma once
// DropItemManage: what a prop box gives, and the race's short messages on the HUD layer: coins
// flying to the coin counter, the lap number, a car eliminated, a colour egg taken. The HUD
// objects come from "DropItemPool" and go back there.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/race/RaceLabels.h"

namespace engine {
class Camera;
class Node;
class SpawnPool;
}  // namespace engine

namespace game {

class ShowLabel;

class DropItemManage : public engine::Component, public RaceLabels {
  public:
    // The manager of the running race; null when no race scene is up.
    static inline DropItemManage* Instance = nullptr;

    // The pool of the HUD coins and labels ("DropItemPool").
    engine::SpawnPool* dropItemPool = nullptr;
    // HUD objects out of the pool now.
    std::vector<engine::Node*> dropItemList;
    // The HUD layer's canvas ("UICanvas") and the two cameras that map a world point onto it.
    engine::Node* uiCanva = nullptr;
    engine::Node* uiCamera = nullptr;
    engine::Camera* mainCamera = nullptr;

    // Names of the pooled HUD objects.
    static constexpr const char* kDropCoinItem = "DropCoinItem";
    static constexpr const char* kShowLabel = "ShowLabel";
    // Where a sliding label enters, rests and leaves (HUD units), and its timing (seconds).
    static constexpr float kLabelSide = 600.f;
    static constexpr float kLabelSlideSeconds = 0.4f;
    static constexpr float kLabelRestSeconds = 0.8f;
    // Seconds the lap number stays up.
    static constexpr float kCircleCountSeconds = 1.5f;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // The prop a prop box gives: a draw over the prop rates of types 14 … 25 (the opponents'
    // rates for an opponent); 14 when the rates do not reach the draw.
    static int GetRandomPropId(bool isPlayer);
    // Flies `count` coins from the world point `worldPos` to the HUD's coin counter.
    void DropCoin(const engine::Vec3& worldPos, int count) override;
    // Announces that the car of model `playerID` has been eliminated.
    void ShowWeedOut(int playerID) override;
    // Shows the lap number.
    void ShowCircleCount(int count) override;
    // Announces a colour egg taken.
    virtual void ShowGetColorEgg();
    // A world point on the HUD layer (z 0); the origin when the cameras are missing.
    engine::Vec3 GetUIPos(const engine::Vec3& worldPos) const;
    // Returns a HUD object to "DropItemPool"; anything else is left alone.
    static void Recycle(engine::Node* node);

  private:
    // Finds the canvas, the cameras and the pool when they are still missing.
    void FindSceneObjects();
    engine::Node* Spawn(const char* prefab);
    // Shows `text` sliding in from the left, resting, and sliding out to the right.
    void SlideLabel(const std::string& text);
    // A label out of the pool at local position `at` on the canvas, showing `text` (null when none
    // could be had).
    ShowLabel* SpawnLabel(const engine::Vec3& at, const std::string& text);

    bool warnedNoCanvas_ = false;
};

}  // namespace game
