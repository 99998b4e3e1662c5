/*
 * Stores each placement as local values and derives the world ones on demand by walking up the
 * parents. A setter that really changes something marks the subtree; the next Version() call hands
 * out a fresh number, and Position, Rotation and LossyScale recompute only when their remembered
 * number differs. World setters convert into the parent's space and go through the local setters,
 * so they mark changes the same way. Reparenting and reordering work on the owning lists of
 * GameObject and Scene. The shared counter and the mutable caches have no locking, so even const
 * reads must not run concurrently.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

namespace engine {

// Versions are drawn from one counter, so a transform's version never repeats, even when it
// moves under another parent.
static std::uint64_t lastVersion = 0;

void Transform::MarkChanged() {
    if (changed_) return;
    changed_ = true;
    for (auto& c : GetGameObject().Children()) c->GetTransform().MarkChanged();
}

std::uint64_t Transform::Version() const {
    if (changed_) {
        // The parent first: a cleared transform's ancestors are all cleared, so that a change
        // above reaches it.
        if (const Transform* parent = Parent()) parent->Version();
        // Incremented before use, so the first number is 1 and the cached versions, which start at
        // 0, cannot match before the first computation. Several changes between two reads share
        // one number.
        version_ = ++lastVersion;
        changed_ = false;
    }
    return version_;
}

// Bit for bit, so that writing -0 over 0 still counts as the change it is.
static bool Same(float a, float b) { return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b); }
static bool Same(Vector3 a, Vector3 b) { return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z); }
static bool Same(Quaternion a, Quaternion b) {
    return Same(a.x, b.x) && Same(a.y, b.y) && Same(a.z, b.z) && Same(a.w, b.w);
}

void Transform::SetLocalPosition(Vector3 p) {
    if (Same(p, localPosition_)) return;
    localPosition_ = p;
    MarkChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
    // Normalized before the test, since the stored rotation is normalized too and a raw one of
    // another length would look like a change.
    q = q.Normalized();
    if (Same(q, localRotation_)) return;
    localRotation_ = q;
    // The kept inverse belongs to the old rotation; InverseTransformPoint works out a new one when
    // next called.
    inverseKept_ = false;
    MarkChanged();
}

void Transform::SetLocalScale(Vector3 s) {
    if (Same(s, localScale_)) return;
    localScale_ = s;
    MarkChanged();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position (5,0,0), the point
    // (1,0,0) becomes (7,0,0) in the parent's space.
    Vector3 p = localRotation_ * Vector3::Scale(local, localScale_) + localPosition_;
    const Transform* parent = Parent();
    return parent ? parent->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* parent = Parent();
    // The ancestors are undone first, from the root down, then this transform's own move, rotation
    // and scale, the reverse of TransformPoint.
    Vector3 p = parent ? parent->InverseTransformPoint(world) : world;
    if (!inverseKept_) {
        localInverse_ = localRotation_.Inverse();
        inverseKept_ = true;
    }
    Vector3 q = localInverse_ * (p - localPosition_);
    // An axis scaled to 0 has no inverse; it yields 0 instead of infinity or NaN.
    auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
    return {safeDiv(q.x, localScale_.x), safeDiv(q.y, localScale_.y), safeDiv(q.z, localScale_.z)};
}

Vector3 Transform::Position() const {
    const std::uint64_t v = Version();
    if (positionVersion_ != v) {
        const Transform* parent = Parent();
        // The local position is a point in the parent's space, so this transform's own rotation
        // and scale play no part.
        position_ = parent ? parent->TransformPoint(localPosition_) : localPosition_;
        positionVersion_ = v;
    }
    return position_;
}

void Transform::SetPosition(Vector3 p) {
    const Transform* parent = Parent();
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

Quaternion Transform::Rotation() const {
    const std::uint64_t v = Version();
    if (rotationVersion_ != v) {
        const Transform* parent = Parent();
        rotation_ = parent ? parent->Rotation() * localRotation_ : localRotation_;
        rotationVersion_ = v;
    }
    return rotation_;
}

void Transform::SetRotation(Quaternion q) {
    const Transform* parent = Parent();
    // Rotation() puts the parent on the left of the product, so its inverse must go on the left
    // here to cancel it.
    SetLocalRotation(parent ? parent->Rotation().Inverse() * q : q);
}

Vector3 Transform::LossyScale() const {
    const std::uint64_t v = Version();
    if (scaleVersion_ != v) {
        const Transform* parent = Parent();
        lossyScale_ = parent ? Vector3::Scale(parent->LossyScale(), localScale_) : localScale_;
        scaleVersion_ = v;
    }
    return lossyScale_;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject& self = GetGameObject();
    if (parent == Parent()) return;
    // Checked before anything is touched, so a refused call leaves the tree as it was. A cycle
    // would make every walk up the parents endless.
    if (parent && (parent == this || parent->IsChildOf(*this)))
        throw std::invalid_argument("cannot parent '" + self.name + "' under its own descendant");
    // World values must be read while the old parent is still in place; afterwards they would be
    // computed from the new one.
    Vector3 worldPos = Position();
    Quaternion worldRot = Rotation();
    Vector3 worldScale = LossyScale();
    Scene* scene = self.GetScene() ? self.GetScene() : &Engine::Current().Scenes().ActiveScene();
    self.Reparent(parent ? &parent->GetGameObject() : nullptr, scene);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 ps = parent ? parent->LossyScale() : Vector3::One();
        auto safeDiv = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        // Divides out the new parent's scale: a world scale of 2 under a parent of 4 gives a local
        // scale of 0.5.
        SetLocalScale({safeDiv(worldScale.x, ps.x), safeDiv(worldScale.y, ps.y), safeDiv(worldScale.z, ps.z)});
    }
}

int Transform::ChildCount() const { return static_cast<int>(GetGameObject().Children().size()); }

Transform* Transform::GetChild(int index) const {
    auto& children = GetGameObject().Children();
    if (index < 0 || index >= static_cast<int>(children.size()))
        throw std::out_of_range("child index " + std::to_string(index) + " out of range on '" +
                                GetGameObject().name + "'");
    return &children[static_cast<size_t>(index)]->GetTransform();
}

int Transform::GetSiblingIndex() const {
    GameObject& self = GetGameObject();
    const auto& list = self.ParentObject() ? self.ParentObject()->Children() : self.GetScene()->RootObjects();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == &self) return static_cast<int>(i);
    return -1;
}

void Transform::SetSiblingIndex(int index) {
    GameObject& self = GetGameObject();
    auto& list = self.ParentObject() ? self.ParentObject()->children_ : self.GetScene()->roots_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &self; });
    if (it == list.end()) return;
    // The lifecycle code is told before the object leaves the list and again once it is back. Only
    // the owning pointer moves, so `self` stays valid throughout.
    Engine::Current().Calls().TreeLeaving(self);
    auto owned = std::move(*it);
    list.erase(it);
    // Clamped after the removal, so the index is the final place: in A, B, C, D, moving A to 2
    // gives B, C, A, D, and anything above 3 means last.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, std::move(owned));
    Engine::Current().Calls().TreeArrived(self);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with the name wins, with no return to a later namesake if the rest of
        // the path fails. An empty path yields this transform itself.
        for (auto& c : cur->GetGameObject().Children())
            if (c->name == part) { next = &c->GetTransform(); break; }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->Parent())
        if (t == &ancestor) return true;
    return false;
}

}  // namespace engine
