#pragma once
// HeroCarousel: the 3D hero carousel the main menu, the level-info box and the character box
// share. Build() takes one state id per hero type from the profile (level 0 for a hero not owned
// yet), spawns each type's model from the pool "CharactersPool" under `modelListContainer` on the
// heroes' render layer (16, drawn by a UI camera) and lays out the page dots. Only the hero in
// front is active; turning plays its voice, stops the others' and drops it in from above.
//
// The owning box passes `onChanged` (its SetButtonData) and forwards its arrow buttons and the
// swipe area's press and release to TurnToLeft / TurnToRight / SlideOnDown / SlideOnUp.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "game/ui/UISceneModuleType.h"

namespace engine {
class Node;
}

namespace game {

class PagePoint;

class HeroCarousel : public engine::Component {
  public:
    // The render layer the hero models are drawn on.
    static constexpr int kHeroLayer = 16;
    // The pool the hero models are taken from.
    static constexpr const char* kPoolName = "CharactersPool";
    // Pixels a swipe must travel to turn the carousel.
    static constexpr float kSwipeDistance = 30.f;
    // The drop-in of the hero in front: start height and seconds.
    static constexpr float kDropHeight = 100.f;
    static constexpr float kDropDuration = 0.3f;

    // Parent of the spawned models, and the page dots (may be null).
    engine::Node* modelListContainer = nullptr;
    PagePoint* pagePoint = nullptr;
    // The carousel position, 0-based; always within 0 … modelCount − 1 once built.
    int modelIndex = 0;
    // Hero types shown (the model table's heroes in use).
    int modelCount = 0;
    // One state id per hero type, in type order (type t at index t − 1).
    std::vector<int> modelAllStateIds;
    // The spawned model of each entry (null where the table marks the id as not in use).
    std::vector<engine::Node*> modelTranArr;
    // The pointer positions of the last swipe.
    engine::Vec2 downPos{0.f, 0.f};
    engine::Vec2 upPos{0.f, 0.f};
    // Voices are played on turns (the menus), or never (tests and silent previews).
    bool playVoices = true;
    // Called after every change of the hero in front (turns, SetModelIndex, UpgradeModel).
    std::function<void()> onChanged;
    // The box the carousel belongs to: its hero is drawn only while that box is the top box (or
    // the currency bar is), so a dialog opened over it never shows two heroes.
    UISceneModuleType ownerBox = UISceneModuleType::MainInterface;
    // Scale and turn of the models in the box.
    float modelScale = 45.f;
    engine::Vec3 modelEuler{8.f, 215.f, 0.f};

    // The carousel of the box on `box` (added when it has none), owned by box `owner`, showing its
    // heroes under `container` with the page dots `dots` (unless set already) and calling
    // `onChanged` whenever the hero in front changes. Build() is left to the caller.
    static HeroCarousel* Attach(engine::Node* box, UISceneModuleType owner, engine::Node* container,
                                PagePoint* dots, std::function<void()> onChanged);

    // Reads the profile and spawns the models; the second and later calls only re-read the
    // profile's states. Page dots start at modelIndex.
    void Build();
    // True once Build ran.
    bool built() const { return built_; }

    // Puts `index` in front (clamped to the heroes shown; a damaged value logs one line), without
    // the drop-in or a voice.
    void SetModelIndex(int index);
    // One hero back / on, wrapping; the front model drops in and speaks.
    void TurnToLeft();
    void TurnToRight();
    // The swipe: a release more than kSwipeDistance right of the press turns left, left of it
    // turns right.
    void SlideOnDown(engine::Vec2 pointer);
    void SlideOnUp(engine::Vec2 pointer);

    // The profile stored `modelId`: replace the entry of its type (never lowering its level).
    void UpgradeModel(int modelId);
    // Replaces the entry at `index` (the test drive's loaned hero); the model is not respawned.
    void SetEntry(int index, int modelId);

    // The state id, type and level of the hero in front (0 when nothing is built).
    int CurrentId() const;
    int CurrentType() const;
    int CurrentLevel() const;
    // The front model (null when none).
    engine::Node* CurrentModel() const;

    // Shows only the model in front (as the box shows), starting its idle pose.
    void ShowFront();
    // Hides every model (the owning box hides).
    void HideAll();

    void LateUpdate() override;
    void OnDestroy() override;

  private:
    void Turn(int step);
    void Activate(bool dropIn, bool voice);
    engine::Node* SpawnModel(int stateId);
    void ReturnModel(size_t index);
    bool built_ = false;
    bool shown_ = false;
};

}  // namespace game
