/*
 * Builds the effect objects of a race by name: particle effects, the flying coin, the text label
 * and the camera overlays. Register enters all but the overlays in the prefab registry, whose
 * builders call Build, and Build picks the helper that suits the name. Overlays are made through
 * AttachOverlay instead, because they need a camera as parent. In each particle object the root
 * system emits nothing, and EffectLook adds the visible look.
 */
#include "game/models/EffectModels.h"

#include <string>

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefabRegistry.h"
#include "engine/World.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/models/ModelParts.h"
#include "game/models/looks/EffectLook.h"
#include "game/props/DropCoinItem.h"
#include "game/props/DropItemManage.h"
#include "game/props/ShowLabel.h"

namespace game {

namespace {

using engine::Vec3;

template <class List>
bool Contains(const List& list, std::string_view name) {
    for (std::string_view n : list)
        if (n == name) return true;
    return false;
}

// These two effects start whenever they are shown; the other car effects wait until they are
// played.
bool IsRunParticle(std::string_view name) {
    return name == "FX_taihen01" || name == "FX_huohua02";
}

engine::Node* BuildParticle(engine::World& world, std::string_view name, bool onCar) {
    engine::Node* root = modelparts::Root(world, name);
    // Built hidden, so the systems wake up with their settings in place.
    root->SetActive(false);
    auto* ps = root->AddComponent<engine::ParticleSystem>();
    // The root emits nothing itself; it is what the game plays and stops.
    ps->emitter.burst = 0;
    ps->emitter.rate = 0.f;
    if (onCar) {
        // A car's effect plays until it is stopped; trails and sparks whenever they are shown.
        ps->loop = true;
        ps->playOnAwake = IsRunParticle(name);
    } else {
        // A scene effect is one burst, started after its delay.
        ps->loop = false;
        ps->duration = 2.f;
    }
    // Dressing happens while the root is still hidden, so whatever it adds also wakes only at the
    // activation below.
    looks::EffectLook::Dress(root, name);
    root->SetActive(true);
    return root;
}

engine::Node* BuildDropCoin(engine::World& world) {
    engine::Node* root = modelparts::Root(world, DropItemManage::kDropCoinItem);
    auto* sprite = root->AddComponent<engine::UISprite>("coin_icon");
    sprite->size = engine::Vec2(40.f, 40.f);
    engine::Node* count = modelparts::Part(root, "Count", engine::Vec3(30.f, 0.f, 0.f));
    count->AddComponent<engine::UILabel>()->text = "+1";
    // The component keeps a pointer to the "+1" child, so the child has to be made first.
    root->AddComponent<DropCoinItem>()->countGO = count;
    return root;
}

engine::Node* BuildShowLabel(engine::World& world) {
    engine::Node* root = modelparts::Root(world, DropItemManage::kShowLabel);
    auto* label = root->AddComponent<engine::UILabel>();
    label->fontSize = 48.f;
    label->outline = true;
    root->AddComponent<ShowLabel>()->label = label;
    return root;
}

}  // namespace

// Callers must handle null, which is the answer for the two overlay names as well.
engine::Node* EffectModels::Build(engine::World& world, std::string_view name) {
    if (Contains(kCarParticles, name)) return BuildParticle(world, name, true);
    if (Contains(kSceneParticles, name)) return BuildParticle(world, name, false);
    if (name == DropItemManage::kDropCoinItem) return BuildDropCoin(world);
    if (name == DropItemManage::kShowLabel) return BuildShowLabel(world);
    return nullptr;
}

engine::Node* EffectModels::AttachOverlay(engine::World& world, engine::Node* camera, std::string_view name) {
    if (!camera || (name != kSpeedUpOverlay && name != kLightingOverlay)) return nullptr;
    engine::Node* root = modelparts::Root(world, name);
    // Stays hidden on return; the caller shows it when the effect is wanted, and playOnAwake then
    // starts it.
    root->SetActive(false);
    auto* ps = root->AddComponent<engine::ParticleSystem>();
    ps->emitter.burst = 0;
    ps->emitter.rate = 0.f;
    ps->playOnAwake = true;
    looks::EffectLook::Dress(root, name);
    root->SetParent(camera, false);
    // Puts the overlay exactly at the camera's origin, so it moves with the view.
    root->SetLocalPosition(Vec3(0.f));
    return root;
}

void EffectModels::Register() {
    engine::PrefabRegistry& registry = engine::PrefabRegistry::Instance();
    auto add = [&](std::string_view name) {
        // The builder runs long after this function has returned, so it captures name by value.
        // That copies only the view and not its characters, so a name passed to add must refer to
        // text that lasts as long as the registry, as the string constants used below do.
        registry.Register(std::string(name), [name](engine::World& w) { return Build(w, name); });
    };
    for (std::string_view name : kCarParticles) add(name);
    for (std::string_view name : kSceneParticles) add(name);
    add(DropItemManage::kDropCoinItem);
    add(DropItemManage::kShowLabel);
}

}  // namespace game
