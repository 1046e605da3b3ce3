#include "ui/widgets/controls/UIRect.h"

#include "host/object/Fields.h"
#include "host/render/Material.h"
#include "host/render/Texture.h"

ORRIN_DEFINE_TYPE(Dorva::UIRect, "Dorva.UIRect")

namespace Dorva {

UIRect::UIRect() = default;
UIRect::~UIRect() = default;

}  // namespace Dorva
