/*
 * Gives strength back as wall-clock time passes, measuring from a stamp kept in the profile. Awake
 * and each resume run InitStrengthRecover, which credits the time away; after that Update calls
 * Settle every frame. Settle first looks for strength changed elsewhere, by comparing with
 * lastStrength_, and only then credits due steps. Each credit moves the stamp forward by whole
 * steps, so a partly waited step is not lost unless the limit is reached.
 */
#include "game/menu/StrengthRecover.h"

#include <algorithm>
#include <cstdio>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/WallClock.h"
#include "engine/World.h"
#include "game/profile/PlayerData.h"

namespace game {
namespace {

// Set in Awake and cleared in OnDestroy, so it follows the component's life and not the call that
// created it.
StrengthRecover* g_instance = nullptr;

int Strength() {
    return PlayerData::Instance().GetItemNum(PlayerData::ItemType::Strength);
}

}  // namespace

StrengthRecover* StrengthRecover::Existing() {
    return g_instance;
}

StrengthRecover* StrengthRecover::Instance() {
    if (g_instance) return g_instance;
    engine::World* w = engine::World::Current();
    if (!w) {
        engine::Log::Error("StrengthRecover: no world to run the strength regeneration in");
        return nullptr;
    }
    engine::Node* n = w->CreateNode("(Singleton)StrengthRecover");
    n->DontDestroyOnLoad();
    return n->AddComponent<StrengthRecover>();
}

void StrengthRecover::Awake() {
    // The duplicate returns before it touches the stamp, and OnDestroy's comparison leaves the
    // first one registered.
    if (g_instance && g_instance != this) {
        engine::Log::Warning("StrengthRecover: a second regeneration rule was created; it is removed");
        world()->Destroy(this);
        return;
    }
    g_instance = this;
    InitStrengthRecover();
}

void StrengthRecover::OnDestroy() {
    if (g_instance == this) g_instance = nullptr;
}

void StrengthRecover::StampAt(int64_t unixSeconds) {
    PlayerData::Instance().SetStrengthRecoverLT(
        engine::WallClock::ToLocalTicks(static_cast<double>(unixSeconds)));
}

bool StrengthRecover::ElapsedSinceStamp(int64_t nowUnix, int64_t* elapsed) const {
    const int64_t stamp = PlayerData::Instance().GetStrengthRecoverLT();
    // A failed conversion returns without touching the cache, so it is tried again at the next
    // call. The cache's initial -1 cannot match here, as stamps below kUnsetStamp have already
    // been turned away.
    if (stamp < kUnsetStamp) return false;
    // The stamp changes once per step; its moment is worked out once per stamp.
    if (stamp != cachedTicks_) {
        const std::optional<int64_t> at = engine::WallClock::FromLocalTicks(stamp);
        if (!at) return false;
        cachedTicks_ = stamp;
        cachedUnix_ = *at;
    }
    *elapsed = nowUnix - cachedUnix_;
    return true;
}

void StrengthRecover::InitStrengthRecover() {
    PlayerData& profile = PlayerData::Instance();
    const int64_t now = engine::WallClock::Now();
    int64_t elapsed = 0;
    // At least 1, because the step is a divisor below and recoverTime is a public field.
    const int step = std::max(recoverTime, 1);
    if (!ElapsedSinceStamp(now, &elapsed)) {
        // Never set (or unreadable): regeneration counts from now.
        if (profile.GetStrengthRecoverLT() >= kUnsetStamp)
            engine::Log::Warning("StrengthRecover: the stored time stamp cannot be read; counting from now");
        StampAt(now);
        elapsed = 0;
    }
    int strength = Strength();
    if (elapsed < 1) {
        // Just stamped, or a stamp in the future (the clock was put back): nothing is due.
        if (elapsed < 0)
            engine::Log::Info("StrengthRecover: the time stamp lies in the future; counting from now");
        countDownTime = step;
        StampAt(now);
    } else if (elapsed <= step) {
        // The stamp stays as it is: 120 seconds into a 300-second step leaves 180. At exactly 300
        // the countdown is 0, and the next Settle credits the step if strength is below the limit.
        countDownTime = static_cast<int>(step - elapsed);
    } else {
        // With a step of 300, 750 seconds give 2 steps and a rest of 150. At strength 9 of 10 only
        // 1 point is gained.
        const int64_t steps = elapsed / step;
        const int64_t rest = elapsed % step;
        // Strength at or above the limit is left alone, so an amount bought beyond it is not cut
        // down.
        if (strength < strengthRecoverLimit) {
            const int64_t gained =
                std::min<int64_t>(steps * addStrengthEachTime, strengthRecoverLimit - strength);
            strength += static_cast<int>(gained);
            profile.SetItemNum(PlayerData::ItemType::Strength, strength);
        }
        // Dating the stamp back by the rest keeps the time already waited: in the 750-second case,
        // 150 seconds remain to the next step.
        StampAt(now - rest);
        countDownTime = static_cast<int>(step - rest);
    }
    counting_ = strength < strengthRecoverLimit;
    // Recorded after the credit, so the next Settle does not take it for a change made elsewhere.
    lastStrength_ = strength;
    initialised_ = true;
}

void StrengthRecover::CheckStrength(int strength) {
    const int step = std::max(recoverTime, 1);
    // Spending while the countdown already runs changes neither stamp nor countdown: going from 9
    // to 8 keeps the seconds waited so far.
    if (strength < strengthRecoverLimit) {
        if (!counting_) {
            // The bar was full: a fresh countdown starts now (however many points were spent).
            counting_ = true;
            countDownTime = step;
            StampAt(engine::WallClock::Now());
        }
    } else {
        counting_ = false;
        countDownTime = step;
        StampAt(engine::WallClock::Now());
    }
    lastStrength_ = strength;
}

void StrengthRecover::Settle() {
    if (!initialised_) InitStrengthRecover();
    const int strengthNow = Strength();
    // Has to come before the crediting: on a drop from full it stamps now, so the time spent at
    // the limit is not paid out as steps.
    if (strengthNow != lastStrength_) CheckStrength(strengthNow);
    if (!counting_) return;
    const int step = std::max(recoverTime, 1);
    const int64_t now = engine::WallClock::Now();
    int64_t elapsed = 0;
    if (!ElapsedSinceStamp(now, &elapsed) || elapsed < 0) {
        // A lost stamp or a clock put back: no points, a fresh countdown.
        StampAt(now);
        countDownTime = step;
        return;
    }
    if (elapsed >= step) {
        PlayerData& profile = PlayerData::Instance();
        int strength = strengthNow;
        const int64_t steps = elapsed / step;
        const int64_t gained =
            std::min<int64_t>(steps * addStrengthEachTime, strengthRecoverLimit - strength);
        // The limit is a public field; if it was lowered while counting, the difference is
        // negative, and the clamp keeps strength from being taken away.
        strength += static_cast<int>(std::max<int64_t>(gained, 0));
        lastStrength_ = strength;
        profile.SetItemNum(PlayerData::ItemType::Strength, strength);
        // At the limit the remainder is dropped, and a full step is shown until strength is spent.
        if (strength >= strengthRecoverLimit) {
            counting_ = false;
            countDownTime = step;
            StampAt(now);
            return;
        }
        // Only whole steps are used up: 310 seconds with a step of 300 leave 10, so the stamp
        // becomes 10 seconds ago and the countdown 290.
        elapsed %= step;
        StampAt(now - elapsed);
    }
    countDownTime = static_cast<int>(step - elapsed);
}

void StrengthRecover::Update() {
    Settle();
}

void StrengthRecover::OnApplicationPause(bool paused) {
    if (!paused) InitStrengthRecover();
}

// Minutes are not carried into hours: 3700 gives "61:40".
std::string StrengthRecover::SecondsToTimeStr(int sec) {
    sec = std::max(sec, 0);
    char buf[24];
    std::snprintf(buf, sizeof buf, "%d:%02d", sec / 60, sec % 60);
    return buf;
}

}  // namespace game
