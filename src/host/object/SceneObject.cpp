/*
 * Keeps a scene object's components, its active state and its lifetime from creation to teardown.
 * `m_activeSelf` holds what was asked for; `m_activeInHierarchy` is derived from it, the parent
 * and the scene. `RefreshActive` and `ActivateTrees` bring the derived flag into line and then run
 * the component hooks. Those hooks can change the same tree, so flags are set before a hook runs
 * and state is tested again after it. `Copy` builds a whole tree asleep and wakes it last, while
 * `DestroyNow` runs the hooks before it unlinks the subtree and gives it to the world to bury.
 */
#include "host/object/SceneObject.h"
#include "host/object/Snapshot.h"

#include "base/Error.h"
#include "host/object/Component.h"
#include "host/object/Fields.h"
#include "host/object/Scene.h"
#include "host/object/Transform.h"
#include "host/object/World.h"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace Orrin {

ORRIN_DEFINE_TYPE(SceneObject, "Orrin.SceneObject")

SceneObject::SceneObject(std::string name)
    : SceneObject(std::move(name), World::Current().activeScene()) {}

// `m_components` is the ordered list that lookups and hooks walk, and `m_owned` holds the memory.
// The transform goes in first, and `ReplaceTransform` relies on finding it at index 0.
SceneObject::SceneObject(std::string name, Scene& scene) : m_scene(&scene) {
    setName(std::move(name));
    auto transform = std::make_unique<Transform>();
    transform->m_object = this;
    m_transform = transform.get();
    // Most objects carry a few components: one allocation each for the lists, not several.
    m_components.reserve(4);
    m_owned.reserve(4);
    m_components.push_back(transform.get());
    m_owned.push_back(std::move(transform));
    scene.roots().push_back(m_transform);
    // Outside a template the object is active from the start. Its transform is marked as awake and
    // enabled without a hook call, so `WakeComponents` passes over it.
    m_activeInHierarchy = !scene.isTemplate();
    m_transform->m_awoken = m_activeInHierarchy;
    m_transform->m_enableCalled = m_activeInHierarchy;
    ++World::Current().m_objectCount;
}

SceneObject::~SceneObject() = default;

bool SceneObject::isTemplate() const {
    return m_scene->isTemplate();
}

void SceneObject::setLayer(int layer) {
    if (layer < 0 || layer > 31) {
        ThrowArgumentRange("layer", "a layer is 0 to 31");
    }
    if (layer != m_layer) {
        m_layer = layer;
        World::Current().NoteLayerChange();
    }
}

bool SceneObject::IsLive(const Component* c) {
    return c->alive();
}

// A root has no parent to ask, so its scene decides: a template's root counts as having an
// inactive parent, which keeps the whole tree below it inactive whatever `m_activeSelf` says.
bool SceneObject::ParentActive() const {
    Transform* parent = m_transform->parent();
    return parent ? parent->sceneObject().m_activeInHierarchy : !m_scene->isTemplate();
}

void SceneObject::SetActive(bool active) {
    if (!alive()) {
        return;
    }
    // Stored even when an inactive parent keeps the object off. The wish then takes effect when
    // the parent comes on and `RefreshActive` reaches this object.
    m_activeSelf = active;
    RefreshActive();
}

namespace {
// Lists a parent before its children. `RefreshActive` needs that order, because the state of a
// child is worked out from the flag its parent has by then.
void CollectHandles(SceneObject& at, std::vector<Ref<SceneObject>>& out) {
    out.emplace_back(&at);
    for (Transform* child : at.transform().children()) {
        CollectHandles(child->sceneObject(), out);
    }
}
}  // namespace

