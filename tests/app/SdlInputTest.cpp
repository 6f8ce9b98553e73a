/*
 * Feeds hand-built SDL events to app::SdlInput and checks what engine::Input then reports for
 * keys, typed text, pointers and gamepad buttons. The fixture's builders fill in an SDL_Event and
 * the tests pass it straight to Handle; only the controller test goes through SDL's own event
 * queue. Down and up edges are read after NextFrame has moved the shared frame counter on, while a
 * pointer's held state and position are also read straight after Handle. The clock and the input
 * state are static, so the fixture resets them around each test.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/SdlInput.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Input.h"
#include "render/GlWindow.h"

using engine::GamepadButton;
using engine::Input;
using engine::KeyCode;
using engine::PointerPhase;

namespace {

class SdlInputTest : public ::testing::Test {
  protected:
    SdlInputTest() {
        engine::Time::Reset();
        Input::Reset();
    }
    // Held keys and pointers would otherwise outlive the fixture and show up in other tests of the
    // same program that read Input. This body runs before the `input` member is destroyed.
    ~SdlInputTest() override { Input::Reset(); }

    // What was pushed is read in the frame after it.
    static void NextFrame() { ++engine::Time::frameCount; }

    // The zeroed rest of the event means no modifiers, an unknown scancode and window 0. Press or
    // release is told by the type alone, as key.state is left at 0 for both.
    static SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.sym = key;
        e.key.repeat = repeat ? 1 : 0;
        return e;
    }
    // SDL_Event is a union, and motion and button events lay out their fields differently, so the
    // member filled in must match the type. Coordinates are window pixels counted from the top
    // left. A `which` of 0 stands for an ordinary mouse.
    static SDL_Event Mouse(Uint32 type, int x, int y, Uint32 windowId, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.windowID = windowId;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.windowID = windowId;
            e.button.which = which;
        }
        return e;
    }
    // SDL gives touch positions as fractions of the window from 0 to 1, measured from the top
    // left, so a real window is needed to turn them into pixels.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, Uint32 windowId) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        e.tfinger.windowID = windowId;
        return e;
    }
    static SDL_Event PadButton(int button, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
        e.cbutton.button = static_cast<Uint8>(button);
        return e;
    }
    // The value has to fit a Sint16, from -32768 (left or up) to 32767 (right or down); anything
    // wider would be cut by the cast.
    static SDL_Event Stick(int axis, int value) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.axis = static_cast<Uint8>(axis);
        e.caxis.value = static_cast<Sint16>(value);
        return e;
    }
    // A hidden window of 200 x 100 for the pointer tests (offscreen, no display needed).
    std::unique_ptr<render::GlWindow> Window() {
        render::GlWindowOptions o;
        // The pointer tests work out their expected numbers from this size: a mouse y of 10
        // becomes 100 - 10 = 90, and a touch x of 0.25 becomes 0.25 * 200 = 50.
        o.width = 200;
        o.height = 100;
        o.hidden = true;
        o.vsync = false;
        std::string error;
        auto w = render::GlWindow::Create(o, &error);
        // ASSERT cannot be used in a function that returns a value, so a failure is only recorded
        // here. Callers need their own ASSERT_TRUE before they touch the pointer.
        EXPECT_TRUE(w) << error << " (the input tests need SDL_VIDEODRIVER=offscreen)";
        return w;
    }

    // gtest builds a new fixture object for each test, so finger ids and stick state held in here
    // do not carry over.
    app::SdlInput input;
};

}  // namespace

// KeyFor is static and needs neither an event nor a frame. Several SDL keys may share one game
// key, as the keypad's 2 and Enter do with the main ones, and a key the game does not read comes
// back as None.
TEST_F(SdlInputTest, KeysBecomeTheKeysTheGameReads) {
    const std::vector<std::pair<SDL_Keycode, KeyCode>> table = {
        {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_UP, KeyCode::UpArrow},
        {SDLK_DOWN, KeyCode::DownArrow},
        {SDLK_SPACE, KeyCode::Space},
        {SDLK_1, KeyCode::Alpha1},
        {SDLK_3, KeyCode::Alpha3},
        {SDLK_KP_2, KeyCode::Alpha2},
        {SDLK_ESCAPE, KeyCode::Escape},
        {SDLK_AC_BACK, KeyCode::Escape},
        {SDLK_RETURN, KeyCode::Return},
        {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_DELETE, KeyCode::Delete},
        {SDLK_a, KeyCode::A},
        {SDLK_z, KeyCode::Z},
        {SDLK_F5, KeyCode::None},
        {SDLK_LSHIFT, KeyCode::None},
    };
    for (const auto& [sdl, key] : table) EXPECT_EQ(app::SdlInput::KeyFor(sdl), key) << SDL_GetKeyName(sdl);
}

TEST_F(SdlInputTest, AKeyIsPressedOnceHeldThroughItsRepeatsAndLetGo) {
    // A mapped key press must be reported as handled; the other tests ignore this result.
    EXPECT_TRUE(input.Handle(Key(SDL_KEYDOWN, SDLK_SPACE)));
    NextFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    // A repeat is another SDL_KEYDOWN with the flag set. It must not make a second press edge, yet
    // the key has to stay held.
    input.Handle(Key(SDL_KEYDOWN, SDLK_SPACE, true));
    NextFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKey(KeyCode::Space));
    input.Handle(Key(SDL_KEYUP, SDLK_SPACE));
    NextFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(SdlInputTest, TypedTextReachesTheTextInput) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // SDL carries typed text as UTF-8 in a fixed array, and snprintf keeps the copy inside it and
    // terminated. The last two bytes form a single character, so this also shows that multi-byte
    // text arrives whole.
    std::snprintf(e.text.text, sizeof e.text.text, "%s", "Zo\xc3\xa9");
    input.Handle(e);
    NextFrame();
    EXPECT_EQ(Input::inputString(), "Zo\xc3\xa9");
}

TEST_F(SdlInputTest, TheMouseIsPointerZeroWithYFlippedToTheBottomLeft) {
    auto window = Window();
    ASSERT_TRUE(window);
    const Uint32 id = SDL_GetWindowID(window->sdlWindow());
    input.Handle(Mouse(SDL_MOUSEMOTION, 5, 5, id));  // hovering is not a pointer event
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 30, 10, id));
    input.Handle(Mouse(SDL_MOUSEMOTION, 50, 20, id));
    // SDL's mouse copy of a touch must not press a second time.
    input.Handle(Mouse(SDL_MOUSEBUTTONDOWN, 100, 50, id, SDL_TOUCH_MOUSEID));
    // Read without a new frame, because held state follows Handle at once. The button is still
    // down from the real mouse press.
    EXPECT_TRUE(Input::PointerHeld(0));
    input.Handle(Mouse(SDL_MOUSEBUTTONUP, 50, 20, id));
    NextFrame();
    std::vector<engine::PointerEvent> events = Input::TakePointerEvents();
    // Five events went in and three come out: the hover and the touch copy are dropped. ASSERT
    // guards the indexing below.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].phase, PointerPhase::Down);
    EXPECT_EQ(events[0].id, 0);
    // The drawable is the window's size here (no high-DPI scaling offscreen).
    EXPECT_FLOAT_EQ(events[0].position.x, 30.f);
    EXPECT_FLOAT_EQ(events[0].position.y, 90.f);
    EXPECT_EQ(events[1].phase, PointerPhase::Move);
    EXPECT_FLOAT_EQ(events[1].position.y, 80.f);
    EXPECT_EQ(events[2].phase, PointerPhase::Up);
    EXPECT_FALSE(Input::PointerHeld(0));
}

// SDL's finger ids are arbitrary numbers, so each finger down is given the lowest free pointer id
// from 1 up, 0 being the mouse. Finger 77 gets 1 and 123456789 gets 2; once 77 lifts, finger 999
// takes over 1 while 2 is still held.
TEST_F(SdlInputTest, TouchesArePointersFromOneAndFreedIdsAreUsedAgain) {
    auto window = Window();
    ASSERT_TRUE(window);
    const Uint32 id = SDL_GetWindowID(window->sdlWindow());
    input.Handle(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.5f, id));
    input.Handle(Finger(SDL_FINGERDOWN, 123456789, 0.75f, 0.1f, id));
    EXPECT_TRUE(Input::PointerHeld(1));
    EXPECT_TRUE(Input::PointerHeld(2));
    EXPECT_FLOAT_EQ(Input::PointerPosition(1).x, 50.f);
    EXPECT_FLOAT_EQ(Input::PointerPosition(1).y, 50.f);
    EXPECT_FLOAT_EQ(Input::PointerPosition(2).x, 150.f);
    // The fraction is flipped before it counts as height: (1 - 0.1) * 100 = 90.
    EXPECT_FLOAT_EQ(Input::PointerPosition(2).y, 90.f);
    input.Handle(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f, id));
    EXPECT_FLOAT_EQ(Input::PointerPosition(1).x, 100.f);
    input.Handle(Finger(SDL_FINGERUP, 77, 0.5f, 0.5f, id));
    EXPECT_FALSE(Input::PointerHeld(1));
    EXPECT_TRUE(Input::PointerHeld(2));
    input.Handle(Finger(SDL_FINGERDOWN, 999, 0.1f, 0.1f, id));
    EXPECT_TRUE(Input::PointerHeld(1));
    // A finger the game never saw go down is ignored.
    input.Handle(Finger(SDL_FINGERUP, 4242, 0.1f, 0.1f, id));
    EXPECT_FALSE(Input::PointerHeld(3));
    NextFrame();
    // Three downs, one move and one up. The lift of the unknown finger adds nothing.
    EXPECT_EQ(Input::TakePointerEvents().size(), 5u);
}

// GamepadButton::Count doubles as the answer for a controller button the game does not read, such
// as the guide button.
TEST_F(SdlInputTest, ControllerButtonsBecomeThePadButtonsTheGameReads) {
    const std::vector<std::pair<int, GamepadButton>> table = {
        {SDL_CONTROLLER_BUTTON_A, GamepadButton::A},
        {SDL_CONTROLLER_BUTTON_B, GamepadButton::B},
        {SDL_CONTROLLER_BUTTON_X, GamepadButton::X},
        {SDL_CONTROLLER_BUTTON_Y, GamepadButton::Y},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
        {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DPadLeft},
        {SDL_CONTROLLER_BUTTON_GUIDE, GamepadButton::Count},
    };
    for (const auto& [sdl, button] : table) EXPECT_EQ(app::SdlInput::ButtonFor(sdl), button) << sdl;
    input.Handle(PadButton(SDL_CONTROLLER_BUTTON_X, true));
    NextFrame();
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::X));
    input.Handle(PadButton(SDL_CONTROLLER_BUTTON_X, false));
    NextFrame();
    EXPECT_TRUE(Input::GetButtonUp(GamepadButton::X));
}

// The press and release points differ, so a stick resting near one of them does not flicker. A
// deflection of 20000 presses, 12000 still holds and 3000 releases, which puts the release point
// somewhere between 3000 and 12000.
TEST_F(SdlInputTest, TheLeftStickSteersLikeTheDPadWithoutChattering) {
    input.Handle(Stick(SDL_CONTROLLER_AXIS_LEFTX, -20000));
    NextFrame();
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::DPadLeft));
    // Coming back part of the way keeps the press; past the release point it lets go.
    input.Handle(Stick(SDL_CONTROLLER_AXIS_LEFTX, -12000));
    NextFrame();
    EXPECT_TRUE(Input::GetButton(GamepadButton::DPadLeft));
    EXPECT_FALSE(Input::GetButtonUp(GamepadButton::DPadLeft));
    input.Handle(Stick(SDL_CONTROLLER_AXIS_LEFTX, -3000));
    NextFrame();
    EXPECT_TRUE(Input::GetButtonUp(GamepadButton::DPadLeft));
    // Full right, then up on the stick's y (which grows downwards).
    input.Handle(Stick(SDL_CONTROLLER_AXIS_LEFTX, 32767));
    // The lowest Sint16 is the one value whose magnitude does not fit the type again, so it tests
    // the end of the range as well as the direction.
    input.Handle(Stick(SDL_CONTROLLER_AXIS_LEFTY, -32768));
    NextFrame();
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::DPadRight));
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::DPadUp));
    EXPECT_FALSE(Input::GetButton(GamepadButton::DPadDown));
}

// Pad button and stick are two sources for one direction: it counts as held while either is
// active, and the release edge comes only when the second lets go.
TEST_F(SdlInputTest, TheDPadAndTheStickHoldOneDirectionTogether) {
    input.Handle(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    input.Handle(Stick(SDL_CONTROLLER_AXIS_LEFTX, -30000));
    NextFrame();
    EXPECT_TRUE(Input::GetButtonDown(GamepadButton::DPadLeft));
    // Letting go of one while the other still holds is no release.
    input.Handle(PadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false));
    NextFrame();
    EXPECT_TRUE(Input::GetButton(GamepadButton::DPadLeft));
    input.Handle(Stick(SDL_CONTROLLER_AXIS_LEFTX, 0));
    NextFrame();
    EXPECT_TRUE(Input::GetButtonUp(GamepadButton::DPadLeft));
}

TEST_F(SdlInputTest, AControllerPluggedInIsOpenedAndUnpluggingLetsGoOfItsButtons) {
    engine::LogCapture log;
    // SDL's virtual joystick needs no hardware and raises real added and removed events. The
    // result is a device index, negative on failure.
    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    auto drain = [&] {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) input.Handle(e);
    };
    drain();
    ASSERT_EQ(input.controllers(), 1);
    EXPECT_TRUE(log.Contains("game controller connected"));

    // The index is only a place in SDL's device list, so it is turned into the instance id first.
    // The lookup finds opened joysticks only, so a non-null result also shows that Handle opened
    // the device.
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    // Setting a virtual axis only stores the value; this update turns it into an event that drain
    // can poll.
    SDL_JoystickUpdate();
    drain();
    NextFrame();
    EXPECT_TRUE(Input::GetButton(GamepadButton::DPadLeft));

    // The stick is still fully left here and the test sends no centring value, so the direction
    // must be let go as a result of the unplugging.
    SDL_JoystickDetachVirtual(index);
    drain();
    EXPECT_EQ(input.controllers(), 0);
    EXPECT_TRUE(log.Contains("game controller disconnected"));
    NextFrame();
    EXPECT_FALSE(Input::GetButton(GamepadButton::DPadLeft));
}
