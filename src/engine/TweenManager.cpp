/*
 * Builds tweens, steps them and ends them. The factory methods wrap a getter and setter, or a
 * node, in a driver, and Add puts that driver into a shared state and hands back a weak handle to
 * it. Update advances the states in tweens_, then removes the killed ones and takes in those that
 * callbacks created meanwhile. The kill methods go through KillWhere, which marks states as killed
 * and leaves the removal to Update when one is in progress. The updating_ flag is what keeps
 * callbacks from changing tweens_ while it is being walked.
 */
#include "engine/TweenManager.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/TweenState.h"

namespace engine {
namespace {

// One overload per animated type, so that PropertyDriver can measure floats and vectors by the
// same name.
float Distance(float a, float b) {
    return std::abs(b - a);
}
float Distance(const Vec3& a, const Vec3& b) {
    return glm::length(b - a);
}
float Distance(const Vec4& a, const Vec4& b) {
    return glm::length(b - a);
}

// Animates a value of type T through a getter (read once at the start) and a setter.
template <class T, class Set>
class PropertyDriver final : public TweenDriver {
  public:
    // from_ is only filled with the target for now; Capture() replaces it when the delay is over.
    PropertyDriver(std::function<T()> get, Set set, const T& to)
        : get_(std::move(get)), set_(std::move(set)), from_(to), to_(to) {}
    void Capture() override { from_ = get_(); }
    // k is not clamped, so overshooting curves pass the target: from 2 to 4, a k of 1.1 gives 4.2.
    void Apply(float k) override { set_(from_ + (to_ - from_) * k); }
    // The engine:: prefix is needed because this member hides the free functions of the same name.
    float Distance() const override { return engine::Distance(from_, to_); }

  private:
    std::function<T()> get_;
    Set set_;
    T from_;
    T to_;
};

// Turns Euler angles towards a target, each angle along the shorter way round.
class EulerDriver final : public TweenDriver {
  public:
    EulerDriver(Node* node, bool local, const Vec3& to) : node_(node), local_(local), to_(to) {}
    void Capture() override {
        // The start is shifted rather than the target, so the turn ends on exactly the angles
        // asked for. With the node at 350 and a target of 10, the shorter difference is 20, so
        // from_ becomes -10 and the angle runs from -10 to 10 instead of back through 180.
        Vec3 now = local_ ? node_->localEulerAngles() : node_->eulerAngles();
        for (int i = 0; i < 3; ++i) from_[i] = to_[i] - math::DeltaAngle(now[i], to_[i]);
    }
    void Apply(float k) override {
        Quat q = math::Euler(from_ + (to_ - from_) * k);
        if (local_)
            node_->SetLocalRotation(q);
        else
            node_->SetRotation(q);
    }
    // The three angle differences count as one vector: turns of 30 and 40 degrees on two axes make
    // a distance of 50, which a speed-based tween divides by its speed.
    float Distance() const override { return glm::length(to_ - from_); }