void SceneObject::RefreshActive() {
    bool becomes = m_activeSelf && ParentActive() && !m_destroying;
    if (becomes == m_activeInHierarchy) {
        return;
    }
    // Hooks may switch, move or destroy anything in the subtree: walk a snapshot of handles and
    // test each object against its state of now.
    ScratchLists<SceneObject>::Lease walk(World::Current().objectWalks());
    std::vector<Ref<SceneObject>>& subtree = walk.list;
    CollectHandles(*this, subtree);
    // Set before the first hook and before any child is looked at, since `ParentActive` of the
    // children reads it.
    m_activeInHierarchy = becomes;
    for (auto& ref : subtree) {
        SceneObject* each = ref.TryGet();
        if (each == nullptr) {
            continue;
        }
        if (each != this) {
            bool should = each->m_activeSelf && each->ParentActive() && !each->m_destroying;
            // Skips an object whose state does not change, or which a hook has meanwhile sent the
            // other way. When a parent comes on, a child with `m_activeSelf` false gives `should`
            // false, equal to its present flag, so it stays off; its own children then find an
            // inactive parent and stay off too.
            if (should == each->m_activeInHierarchy || should != becomes) {
                continue;
            }
            each->m_activeInHierarchy = should;
        }
        if (becomes) {
            each->WakeComponents();
        } else {
            each->DisableComponents();
        }
    }
}

// Works in two passes: the first sets the flags in all the trees, the second runs the hooks. An
// `Awake` in the first tree therefore already sees the objects of the last one as active. Objects
// that were active before are left out, so they are not woken again.
void SceneObject::ActivateTrees(const std::vector<SceneObject*>& roots) {
    std::vector<Ref<SceneObject>> woken;
    for (SceneObject* root : roots) {
        std::vector<SceneObject*> subtree;
        root->CollectSubtree(subtree);
        // Parents come before their children, so each sees its parent's new state.
        for (SceneObject* each : subtree) {
            bool should = each->m_activeSelf && each->ParentActive() && !each->m_destroying;
            if (should && !each->m_activeInHierarchy) {
                each->m_activeInHierarchy = true;
                woken.emplace_back(each);
            }
        }
    }
    // Hooks may switch off or destroy objects not yet woken: test each as it is now.
    for (auto& ref : woken) {
        if (SceneObject* each = ref.TryGet(); each && each->m_activeInHierarchy) {
            each->WakeComponents();
        }
    }
}

// Takes each component through `Awake` once in its life and `OnEnable` each time it comes on. A
// component is finished with both before the next one begins. Any hook may destroy a component or
// switch the object off, which is why the conditions are tested again at every step.
void SceneObject::WakeComponents() {
    World& world = World::Current();
    Snapshot<Component> components(m_components);
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c == nullptr || !m_activeInHierarchy) {
            continue;
        }
        if (!c->m_awoken) {
            c->m_awoken = true;
            world.Guard(c, [&] { c->Awake(); });
        }
        if (c->alive() && m_activeInHierarchy && c->m_enabled && !c->m_enableCalled) {
            // Set before the hook so that switching the object off inside `OnEnable` finds the
            // component enabled and disables it properly. The flag is then false again below, and
            // the component is neither enlisted nor queued.
            c->m_enableCalled = true;
            world.Guard(c, [&] { c->OnEnable(); });
            if (c->alive() && c->m_enableCalled) {
                // A component that has started before goes straight back on the world's lists; one
                // that has not must pass through the start queue first.
                if (c->m_started) {
                    world.Enlist(*c);
                } else {
                    world.QueueStart(*c);
                }
            }
        }
    }
}

void SceneObject::DisableComponents() {
    // Saves making a snapshot when no component has anything to undo. The transform is left out
    // here and in the loop, so its flag stays set through switching off and on.
    if (std::none_of(m_components.begin(), m_components.end(), [this](const Component* c) {
            return c->m_enableCalled && c != m_transform;
        })) {
        return;
    }
    World& world = World::Current();
    Snapshot<Component> components(m_components);
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* c = components[i];
        if (c == nullptr || !c->m_enableCalled || c == m_transform) {
            continue;
        }
        // Cleared before the hooks, so a nested call to this method from `OnDisable` skips the
        // component instead of disabling it twice.
        c->m_enableCalled = false;
        world.Delist(*c);
        world.Guard(c, [&] { c->OnDisable(); });
        world.Guard(c, [&] { c->Deactivated(); });
    }
}

