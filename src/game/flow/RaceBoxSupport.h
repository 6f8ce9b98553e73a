#pragma once
// Small helpers the race's boxes share: their sounds, showing and hiding parts, and placing a box
// on or off screen when it has no show/hide animation of its own.

#include <string>

#include "engine/Math.h"
#include "game/sound/AudioManger.h"
#include "game/ui/UISceneModuleType.h"

namespace engine {
class Node;
class UILabel;
}  // namespace engine

namespace game {

class UIBoxBase;

namespace raceboxes {

// Plays a sound effect (nothing without the sound manager).
void Play(AudioManger::SoundName name);
// Shows or hides a part (nothing for a missing one).
void SetShown(engine::Node* n, bool shown);
// Sets a label's text (nothing for a missing one).
void SetText(engine::UILabel* label, const std::string& text);
// Puts a box without a UIBoxTween at the shared on-screen position.
void PlaceOnScreen(UIBoxBase& box);
// Takes a box off screen: a box with a UIBoxTween plays its hide animation, one without is
// parked at `hidePos` and deactivated.
void PlaceOffScreen(UIBoxBase& box, const engine::Vec3& hidePos);
// Shows a box of the race scene by id (logged when there is no race box manager).
void ShowBox(UISceneModuleType type);

}  // namespace raceboxes
}  // namespace game
