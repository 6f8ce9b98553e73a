#pragma once
// SpriteLibrary: every sprite name the game can show and the vector shape it is drawn with. The
// model catalogue fills it at start-up; the renderer looks names up each frame. A name nobody
// registered draws nothing and is logged once.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/SpriteShape.h"

namespace engine {

class SpriteLibrary {
  public:
    // The library of the process.
    static SpriteLibrary& Instance();

    // Adds or replaces the shape drawn for `name`; a shape without layers is refused (logged).
    bool Register(std::string_view name, SpriteShape shape);
    // The shape of `name`, or null.
    const SpriteShape* Find(std::string_view name) const;
    // Like Find, but logs an unknown name the first time it is asked for.
    const SpriteShape* FindOrWarn(std::string_view name) const;
    bool Contains(std::string_view name) const { return Find(name) != nullptr; }
    // Every registered name, sorted.
    std::vector<std::string> Names() const;
    // Bumped on every change (renderers rebuild what they cached from it).
    int revision() const { return revision_; }
    void Clear();

  private:
    std::map<std::string, SpriteShape, std::less<>> shapes_;
    mutable std::map<std::string, bool, std::less<>> warned_;
    int revision_ = 0;
};

}  // namespace engine
