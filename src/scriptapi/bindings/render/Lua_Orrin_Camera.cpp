/*
 * Registers the host camera with Lua as an `Orrin::Behaviour` subclass. Most properties and
 * methods bind directly to `Camera` members, while matrices, the clip plane and render buffers
 * pass through lambdas that convert between script types and the types the camera works with.
 * Camera lookups such as `main` and `allCameras` are static properties backed by functions, so
 * they are read without a camera object.
 */
#include "scriptapi/bindings/render/Lua_Orrin_Camera.h"

#include "host/render/Camera.h"
#include "scriptapi/bindings/engine/ValueTypes.h"
#include "scriptapi/bindings/render/RenderTypes.h"

namespace Dorva {

void Lua_Orrin_Camera::reg(lua_State* state) {
    using Orrin::Camera;
    using Orrin::Matrix4x4;
    using Orrin::RenderTexture;
    using Orrin::Shader;
    using Orrin::Shared;
    using Orrin::Vector3;
    // `pixelRect`, `pixelWidth`, `pixelHeight` and `cameraToWorldMatrix` are given no setter, nor
    // are the static properties at the end. Matrices leave through `FromGlm` as new values:
    // changing an element of a matrix that was read does not touch the camera, so a script has to
    // assign the whole matrix back to `worldToCameraMatrix` or `projectionMatrix`, whose setters
    // convert it with `ToGlm`.
    Lua::Class<Camera, Orrin::Behaviour>(state, "Orrin.Camera")
        .Property("fieldOfView", &Camera::fieldOfView, &Camera::setFieldOfView)
        .Property("orthographic", &Camera::orthographic, &Camera::setOrthographic)
        .Property("orthographicSize", &Camera::orthographicSize, &Camera::setOrthographicSize)
        .Property("nearClipPlane", &Camera::nearClipPlane, &Camera::setNearClipPlane)
        .Property("farClipPlane", &Camera::farClipPlane, &Camera::setFarClipPlane)
        .Property("depth", &Camera::depth, &Camera::setDepth)
        .Property("clearFlags", &Camera::clearFlags, &Camera::setClearFlags)
        .Property("backgroundColor", &Camera::backgroundColor, &Camera::setBackgroundColor)
        .Property("cullingMask", &Camera::cullingMask, &Camera::setCullingMask)
        .Property("rect", &Camera::rect, &Camera::setRect)
        .Property("pixelRect", &Camera::pixelRect)
        .Property("pixelWidth", &Camera::pixelWidth)
        .Property("pixelHeight", &Camera::pixelHeight)
        .Property("aspect", &Camera::aspect, &Camera::setAspect)
        .Method("ResetAspect", &Camera::ResetAspect)
        .Property("targetTexture", &Camera::targetTexture, &Camera::setTargetTexture)
        .Method(
            "SetTargetBuffers",
            +[](Camera& c, const ScriptRenderBuffer& color, const ScriptRenderBuffer& depth) {
                // Unwraps the script-side buffers into what the camera takes, colour first and
                // depth second; both have the same script type, so the compiler would not notice a
                // swap.
                c.SetTargetBuffers(color.Get(), depth.Get());
            })
        .Property("depthTextureMode", &Camera::depthTextureMode, &Camera::setDepthTextureMode)
        .Property(
            "worldToCameraMatrix", +[](Camera& c) { return FromGlm(c.worldToCameraMatrix()); },
            +[](Camera& c, const Matrix4x4& m) { c.setWorldToCameraMatrix(ToGlm(m)); })
        .Property(
            "cameraToWorldMatrix", +[](Camera& c) { return FromGlm(c.cameraToWorldMatrix()); })
        .Property(
            "projectionMatrix", +[](Camera& c) { return FromGlm(c.projectionMatrix()); },
            +[](Camera& c, const Matrix4x4& m) { c.setProjectionMatrix(ToGlm(m)); })
        .Method(
            "CalculateObliqueMatrix",
            +[](Camera& c, Orrin::Vector4 plane) {
                // The matrix is only returned; the script must assign it to `projectionMatrix` for
                // the camera to use it.
                return FromGlm(c.CalculateObliqueMatrix(ToGlm(plane)));
            })
        .Method("ResetWorldToCameraMatrix", &Camera::ResetWorldToCameraMatrix)
        .Method("ResetProjectionMatrix", &Camera::ResetProjectionMatrix)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
        .Method("ViewportPointToRay", &Camera::ViewportPointToRay)
        .Method("Render", &Camera::Render)
        .Method("RenderWithShader", &Camera::RenderWithShader)
        .Method("SetReplacementShader", &Camera::SetReplacementShader)
        .Method("ResetReplacementShader", &Camera::ResetReplacementShader)
        .StaticProperty("main", &Camera::main)
        .StaticProperty("current", &Camera::current)
        .StaticProperty("allCameras", &Camera::allCameras)
        .StaticProperty("allCamerasCount", &Camera::allCamerasCount);
}

}  // namespace Dorva
