/*
 * Stamps each pushed key, button, text and pointer event with the number of the frame to come, and
 * answers questions by comparing that stamp with the current frame number. Nothing needs clearing
 * between frames, because old stamps simply stop matching. All of it sits in one static state
 * without a lock, so pushing and reading must stay on one thread.
 */
#include "engine/ui/Input.h"

#include <array>
#include <cctype>

#include "engine/Log.h"
#include "engine/Time.h"

namespace engine {
namespace {

// held follows each push at once, while the two stamps name the frame in which the change is seen;
// -1 means none so far.
struct ButtonState {
    bool held = false;
    int downFrame = -1;
    int upFrame = -1;
};

struct PointerState {
    int id = 0;
    Vec2 position{0.f};
    bool held = false;
};

struct TextChunk {
    int frame;
    std::string text;
};

// Events left untaken (no UI in the scene) are dropped beyond this many.
constexpr size_t kMaxQueuedPointerEvents = 512;

struct InputState {
    std::array<ButtonState, static_cast<size_t>(KeyCode::Count)> keys{};
    std::array<ButtonState, static_cast<size_t>(GamepadButton::Count)> buttons{};
    std::vector<PointerEvent> pointerQueue;
    std::vector<PointerState> pointers;
    std::vector<TextChunk> text;
    int resetFrame = -1;
    bool warnedOverflow = false;
};

InputState& State() {
    static InputState state;
    return state;
}

// Events pushed now are read in the next frame the world runs.
int PendingFrame() {
    return Time::frameCount + 1;
}

bool ReadBlocked() {
    return State().resetFrame == Time::frameCount;
}

// A repeated down while held is ignored, so key repeat does not count as a new press. A press and
// release both pushed after frame 10 leave held false and both stamps at 11, so frame 11 still
// reports the tap.
void Press(ButtonState& s, bool down) {
    if (down) {
        if (!s.held) s.downFrame = PendingFrame();
        s.held = true;
    } else {
        if (s.held) s.upFrame = PendingFrame();
        s.held = false;
    }
}

// Indexed by KeyCode, so the order must match the enum; a key without an entry would hold a null
// pointer.
constexpr std::array<const char*, static_cast<size_t>(KeyCode::Count)> kKeyNames = {
    "",        "Escape",    "Return", "Space",  "Backspace", "Delete", "Tab",    "LeftArrow", "RightArrow",
    "UpArrow", "DownArrow", "Home",   "End",    "Alpha0",    "Alpha1", "Alpha2", "Alpha3",    "Alpha4",
    "Alpha5",  "Alpha6",    "Alpha7", "Alpha8", "Alpha9",    "A",      "B",      "C",         "D",
    "E",       "F",         "G",      "H",      "I",         "J",      "K",      "L",         "M",
    "N",       "O",         "P",      "Q",      "R",         "S",      "T",      "U",         "V",
    "W",       "X",         "Y",      "Z"};

constexpr std::array<const char*, static_cast<size_t>(GamepadButton::Count)> kButtonNames = {
    "A",      "B",        "X",        "Y",        "Back", "Start", "LeftShoulder", "RightShoulder",
    "DPadUp", "DPadDown", "DPadLeft", "DPadRight"};

// The cast matters: std::tolower is undefined for negative char values, which non-ASCII bytes can
// have.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

template <class E>
size_t Index(E e) {
    return static_cast<size_t>(e);
}

}  // namespace

// None and out-of-range keys are dropped before they can index the array.
void Input::PushKey(KeyCode key, bool down) {
    if (key == KeyCode::None || key >= KeyCode::Count) return;
    Press(State().keys[Index(key)], down);
}

void Input::PushGamepadButton(GamepadButton button, bool down) {
    if (button >= GamepadButton::Count) return;
    Press(State().buttons[Index(button)], down);
}

void Input::PushPointer(int id, PointerPhase phase, const Vec2& screenPosition) {
    InputState& s = State();
    // At 512 waiting events the oldest makes room for the new one. The warning comes once until
    // Reset.
    if (s.pointerQueue.size() >= kMaxQueuedPointerEvents) {
        if (!s.warnedOverflow) Log::Warning("pointer events are not being read; the oldest are dropped");
        s.warnedOverflow = true;
        s.pointerQueue.erase(s.pointerQueue.begin());
    }
    s.pointerQueue.push_back(PointerEvent{id, phase, screenPosition, PendingFrame()});
    PointerState* p = nullptr;
    for (auto& known : s.pointers)
        if (known.id == id) p = &known;
    if (!p) {
        // Entries stay after the pointer is lifted, so its last position can still be asked for.
        s.pointers.push_back(PointerState{id, screenPosition, false});
        p = &s.pointers.back();
    }
    p->position = screenPosition;
    if (phase == PointerPhase::Down) p->held = true;
    if (phase == PointerPhase::Up || phase == PointerPhase::Cancel) p->held = false;
}

void Input::PushText(std::string_view utf8) {
    if (utf8.empty()) return;
    InputState& s = State();
    // Old text is discarded here rather than per frame. A push during frame 10 drops chunks for
    // frame 9 and keeps those for 10, which may still be read.
    std::erase_if(s.text, [](const TextChunk& c) { return c.frame < Time::frameCount; });
    s.text.push_back(TextChunk{PendingFrame(), std::string(utf8)});
}

bool Input::GetKey(KeyCode key) {
    if (key == KeyCode::None || key >= KeyCode::Count || ReadBlocked()) return false;
    const ButtonState& k = State().keys[Index(key)];
    // The stamp test catches a tap that was released again before the frame ran, when held is
    // already false.
    return k.held || k.downFrame == Time::frameCount;
}

bool Input::GetKeyDown(KeyCode key) {
    if (key == KeyCode::None || key >= KeyCode::Count || ReadBlocked()) return false;
    return State().keys[Index(key)].downFrame == Time::frameCount;
}

bool Input::GetKeyUp(KeyCode key) {
    if (key == KeyCode::None || key >= KeyCode::Count || ReadBlocked()) return false;
    return State().keys[Index(key)].upFrame == Time::frameCount;
}

bool Input::GetButton(GamepadButton button) {
    if (button >= GamepadButton::Count || ReadBlocked()) return false;
    const ButtonState& b = State().buttons[Index(button)];
    return b.held || b.downFrame == Time::frameCount;
}

bool Input::GetButtonDown(GamepadButton button) {
    if (button >= GamepadButton::Count || ReadBlocked()) return false;
    return State().buttons[Index(button)].downFrame == Time::frameCount;
}

bool Input::GetButtonUp(GamepadButton button) {
    if (button >= GamepadButton::Count || ReadBlocked()) return false;
    return State().buttons[Index(button)].upFrame == Time::frameCount;
}

bool Input::AnyKeyDown() {
    if (ReadBlocked()) return false;
    for (const auto& k : State().keys)
        if (k.downFrame == Time::frameCount) return true;
    for (const auto& b : State().buttons)
        if (b.downFrame == Time::frameCount) return true;
    return false;
}

std::string Input::inputString() {
    if (ReadBlocked()) return {};
    std::string out;
    for (const auto& c : State().text)
        if (c.frame == Time::frameCount) out += c.text;
    return out;
}

// An unknown id gives the origin, and ResetInputAxes has no effect on pointers.
Vec2 Input::PointerPosition(int id) {
    for (const auto& p : State().pointers)
        if (p.id == id) return p.position;
    return Vec2(0.f);
}

bool Input::PointerHeld(int id) {
    for (const auto& p : State().pointers)
        if (p.id == id) return p.held;
    return false;
}

void Input::ResetInputAxes() {
    InputState& s = State();
    // Only the frame number is stored; held flags and stamps stay as they are, and the block ends
    // when the count moves on.
    s.resetFrame = Time::frameCount;
}

std::vector<PointerEvent> Input::TakePointerEvents() {
    InputState& s = State();
    std::vector<PointerEvent> now;
    std::vector<PointerEvent> later;
    // At frame 10, events stamped 9 or 10 are handed out and those stamped 11 stay queued, both in
    // their original order.
    for (auto& e : s.pointerQueue) (e.frame <= Time::frameCount ? now : later).push_back(e);
    s.pointerQueue = std::move(later);
    return now;
}

void Input::Reset() {
    // A fresh state also allows the overflow warning again.
    State() = InputState{};
}

std::string Input::KeyName(KeyCode key) {
    if (key >= KeyCode::Count) return "";
    return kKeyNames[Index(key)];
}

KeyCode Input::KeyFromName(std::string_view name) {
    if (name.empty()) return KeyCode::None;
    // Starts at 1 to pass over None, whose name is empty.
    for (size_t i = 1; i < kKeyNames.size(); ++i)
        if (SameName(name, kKeyNames[i])) return static_cast<KeyCode>(i);
    return KeyCode::None;
}

std::string Input::GamepadButtonName(GamepadButton button) {
    if (button >= GamepadButton::Count) return "";
    return kButtonNames[Index(button)];
}

GamepadButton Input::GamepadButtonFromName(std::string_view name) {
    // The position in the table is the enum value. Count, the answer for an unknown name, is
    // refused by the push and read calls.
    for (size_t i = 0; i < kButtonNames.size(); ++i)
        if (SameName(name, kButtonNames[i])) return static_cast<GamepadButton>(i);
    return GamepadButton::Count;
}

}  // namespace engine
