#pragma once
// A component: behaviour attached to a scene object, which owns it.
//
// The host calls the hooks below. Each is called inside a wall: an exception thrown by a hook
// is logged with the component's name and the frame goes on. A hook may destroy its own object,
// its parent or its siblings, add components and stop routines.
#include "host/object/Object.h"

#include <cstdint>
#include <string_view>

namespace Orrin {

class AnimationEvent;
class Collider;
class SceneObject;
class Transform;

class Component : public Object {
    ORRIN_OBJECT(Component, Object)
public:
    ~Component() override;

    SceneObject& sceneObject() const;
    Mortal* owningAsset() const override;
    Transform& transform() const;
    /// The object's name; setting it renames the object.
    const std::string& name() const override;
    void setName(std::string name) override;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    /// True once Awake ran, and after Start ran.
    bool awoken() const { return m_awoken; }
    bool started() const { return m_started; }
    /// Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;
    bool enabledSelf() const { return m_enabled; }
    /// The order in which components were made, for update order by age.
    std::uint64_t serial() const { return m_serial; }

    // Hooks. The defaults do nothing.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool paused) {}
    virtual void OnApplicationFocus(bool focused) {}
    virtual void OnApplicationQuit() {}
    /// Its object, or an object above it, was given another parent.
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}
    virtual void OnRectTransformDimensionsChange() {}
    virtual void OnBecameVisible() {}
    virtual void OnBecameInvisible() {}
    /// Trigger contacts, reported after a physics step to every component of the objects of
    /// both colliders (and of the bodies carrying them): `other` entered, is still inside, or
    /// left. `other` is alive for the call; do not keep the reference.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    /// A text message sent to this object (from another thread, the Java side, or scripts).
    /// Returns true when the component has a handler of that name.
    virtual bool OnMessage(std::string_view method, const std::string& text) { return false; }
    /// An event of an animation clip, reached by the animator or animation on this object.
    /// Returns true when the component handles the event's function; a component that does not
    /// is offered the event as a message instead (`OnMessage` with the string parameter).
    virtual bool OnAnimationEvent(const AnimationEvent& event) { return false; }

protected:
    Component();
    /// Behaviours and the like can be switched off; a plain component is always on.
    bool enabledFlag() const { return m_enabled; }
    void SetEnabledFlag(bool enabled);
    void DestroyNow() override;
    /// Runs after OnDisable, and cannot be skipped by an override of it.
    virtual void Deactivated() {}

private:
    friend class SceneObject;
    friend class World;
    SceneObject* m_object = nullptr;
    std::uint64_t m_serial;
    bool m_enabled = true;
    bool m_awoken = false;
    bool m_started = false;
    bool m_enableCalled = false;  // OnEnable ran and OnDisable is owed
    bool m_queuedForStart = false;
    bool m_destroyed = false;
    std::uint8_t m_listState[3] = {0, 0, 0};  // per hook: 0 absent, 1 listed, 2 to be dropped
};

/// A component that can be switched on and off by itself.
class Behaviour : public Component {
    ORRIN_OBJECT(Behaviour, Component)
public:
    bool enabled() const { return enabledFlag(); }
    void setEnabled(bool enabled) { SetEnabledFlag(enabled); }
};

}  // namespace Orrin
