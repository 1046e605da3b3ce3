/*
 * Keeps a camera's settings and turns them into matrices, pixel rectangles and conversions between
 * world, viewport and screen points. Enabled cameras add themselves to a shared list in
 * CameraState, and the first one also installs the render callback. Sizes flow from the render
 * target through pixelRect to the aspect and the projection, so changing the target changes the
 * conversions unless an aspect or matrix was set by hand. In viewport and screen points, z is the
 * distance in front of the camera.
 */
#include "host/render/Camera.h"

#include "base/Error.h"
#include "base/Services.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/Transform.h"
#include "host/object/World.h"
#include "host/render/CameraState.h"
#include "host/render/Graphics.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Orrin {

ORRIN_DEFINE_TYPE(Camera, "Orrin.Camera")

void Camera::Describe(Fields<Camera>& fields) {
    // The forced aspect, the custom matrices, the target buffers and the replacement shader are
    // not in this list.
    fields.Add("fieldOfView", &Camera::m_fieldOfView)
        .Add("orthographic", &Camera::m_orthographic)
        .Add("orthographicSize", &Camera::m_orthographicSize)
        .Add("nearClipPlane", &Camera::m_near)
        .Add("farClipPlane", &Camera::m_far)
        .Add("depth", &Camera::m_depth)
        .Add("clearFlags", &Camera::m_clearFlags)
        .Add("backgroundColor", &Camera::m_background)
        .Add("cullingMask", &Camera::m_cullingMask)
        .Add("rect", &Camera::m_rect)
        .Add("targetTexture", &Camera::m_target)
        .Add("depthTextureMode", &Camera::m_depthMode);
}

using CameraDetail::State;

namespace {

glm::vec3 ToGlm(Vector3 v) {
    return {v.x, v.y, v.z};
}
Vector3 FromGlm(glm::vec3 v) {
    return {v.x, v.y, v.z};
}

}  // namespace

Camera::~Camera() {
    if (m_listed) {
        // Uses Find, since the shared state may already be gone when a camera is destroyed during
        // shutdown. A camera left in the list would be a dangling pointer.
        if (auto* state = Services::Find<CameraDetail::CameraState>()) {
            std::erase(state->cameras, this);
        }
    }
}

void Camera::OnEnable() {
    auto& state = State();
    // The flag keeps a camera from being listed twice when it is enabled again without having been
    // deactivated.
    if (!m_listed) {
        state.cameras.push_back(this);
        m_listed = true;
    }
    // One callback draws for all cameras, so it is installed once per shared state and not once
    // per camera.
    if (!state.installed) {
        state.installed = true;
        World::Current().Install(Phase::Render, 0, [] { Camera::RenderAll(); });
    }
}

void Camera::Deactivated() {
    if (m_listed) {
        // The remaining cameras keep their order, which main() relies on to pick the first match.
        std::erase(State().cameras, this);
        m_listed = false;
    }
}

void Camera::setFieldOfView(float degrees) {
    // At 0 or 180 degrees the perspective matrix degenerates. Written as a negation so that NaN is
    // refused too.
    if (!(degrees > 0 && degrees < 180)) {
        ThrowArgumentRange("fieldOfView", fmt::format("{} degrees: take more than 0 and less than "
                                                      "180",
                                                      degrees));
    }
    m_fieldOfView = degrees;
}

void Camera::setOrthographic(bool orthographic) {
    m_orthographic = orthographic;
}

void Camera::setOrthographicSize(float size) {
    if (!(size > 0)) {
        ThrowArgumentRange("orthographicSize", "must be positive");
    }
    m_orthographicSize = size;
}

void Camera::setNearClipPlane(float distance) {
    // Perspective divides by distance, so its near plane must lie in front of the eye. An
    // orthographic view may start at or behind the camera.
    if (!(distance > 0) && !m_orthographic) {
        ThrowArgumentRange("nearClipPlane", "a perspective camera needs a positive near plane");
    }
    m_near = distance;
}

void Camera::setFarClipPlane(float distance) {
    m_far = distance;
}

void Camera::setRect(const Rect& rect) {
    // A NaN edge counts as 0, so that pixel sizes made from the rectangle stay numbers.
    auto unit = [](float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); };
    // Clamps the edges, not the size, so the part outside the target is cut off. An x of -0.25
    // with width 0.75 has edges -0.25 and 0.5, which gives x 0 and width 0.5.
    float x0 = unit(rect.x);
    float y0 = unit(rect.y);
    float x1 = unit(rect.xMax());
    float y1 = unit(rect.yMax());
    m_rect = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void Camera::setAspect(float aspect) {
    // A positive value overrides the computed ratio from then on; see aspect().
    if (!(aspect > 0)) {
        ThrowArgumentRange("aspect", "must be positive");
    }
    m_aspect = aspect;
}

