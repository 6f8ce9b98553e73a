/*
 * Holds a tree of transforms and carries activation and staleness down it. Local values are what
 * is stored; world matrix, inverse, rotation and scale are caches worked out on read from the
 * parent's, after a setter has marked the subtree stale. SetActive and SetParent both end in
 * UpdateActiveInHierarchy, which runs the component callbacks and then visits the children. Those
 * callbacks may change the tree or the flags in mid-walk, so the walks use snapshots and test the
 * flags again as they go.
 */
#include "engine/Node.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace engine {

Node::Node(World* world, std::string name) : world_(world), name_(std::move(name)) {}

Node::~Node() {
    // Children first, then our components; the world has already run the destroy callbacks.
    children_.clear();
    components_.clear();
}

// With a parent, the parent's own world is used, even if another one is current.
Node* Node::Create(std::string name, Node* parent) {
    World* w = parent ? parent->world() : World::Current();
    if (!w) {
        Log::Error("Node::Create(\"" + name + "\") with no world");
        return nullptr;
    }
    return w->CreateNode(std::move(name), parent);
}

void Node::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Warning("layer " + std::to_string(layer) + " out of range for node " + name_);
        return;
    }
    layer_ = layer;
}

// An out-of-range layer changes nothing in the subtree and logs one warning per node.
void Node::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (auto& c : children_) c->SetLayerRecursively(layer);
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // Under an inactive parent only this flag changes and no callback runs; it takes effect once
    // the parent becomes active.
    activeSelf_ = active;
    UpdateActiveInHierarchy(parent_ ? parent_->activeInHierarchy_ : true);
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_ && !pendingDestroy_;
    // A child's state depends on its ancestors only through this flag, so if it stays the same the
    // whole subtree does.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    if (now) {
        ActivateComponents();
    } else {
        DeactivateComponents();
    }
    // Snapshot: a callback may reparent children.
    std::vector<Node*> kids;
    kids.reserve(children_.size());
    for (auto& c : children_) kids.push_back(c.get());
    for (Node* k : kids) {
        // Passes the member, not `now`, because a callback may have switched this node again. A
        // child moved elsewhere has already been updated by SetParent.
        if (k->parent_ == this) k->UpdateActiveInHierarchy(activeInHierarchy_);
    }
}

void Node::ActivateComponents() {
    std::vector<Component*> snapshot;
    snapshot.reserve(components_.size());
    for (auto& c : components_) snapshot.push_back(c.get());
    for (Component* c : snapshot) {
        // A callback switched the node off, so the remaining components wait for the next
        // activation.
        if (!activeInHierarchy_) break;
        if (c->pendingDestroy_ || c->destroyed_) continue;
        if (AwakeAndEnable(c) && !c->started_ && world_) world_->NoteUnstarted(c);
    }
}

bool Node::AwakeAndEnable(Component* c) {
    if (!c->awakened_) {
        // Set before the call, so that an activation triggered from inside Awake cannot run Awake
        // a second time.
        c->awakened_ = true;
        c->Awake();
    }
    // Awake may have deactivated the node, disabled the component or destroyed it.
    if (!activeInHierarchy_ || !c->enabled_ || c->enableCalled_ || c->pendingDestroy_) return false;
    c->MarkEnabled(true);
    c->OnEnable();
    return true;
}

void Node::DeactivateComponents() {
    std::vector<Component*> snapshot;
    snapshot.reserve(components_.size());
    for (auto& c : components_) snapshot.push_back(c.get());
    for (Component* c : snapshot) {
        // Pairs OnDisable with an earlier OnEnable: a component that was disabled, or never
        // reached during activation, gets neither.
        if (c->enableCalled_) {
            c->MarkEnabled(false);
            c->StopAllRoutines();
            c->OnDisable();
        }
    }
}

