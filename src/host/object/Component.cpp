#include "host/object/Component.h"

#include "base/Error.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"

#include <fmt/format.h>

namespace Orrin {

ORRIN_DEFINE_TYPE(Component, "Orrin.Component")
ORRIN_DEFINE_TYPE(Behaviour, "Orrin.Behaviour")

Component::Component() : m_serial(World::Current().NextSerial()) {}

Component::~Component() = default;

SceneObject& Component::sceneObject() const {
    if (m_object == nullptr) {
        Throw(ErrorKind::MissingObject, fmt::format("the {} is not on a scene object", TypeName()));
    }
    return *m_object;
}

Mortal* Component::owningAsset() const {
    return m_object ? m_object->owningAsset() : nullptr;
}

Transform& Component::transform() const {
    return sceneObject().transform();
}
const std::string& Component::name() const {
    return sceneObject().name();
}
void Component::setName(std::string name) {
    sceneObject().setName(std::move(name));
}
const std::string& Component::tag() const {
    return sceneObject().tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return sceneObject().CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    return alive() && m_enabled && m_object && m_object->activeInHierarchy();
}

void Component::Update() {
    type().ClearHook(Hook::Update);
}
void Component::LateUpdate() {
    type().ClearHook(Hook::LateUpdate);
}
void Component::FixedUpdate() {
    type().ClearHook(Hook::FixedUpdate);
}

void Component::SetEnabledFlag(bool enabled) {
    if (m_enabled == enabled || m_destroyed) {
        m_enabled = enabled;
        return;
    }
    m_enabled = enabled;
    if (!m_object || !m_object->activeInHierarchy() || !m_awoken) {
        return;
    }
    World& world = World::Current();
    if (enabled && !m_enableCalled) {
        m_enableCalled = true;
        world.Guard(this, [&] { OnEnable(); });
        if (alive() && m_enabled && m_enableCalled) {
            if (m_started) {
                world.Enlist(*this);
            } else {
                world.QueueStart(*this);
            }
        }
    } else if (!enabled && m_enableCalled) {
        m_enableCalled = false;
        world.Delist(*this);
        world.Guard(this, [&] { OnDisable(); });
        world.Guard(this, [&] { Deactivated(); });
    }
}

void Component::DestroyNow() {
    if (m_destroyed) {
        return;
    }
    if (m_object && &m_object->transform() == this) {
        Throw(ErrorKind::InvalidOperation,
              "a transform cannot be destroyed on its own: destroy its scene object");
    }
    m_destroyed = true;
    World& world = World::Current();
    if (m_enableCalled) {
        m_enableCalled = false;
        world.Delist(*this);
        world.Guard(this, [&] { OnDisable(); });
        world.Guard(this, [&] { Deactivated(); });
    }
    if (m_awoken) {
        world.Guard(this, [&] { OnDestroy(); });
    }
    world.Delist(*this);
    world.CancelDelayedCalls(*this, {});
    MarkDestroyed();
    if (m_object) {
        m_object->Detach(*this);
    }
}

}  // namespace Orrin
