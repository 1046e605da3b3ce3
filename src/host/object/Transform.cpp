/*
 * Keeps local placement as the source of truth and derives world placement from it on demand. A
 * write to a local value goes through MarkDirty, which flags the whole subtree and tells watchers;
 * the next read of a world matrix rebuilds it from the parent's. World setters convert into the
 * parent's space and end in the local setters. Tree changes go through Unlink and Link, which
 * leave the matrices alone, so SetParent marks them dirty itself before it runs the component
 * hooks and refreshes the active state.
 */
#include "host/object/Transform.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/Scene.h"
#include "host/object/SceneObject.h"
#include "host/object/Snapshot.h"
#include "host/object/World.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(Transform, "Orrin.Transform")

void Transform::Describe(Fields<Transform>& fields) {
    // Only the local values are fields; parent, children and world matrix are not described here.
    fields.Add("localPosition", &Transform::m_localPosition)
        .Add("localRotation", &Transform::m_localRotation)
        .Add("localScale", &Transform::m_localScale);
}

void Transform::setLocalPosition(Vector3 position) {
    m_localPosition = position;
    MarkDirty();
    // Runs after MarkDirty, so an override that reads the world matrix gets one with the new
    // position.
    OnLocalPositionWritten();
}

void Transform::setLocalRotation(Quaternion rotation) {
    // Kept at unit length, so that repeated turns do not build up rounding drift that would leak
    // into the matrix as scale.
    m_localRotation = rotation.normalized();
    MarkDirty();
}

void Transform::setLocalScale(Vector3 scale) {
    m_localScale = scale;
    MarkDirty();
}

Vector3 Transform::position() const {
    const Matrix4x4& world = localToWorldMatrix();
    return {world.m[12], world.m[13], world.m[14]};
}

