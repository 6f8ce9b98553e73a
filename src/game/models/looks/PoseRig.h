#pragma once
// PoseRig: the moving parts of a model's procedural poses, each with the place it rests at. A
// pose sets every part from its rest plus an offset, so whatever state ran before, the part
// lands where the new pose says, and a zero offset puts it back at rest exactly.

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"

namespace engine {
class Node;
}

namespace game::looks {

class PoseRig {
  public:
    // How far a part is taken from its rest: a move (units, in its parent's frame), a turn
    // (Euler degrees, after its rest turn) and a scale factor.
    struct Offset {
        engine::Vec3 move{0.f};
        engine::Vec3 turn{0.f};
        engine::Vec3 scale{1.f};
    };

    // Adds `node` as the next part and returns its index; a null part keeps its place and is
    // skipped, so a model without it still poses the others.
    int Add(engine::Node* node);
    // Parts in the order added.
    int size() const { return static_cast<int>(parts_.size()); }
    // Puts every part back at rest.
    void Rest() const;
    // Sets every part: `offsets[i]` for part i, rest for the parts past the list.
    void Apply(const std::vector<Offset>& offsets) const;
    // True when every part stands at its rest (within `tolerance` units and degrees-ish).
    bool AtRest(float tolerance = 1e-3f) const;
    // The node of part `index`, or null.
    engine::Node* node(int index) const;

  private:
    struct Part {
        engine::Node* node = nullptr;
        engine::Vec3 position{0.f};
        engine::Quat rotation{1.f, 0.f, 0.f, 0.f};
        engine::Vec3 scale{1.f};
    };
    std::vector<Part> parts_;
};

// Curves the poses are drawn with, for a time t in 0 … 1.
namespace posecurve {
// 0 at both ends, 1 in the middle.
float Bell(float t);
// Smooth rise from 0 to 1.
float Rise(float t);
// Rise with an overshoot before settling at 1.
float RiseBack(float t);
// The part of `t` that falls in [from, to], as 0 … 1.
float Span(float t, float from, float to);
// A full sine wave `cycles` times over 0 … 1.
float Wave(float t, float cycles);
}  // namespace posecurve

}  // namespace game::looks