  private:
    // Not owned; the tween has to be killed before the node goes away, which is the job of
    // KillTarget.
    Node* node_;
    bool local_;
    Vec3 from_{0.f};
    Vec3 to_;
};

// Callers name T and the compiler deduces Set, which for a lambda has no type name to write out.
template <class T, class Set>
std::unique_ptr<TweenDriver> MakeDriver(std::function<T()> get, Set set, const T& to) {
    return std::make_unique<PropertyDriver<T, Set>>(std::move(get), std::move(set), to);
}

}  // namespace

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

// The factories below end here once their arguments pass. During an Update the state waits in
// added_, so its first step comes with the next Update and not partway through the current one.
Tween TweenManager::Add(std::unique_ptr<TweenDriver> driver, Node* target, float duration) {
    auto s = std::make_shared<TweenState>();
    s->driver = std::move(driver);
    s->target = target;
    // A negative or broken duration plays as an immediate jump to the end.
    s->duration = duration > 0.f && std::isfinite(duration) ? duration : 0.f;
    (updating_ ? added_ : tweens_).push_back(s);
    // The handle takes a weak reference, so the list entry is what keeps the tween alive; dropping
    // the returned handle does not stop it.
    return Tween(s);
}

// A null node gives an empty handle, so settings chained onto the call simply do nothing.
Tween TweenManager::Move(Node* node, const Vec3& to, float duration) {
    if (!node) {
        Log::Warning("move tween without a node ignored");
        return {};
    }
    // The lambdas hold the bare node pointer. Passing the node as the target too lets KillTarget
    // find this tween when the node is destroyed.
    return Add(MakeDriver<Vec3>([node] { return node->position(); },
                                [node](const Vec3& v) { node->SetPosition(v); }, to),
               node, duration);
}

Tween TweenManager::MoveLocal(Node* node, const Vec3& to, float duration) {
    if (!node) {
        Log::Warning("local move tween without a node ignored");
        return {};
    }
    return Add(MakeDriver<Vec3>([node] { return node->localPosition(); },
                                [node](const Vec3& v) { node->SetLocalPosition(v); }, to),
               node, duration);
}

Tween TweenManager::Scale(Node* node, const Vec3& to, float duration) {
    if (!node) {
        Log::Warning("scale tween without a node ignored");
        return {};
    }
    return Add(MakeDriver<Vec3>([node] { return node->localScale(); },
                                [node](const Vec3& v) { node->SetLocalScale(v); }, to),
               node, duration);
}

Tween TweenManager::Rotate(Node* node, const Vec3& eulerTo, float duration) {
    if (!node) {
        Log::Warning("rotate tween without a node ignored");
        return {};
    }
    // The flag selects world angles here; RotateLocal passes true for local ones.
    return Add(std::make_unique<EulerDriver>(node, false, eulerTo), node, duration);
}

Tween TweenManager::RotateLocal(Node* node, const Vec3& eulerTo, float duration) {
    if (!node) {
        Log::Warning("local rotate tween without a node ignored");
        return {};
    }
    return Add(std::make_unique<EulerDriver>(node, true, eulerTo), node, duration);
}

Tween TweenManager::Fade(std::function<float()> get, std::function<void(float)> set, float to,
                         float duration) {
    // To() also checks for a missing getter or setter on behalf of this method.
    return To(std::move(get), std::move(set), to, duration);
}

Tween TweenManager::To(std::function<float()> get, std::function<void(float)> set, float to, float duration) {
    if (!get || !set) {
        Log::Warning("tween without a getter or setter ignored");
        return {};
    }
    // No target is recorded, so a node's destruction ends this tween only if SetLink has named
    // that node.
    return Add(MakeDriver<float>(std::move(get), std::move(set), to), nullptr, duration);
}

Tween TweenManager::To(std::function<Vec3()> get, std::function<void(const Vec3&)> set, const Vec3& to,
                       float duration) {
    if (!get || !set) {
        Log::Warning("tween without a getter or setter ignored");
        return {};
    }
    return Add(MakeDriver<Vec3>(std::move(get), std::move(set), to), nullptr, duration);
}

Tween TweenManager::To(std::function<Vec4()> get, std::function<void(const Vec4&)> set, const Vec4& to,
                       float duration) {
    if (!get || !set) {
        Log::Warning("tween without a getter or setter ignored");
        return {};
    }
    return Add(MakeDriver<Vec4>(std::move(get), std::move(set), to), nullptr, duration);
}

Tween TweenManager::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue) {
        Log::Warning("value tween without a callback ignored");
        return {};
    }
    // The getter is a constant, so the tween starts from `from` whenever its delay ends. The
    // callback first runs from a step or a completing kill, not from this call.
    return Add(MakeDriver<float>([from] { return from; }, std::move(onValue), to), nullptr, duration);
}

Tween TweenManager::Value(const Vec3& from, const Vec3& to, float duration,
                          std::function<void(const Vec3&)> onValue) {
    if (!onValue) {
        Log::Warning("value tween without a callback ignored");
        return {};
    }
    return Add(MakeDriver<Vec3>([from] { return from; }, std::move(onValue), to), nullptr, duration);
}

// Covers added_ too, so queries made inside a callback see tweens created earlier in the same
// Update. The lists are walked directly, so `f` must not add or remove tweens.
template <class F>
void TweenManager::ForEachAlive(F&& f) const {
    for (const auto* list : {&tweens_, &added_})
        for (const auto& s : *list)
            if (s->Alive()) f(*s);
}

