/*
 * Enters the atlas, font and text components in the host's type table, so it has to run before
 * templates that name them are read.
 */
#include "ui/widgets/text/TextTypes.h"

#include "host/object/TypeInfo.h"
#include "ui/widgets/text/Emoji.h"
#include "ui/widgets/text/Link.h"
#include "ui/widgets/text/TextLinkHelper.h"
#include "ui/widgets/text/TextX.h"
#include "ui/widgets/text/UIAtlas.h"
#include "ui/widgets/text/UIFont.h"
#include "ui/widgets/text/UIImage.h"
#include "ui/widgets/text/UIRichText.h"
#include "ui/widgets/text/UIText.h"
#include "ui/widgets/text/UIUnderline.h"
#include "ui/widgets/text/Underline.h"

namespace Dorva {

void RegisterTextTypes() {
    Orrin::Types::Register<UIAtlas>();
    Orrin::Types::Register<UIImage>();
    Orrin::Types::Register<UIFont>();
    Orrin::Types::Register<UIText>();
    Orrin::Types::Register<UIRichText>();
    // Nested in UIRichText but entered as a type of its own.
    Orrin::Types::Register<UIRichText::ClickListener>();
    Orrin::Types::Register<Link>();
    // Line and BaseTextMeshEffect have no entry: their constructors are protected, so they serve
    // only as bases.
    Orrin::Types::Register<Underline>();
    Orrin::Types::Register<Emoji>();
    Orrin::Types::Register<TextX>();
    Orrin::Types::Register<TextLinkHelper>();
    Orrin::Types::Register<UIUnderline>();
}

}  // namespace Dorva
