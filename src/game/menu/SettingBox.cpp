/*
 * Builds the node tree of the settings dialog and wires it to a SettingControllor placed on the
 * root. VolumeRow makes one volume line; BuildSetting calls it twice and stores each returned
 * slider in the controller, which reads and moves it from then on. Button presses and slider drags
 * reach the controller through lambdas that hold a bare pointer to it. The positions of the
 * content and bottom groups are starting values, because the controller's Show sets them again.
 */
#include "game/menu/SettingBox.h"

#include <string>

#include "engine/Node.h"
#include "engine/ui/UIBoxCollider.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIClippedSprite.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "game/flow/RaceBoxKit.h"
#include "game/menu/MenuBoxKit.h"
#include "game/menu/SettingControllor.h"
#include "game/services/PlatformSetting.h"

namespace game {

using engine::Vec2;

namespace {

// Also used as the slider's travel, so the track art and the value range share one width.
constexpr Vec2 kTrackSize{300.f, 34.f};
constexpr Vec2 kStepSize{64.f, 64.f};

// One volume row: its name, "−", the slider, "+". `onPress` hears the slider's drag start and end.
engine::UISlider* VolumeRow(RaceBoxKit& kit, engine::Node* parent, const std::string& name, const char* title,
                            float y, std::function<void(bool)> onPress, std::function<void(int)> step) {
    kit.Label(parent, name + "Title", title, Vec2(-262.f, y), 30.f);
    kit.TextButton(parent, name + "DownBtn", "-", Vec2(-150.f, y), kStepSize, [step] { step(-1); });
    kit.TextButton(parent, name + "UpBtn", "+", Vec2(272.f, y), kStepSize, [step] { step(1); });
    engine::Node* bar = kit.Group(parent, name + "ValueBar", Vec2(60.f, y));
    kit.Sprite(bar, "Back", "menu_slider_back", Vec2(0.f), kTrackSize, 2);
    engine::UIClippedSprite* fill = kit.Clipped(bar, "Fill", "menu_slider_fill", Vec2(0.f), kTrackSize, 3);
    engine::UISprite* knob = kit.Sprite(bar, "Thumb", "menu_slider_knob", Vec2(0.f), Vec2(52.f, 52.f), 4);
    // Reaches 20 past each end of the track, where the knob overhangs. The bar is centred on x =
    // 60, so the 340 wide box spans -110 to 230 and stays clear of the step buttons, whose inner
    // edges lie at -118 and 240.
    bar->AddComponent<engine::UIBoxCollider>(Vec2(kTrackSize.x + 40.f, 60.f));
    auto* slider = bar->AddComponent<engine::UISlider>();
    slider->length = kTrackSize.x;
    slider->foreground = fill;
    slider->thumb = knob->node();
    bar->AddComponent<engine::UIEventListener>()->onPress.push_back(std::move(onPress));
    return slider;
}

}  // namespace

engine::Node* BuildSetting(engine::World& world) {
    RaceBoxKit kit(world);
    engine::Node* root = kit.Root("Setting");
    auto* box = root->AddComponent<SettingControllor>();
    menubox::DialogTween(root);

    kit.Sprite(root, "Panel", "ui_dialog_panel", Vec2(0.f), Vec2(680.f, 520.f), 0);
    kit.Label(root, "Title", "Settings", Vec2(0.f, 205.f), 48.f, 3, RaceBoxKit::kGold);
    engine::UIButton* close = kit.Button(root, "SettingCloseBtn", "ui_close", Vec2(310.f, 230.f),
                                         Vec2(68.f, 68.f), [box] { box->CloseOnClick(); });
    kit.KeyHint(close->node(), "Esc", Vec2(0.f, -48.f));
    box->goCloseButton = close->node();

    // Both rows and the app name hang under this group, so Show can lift them together when a
    // bottom button is visible.
    box->ContentTran = kit.Group(root, "Content", Vec2(0.f));
    // The sound row first: without a "first" button the focus starts on the last one placed, the
    // music row's "+".
    box->SoundValueBar = VolumeRow(
        kit, box->ContentTran, "Sound", "Sound", -30.f,
        [box](bool down) { down ? box->SoundVolumeBtDown() : box->SoundVolumeBtUp(); },
        [box](int d) { box->SoundStep(d); });
    // Built second but placed at y = 80, above the sound row at y = -30.
    box->MusicValueBar = VolumeRow(
        kit, box->ContentTran, "Music", "Music", 80.f,
        [box](bool down) { down ? box->MusicVolumeBtDown() : box->MusicVolumeBtUp(); },
        [box](int d) { box->MusicStep(d); });
    box->uicAboutUsText = kit.Label(box->ContentTran, "AboutUsText", PlatformSetting::kAppName,
                                    Vec2(0.f, -120.f), 24.f, 3, RaceBoxKit::kKeyHint);

    // Show puts this group back at its own kBottomY, so a change of -200 here must be made there
    // too.
    box->BottomTran = kit.Group(root, "Bottom", Vec2(0.f, -200.f));
    box->goAboutButton = kit.TextButton(box->BottomTran, "AboutBtn", "About", Vec2(-80.f, 0.f),
                                        Vec2(150.f, 64.f), [box] { box->AboutOnClick(); })
                             ->node();
    box->goMoreButton = kit.TextButton(box->BottomTran, "MoreGameBtn", "More", Vec2(80.f, 0.f),
                                       Vec2(150.f, 64.f), [box] { box->MoreGameOnClick(); })
                            ->node();
    return root;
}

}  // namespace game
