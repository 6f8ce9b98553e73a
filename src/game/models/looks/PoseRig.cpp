/*
 * Remembers the rest transform of each added node and writes poses as offsets from it. Add must
 * run while the model stands at rest, because that is when the transform is captured. Apply never
 * reads the current pose, so errors don't build up from frame to frame. The rig holds plain
 * pointers, so the nodes must outlive it.
 */
#include "game/models/looks/PoseRig.h"

#include <cmath>

#include "engine/Ease.h"
#include "engine/Node.h"

namespace game::looks {

int PoseRig::Add(engine::Node* node) {
    if (!node) {
        parts_.push_back({});
        return size() - 1;
    }
    parts_.push_back({node, node->localPosition(), node->localRotation(), node->localScale()});
    return size() - 1;
}

void PoseRig::Rest() const {
    Apply({});
}

void PoseRig::Apply(const std::vector<Offset>& offsets) const {
    for (size_t i = 0; i < parts_.size(); ++i) {
        const Part& p = parts_[i];
        if (!p.node) continue;
        const Offset o = i < offsets.size() ? offsets[i] : Offset{};
        p.node->SetLocalPosition(p.position + o.move);
        p.node->SetLocalRotation(p.rotation * engine::math::Euler(o.turn));
        p.node->SetLocalScale(p.scale * o.scale);
    }
}

bool PoseRig::AtRest(float tolerance) const {
    for (const Part& p : parts_) {
        if (!p.node) continue;
        if (glm::length(p.node->localPosition() - p.position) > tolerance) return false;
        if (glm::length(p.node->localScale() - p.scale) > tolerance) return false;
        // Both signs of a quaternion are the same turn.
        if (1.f - std::abs(glm::dot(p.node->localRotation(), p.rotation)) > tolerance * 1e-2f) return false;
    }
    return true;
}

engine::Node* PoseRig::node(int index) const {
    return index >= 0 && index < size() ? parts_[static_cast<size_t>(index)].node : nullptr;
}

namespace posecurve {

float Bell(float t) {
    return std::sin(glm::clamp(t, 0.f, 1.f) * glm::pi<float>());
}

float Rise(float t) {
    return engine::EaseProgress(engine::Ease::InOutSine, t);
}

float RiseBack(float t) {
    return engine::EaseProgress(engine::Ease::OutBack, t);
}

float Span(float t, float from, float to) {
    // Span(0.5, 0.25, 0.75) is 0.5. An empty or reversed span becomes a step at `to`, avoiding a
    // division by zero.
    return to > from ? glm::clamp((t - from) / (to - from), 0.f, 1.f) : (t >= to ? 1.f : 0.f);
}

float Wave(float t, float cycles) {
    return std::sin(t * cycles * 2.f * glm::pi<float>());
}

}  // namespace posecurve

}  // namespace game::looks