template <class Match>
int TweenManager::KillWhere(Match&& match, bool complete) {
    // Completion callbacks may add or kill tweens, so work on a copy of the matching ones.
    std::vector<std::shared_ptr<TweenState>> doomed;
    for (const auto* list : {&tweens_, &added_})
        for (const auto& s : *list)
            if (s->Alive() && match(*s)) doomed.push_back(s);
    int killed = 0;
    // A completion callback may already have ended a later entry, so each is checked again and
    // only those killed here count: if the first of two matches kills the second, the result is 1.
    for (auto& s : doomed) {
        if (!s->Alive()) continue;
        s->Kill(complete);
        ++killed;
    }
    // Erasing during an Update would shift the entries under its index and make it skip tweens;
    // Update sweeps them itself when its loop is done.
    if (!updating_) DropKilled();
    return killed;
}

// Matching is finished before the first completion callback runs. An empty id selects the live
// tweens that were never given one.
int TweenManager::Kill(std::string_view id, bool complete) {
    return KillWhere([id](const TweenState& s) { return s.id == id; }, complete);
}

int TweenManager::KillTweensOf(const Node* target, bool complete) {
    if (!target) return 0;
    return KillWhere([target](const TweenState& s) { return s.TiedTo(target); }, complete);
}

// Killing without completion only sets a flag, so no setter or callback touches the node on its
// way out.
void TweenManager::KillTarget(Node* target) {
    if (!target || (tweens_.empty() && added_.empty())) return;
    KillWhere([target](const TweenState& s) { return s.TiedTo(target); }, false);
}

// Tweens started by the completion callbacks are not in the copied list and so survive this call.
void TweenManager::KillAll(bool complete) {
    KillWhere([](const TweenState&) { return true; }, complete);
}

bool TweenManager::IsTweening(std::string_view id) const {
    bool found = false;
    ForEachAlive([&](const TweenState& s) { found = found || s.id == id; });
    return found;
}

// A null target is tied to nothing and gives false.
bool TweenManager::IsTweening(const Node* target) const {
    bool found = false;
    ForEachAlive([&](const TweenState& s) { found = found || s.TiedTo(target); });
    return found;
}

// Also works from inside a tween callback: tweens not yet reached in that Update are skipped. A
// paused tween does not count down its delay either.
void TweenManager::PauseAll() {
    for (auto* list : {&tweens_, &added_})
        for (auto& s : *list) s->paused = true;
}

// There is a single paused flag per tween, so this also resumes those paused through their own
// handle.
void TweenManager::ResumeAll() {
    for (auto* list : {&tweens_, &added_})
        for (auto& s : *list) s->paused = false;
}

int TweenManager::ActiveCount() const {
    int n = 0;
    ForEachAlive([&](const TweenState&) { ++n; });
    return n;
}

// Must not run while Update walks tweens_. A state that a caller still holds by shared pointer
// outlives its removal here.
void TweenManager::DropKilled() {
    auto dead = [](const std::shared_ptr<TweenState>& s) { return !s->Alive(); };
    std::erase_if(tweens_, dead);
    std::erase_if(added_, dead);
}

void TweenManager::Update(float dt, float realDt) {
    // A nested call would step tweens twice in a frame and remove entries under the outer loop.
    if (updating_) {
        Log::Error("tween update called from inside a tween callback; ignored");
        return;
    }
    updating_ = true;
    // New tweens go to added_, so tweens_ keeps its size; the copy keeps a tween alive while its
    // own callbacks run.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        std::shared_ptr<TweenState> s = tweens_[i];
        // The clock is chosen at each step, so SetUnscaledTime can switch a running tween.
        s->Advance(s->unscaled ? realDt : dt);
    }
    updating_ = false;
    DropKilled();
    // Joining after the sweep leaves out new tweens that were already killed, and keeps the list
    // in creation order.
    tweens_.insert(tweens_.end(), std::make_move_iterator(added_.begin()),
                   std::make_move_iterator(added_.end()));
    // The moved-from entries are null pointers now; left in place, they would be dereferenced by
    // the next walk over added_.
    added_.clear();
}

}  // namespace engine
