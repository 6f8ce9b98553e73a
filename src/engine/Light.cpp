/*
 * Works out the sunlight's direction on each call, caching nothing here.
 */
#include "engine/Light.h"

namespace engine {

Vec3 Light::direction() const {
    Node* n = node();
    if (!n) return -kUp;
    return math::Normalized(n->forward());
}

}  // namespace engine
