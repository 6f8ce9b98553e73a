#pragma once
// EffectModels: the pooled effect objects of a race: each car's effects ("CarParticlePool": the
// shield bubble, stun stars, robot bursts, wheel trails and drift sparks), the short scene
// effects ("SceneParticlePool": coin sparkles, explosions) and the HUD's flying coin and text
// label ("DropItemPool"). Each particle object carries a ParticleSystem the renderer draws.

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

    // Registers every effect object and the HUD drops with the prefab registry.
    static void Register();
    // Builds the object `name`; null for a name that is none of them.
    static engine::Node* Build(engine::World& world, std::string_view name);
};

}  // namespace game
