/*
 * Static entry points that let game code start, kill and query tweens without holding a manager.
 * Each call looks up the current world's manager and forwards its arguments unchanged. Without a
 * world the call logs an error and returns a neutral result: an empty handle, 0 or false.
 */
#include "engine/Tweens.h"

#include "engine/Log.h"
#include "engine/TweenManager.h"
#include "engine/World.h"

namespace engine {
namespace {
// The world is looked up afresh on each call, so calls follow a change of the current world; the
// pointer is meant for immediate use and should not be stored.
TweenManager* Manager() {
    World* w = World::Current();
    if (!w) Log::Error("tween call without a running world ignored");
    return w ? &w->tweens() : nullptr;
}
}  // namespace

Tween Tweens::Move(Node* node, const Vec3& to, float duration) {
    auto* m = Manager();
    // Both branches give a usable handle: the empty one accepts the same chained settings and
    // ignores them.
    return m ? m->Move(node, to, duration) : Tween();
}

Tween Tweens::MoveLocal(Node* node, const Vec3& to, float duration) {
    auto* m = Manager();
    return m ? m->MoveLocal(node, to, duration) : Tween();
}

Tween Tweens::Scale(Node* node, const Vec3& to, float duration) {
    auto* m = Manager();
    return m ? m->Scale(node, to, duration) : Tween();
}

Tween Tweens::Scale(Node* node, float to, float duration) {
    auto* m = Manager();
    // Uses the manager's float overload, which spreads the one factor over all three axes.
    return m ? m->Scale(node, to, duration) : Tween();
}

Tween Tweens::Rotate(Node* node, const Vec3& eulerTo, float duration) {
    auto* m = Manager();
    return m ? m->Rotate(node, eulerTo, duration) : Tween();
}

Tween Tweens::RotateLocal(Node* node, const Vec3& eulerTo, float duration) {
    auto* m = Manager();
    return m ? m->RotateLocal(node, eulerTo, duration) : Tween();
}

Tween Tweens::Fade(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    auto* m = Manager();
    // The callables arrive by value and are moved on, which avoids copying what they captured.
    return m ? m->Fade(std::move(get), std::move(set), to, duration) : Tween();
}

Tween Tweens::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    auto* m = Manager();
    return m ? m->To(std::move(get), std::move(set), to, duration) : Tween();
}

Tween Tweens::To(std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& to,
                 float duration) {
    auto* m = Manager();
    return m ? m->To(std::move(get), std::move(set), to, duration) : Tween();
}

Tween Tweens::To(std::function<Vec4()> get, std::function<void(const Vec4&)> set, const Vec4& to,
                 float duration) {
    auto* m = Manager();
    return m ? m->To(std::move(get), std::move(set), to, duration) : Tween();
}

Tween Tweens::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    auto* m = Manager();
    // The callback is kept beyond this call, until the tween's state is released, so whatever it
    // captures by reference must live that long.
    return m ? m->Value(from, to, duration, std::move(onValue)) : Tween();
}

Tween Tweens::Value(const Vec3& from, const Vec3& to, float duration,
                    std::function<void(const Vec3&)> onValue) {
    auto* m = Manager();
    return m ? m->Value(from, to, duration, std::move(onValue)) : Tween();
}

int Tweens::Kill(std::string_view id, bool complete) {
    auto* m = Manager();
    // 0 can mean that nothing matched or that there is no world; only the logged error tells them
    // apart.
    return m ? m->Kill(id, complete) : 0;
}

int Tweens::KillTweensOf(const Node* target, bool complete) {
    auto* m = Manager();
    return m ? m->KillTweensOf(target, complete) : 0;
}

bool Tweens::IsTweening(std::string_view id) {
    auto* m = Manager();
    // Even this plain query logs an error when no world is running, so polling it outside a world
    // fills the log.
    return m && m->IsTweening(id);
}

void Tweens::PauseAll() {
    // Reaches only the current world's tweens, and no pause is remembered for a world that becomes
    // current later.
    if (auto* m = Manager()) m->PauseAll();
}

void Tweens::ResumeAll() {
    if (auto* m = Manager()) m->ResumeAll();
}

}  // namespace engine
