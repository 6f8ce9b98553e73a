#pragma once
// UIBoxBase: the base of every concrete box. Its Init registers the box's clickable items for
// focus navigation; its Show activates the box root and plays the UIBoxTween on it, its Hide
// plays the hide animation (which deactivates the root).
//
// A subclass's Hide calls UIBoxBase::Hide and then HideModule(its own id) on CurrentManager().
// Without a UIBoxTween the base Hide does nothing: such a box deactivates its root itself.

#include <vector>

#include "game/ui/UIBase.h"
#include "game/ui/UISceneModuleType.h"

namespace engine {
class UIButton;
}

namespace game {

class UIModuleManager;

class UIBoxBase : public UIBase {
  public:
    // The box that was on top when this one was last shown; hiding returns to it.
    UISceneModuleType preBoxType = UISceneModuleType::MainInterface;
    // Every clickable item of the box with an enabled hit box (filled by Init).
    std::vector<engine::UIButton*> BoxAllButtonList;

    // Collects the box's buttons and registers them under the box root's render layer.
    void Init() override;
    // Hides the buttons that open boxes which cannot exist here (UIBoxLink), activates the box
    // root and plays the show animation.
    void Show() override;
    // Plays the hide animation (nothing without a UIBoxTween).
    void Hide() override;
    // Does nothing; most boxes close themselves here.
    void Back() override {}

    // The manager of the scene now loaded or loading (GlobalConst::SceneName); null when that
    // scene has none.
    static UIModuleManager* CurrentManager();
};

}  // namespace game
