// The guide box's template: one panel per step holding the copy of its button (laid over the real
// button when the step shows), the hand, the speech bubble, and the looping finger of the
// second-chance step.

#include "game/tutorial/TutorialBoxes.h"

#include <functional>

#include "engine/Node.h"
#include "engine/PrefabRegistry.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/tutorial/GuideCopy.h"
#include "game/tutorial/UIGuideControllor.h"
#include "game/ui/FingerGuideEffect.h"
#include "game/ui/GuideSprites.h"
#include "game/ui/UISceneModuleType.h"

namespace game {
namespace {

using T = UIGuideType;

// Above the copied buttons, whose widgets keep the real ones' depths.
constexpr int kBubbleDepth = 40;
// The bubble sits at 40 and its text at 41, so the hand is in front of both.
constexpr int kHandDepth = 44;
constexpr float kHandSize = 92.f;
constexpr float kBubbleHeight = 118.f;
constexpr float kTipFontSize = 26.f;
// The finger over the second-chance copy, drawn above the guide's backdrop.
constexpr int kFingerOrder = 119;

using Handler = void (UIGuideControllor::*)();

// Gives the controller method that a press on the step's copy calls. A null result tells
// BuildUIGuide to make the panel alone. The switch has no default, which lets a compiler point out
// a step added to the enum but not here.
Handler HandlerFor(T type) {
    switch (type) {
        case T::LevelInfoGuide:
            return &UIGuideControllor::LevelInfoGuideBtnOnClick;
        case T::MainInterfaceUpgradeGuide:
            return &UIGuideControllor::MainInterfaceUpgradeGuideBtnOnClick;
        case T::MainInterfaceStartGameGuide:
            return &UIGuideControllor::MainInterfaceStartGameGuideBtnOnClick;
        case T::CharaterDetailGuide:
            return &UIGuideControllor::CharaterDetailGuideBtnOnClick;
        case T::GameRebornGuide:
            return &UIGuideControllor::GameRebornGuideBtnOnClick;
        case T::GameEndingScoreNextGuide:
            return &UIGuideControllor::GameEndingScoreNextGuideBtnOnClick;
        case T::GameEndingScoreCloseGuide:
            return &UIGuideControllor::GameEndingScoreCloseGuideBtnOnClick;
        case T::GamePlayerUILeftGuide:
            return &UIGuideControllor::GamePlayerUILeftGuideBtnOnClick;
        case T::GamePlayerUIRightGuide:
            return &UIGuideControllor::GamePlayerUIRightGuideBtnOnClick;
        case T::GamePlayerUIUseCurPropGuide:
            return &UIGuideControllor::GamePlayerUIUseCurPropGuideBtnOnClick;
        case T::GamePlayerUIUseFlyBmobGuide:
            return &UIGuideControllor::GamePlayerUIUseFlyBmobGuideBtnOnClick;
        case T::GamePlayerUIUseSpeedupGuide:
            return &UIGuideControllor::GamePlayerUIUseSpeedupGuideBtnOnClick;
        case T::LeftRoleGuide:
            return &UIGuideControllor::LeftRoleGuideBtnOnClick;
        case T::GamePlayerUIShowTextGuide:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

// Panel and copy names come from PanelName and CopyName, the same functions
// UIGuideControllor::Init searches by, so both sides agree on them. Everything is built switched
// off below the root, and showing a step turns its parts on.
engine::Node* TutorialBoxes::BuildUIGuide(engine::World& world) {
    GuideSprites::Register();
    FingerGuideEffect::RegisterTemplate();
    engine::Node* root = world.CreateNode(UISceneModuleTypeName(UISceneModuleType::UIGuide));
    auto* guide = root->AddComponent<UIGuideControllor>();
    // Slot v belongs to the step whose enum value is v. Slot 0 is passed over here and in Init,
    // and Show refuses it.
    for (int v = 1; v < static_cast<int>(guide->steps.size()); ++v) {
        const T type = static_cast<T>(v);
        UIGuideControllor::StepParts& parts = guide->steps[static_cast<size_t>(v)];
        parts.panel = world.CreateNode(UIGuideControllor::PanelName(type), root);
        parts.panel->SetActive(false);
        const Handler handler = HandlerFor(type);
        // The text-only step ends here with parts.copy null, which is how Show knows to look for
        // no real button and to leave the hand away.
        if (!handler) continue;
        engine::Node* copy = world.CreateNode(UIGuideControllor::CopyName(type), parts.panel);
        parts.copy = copy->AddComponent<GuideCopy>();
        // The hit area takes the real button's size when the step shows.
        copy->AddComponent<engine::UIBoxCollider>();
        auto* button = copy->AddComponent<engine::UIButton>();
        // Both captures are by value, since handler changes with each turn of the loop.
        button->onClick.push_back([guide, handler] { (guide->*handler)(); });
        // The finger hangs under the copy itself, beside the "Look" node, so it moves with the
        // copy and survives when CopyFrom throws the old look away. The circle is drawn at 118 and
        // the background at 111.
        if (type == T::GameRebornGuide) {
            engine::Node* finger = world.CreateNode("FingerGuideEffect", copy);
            auto* effect = finger->AddComponent<FingerGuideEffect>();
            effect->FingerLayer = kFingerOrder;
            effect->CircleLayer = kFingerOrder - 1;
            effect->BgLayer = kFingerOrder - 8;
        }
    }
    // Bubble and hand belong to the root, not to a panel, because all steps share them and
    // HidePanels must not decide whether they show.
    engine::Node* bubble = world.CreateNode("BubbleTran", root);
    auto* bubbleSprite = bubble->AddComponent<engine::UISprite>(GuideSprites::kBubble);
    // The width follows from the height and the picture's aspect, so the bubble is not stretched.
    bubbleSprite->size = engine::Vec2(kBubbleHeight * GuideSprites::kBubbleAspect, kBubbleHeight);
    bubbleSprite->depth = kBubbleDepth;
    // Init does not search for the bubble, its text or the hand by name, so these pointers have to
    // be set here.
    guide->BubbleTran = bubble;
    engine::Node* text = world.CreateNode("TipText", bubble);
    text->SetLocalPosition(engine::Vec3(0.f, 8.f, 0.f));
    guide->TipText = text->AddComponent<engine::UILabel>();
    guide->TipText->fontSize = kTipFontSize;
    // Lines wrap 56 units short of the bubble's full width, which keeps the text off its rim.
    guide->TipText->maxWidth = bubbleSprite->size.x - 56.f;
    guide->TipText->depth = kBubbleDepth + 1;
    guide->TipText->color = engine::Vec4(0.09f, 0.13f, 0.25f, 1.f);
    bubble->SetActive(false);
    engine::Node* hand = world.CreateNode("HandGO", root);
    auto* handSprite = hand->AddComponent<engine::UISprite>(GuideSprites::kHand);
    handSprite->size = engine::Vec2(kHandSize);
    handSprite->depth = kHandDepth;
    guide->HandGO = hand;
    hand->SetActive(false);
    return root;
}

// Hands over the building function, not a finished box. Register and Unregister must use the same
// name, or the template would stay behind.
void TutorialBoxes::RegisterTemplates() {
    engine::PrefabRegistry::Instance().Register(UISceneModuleTypeName(UISceneModuleType::UIGuide),
                                                BuildUIGuide);
}

void TutorialBoxes::UnregisterTemplates() {
    engine::PrefabRegistry::Instance().Unregister(UISceneModuleTypeName(UISceneModuleType::UIGuide));
}

}  // namespace game