Component& SceneObject::AddComponent(const TypeInfo& type) {
    if (!alive()) {
        Throw(ErrorKind::MissingObject, "the scene object has been destroyed");
    }
    if (!type.isComponent()) {
        ThrowArgument("componentType", fmt::format("{} is not a component", type.name()));
    }
    if (type.IsA(Transform::StaticType())) {
        // A plain transform becomes the richer kind in place, as a graphic's object needs;
        // there is never a second transform.
        if (&m_transform->type() == &Transform::StaticType() && &type != &m_transform->type()) {
            return ReplaceTransform(type);
        }
        ThrowArgument("componentType", "a scene object has one transform, made with it");
    }
    if (type.factory() == nullptr) {
        ThrowArgument("componentType", fmt::format("{} cannot be made", type.name()));
    }
    std::unique_ptr<Component> made(static_cast<Component*>(type.factory()()));
    Component& component = Attach(std::move(made));
    if (m_activeInHierarchy) {
        World& world = World::Current();
        // Tells after each hook whether the component still exists, since `Awake` or `OnEnable`
        // may destroy it. On an inactive object no hook runs here; `WakeComponents` does that work
        // when the object comes on.
        Ref<Component> ref(&component);
        component.m_awoken = true;
        world.Guard(&component, [&] { component.Awake(); });
        if (ref && m_activeInHierarchy && component.m_enabled && !component.m_enableCalled) {
            component.m_enableCalled = true;
            world.Guard(&component, [&] { component.OnEnable(); });
            if (ref && component.m_enableCalled) {
                world.QueueStart(component);
            }
        }
    }
    return component;
}

// Lists and owns the component without running a hook, which lets `Copy` attach components before
// their fields are filled in.
Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->m_object = this;
    Component& attached = *component;
    m_components.push_back(component.get());
    m_owned.push_back(std::move(component));
    return attached;
}

void SceneObject::Detach(Component& component) {
    // Leaves the list at once, so lookups stop finding the component, while its memory stays valid
    // until the world frees what it buried or the object itself goes.
    auto listed = std::find(m_components.begin(), m_components.end(), &component);
    if (listed != m_components.end()) {
        m_components.erase(listed);
    }
    if (m_destroying) {
        return;  // goes with the object
    }
    for (auto& owned : m_owned) {
        if (owned.get() == &component) {
            World::Current().Bury(owned.release());
            break;
        }
    }
    // Removes the empty pointer that `release` left behind.
    std::erase(m_owned, nullptr);
}

namespace {
bool Matches(const Component* c, const TypeInfo& type) {
    return c->alive() && c->type().IsA(type);
}
}  // namespace

// Returns the first live match in the order of attachment, derived types included. As the
// transform is at the front, a type that it also satisfies yields the transform.
Component* SceneObject::GetComponent(const TypeInfo& type) const {
    for (Component* c : m_components) {
        if (Matches(c, type)) {
            return c;
        }
    }
    return nullptr;
}

void SceneObject::GetComponents(const TypeInfo& type, std::vector<Component*>& out) const {
    for (Component* c : m_components) {
        if (Matches(c, type)) {
            out.push_back(c);
        }
    }
}

Component* SceneObject::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
    // An inactive object ends the search of its whole branch, because nothing below it can be
    // active either.
    if (!includeInactive && !m_activeInHierarchy) {
        return nullptr;
    }
    if (Component* own = GetComponent(type)) {
        return own;
    }
    for (Transform* child : m_transform->children()) {
        if (Component* found = child->sceneObject().GetComponentInChildren(type, includeInactive)) {
            return found;
        }
    }
    return nullptr;
}

