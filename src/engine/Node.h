#pragma once
// Node: a named object in the scene graph with a transform, an active flag, children and
// components. The world owns root nodes; a node owns its children and components.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class World;

class Node {
  public:
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // Creates a node in the current world, under `parent` (a root node when null).
    static Node* Create(std::string name, Node* parent = nullptr);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    // Physics layer, 0 … 31.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Sets the layer of this node and every descendant.
    void SetLayerRecursively(int layer);

    World* world() const { return world_; }

    // Active flags: this node's own flag, and whether it and every ancestor are active.
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // Hierarchy.
    Node* parent() const { return parent_; }
    Node* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Node* GetChild(int index) const;
    // Moves the node under `newParent` (null: the world's roots). With `worldPositionStays` the
    // node keeps its world position, rotation and (roughly) scale.
    void SetParent(Node* newParent, bool worldPositionStays = true);
    // A direct child by name, or a path of child names joined by "/".
    Node* Find(std::string_view path) const;
    // The first descendant (depth first, this node included) with this name.
    Node* FindDeep(std::string_view name);
    bool IsChildOf(const Node* ancestor) const;
    int GetSiblingIndex() const;

    // Components.
    template <class T, class... Args>
    T* AddComponent(Args&&... args);
    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Survives scene loads (roots only; a child is moved to the roots first).
    void DontDestroyOnLoad();
    bool persistent() const { return persistent_; }
    // Destroyed at the end of the frame.
    bool IsDestroyed() const { return pendingDestroy_; }

    // Local transform.
    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p);
    void SetLocalRotation(const Quat& r);
    void SetLocalScale(const Vec3& s);
    // Both at once: the same as SetLocalRotation then SetLocalPosition, marking the subtree once.
    void SetLocalPositionAndRotation(const Vec3& p, const Quat& r);
    Vec3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vec3& e) { SetLocalRotation(math::Euler(e)); }

    // World transform.
    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& p);
    void SetRotation(const Quat& r);
    Vec3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vec3& e) { SetRotation(math::Euler(e)); }
    void SetPositionAndRotation(const Vec3& p, const Quat& r);
    const Mat4& localToWorld() const;
    Mat4 worldToLocal() const;

    Vec3 forward() const { return rotation() * kForward; }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    // Turns the node so its forward points at `target`.
    void LookAt(const Vec3& target, const Vec3& worldUp = kUp);
    void Translate(const Vec3& delta, bool inWorldSpace = false);
    void Rotate(const Vec3& eulerDegrees, bool inWorldSpace = false);

    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const;
    Vec3 TransformVector(const Vec3& v) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 InverseTransformDirection(const Vec3& d) const;

    // Bumped whenever the world transform of this node may have changed.
    uint32_t transformVersion() const { return transformVersion_; }

  private:
    friend class World;
    friend class Component;
    Node(World* world, std::string name);

    void AttachComponent(std::unique_ptr<Component> c, int classId, uint8_t hooks);
    void UpdateActiveInHierarchy(bool parentActive);
    void ActivateComponents();
    // Awake (the first time), then OnEnable if the node is active and the component enabled and
    // not being destroyed; true when OnEnable was called.
    bool AwakeAndEnable(Component* c);
    void DeactivateComponents();
    void MarkTransformDirty();
    void CollectComponents(std::vector<Component*>& out);

    World* world_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool persistent_ = false;
    bool pendingDestroy_ = false;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    Vec3 localPosition_{0.f};
    Quat localRotation_{1.f, 0.f, 0.f, 0.f};
    Vec3 localScale_{1.f};
    // The world transform as last worked out: matrix, its inverse, rotation and scale. A bit of
    // dirty_ set means that part is stale. Working out a node's matrix, rotation or scale works
    // out its ancestors' first, so a node stale in all three has a stale subtree.
    enum : uint8_t {
        kMatrixDirty = 1,
        kInverseDirty = 2,
        kRotationDirty = 4,
        kScaleDirty = 8,
        kAllDirty = 15
    };
    static constexpr uint8_t kSubtreeDirty = kMatrixDirty | kRotationDirty | kScaleDirty;
    mutable Mat4 localToWorld_{1.f};
    mutable Mat4 worldToLocal_{1.f};
    mutable Quat worldRotation_{1.f, 0.f, 0.f, 0.f};
    mutable Vec3 worldScale_{1.f};
    mutable uint8_t dirty_ = kAllDirty;
    uint32_t transformVersion_ = 0;
    // Place in a depth-first walk of the world, as the world last numbered its nodes.
    uint32_t hierarchyOrder_ = 0;
};

template <class T, class... Args>
T* Node::AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = owned.get();
    static_assert(std::is_base_of_v<Component, T>, "a component derives from engine::Component");
    AttachComponent(std::move(owned), detail::ComponentClassId<T>(), detail::ComponentHooks<T>());
    return raw;
}

template <class T>
T* Node::GetComponent() const {
    for (const auto& c : components_) {
        if (c->pendingDestroy_) continue;
        if (T* t = detail::As<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T>
T* Node::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_) {
        if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    std::vector<const Node*> stack{this};
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        if (!includeInactive && !n->activeInHierarchy_) continue;
        for (const auto& c : n->components_) {
            if (c->pendingDestroy_) continue;
            if (T* t = detail::As<T>(c.get())) out.push_back(t);
        }
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
    }
    return out;
}

template <class T>
T* Node::GetComponentInParent() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (T* t = n->GetComponent<T>()) return t;
    }
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return node_ ? node_->GetComponent<T>() : nullptr;
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return node_ ? node_->GetComponentInChildren<T>(includeInactive) : nullptr;
}

}  // namespace engine
