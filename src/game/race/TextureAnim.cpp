/*
 * Turns the race clock into a texture offset each frame and writes it to one material. Start finds
 * that material unless one was set beforehand, and Update does nothing while there is none.
 */
#include "game/race/TextureAnim.h"

#include <cmath>
#include <string>

#include "engine/Log.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"
#include "engine/Node.h"
#include "game/race/TimeManager.h"

namespace game {

engine::Vec2 TextureAnim::OffsetAt(float clock, float period, engine::Vec2 step, bool smooth,
                                   engine::Vec2 scale) {
    // With a period of 0.5 s, a step of 0.25 and the clock at 1.3 s, smooth gives k = 2.6 and
    // offset 0.65; stepped gives k = 2 and offset 0.5.
    const float k = smooth ? clock / period : std::floor(clock / period);
    auto axis = [k](float s, float repeats) {
        if (!(repeats > 0.f)) return 0.f;
        const float v = s * k;
        // Subtracting the floor keeps negative steps in range too: -0.25 becomes 0.75.
        return v - std::floor(v);
    };
    return engine::Vec2(axis(step.x, scale.x), axis(step.y, scale.y));
}

void TextureAnim::Start() {
    if (material) return;
    if (auto* renderer = node()->GetComponent<engine::MeshRenderer>()) {
        if (materialIndex == 0) {
            material = &renderer->material;
            return;
        }
    }
    engine::Log::Warning("TextureAnim on \"" + node()->name() + "\": no material " +
                         std::to_string(materialIndex) + " to scroll");
}

void TextureAnim::Update() {
    if (!material) return;
    // Written as a negation so that NaN is refused along with zero and negative periods.
    if (!(dt > 0.f)) {
        if (!warned_)
            engine::Log::Warning("TextureAnim on \"" + node()->name() + "\": a period of " +
                                 std::to_string(dt) + " s scrolls nothing");
        warned_ = true;
        return;
    }
    const float clock = TimeManager::Instance ? TimeManager::Instance->RealTotaleTime() : 0.f;
    material->mainTextureOffset = OffsetAt(clock, dt, shift, smoon, material->mainTextureScale);
}

}  // namespace game
