#pragma once
// A camera: draws the renderers on the layers of its culling mask, seen from its object, into
// the screen, a target texture, or colour and depth buffers of two textures.
//
// Every enabled camera draws once a frame, in order of `depth` (lower first); `Render()` draws
// one at once, also from inside a script call or while another camera draws. Renderers are
// culled by layer and by the view frustum and drawn sorted by sorting layer, sorting order,
// render queue and distance (opaque ones near to far, queues above 2500 far to near). Layered
// draws from other parts of the host (the user interface's camera and world canvases) sort
// among them by the same keys, as transparent items.
//
// Screen positions are pixels from the lower-left corner of the camera's target; viewport
// positions are 0 to 1 over the camera's rectangle; the z of both is the distance along the
// camera's forward axis in world units.
#include "base/Callback.h"
#include "base/math/Color.h"
#include "base/math/Ray.h"
#include "base/math/Rect.h"
#include "host/object/Component.h"
#include "host/render/CameraHooks.h"
#include "host/render/ImageEffect.h"
#include "host/render/RenderTexture.h"
#include "host/render/Shader.h"

#include <glm/mat4x4.hpp>

#include <string>
#include <vector>

namespace Orrin {

template <class T>
class Fields;

class Camera;
class Renderer;
class Material;
class Mesh;

/// `Skybox` clears to the background colour and draws the sky material of `RenderSettings`.
enum class CameraClearFlags { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };
enum class DepthTextureMode { None = 0, Depth = 1 };

struct CameraCallback : Callback<CameraCallback, void(Camera&)> {
    using Callback::Callback;
};

/// Something a camera draws among its renderers, sorted with them as a transparent item (queue
/// 3000). `draw` runs with the camera's target and view set, unless `owner` died since.
struct LayeredDraw {
    int sortingLayerValue = 0;
    int sortingOrder = 0;
    /// Squared distance from the camera: farther ones first among equals.
    float distance = 0;
    Ref<Component> owner;
    void (*draw)(Component& owner) = nullptr;
};

/// Adds a camera's layered draws for this frame; called as the camera culls.
struct LayeredDrawSource : Callback<LayeredDrawSource, void(Camera&, std::vector<LayeredDraw>&)> {
    using Callback::Callback;
};

class Camera final : public Behaviour {
    ORRIN_OBJECT(Camera, Behaviour)

public:
    Camera() = default;
    ~Camera() override;
    static void Describe(Fields<Camera>& fields);

    float fieldOfView() const { return m_fieldOfView; }
    void setFieldOfView(float degrees);
    bool orthographic() const { return m_orthographic; }
    void setOrthographic(bool orthographic);
    float orthographicSize() const { return m_orthographicSize; }
    void setOrthographicSize(float size);
    float nearClipPlane() const { return m_near; }
    void setNearClipPlane(float distance);
    float farClipPlane() const { return m_far; }
    void setFarClipPlane(float distance);
    float depth() const { return m_depth; }
    void setDepth(float depth) { m_depth = depth; }
    CameraClearFlags clearFlags() const { return m_clearFlags; }
    void setClearFlags(CameraClearFlags flags) { m_clearFlags = flags; }
    Color backgroundColor() const { return m_background; }
    void setBackgroundColor(Color color) { m_background = color; }
    int cullingMask() const { return m_cullingMask; }
    void setCullingMask(int mask) { m_cullingMask = mask; }
    /// The part of the target drawn into, 0 to 1 from the lower left.
    Rect rect() const { return m_rect; }
    void setRect(const Rect& rect);
    /// The same in pixels of the target.
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    /// Width over height of the pixel rectangle, unless set.
    float aspect() const;
    void setAspect(float aspect);
    void ResetAspect() { m_aspect = 0; }

    const Shared<RenderTexture>& targetTexture() const { return m_target; }
    void setTargetTexture(const Shared<RenderTexture>& texture);
    /// Draws colour into one texture and depth into another; `targetTexture` is cleared.
    void SetTargetBuffers(RenderBuffer color, RenderBuffer depth);
    DepthTextureMode depthTextureMode() const { return m_depthMode; }
    /// With `Depth`, the camera's depth is kept in a texture published as the global
    /// "_OrrinCameraDepth", for shaders of later cameras and of image effects.
    void setDepthTextureMode(DepthTextureMode mode) { m_depthMode = mode; }