void SceneObject::GetComponentsInChildren(const TypeInfo& type, bool includeInactive,
                                          std::vector<Component*>& out) const {
    if (!includeInactive && !m_activeInHierarchy) {
        return;
    }
    GetComponents(type, out);
    for (Transform* child : m_transform->children()) {
        child->sceneObject().GetComponentsInChildren(type, includeInactive, out);
    }
}

Component* SceneObject::GetComponentInParent(const TypeInfo& type, bool includeInactive) const {
    // Begins at the object itself. An inactive object is passed over but the walk goes on upwards,
    // since an ancestor of an inactive object may well be active.
    for (const Transform* at = m_transform; at; at = at->parent()) {
        const SceneObject& object = at->sceneObject();
        if (includeInactive || object.m_activeInHierarchy) {
            if (Component* found = object.GetComponent(type)) {
                return found;
            }
        }
    }
    return nullptr;
}

void SceneObject::GetComponentsInParent(const TypeInfo& type, bool includeInactive,
                                        std::vector<Component*>& out) const {
    for (const Transform* at = m_transform; at; at = at->parent()) {
        const SceneObject& object = at->sceneObject();
        if (includeInactive || object.m_activeInHierarchy) {
            object.GetComponents(type, out);
        }
    }
}

// Appends to `out`, each parent before its children, as `ActivateTrees` requires. The pointers are
// plain ones, so callers that run hooks turn them into handles first.
void SceneObject::CollectSubtree(std::vector<SceneObject*>& out) const {
    out.push_back(const_cast<SceneObject*>(this));
    for (Transform* child : m_transform->children()) {
        child->sceneObject().CollectSubtree(out);
    }
}

