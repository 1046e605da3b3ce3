/*
 * Registers the list widgets' types, scrollers as well as cells, triggers and sounds, in one call.
 * `UITableView` comes before the curved tables that derive from it. No flag is kept here, so a
 * second call runs the registrations again.
 */
#include "ui/widgets/lists/ListTypes.h"

#include "host/object/TypeInfo.h"
#include "ui/widgets/lists/UICurveTableView.h"
#include "ui/widgets/lists/UIDropDown.h"
#include "ui/widgets/lists/UIScrollView.h"
#include "ui/widgets/lists/UITableViewCellSound.h"
#include "ui/widgets/lists/UITableViewPreview.h"

namespace Dorva {

void RegisterListTypes() {
    Orrin::Types::Register<UIScroller>();
    Orrin::Types::Register<UITableView>();
    Orrin::Types::Register<UICurveTableView>();
    Orrin::Types::Register<UILongCurveTableView>();
    Orrin::Types::Register<UITableViewCellTrigger>();
    Orrin::Types::Register<UITableViewCell>();
    Orrin::Types::Register<UITableViewCellSound>();
    Orrin::Types::Register<TableViewCellSound>();
    Orrin::Types::Register<UITableViewPreview>();
    Orrin::Types::Register<UIScrollView>();
    Orrin::Types::Register<UIScrollViewCellTrigger>();
    Orrin::Types::Register<UIScrollViewCell>();
    Orrin::Types::Register<UIDropDown>();
}

}  // namespace Dorva
