/*
 * Builds four dialogs: the wheel's award, the phone-number input, the phone-credit balance and the
 * total credit paid out. Each builder makes a root, adds the component that runs the box, lays out
 * the parts and stores the ones the component changes later in its fields. Dialog supplies the
 * panel, title and close button for three of them, while the award box lays out its own and has
 * only a Get button. Button handlers hold a plain pointer to the component, which sits on the same
 * root as the buttons.
 */
#include "game/activities/TurnplateAwardBox.h"

#include "engine/Node.h"
#include "engine/ParticleSystem.h"
#include "engine/World.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITextInput.h"
#include "game/activities/HistoricRecordManager.h"
#include "game/activities/HuaFeiManager.h"
#include "game/activities/PhoneNumberInputControllor.h"
#include "game/activities/TurnplateAwardControllor.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/MenuBoxKit.h"

namespace game {

using engine::Vec2;

namespace {

// A dialog's panel, title and close button (`onClose`).
engine::Node* Dialog(RaceBoxKit& kit, engine::Node* root, const char* title, Vec2 size,
                     std::function<void()> onClose, const char* closeName) {
    // Title and close button are placed from the panel's size, so they follow its top edge and top
    // right corner. For 620 by 400 the title is at y 200 - 52 = 148 and the close button at (310 -
    // 34, 200 - 30) = (276, 170).
    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f), size, 0);
    kit.Label(root, "Title", title, Vec2(0.f, size.y * 0.5f - 52.f), 40.f, 3, RaceBoxKit::kGold);
    engine::UIButton* close =
        kit.Button(root, closeName, "ui_close", Vec2(size.x * 0.5f - 34.f, size.y * 0.5f - 30.f),
                   Vec2(64.f, 64.f), std::move(onClose));
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -46.f));
    // The caller stores this node in its own box component, since the helper does not know that
    // type.
    return close->node();
}

}  // namespace

engine::Node* BuildTurnplateAward(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("TurnplateAward");
    auto* box = root->AddComponent<TurnplateAwardControllor>();
    menubox::DialogTween(root);
    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f), Vec2(560.f, 440.f), 0);
    kit.Label(root, "Title", "Congratulations!", Vec2(0.f, 160.f), 44.f, 3, RaceBoxKit::kGold);
    // The effect has a node of its own, so it can be switched off and on without touching the icon
    // or the texts.
    box->particle = kit.Group(root, "FX_award", Vec2(0.f, 30.f))->AddComponent<engine::ParticleSystem>();
    box->particle->node()->SetActive(false);
    box->imageIcon = kit.Sprite(root, "AwardIcon", "coin_icon", Vec2(0.f, 40.f), Vec2(150.f, 150.f), 2);
    // Set off to the lower right of the icon's centre, so the amount overlaps the picture's
    // corner; it stays empty until the box is given an award.
    box->textCount = kit.Label(root, "AwardCount", "", Vec2(70.f, -20.f), 38.f, 4, RaceBoxKit::kWhite);
    box->textName = kit.Label(root, "AwardName", "", Vec2(0.f, -70.f), 30.f);
    // "Sure" in the name puts the focus on it first.
    engine::UIButton* get = kit.TextButton(root, "TurnplateAwardSureBtn", "Get", Vec2(0.f, -150.f),
                                           Vec2(240.f, 80.f), [box] { box->GetButtonOnClick(); });
    kit.KeyHint(get->node(), "Enter", Vec2(0.f, -56.f));
    box->goGetButton = get->node();
    return root;
}