    /// From world space to the camera's space, which looks along its -Z.
    glm::mat4 worldToCameraMatrix() const;
    void setWorldToCameraMatrix(const glm::mat4& matrix);
    void ResetWorldToCameraMatrix() { m_customView = false; }
    glm::mat4 cameraToWorldMatrix() const;
    glm::mat4 projectionMatrix() const;
    void setProjectionMatrix(const glm::mat4& matrix);
    void ResetProjectionMatrix() { m_customProjection = false; }
    /// The projection with its near plane replaced by `clipPlane` (in camera space), for
    /// drawing only what lies beyond a mirror.
    glm::mat4 CalculateObliqueMatrix(const glm::vec4& clipPlane) const;

    Vector3 WorldToScreenPoint(Vector3 position) const;
    Vector3 WorldToViewportPoint(Vector3 position) const;
    Vector3 ScreenToWorldPoint(Vector3 position) const;
    Vector3 ViewportToWorldPoint(Vector3 position) const;
    Vector3 ScreenToViewportPoint(Vector3 position) const;
    Vector3 ViewportToScreenPoint(Vector3 position) const;
    Ray ScreenPointToRay(Vector3 position) const;
    Ray ViewportPointToRay(Vector3 position) const;

    /// Draws now; logs an error and returns when this camera is already drawing.
    void Render();
    /// Draws now with `shader` in place of every material's shader; with a tag, only renderers
    /// whose shader has the tag with the value the replacement shader gives it.
    void RenderWithShader(const Shared<Shader>& shader, const std::string& replacementTag);
    /// Keeps a replacement shader for every frame's drawing.
    void SetReplacementShader(const Shared<Shader>& shader, const std::string& replacementTag);
    void ResetReplacementShader();

    /// The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    /// The camera drawing right now, or null.
    static Camera* current();
    static const std::vector<Camera*>& allCameras();
    static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

    /// Raised for every camera, before those of its own object.
    static Event<CameraCallback>& onPreCull();
    static Event<CameraCallback>& onPreRender();
    static Event<CameraCallback>& onPostRender();
    /// Sources of draws sorted among the renderers; not asked when a replacement shader draws.
    static Event<LayeredDrawSource>& layeredDrawSources();

    /// Draws every enabled camera in depth order, then raises the visibility hooks. The host
    /// runs this once a frame. With a render size apart from the window's (`Screen`), the
    /// screen is drawn at that size and stretched over the window.
    static void RenderAll();

protected:
    void OnEnable() override;
    void Deactivated() override;

private:
    struct DrawItem {
        Renderer* renderer;
        Material* material;
        Mesh* mesh;
        std::uint32_t placement;  // index into m_placements
        int subMesh;
        int queue;
        float distance;
        std::uint32_t order;
        int sortingLayerValue;
        int sortingOrder;
        int layered;  // index into m_layered, or -1 for a renderer's mesh
    };

    void RenderNow(Shader* replacement, const std::string& tag);
    void Cull(Shader* replacement, const std::string& tag);
    void DrawItems(Shader* replacement);
    void DrawProjections();
    void DrawSky();
    void RunImageEffects(RenderTexture* source, RenderTexture* finalTarget,
                         std::vector<ImageEffect*>& effects);
    void CollectEffects(std::vector<ImageEffect*>& out) const;
    template <class F>
    void ForEachHook(F&& call);
    RenderTexture* colorTarget() const;
    RenderTexture* depthTarget() const;
    Rect targetPixels() const;

    float m_fieldOfView = 60.0f;
    bool m_orthographic = false;
    float m_orthographicSize = 5.0f;
    float m_near = 0.3f;
    float m_far = 1000.0f;
    float m_depth = 0.0f;
    CameraClearFlags m_clearFlags = CameraClearFlags::SolidColor;
    Color m_background{0.19f, 0.3f, 0.47f, 0.0f};
    int m_cullingMask = -1;
    Rect m_rect{0, 0, 1, 1};
    float m_aspect = 0;
    Shared<RenderTexture> m_target;
    Shared<RenderTexture> m_colorBuffer;
    Shared<RenderTexture> m_depthBuffer;
    DepthTextureMode m_depthMode = DepthTextureMode::None;
    bool m_customView = false;
    glm::mat4 m_view{1.0f};
    bool m_customProjection = false;
    glm::mat4 m_projection{1.0f};
    Shared<Shader> m_replacement;
    std::string m_replacementTag;
    bool m_rendering = false;
    bool m_listed = false;

    // Reused each frame, so that a steady frame allocates nothing.
    std::vector<DrawItem> m_items;
    std::vector<LayeredDraw> m_layered;
    std::vector<glm::mat4> m_placements;  // each culled renderer's matrix, taken once
    std::vector<ImageEffect*> m_effects;
};

}  // namespace Orrin