// A target texture takes precedence over separate buffers. Null means that the camera draws colour
// to no texture.
RenderTexture* Camera::colorTarget() const {
    if (m_target) {
        return m_target.Get();
    }
    return m_colorBuffer.TryGet();
}

RenderTexture* Camera::depthTarget() const {
    if (m_target) {
        // A texture made without depth bits cannot serve as the depth target.
        return m_target->depth() > 0 ? m_target.Get() : nullptr;
    }
    return m_depthBuffer.TryGet();
}

Rect Camera::targetPixels() const {
    // With only a depth buffer set, that buffer gives the size; with neither, the screen does.
    if (RenderTexture* t = colorTarget() ? colorTarget() : depthTarget()) {
        return {0, 0, static_cast<float>(t->width()), static_cast<float>(t->height())};
    }
    return {0, 0, static_cast<float>(Graphics::screenWidth()),
            static_cast<float>(Graphics::screenHeight())};
}

Rect Camera::pixelRect() const {
    Rect size = targetPixels();
    // Rounded to whole pixels: 0.3 of a 1281 pixel width is 384.3 and becomes 384. The integer
    // casts in pixelWidth and pixelHeight therefore lose nothing.
    return {std::round(m_rect.x * size.width), std::round(m_rect.y * size.height),
            std::round(m_rect.width * size.width), std::round(m_rect.height * size.height)};
}

int Camera::pixelWidth() const {
    return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
    return static_cast<int>(pixelRect().height);
}

float Camera::aspect() const {
    if (m_aspect > 0) {
        return m_aspect;
    }
    Rect r = pixelRect();
    // An empty rectangle gives 1 and avoids a division by zero that would spoil the projection.
    return r.height > 0 ? r.width / r.height : 1.0f;
}

void Camera::setTargetTexture(const Shared<RenderTexture>& texture) {
    m_target = texture;
    // Texture and buffers exclude each other, so setting one clears the other. Without this,
    // buffers set earlier would come back once the texture is set to null.
    m_colorBuffer = nullptr;
    m_depthBuffer = nullptr;
}

void Camera::SetTargetBuffers(RenderBuffer color, RenderBuffer depth) {
    m_target = nullptr;
    m_colorBuffer = Shared<RenderTexture>(color.texture);
    m_depthBuffer = Shared<RenderTexture>(depth.texture);
}

glm::mat4 Camera::worldToCameraMatrix() const {
    if (m_customView) {
        return m_view;
    }
    const Transform& t = transform();
    Quaternion r = t.rotation();
    // Built from position and rotation alone, so the scale of the object does not distort the
    // view. glm's quaternion takes w first.
    glm::mat4 world = glm::translate(glm::mat4(1.0f), ToGlm(t.position())) *
                      glm::mat4_cast(glm::quat(r.w, r.x, r.y, r.z));
    // The camera looks along +z in the world but along -z in OpenGL eye space, hence the flip. A
    // point 5 units ahead gets eye z -5.
    return glm::scale(glm::mat4(1.0f), glm::vec3(1, 1, -1)) * glm::inverse(world);
}

void Camera::setWorldToCameraMatrix(const glm::mat4& matrix) {
    m_view = matrix;
    // From now on the view comes from this matrix, and moving the transform no longer affects it.
    m_customView = true;
}

glm::mat4 Camera::cameraToWorldMatrix() const {
    return glm::inverse(worldToCameraMatrix());
}

glm::mat4 Camera::projectionMatrix() const {
    if (m_customProjection) {
        return m_projection;
    }
    float a = aspect();
    if (m_orthographic) {
        // The size is half the visible height: size 5 at aspect 2 shows 10 units vertically and 20
        // horizontally.
        float h = m_orthographicSize;
        return glm::ortho(-h * a, h * a, -h, h, m_near, m_far);
    }
    return glm::perspective(glm::radians(m_fieldOfView), a, m_near, m_far);
}

void Camera::setProjectionMatrix(const glm::mat4& matrix) {
    m_projection = matrix;
    m_customProjection = true;
}

