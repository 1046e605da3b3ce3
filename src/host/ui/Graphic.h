#pragma once
// The base of everything a canvas draws: a colour, a material, a mesh made by
// `OnPopulateMesh` and changed by the mesh effects on the object, and the hit test of pointer
// events.
//
// A change marks the graphic dirty; the canvas update of the frame regenerates dirty meshes
// once, and the canvas batches them. Moving the graphic or a parent regenerates nothing: the
// canvas only places the kept vertices again. An empty mesh still takes pointer hits.
#include "base/Handle.h"
#include "base/math/Color.h"
#include "base/math/Rect.h"
#include "base/math/Vector.h"
#include "host/object/Transform.h"
#include "host/text/UIVertex.h"
#include "host/ui/CanvasUpdateRegistry.h"
#include "host/ui/UIBehaviour.h"
#include "host/ui/VertexHelper.h"

#include <vector>

namespace Orrin {

template <class T>
class Fields;

class Camera;
class Canvas;
class Material;
class Texture;

/// Changes a graphic's mesh after it is made: shadows, outlines and the like.
class IMeshModifier {
public:
    virtual void ModifyMesh(VertexHelper& helper) = 0;

protected:
    ~IMeshModifier() = default;
};

/// Vetoes pointer hits at some points of a graphic's rectangle (masks, alpha tests).
class ICanvasRaycastFilter {
public:
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;

protected:
    ~ICanvasRaycastFilter() = default;
};

class Graphic : public UIBehaviour, public ICanvasElement, private TransformWatcher {
    ORRIN_OBJECT(Graphic, UIBehaviour)
public:
    static void Describe(Fields<Graphic>& fields);
    ~Graphic() override;

    Color color() const { return m_color; }
    void setColor(Color color);
    /// Whether pointer events may hit it.
    bool raycastTarget() const { return m_raycastTarget; }
    void setRaycastTarget(bool target) { m_raycastTarget = target; }
    /// Grows (negative) or shrinks the hit rectangle: left, bottom, right, top.
    Vector4 raycastPadding() const { return m_raycastPadding; }
    void setRaycastPadding(Vector4 padding) { m_raycastPadding = padding; }

    /// The material set, or the default UI material.
    Shared<Material> material() const;
    void setMaterial(const Shared<Material>& material);
    virtual Shared<Material> defaultMaterial() const;
    /// The texture drawn; white by default.
    virtual Shared<Texture> mainTexture() const;

    /// The nearest canvas above, or null.
    Canvas* canvas() const;
    /// Its place in the drawing order of its canvas; -1 until drawn.
    int depth() const { return m_depth; }
    /// Set by its canvas while batching.
    void setDepth(int depth) { m_depth = depth; }

    void SetAllDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();
    virtual void SetLayoutDirty();
    /// Sizes the rectangle to the natural size of what it shows (nothing by default).
    virtual void SetNativeSize() {}

    /// Whether a pointer at `screenPoint` hits it, after the filters on it and above it.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera);

    /// Fades the vertex tint towards `target` over `duration` seconds (at once for 0).
    void CrossFadeColor(Color target, float duration, bool ignoreTimeScale, bool useAlpha,
                        bool useRgb = true);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    /// The tint the fades work on, multiplied into the colour when drawn.
    Color tint() const { return m_tint; }

    /// The mesh as last made, in the graphic's local space.
    const std::vector<UIVertex>& meshVertices() const { return m_vertices; }
    const std::vector<int>& meshIndices() const { return m_indices; }
    /// Changes whenever the mesh is made again.
    std::uint64_t meshVersion() const { return m_meshVersion; }
    /// Regenerates the mesh now if it is dirty.
    void UpdateGeometryNow();

    void Rebuild(CanvasUpdate executing) override;
    Transform* elementTransform() override { return &transform(); }
    void OnAfterRead() override { SetAllDirty(); }

    /// Steps every running fade; the toolkit calls this once a frame.
    static void StepFades(float deltaTime, float unscaledDeltaTime);

protected:
    Graphic() = default;
    virtual void OnPopulateMesh(VertexHelper& helper);
    /// The rectangle with its corners snapped to whole pixels where its canvas wants that.
    Rect GetPixelAdjustedRect() const;
    void MarkCanvasDirty() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override;
    void OnTransformParentChanged() override;
    /// Children added, removed or reordered change what is drawn over it.
    void OnTransformChildrenChanged() override { MarkCanvasDirty(); }
    void OnCanvasHierarchyChanged() override;

    Color m_color = Color::White();
    Shared<Material> m_material;

private:
    void OnTransformChanged(Transform& transform) override;
    void RefreshCanvas();
    void UpdateGeometry();

    bool m_raycastTarget = true;
    Vector4 m_raycastPadding;
    Color m_tint = Color::White();
    bool m_verticesDirty = true;
    bool m_updatingGeometry = false;
    bool m_materialDirty = true;
    bool m_watching = false;
    mutable Ref<Canvas> m_canvas;
    mutable bool m_canvasKnown = false;
    int m_depth = -1;
    std::vector<UIVertex> m_vertices;
    std::vector<int> m_indices;
    std::uint64_t m_meshVersion = 0;

    friend class Canvas;
};

}  // namespace Orrin
