/*
 * Translates SDL events into calls on the engine's static Input queue, keeping just enough state
 * to drop duplicates and pair presses with releases. Handle is the entry point: it maps codes with
 * KeyFor and ButtonFor, positions with ToEnginePixels, and fingers with PointerFor. The d-pad and
 * the left stick share one set of directions, so both go through SetDirection, which merges them
 * before anything is pushed. Controllers are opened by the constructor and by device events, and
 * closed by removal events or the destructor.
 */
#include "app/SdlInput.h"

#include <string>

#include "engine/Log.h"
#include "engine/ui/Screen.h"

namespace app {

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using engine::PointerPhase;

// A failed start is not fatal: started_ stays false, which makes OpenController return at once and
// the destructor skip the matching quit, while keys, mouse and touch still work.
SdlInput::SdlInput() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) {
        engine::Log::Warning(std::string("Input: no game controller support: ") + SDL_GetError());
        return;
    }
    // SDL_NumJoysticks returns a negative number on error, in which case the loop does not run.
    for (int i = 0; i < SDL_NumJoysticks(); ++i) OpenController(i);
}

// The pads are closed before the subsystem quits, because their handles belong to it.
SdlInput::~SdlInput() {
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
    pads_.clear();
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// Letters and digits are mapped by offset, so the engine's A onwards and Alpha0 onwards must stay
// consecutive and in order: SDLK_c is 2 past SDLK_a and gives A + 2.
KeyCode SdlInput::KeyFor(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    // SDL numbers the keypad 1 to 9 with 0 after the 9, so this range starts from Alpha1 and
    // keypad 0 has its own case in the switch.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (key - SDLK_KP_1));
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_RETURN2:
        case SDLK_KP_ENTER:
            return KeyCode::Return;
        case SDLK_SPACE:
            return KeyCode::Space;
        case SDLK_BACKSPACE:
            return KeyCode::Backspace;
        case SDLK_DELETE:
            return KeyCode::Delete;
        case SDLK_TAB:
            return KeyCode::Tab;
        case SDLK_LEFT:
            return KeyCode::LeftArrow;
        case SDLK_RIGHT:
            return KeyCode::RightArrow;
        case SDLK_UP:
            return KeyCode::UpArrow;
        case SDLK_DOWN:
            return KeyCode::DownArrow;
        case SDLK_HOME:
            return KeyCode::Home;
        case SDLK_END:
            return KeyCode::End;
        case SDLK_KP_0:
            return KeyCode::Alpha0;
        default:
            return KeyCode::None;
    }
}

GamepadButton SdlInput::ButtonFor(int controllerButton) {
    switch (controllerButton) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::A;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::B;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::X;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::Y;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Back;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightShoulder;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DPadRight;
        default:
            return GamepadButton::Count;
    }
}

// In an 800 x 600 window with a 1600 x 1200 drawable both scales are 2, so the point (100, 50)
// becomes (200, 1200 - 100) = (200, 1100). Without a window the point is flipped by the engine's
// screen height, unscaled; when a size is zero, as it may be for a window not laid out yet, it is
// flipped by the window height alone, which avoids dividing by zero.
engine::Vec2 SdlInput::ToEnginePixels(SDL_Window* window, float x, float y) {
    if (!window) return engine::Vec2(x, static_cast<float>(engine::Screen::height) - y);
    int ww = 0, wh = 0, dw = 0, dh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    SDL_GL_GetDrawableSize(window, &dw, &dh);
    if (ww <= 0 || wh <= 0 || dw <= 0 || dh <= 0) return engine::Vec2(x, static_cast<float>(wh) - y);
    const float sx = static_cast<float>(dw) / static_cast<float>(ww);
    const float sy = static_cast<float>(dh) / static_cast<float>(wh);
    return engine::Vec2(x * sx, static_cast<float>(dh) - y * sy);
}

