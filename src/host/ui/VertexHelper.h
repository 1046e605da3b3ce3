#pragma once
// Builds the mesh of one graphic: vertices and triangles, which mesh effects may change before
// the canvas takes them.
#include "host/text/UIVertex.h"

#include <span>
#include <vector>

namespace Orrin {

class VertexHelper {
public:
    void Clear();
    int currentVertCount() const { return static_cast<int>(m_verts.size()); }
    int currentIndexCount() const { return static_cast<int>(m_indices.size()); }

    void AddVert(const UIVertex& vertex) { m_verts.push_back(vertex); }
    void AddVert(Vector3 position, Color32 color, Vector2 uv0);
    /// Throws `IndexRange` for an index past the vertices.
    void AddTriangle(int a, int b, int c);
    /// Four vertices in order around the quad, two triangles.
    void AddUIVertexQuad(std::span<const UIVertex> quad);
    /// Replaces everything by a list of triangles, three vertices each.
    void AddUIVertexTriangleStream(std::span<const UIVertex> triangles);
    /// Throws `IndexRange` for an index past the vertices.
    void PopulateUIVertex(UIVertex& vertex, int index) const;
    void SetUIVertex(const UIVertex& vertex, int index);
    /// The triangles as a list of vertices, three each.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;

    std::vector<UIVertex>& vertices() { return m_verts; }
    const std::vector<UIVertex>& vertices() const { return m_verts; }
    const std::vector<int>& indices() const { return m_indices; }

private:
    void CheckIndex(int index) const;

    std::vector<UIVertex> m_verts;
    std::vector<int> m_indices;
};

}  // namespace Orrin
