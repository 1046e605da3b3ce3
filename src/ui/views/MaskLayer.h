#pragma once
// The dim mask: a full-screen image in the mask colour of the view it serves, below that view.
// It takes no pointer hits.
#include "ui/views/Layer.h"

namespace Orrin {
class Image;
}

namespace Dorva {

class MaskLayer final : public Layer {
    ORRIN_OBJECT(MaskLayer, Layer)
public:
    MaskLayer() = default;
    void Awake() override;
    void Show(const UIViewRoot::EntityPtr& entity) override;

    Orrin::Image* image() const;

private:
    Orrin::Ref<Orrin::Image> m_Image;
};

}  // namespace Dorva
