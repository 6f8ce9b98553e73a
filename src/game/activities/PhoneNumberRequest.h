#pragma once
// PhoneNumberRequest: how the activity boxes ask for the player's phone number before a
// real-world prize is handed over. It opens the phone-number box by its id and keeps the
// callbacks to run once the player has confirmed a number; the phone-number box calls Committed
// (or Cancelled when it is closed without one). This is the one place the activities meet that
// box.

#include <functional>
#include <vector>

namespace game {

class PhoneNumberRequest {
  public:
    using CallBack = std::function<void()>;

    // Adds `onCommitted` to the callbacks and opens the phone-number box; false (nothing kept,
    // with a log line) when the menu scene holds no such box.
    static bool Ask(CallBack onCommitted);
    // The number was confirmed: runs the waiting callbacks once each and forgets them.
    static void Committed();
    // The box closed without a number: forgets the callbacks.
    static void Cancelled();
    // Callbacks waiting for a number.
    static int Pending() { return static_cast<int>(CommitPhoneNumCallBack().size()); }

  private:
    static std::vector<CallBack>& CommitPhoneNumCallBack();
};

}  // namespace game
