#include "ui/widgets/text/TextTypes.h"

#include "host/object/TypeInfo.h"
#include "ui/widgets/text/UIAtlas.h"
#include "ui/widgets/text/UIFont.h"
#include "ui/widgets/text/UIImage.h"

namespace Dorva {

void RegisterTextTypes() {
    Orrin::Types::Register<UIAtlas>();
    Orrin::Types::Register<UIImage>();
    Orrin::Types::Register<UIFont>();
}

}  // namespace Dorva
