/*
 * These effects rewrite a graphic's mesh in `ModifyMesh`, and their setters mark the vertices
 * dirty so that the graphic rebuilds it. `Shadow` and `Outline` both build on `ApplyShadow`, which
 * puts a tinted, shifted copy of a vertex range in front of the whole list. `PositionAsUV1` leaves
 * the geometry alone and fills only a texture coordinate.
 */
#include "host/ui/BaseMeshEffect.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/render/Material.h"

#include <algorithm>

namespace Orrin {

ORRIN_DEFINE_TYPE(BaseMeshEffect, "Orrin.UI.BaseMeshEffect")
ORRIN_DEFINE_TYPE(Shadow, "Orrin.UI.Shadow")
ORRIN_DEFINE_TYPE(Outline, "Orrin.UI.Outline")
ORRIN_DEFINE_TYPE(PositionAsUV1, "Orrin.UI.PositionAsUV1")

void Shadow::Describe(Fields<Shadow>& fields) {
    fields.Add("effectColor", &Shadow::m_color)
        .Add("effectDistance", &Shadow::m_distance)
        .Add("useGraphicAlpha", &Shadow::m_useGraphicAlpha);
}

Graphic* BaseMeshEffect::graphic() const {
    return sceneObject().GetComponent<Graphic>();
}

void BaseMeshEffect::Refresh() const {
    if (Graphic* g = graphic()) {
        g->SetVerticesDirty();
    }
}

void Shadow::setEffectColor(Color color) {
    m_color = color;
    Refresh();
}

void Shadow::setEffectDistance(Vector2 distance) {
    // Each axis is clamped by itself, so (900, -20) becomes (600, -20).
    m_distance = {std::clamp(distance.x, -600.0f, 600.0f), std::clamp(distance.y, -600.0f, 600.0f)};
    Refresh();
}

void Shadow::setUseGraphicAlpha(bool use) {
    m_useGraphicAlpha = use;
    Refresh();
}

void Shadow::ApplyShadow(VertexHelper& helper, int start, int end, Vector2 offset) const {
    // The copy goes in front in the list, so that it draws under the original.
    std::vector<UIVertex>& verts = helper.vertices();
    // Copied, because `helper.Clear()` below empties the mesh before the triangles are added
    // again.
    std::vector<int> indices = helper.indices();
    std::vector<UIVertex> copy(verts.begin() + start, verts.begin() + end);
    Color32 tint = m_color.ToColor32();
    for (UIVertex& v : copy) {
        v.position.x += offset.x;
        v.position.y += offset.y;
        std::uint8_t alpha = tint.a;
        if (m_useGraphicAlpha) {
            // The product is computed as int, so it cannot overflow a byte before the division: a
            // tint alpha of 128 on a vertex alpha of 128 gives 16384 / 255, which is 64.
            alpha = static_cast<std::uint8_t>(alpha * v.color.a / 255);
        }
        v.color = {tint.r, tint.g, tint.b, alpha};
    }
    auto count = static_cast<int>(copy.size());
    std::vector<int> copied;
    // The copied vertices land at the front of the new list, so their indices are rebased to 0,
    // while those already in the mesh move up by `count`. For a single quad, the copy uses 0 to 3
    // and the original changes from 0 to 3 into 4 to 7.
    for (int i : indices) {
        if (i >= start && i < end) {
            copied.push_back(i - start);
        }
    }
    std::vector<UIVertex> all = copy;
    all.insert(all.end(), verts.begin(), verts.end());
    helper.Clear();
    for (const UIVertex& v : all) {
        helper.AddVert(v);
    }
    for (std::size_t t = 0; t + 2 < copied.size(); t += 3) {
        helper.AddTriangle(copied[t], copied[t + 1], copied[t + 2]);
    }
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        helper.AddTriangle(indices[t] + count, indices[t + 1] + count, indices[t + 2] + count);
    }
}

void Shadow::ModifyMesh(VertexHelper& helper) {
    if (!IsActive()) {
        return;
    }
    ApplyShadow(helper, 0, helper.currentVertCount(), m_distance);
}

void Outline::ModifyMesh(VertexHelper& helper) {
    if (!IsActive()) {
        return;
    }
    Vector2 d = effectDistance();
    int original = helper.currentVertCount();
    // Each copy is of the original only, which sits at the end after every insertion.
    for (Vector2 offset :
         {Vector2{d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, d.y}, Vector2{-d.x, -d.y}}) {
        // With 4 original vertices the four passes copy the ranges 0-4, 4-8, 8-12 and 12-16 (end
        // excluded) and leave 20 vertices. A fixed range starting at 0 would copy the earlier
        // copies instead.
        int end = helper.currentVertCount();
        ApplyShadow(helper, end - original, end, offset);
    }
}

void PositionAsUV1::ModifyMesh(VertexHelper& helper) {
    for (UIVertex& v : helper.vertices()) {
        // Takes the position as it is now; a `Shadow` applied later copies this value along and
        // shifts only the position.
        v.uv1 = {v.position.x, v.position.y};
    }
}

}  // namespace Orrin
