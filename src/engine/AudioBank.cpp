/*
 * Stores audio items in a vector in the order added, with an index from id to position for lookup.
 * Categories must be added before the items that name them. Aliases are full copies that pass
 * through the same checks as ordinary items.
 */
#include "engine/AudioBank.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

void AudioBank::AddCategory(const std::string& name, float volume) {
    volume = std::clamp(volume, 0.f, 1.f);
    for (AudioCategory& c : categories_) {
        if (c.name == name) {
            c.volume = volume;
            return;
        }
    }
    categories_.push_back({name, volume});
}

bool AudioBank::AddItem(AudioItem item) {
    if (item.id.empty() || index_.count(item.id)) {
        Log::Error("Audio: item id \"" + item.id + "\" is empty or already in the container");
        return false;
    }
    if (!HasCategory(item.category)) {
        Log::Error("Audio: item \"" + item.id + "\" names the unknown category \"" + item.category + "\"");
        return false;
    }
    // Whatever length the caller filled in is replaced by the patch's own.
    item.length = item.patch.Length();
    // Must come before the push: the current size is the position the item is about to take, so
    // the third item gets 2.
    index_.emplace(item.id, items_.size());
    items_.push_back(std::move(item));
    return true;
}

bool AudioBank::AddAlias(const std::string& id, const std::string& sourceId) {
    const AudioItem* source = Find(sourceId);
    if (!source) {
        Log::Error("Audio: alias \"" + id + "\" names the unknown item \"" + sourceId + "\"");
        return false;
    }
    AudioItem copy = *source;
    copy.id = id;
    // Aliases of aliases point at the original: if B shares A's clip, an alias of B records A.
    copy.aliasOf = source->aliasOf.empty() ? source->id : source->aliasOf;
    return AddItem(std::move(copy));
}

const AudioItem* AudioBank::Find(const std::string& id) const {
    auto it = index_.find(id);
    // The pointer is good only until the next item is added, since growing the vector may move its
    // items.
    return it == index_.end() ? nullptr : &items_[it->second];
}

float AudioBank::CategoryVolume(const std::string& name) const {
    for (const AudioCategory& c : categories_)
        if (c.name == name) return c.volume;
    return 1.f;
}

bool AudioBank::HasCategory(const std::string& name) const {
    return std::any_of(categories_.begin(), categories_.end(),
                       [&](const AudioCategory& c) { return c.name == name; });
}

}  // namespace engine
