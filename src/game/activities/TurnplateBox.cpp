/*
 * Builds the wheel's node tree and the light of its ring, and wires them to TurnplateControllor.
 * BuildTurnplate adds the controller to the root first, then stores each part it will drive in the
 * controller's public fields and gives the buttons lambdas that call it. Texts that depend on the
 * schedule start empty and the ring starts without lights, since the controller fills both. Only
 * nodes under TurnplateCircle turn with the wheel.
 */
#include "game/activities/TurnplateBox.h"

#include <string>

#include "engine/Node.h"
#include "engine/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/activities/TurnplateControllor.h"
#include "game/data/TurnplateData.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/MenuBoxKit.h"

namespace game {

using engine::Vec2;

namespace {

// The wheel sits left of the panel's middle, its face 340 units across inside the light ring.
constexpr Vec2 kWheelAt{-215.f, -25.f};
// Goes with circleRadius in TurnplateControllor: the lights sit 182 out, between the face's edge
// at 170 and the rim's at 215, so the three sizes have to change together.
constexpr float kFaceSize = 340.f;
constexpr float kRimSize = 430.f;
constexpr float kLightSize = 26.f;
// The prizes' icons and amounts on each sector, out from the centre.
constexpr float kIconRadius = 98.f;
// The 56-unit icon reaches from 70 to 126, which keeps it clear of the hub's edge at 35 and of the
// amount centred at 143. Both have to stay inside the face's 170.
constexpr float kCountRadius = 143.f;
// The right-hand column.
constexpr float kColumnX = 250.f;

// One sector's prize on the face: turned so that it reads upright at the pointer when the wheel
// rests on it (the wheel's angle 45 × sector undoes the turn).
void SectorPrize(RaceBoxKit& kit, engine::Node* face, int sector) {
    const TurnplateData& prizes = TurnplateData::Instance();
    engine::Node* arm = kit.Group(face, "Sector" + std::to_string(sector), Vec2(0.f));
    // Sector 2 is turned by -90 degrees and so lies to the right of the top. With the face at +90
    // degrees the two cancel and its prize stands upright under the pointer.
    arm->SetLocalEulerAngles(
        engine::Vec3(0.f, 0.f, -TurnplateSpin::perAwardAngle * static_cast<float>(sector)));
    kit.Sprite(arm, "Icon", prizes.GetSpriteName(sector), Vec2(0.f, kIconRadius), Vec2(56.f, 56.f), 4);
    // A phone-credit sector shows the prize's name in place of a count, in line with the prize
    // box, which hides the count for it.
    const std::string item = prizes.GetItemType(sector);
    const std::string count = item == TurnplateData::kHuaFei
                                  ? prizes.GetAwardName(sector)
                                  : "x" + std::to_string(prizes.GetAwardCount(sector));
    kit.Label(arm, "Count", count, Vec2(0.f, kCountRadius), 22.f, 5, RaceBoxKit::kWhite);
}

}  // namespace

engine::Node* BuildFlashPoint(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* light = kit.Root("FlashPoint");
    // Pink is only the starting look: InitFlashPoint picks the colour by the light's index and
    // sets its place on the ring.
    auto* sprite = light->AddComponent<engine::UISprite>(TurnplateControllor::kLightPink);
    sprite->size = Vec2(kLightSize);
    sprite->depth = 3;
    return light;
}

engine::Node* BuildTurnplate(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("Turnplate");
    // The button lambdas below keep this raw pointer. That holds because the component sits on the
    // root the buttons hang under.
    auto* box = root->AddComponent<TurnplateControllor>();
    menubox::DialogTween(root);

    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f, -10.f), Vec2(1000.f, 620.f), 0);
    box->TitleText =
        kit.Label(root, "Title", "Lucky turntable", Vec2(0.f, 262.f), 46.f, 3, RaceBoxKit::kGold);
    engine::UIButton* close = kit.Button(root, "TurnplateCloseBtn", "ui_close", Vec2(468.f, 268.f),
                                         Vec2(68.f, 68.f), [box] { box->CloseBtnOnClick(); });
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -48.f));
    box->goCloseBtn = close->node();

    // The wheel: rim, light ring, the turning face with its prizes, the hub and the pointer.
    engine::Node* wheel = kit.Group(root, "Wheel", kWheelAt);
    // Depths rise from back to front: rim 1, face 2, lights 3, icons 4, amounts 5, hub 6, pointer
    // 7.
    kit.Sprite(wheel, "Rim", "turnplate_bg", Vec2(0.f), Vec2(kRimSize), 1);
    box->tranFlashPointContainer = kit.Group(wheel, "FlashPointContainer", Vec2(0.f));
    box->tranTurnplateCircle = kit.Group(wheel, "TurnplateCircle", Vec2(0.f));
    box->TurnplateCircleSprite =
        kit.Sprite(box->tranTurnplateCircle, "Face", "turnplate_cycle", Vec2(0.f), Vec2(kFaceSize), 2);
    // The prizes hang under the turning node and move with the face; the hub and the pointer hang
    // under the wheel group and stay still.
    for (int i = 0; i < TurnplateDraw::kSectorCount; ++i) SectorPrize(kit, box->tranTurnplateCircle, i);
    kit.Sprite(wheel, "Hub", "turnplate_hub", Vec2(0.f), Vec2(70.f), 6);
    // Its middle is 170 + 30 = 200 above the wheel's centre, straight over sector 0 when the face
    // is at angle 0.
    kit.Sprite(wheel, "Pointer", "turnplate_pointer", Vec2(0.f, kFaceSize * 0.5f + 30.f), Vec2(50.f, 60.f),
               7);

    // The right-hand column: the schedule, the rules, the spin button, the phone-credit buttons.
    kit.Label(root, "NextSpinTitle", "Next spin", Vec2(kColumnX, 178.f), 28.f, 3, RaceBoxKit::kKeyHint);
    box->CurCoinText = kit.Label(root, "CurCoinText", "", Vec2(kColumnX, 128.f), 52.f, 3, RaceBoxKit::kGold);
    box->SpinCountText = kit.Label(root, "SpinCountText", "", Vec2(kColumnX, 78.f), 26.f);
    engine::UILabel* rules = kit.Label(
        root, "DescText", "A few spins a day, with a wait between them. The wheel stops on your prize.",
        Vec2(kColumnX, 18.f), 22.f, 3, RaceBoxKit::kKeyHint);
    rules->maxWidth = 400.f;
    // The label was made before its width limit was known, so the same text is set again for the
    // limit to take effect.
    rules->SetText(rules->text);
    box->DescText = rules->node();
    engine::UILabel* review =
        kit.Label(root, "ShenHeDescText", "Spin the wheel for a prize, a few times a day.",
                  Vec2(kColumnX, 18.f), 22.f, 3, RaceBoxKit::kKeyHint);
    review->maxWidth = 400.f;
    review->SetText(review->text);
    // Shares its place with DescText; ApplyVariant shows one of the two and hides the other.
    box->ShenHeDescText = review->node();
    // "Start" in the name puts the focus on it first.
    engine::UIButton* start = kit.TextButton(root, "TurnplateStartBtn", "Spin", Vec2(kColumnX, -70.f),
                                             Vec2(260.f, 90.f), [box] { box->StartTurnplateBtOnClick(); });
    kit.KeyHint(start->node(), "Enter", Vec2(0.f, -62.f));
    box->goStartTurnplateBt = start->node();

    // One parent for both buttons, so ApplyVariant can hide them with a single switch.
    box->BottomPart = kit.Group(root, "BottomPart", Vec2(kColumnX, -190.f));
    box->goHuaFeiCheckBt =
        kit.TextButton(box->BottomPart, "HuaFeiCheckBtn", "Phone credit", Vec2(-105.f, 0.f),
                       Vec2(190.f, 60.f), [box] { box->HuaFeiCheckBtOnClick(); })
            ->node();
    box->goHistoricCheckBt = kit.TextButton(box->BottomPart, "HistoricCheckBtn", "History", Vec2(105.f, 0.f),
                                            Vec2(190.f, 60.f), [box] { box->HistoricCheckBtOnClick(); })
                                 ->node();
    box->LotteryWinnerDisplay = kit.Group(root, "LotteryWinnerDisplay", Vec2(kColumnX, -250.f));
    box->LotteryWinnerText =
        kit.Label(box->LotteryWinnerDisplay, "LotteryWinnerText", "Spin to win a prize", Vec2(0.f), 22.f);
    box->NetStateText =
        kit.Label(root, "NetStateText", "", Vec2(kWheelAt.x, -272.f), 20.f, 3, RaceBoxKit::kKeyHint);

    box->CoinLessHint = kit.Label(root, "CoinLessHint", "", Vec2(10.f, 10.f), 34.f, 9, RaceBoxKit::kRed);
    // Stays off until SocreLessHintIE moves it to its start and switches it on.
    box->CoinLessHint->node()->SetActive(false);
    return root;
}

}  // namespace game