void Node::AttachComponent(std::unique_ptr<Component> owned, int classId, uint8_t hooks) {
    Component* c = owned.get();
    // The links must be in place before AwakeAndEnable, since Awake may already use its node. On
    // an inactive node the component is only registered, and Awake waits for ActivateComponents.
    c->node_ = this;
    c->classId_ = classId;
    c->hooks_ = hooks;
    components_.push_back(std::move(owned));
    if (world_) world_->Register(c);
    if (activeInHierarchy_) {
        AwakeAndEnable(c);
        if (world_) world_->NoteUnstarted(c);
    }
}

Node* Node::root() {
    Node* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

Node* Node::GetChild(int index) const {
    if (index < 0 || index >= static_cast<int>(children_.size())) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

// The walk starts at the node itself, so a node counts as its own child here; SetParent relies on
// that to refuse a node as its own parent.
bool Node::IsChildOf(const Node* ancestor) const {
    for (const Node* n = this; n; n = n->parent_)
        if (n == ancestor) return true;
    return false;
}

int Node::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : world_->roots_;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Node::SetParent(Node* newParent, bool worldPositionStays) {
    if (newParent == parent_) return;
    if (newParent && newParent->IsChildOf(this)) {
        Log::Error("SetParent would make " + name_ + " its own ancestor");
        return;
    }
    if (newParent && newParent->world_ != world_) {
        Log::Error("SetParent across worlds for " + name_);
        return;
    }
    // Read while parent_ is still the old parent; after the move these getters would answer for
    // the new one.
    Vec3 wp = position();
    Quat wr = rotation();
    Vec3 ws = lossyScale();

    // Between the two lists `self` is the sole owner of the node and its subtree.
    std::unique_ptr<Node> self = world_->Detach(this);
    if (!self) return;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        world_->roots_.push_back(std::move(self));
    }
    parent_ = newParent;
    if (newParent) persistent_ = false;
    world_->NoteReparented(this);

    if (worldPositionStays) {
        Vec3 ps = newParent ? newParent->lossyScale() : Vec3(1.f);
        // Divides out the parent's scale per axis: world scale 6 under a parent of scale 2 gives
        // local 3. An axis where the parent's scale is 0 cannot be divided and takes the world
        // value.
        localScale_ = Vec3(ps.x != 0.f ? ws.x / ps.x : ws.x, ps.y != 0.f ? ws.y / ps.y : ws.y,
                           ps.z != 0.f ? ws.z / ps.z : ws.z);
        localRotation_ = newParent ? glm::normalize(glm::inverse(newParent->rotation()) * wr) : wr;
        MarkTransformDirty();
        localPosition_ = newParent ? newParent->InverseTransformPoint(wp) : wp;
    }
    MarkTransformDirty();
    // Comes last, so callbacks see the node in its new place with its final transform.
    UpdateActiveInHierarchy(newParent ? newParent->activeInHierarchy_ : true);
}

// Takes the path one name at a time and never backtracks: for "a/b" with two children named "a",
// only the first is searched for "b". An empty path gives null, not this node.
Node* Node::Find(std::string_view path) const {
    const Node* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Node* next = nullptr;
        for (const auto& c : cur->children_) {
            if (c->name_ == part && !c->pendingDestroy_) {
                next = c.get();
                break;
            }
        }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Node*>(cur == this ? nullptr : cur);
}

Node* Node::FindDeep(std::string_view name) {
    if (name_ == name && !pendingDestroy_) return this;
    for (auto& c : children_)
        if (Node* n = c->FindDeep(name)) return n;
    return nullptr;
}

void Node::DontDestroyOnLoad() {
    if (parent_) SetParent(nullptr, true);
    persistent_ = true;
}

void Node::MarkTransformDirty() {
    ++transformVersion_;
    // The subtree of a node stale in every part is stale already: each of its nodes had its
    // version bumped when it went stale, after it was last worked out (physics works out what it
    // reads), so the walk stops here.
    if ((dirty_ & kSubtreeDirty) == kSubtreeDirty) {
        dirty_ = kAllDirty;
        return;
    }
    dirty_ = kAllDirty;
    for (auto& c : children_) c->MarkTransformDirty();
}

void Node::SetLocalPosition(const Vec3& p) {
    localPosition_ = p;
    MarkTransformDirty();
}

void Node::SetLocalRotation(const Quat& r) {
    localRotation_ = glm::normalize(r);
    MarkTransformDirty();
}

void Node::SetLocalPositionAndRotation(const Vec3& p, const Quat& r) {
    localRotation_ = glm::normalize(r);
    localPosition_ = p;
    MarkTransformDirty();
}

void Node::SetLocalScale(const Vec3& s) {
    localScale_ = s;
    MarkTransformDirty();
}

const Mat4& Node::localToWorld() const {
    if (dirty_ & kMatrixDirty) {
        Mat4 local = math::TRS(localPosition_, localRotation_, localScale_);
        // The local transform applies first, then the parent's: local x 3 under a parent at x 10
        // with scale 2 lands at 16.
        localToWorld_ = parent_ ? parent_->localToWorld() * local : local;
        dirty_ &= static_cast<uint8_t>(~kMatrixDirty);
    }
    return localToWorld_;
}

Mat4 Node::worldToLocal() const {
    if (dirty_ & (kMatrixDirty | kInverseDirty)) {
        // localToWorld() clears only the matrix bit, so the inverse stays marked stale until it is
        // worked out here.
        worldToLocal_ = glm::inverse(localToWorld());
        dirty_ &= static_cast<uint8_t>(~kInverseDirty);
    }
    return worldToLocal_;
}

Vec3 Node::position() const {
    return Vec3(localToWorld()[3]);
}

Quat Node::rotation() const {
    if (dirty_ & kRotationDirty) {
        worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
        dirty_ &= static_cast<uint8_t>(~kRotationDirty);
    }
    return worldRotation_;
}

Vec3 Node::lossyScale() const {
    if (dirty_ & kScaleDirty) {
        // Multiplies per axis and ignores rotation, so it is only approximate under a rotated
        // parent with uneven scale.
        worldScale_ = parent_ ? parent_->lossyScale() * localScale_ : localScale_;
        dirty_ &= static_cast<uint8_t>(~kScaleDirty);
    }
    return worldScale_;
}

void Node::SetPosition(const Vec3& p) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p);
}

