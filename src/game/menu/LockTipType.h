#pragma once
// LockTipType: what the lock tip tells the player about the endless mode.

namespace game {

enum class LockTipType {
    // The endless mode is still locked.
    LockTip = 0,
    // The endless mode has just been unlocked.
    UnlockTip = 1,
};

}  // namespace game
