#pragma once
// PhoneNumberRequest: how the activity boxes ask for the player's phone number before a
// real-world prize is handed over. It gives the phone-number box (PhoneNumberInputControllor) the
// callback to run once the player has confirmed a valid number, and opens that box by its id; the
// box drops the callback when it closes without a number. This is the one place the activity
// centre meets that box.

#include <functional>

namespace game {

class PhoneNumberRequest {
  public:
    using CallBack = std::function<void()>;

    // Opens the phone-number box with `onCommitted` waiting for the number; false (nothing kept,
    // with a log line) when the scene holds no such box.
    static bool Ask(CallBack onCommitted);
    // Whether a callback waits for a number.
    static bool Pending();
};

}  // namespace game
