/*
 * Runs the tutorial one step at a time: it finds the real button, lays a copy over it, points a
 * hand at it and places a speech bubble. ShowStep and ShowRaceStep both go through Show(type), and
 * the second holds the race first. A press on a copy lands in one of the handlers, which closes
 * the step with Hide(type) and passes the press on to the real screen. showing_ and guideType say
 * which step is up, while the backdrop layer and camera depth saved by ApplyLook wait for
 * RestoreLook. Init has to run before the first step, since it sets each step's direction and hand
 * flag.
 */
#include "game/tutorial/UIGuideControllor.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Tweens.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICamera.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "game/data/GuideTextData.h"
#include "game/flow/GameController.h"
#include "game/flow/GameEndingScoreControllor.h"
#include "game/flow/GamePlayerUIControllor.h"
#include "game/flow/GameRebornControllor.h"
#include "game/menu/CharacterDetailControllor.h"
#include "game/menu/LevelInfoControllor.h"
#include "game/menu/MainInterfaceControllor.h"
#include "game/menu/ToolController.h"
#include "game/profile/PlayerData.h"
#include "game/race/GameData.h"
#include "game/services/CollectInfoEvent.h"
#include "game/sound/AudioManger.h"
#include "game/tutorial/GuideCopy.h"
#include "game/ui/GlobalConst.h"
#include "game/ui/PublicSceneObject.h"
#include "game/ui/TranslucentUIMaskManager.h"
#include "game/ui/UIModuleManager.h"

