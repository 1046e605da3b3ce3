#pragma once
// A canvas: the root of a tree of graphics, drawn as one. An overlay canvas covers the screen
// and draws after every camera, its units being screen pixels divided by the scale factor; a
// camera canvas sits `planeDistance` in front of its camera and draws after that camera's
// scene; a world canvas is placed like any object and drawn by every camera that sees its
// layer. Canvases draw in order of sorting layer, then sorting order, then age; camera and world
// canvases are sorted among the camera's renderers by the same keys, as transparent items.
//
// A nested canvas is part of its parent's drawing unless it overrides sorting, in which case it
// is drawn on its own by its own sorting layer and order.
//
// Graphics are batched: consecutive graphics with the same material, texture, mask and clip
// are one draw, and graphics that do not overlap may be drawn out of hierarchy order to make
// more of them consecutive. A canvas batches again only when something under it changed.
#include "base/Handle.h"
#include "base/math/Rect.h"
#include "host/render/RenderState.h"
#include "host/ui/CanvasUpdateRegistry.h"
#include "host/ui/UIBehaviour.h"

#include <glm/mat4x4.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Orrin {

template <class T>
class Fields;

class Camera;
class Graphic;
struct LayeredDraw;
class Material;
class Mesh;
class Texture;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas final : public Behaviour {
    ORRIN_OBJECT(Canvas, Behaviour)
public:
    static void Describe(Fields<Canvas>& fields);
    Canvas() = default;
    ~Canvas() override;

    RenderMode renderMode() const { return m_renderMode; }
    void setRenderMode(RenderMode mode);
    Camera* worldCamera() const;
    void setWorldCamera(Camera* camera);
    float planeDistance() const { return m_planeDistance; }
    void setPlaneDistance(float distance);
    /// Screen pixels per canvas unit on screen-space canvases; set by a canvas scaler.
    float scaleFactor() const { return m_scaleFactor; }
    void setScaleFactor(float factor);
    float referencePixelsPerUnit() const { return m_referencePixelsPerUnit; }
    void setReferencePixelsPerUnit(float value) { m_referencePixelsPerUnit = value; }
    bool pixelPerfect() const { return m_pixelPerfect; }
    void setPixelPerfect(bool perfect);
    bool overrideSorting() const { return m_overrideSorting; }
    void setOverrideSorting(bool override);
    int sortingLayerID() const { return m_sortingLayerId; }
    void setSortingLayerID(int id);
    std::string sortingLayerName() const;
    void setSortingLayerName(std::string_view name);
    int sortingOrder() const { return m_sortingOrder; }
    void setSortingOrder(int order);

    /// No canvas above it, or it draws on its own.
    bool isRootCanvas() const;
    /// The canvas that draws this one.
    Canvas& rootCanvas();
    /// Its place among the canvases drawn this frame.
    int renderOrder() const { return m_renderOrder; }
    /// The camera that pointer events on it are seen through: null for overlays.
    Camera* eventCamera() const;
    /// The area it covers on its target, in pixels.
    Rect pixelRect() const;

    /// Graphics under it that are on, for hit tests; in no order.
    const std::vector<Graphic*>& graphics() const { return m_graphics; }
    /// Draw calls of its last batching.
    int batchCount() const { return static_cast<int>(m_batches.size()); }
    /// Changes whenever it batched again.
    std::uint64_t batchVersion() const { return m_batchVersion; }

    /// Something under it changed: it batches again before it next draws.
    void MarkDirty() { m_dirty = true; }

    static Event<WillRenderCanvases>& willRenderCanvases() {
        return CanvasUpdateRegistry::willRenderCanvases();
    }
    /// Lays out, regenerates and batches now what is pending.
    static void ForceUpdateCanvases() { CanvasUpdateRegistry::PerformUpdate(); }
    /// Canvases that draw on their own and are on, in drawing order.
    static const std::vector<Canvas*>& rootCanvases();
    /// Every enabled canvas, nested ones too.
    static const std::vector<Canvas*>& allCanvases();

    // The frame's steps, run by the toolkit.
    static void UpdateRootCanvases();
    static void BatchAll();
    static void DrawOverlays();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnTransformParentChanged() override;
    void OnTransformChildrenChanged() override { m_dirty = true; }

private:
    friend class Graphic;
    struct DrawBatch {
        Shared<Mesh> mesh;
        Shared<Material> material;
        Shared<Texture> texture;
        StencilState stencil;
        std::uint8_t colorMask = 15;
        bool clip = false;
        Rect clipRect;
    };

    void AddGraphic(Graphic& graphic);
    void RemoveGraphic(Graphic& graphic);
    void PlaceOnScreen();
    void Rebatch();
    void Draw();
    void HierarchyChanged();
    static void Install();
    static void CollectForCamera(Camera& camera, std::vector<LayeredDraw>& out);

    RenderMode m_renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_worldCamera;
    float m_planeDistance = 100.0f;
    float m_scaleFactor = 1.0f;
    float m_referencePixelsPerUnit = 100.0f;
    bool m_pixelPerfect = false;
    bool m_overrideSorting = false;
    int m_sortingLayerId = 0;
    int m_sortingOrder = 0;
    int m_renderOrder = 0;
    bool m_dirty = true;
    int m_batchedMask = -1;
    bool m_listed = false;
    std::uint64_t m_batchVersion = 0;
    std::vector<Graphic*> m_graphics;
    std::vector<DrawBatch> m_batches;
    std::vector<Shared<Mesh>> m_spareMeshes;
};

}  // namespace Orrin
