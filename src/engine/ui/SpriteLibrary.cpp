/*
 * Maps names to shapes in one process-wide table, and raises a revision number on each successful
 * Register and each Clear so that users of the table can tell when cached work is out of date.
 */
#include "engine/ui/SpriteLibrary.h"

#include "engine/Log.h"

namespace engine {

SpriteLibrary& SpriteLibrary::Instance() {
    static SpriteLibrary library;
    return library;
}

bool SpriteLibrary::Register(std::string_view name, SpriteShape shape) {
    if (name.empty()) {
        Log::Error("Sprite library: a sprite without a name was not added");
        return false;
    }
    if (shape.layers.empty()) {
        Log::Error("Sprite library: sprite \"" + std::string(name) + "\" has no layers and was not added");
        return false;
    }
    auto it = shapes_.find(name);
    // Replacing assigns into the existing entry, so pointers handed out by Find stay valid and see
    // the new shape.
    if (it != shapes_.end())
        it->second = std::move(shape);
    else
        shapes_.emplace(std::string(name), std::move(shape));
    ++revision_;
    return true;
}

const SpriteShape* SpriteLibrary::Find(std::string_view name) const {
    auto it = shapes_.find(name);
    return it == shapes_.end() ? nullptr : &it->second;
}

const SpriteShape* SpriteLibrary::FindOrWarn(std::string_view name) const {
    const SpriteShape* shape = Find(name);
    // warned_ is mutable so this const lookup can remember reported names; empty names stay
    // silent.
    if (!shape && !name.empty() && warned_.find(name) == warned_.end()) {
        warned_.emplace(std::string(name), true);
        Log::Warning("Sprite library: no sprite named \"" + std::string(name) + "\"");
    }
    return shape;
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    names.reserve(shapes_.size());
    for (const auto& [name, shape] : shapes_) names.push_back(name);
    return names;
}

// Pointers from Find are invalid after this, and missing names are reported afresh.
void SpriteLibrary::Clear() {
    shapes_.clear();
    warned_.clear();
    ++revision_;
}

}  // namespace engine
