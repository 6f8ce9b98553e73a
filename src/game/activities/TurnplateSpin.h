#pragma once
// TurnplateSpin: the lucky wheel's motion, stepped once per frame. The wheel spins up from 9 to
// 765 degrees per second over 3 s (quadratic ease-in) and keeps full speed until the prize is
// known; then, the next time it passes within 5 degrees of the prize's sector, it slows down
// (about 1.8 s, linear) so that it comes to creeping speed just short of the sector, creeps on
// and is turned onto the sector's angle exactly, where it rests for half a second.
//
// The slow-down's length is fitted to where the wheel is when it starts, so a frame that
// jumps across the sector or a long frame never sends it round again: a spin lasts at most about
// 7.5 s of game time whatever the prize and the frame rate.

#include <optional>

namespace game {

class TurnplateSpin {
  public:
    // Degrees per sector.
    static constexpr float perAwardAngle = 45.f;
    static constexpr float fMinRotateSpeed = 9.f;
    static constexpr float fMaxRotateSpeed = 765.f;
    // Seconds of spinning up, and the least time spun before the slow-down may start.
    static constexpr float fWaitTime = 3.f;
    // Seconds the slow-down is aimed to last.
    static constexpr float SlowDownTime = 1.81f;
    // The slow-down starts within this many degrees of the sector.
    static constexpr float kSlowDownWindow = 5.f;
    // Below this speed and within this many degrees the wheel is turned onto the sector.
    static constexpr float kSnapSpeed = 12.f;
    static constexpr float kSnapWindow = 3.f;
    // The slow-down ends this many degrees short of the sector.
    static constexpr float kCreepLead = 6.f;
    // Seconds the wheel rests on the sector before the prize is handed out.
    static constexpr float kRestTime = 0.5f;

    // The wheel position, degrees 0 … 360 (Euler angle z of the wheel face).
    float angle = 0.f;
    // The current speed, degrees per second.
    float fRotateSpeed = 0.f;
    // The wheel is accelerating (the lights speed up).
    bool flashSpeedUp = false;
    bool bSlowingDown = false;

    // Starts a spin from the current angle.
    void SpeedUp();
    // The prize is known: its sector 0 … 7.
    void SetTarget(int sector);
    // Advances the wheel by one frame of `dt` seconds; true on the frame the spin ends (the wheel
    // rests on the sector and the prize may be shown).
    bool Step(float dt);
    // A spin is under way.
    bool IsRolling() const { return phase_ != Phase::Idle; }
    // Seconds since the spin started.
    float Elapsed() const { return elapsed_; }
    // Stops at once where it is (the box is going away).
    void Stop() { phase_ = Phase::Idle; }

    // |z − target| < window with z as the wheel reads it (0 … 360), so for sector 0 only angles
    // from 0 count, not those just below 360.
    static bool Near(float z, float target, float window);
    // Whether turning forward from `from` by `delta` degrees passes through that window.
    static bool Passes(float from, float delta, float target, float window);
    // Degrees 0 … 360.
    static float Wrap(float degrees);

  private:
    enum class Phase { Idle, Turning, Snapping, Resting };

    void SlowDown();
    void Rotate(float degrees);

    Phase phase_ = Phase::Idle;
    std::optional<int> target_;
    float elapsed_ = 0.f;
    float slowFrom_ = 0.f, slowTime_ = 0.f, slowSpent_ = 0.f;
    float restLeft_ = 0.f;
    float lastFrom_ = 0.f, lastDelta_ = 0.f;
};

}  // namespace game
