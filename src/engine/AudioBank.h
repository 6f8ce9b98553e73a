#pragma once
// The audio toolkit's container: named items grouped in categories ("Music", "Sound", …), each
// category with a volume. An item is a synthesised clip plus its playback settings.

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/AudioPatch.h"

namespace engine {

// One playable clip of the container.
struct AudioItem {
    std::string id;
    std::string category;
    // The item's own level, 0 … 1, multiplied into every copy it plays.
    float volume = 1.f;
    // Plays again from the start until stopped.
    bool loop = false;
    // Seconds of fade-out when stopped with the default fade (−1).
    float fadeOut = 0.f;
    // Id of the item whose clip this one deliberately shares ("" for its own clip).
    std::string aliasOf;
    AudioPatch patch;
    // Seconds one pass of the clip lasts (the patch's length, filled in by AddItem).
    float length = 0.f;
};

// A category of items and its volume.
struct AudioCategory {
    std::string name;
    float volume = 1.f;
};

class AudioBank {
  public:
    // Adds a category (or changes the start volume of an existing one).
    void AddCategory(const std::string& name, float volume);
    // Adds an item; false (with a log line) when the id is taken or its category is unknown.
    bool AddItem(AudioItem item);
    // Adds an item that plays the clip of `sourceId` under another id.
    bool AddAlias(const std::string& id, const std::string& sourceId);

    // The item with this id, or null.
    const AudioItem* Find(const std::string& id) const;
    const std::vector<AudioItem>& items() const { return items_; }
    const std::vector<AudioCategory>& categories() const { return categories_; }
    // Start volume of a category (1 when there is no such category).
    float CategoryVolume(const std::string& name) const;
    bool HasCategory(const std::string& name) const;

  private:
    std::vector<AudioCategory> categories_;
    std::vector<AudioItem> items_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace engine