glm::mat4 Camera::CalculateObliqueMatrix(const glm::vec4& plane) const {
    // Moves the near plane of the projection onto `plane`, keeping the far plane's corners.
    glm::mat4 p = projectionMatrix();
    // The far corner of the clip volume on the side the plane faces, taken back to camera space.
    // The plane must be given in camera space as well.
    glm::vec4 q = glm::inverse(p) *
                  glm::vec4(plane.x < 0 ? -1.0f : 1.0f, plane.y < 0 ? -1.0f : 1.0f, 1.0f, 1.0f);
    // Scaled so that the dot product of c and q is 2, which leaves that corner exactly on the far
    // plane.
    glm::vec4 c = plane * (2.0f / glm::dot(plane, q));
    // glm indexes columns first, so these four lines replace the third row with c minus the
    // fourth. Clip z + w is then the scaled plane equation, and it is zero, the near limit,
    // exactly on the plane.
    p[0][2] = c.x - p[0][3];
    p[1][2] = c.y - p[1][3];
    p[2][2] = c.z - p[2][3];
    p[3][2] = c.w - p[3][3];
    return p;
}

Vector3 Camera::WorldToViewportPoint(Vector3 position) const {
    glm::vec4 eye = worldToCameraMatrix() * glm::vec4(ToGlm(position), 1.0f);
    glm::vec4 clip = projectionMatrix() * eye;
    // A point in the plane of a perspective camera has no projection; the centre is returned
    // instead of dividing by zero. Points behind the camera still get coordinates, so callers must
    // check for a negative z.
    if (clip.w == 0) {
        return {0.5f, 0.5f, -eye.z};
    }
    glm::vec3 ndc = glm::vec3(clip) / clip.w;
    return {(ndc.x + 1) * 0.5f, (ndc.y + 1) * 0.5f, -eye.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 p) const {
    Rect r = pixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::ScreenToViewportPoint(Vector3 p) const {
    Rect r = pixelRect();
    // A rectangle without width or height gives 0 on that axis instead of infinity.
    return {r.width > 0 ? (p.x - r.x) / r.width : 0, r.height > 0 ? (p.y - r.y) / r.height : 0,
            p.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 position) const {
    return ViewportToScreenPoint(WorldToViewportPoint(position));
}

Vector3 Camera::ViewportToWorldPoint(Vector3 p) const {
    // Along the line through the viewport point, the point at camera depth p.z.
    glm::mat4 inverseProjection = glm::inverse(projectionMatrix());
    float x = p.x * 2 - 1;
    float y = p.y * 2 - 1;
    glm::vec4 nearPoint = inverseProjection * glm::vec4(x, y, -1, 1);
    glm::vec4 farPoint = inverseProjection * glm::vec4(x, y, 1, 1);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w;
    glm::vec3 b = glm::vec3(farPoint) / farPoint.w;
    // Camera depth is minus eye z. With planes at 0.3 and 1000 and p.z 10, t is 9.7 / 999.7, about
    // 0.0097. It is not clamped, so depths outside the planes work, and the same formula serves
    // orthographic views.
    float t = b.z != a.z ? (-p.z - a.z) / (b.z - a.z) : 0.0f;
    glm::vec3 eye = a + (b - a) * t;
    return FromGlm(glm::vec3(cameraToWorldMatrix() * glm::vec4(eye, 1.0f)));
}

Vector3 Camera::ScreenToWorldPoint(Vector3 position) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(position));
}

Ray Camera::ViewportPointToRay(Vector3 p) const {
    // The ray starts on the near plane and points at the same viewport position one unit deeper.
    // The z passed in is ignored.
    Vector3 a = ViewportToWorldPoint({p.x, p.y, m_near});
    Vector3 b = ViewportToWorldPoint({p.x, p.y, m_near + 1.0f});
    return Ray(a, b - a);
}

Ray Camera::ScreenPointToRay(Vector3 position) const {
    return ViewportPointToRay(ScreenToViewportPoint(position));
}

void Camera::SetReplacementShader(const Shared<Shader>& shader, const std::string& tag) {
    m_replacement = shader;
    m_replacementTag = tag;
}

void Camera::ResetReplacementShader() {
    m_replacement = nullptr;
    m_replacementTag.clear();
}

Camera* Camera::main() {
    // When several cameras carry the tag, the one listed earliest wins. Null is returned when none
    // matches.
    for (Camera* camera : State().cameras) {
        if (camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

Camera* Camera::current() {
    return State().current;
}
const std::vector<Camera*>& Camera::allCameras() {
    // This is the live list, not a copy: enabling or disabling a camera while looping over it
    // invalidates the iterators.
    return State().cameras;
}
Event<CameraCallback>& Camera::onPreCull() {
    // The events belong to the shared state, so a handler hears about every camera and not one in
    // particular.
    return State().preCull;
}
Event<CameraCallback>& Camera::onPreRender() {
    return State().preRender;
}
Event<CameraCallback>& Camera::onPostRender() {
    return State().postRender;
}

Event<LayeredDrawSource>& Camera::layeredDrawSources() {
    return State().layeredSources;
}

}  // namespace Orrin
