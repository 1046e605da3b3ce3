#pragma once
// Shows any texture, or a part of it (`uvRect`, in texture coordinates; may repeat).
#include "base/math/Rect.h"
#include "host/ui/MaskableGraphic.h"

namespace Orrin {

template <class T>
class Fields;

class RawImage final : public MaskableGraphic {
    ORRIN_OBJECT(RawImage, MaskableGraphic)
public:
    static void Describe(Fields<RawImage>& fields);
    RawImage() = default;

    const Shared<Texture>& texture() const { return m_texture; }
    void setTexture(const Shared<Texture>& texture);
    Rect uvRect() const { return m_uvRect; }
    void setUvRect(const Rect& rect);

    Shared<Texture> mainTexture() const override;
    /// The texture's size in pixels, times the part shown.
    void SetNativeSize() override;

protected:
    void OnPopulateMesh(VertexHelper& helper) override;

private:
    Shared<Texture> m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace Orrin