namespace game {

using T = UIGuideType;

namespace {

// The hero carousels' camera.
constexpr const char* kHeroCamera = "HeroCamera";
// The text-only step's bubble keeps this far from the copy it would otherwise cover.
constexpr float kBubbleGap = 12.f;

// Without an audio manager the press is simply silent.
void Click() {
    if (AudioManger* audio = AudioManger::Instance()) audio->PlaySound(AudioManger::SoundName::ButtonClick);
}

void SetShown(engine::Node* n, bool shown) {
    if (n) n->SetActive(shown);
}

// Compares enum values, so the race steps must stay together between GamePlayerUILeftGuide and
// GamePlayerUIShowTextGuide; a race step added outside that range would not hold the race.
bool IsRaceStep(T type) {
    const int v = static_cast<int>(type);
    return v >= static_cast<int>(T::GamePlayerUILeftGuide) &&
           v <= static_cast<int>(T::GamePlayerUIShowTextGuide);
}

void ResumeRace() {
    if (GameController* flow = GameController::Instance) flow->ResumeGame();
}

int ChallengeLevel() {
    return PlayerData::Instance().GetCurrentChallengeLevel();
}

// A rectangle of `node`'s widget or hit area in `frame`'s local units (centre and half size).
bool RectIn(const engine::Node* frame, const engine::Node* node, engine::Vec2 size, engine::Vec2* center,
            engine::Vec2* half) {
    // On false the outputs are left untouched, so callers must check the result before using them.
    if (!frame || !node) return false;
    // Sizes are converted by the ratio of world scales: a width of 100 at scale 0.5 in a frame of
    // scale 0.25 is 200 units there, so the half size is 100. The absolute value covers mirrored
    // nodes with a negative scale, and a frame scale of 0 counts as 1.
    const engine::Vec3 c = frame->InverseTransformPoint(node->position());
    const engine::Vec3 scale = node->lossyScale();
    const engine::Vec3 frameScale = frame->lossyScale();
    *center = engine::Vec2(c.x, c.y);
    *half = engine::Vec2(std::abs(size.x * scale.x / (frameScale.x != 0.f ? frameScale.x : 1.f)),
                         std::abs(size.y * scale.y / (frameScale.y != 0.f ? frameScale.y : 1.f))) *
            0.5f;
    return true;
}

}  // namespace

// Three panels have shorter names than their steps; the others append "GO" to the step's name.
// BuildUIGuide names the nodes with this function and Init finds them by it, so a change here
// reaches both.
std::string UIGuideControllor::PanelName(T type) {
    switch (type) {
        case T::GamePlayerUIUseCurPropGuide:
            return "UseCurPropGO";
        case T::GamePlayerUIUseFlyBmobGuide:
            return "UseFlyBmobGO";
        case T::GamePlayerUIUseSpeedupGuide:
            return "UseSpeedupGO";
        default:
            return UIGuideTypeName(type) + "GO";
    }
}

std::string UIGuideControllor::CopyName(T type) {
    switch (type) {
        case T::GamePlayerUIUseCurPropGuide:
            return "UseCurPropBtn";
        case T::GamePlayerUIUseFlyBmobGuide:
            return "UseFlyBmobBtn";
        case T::GamePlayerUIUseSpeedupGuide:
            return "UseSpeedupBtn";
        case T::GamePlayerUIShowTextGuide:
            // The empty name means the step has no copy; Init tests for it before searching.
            return "";
        default:
            return UIGuideTypeName(type) + "Btn";
    }
}

// Chooses the side on which the hand stands. RightDown, for instance, puts it 50 units right of
// the button's centre and 10 below, and the default RightUp puts it 40 right and 35 above.
DirectionType UIGuideControllor::DirectionFor(T type) {
    switch (type) {
        case T::MainInterfaceUpgradeGuide:
            return DirectionType::LeftUp;
        case T::CharaterDetailGuide:
        case T::GameRebornGuide:
        case T::GamePlayerUILeftGuide:
        case T::LeftRoleGuide:
            return DirectionType::RightDown;
        case T::GameEndingScoreCloseGuide:
        case T::GamePlayerUIRightGuide:
        case T::GamePlayerUIUseCurPropGuide:
            return DirectionType::LeftDown;
        default:
            return DirectionType::RightUp;
    }
}

// Looked up anew for each Show(type), because the screens that own the buttons come and go. Null
// means that the screen or its button is not there, and the step is then refused.
engine::Node* UIGuideControllor::RealButton(T type) {
    // The calls below pass a null field, so the button is searched for by name inside the box; a
    // missing box gives null.
    auto find = [](UIBoxBase* box, engine::Node* field, const char* name) -> engine::Node* {
        if (field) return field;
        return box ? box->node()->FindDeep(name) : nullptr;
    };
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance;
    switch (type) {
        case T::LevelInfoGuide:
            return LevelInfoControllor::Instance ? LevelInfoControllor::Instance->goStartButton : nullptr;
        case T::MainInterfaceUpgradeGuide:
            return MainInterfaceControllor::Instance ? MainInterfaceControllor::Instance->goZaohuanButton
                                                     : nullptr;
        case T::MainInterfaceStartGameGuide:
            return find(MainInterfaceControllor::Instance, nullptr, "LevelGameButton");
        case T::CharaterDetailGuide:
            return CharacterDetailControllor::Instance ? CharacterDetailControllor::Instance->goZaohuanButton
                                                       : nullptr;
        case T::GameRebornGuide:
            return find(GameRebornControllor::Instance, nullptr, "RebornBtn");
        case T::GameEndingScoreNextGuide:
            return GameEndingScoreControllor::Instance ? GameEndingScoreControllor::Instance->goNextLevelBtn
                                                       : nullptr;
        case T::GameEndingScoreCloseGuide:
            return GameEndingScoreControllor::Instance
                       ? GameEndingScoreControllor::Instance->goLevelModeCloseBtn
                       : nullptr;
        case T::GamePlayerUILeftGuide:
            return hud ? hud->leftBtnGO : nullptr;
        case T::GamePlayerUIRightGuide:
            return hud ? hud->rightBtnGO : nullptr;
        case T::GamePlayerUIUseCurPropGuide:
            return hud ? hud->pickPropBtnGO : nullptr;
        case T::GamePlayerUIUseFlyBmobGuide:
            return hud ? hud->useFlyBombBtnGO : nullptr;
        case T::GamePlayerUIUseSpeedupGuide:
            return hud ? hud->useSpeedupBtnGO : nullptr;
        case T::LeftRoleGuide:
            return find(MainInterfaceControllor::Instance, nullptr, "HeroLeftBtn");
        case T::GamePlayerUIShowTextGuide:
            return nullptr;
    }
    return nullptr;
}

// Gives null for values outside 1 to the last slot and for the text-only step, so callers test the
// result.
GuideCopy* UIGuideControllor::CopyOf(T type) const {
    const int v = static_cast<int>(type);
    if (v < 1 || v >= static_cast<int>(steps.size())) return nullptr;
    return steps[static_cast<size_t>(v)].copy;
}

void UIGuideControllor::Awake() {
    Instance = this;
    TutorialGuide::Current = this;
}

void UIGuideControllor::OnDestroy() {
    // The pointers are cleared only while they still name this object; a controller that has taken
    // over in the meantime keeps its place.
    if (Instance == this) Instance = nullptr;
    if (TutorialGuide::Current == this) TutorialGuide::Current = nullptr;
    // The backdrop and the hero camera go with the scene; nothing is put back.
    backdropMoved_ = false;
    // With the flags down, a later RestoreLook would do nothing.
    heroCameraMoved_ = false;
    heroCamera_ = nullptr;
}

void UIGuideControllor::Init() {
    Instance = this;
    TutorialGuide::Current = this;
    node()->SetLocalPosition(GlobalConst::ShowPos);
    for (int v = 1; v < static_cast<int>(steps.size()); ++v) {
        const T type = static_cast<T>(v);
        StepParts& parts = steps[static_cast<size_t>(v)];
        parts.direction = DirectionFor(type);
        parts.hand = type != T::GamePlayerUIShowTextGuide;
        // Boxes made by BuildUIGuide already have their panels and copies; the search by name
        // fills in whatever is still null.
        if (!parts.panel) parts.panel = node()->FindDeep(PanelName(type));
        if (!parts.copy && !CopyName(type).empty())
            if (engine::Node* c = node()->FindDeep(CopyName(type))) parts.copy = c->GetComponent<GuideCopy>();
        SetShown(parts.panel, false);
    }
    SetShown(HandGO, false);
    SetShown(BubbleTran, false);
    // The box rests switched off until Show(type) turns its node on.
    node()->SetActive(false);
    UIBoxBase::Init();
}

void UIGuideControllor::Show() {
    // The back key is ignored while the box is up. Hide(type) turns it on again; the plain Hide()
    // does not.
    if (PublicSceneObject* input = PublicSceneObject::Existing()) input->isReceiveAndroidBackKeyEvent = false;
    UIBoxBase::Show();
}

// Only asks the box manager to take the box down. The step's own state is cleared in Hide(type),
// which calls this first.
void UIGuideControllor::Hide() {
    if (UIModuleManager* boxes = CurrentManager()) boxes->HideModule(UISceneModuleType::UIGuide);
}

void UIGuideControllor::HidePanels() {
    for (StepParts& parts : steps) {
        SetShown(parts.panel, false);
        if (parts.copy) {
            // A fly-in that was cut short leaves following off, so it is set back for the next
            // step. Clearing the target makes Follow do nothing and drops the pointer to a button
            // that may soon be destroyed.
            parts.copy->following = true;
            parts.copy->target = nullptr;
        }
    }
}

void UIGuideControllor::KillHand() {
    // The swing loops without end, so it has to be killed by its id; hiding the hand alone would
    // not end it. Clearing handTarget_ keeps LateUpdate from starting it again.
    engine::Tweens::Kill(kHandTweenId);
    handTarget_ = nullptr;
    SetShown(HandGO, false);
}

// Returns false for an unknown step, a missing real button or a missing box manager. All of these
// are checked before anything changes, so a refused step leaves the current one as it was.
bool UIGuideControllor::Show(T type) {
    const int v = static_cast<int>(type);
    if (v < 1 || v >= static_cast<int>(steps.size())) {
        engine::Log::Warning("UIGuide: no tutorial step " + std::to_string(v));
        return false;
    }
    StepParts& parts = steps[static_cast<size_t>(v)];
    engine::Node* real = nullptr;
    // The text-only step has no copy and needs no real button, so it passes this check.
    if (parts.copy) {
        real = RealButton(type);
        if (!real) {
            engine::Log::Warning("UIGuide: the button of step " + UIGuideTypeName(type) +
                                 " is not in this scene; the step is not shown");
            return false;
        }
    }
    UIModuleManager* boxes = CurrentManager();
    if (!boxes) return false;
    // One step at a time: a step shown over another replaces it.
    if (showing_) {
        // The box itself stays up, and the backdrop and camera are not restored here; the values
        // saved before the first step remain good for the final RestoreLook.
        HidePanels();
        KillHand();
        SetShown(BubbleTran, false);
    } else {
        boxes->ShowModule(UISceneModuleType::UIGuide);
    }
    guideType = type;
    showing_ = true;
    node()->SetActive(true);
    engine::Log::Info("UIGuide: step " + UIGuideTypeName(type) + " at level " +
                      std::to_string(ChallengeLevel()));
    CollectInfoEvent::SendEvent(
        CollectInfoEvent::EventType::Guide,
        {"UIGuide", UIGuideTypeName(type) + " max_level" + std::to_string(ChallengeLevel())});
    SetShown(parts.panel, true);
    if (parts.copy) {
        parts.copy->following = true;
        parts.copy->CopyFrom(real);
    }
    // These touch-ups search inside the copied look, so they must come after CopyFrom has rebuilt
    // it.
    switch (type) {
        case T::MainInterfaceUpgradeGuide:
        case T::CharaterDetailGuide:
            SetUpgradeCount();
            break;
        case T::GamePlayerUIUseCurPropGuide:
            // The icon is taken from the HUD's propIconName, whatever sprite the real button
            // carried when it was copied.
            if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance) {
                engine::Node* icon = parts.copy ? parts.copy->node()->FindDeep("PropIcon") : nullptr;
                if (auto* sprite = icon ? icon->GetComponent<engine::UISprite>() : nullptr)
                    sprite->spriteName = hud->propIconName;
            }
            break;
        default:
            break;
    }
    // Without a hand or a copy, a swing left from an earlier step is stopped.
    if (parts.hand && parts.copy) {
        ShowHandAnim(parts.direction, parts.copy->node());
    } else {
        KillHand();
    }
    return true;
}

