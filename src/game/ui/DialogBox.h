#pragma once
// DialogBox: the race scene's transient message panel. It shows a text for a while (the while
// does not run down while the race is paused) and goes away by itself or when pressed. It takes
// no part in the top-box state.

#include <string>

#include "engine/Component.h"

namespace engine {
class UILabel;
}

namespace game {

class DialogBox : public engine::Component {
  public:
    // The panel of the running race; null before it is created.
    static inline DialogBox* Instance = nullptr;

    // The text shown.
    engine::UILabel* TextInfo = nullptr;
    // Seconds left before the panel hides.
    float TimeHideTime = 2.f;

    // Takes Instance and parks the panel off screen.
    void Init();
    // Shows `text` for `time` seconds.
    void ShowDialog(const std::string& text, float time);
    // Hides the panel.
    void Hide();
    // A press on the panel hides it at once.
    void OnButtonClick();

    void OnDestroy() override;

  private:
    engine::Routine TimeHide();
};

}  // namespace game
