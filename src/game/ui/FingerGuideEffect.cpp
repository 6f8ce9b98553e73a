/*
 * Builds a pointing hand with particle effects in code and swings it between two points under a
 * button's node. Once OnEnable has passed its gates, InitFinger finds or builds the finger and
 * StartFingerGuideEffect puts an endless tween on it. OnDisable kills the tween and hides the
 * finger, which stays under the node for the next enable. Starting, stopping and Playing all find
 * the tween through the same TweenId.
 */
#include "game/ui/FingerGuideEffect.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/PrefabRegistry.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/services/PlatformSetting.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/GuideSprites.h"

namespace game {
namespace {

constexpr float kFingerSize = 64.f;

// Makes a looping ring emitter whose particles grow from 0.3 of `size` to `size` while fading out:
// the glow's 110 starts at 33 and lives 0.8 seconds.
engine::ParticleSystem* Particles(engine::World& world, engine::Node* parent, const char* name,
                                  engine::Vec4 color, float size, float rate) {
    engine::Node* n = world.CreateNode(name, parent);
    auto* ps = n->AddComponent<engine::ParticleSystem>();
    ps->loop = true;
    ps->playOnAwake = true;
    ps->duration = 1.f;
    ps->emitter.shape = engine::ParticleShape::Ring;
    ps->emitter.rate = rate;
    ps->emitter.lifetime = 0.8f;
    ps->emitter.startSize = size * 0.3f;
    ps->emitter.endSize = size;
    ps->emitter.startColor = color;
    ps->emitter.endColor = engine::Vec4(color.x, color.y, color.z, 0.f);
    // The node was switched on before the glow was told to play on awake: start it now.
    if (n->activeInHierarchy()) ps->Play(false);
    return ps;
}

// The pictures are registered first, so the hand is in the library before the sprite names it.
// InitFinger looks the parts up by the node names given here.
engine::Node* BuildFinger(engine::World& world) {
    GuideSprites::Register();
    engine::Node* root = world.CreateNode(FingerGuideEffect::kFingerNode);
    engine::Node* bg = world.CreateNode("BgPS", root);
    bg->AddComponent<engine::UIPanel>();
    Particles(world, bg, "Glow", engine::Vec4(1.f, 0.85f, 0.3f, 0.5f), 110.f, 2.f);
    engine::Node* sparks = world.CreateNode("Particle System (3)", bg);
    sparks->AddComponent<engine::UIPanel>();
    Particles(world, sparks, "Sparks", engine::Vec4(1.f, 1.f, 0.8f, 0.7f), 40.f, 4.f);
    engine::Node* circle = world.CreateNode("CirclePS", root);
    circle->AddComponent<engine::UIPanel>();
    Particles(world, circle, "Ring", engine::Vec4(1.f, 1.f, 1.f, 0.9f), 80.f, 1.5f);
    engine::Node* finger = world.CreateNode("Finger", root);
    finger->AddComponent<engine::UIPanel>();
    auto* sprite = finger->AddComponent<engine::UISprite>(GuideSprites::kHand);
    sprite->size = engine::Vec2(kFingerSize);
    return root;
}

// A null node is skipped, so a template may lack a part. Panels on child nodes get the order too.
void SetOrder(engine::Node* n, int order) {
    if (!n) return;
    for (engine::UIPanel* p : n->GetComponentsInChildren<engine::UIPanel>(true)) p->sortingOrder = order;
}

}  // namespace

void FingerGuideEffect::RegisterTemplate() {
    engine::PrefabRegistry& prefabs = engine::PrefabRegistry::Instance();
    if (!prefabs.Has(kTemplate)) prefabs.Register(kTemplate, BuildFinger);
}

// Layers 11 to 14 get bands 20 apart: layer 12 has base 50, so finger 59, circle 58 and background
// 51. On false the outputs are left untouched.
bool FingerGuideEffect::OrdersForLayer(int layer, int* finger, int* circle, int* bg) {
    int base = 0;
    switch (layer) {
        case 5:
            *finger = 19, *circle = 18, *bg = 1;
            return true;
        case 11:
            base = 30;
            break;
        case 12:
            base = 50;
            break;
        case 13:
            base = 70;
            break;
        case 14:
            base = 90;
            break;
        default:
            return false;
    }
    *finger = base + 9, *circle = base + 8, *bg = base + 1;
    return true;
}

std::string FingerGuideEffect::TweenId() const {
    // The object's address keeps the ids of several live fingers apart, so killing one tween
    // leaves the others running.
    return "FingerGuide" + std::to_string(reinterpret_cast<uintptr_t>(this));
}

bool FingerGuideEffect::Playing() const {
    return engine::Tweens::IsTweening(TweenId()) && Finger && Finger->activeInHierarchy();
}

void FingerGuideEffect::OnEnable() {
    if (GlobalConst::FirstIn) return;
    const PlatformSetting* platform = PlatformSetting::Instance();
    // Without a PlatformSetting the guide counts as not allowed.
    const bool allowed = platform && platform->PlayFingerGuide();
    if (!allowed && !IgnoreVisibleConfig) return;
    InitFinger();
    StartFingerGuideEffect();
}

void FingerGuideEffect::OnDisable() {
    StopFingerGuideEffect();
    // A finger that no longer moves does not stay behind on its button.
    if (engine::Node* finger = node()->Find(kFingerNode)) finger->SetActive(false);
}

void FingerGuideEffect::StartFingerGuideEffect() {
    if (!Finger) return;
    // The old tween goes first, so a second start does not leave two tweens pulling at the same
    // node.
    engine::Tweens::Kill(TweenId());
    Finger->SetLocalPosition(StartPos);
    engine::Tweens::MoveLocal(Finger, EndPos, Duration)
        .SetEase(EaseType)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(TweenId());
}

void FingerGuideEffect::StopFingerGuideEffect() {
    engine::Tweens::Kill(TweenId());
}

void FingerGuideEffect::InitFinger() {
    engine::Node* finger = node()->Find(kFingerNode);
    if (!finger) {
        engine::World* w = world();
        RegisterTemplate();
        finger = w ? engine::PrefabRegistry::Instance().Build(kTemplate, *w) : nullptr;
        if (!finger) return;
        finger->SetParent(node(), false);
        finger->SetName(kFingerNode);
    }
    finger->SetActive(true);
    finger->SetLocalPosition(engine::Vec3(0.f));
    finger->SetLayerRecursively(node()->layer());
    // For a layer without its own orders the three fields keep the values they had, at first 19,
    // 18 and 1.
    OrdersForLayer(node()->layer(), &FingerLayer, &CircleLayer, &BgLayer);
    Finger = finger->Find("Finger");
    CirclePS = finger->Find("CirclePS");
    BgPS = finger->Find("BgPS");
    if (BgPS) BgPS->SetActive(IsShowBgPS);
    SetOrder(Finger, FingerLayer);
    SetOrder(CirclePS, CircleLayer);
    if (IsShowBgPS && BgPS) {
        SetOrder(BgPS, BgLayer);
        // Must follow the line above, which also sets the sparks' panel below BgPS. The sparks
        // then lie 8 under the background: -7 on layer 5, 23 on layer 11.
        SetOrder(BgPS->Find("Particle System (3)"), BgLayer - 8);
    }
}

}  // namespace game
