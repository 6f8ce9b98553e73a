/*
 * Turns a box id into the state of two backdrop sheets. Init must run first, because it finds the
 * panels and the cover scale that Show relies on. Show copies the table's look into the shared
 * mask type, layer, order and colour fields, then applies them to the sheets through FadeTo and
 * SetLayer. Those fields persist, so a box with no table entry or an Unchanged backdrop reapplies
 * the previous look.
 */
#include "game/ui/TranslucentUIMaskManager.h"

#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/ui/Screen.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "game/services/QualitySetting.h"
#include "game/ui/UIModuleInfo.h"

namespace game {
namespace {
constexpr float kArtAspect = 1.6666666f;
}

float TranslucentUIMaskManager::DiffScreenScaleFor(float aspect) {
    // The negated test also catches NaN. The larger ratio is always divided by the smaller, so the
    // result is at least 1: 4:3 gives 1.6667 / 1.3333 = 1.25.
    if (!(aspect > 0.f)) return 1.f;
    return aspect >= kArtAspect ? aspect / kArtAspect : kArtAspect / aspect;
}

void TranslucentUIMaskManager::Init() {
    Instance = this;
    node()->SetActive(true);
    if (blackBg) blackBg->node()->SetActive(false);
    if (imgBG) imgBG->node()->SetActive(false);
    if (blackBg && !blackBgRenderer) blackBgRenderer = blackBg->GetComponent<engine::UIPanel>();
    if (imgBG && !imgBGRenderer) imgBGRenderer = imgBG->GetComponent<engine::UIPanel>();
    node()->SetLocalPosition(engine::Vec3(0.f));
    diffScreenScale = DiffScreenScaleFor(engine::Screen::aspect());
}

void TranslucentUIMaskManager::OnDestroy() {
    // Init overwrites Instance, so an older object destroyed later must not clear the newer one's
    // registration.
    if (Instance == this) Instance = nullptr;
}

void TranslucentUIMaskManager::SetLayer(int renderLayer) {
    if (blackBg) blackBg->node()->SetLayerRecursively(renderLayer);
}

void TranslucentUIMaskManager::FadeTo(engine::UISprite* sheet, const char* tweenId, float showTime) {
    // Ends the earlier fade first, even when the colour is set at once; otherwise that fade could
    // keep writing over it.
    engine::Tweens::Kill(tweenId);
    if (!QualitySetting::IsHighQuality() || showTime <= 0.f) {
        sheet->color = color;
        return;
    }
    engine::Tweens::To([sheet] { return sheet->color; }, [sheet](const engine::Vec4& c) { sheet->color = c; },
                       color, showTime)
        .SetId(tweenId)
        .SetLink(sheet->node());
}

void TranslucentUIMaskManager::Show(UISceneModuleType dialogType, float showTime) {
    const UIModuleInfo* info = FindUIModuleInfo(dialogType);
    if (info && info->backdrop != BackdropKind::Unchanged) {
        maskType = info->backdrop == BackdropKind::Dark   ? MaskType::BlackBG
                   : info->backdrop == BackdropKind::Both ? MaskType::Both
                                                          : MaskType::ImageBG;
        // Level 2, for example, gives layer 12 and sorting order 40. Outside 1 to 4 the layer
        // keeps its previous value and the fade goes to the transparent colour.
        if (info->backdropLevel >= 1 && info->backdropLevel <= 4) {
            layer = 10 + info->backdropLevel;
            sortingOrder = 20 * info->backdropLevel;
            color = showColor;
        } else {
            sortingOrder = 0;
            color = hideColor;
        }
    }
    const bool dark = maskType == MaskType::BlackBG || maskType == MaskType::Both;
    if (maskType == MaskType::BlackBG && imgBG) imgBG->node()->SetActive(false);
    // Here the picture is only activated: it keeps the colour, order and layer it had, while the
    // dark sheet gets the new ones.
    if (maskType == MaskType::Both && imgBG) imgBG->node()->SetActive(true);
    if (dark && blackBg) {
        blackBg->node()->SetActive(true);
        if (blackBgRenderer) blackBgRenderer->sortingOrder = sortingOrder;
        FadeTo(blackBg, "BlackBgTween", showTime);
        SetLayer(layer);
    }
    if (maskType == MaskType::ImageBG) {
        if (blackBg) blackBg->node()->SetActive(false);
        if (imgBG) {
            imgBG->node()->SetActive(true);
            if (imgBGRenderer) imgBGRenderer->sortingOrder = sortingOrder;
            FadeTo(imgBG, "ImageBgTween", showTime);
            imgBG->node()->SetLayerRecursively(layer);
        }
    }
    if (imgBG) {
        leftScale = engine::Vec3(diffScreenScale, diffScreenScale, 0.f);
        rightScale = engine::Vec3(-leftScale.x, leftScale.y, leftScale.z);
        bool mirrored =
            dialogType == UISceneModuleType::LevelInfo || dialogType == UISceneModuleType::CharacterDetail;
        imgBG->node()->SetLocalScale(mirrored ? rightScale : leftScale);
    }
}

}  // namespace game