void Node::SetRotation(const Quat& r) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * r : r);
}

void Node::SetPositionAndRotation(const Vec3& p, const Quat& r) {
    SetRotation(r);
    SetPosition(p);
}

void Node::LookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 d = target - position();
    // With the target at the node there is no direction to face, so the rotation is kept.
    if (glm::length(d) < math::kEpsilon) return;
    SetRotation(math::LookRotation(d, worldUp));
}

void Node::Translate(const Vec3& delta, bool inWorldSpace) {
    // A local delta is rotated but not scaled, so its length is in world units.
    SetPosition(position() + (inWorldSpace ? delta : TransformDirection(delta)));
}

void Node::Rotate(const Vec3& eulerDegrees, bool inWorldSpace) {
    Quat q = math::Euler(eulerDegrees);
    if (inWorldSpace) {
        // Multiplying on the left turns about the world's axes, on the right about the node's own.
        SetRotation(q * rotation());
    } else {
        SetLocalRotation(localRotation_ * q);
    }
}

Vec3 Node::TransformPoint(const Vec3& p) const {
    return Vec3(localToWorld() * Vec4(p, 1.f));
}
Vec3 Node::TransformDirection(const Vec3& d) const {
    return rotation() * d;
}
Vec3 Node::TransformVector(const Vec3& v) const {
    // With w = 0 the translation drops out while rotation and scale still apply, unlike
    // TransformDirection, which only rotates.
    return Vec3(localToWorld() * Vec4(v, 0.f));
}
Vec3 Node::InverseTransformPoint(const Vec3& p) const {
    return Vec3(worldToLocal() * Vec4(p, 1.f));
}
Vec3 Node::InverseTransformDirection(const Vec3& d) const {
    return glm::inverse(rotation()) * d;
}

// Parents come before their children; inactive nodes and components awaiting destruction are
// included.
void Node::CollectComponents(std::vector<Component*>& out) {
    for (auto& c : components_) out.push_back(c.get());
    for (auto& k : children_) k->CollectComponents(out);
}

}  // namespace engine
