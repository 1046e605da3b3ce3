/*
 * Registers the physics component types with the type registry, one call for each; a new component
 * type joins them by getting its own line in RegisterPhysicsTypes.
 */
#include "host/physics/PhysicsTypes.h"

#include "host/object/Fields.h"
#include "host/physics/BoxCollider.h"
#include "host/physics/BoxCollider2D.h"
#include "host/physics/CapsuleCollider.h"
#include "host/physics/CharacterController.h"
#include "host/physics/MeshCollider.h"
#include "host/physics/Rigidbody.h"
#include "host/physics/SphereCollider.h"

namespace Orrin {

void RegisterPhysicsTypes() {
    Types::Register<BoxCollider>();
    Types::Register<BoxCollider2D>();
    Types::Register<SphereCollider>();
    Types::Register<CapsuleCollider>();
    Types::Register<MeshCollider>();
    Types::Register<Rigidbody>();
    Types::Register<CharacterController>();
}

}  // namespace Orrin
