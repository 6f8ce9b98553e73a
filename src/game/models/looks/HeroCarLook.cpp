/*
 * Builds a hero car's body, driver and wheel meshes and hangs them on the matching nodes of a
 * car's tree. Dress takes the shared set from Get, gives up if there is no body mesh, and then
 * finds the nodes by name, or for the driver by position under its parent.
 */
#include "game/models/looks/HeroCarLook.h"

#include <map>
#include <string>

#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "game/models/looks/HeroDriverLook.h"
#include "game/models/looks/HeroKartBody.h"

namespace game::looks {

namespace {

engine::MeshRenderer* Put(engine::Node& node, const std::shared_ptr<engine::Mesh>& mesh) {
    if (!mesh) return nullptr;
    return node.AddComponent<engine::MeshRenderer>(mesh);
}

}  // namespace

int HeroCarLook::Meshes::Triangles() const {
    int total = 0;
    if (body) total += body->triangleCount();
    if (driver) total += driver->triangleCount();
    if (wheel) total += 4 * wheel->triangleCount();
    return total;
}

const HeroCarLook::Meshes& HeroCarLook::Get(std::string_view name) {
    // Built on first use and kept: every spawned copy of a hero's car draws the same meshes.
    static std::map<std::string, Meshes, std::less<>> cache;
    auto it = cache.find(name);
    if (it != cache.end()) return it->second;
    // An unknown name is cached too, with three null pointers, so it is not tried again. Map
    // entries keep their address when others are added, so references handed out earlier stay
    // valid.
    Meshes meshes{HeroKartBody::BuildBody(name), HeroDriverLook::Build(name), HeroKartBody::BuildWheel(name)};
    return cache.emplace(std::string(name), std::move(meshes)).first->second;
}

void HeroCarLook::Dress(engine::Node& car, std::string_view name) {
    const Meshes& meshes = Get(name);
    if (!meshes.body) return;
    const std::string model(name);
    engine::Node* body = car.Find(model + "che");
    // The body's own renderer marks the car as dressed; without this check a second call would add
    // the renderers again.
    if (!body || body->GetComponent<engine::MeshRenderer>()) return;
    if (engine::MeshRenderer* r = Put(*body, meshes.body)) r->castBlobShadow = true;
    for (int i = 0; i < body->childCount(); ++i) {
        engine::Node* wheel = body->GetChild(i);
        if (wheel->name().find("lun") != std::string::npos) Put(*wheel, meshes.wheel);
    }
    engine::Node* driver = car.Find(model);
    if (driver && driver->childCount() > 0) Put(*driver->GetChild(0), meshes.driver);
}

}  // namespace game::looks
