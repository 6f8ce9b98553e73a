#pragma once
// The game's audio container, the template "Audio/AudioContainer": the categories "Music" and
// "Sound" and an item under every id the sound manager can request, each a clip described in code
// (rendered only by a sound device's back-end).

#include <memory>

#include "engine/AudioBank.h"

namespace engine {
class Node;
}

namespace game {

class AudioContainer {
  public:
    // The template's path, as the sound manager loads it.
    static constexpr const char* kTemplatePath = "Audio/AudioContainer";
    // Start volumes of the two categories.
    static constexpr float kMusicVolume = 0.8f;
    static constexpr float kSoundVolume = 1.f;

    // The container's items and categories, built once per run (no clip is rendered here).
    static std::shared_ptr<const engine::AudioBank> Bank();
    // Instantiates the template in the current world: a root node "AudioContainer" holding the
    // toolkit's controller. Null (with a log line) when no world exists.
    static engine::Node* Instantiate();
};

}  // namespace game
