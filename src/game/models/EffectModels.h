#pragma once
// EffectModels: the pooled effect objects of a race: each car's effects ("CarParticlePool": the
// speed-up flames, shield bubble, magnet field, lightning, stun stars, growing sparkles, robot
// jets and bursts, wheel dust and drift sparks), the short scene effects ("SceneParticlePool":
// coin sparkles, blasts, crash flashes), the race camera's screen overlays (speed lines, the
// lightning flash) and the HUD's flying coin and text label ("DropItemPool"). Each particle
// object is a root ParticleSystem with the emitters of its look on child nodes; playing the root
// plays them all.
//
// A car's effect sits at the car body's origin (the car's back offset): its parts are placed
// from there, round a car about 2.5 wide, 3.5 long and 2.3 tall with the driver's head.

#include <array>
#include <string_view>

namespace engine {
class Node;
class World;
}  // namespace engine

namespace game {

class EffectModels {
  public:
    // The effects a car carries (one per CarParticleType) and its trails and sparks.
    static constexpr auto kCarParticles = std::to_array<std::string_view>(
        {"FX_wudijiasu01_hg", "FX_hudun02", "FX_citie01_hg", "FX_shandian01_hg", "FX_xuanyun01_hg",
         "FX_bianda01_hg", "FX_pelorjiasu01_hg", "FX_chidaoju01_hg", "FX_pelorgongji_hg", "FX_bobibianshen01",
         "FX_baozha01_hg", "FX_taihen01", "FX_huohua02"});
    // The scene effects: coin taken, bomb and mine blast, missile blast, crash.
    static constexpr auto kSceneParticles =
        std::to_array<std::string_view>({"FX_jinbi01_hg", "FX_baozha02_hg", "FX_daodan02_hg", "explosion"});
    // The race camera's overlays: speed lines round the picture's edges while the player is sped
    // up, and the blue-white flash of a lightning strike.
    static constexpr std::string_view kSpeedUpOverlay = "SpeedUpEffect";
    static constexpr std::string_view kLightingOverlay = "LightingEffect";

    // Registers every effect object and the HUD drops with the prefab registry.
    static void Register();
    // Builds the object `name`; null for a name that is none of them.
    static engine::Node* Build(engine::World& world, std::string_view name);
    // Builds the overlay `name` as a hidden child of the camera node `camera` (it plays whenever
    // it is shown); null for a name that is no overlay.
    static engine::Node* AttachOverlay(engine::World& world, engine::Node* camera, std::string_view name);
};

}  // namespace game
