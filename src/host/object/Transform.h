#pragma once
// The placement of a scene object: local position, rotation and scale under a parent, the
// ordered children, and the world matrices, cached until something above changes.
//
// Every scene object has exactly one, as its first component; it cannot be added or removed,
// only turned into a rect transform in place (`SceneObject::ReplaceTransform`), which keeps
// every handle to it valid.
#include "base/math/Matrix4x4.h"
#include "base/math/Vector.h"
#include "host/object/Component.h"

#include <string_view>
#include <vector>

namespace Orrin {

template <class T>
class Fields;

enum class Space { World = 0, Self = 1 };

class Transform;

/// Told when the world placement of a watched transform may have changed: its own placement,
/// an ancestor's, or its parent. A watcher stops watching before it dies.
class TransformWatcher {
public:
    virtual void OnTransformChanged(Transform& transform) = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform : public Component {
    ORRIN_OBJECT(Transform, Component)
public:
    Transform() = default;
    static void Describe(Fields<Transform>& fields);

    Vector3 localPosition() const { return m_localPosition; }
    void setLocalPosition(Vector3 position);
    Quaternion localRotation() const { return m_localRotation; }
    void setLocalRotation(Quaternion rotation);
    Vector3 localScale() const { return m_localScale; }
    void setLocalScale(Vector3 scale);

    Vector3 position() const;
    void setPosition(Vector3 position);
    Quaternion rotation() const;
    void setRotation(Quaternion rotation);
    /// The world scale as far as a matrix can tell it (skew is lost).
    Vector3 lossyScale() const;
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);

    /// Degrees applied Z, X, Y, each read back in [0, 360).
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void setEulerAngles(Vector3 angles) { setRotation(Quaternion::Euler(angles)); }
    Vector3 localEulerAngles() const { return m_localRotation.eulerAngles(); }
    void setLocalEulerAngles(Vector3 angles) { setLocalRotation(Quaternion::Euler(angles)); }

    /// The local axes in world space. Setting one turns the object the shortest way (forward:
    /// as a look rotation with up kept) so that the axis points along the value.
    Vector3 right() const { return rotation() * Vector3::Right(); }
    void setRight(Vector3 direction);
    Vector3 up() const { return rotation() * Vector3::Up(); }
    void setUp(Vector3 direction);
    Vector3 forward() const { return rotation() * Vector3::Forward(); }
    void setForward(Vector3 direction);

    /// The cached world matrix, made again only after this or a transform above it moved.
    const Matrix4x4& localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    /// Rotation only.
    Vector3 TransformDirection(Vector3 direction) const;
    Vector3 InverseTransformDirection(Vector3 direction) const;
    /// Rotation and scale.
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    void Translate(Vector3 offset, Space relativeTo = Space::Self);
    void Rotate(Quaternion rotation, Space relativeTo = Space::Self);
    /// Euler angles in degrees, applied Z, X, Y.
    void Rotate(Vector3 eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) {
        Rotate(Vector3{x, y, z}, relativeTo);
    }
    /// `angle` degrees about `axis`, given in local or world space.
    void Rotate(Vector3 axis, float angle, Space relativeTo = Space::Self);
    /// Turns position and rotation by `angle` degrees about the world axis through `point`.
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    /// Turns forward towards `target`, with `worldUp` as the hint for up. Nothing happens when
    /// the target is where the transform is.
    void LookAt(Vector3 target, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::Up()) {
        LookAt(target.position(), worldUp);
    }

    Transform* parent() const { return m_parent; }
    /// Moves under `parent` (null: to the scene's roots) as its last child. With
    /// `worldPositionStays` the world placement is kept, else the local one. Throws `Argument`
    /// when `parent` is this transform or below it.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;

    int childCount() const { return static_cast<int>(m_children.size()); }
    /// Throws `IndexRange` outside 0 to childCount - 1.
    Transform& GetChild(int index) const;
    const std::vector<Transform*>& children() const { return m_children; }
    int GetSiblingIndex() const;
    /// The index given is the final index, clamped to the siblings there are.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    /// A descendant by path "a/b/c" of child names, or null.
    Transform* Find(std::string_view path) const;
    void DetachChildren();

    /// Set by any change of placement; cleared by whoever watches it.
    bool hasChanged() const { return m_hasChanged; }
    void setHasChanged(bool changed) { m_hasChanged = changed; }

    /// Watchers are told of every change of world placement, in the order they were added.
    /// They are kept when the transform is turned into a rect transform.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);

protected:
    /// The rect transform takes over the placement of the plain one it replaces.
    void CopyPlacementFrom(const Transform& other);
    /// Called after the placement of this transform or one above it changed.
    virtual void OnPlacementChanged() {}
    /// Called after the local position was written by a setter, a re-parenting that keeps the
    /// world placement, or the takeover of another transform's placement.
    virtual void OnLocalPositionWritten() {}
    /// Called after this transform moved under another parent.
    virtual void OnParentSet() {}
    /// Writes the local position without the notices of `setLocalPosition`.
    void StoreLocalPosition(Vector3 position) {
        m_localPosition = position;
        MarkDirty();
    }

private:
    friend class Object;
    friend class Scene;
    friend class SceneObject;
    friend class World;
    void MarkDirty();
    void UpdateWorld() const;
    /// The list this transform sits in: its parent's children or its scene's roots.
    std::vector<Transform*>& Siblings() const;
    void Unlink();
    void Link(Transform* parent);
    /// The components of `from` and of every active object below it.
    static void CollectHearers(const Transform& from, std::vector<Ref<Component>>& out);
    void OnChildrenChanged();

    Vector3 m_localPosition{0, 0, 0};
    Quaternion m_localRotation = Quaternion::Identity();
    Vector3 m_localScale{1, 1, 1};
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    std::vector<TransformWatcher*> m_watchers;
    mutable Matrix4x4 m_world = Matrix4x4::Identity();
    mutable bool m_worldDirty = true;
    bool m_hasChanged = true;
};

}  // namespace Orrin