void Transform::setPosition(Vector3 position) {
    // For a parent at (10, 0, 0) with scale 2 and no rotation, world (14, 0, 0) is stored as local
    // (2, 0, 0).
    setLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::rotation() const {
    // Multiplied up the parent chain on each call, not read from the cached matrix, which also
    // holds scale.
    return m_parent ? m_parent->rotation() * m_localRotation : m_localRotation;
}

void Transform::setRotation(Quaternion rotation) {
    // Solves parent * local = rotation for local, hence the inverse on the left.
    setLocalRotation(m_parent ? Quaternion::Inverse(m_parent->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    setRotation(rotation);
    setPosition(position);
}

Vector3 Transform::lossyScale() const {
    if (!m_parent) {
        return m_localScale;
    }
    // The scale seen along the local axes, after undoing the world rotation.
    Matrix4x4 scale = Matrix4x4::Rotate(Quaternion::Inverse(rotation())) * localToWorldMatrix();
    return {scale(0, 0), scale(1, 1), scale(2, 2)};
}

void Transform::setRight(Vector3 direction) {
    // The turn is measured from the world axis and replaces the current rotation, so any earlier
    // twist about that axis is lost.
    setRotation(Quaternion::FromToRotation(Vector3::Right(), direction));
}

void Transform::setUp(Vector3 direction) {
    setRotation(Quaternion::FromToRotation(Vector3::Up(), direction));
}

void Transform::setForward(Vector3 direction) {
    setRotation(Quaternion::LookRotation(direction));
}

const Matrix4x4& Transform::localToWorldMatrix() const {
    if (m_worldDirty) {
        UpdateWorld();
    }
    return m_world;
}

void Transform::UpdateWorld() const {
    Matrix4x4 local = Matrix4x4::TRS(m_localPosition, m_localRotation, m_localScale);
    // Asking the parent through its getter refreshes dirty ancestors on the way and stops at the
    // first clean one.
    m_world = m_parent ? m_parent->localToWorldMatrix() * local : local;
    m_worldDirty = false;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    return localToWorldMatrix().inverse();
}

Vector3 Transform::TransformPoint(Vector3 point) const {
    return localToWorldMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // The inverse is computed anew on each call; for many points, take worldToLocalMatrix once.
    return worldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::TransformDirection(Vector3 direction) const {
    return rotation() * direction;
}

Vector3 Transform::InverseTransformDirection(Vector3 direction) const {
    return Quaternion::Inverse(rotation()) * direction;
}

Vector3 Transform::TransformVector(Vector3 vector) const {
    return localToWorldMatrix().MultiplyVector(vector);
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const {
    return worldToLocalMatrix().MultiplyVector(vector);
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
    // A Self offset is turned but not scaled, so its length is in world units: 1 unit under a
    // parent of scale 2 changes the local position by 0.5.
    setPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(Quaternion rotation, Space relativeTo) {
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes, on the left about the
        // world's.
        setLocalRotation(m_localRotation * rotation);
    } else {
        setRotation(rotation * this->rotation());
    }
}

void Transform::Rotate(Vector3 eulers, Space relativeTo) {
    Rotate(Quaternion::Euler(eulers), relativeTo);
}

void Transform::Rotate(Vector3 axis, float angle, Space relativeTo) {
    Rotate(Quaternion::AngleAxis(angle, axis), relativeTo);
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle) {
    Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // Turning by 180 degrees about up through (1, 0, 0) takes (2, 0, 0) to (0, 0, 0): the offset
    // (1, 0, 0) becomes (-1, 0, 0).
    Vector3 moved = point + turn * (position() - point);
    setRotation(turn * rotation());
    setPosition(moved);
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
    Vector3 forward = target - position();
    // The length is squared, so the limit is a distance of 0.000001; a shorter vector gives no
    // usable direction.
    if (forward.sqrMagnitude() < 1e-12f) {
        return;
    }
    setRotation(Quaternion::LookRotation(forward, worldUp));
}

// Recurses even into children that are already dirty, since their watchers must still hear of this
// change. Children are notified before the transform's own watchers and hook.
void Transform::MarkDirty() {
    m_hasChanged = true;
    m_worldDirty = true;
    for (Transform* child : m_children) {
        child->MarkDirty();
    }
    // Index walk: a watcher may add or remove watchers.
    for (std::size_t i = 0; i < m_watchers.size(); ++i) {
        m_watchers[i]->OnTransformChanged(*this);
    }
    OnPlacementChanged();
}

void Transform::AddWatcher(TransformWatcher& watcher) {
    m_watchers.push_back(&watcher);
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    std::erase(m_watchers, &watcher);
}

std::vector<Transform*>& Transform::Siblings() const {
    // The answer depends on m_parent and, for a root, on the scene, so callers must ask before
    // changing either when leaving a list and after when joining one.
    return m_parent ? m_parent->m_children : sceneObject().scene().roots();
}

void Transform::Unlink() {
    auto& siblings = Siblings();
    auto at = std::find(siblings.begin(), siblings.end(), this);
    if (at != siblings.end()) {
        siblings.erase(at);
    }
    Transform* old = m_parent;
    m_parent = nullptr;
    // The old parent is told last, when the child is gone from its list and no longer points to
    // it.
    if (old) {
        old->OnChildrenChanged();
    }
}

void Transform::Link(Transform* parent) {
    // Set first, because Siblings reads it to pick the list to join.
    m_parent = parent;
    Siblings().push_back(this);
    if (parent) {
        World::Current().NoteReparent();
        parent->OnChildrenChanged();
    }
}

void Transform::OnChildrenChanged() {
    SceneObject& object = sceneObject();
    if (!object.alive() || !object.activeInHierarchy()) {
        return;
    }
    // A hook may add or destroy components, which would upset a walk over the live list.
    Snapshot<Component> components(object.components());
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (Component* c = components[i]) {
            World::Current().Guard(c, [&] { c->OnTransformChildrenChanged(); });
        }
    }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // The same parent changes nothing, not even the order among siblings.
    if (parent == m_parent) {
        return;
    }
    if (sceneObject().m_destroying || (parent && parent->sceneObject().m_destroying)) {
        Throw(ErrorKind::InvalidOperation, "a scene object being destroyed cannot change parent");
    }
    // A cycle would make walks such as root and MarkDirty endless.
    if (parent && (parent == this || parent->IsChildOf(*this))) {
        ThrowArgument("parent", "a transform cannot be placed under itself or its children");
    }
    if (parent && &parent->sceneObject().scene() != &sceneObject().scene()) {
        // Moving into another scene moves the whole subtree.
        std::vector<SceneObject*> subtree;
        // A root finds its list through its scene, so it leaves the old one before the scene
        // pointers change and joins the new one afterwards.
        Unlink();
        sceneObject().CollectSubtree(subtree);
        for (SceneObject* each : subtree) {
            each->m_scene = &parent->sceneObject().scene();
        }
        Link(nullptr);
    }
    Vector3 worldPosition = position();
    Quaternion worldRotation = rotation();
    Vector3 worldScale = lossyScale();
    Unlink();
    Link(parent);
    if (worldPositionStays) {
        m_localPosition = m_parent ? m_parent->InverseTransformPoint(worldPosition) : worldPosition;
        m_localRotation =
            m_parent ? Quaternion::Inverse(m_parent->rotation()) * worldRotation : worldRotation;
        Vector3 parentScale = m_parent ? m_parent->lossyScale() : Vector3{1, 1, 1};
        // World scale 6 under a parent scale of 2 gives 3; a parent scale of 0 gives 0 instead of
        // infinity.
        auto divide = [](float a, float b) { return b == 0.0f ? 0.0f : a / b; };
        m_localScale = {divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                        divide(worldScale.z, parentScale.z)};
        MarkDirty();
        OnLocalPositionWritten();
    }
    OnParentSet();
    // Needed even when the local values were kept, since the same values under another parent give
    // another world matrix.
    MarkDirty();
    SceneObject& object = sceneObject();
    // The components below hear it as well: a graphic moved with its parent under a canvas
    // must find that canvas. They are listed first, since a hook may change the tree.
    ScratchLists<Component>::Lease walk(World::Current().componentWalks());
    std::vector<Ref<Component>>& hearers = walk.list;
    CollectHearers(*this, hearers);
    for (const Ref<Component>& ref : hearers) {
        Component* c = ref.TryGet();
        // Tested again at each turn, as an earlier hook may have destroyed the component or
        // switched its object off.
        if (c && c->sceneObject().activeInHierarchy()) {
            World::Current().Guard(c, [&] { c->OnTransformParentChanged(); });
        }
    }
    // Comes last, so the hooks above go by the active state from before the move: objects that
    // become active through it are not among the hearers.
    object.RefreshActive();
}

void Transform::CollectHearers(const Transform& from, std::vector<Ref<Component>>& out) {
    const SceneObject& object = from.sceneObject();
    // An inactive object ends the walk for its whole branch, as nothing below it can be active.
    if (!object.activeInHierarchy()) {
        return;
    }
    for (Component* c : object.components()) {
        out.emplace_back(c);
    }
    for (const Transform* child : from.m_children) {
        CollectHearers(*child, out);
    }
}

Transform& Transform::root() {
    Transform* at = this;
    while (at->m_parent) {
        at = at->m_parent;
    }
    return *at;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at the transform itself, so it counts as its own child.
    for (const Transform* at = this; at; at = at->m_parent) {
        if (at == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        ThrowIndex(index, childCount());
    }
    return *m_children[static_cast<std::size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    const auto& siblings = Siblings();
    auto at = std::find(siblings.begin(), siblings.end(), this);
    return static_cast<int>(at - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    auto at = std::find(siblings.begin(), siblings.end(), this);
    if (at == siblings.end()) {
        return;
    }
    // Removed before the insert, so the index refers to the final list: moving A to 2 in A, B, C,
    // D gives B, C, A, D.
    siblings.erase(at);
    int clamped = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + clamped, this);
    if (m_parent) {
        m_parent->OnChildrenChanged();
    }
}

void Transform::SetAsLastSibling() {
    // The count is one past the last valid index, and the clamp brings it back.
    SetSiblingIndex(static_cast<int>(Siblings().size()));
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        // Empty parts are skipped, so "/a//b" equals "a/b", and an empty path returns this
        // transform.
        if (name.empty()) {
            continue;
        }
        const Transform* next = nullptr;
        for (Transform* child : at->m_children) {
            if (child->sceneObject().name() == name) {
                // The first child of that name is final: if only a second "a" holds "b", "a/b"
                // finds nothing.
                next = child;
                break;
            }
        }
        if (next == nullptr) {
            return nullptr;
        }
        at = next;
    }
    return const_cast<Transform*>(at);
}

void Transform::DetachChildren() {
    while (!m_children.empty()) {
        // SetParent takes the child out of m_children, which is what ends the loop.
        m_children.back()->SetParent(nullptr, true);
    }
}

void Transform::CopyPlacementFrom(const Transform& other) {
    m_localPosition = other.m_localPosition;
    m_localRotation = other.m_localRotation;
    m_localScale = other.m_localScale;
    m_parent = other.m_parent;
    m_children = other.m_children;
    m_watchers = std::move(const_cast<Transform&>(other).m_watchers);
    for (Transform* child : m_children) {
        child->m_parent = this;
    }
    // Must run while `other` still has its parent, which leads to the list. Replacing in place
    // keeps the sibling index.
    auto& siblings = other.Siblings();
    std::replace(siblings.begin(), siblings.end(), const_cast<Transform*>(&other), this);
    const_cast<Transform&>(other).m_children.clear();
    const_cast<Transform&>(other).m_parent = nullptr;
}

}  // namespace Orrin
