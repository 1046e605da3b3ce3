/*
 * Collects vertices and a list of indices, three for each triangle, and converts between that form
 * and a flat stream of triangle vertices. Indices are checked as triangles are added, so vertices
 * must go in first.
 */
#include "host/ui/VertexHelper.h"

#include "base/Error.h"

namespace Orrin {

void VertexHelper::Clear() {
    m_verts.clear();
    m_indices.clear();
}

void VertexHelper::AddVert(Vector3 position, Color32 color, Vector2 uv0) {
    UIVertex v;
    v.position = position;
    v.color = color;
    v.uv0 = uv0;
    m_verts.push_back(v);
}

void VertexHelper::CheckIndex(int index) const {
    if (index < 0 || index >= currentVertCount()) {
        ThrowIndex(index, currentVertCount());
    }
}

void VertexHelper::AddTriangle(int a, int b, int c) {
    // All three are checked before any is stored, so a throw leaves no partial triangle.
    CheckIndex(a);
    CheckIndex(b);
    CheckIndex(c);
    m_indices.push_back(a);
    m_indices.push_back(b);
    m_indices.push_back(c);
}

void VertexHelper::AddUIVertexQuad(std::span<const UIVertex> quad) {
    if (quad.size() != 4) {
        ThrowArgument("quad", "a quad has four vertices");
    }
    // With 10 vertices present, the quad becomes triangles 10, 11, 12 and 12, 13, 10, sharing a
    // diagonal.
    int start = currentVertCount();
    m_verts.insert(m_verts.end(), quad.begin(), quad.end());
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

void VertexHelper::AddUIVertexTriangleStream(std::span<const UIVertex> triangles) {
    Clear();
    m_verts.assign(triangles.begin(), triangles.end());
    // Leftover vertices get no triangle: of 7, the last is stored but unused.
    for (int i = 0; i + 2 < static_cast<int>(m_verts.size()); i += 3) {
        AddTriangle(i, i + 1, i + 2);
    }
}

void VertexHelper::PopulateUIVertex(UIVertex& vertex, int index) const {
    CheckIndex(index);
    vertex = m_verts[static_cast<std::size_t>(index)];
}

void VertexHelper::SetUIVertex(const UIVertex& vertex, int index) {
    CheckIndex(index);
    m_verts[static_cast<std::size_t>(index)] = vertex;
}

void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    stream.reserve(m_indices.size());
    // Shared vertices are repeated, so a quad's 4 vertices come out as 6.
    for (int i : m_indices) {
        stream.push_back(m_verts[static_cast<std::size_t>(i)]);
    }
}

}  // namespace Orrin
