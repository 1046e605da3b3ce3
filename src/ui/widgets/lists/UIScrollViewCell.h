#pragma once
// The pager's cells: the trigger reports clicks on an element of a page to its pager; the cell
// is one page, reused for items of the same identifier.
#include "base/Handle.h"
#include "host/ui/EventHandlers.h"
#include "host/ui/UIBehaviour.h"

#include <string>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class UIScrollView;
class UIScrollViewCell;

class UIScrollViewCellTrigger : public Orrin::UIBehaviour,
                                public Orrin::IPointerClickHandler,
                                public Orrin::IPointerDownHandler {
    ORRIN_OBJECT(UIScrollViewCellTrigger, Orrin::UIBehaviour)
public:
    static void Describe(Orrin::Fields<UIScrollViewCellTrigger>& fields);

    UIScrollView* scrollView() const;
    void setScrollView(UIScrollView* view);
    UIScrollViewCell* scrollViewCell() const;
    void setScrollViewCell(UIScrollViewCell* cell);

    void OnPointerClick(Orrin::PointerEventData& eventData) override;
    void OnPointerDown(Orrin::PointerEventData&) override {}

private:
    Orrin::Ref<UIScrollView> m_scrollView;
    Orrin::Ref<UIScrollViewCell> m_scrollViewCell;
};

class UIScrollViewCell : public UIScrollViewCellTrigger {
    ORRIN_OBJECT(UIScrollViewCell, UIScrollViewCellTrigger)
public:
    static void Describe(Orrin::Fields<UIScrollViewCell>& fields);

    std::string identifier;
    int dataIndex = 0;
    int cellIndex = 0;
    bool active = false;

protected:
    void Start() override;
};

}  // namespace Dorva
