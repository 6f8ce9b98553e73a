#pragma once
// SdlInput: turns the window's SDL events into the engine's input pushes: keys (and typed text),
// the mouse as pointer 0 and touches as pointers 1 and up, in the engine's pixels from the
// bottom-left corner of the drawn picture, and game controllers (buttons, the left stick and the
// d-pad as the d-pad buttons the game steers with), opened and closed as they are plugged in.

#include <SDL.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/Math.h"
#include "engine/ui/Input.h"

namespace app {

class SdlInput {
  public:
    // How far (of the axis range) the stick must lean to count as a d-pad press, and how far it
    // must come back to let go; the gap keeps a resting thumb from chattering.
    static constexpr int kStickPress = 16000;
    static constexpr int kStickRelease = 9000;

    // Starts SDL's game-controller support and opens the controllers already plugged in.
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Pushes what one event means for the game; true when it was an input event.
    bool Handle(const SDL_Event& e);
    // Controllers open now.
    int controllers() const { return static_cast<int>(pads_.size()); }

    // The game's key for an SDL key (None when the game has no use for it).
    static engine::KeyCode KeyFor(SDL_Keycode key);
    // The game's pad button for a controller button (Count when it has none).
    static engine::GamepadButton ButtonFor(int controllerButton);
    // A point of the window (screen coordinates, y down) in the engine's pixels of the picture
    // drawn in it (y up), scaled by the drawable size over the window size for high-DPI screens.
    static engine::Vec2 ToEnginePixels(SDL_Window* window, float x, float y);

  private:
    // A d-pad direction held by the pad's own d-pad or by the stick.
    struct Direction {
        bool pad = false;
        bool stick = false;
    };

    void OpenController(int deviceIndex);
    void CloseController(SDL_JoystickID id);
    void OnAxis(const SDL_ControllerAxisEvent& e);
    void SetDirection(engine::GamepadButton button, bool fromStick, bool held);
    int PointerFor(SDL_FingerID finger, bool allocate);

    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::map<engine::GamepadButton, Direction> directions_;
    // Touches by finger id; the engine's pointer ids 1 and up.
    std::map<SDL_FingerID, int> fingers_;
    bool mouseHeld_ = false;
};

}  // namespace app