namespace {
SceneObject* FindBelow(const Transform& at, std::string_view name) {
    SceneObject& object = at.sceneObject();
    if (object.activeInHierarchy() && object.name() == name) {
        return &object;
    }
    for (Transform* child : at.children()) {
        if (SceneObject* found = FindBelow(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Visits the loaded scenes in order and the persistent scene last. There is no early stop, so a
// caller wanting one result must ignore later roots itself. `visit` must not add or remove roots,
// because the live lists are being iterated.
template <class F>
void ForEachLoadedRoot(F&& visit) {
    World& world = World::Current();
    for (const auto& scene : world.scenes()) {
        for (Transform* root : scene->roots()) {
            visit(*root);
        }
    }
    for (Transform* root : world.persistentScene().roots()) {
        visit(*root);
    }
}

void CollectTagged(const Transform& at, std::string_view tag, std::vector<SceneObject*>& out) {
    SceneObject& object = at.sceneObject();
    if (object.activeInHierarchy() && object.tag() == tag) {
        out.push_back(&object);
    }
    for (Transform* child : at.children()) {
        CollectTagged(*child, tag, out);
    }
}
}  // namespace

// A name without a slash is looked for at every depth, whereas a path is matched from the roots
// down. "/Canvas/Panel/Title" gives `first` "Canvas" and `rest` "Panel/Title"; "/Title" leaves
// `rest` empty and so matches roots alone. Inactive objects are not returned, and a root that
// matches `first` but lacks the rest does not end the search.
SceneObject* SceneObject::Find(std::string_view nameOrPath) {
    SceneObject* found = nullptr;
    if (nameOrPath.find('/') != std::string_view::npos) {
        bool fromRoot = nameOrPath.front() == '/';
        std::string_view path = fromRoot ? nameOrPath.substr(1) : nameOrPath;
        auto slash = path.find('/');
        std::string_view first = path.substr(0, slash);
        std::string_view rest = slash == std::string_view::npos ? "" : path.substr(slash + 1);
        ForEachLoadedRoot([&](Transform& root) {
            if (found || root.sceneObject().name() != first) {
                return;
            }
            Transform* at = rest.empty() ? &root : root.Find(rest);
            if (at && at->sceneObject().activeInHierarchy()) {
                found = &at->sceneObject();
            }
        });
        return found;
    }
    ForEachLoadedRoot([&](Transform& root) {
        if (!found) {
            found = FindBelow(root, nameOrPath);
        }
    });
    return found;
}

SceneObject* SceneObject::FindWithTag(std::string_view tag) {
    std::vector<SceneObject*> all;
    FindAllWithTag(tag, all);
    return all.empty() ? nullptr : all.front();
}

void SceneObject::FindAllWithTag(std::string_view tag, std::vector<SceneObject*>& out) {
    ForEachLoadedRoot([&](Transform& root) { CollectTagged(root, tag, out); });
}

bool SceneObject::SendMessage(std::string_view method, const std::string& text) {
    bool handled = false;
    Snapshot<Component> components(m_components);
    World& world = World::Current();
    for (std::size_t i = 0; i < components.size(); ++i) {
        if (Component* c = components[i]; c && c->isActiveAndEnabled()) {
            // The call stands to the left of `||` so that every enabled component gets the
            // message; the other way round, the first one to handle it would keep it from the
            // rest.
            world.Guard(c, [&] { handled = c->OnMessage(method, text) || handled; });
        }
    }
    return handled;
}

void SceneObject::DestroyNow() {
    if (m_destroying || !alive()) {
        return;
    }
    World& world = World::Current();
    // Hooks of the teardown may add children or destroy parts of it: collect again until the
    // subtree holds nothing new.
    std::vector<Ref<SceneObject>> done;
    // Starts one off the world's counter so that the first turn runs. With the counter at 7 this
    // is 8; the turn then records 7, and a hook that reparents something moves the counter on and
    // brings another collection. An unchanged 7 ends the loop.
    std::uint64_t reparents = world.reparents() + 1;
    for (;;) {
        if (reparents == world.reparents()) {
            break;  // nothing joined the subtree while its hooks ran
        }
        reparents = world.reparents();
        std::vector<SceneObject*> subtree;
        CollectSubtree(subtree);
        std::vector<Ref<SceneObject>> fresh;
        for (SceneObject* each : subtree) {
            if (!each->m_destroying && each->alive()) {
                // Set on the whole batch before any hook runs. From here a nested `DestroyNow`
                // returns at once, and neither `RefreshActive` nor `ActivateTrees` will switch the
                // object on again.
                each->m_destroying = true;
                fresh.emplace_back(each);
            }
        }
        if (fresh.empty()) {
            break;
        }
        // The whole batch is disabled before the first `OnDestroy`, so that hook does not meet a
        // sibling or child of the batch that is still enabled.
        for (auto& ref : fresh) {
            if (SceneObject* each = ref.TryGet(); each && each->m_activeInHierarchy) {
                each->m_activeInHierarchy = false;
                each->DisableComponents();
            }
        }
        for (auto& ref : fresh) {
            SceneObject* each = ref.TryGet();
            if (each == nullptr) {
                continue;
            }
            // `OnDestroy` is the counterpart of `Awake`: a component that never woke, say on an
            // object that was never active, is not told.
            auto owesDestroy = [each](const Component* c) {
                return c->m_awoken && !c->m_destroyed && c != each->m_transform;
            };
            if (std::none_of(each->m_components.begin(), each->m_components.end(), owesDestroy)) {
                continue;
            }
            Snapshot<Component> components(each->m_components);
            for (std::size_t i = 0; i < components.size(); ++i) {
                Component* c = components[i];
                if (c && owesDestroy(c)) {
                    world.Guard(c, [&] { c->OnDestroy(); });
                }
            }
        }
        done.insert(done.end(), std::make_move_iterator(fresh.begin()),
                    std::make_move_iterator(fresh.end()));
    }
    // Comes after the hooks, so they still see the object under its parent. Just the top is
    // unlinked; the objects below go with it.
    m_transform->Unlink();
    for (auto& ref : done) {
        SceneObject* each = ref.TryGet();
        if (each == nullptr) {
            continue;
        }
        for (Component* c : each->m_components) {
            if (!c->m_destroyed) {
                c->m_destroyed = true;
                world.Delist(*c);
                world.CancelDelayedCalls(*c, {});
                c->MarkDestroyed();
            }
        }
        // The components' memory stays in `m_owned` and goes with the object once the world frees
        // it.
        each->m_components.clear();
        world.CancelDelayedCalls(*each, {});
        each->MarkDestroyed();
        --world.m_objectCount;
        world.Bury(each);
    }
}

Mortal* SceneObject::owningAsset() const {
    return m_scene ? m_scene->owner() : nullptr;
}

// Swaps the transform for another kind while keeping its placement and its slot in both lists.
// Asking for the kind already there returns it unchanged.
Transform& SceneObject::ReplaceTransform(const TypeInfo& transformType) {
    if (!transformType.IsA(Transform::StaticType()) || transformType.factory() == nullptr) {
        ThrowArgument("transformType", fmt::format("{} is not a transform", transformType.name()));
    }
    if (&m_transform->type() == &transformType) {
        return *m_transform;
    }
    std::unique_ptr<Transform> made(static_cast<Transform*>(transformType.factory()()));
    Transform* old = m_transform;
    made->m_object = this;
    // The wake and enable state carries over, so the new transform is not treated as one that
    // still has hooks to come.
    made->m_awoken = old->m_awoken;
    made->m_enableCalled = old->m_enableCalled;
    made->CopyPlacementFrom(*old);
    made->TakeIdentityOf(*old);
    made->OnLocalPositionWritten();
    m_transform = made.get();
    m_components[0] = made.get();
    for (auto& owned : m_owned) {
        if (owned.get() == old) {
            // Released before the assignment, which would otherwise delete the old transform while
            // the lines below still use it.
            static_cast<void>(owned.release());  // the old one goes to the graveyard below
            owned = std::move(made);
            break;
        }
    }
    old->m_object = nullptr;
    old->m_destroyed = true;
    old->MarkDestroyed();
    World::Current().Bury(old);
    m_transform->MarkDirty();
    return *m_transform;
}

// Copies a tree in three stages: make every object and component, link them and copy their fields,
// then place the root and wake the tree. A failure in the first two destroys what was made and
// passes the exception on. The caller gets the root after its hooks have run.
SceneObject& SceneObject::Copy(const SceneObject& original, Transform* parent,
                               bool worldPositionStays) {
    if (!original.alive()) {
        Throw(ErrorKind::MissingObject, "the object to copy has been destroyed");
    }
    World& world = World::Current();
    Scene& scene = parent ? parent->sceneObject().scene() : world.activeScene();
    // Breadth first, each with the index of its parent: children keep their order, and
    // linking needs no lookup.
    struct Node {
        const SceneObject* original;
        std::size_t parent;
        SceneObject* copy;
        std::size_t firstPair;  // where its components start in `pairs`
    };
    std::vector<Node> nodes{{&original, 0, nullptr, 0}};
    // Walks by index because `nodes` grows and may move in memory meanwhile. For A with children B
    // and C, and D under B, the list is A, B, C, D with parents 0, 0, 0, 1; the root's 0 is not
    // used.
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        for (Transform* child : nodes[i].original->m_transform->children()) {
            nodes.push_back({&child->sceneObject(), i, nullptr, 0});
        }
    }

    CopyContext context;
    context.Reserve(nodes.size() * 3);
    std::vector<std::pair<const Component*, Component*>> pairs;
    pairs.reserve(nodes.size() * 2);
    // Made inside a template scene of their own, so nothing wakes before the copy is whole.
    Scene staging("(copy)", Scene::Kind::Template);
    try {
        for (Node& node : nodes) {
            const SceneObject* from = node.original;
            auto* to = new SceneObject(from->name(), staging);
            // Recorded at once, as the handler below finds what it must destroy through
            // `node.copy`.
            node.copy = to;
            node.firstPair = pairs.size();
            // The constructor listed the object as a root of `staging`. It is taken off again
            // because the destructor of `staging` destroys whatever roots it still has.
            staging.roots().clear();
            to->m_transform->m_children.reserve(from->m_transform->m_children.size());
            to->m_tag = from->m_tag;
            to->m_layer = from->m_layer;
            to->m_activeSelf = from->m_activeSelf;
            to->m_activeInHierarchy = false;
            to->setHidden(from->hidden());
            // Done before the mapping below, so that `context` and `pairs` hold the address of the
            // final transform and not of one already buried.
            if (&from->m_transform->type() != &Transform::StaticType()) {
                to->ReplaceTransform(from->m_transform->type());
            }
            context.Map(*from, *to);
            context.Map(*from->m_transform, *to->m_transform);
            pairs.emplace_back(from->m_transform, to->m_transform);
            for (const Component* c : from->m_components) {
                if (c == from->m_transform || !c->alive()) {
                    continue;
                }
                auto factory = c->type().factory();
                // A component whose type cannot be made is left out of the copy without an error,
                // unlike in `AddComponent`.
                if (factory == nullptr) {
                    continue;
                }
                std::unique_ptr<Component> made(static_cast<Component*>(factory()));
                made->m_enabled = c->m_enabled;
                Component& attached = to->Attach(std::move(made));
                context.Map(*c, attached);
                pairs.emplace_back(c, &attached);
            }
            // Names the final scene without listing the object there; the root alone joins that
            // list, through `Link`, once the copy is whole.
            to->m_scene = &scene;
        }
        // Every object is mapped now, so references can be pointed into the copy. Linking and
        // copying fields go object by object, while each one's memory is at hand.
        for (std::size_t i = 0; i < nodes.size(); ++i) {
            if (i > 0) {
                Transform* child = nodes[i].copy->m_transform;
                Transform* parentCopy = nodes[nodes[i].parent].copy->m_transform;
                child->m_parent = parentCopy;
                parentCopy->m_children.push_back(child);
            }
            // An object's pairs end where the next object's begin. If A has a transform and one
            // component and B just a transform, their `firstPair` values are 0 and 2 and `pairs`
            // holds 3: A takes 0 and 1, B takes 2.
            std::size_t end = i + 1 < nodes.size() ? nodes[i + 1].firstPair : pairs.size();
            for (std::size_t p = nodes[i].firstPair; p < end; ++p) {
                auto [from, to] = pairs[p];
                CopyObjectFields(*from, *to, context);
            }
            // Fresh and not yet placed: flag the transform rather than walking every subtree
            // below, which would make a copy cost its size times its depth.
            nodes[i].copy->m_transform->m_worldDirty = true;
            nodes[i].copy->m_transform->m_hasChanged = true;
        }
    } catch (...) {
        // A field or a component that cannot be copied: nothing of the half-made copy may
        // stay behind. Each part leaves on its own, since its links may be half made.
        staging.roots().clear();
        for (Node& node : nodes) {
            if (node.copy != nullptr) {
                node.copy->m_transform->m_parent = nullptr;
                node.copy->m_transform->m_children.clear();
                // An object that failed early still points at `staging`, which ends with this
                // call.
                node.copy->m_scene = &scene;
            }
        }
        for (Node& node : nodes) {
            if (node.copy != nullptr) {
                node.copy->DestroyNow();
            }
        }
        throw;
    }
    SceneObject& root = *nodes.front().copy;
    // Just the root is renamed: "Lamp" becomes "Lamp(Clone)", and the objects below keep their
    // names, so paths relative to the root still hold.
    root.setName(original.name() + "(Clone)");
    root.m_transform->Link(nullptr);
    if (parent) {
        root.m_transform->SetParent(parent, worldPositionStays);
    } else {
        root.m_transform->OnParentSet();
    }
    // Last of all, so that `Awake` and `OnEnable` find the fields copied and the parent set. Under
    // an inactive parent nothing wakes yet.
    ActivateTrees({&root});
    return root;
}

}  // namespace Orrin