// Input events that are dropped, such as repeats or unmapped pad buttons, also return true; false
// means that the type is not handled here at all.
bool SdlInput::Handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // A held key's repeats are not new presses.
            if (e.key.repeat) return true;
            Input::PushKey(KeyFor(e.key.keysym.sym), e.type == SDL_KEYDOWN);
            return true;
        }
        case SDL_TEXTINPUT:
            Input::PushText(e.text.text);
            return true;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches arrive on their own; SDL's mouse copies of them would press twice.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
            const bool down = e.type == SDL_MOUSEBUTTONDOWN;
            // Presses and releases must alternate: a second down while held, or an up with no down
            // before it, is dropped.
            if (down == mouseHeld_) return true;
            mouseHeld_ = down;
            Input::PushPointer(
                0, down ? PointerPhase::Down : PointerPhase::Up,
                ToEnginePixels(SDL_GetWindowFromID(e.button.windowID), static_cast<float>(e.button.x),
                               static_cast<float>(e.button.y)));
            return true;
        }
        case SDL_MOUSEMOTION:
            // Only drags matter to the UI; a hovering mouse would only fill the queue.
            if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return true;
            Input::PushPointer(
                0, PointerPhase::Move,
                ToEnginePixels(SDL_GetWindowFromID(e.motion.windowID), static_cast<float>(e.motion.x),
                               static_cast<float>(e.motion.y)));
            return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Only a finger going down may claim an id. A move or lift of an unknown finger gets
            // 0, which is the mouse's pointer, so it is dropped instead of being pushed as the
            // mouse.
            const int id = PointerFor(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
            if (id == 0) return true;
            SDL_Window* window = SDL_GetWindowFromID(e.tfinger.windowID);
            if (!window) window = SDL_GL_GetCurrentWindow();
            int dw = engine::Screen::width, dh = engine::Screen::height;
            // Fractions need only the drawable size, without the window scale: at 1600 x 1200,
            // (0.25, 0.1) becomes (400, 1080). With no window at all the engine's screen size
            // stands in.
            if (window) SDL_GL_GetDrawableSize(window, &dw, &dh);
            // Finger positions are fractions of the window, y down.
            const engine::Vec2 at(e.tfinger.x * static_cast<float>(dw),
                                  (1.f - e.tfinger.y) * static_cast<float>(dh));
            const PointerPhase phase = e.type == SDL_FINGERDOWN ? PointerPhase::Down
                                       : e.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
            Input::PushPointer(id, phase, at);
            // The id is freed after the Up is pushed, so that the Up still carries it and the next
            // touch can reuse it.
            if (e.type == SDL_FINGERUP) fingers_.erase(e.tfinger.fingerId);
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // SDL puts a device index in `which` for an added controller but an instance id for a
            // removed one, hence the different parameter types of the two methods.
            OpenController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            CloseController(e.cdevice.which);
            return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
            const GamepadButton b = ButtonFor(e.cbutton.button);
            if (b == GamepadButton::Count) return true;
            // The stick can hold these four as well, so they are merged in SetDirection; the other
            // buttons have one source and are pushed directly.
            if (b == GamepadButton::DPadLeft || b == GamepadButton::DPadRight || b == GamepadButton::DPadUp ||
                b == GamepadButton::DPadDown)
                SetDirection(b, false, down);
            else
                Input::PushGamepadButton(b, down);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION:
            OnAxis(e.caxis);
            return true;
        default:
            return false;
    }
}

int SdlInput::PointerFor(SDL_FingerID finger, bool allocate) {
    auto it = fingers_.find(finger);
    if (it != fingers_.end()) return it->second;
    if (!allocate) return 0;
    // The lowest pointer id no finger holds, so ids stay small however many touches come and go.
    int id = 1;
    // With ids 1 and 3 taken, the new finger gets 2. The search ends at the latest one past the
    // number of fingers held.
    for (;;) {
        bool taken = false;
        for (const auto& entry : fingers_) taken = taken || entry.second == id;
        if (!taken) break;
        ++id;
    }
    fingers_[finger] = id;
    return id;
}

// Each axis drives two opposite directions. At -20000 on x, `toward` is 20000 for left, which
// presses it; at -12000 left stays held, being between the two thresholds; at -8000 it is
// released. The value is widened to int first, so negating -32768 cannot overflow.
void SdlInput::OnAxis(const SDL_ControllerAxisEvent& e) {
    const int v = e.value;
    auto lean = [&](GamepadButton negative, GamepadButton positive) {
        for (GamepadButton b : {negative, positive}) {
            const int toward = b == negative ? -v : v;
            const bool held = directions_[b].stick;
            if (!held && toward >= kStickPress) SetDirection(b, true, true);
            if (held && toward < kStickRelease) SetDirection(b, true, false);
        }
    };
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTX) lean(GamepadButton::DPadLeft, GamepadButton::DPadRight);
    // The stick's y grows downwards.
    if (e.axis == SDL_CONTROLLER_AXIS_LEFTY) lean(GamepadButton::DPadUp, GamepadButton::DPadDown);
}

// A direction counts as held while either source holds it, and a push happens only when that
// combined state changes. If the d-pad holds left and the stick then leans left, nothing new is
// pushed, and letting go of the d-pad pushes no release until the stick returns too.
void SdlInput::SetDirection(GamepadButton button, bool fromStick, bool held) {
    Direction& d = directions_[button];
    const bool before = d.pad || d.stick;
    (fromStick ? d.stick : d.pad) = held;
    const bool after = d.pad || d.stick;
    if (before != after) Input::PushGamepadButton(button, after);
}

void SdlInput::OpenController(int deviceIndex) {
    if (!started_ || !SDL_IsGameController(deviceIndex)) return;
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A controller present at startup can also be announced by an added event. Pads are keyed by
    // instance id, which stays the same while device indexes shift, so the second opening is
    // recognised and skipped.
    if (pads_.count(id)) return;
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        engine::Log::Warning(std::string("Input: a game controller could not be opened: ") + SDL_GetError());
        return;
    }
    pads_[id] = pad;
    const char* name = SDL_GameControllerName(pad);
    engine::Log::Info(std::string("Input: game controller connected: ") + (name ? name : "unnamed"));
}

void SdlInput::CloseController(SDL_JoystickID id) {
    auto it = pads_.find(id);
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    engine::Log::Info("Input: game controller disconnected");
    // Whatever the pad held is let go, or the car would steer on by itself.
    for (auto& entry : directions_) entry.second = Direction{};
    // With directions_ cleared beforehand, the stored state agrees with these releases; otherwise
    // SetDirection would see no change on the next press of a direction that was held and would
    // not push it.
    for (int b = 0; b < static_cast<int>(GamepadButton::Count); ++b)
        Input::PushGamepadButton(static_cast<GamepadButton>(b), false);
}

}  // namespace app
