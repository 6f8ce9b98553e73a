#pragma once
// Autopilot: a computer driver at the wheel of the player's car, driving as a player would: it
// holds the steering buttons, fires the held prop and presses the skill buttons through the same
// calls the HUD's buttons make (without a HUD it sets the car's turn inputs and fires the prop
// itself). It keeps to its lane until traffic, a rival or a dropped hazard comes within reach,
// then takes the nearest clear lane; when its prop slot is free it heads for the next prop box; it
// fires what it holds (weapons when a rival is in reach, or after a short while, and always
// before the next box or the finish) so that no prop is lost. Skill buttons are pressed only while
// the player has the item stored: the autopilot never spends jewels. A HUD button that is not on
// screen (the tutorial's first level brings them in one by one) is not pressed.
//
// The casual driver (`SetCasual`) stands in for a less able player: it sees traffic later and
// turns a moment after it has seen the way round, takes the prop boxes that happen to lie in its
// lane, fires what it holds at a random moment without aiming, and forgets the skill buttons.
// Its moments come from the seeded random source, so a seeded race repeats.

#include <vector>

#include "engine/Component.h"

namespace game {

class CarMove;
class PropControl;

class Autopilot : public engine::Component {
  public:
    // The autopilot of the running race; null when none drives.
    static inline Autopilot* Instance = nullptr;

    // How far ahead a lane must be clear, and how far apart two cars must be to pass (units).
    float lookAhead = 70.f;
    float clearance = 4.8f;
    // How far ahead prop boxes are looked for (units).
    float propReach = 140.f;
    // Seconds a prop is held before it is fired without a target (weapons, droppers).
    float holdSeconds = 2.5f;
    // Seconds between taking a prop and firing it at the earliest (a player's reaction).
    float reactionSeconds = 0.25f;

    // The lateral offset being steered for.
    float targetX = 0.f;
    // Press the skill buttons (speed-up on a clear road, shield with a rival close behind, fly
    // bomb with a rival ahead in reach).
    bool useSkills = true;
    // Seconds between two skill presses at the least.
    float skillSpacing = 3.f;

    // The casual driver: seconds between seeing a new way and turning for it, and the longest
    // it holds a prop before firing it (it fires after a random part of that).
    bool casual = false;
    float steerDelay = 0.f;
    float casualHoldSeconds = 5.f;
    // Switches the casual driver on: a shorter look ahead, late turns, random firing, no skills.
    void SetCasual();

    // Props fired, and skill buttons pressed.
    int propsFired = 0;
    int skillsUsed = 0;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;

    // The player's car, once the race has built it.
    CarMove* Car();

  private:
    struct Obstacle {
        float len;
        float x;
    };
    struct Box {
        float len;
        float x;
    };

    void Survey();
    float Gap(float x) const;
    float LaneScore(float x, bool wantBox) const;
    void ChooseLane();
    void Steer();
    void FireProp();
    void UseSkills();
    bool PropLocked() const;
    bool RivalAhead(float within) const;
    bool RivalBehind(float within) const;
    // A rival car less than `within` ahead of this one (or behind it).
    bool RivalWithin(float within, bool ahead) const;
    bool BoxInPath(float within) const;
    bool BoxAhead(float within) const;
    float DodgeReach() const;
    bool NearFinish() const;
    bool SpeedUpRunsPastFinish() const;
    bool LockOutlastsRace() const;
    bool EndsWithin(float seconds) const;
    void HoldLeft(bool on);
    void HoldRight(bool on);

    CarMove* car_ = nullptr;
    PropControl* props_ = nullptr;
    std::vector<Obstacle> obstacles_;
    std::vector<Box> boxes_;
    int heldProp_ = 0;
    float heldSince_ = 0.f;
    float nextSkillAt_ = 0.f;
    bool left_ = false;
    bool right_ = false;
    int frame_ = 0;
    // The casual driver: the way it has seen and not yet turned for, and since when; the moment
    // it fires the held prop.
    float pendingX_ = 0.f;
    float pendingSince_ = -1.f;
    float fireAt_ = 0.f;
};

}  // namespace game
