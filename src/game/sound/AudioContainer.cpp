/*
 * Builds the audio bank once and hangs a controller that plays from it on a new node in the
 * current world. The functions in audioclips fill the bank group by group, and AddSound files one
 * patch under the category "Sound". Bank() owns the result, so controllers made by repeated
 * Instantiate() calls share the same items.
 */
#include "game/sound/AudioContainer.h"

#include "engine/AudioController.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/sound/AudioClips.h"

namespace game {

namespace audioclips {

void AddSound(engine::AudioBank& bank, const std::string& id, engine::AudioPatch patch, float volume) {
    engine::AudioItem item;
    item.id = id;
    item.category = "Sound";
    item.volume = volume;
    item.patch = std::move(patch);
    bank.AddItem(std::move(item));
}

}  // namespace audioclips

std::shared_ptr<const engine::AudioBank> AudioContainer::Bank() {
    // The lambda runs on the first call only; it fills the bank while it is mutable and hands it
    // out as const.
    static const std::shared_ptr<const engine::AudioBank> bank = [] {
        auto b = std::make_shared<engine::AudioBank>();
        b->AddCategory("Music", kMusicVolume);
        b->AddCategory("Sound", kSoundVolume);
        audioclips::AddInterfaceSounds(*b);
        audioclips::AddPickupSounds(*b);
        audioclips::AddRaceSounds(*b);
        audioclips::AddVoices(*b);
        audioclips::AddMusic(*b);
        return std::shared_ptr<const engine::AudioBank>(std::move(b));
    }();
    return bank;
}

engine::Node* AudioContainer::Instantiate() {
    engine::World* world = engine::World::Current();
    if (!world) {
        engine::Log::Error(std::string("Audio: no world to instantiate ") + kTemplatePath + " in");
        return nullptr;
    }
    engine::Node* node = world->CreateNode("AudioContainer");
    node->AddComponent<engine::AudioController>(Bank());
    return node;
}

}  // namespace game
