/*
 * Shows one short weapon pop-up at a time. The three public calls each pick a variant and its icon
 * and hand them to a common path, which sets isShowing and starts a routine that scales the node
 * up, holds it and shrinks it away. That routine clears isShowing at its end, and disabling the
 * component clears it too, so a later call can show again.
 */
#include "game/props/PropTips.h"

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/data/ModelData.h"
#include "game/data/PropConfigData.h"

namespace game {

namespace {

// The pop-up grows past its size, settles, stays and shrinks away (seconds).
constexpr float kGrowTime = 0.1f;
constexpr float kSettleTime = 0.2f;
constexpr float kStayTime = 1.f;
// The steps add up to 0.1 + 0.2 + 1 + 0.2 = 1.5 s, during which other calls are dropped, not
// queued.
constexpr float kShrinkTime = 0.2f;

}  // namespace

void PropTips::Awake() {
    Instance = this;
}

void PropTips::OnDisable() {
    // The routine that would end the pop-up stops with the component; the next one may show.
    isShowing = false;
    curTransform = nullptr;
}

void PropTips::OnDestroy() {
    // A newer pop-up may already have taken over Instance, and it must not be cleared.
    if (Instance == this) Instance = nullptr;
}

void PropTips::ShowUse(int carId, int propId) {
    // Checked before the text is set, so a dropped call cannot change the line on show.
    if (isShowing) return;
    useLine = ModelData::Instance().GetName(carId) + " used";
    if (useText) useText->SetText(useLine);
    Show(typeUseGO, useSprite, propId);
}

void PropTips::ShowBeHit(PropType propType) {
    Show(typeBeHit, beHitSprite, static_cast<int>(propType));
}

void PropTips::ShowHit(PropType propType) {
    Show(typeHit, hitSprite, static_cast<int>(propType));
}

void PropTips::Show(engine::Node* variant, engine::UISprite* icon, int propId) {
    if (isShowing || !IsActiveAndEnabled()) return;
    isShowing = true;
    iconName = PropConfigData::Instance().GetIconName(propId);
    if (icon) icon->spriteName = iconName;
    curTransform = variant;
    StartRoutine("IEShow", IEShow());
}

engine::Routine PropTips::IEShow() {
    // A local copy keeps the whole animation on one node, whatever happens to curTransform.
    engine::Node* shown = curTransform;
    if (shown) {
        shown->SetActive(true);
        shown->SetLocalScale(engine::Vec3(0.f));
        engine::Tweens::Scale(shown, 2.f, kGrowTime);
    }
    co_await engine::WaitSeconds{kGrowTime};
    if (shown) engine::Tweens::Scale(shown, 1.f, kSettleTime);
    co_await engine::WaitSeconds{kSettleTime + kStayTime};
    if (shown) engine::Tweens::Scale(shown, 0.f, kShrinkTime);
    co_await engine::WaitSeconds{kShrinkTime};
    if (shown) shown->SetActive(false);
    isShowing = false;
    curTransform = nullptr;
}

}  // namespace game
