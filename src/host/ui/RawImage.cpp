/*
 * Draws one texture, or the part of it that the uv rectangle picks, as a single quad tinted with
 * the graphic's colour. The setters only store a value and mark what depends on it dirty; the quad
 * itself is built later in OnPopulateMesh from the stored state.
 */
#include "host/ui/RawImage.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/render/Material.h"
#include "host/render/Texture.h"
#include "host/render/Texture2D.h"
#include "host/ui/UIResources.h"

namespace Orrin {

ORRIN_DEFINE_TYPE(RawImage, "Orrin.UI.RawImage")

void RawImage::Describe(Fields<RawImage>& fields) {
    fields.Add("texture", &RawImage::m_texture).Add("uvRect", &RawImage::m_uvRect);
}

void RawImage::setTexture(const Shared<Texture>& texture) {
    // Compared by pointer, so setting the same texture again marks nothing dirty.
    if (m_texture.TryGet() != texture.TryGet()) {
        m_texture = texture;
        SetVerticesDirty();
        SetMaterialDirty();
    }
}

void RawImage::setUvRect(const Rect& rect) {
    m_uvRect = rect;
    SetVerticesDirty();
}

Shared<Texture> RawImage::mainTexture() const {
    return m_texture ? m_texture : Shared<Texture>(UIResources::whiteTexture());
}

void RawImage::SetNativeSize() {
    if (const Texture* t = m_texture.TryGet()) {
        RectTransform& rect = rectTransform();
        // With both anchors at one point the size delta is the whole size, not an addition to the
        // parent's span. A 256x128 texture with a uv width of 0.5 and height of 1 gives 128x128.
        rect.setAnchorMax(rect.anchorMin());
        rect.setSizeDelta({static_cast<float>(t->width()) * m_uvRect.width,
                           static_cast<float>(t->height()) * m_uvRect.height});
    }
}

void RawImage::OnPopulateMesh(VertexHelper& helper) {
    Rect r = GetPixelAdjustedRect();
    const Rect& uv = m_uvRect;
    Color32 c = m_color.ToColor32();
    helper.Clear();
    helper.AddVert({r.xMin(), r.yMin(), 0}, c, {uv.xMin(), uv.yMin()});
    helper.AddVert({r.xMin(), r.yMax(), 0}, c, {uv.xMin(), uv.yMax()});
    helper.AddVert({r.xMax(), r.yMax(), 0}, c, {uv.xMax(), uv.yMax()});
    helper.AddVert({r.xMax(), r.yMin(), 0}, c, {uv.xMax(), uv.yMin()});
    // Both triangles share the diagonal from corner 0 to corner 2.
    helper.AddTriangle(0, 1, 2);
    helper.AddTriangle(2, 3, 0);
}

}  // namespace Orrin