engine::Node* BuildPhoneNumberInput(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("PhoneNumberInput");
    auto* box = root->AddComponent<PhoneNumberInputControllor>();
    menubox::DialogTween(root);
    box->goCloseBtn = Dialog(
        kit, root, "Your phone number", Vec2(620.f, 400.f), [box] { box->CloseBtnOnClick(); },
        "PhoneNumberCloseBtn");
    kit.Label(root, "Info", "Phone credit is sent to this number (11 digits).", Vec2(0.f, 70.f), 24.f, 3,
              RaceBoxKit::kKeyHint);
    kit.Sprite(root, "FieldBack", "menu_slider_back", Vec2(0.f, 5.f), Vec2(420.f, 64.f), 1);
    engine::Node* field = kit.Group(root, "PhoneNumInput", Vec2(0.f, 5.f));
    // The field is a bare group, so it gets a collider of the same size as the backing sprite,
    // which makes the whole visible field the area to press.
    field->AddComponent<engine::UIBoxCollider>(Vec2(420.f, 64.f));
    auto* input = field->AddComponent<engine::UITextInput>();
    input->label = kit.Label(field, "Text", "", Vec2(0.f), 34.f, 3);
    input->defaultText = "Type 11 digits";
    // Limit and validation only narrow what can be typed. A shorter number can still be submitted,
    // and CheckPhoneNumberEnabled turns it down.
    input->characterLimit = PhoneNumberInputControllor::kDigits;
    input->validation = engine::UITextInput::Validation::Integer;
    // Submitting from the field takes the same path as the Confirm button. The text passed in is
    // ignored, because ConfirmPhoneNumber reads the value from the input itself.
    input->onSubmit.push_back([box](const std::string&) { box->CommitPhoneNumBtOnClick(); });
    box->PhoneNumInput = input;
    // Only the label's node is kept, as the text is fixed and the box just shows and hides it.
    box->goNumDisableText = kit.Label(root, "NumDisableText", "That is not an 11-digit number",
                                      Vec2(0.f, -50.f), 26.f, 4, RaceBoxKit::kRed)
                                ->node();
    box->goNumDisableText->SetActive(false);
    engine::UIButton* commit = kit.TextButton(root, "PhoneNumberSureBtn", "Confirm", Vec2(0.f, -125.f),
                                              Vec2(240.f, 80.f), [box] { box->CommitPhoneNumBtOnClick(); });
    box->goCommitBtn = commit->node();
    return root;
}

engine::Node* BuildHuaFeiDisplay(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("HuaFeiDisplay");
    auto* box = root->AddComponent<HuaFeiManager>();
    menubox::DialogTween(root);
    box->goCloseBt = Dialog(
        kit, root, "Phone credit", Vec2(560.f, 360.f), [box] { box->CloseBtOnClick(); }, "HuaFeiCloseBtn");
    // This hint, the number and the amount belong to the case with credit, and NoHuaFeiHint to the
    // case without. The number at y 5 and that other hint at y 0 would overlap, so the two cases
    // must not be shown together.
    box->HuaFeiHint = kit.Label(root, "HuaFeiHint", "Phone credit won, for the number:", Vec2(0.f, 50.f),
                                24.f, 3, RaceBoxKit::kKeyHint)
                          ->node();
    // Number and amount start empty; HuaFeiManager holds both labels so that it can fill them in.
    box->PhoneNumberText = kit.Label(root, "PhoneNumberText", "", Vec2(0.f, 5.f), 32.f);
    box->HuaFeiAmountText =
        kit.Label(root, "HuaFeiAmountText", "", Vec2(0.f, -60.f), 44.f, 3, RaceBoxKit::kGold);
    box->NoHuaFeiHint = kit.Label(root, "NoHuaFeiHint", "No phone credit won yet.", Vec2(0.f, 0.f), 30.f, 3,
                                  RaceBoxKit::kKeyHint)
                            ->node();
    return root;
}

engine::Node* BuildHistoricHuaFeiDisplay(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("HistoricHuaFeiDisplay");
    auto* box = root->AddComponent<HistoricRecordManager>();
    menubox::DialogTween(root);
    box->goCloseBt = Dialog(
        kit, root, "Phone credit so far", Vec2(560.f, 320.f), [box] { box->CloseBtOnClick(); },
        "HistoricCloseBtn");
    kit.Label(root, "Info", "All phone credit paid out to you:", Vec2(0.f, 30.f), 24.f, 3,
              RaceBoxKit::kKeyHint);
    // The amount is the only part that changes in this box, so besides the close button it is the
    // only one handed to HistoricRecordManager.
    box->HuaFeiAmountText =
        kit.Label(root, "HuaFeiAmountText", "", Vec2(0.f, -40.f), 44.f, 3, RaceBoxKit::kGold);
    return root;
}

}  // namespace game
