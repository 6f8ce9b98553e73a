/*
 * Looks at the wheel's schedule at intervals and when the game resumes, through the shared
 * TurnplateControllor instance.
 */
#include "game/activities/TurnplateRedDot.h"

#include "engine/Time.h"
#include "game/activities/TurnplateControllor.h"

namespace game {

void TurnplateRedDot::Update() {
    sinceCheck_ += engine::Time::deltaTime;
    // sinceCheck_ starts at kCheckEvery, so the first frame already checks.
    if (sinceCheck_ < kCheckEvery) return;
    sinceCheck_ = 0.f;
    Refresh();
}

void TurnplateRedDot::OnApplicationPause(bool paused) {
    if (paused) return;
    // An open wheel is updated here, since Refresh leaves it alone.
    if (TurnplateControllor* wheel = TurnplateControllor::Instance;
        wheel && wheel->node()->activeInHierarchy())
        wheel->InitTimeRecover();
    Refresh();
}

void TurnplateRedDot::Refresh() {
    TurnplateControllor* wheel = TurnplateControllor::Instance;
    // An open wheel keeps the badge itself.
    if (!wheel || wheel->node()->activeInHierarchy()) return;
    wheel->SetTurnTimes();
}

}  // namespace game