void UIGuideControllor::LateUpdate() {
    // The hand swings beside the copy; a copy that followed its button elsewhere (a box sliding
    // in, a group anchored late) takes the hand along.
    if (!showing_ || !handTarget_ || !HandGO || !HandGO->activeSelf()) return;
    // Measured in the hand's parent frame, like handAt_. A shift of 0.3 units is let pass so the
    // swing isn't restarted over nothing; one of 0.6 places the hand again, and ShowHandAnim then
    // stores the new place.
    const engine::Vec3 at = HandGO->parent()->InverseTransformPoint(handTarget_->position());
    if (std::abs(at.x - handAt_.x) > 0.5f || std::abs(at.y - handAt_.y) > 0.5f)
        ShowHandAnim(handDirection_, handTarget_);
}

void UIGuideControllor::ShowHandAnim(DirectionType direction, engine::Node* target) {
    if (!HandGO || !target) return;
    handTarget_ = target;
    handDirection_ = direction;
    handAt_ = HandGO->parent()->InverseTransformPoint(target->position());
    // The old swing goes first, or two tweens would move the hand at once.
    engine::Tweens::Kill(kHandTweenId);
    HandGO->SetActive(true);
    const HandPlacement place = HandPlacementFor(direction);
    const engine::Vec3& at = handAt_;
    // With the button at (100, 0) and RightUp, the hand starts at (140, 35).
    const engine::Vec3 from(at.x + place.handPos.x, at.y + place.handPos.y, 0.f);
    HandGO->SetLocalPosition(from);
    HandGO->SetLocalEulerAngles(place.rotation);
    HandGO->SetLocalScale(place.scale);
    engine::Tweens::MoveLocal(HandGO, from + engine::Vec3(place.movePos.x, place.movePos.y, 0.f),
                              kHandSwingSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetId(kHandTweenId);
}

// Takes down whatever is showing, even when that is another step than `type`; the mismatch is just
// logged. `type` decides what happens afterwards: race steps let the race run on, and two of them
// also bring back HUD buttons.
void UIGuideControllor::Hide(T type) {
    const bool wasShowing = showing_ && guideType == type;
    Hide();
    if (PublicSceneObject* input = PublicSceneObject::Existing()) input->isReceiveAndroidBackKeyEvent = true;
    showing_ = false;
    HidePanels();
    KillHand();
    SetShown(BubbleTran, false);
    // Stopped here, since a fly-in still waiting would otherwise bring the bubble and hand back
    // after the step has closed.
    StopRoutine("IEShowAnim");
    RestoreLook();
    node()->SetActive(false);
    if (!wasShowing)
        engine::Log::Info("UIGuide: step " + UIGuideTypeName(type) + " closed while not showing");
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance;
    // Steps outside the race have nothing to resume and fall to the default.
    switch (type) {
        case T::GamePlayerUILeftGuide:
        case T::GamePlayerUIRightGuide:
        case T::GamePlayerUIUseCurPropGuide:
        case T::GamePlayerUIShowTextGuide:
            ResumeRace();
            break;
        case T::GamePlayerUIUseFlyBmobGuide:
            ResumeRace();
            if (hud) SetShown(hud->useFlyBombBtnGO, true);
            break;
        case T::GamePlayerUIUseSpeedupGuide:
            ResumeRace();
            // This step brings back the shield button together with the speed-up button.
            if (hud) {
                SetShown(hud->useSpeedupBtnGO, true);
                SetShown(hud->useShieldBtnGO, true);
            }
            break;
        default:
            break;
    }
}

void UIGuideControllor::HideInvoke(float delay, T type) {
    // The step is captured now, so the later call uses this type even if guideType has changed by
    // then.
    Invoke("HideInvoke", delay, [this, type] { Hide(type); });
}

void UIGuideControllor::ShowBubbleTipByID(int id) {
    const GuideTextData& texts = GuideTextData::Instance();
    // A text the table marks as not shown hides the bubble, so a previous step's words don't stay
    // up.
    if (!texts.GetIsShow(id)) {
        SetShown(BubbleTran, false);
        return;
    }
    ShowBubbleTip(texts.GetText(id), texts.GetPosition(id), texts.GetXScale(id));
}

// Puts the text, place and scale on the bubble, then checks it against the copy. A null BubbleTran
// makes the call do nothing, and a missing label still lets the bubble appear.
void UIGuideControllor::ShowBubbleTip(const std::string& text, const engine::Vec3& position, float xScale) {
    if (!BubbleTran) return;
    BubbleTran->SetActive(true);
    if (TipText) TipText->SetText(text);
    BubbleTran->SetLocalPosition(position);
    // The bubble and its text get the same scale. With xScale -1 the bubble is mirrored, and the
    // text inside is mirrored twice, so it reads the right way round.
    const engine::Vec3 scale(xScale, 1.f, 1.f);
    BubbleTran->SetLocalScale(scale);
    if (TipText) TipText->node()->SetLocalScale(scale);
    // Last, because it measures the bubble at its new place and scale.
    KeepBubbleClear();
}

void UIGuideControllor::KeepBubbleClear() {
    // The table places the bubble for the design screen; on a narrower one an anchored button
    // may come under it. The bubble then moves up or down, clear of the copy it points at.
    if (!BubbleTran || !showing_) return;
    GuideCopy* copy = CopyOf(guideType);
    const auto* bubble = BubbleTran->GetComponent<engine::UISprite>();
    const auto* hit = copy ? copy->GetComponent<engine::UIBoxCollider>() : nullptr;
    // A copy without a target is not lying over any button, so there is nothing to keep clear of.
    if (!bubble || !hit || !copy->target) return;
    engine::Vec2 bc, bh, cc, ch;
    // Both rectangles are measured in this box's frame, so they can be compared directly.
    if (!RectIn(node(), BubbleTran, bubble->size, &bc, &bh)) return;
    if (!RectIn(node(), copy->node(), hit->EffectiveSize(), &cc, &ch)) return;
    // They overlap when the centres are closer than the two half sizes together on both axes. With
    // half heights 59 and 40, centres 100 apart in height are already clear.
    const bool overlap = std::abs(bc.x - cc.x) < bh.x + ch.x && std::abs(bc.y - cc.y) < bh.y + ch.y;
    if (!overlap) return;
    // With the copy's centre at y = 0, half heights 40 and 59 and the gap of 12, the bubble's
    // centre would go to 111 above or to -111 below.
    const float up = cc.y + ch.y + bh.y + kBubbleGap;
    const float down = cc.y - ch.y - bh.y - kBubbleGap;
    // The highest centre at which the whole bubble still fits the design height. Above is
    // preferred; if it doesn't fit, the bubble goes below, but no lower than the matching limit at
    // the bottom.
    const float limit = engine::UIRoot::kDesignHeight * 0.5f - bh.y;
    const float y = up <= limit ? up : std::max(down, -limit);
    // The bubble hangs directly under this box, so the height worked out in the box's frame is
    // also its local y.
    engine::Vec3 p = BubbleTran->localPosition();
    p.y = y;
    BubbleTran->SetLocalPosition(p);
}

// Writes the count into both copies, whichever step is up, and skips whatever it doesn't find.
void UIGuideControllor::SetUpgradeCount() {
    const int n = ToolController::GetTipCounnt(101);
    for (T type : {T::MainInterfaceUpgradeGuide, T::CharaterDetailGuide}) {
        GuideCopy* copy = CopyOf(type);
        if (!copy) continue;
        // The copies carry the real buttons' red dots: the main menu's and the character box's.
        for (const char* name : {"UpgradeCountText", "ZaohuanCountText"}) {
            // CopyTree leaves out hidden children, so a button whose dot was not showing has no
            // such label in its copy.
            engine::Node* text = copy->node()->FindDeep(name);
            auto* label = text ? text->GetComponent<engine::UILabel>() : nullptr;
            if (!label) continue;
            label->SetText(std::to_string(n));
            // The dot is the label's parent, so at 0 the number disappears with it.
            if (engine::Node* dot = text->parent()) dot->SetActive(n >= 1);
        }
    }
}

// Changes the backdrop's layer and the hero camera's depth for a step. A value of 0 or less leaves
// that part alone.
void UIGuideControllor::ApplyLook(const Look& look) {
    if (look.backdropLayer > 0) {
        if (TranslucentUIMaskManager* mask = TranslucentUIMaskManager::Instance) {
            // Saved on the first move only. If the layer goes from 5 to 11 and a following step
            // sets 12, the saved value stays 5 and not the tutorial's own 11.
            if (!backdropMoved_) backdropLayer_ = mask->layer;
            mask->SetLayer(look.backdropLayer);
            backdropMoved_ = true;
        }
    }
    if (look.heroCameraDepth > 0.f && world()) {
        // A camera found for an earlier step is used again; otherwise the roots are searched until
        // one contains it.
        engine::Node* camera = heroCamera_;
        if (!camera) {
            for (const auto& root : world()->roots())
                if (!root->IsDestroyed())
                    if ((camera = root->FindDeep(kHeroCamera))) break;
        }
        auto* ui = camera ? camera->GetComponent<engine::UICamera>() : nullptr;
        if (ui) {
            // As with the backdrop, a second step must not overwrite the scene's own depth.
            if (!heroCameraMoved_) heroCameraDepth_ = ui->depth;
            heroCamera_ = camera;
            ui->depth = look.heroCameraDepth;
            heroCameraMoved_ = true;
        }
    }
}

// Puts back what ApplyLook changed. The flags are dropped even when the mask or camera has gone,
// so the next step saves fresh values, and calling this twice does no more than calling it once.
void UIGuideControllor::RestoreLook() {
    if (backdropMoved_) {
        if (TranslucentUIMaskManager* mask = TranslucentUIMaskManager::Instance)
            mask->SetLayer(backdropLayer_);
        backdropMoved_ = false;
    }
    if (heroCameraMoved_ && heroCamera_ && !heroCamera_->IsDestroyed()) {
        if (auto* ui = heroCamera_->GetComponent<engine::UICamera>()) ui->depth = heroCameraDepth_;
    }
    heroCameraMoved_ = false;
}

void UIGuideControllor::ShowStep(T type, Look look) {
    // A refused step changes neither the backdrop nor the camera and brings up no bubble.
    if (!Show(type)) return;
    ApplyLook(look);
    if (look.bubble > 0) ShowBubbleTipByID(look.bubble);
}

void UIGuideControllor::ShowRaceStep(T type, int bubble) {
    // Steps from the menus and result screens are shown without touching the race.
    if (!IsRaceStep(type)) {
        ShowStep(type, Look{bubble});
        return;
    }
    // The race is held first; a step that cannot show leaves it running.
    GameController* flow = GameController::Instance;
    // Read before the pause below. A race that was already held stays held when the step is
    // refused; one that was running goes on.
    const bool wasPaused = GameData::Instance && GameData::Instance->IsPause();
    if (flow) flow->PauseGame();
    if (!Show(type)) {
        if (flow && !wasPaused) flow->ResumeGame();
        return;
    }
    // The bubble comes before ShowAnim, because the fly-in notes whether it is up and brings it
    // back at the end.
    if (bubble > 0) ShowBubbleTipByID(bubble);
    if (type == T::GamePlayerUILeftGuide || type == T::GamePlayerUIRightGuide) ShowAnim(type);
}

// Starts the fly-in, which exists for the two steering steps alone. If the step is not up yet it
// is shown first, without holding the race here.
void UIGuideControllor::ShowAnim(T type) {
    if (type != T::GamePlayerUILeftGuide && type != T::GamePlayerUIRightGuide) return;
    if (!showing_ || guideType != type) {
        if (!Show(type)) return;
    }
    // Show(type) has already started the hand; it is taken away during the flight and returns when
    // the copy has landed.
    KillHand();
    StepParts& parts = steps[static_cast<size_t>(type)];
    SetShown(parts.panel, true);
    iconTran = parts.copy ? parts.copy->node() : nullptr;
    StartRoutine("IEShowAnim", IEShowAnim(type));
}

// Flies the copy from its panel's origin to the real button. The steps are a short wait, the
// flight, another wait, and then the press, the bubble and the hand are given back.
engine::Routine UIGuideControllor::IEShowAnim(T type) {
    GuideCopy* copy = CopyOf(type);
    if (!iconTran || !copy) co_return;
    // While following is on, the copy's LateUpdate would pull it back over the real button each
    // frame.
    copy->following = false;
    // One last Follow gives the copy its proper scale and place; the place is kept as the flight's
    // goal before the copy jumps to the origin.
    copy->Follow();
    iconPos = iconTran->localPosition();
    iconTran->SetLocalPosition(engine::Vec3(0.f));
    auto* hit = iconTran->GetComponent<engine::UIBoxCollider>();
    // The copy can't be pressed until it has arrived.
    if (hit) hit->SetEnabled(false);
    const bool bubble = BubbleTran && BubbleTran->activeSelf();
    SetShown(BubbleTran, false);
    co_await engine::WaitSeconds{kFlyWaitSeconds};
    engine::Tweens::MoveLocal(iconTran, iconPos, kFlySeconds).SetEase(engine::Ease::Linear);
    // Covers the flight itself and a pause after it.
    co_await engine::WaitSeconds{kFlySeconds + kFlyWaitSeconds};
    // Sets the exact goal, so the end doesn't depend on where the tween's last frame left the
    // copy.
    iconTran->SetLocalPosition(iconPos);
    copy->following = true;
    if (hit) hit->SetEnabled(true);
    // The keyboard's focus marker went to the copy where it started; it follows it home.
    if (PublicSceneObject* input = PublicSceneObject::Existing()) {
        auto* button = iconTran->GetComponent<engine::UIButton>();
        if (button && input->focusPoint.curFocusItem == button) input->focusPoint.SetCurrentFocusItem(button);
    }
    // Comes back only if it was up before the flight.
    SetShown(BubbleTran, bubble);
    // The same sides DirectionFor gives these two steps.
    ShowHandAnim(type == T::GamePlayerUIRightGuide ? DirectionType::LeftDown : DirectionType::RightDown,
                 iconTran);
}

// The copies' buttons.

void UIGuideControllor::LevelInfoGuideBtnOnClick() {
    // As in the other menu handlers, the step is closed before the real action runs, so the screen
    // that action opens finds the tutorial's box, backdrop and camera already put back.
    Click();
    Hide(T::LevelInfoGuide);
    PlayerData& profile = PlayerData::Instance();
    // Level 4 is where the tutorial ends: both remaining steps are turned off and the end is
    // recorded before the race is started.
    if (profile.GetCurrentChallengeLevel() == 4) {
        profile.SetUIGuideToFalse(T::LevelInfoGuide);
        profile.SetUIGuideToFalse(T::LeftRoleGuide);
        profile.SetIsUIGuideEndToTrue();
        engine::Log::Info("UIGuide: the tutorial is over");
    }
    if (LevelInfoControllor* info = LevelInfoControllor::Instance) info->StartOnClick();
}

void UIGuideControllor::MainInterfaceUpgradeGuideBtnOnClick() {
    // No profile flag is changed here; the step in the character box clears its own flag when its
    // copy is pressed.
    Click();
    Hide(T::MainInterfaceUpgradeGuide);
    if (MainInterfaceControllor* menu = MainInterfaceControllor::Instance) menu->ZaohuanOnClick();
}

void UIGuideControllor::MainInterfaceStartGameGuideBtnOnClick() {
    Click();
    Hide(T::MainInterfaceStartGameGuide);
    if (MainInterfaceControllor* menu = MainInterfaceControllor::Instance) menu->LevelGameOnClick();
    // Without the left-role step the press is finished, and LevelGameOnClick alone decides what
    // comes next.
    if (!GlobalConst::LeftRoleGuideEnabled()) return;
    // Level 4 goes straight on to the level's info, where the tutorial ends.
    if (LevelInfoControllor* info = LevelInfoControllor::Instance) info->InitData(ChallengeLevel());
    // The level's data is filled in first, so the box already has it when it opens.
    if (UIModuleManager* boxes = CurrentManager()) boxes->ShowModule(UISceneModuleType::LevelInfo);
}

void UIGuideControllor::CharaterDetailGuideBtnOnClick() {
    Click();
    Hide(T::CharaterDetailGuide);
    // Turned off in the profile before the real action runs, as in the second-chance and
    // next-level handlers.
    PlayerData::Instance().SetUIGuideToFalse(T::CharaterDetailGuide);
    if (CharacterDetailControllor* detail = CharacterDetailControllor::Instance) detail->ZaohuanOnClick();
}

void UIGuideControllor::GameRebornGuideBtnOnClick() {
    Click();
    Hide(T::GameRebornGuide);
    PlayerData::Instance().SetUIGuideToFalse(T::GameRebornGuide);
    if (GameRebornControllor* reborn = GameRebornControllor::Instance) reborn->RebornOnClick();
}

void UIGuideControllor::GameEndingScoreNextGuideBtnOnClick() {
    Click();
    Hide(T::GameEndingScoreNextGuide);
    PlayerData::Instance().SetUIGuideToFalse(T::GameEndingScoreNextGuide);
    if (GameEndingScoreControllor* score = GameEndingScoreControllor::Instance) score->NextLevelOnClick();
}

void UIGuideControllor::GameEndingScoreCloseGuideBtnOnClick() {
    Click();
    Hide(T::GameEndingScoreCloseGuide);
    // At other levels the flag stays on, so this step can still be asked for later.
    if (ChallengeLevel() == 4) PlayerData::Instance().SetUIGuideToFalse(T::GameEndingScoreCloseGuide);
    if (GameEndingScoreControllor* score = GameEndingScoreControllor::Instance) score->LevelCloseOnClick();
}

void UIGuideControllor::GamePlayerUILeftGuideBtnOnClick() {
    // One tap stands for a held steering press. Hide lets the race run on first, then LeftDown
    // starts the turn and LeftRecov ends it after kLeftHoldSeconds.
    Click();
    Hide(T::GamePlayerUILeftGuide);
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance;
    if (!hud) return;
    hud->LeftDown();
    SetShown(hud->leftBtnGO, true);
    Invoke("LeftRecov", kLeftHoldSeconds, [this] { LeftRecov(); });
}

void UIGuideControllor::GamePlayerUIRightGuideBtnOnClick() {
    // Works like the left step, with its own hold time kRightHoldSeconds.
    Click();
    Hide(T::GamePlayerUIRightGuide);
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance;
    if (!hud) return;
    hud->RightDown();
    SetShown(hud->rightBtnGO, true);
    Invoke("RightRecov", kRightHoldSeconds, [this] { RightRecov(); });
}

void UIGuideControllor::GamePlayerUIUseCurPropGuideBtnOnClick() {
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance;
    // Unlike steering, the prop is used before Hide, so the press is handled while the race is
    // still held.
    if (hud) hud->UsePropOnClick();
    Hide(T::GamePlayerUIUseCurPropGuide);
    if (!hud) return;
    // After this step the real pause and prop buttons are shown again.
    SetShown(hud->pauseBtnGO, true);
    SetShown(hud->pickPropBtnGO, true);
}

void UIGuideControllor::GamePlayerUIUseFlyBmobGuideBtnOnClick() {
    // Used before the race goes on; Hide then brings back the real button for this prop.
    if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance) hud->UseFlyBmobProp();
    Hide(T::GamePlayerUIUseFlyBmobGuide);
}

