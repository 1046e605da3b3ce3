/*
 * Passes a click on an element of a page to the pager, together with the page's cell and the
 * clicked object, using two references that have to be set beforehand.
 */
#include "ui/widgets/lists/UIScrollViewCell.h"

#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "ui/widgets/lists/UIScrollView.h"

namespace Dorva {

ORRIN_DEFINE_TYPE(UIScrollViewCellTrigger, "Dorva.UIScrollViewCellTrigger")
ORRIN_DEFINE_TYPE(UIScrollViewCell, "Dorva.UIScrollViewCell")

void UIScrollViewCellTrigger::Describe(Orrin::Fields<UIScrollViewCellTrigger>& fields) {
    fields.Add("scrollView", &UIScrollViewCellTrigger::m_scrollView)
        .Add("scrollViewCell", &UIScrollViewCellTrigger::m_scrollViewCell);
}

void UIScrollViewCellTrigger::setScrollView(UIScrollView* view) {
    m_scrollView = Orrin::Ref<UIScrollView>(view);
}

void UIScrollViewCellTrigger::setScrollViewCell(UIScrollViewCell* cell) {
    m_scrollViewCell = Orrin::Ref<UIScrollViewCell>(cell);
}

// Without a pager the click is dropped; the cell is passed on unchecked, so it can be null if none
// was set.
void UIScrollViewCellTrigger::OnPointerClick(Orrin::PointerEventData&) {
    if (UIScrollView* view = scrollView()) {
        view->HandleClick(scrollViewCell(), &sceneObject());
    }
}

void UIScrollViewCell::Describe(Orrin::Fields<UIScrollViewCell>& fields) {
    fields.Add("identifier", &UIScrollViewCell::identifier);
}

// A cell is itself a trigger, so it names itself as the cell its own clicks report. The pager
// reference is not set here.
void UIScrollViewCell::Start() {
    setScrollViewCell(this);
}

UIScrollView* UIScrollViewCellTrigger::scrollView() const {
    return m_scrollView.TryGet();
}

UIScrollViewCell* UIScrollViewCellTrigger::scrollViewCell() const {
    return m_scrollViewCell.TryGet();
}

}  // namespace Dorva
