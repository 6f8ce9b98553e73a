/*
 * Builds the shared pieces of models: named nodes, box colliders and sets of four wheels. Wheels
 * goes through Part for each corner, so a wheel is an ordinary child node with a spin component on
 * top.
 */
#include "game/models/ModelParts.h"

#include "engine/Collider.h"
#include "engine/Layers.h"
#include "engine/Node.h"
#include "engine/World.h"
#include "game/race/PlayerWheelsRotation.h"

namespace game::modelparts {

engine::Node* Root(engine::World& world, std::string_view name) {
    return world.CreateNode(std::string(name));
}

engine::Node* Part(engine::Node* parent, const std::string& name, const engine::Vec3& at) {
    // The child is created in the parent's own world, so parent must not be null.
    engine::Node* n = parent->world()->CreateNode(name, parent);
    n->SetLocalPosition(at);
    return n;
}

void Box(engine::Node* node, const engine::Vec3& center, const engine::Vec3& size, bool trigger) {
    auto* box = node->AddComponent<engine::BoxCollider>();
    box->center = center;
    box->size = size;
    box->isTrigger = trigger;
}

void Wheels(engine::Node* body, const std::string& prefix, float halfTrack, float frontZ, float rearZ,
            float radius) {
    struct Corner {
        const char* suffix;
        float x;
        float z;
    };
    const Corner corners[4] = {{"_lun_FL", -halfTrack, frontZ},
                               {"_lun_FR", halfTrack, frontZ},
                               {"_lun_RL", -halfTrack, rearZ},
                               {"_lun_RR", halfTrack, rearZ}};
    for (const Corner& c : corners) {
        // Raising the centre by radius rests the wheel on the body's zero height: with radius 0.45
        // its lowest point is at 0.
        engine::Node* wheel = Part(body, prefix + c.suffix, engine::Vec3(c.x, radius, c.z));
        wheel->AddComponent<PlayerWheelsRotation>();
    }
}

}  // namespace game::modelparts