void UIGuideControllor::GamePlayerUIUseSpeedupGuideBtnOnClick() {
    // The same order as above, with Hide bringing back both the speed-up and the shield button.
    if (GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance) hud->UseSpeedUpProp();
    Hide(T::GamePlayerUIUseSpeedupGuide);
}

void UIGuideControllor::LeftRoleGuideBtnOnClick() {
    Click();
    Hide(T::LeftRoleGuide);
    if (MainInterfaceControllor* menu = MainInterfaceControllor::Instance) menu->LeftOnClick();
    // Goes straight on to the start-game step, with bubble 3. The step before was fully closed, so
    // its look has been restored and this one saves the scene's own values again.
    ShowStep(T::MainInterfaceStartGameGuide, Look{3, 11, 4.f});
}

void UIGuideControllor::LeftRecov() {
    // Looked up again, since the HUD may have gone during the hold.
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance;
    if (!hud) return;
    // Ends the press that LeftDown began: the flag goes down first, then LeftUp runs.
    hud->isLeft = false;
    hud->LeftUp();
}

void UIGuideControllor::RightRecov() {
    GamePlayerUIControllor* hud = GamePlayerUIControllor::Instance;
    if (!hud) return;
    // The right-hand counterpart, which ends the press begun by RightDown.
    hud->isRight = false;
    hud->RightUp();
}

}  // namespace game
