#include "ui/widgets/groups/UIItem.h"

#include "host/object/Fields.h"
#include "host/ui/Image.h"
#include "host/ui/RawImage.h"
#include "host/ui/Text.h"
#include "ui/widgets/text/UIImage.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UIItem, "Dorva.UIItem")

void UIItem::Describe(Orrin::Fields<UIItem>& fields) {
    fields.Add("Icon", &UIItem::Icon)
        .Add("Frame", &UIItem::Frame)
        .Add("Count", &UIItem::Count)
        .Add("FragTag", &UIItem::FragTag)
        .Add("Desc", &UIItem::Desc)
        .Add("Tip", &UIItem::Tip)
        .Add("Bg", &UIItem::Bg)
        .Add("Rank", &UIItem::Rank)
        .Add("Bind", &UIItem::Bind)
        .Add("Gem", &UIItem::Gem)
        .Add("Fragment", &UIItem::Fragment);
}

}  // namespace Dorva
