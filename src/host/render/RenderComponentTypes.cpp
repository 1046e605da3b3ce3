/*
 * Enters the concrete render components in the Types registry in a single call. A new component
 * class needs its include and its own Register line here before templates and scenes can find it
 * by name.
 */
#include "host/render/RenderComponentTypes.h"

#include "host/object/Fields.h"
#include "host/render/Camera.h"
#include "host/render/Light.h"
#include "host/render/MeshFilter.h"
#include "host/render/MeshRenderer.h"
#include "host/render/Projector.h"
#include "host/render/SkinnedMeshRenderer.h"
#include "host/render/SpriteRenderer.h"
#include "host/render/TrailRenderer.h"

namespace Orrin {

void RegisterRenderComponentTypes() {
    Types::Register<Camera>();
    Types::Register<Light>();
    Types::Register<Projector>();
    Types::Register<MeshFilter>();
    Types::Register<MeshRenderer>();
    Types::Register<SkinnedMeshRenderer>();
    Types::Register<SpriteRenderer>();
    Types::Register<TrailRenderer>();
}

}  // namespace Orrin
