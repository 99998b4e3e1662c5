#pragma once
// Placement of a GameObject relative to its parent: position, rotation and scale, local and world.
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Transform final : public Component {
public:
    Vector3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion LocalRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 Position() const;
    void SetPosition(Vector3 p);
    Quaternion Rotation() const;
    void SetRotation(Quaternion q);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    // Product of the scales up the chain; exact as long as no parent is rotated off-axis.
    Vector3 LossyScale() const;

    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    Transform* Parent() const { return parent_; }
    // Keeps the world placement when worldPositionStays, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int ChildCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // Finds a descendant by a path of names separated by '/', such as "Body/Arm".
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;

    // Changes after every change of this transform or an ancestor (never back to a value it had);
    // lets others cache world values.
    std::uint64_t Version() const;

private:
    friend class GameObject;
    // Marks this transform and its subtree changed. A changed transform's subtree is all marked
    // already (a transform is only cleared once its parent is), so the walk stops there.
    void MarkChanged();
    Transform* parent_ = nullptr;  // the parent object's, kept by GameObject
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    mutable Quaternion localInverse_{};  // of localRotation_, once asked for
    mutable bool inverseKept_ = false;
    Vector3 localScale_{1, 1, 1};
    // World values are worked out when asked and kept for as long as Version() stays the same.
    mutable std::uint64_t version_ = 0;
    mutable bool changed_ = true;  // changed here or above since version_ was handed out
    mutable std::uint64_t positionVersion_ = 0, rotationVersion_ = 0, scaleVersion_ = 0;
    mutable Vector3 position_{};
    mutable Quaternion rotation_{};
    mutable Vector3 lossyScale_{1, 1, 1};
};

}  // namespace engine
