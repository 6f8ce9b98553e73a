// The templates of the boxes that come and go during a race: the start countdown, the result
// hint, the resume countdown, the pause box and the second-chance box.

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/flow/GamePauseControllor.h"
#include "game/flow/GameRebornControllor.h"
#include "game/flow/GameResumeControllor.h"
#include "game/flow/GameSkillControl.h"
#include "game/flow/HintInGameControllor.h"
#include "game/flow/RaceBoxKit.h"
#include "game/flow/RaceBoxes.h"
#include "game/ui/UIBoxTween.h"

namespace game {

using engine::Vec2;

namespace {

// Dialogs grow in from nothing and shrink away.
void DialogTween(engine::Node* root) {
    // The tween sits on the root, above the panel, texts and buttons, so the dialog scales as one
    // piece.
    auto* tween = root->AddComponent<UIBoxTween>();
    tween->ShowTweenMode = UIBoxTween::_ShowTweenMode::Enlarge;
    tween->HideTweenMode = UIBoxTween::_HideTweenMode::Shrink;
}

// Makes a node with a particle system and returns the component, so callers hang banners on it
// through node(). A looping effect gets a cycle of 1 second, a single shot gets 2 seconds.
engine::ParticleSystem* Particle(RaceBoxKit& kit, engine::Node* parent, const char* name, Vec2 pos,
                                 bool loop) {
    engine::Node* n = kit.Group(parent, name, pos);
    auto* ps = n->AddComponent<engine::ParticleSystem>();
    ps->loop = loop;
    ps->duration = loop ? 1.f : 2.f;
    return ps;
}

}  // namespace

engine::Node* RaceBoxes::BuildGameSkill(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("GameSkill");
    auto* box = root->AddComponent<GameSkillControl>();
    box->CountDownSprite =
        kit.Sprite(root, "CountDownSprite", "Countdown_3", Vec2(0.f, 60.f), Vec2(260.f, 200.f), 5);
    // The sprite is hidden, not the root that carries the control component. The picture set above
    // is just the first one of the count.
    box->CountDownSprite->node()->SetActive(false);
    return root;
}

engine::Node* RaceBoxes::BuildHintInGame(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("HintInGame");
    auto* box = root->AddComponent<HintInGameControllor>();
    box->psHint = Particle(kit, root, "FX_hint", Vec2(0.f, 80.f), true);
    // The banner is a child of the effect's node, so the two are shown, hidden and moved together.
    // The win banner below works the same way, and its y of -120 is relative to the effect at 80,
    // which puts it at -40.
    kit.Sprite(box->psHint->node(), "HintBanner", "hint_finish", Vec2(0.f), Vec2(520.f, 140.f), 4);
    box->psWin = Particle(kit, root, "FX_win", Vec2(0.f, 80.f), true);
    kit.Sprite(box->psWin->node(), "WinBanner", "hint_win", Vec2(0.f, -120.f), Vec2(360.f, 90.f), 5);
    box->psLihua = Particle(kit, root, "FX_lihua", Vec2(0.f, 200.f), false);
    box->failGO = kit.Sprite(root, "FailGO", "hint_fail", Vec2(0.f, 80.f), Vec2(520.f, 140.f), 5)->node();
    // The plain hint is left out of this list on purpose of layout: it is the one visible part of
    // a fresh box, while win, fireworks-slot and fail parts wait for the result.
    for (engine::Node* n : {box->psWin->node(), box->psLihua->node(), box->failGO}) n->SetActive(false);
    return root;
}

engine::Node* RaceBoxes::BuildGameResume(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("GameResume");
    auto* box = root->AddComponent<GameResumeControllor>();
    box->textCountDown = kit.Label(root, "TextCountDown", "3", Vec2(0.f, 60.f), 140.f, 5, RaceBoxKit::kGold);
    // The digit stays hidden until the box starts its count, so a freshly built box shows nothing.
    box->textCountDown->node()->SetActive(false);
    return root;
}

engine::Node* RaceBoxes::BuildGamePause(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("GamePause");
    auto* box = root->AddComponent<GamePauseControllor>();
    DialogTween(root);
    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f), Vec2(560.f, 420.f), 0);
    kit.Label(root, "Title", "Paused", Vec2(0.f, 150.f), 48.f, 3, RaceBoxKit::kGold);
    // The three buttons are 80 high and 100 apart, at y = 50, -50 and -150, which leaves gaps of
    // 20. The last one ends at -190, 20 above the panel's lower edge at -210.
    engine::UIButton* go = kit.TextButton(root, "ContinueBtn", "Continue", Vec2(0.f, 50.f), Vec2(320.f, 80.f),
                                          [box] { box->ContinueOnClick(); });
    kit.KeyHint(go->node(), "Esc / Enter", Vec2(220.f, 0.f));
    engine::UIButton* again = kit.TextButton(root, "PauseRestartBtn", "Restart", Vec2(0.f, -50.f),
                                             Vec2(320.f, 80.f), [box] { box->RestartOnClick(); });
    kit.Sprite(again->node(), "StrengthIcon", "strength_icon", Vec2(190.f, 0.f), Vec2(36.f, 36.f), 4);
    // The price is fixed text. RaceExit::RestartWithStrength takes one Strength, so a change of
    // that amount has to be made here as well.
    kit.Label(again->node(), "StrengthCost", "-1", Vec2(230.f, 0.f), 24.f, 4);
    kit.TextButton(root, "PauseMainMenuBtn", "Main menu", Vec2(0.f, -150.f), Vec2(320.f, 80.f),
                   [box] { box->MainMenuOnClick(); });
    return root;
}

engine::Node* RaceBoxes::BuildGameReborn(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("GameReborn");
    auto* box = root->AddComponent<GameRebornControllor>();
    DialogTween(root);
    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f), Vec2(600.f, 400.f), 0);
    kit.Label(root, "Title", "Out of time!", Vec2(0.f, 140.f), 48.f, 3, RaceBoxKit::kRed);
    // The offer is fixed text too and is not read from the values that the second chance uses, so
    // keep the two in step.
    kit.Label(root, "Offer", "Keep racing: +20 s and a boost", Vec2(0.f, 60.f), 28.f);
    engine::UIButton* reborn = kit.TextButton(root, "RebornBtn", "Continue", Vec2(0.f, -40.f),
                                              Vec2(340.f, 90.f), [box] { box->RebornOnClick(); });
    kit.KeyHint(reborn->node(), "Enter", Vec2(0.f, -62.f));
    box->costText = kit.Label(root, "CostText", "Free", Vec2(0.f, -145.f), 30.f, 3, RaceBoxKit::kGold);
    // The jewel stands left of the cost text on the same line. The box keeps both, since a free
    // offer and a paid one need different contents here.
    box->jewelCostGO =
        kit.Sprite(root, "JewelCost", "jewel_icon", Vec2(-60.f, -145.f), Vec2(36.f, 36.f), 3)->node();
    // The panel reaches to (300, 200), so the button's centre lies 40 units inside its top right
    // corner on both axes.
    engine::UIButton* close = kit.Button(root, "RebornCloseBtn", "ui_close", Vec2(260.f, 160.f),
                                         Vec2(64.f, 64.f), [box] { box->CloseOnClick(); });
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -46.f));
    return root;
}

}  // namespace game
