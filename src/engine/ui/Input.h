#pragma once
// Input: the keys, gamepad buttons, pointers (mouse and touches) and typed text of the current
// frame. Front ends push what happened between two frames (the SDL window from its events, the
// headless game from a script); game code and the UI event system read it during the frame.
//
// Every pushed event belongs to the next frame the world runs, so "pressed this frame" holds for
// exactly one frame whether the event came from a window or a script.

#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace engine {

// The keys the game reads (names as KeyName gives them, for scripts).
enum class KeyCode {
    None,
    Escape,
    Return,
    Space,
    Backspace,
    Delete,
    Tab,
    LeftArrow,
    RightArrow,
    UpArrow,
    DownArrow,
    Home,
    End,
    Alpha0,
    Alpha1,
    Alpha2,
    Alpha3,
    Alpha4,
    Alpha5,
    Alpha6,
    Alpha7,
    Alpha8,
    Alpha9,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};

// Gamepad buttons by their place on the pad (A is the bottom face button, "button 0").
enum class GamepadButton {
    A,
    B,
    X,
    Y,
    Back,
    Start,
    LeftShoulder,
    RightShoulder,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
    Count
};

// What a pointer did.
enum class PointerPhase { Down, Move, Up, Cancel };

// One pointer event: the mouse is pointer 0, touches are 1 and up. Positions are screen pixels
// from the bottom-left corner, y up.
struct PointerEvent {
    int id = 0;
    PointerPhase phase = PointerPhase::Down;
    Vec2 position{0.f};
    // The frame (Time::frameCount) the event belongs to.
    int frame = 0;
};

class Input {
  public:
    // Front ends: a key or button went down or up; a pointer moved; text was typed (UTF-8).
    static void PushKey(KeyCode key, bool down);
    static void PushGamepadButton(GamepadButton button, bool down);
    static void PushPointer(int id, PointerPhase phase, const Vec2& screenPosition);
    static void PushText(std::string_view utf8);

    // Held now / went down this frame / went up this frame.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool GetButton(GamepadButton button);
    static bool GetButtonDown(GamepadButton button);
    static bool GetButtonUp(GamepadButton button);
    // Any key or gamepad button went down this frame.
    static bool AnyKeyDown();
    // Text typed this frame (UTF-8).
    static std::string inputString();
    // Where pointer `id` last was (screen pixels) and whether it is down.
    static Vec2 PointerPosition(int id = 0);
    static bool PointerHeld(int id = 0);

    // Nothing more is read in this frame: every key and button reads as up until the next frame.
    // Keys still held read as held again from then on, and their release is still seen.
    static void ResetInputAxes();

    // The pointer events of the current frame and earlier ones not yet taken, in order; the UI
    // event system takes them once per frame.
    static std::vector<PointerEvent> TakePointerEvents();

    // Back to nothing held and nothing queued (tests, scene tear-down).
    static void Reset();

    // Script names: "Escape", "Return", "Space", "LeftArrow", "Alpha1", "A" …; "" for None.
    static std::string KeyName(KeyCode key);
    // The key of a name (letter case ignored); None when unknown.
    static KeyCode KeyFromName(std::string_view name);
    // "A", "B", "X", "Y", "Back", "Start", "LeftShoulder", "RightShoulder", "DPadUp" …
    static std::string GamepadButtonName(GamepadButton button);
    // The button of a name (letter case ignored); Count when unknown.
    static GamepadButton GamepadButtonFromName(std::string_view name);
};

}  // namespace engine
