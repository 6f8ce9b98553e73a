#pragma once
// SettingControllor: the settings box of the menu scene. Two sliders set the music and the sound
// volume: the sound manager follows a slider every frame while it is dragged and keeps the value
// in the profile; the music never goes below 0.001 (a slider at its left end still leaves the
// music playing, just unheard). A "−" and a "+" beside each slider step it for the keyboard and
// the controller. The about and more-games buttons ask the host for its pages and show only when
// the build configuration says so.

#include "game/ui/UIBoxBase.h"

namespace engine {
class Node;
class UILabel;
class UISlider;
}  // namespace engine

namespace game {

class SettingControllor : public UIBoxBase {
  public:
    // The settings box of the menu scene; null when no menu scene is up.
    static inline SettingControllor* Instance = nullptr;
    // The lowest music volume the box sets.
    static constexpr float kMinMusicVolume = 0.001f;
    // How far one press of "−" or "+" moves a slider.
    static constexpr float kVolumeStep = 0.1f;

    // Parts of the box (set by its template).
    engine::Node* goCloseButton = nullptr;
    engine::Node* goAboutButton = nullptr;
    engine::Node* goMoreButton = nullptr;
    engine::Node* ContentTran = nullptr;
    engine::Node* BottomTran = nullptr;
    engine::UISlider* MusicValueBar = nullptr;
    engine::UISlider* SoundValueBar = nullptr;
    // A slider is being dragged.
    bool IsChangingMusicVolume = false;
    bool IsChangingSoundVolume = false;
    engine::UILabel* uicAboutUsText = nullptr;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

    // Applies the stored volumes to the sound manager and the sliders.
    void Init() override;
    // Lays out the about and more-games buttons by the build configuration.
    void Show() override;
    // Keeps the volumes in the profile file and returns to the box below.
    void Hide() override;
    void Back() override;

    // Slider drag start and end.
    void MusicVolumeBtDown();
    void MusicVolumeBtUp();
    void SoundVolumeBtDown();
    void SoundVolumeBtUp();
    // One step down or up (the "−" and "+" buttons).
    void MusicStep(int direction);
    void SoundStep(int direction);
    void CloseOnClick();
    void AboutOnClick();
    void MoreGameOnClick();

    // The music volume the sound manager is given for a slider value.
    static float MusicVolumeFor(float sliderValue);

  private:
    void ApplyMusic(float sliderValue);
    void ApplySound(float sliderValue);
};

}  // namespace game
