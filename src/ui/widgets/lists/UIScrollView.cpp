/*
 * Shows data items as viewport-sized pages in a row or column, keeping cells only around the
 * current page and reusing the rest. Calls that change the items mark the view dirty, and the next
 * `Update` past the start delay rebuilds the sizes and cells, then carries out a pending jump.
 * Scrolling arrives in `OnPositionChanged`, which picks the cells to show. The end of a drag leads
 * to `Snap`, which slides to a whole page. In loop mode copies of the last and first items flank
 * the list, and `LoopReset` moves from a copy to the real page once a slide completes.
 */
#include "ui/widgets/lists/UIScrollView.h"

#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "host/object/World.h"
#include "host/ui/PointerEventData.h"
#include "ui/widgets/tweening/DorvaTween.h"
#include "ui/widgets/tweening/Tweener.h"

#include <algorithm>
#include <cmath>

namespace Dorva {

using Orrin::RectTransform;
using Orrin::Vector2;

ORRIN_DEFINE_TYPE(UIScrollView, "Dorva.UIScrollView")

namespace {

/// Seconds within which a short swipe turns the page.
constexpr float kQuickSwipeSeconds = 0.3f;
constexpr float kSnapSeconds = 0.2f;

}  // namespace

void UIScrollView::Describe(Orrin::Fields<UIScrollView>& fields) {
    fields.Add("m_CellList", &UIScrollView::m_CellList)
        .Add("m_Padding", &UIScrollView::m_Padding)
        .Add("m_DelayFrames", &UIScrollView::m_DelayFrames)
        .Add("m_Loop", &UIScrollView::m_Loop)
        .Add("exportable", &UIScrollView::exportable);
}

// ---- Life ----------------------------------------------------------------------------------

void UIScrollView::Awake() {
    UIScroller::Awake();
    m_TweenTarget = Value(Orrin::Ref<Orrin::Mortal>(this));
    bool vertical = m_Direction == Direction::Vertical;
    auto* object = new Orrin::SceneObject("Container");
    auto& rect = static_cast<RectTransform&>(object->ReplaceTransform(RectTransform::StaticType()));
    rect.SetParent(&transform(), false);
    // The container hangs from the top edge (vertical) or the left edge (horizontal) and stretches
    // across the other axis. With the pivot at its top left, page 0 sits at the viewport's start
    // and a cross size of 0 fills the viewport.
    rect.setAnchorMin(vertical ? Vector2{0, 1} : Vector2{0, 0});
    rect.setAnchorMax(vertical ? Vector2{1, 1} : Vector2{0, 1});
    rect.setPivot({0, 1});
    rect.setSizeDelta({0, 0});
    rect.setAnchoredPosition({0, 0});
    rect.setLocalScale({1, 1, 1});
    m_Container = Orrin::Ref<RectTransform>(&rect);
    // From here on this number also indexes vectors: 0 picks x and 1 picks y.
    m_DirectionAxis = static_cast<int>(m_Direction);
    setContent(&rect);
}

void UIScrollView::Start() {
    auto* self = dynamic_cast<RectTransform*>(&transform());
    if (self != nullptr) {
        // Page and cell sizes come from this measurement; until it is made a page has size 0 and
        // no cells are built.
        m_Rect = {self->rect().width, self->rect().height};
    }
    for (const CellRef& ref : m_CellList) {
        UIScrollViewCell* cell = ref.TryGet();
        if (cell == nullptr) {
            continue;
        }
        // When two templates share an identifier, the later one is the one copied for new cells.
        m_CellPrefabs[cell->identifier] = ref;
        auto* inner = static_cast<UIScroller*>(
            cell->sceneObject().GetComponentInChildren(UIScroller::StaticType(), true));
        // A scroller inside a cell learns its parent here, so that it can hand over drags that run
        // across its own axis.
        if (inner != nullptr) {
            inner->SetTableViewParent(&sceneObject());
        }
        // The templates themselves become the first reusable cells, so a copy is made only when
        // they run out. An exportable view leaves them untouched.
        if (!exportable) {
            cell->sceneObject().SetActive(false);
            cell->setScrollView(this);
            m_RecycledCells.push_back(ref);
        }
    }
}

void UIScrollView::OnEnable() {
    UIScroller::OnEnable();
    // Forced, so that a view disabled in mid-drag still settles on a whole page when it comes
    // back.
    Snap(true);
}

void UIScrollView::OnDisable() {
    UIScroller::OnDisable();
    KillTweens(true);
}

float UIScrollView::pageSize() const {
    return m_DirectionAxis == 1 ? m_Rect.y : m_Rect.x;
}

// ---- Data ----------------------------------------------------------------------------------

const std::string& UIScrollView::DefaultIdentifier() const {
    // Static because a reference is returned, which must outlive the call when there is no
    // template.
    static const std::string none;
    for (const CellRef& ref : m_CellList) {
        if (const UIScrollViewCell* cell = ref.TryGet()) {
            return cell->identifier;
        }
    }
    return none;
}

void UIScrollView::AddData(const Value& data) {
    Insert(dataCount(), data, nullptr);
}

void UIScrollView::AddData(const Value& data, const std::string& identifier) {
    Insert(dataCount(), data, &identifier);
}

void UIScrollView::AddDataAt(int index, const Value& data) {
    Insert(index, data, nullptr);
}

void UIScrollView::AddDataAt(int index, const Value& data, const std::string& identifier) {
    Insert(index, data, &identifier);
}

void UIScrollView::Insert(int index, const Value& data, const std::string* identifier) {
    if (index < 0 || index > dataCount()) {
        return;
    }
    m_Datas.insert(m_Datas.begin() + index,
                   Data{identifier != nullptr ? *identifier : DefaultIdentifier(), data, false});
    // Live cells keep pointing at their own items until the rebuild: inserting at 1 among three
    // items turns the cells of items 1 and 2 into those of 2 and 3. An append shifts nothing.
    if (index != dataCount() - 1) {
        for (const CellRef& ref : m_ActiveCells) {
            if (UIScrollViewCell* cell = ref.TryGet();
                cell != nullptr && cell->dataIndex >= index) {
                ++cell->dataIndex;
            }
        }
    }
    m_DataDirty = true;
}

void UIScrollView::SetDataAt(int index, const Value& newData) {
    // Without an identifier the item goes back to the first template's, whichever one it used
    // before.
    SetDataAt(index, newData, DefaultIdentifier());
}

void UIScrollView::SetDataAt(int index, const Value& newData, const std::string& identifier) {
    if (index < 0 || index >= dataCount()) {
        return;
    }
    Data& item = m_Datas[static_cast<std::size_t>(index)];
    item.ident = identifier;
    item.userData = newData;
    m_DataDirty = true;
}

void UIScrollView::SetData(const Value& oldData, const Value& newData) {
    SetDataAt(FindData(oldData), newData);
}

void UIScrollView::SetData(const Value& oldData, const Value& newData,
                           const std::string& identifier) {
    SetDataAt(FindData(oldData), newData, identifier);
}

void UIScrollView::RemoveDataAt(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= dataCount()) {
        return;
    }
    m_Datas.erase(m_Datas.begin() + dataIndex);
    // Backwards, because `Recycle` erases from the list being walked. The walk goes on after a
    // match, since in loop mode an item and its copy can both be on show.
    for (std::size_t i = m_ActiveCells.size(); i-- > 0;) {
        UIScrollViewCell* cell = m_ActiveCells[i].TryGet();
        if (cell == nullptr) {
            continue;
        }
        if (cell->dataIndex == dataIndex) {
            Recycle(*cell);
        } else if (cell->dataIndex > dataIndex) {
            --cell->dataIndex;
        }
    }
    m_DataDirty = true;
}

void UIScrollView::RemoveData(const Value& data) {
    RemoveDataAt(FindData(data));
}

void UIScrollView::Clear(bool keepPosition) {
    KillTweens(false);
    m_isInAction = false;
    m_Datas.clear();
    RecycleAll();
    m_DataDirty = true;
    if (keepPosition) {
        // The rebuild prefers a non-zero cached position, so a list refilled before the next
        // rebuild reopens where it was, as far as its new length allows.
        m_CachedPosition = m_ScrollPosition;
    } else {
        m_ScrollPosition = 0;
        m_CachedPosition = 0;
    }
}

// Finds the first of equal items. A miss gives -1, which `SetDataAt` and `RemoveDataAt` ignore, so
// callers pass the result on unchecked.
int UIScrollView::FindData(const Value& data) const {
    for (std::size_t i = 0; i < m_Datas.size(); ++i) {
        if (m_Datas[i].userData == data) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

Orrin::Value UIScrollView::GetDataAt(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= dataCount()) {
        return {};
    }
    return m_Datas[static_cast<std::size_t>(dataIndex)].userData;
}

Orrin::Value UIScrollView::GetData(const UIScrollViewCell* cell) const {
    return cell != nullptr ? GetDataAt(cell->dataIndex) : Value();
}

void UIScrollView::JumpTo(int dataIndex, float interval) {
    // Only noted here; `Update` jumps after any rebuild, so the index counts the items as they are
    // then. A later call replaces an earlier one, and a negative index means no jump.
    m_JumpToIndex = dataIndex;
    m_JumpToInterval = std::isfinite(interval) ? interval : 0.0f;
}

int UIScrollView::scrollIndex() const {
    if (!m_Loop) {
        return m_ScrollIndex;
    }
    // With three items the loop has five pages: pages 1 to 3 report 0 to 2, page 0 (the copy of
    // the last item) reports 2 and page 4 (the copy of the first) reports 0.
    if (m_ScrollIndex == loopCount() - 1) {
        return 0;
    }
    if (m_ScrollIndex == 0) {
        return dataCount() - 1;
    }
    return m_ScrollIndex - 1;
}

void UIScrollView::setScrollPosition(float value) {
    if (!std::isfinite(value)) {
        return;
    }
    float r =
        value < 0 ? 0.0f : (value > m_StoredMaxScrollPosition ? m_StoredMaxScrollPosition : value);
    m_ScrollPosition = r;
    // The check avoids dividing by zero when everything fits on one page. The vertical normalized
    // position counts from the bottom: position 100 of 400 becomes 0.75 there, but 0.25 in a
    // horizontal view. `OnPositionChanged` turns it back.
    if (m_StoredMaxScrollPosition > 0) {
        float n = r / m_StoredMaxScrollPosition;
        setNormalizedPosition(m_DirectionAxis == 1 ? 1.0f - n : n);
    }
}

// ---- The per-frame step --------------------------------------------------------------------

void UIScrollView::Update() {
    // The delay holds back rebuilds and jumps alike; both stay pending until it runs out.
    if (m_DelayFrames > 0) {
        --m_DelayFrames;
        return;
    }
    float page = pageSize();
    if (m_DataDirty) {
        m_DataDirty = false;
        KillTweens(false);
        // The killed animation never ends, so nothing else would end the action.
        m_isInAction = false;
        float position = m_CachedPosition != 0 ? m_CachedPosition : m_ScrollPosition;
        m_CachedPosition = 0;
        RecycleAll();
        // With no old range, `ComputeActiveCells` fills its whole window; the previous range would
        // make it skip pages whose cells were just recycled.
        m_ActiveCellsStartIndex = -1;
        m_ActiveCellsEndIndex = -1;
        // The order matters: `SizePages` sets the container's length, `SizeContainer` derives the
        // scroll limit from it, and `setScrollPosition` clamps to that limit.
        SizePages();
        SizeContainer();
        // In loop mode `SizeContainer` has already moved to the first real page, so the kept
        // position is not used.
        if (!m_Loop) {
            setScrollPosition(position);
        }
        // The page follows the position the rebuild kept.
        m_ScrollIndex = page > 0 ? static_cast<int>(std::lround(m_ScrollPosition / page)) : 0;
        m_ScrollIndex = std::clamp(m_ScrollIndex, 0, std::max(m_ActiveCellMaxIndex, 0));
        // A pending jump computes the cells itself below, once it has moved.
        if (m_JumpToIndex < 0) {
            ComputeActiveCells();
        }
    }
    if (m_JumpToIndex >= 0) {
        int j = m_JumpToIndex;
        // Cleared before acting, so a jump requested by an `onSnapCompleted` handler survives
        // until the next step.
        m_JumpToIndex = -1;
        int count = dataCount();
        int t = j;
        bool valid = m_Loop ? j <= count : j < count;
        if (valid && m_Loop) {
            t = j + 1;
            // Item 0 lies on page 1 and, as a copy, on the last page; the nearer one is taken.
            // With five pages, page 3 is two short of the end, so the jump goes on to page 4
            // rather than back to page 1.
            if (j == 0 && (loopCount() - m_ScrollIndex) < m_ScrollIndex) {
                t = loopCount() - 1;
            } else if (j == count) {
                t = m_ScrollIndex < loopCount() - m_ScrollIndex ? 0 : j + 1;
            }
        }
        if (valid && t != m_ScrollIndex) {
            m_ScrollIndex = t;
            if (m_JumpToInterval > 0) {
                KillTweens(true);
                TweenTo(static_cast<float>(t) * page, m_JumpToInterval);
            } else {
                setScrollPosition(static_cast<float>(t) * page);
            }
            onSnapCompleted.Raise(this, scrollIndex());
        }
        // Cells follow even when the page stays: a rebuild just recycled them.
        ComputeActiveCells();
    }
}

void UIScrollView::SizePages() {
    int count = dataCount();
    RectTransform* container = m_Container.TryGet();
    if (count == 0 || container == nullptr) {
        m_LoopDatas.clear();
        return;
    }
    float page = pageSize();
    Vector2 size{0, 0};
    size[m_DirectionAxis] = static_cast<float>(count) * page;
    if (m_Loop) {
        m_LoopDatas.clear();
        m_LoopDatas.reserve(m_Datas.size() + 2);
        // Items A, B, C become C, A, B, C, A, so a swipe past either end shows the right
        // neighbour. `LoopReset` relies on this layout.
        m_LoopDatas.push_back(Data{m_Datas.back().ident, m_Datas.back().userData, true});
        m_LoopDatas.insert(m_LoopDatas.end(), m_Datas.begin(), m_Datas.end());
        m_LoopDatas.push_back(Data{m_Datas.front().ident, m_Datas.front().userData, true});
        size[m_DirectionAxis] = static_cast<float>(count + 2) * page;
    }
    container->setSizeDelta(size);
}

void UIScrollView::SizeContainer() {
    RectTransform* container = m_Container.TryGet();
    if (container == nullptr) {
        return;
    }
    float page = pageSize();
    float length = container->sizeDelta()[m_DirectionAxis];
    // The last page stops at the viewport's start, so the limit is one page short of the length:
    // three pages of 200 give a limit of 400 and a last index of 2.
    m_StoredMaxScrollPosition = length - page;
    m_ActiveCellMaxIndex = page > 0 ? static_cast<int>((length - page) / page) : 0;
    if (m_Loop && dataCount() > 0) {
        // Page 0 is the copy of the last item, so the first real page is 1.
        setScrollPosition(page);
        m_ScrollIndex = 1;
    }
}

void UIScrollView::ComputeActiveCells() {
    int count = dataCount();
    RectTransform* container = m_Container.TryGet();
    float page = pageSize();
    if (count == 0 || container == nullptr || !(page > 0)) {
        return;
    }
    // The scroll offset in pages. The absolute value is needed because the container moves to
    // negative x in a horizontal view but to positive y in a vertical one.
    m_CellScrollValue = std::abs(container->anchoredPosition()[m_DirectionAxis] / page);
    // The window is the nearest page and its two neighbours, cut at the ends: at 1.6 pages it is 1
    // to 3.
    int r = static_cast<int>(std::nearbyint(m_CellScrollValue));
    int start = std::max(0, r - 1);
    int end = std::min(m_ActiveCellMaxIndex, r + 1);
    int oldStart = m_ActiveCellsStartIndex;
    int oldEnd = m_ActiveCellsEndIndex;
    // Nothing to do while the cells on show cover the window. Going from page 1 to page 0 narrows
    // it from 0..2 to 0..1, and the cell of page 2 simply stays.
    if (oldStart >= 0 && start >= oldStart && end <= oldEnd) {
        return;
    }
    for (std::size_t i = m_ActiveCells.size(); i-- > 0;) {
        UIScrollViewCell* cell = m_ActiveCells[i].TryGet();
        if (cell == nullptr) {
            m_ActiveCells.erase(m_ActiveCells.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (cell->cellIndex < start || cell->cellIndex > end) {
            Recycle(*cell);
        }
    }
    m_ActiveCellsStartIndex = start;
    m_ActiveCellsEndIndex = end;
    int entries = m_Loop ? loopCount() : count;
    for (int c = start; c <= end; ++c) {
        // Pages in both ranges still have their cells: moving from 1..3 to 2..4 adds only page 4.
        if (oldStart >= 0 && c >= oldStart && c <= oldEnd) {
            continue;
        }
        AddCell(c, c % entries);
        if (m_DataDirty) {
            return;  // a handler changed the items; the next step rebuilds
        }
    }
}

void UIScrollView::AddCell(int page, int entry) {
    const std::vector<Data>& list = m_Loop ? m_LoopDatas : m_Datas;
    if (entry < 0 || entry >= static_cast<int>(list.size())) {
        return;
    }
    // A copy, because the `onCellInit` handler may change the items and so move or free the list
    // entry while its data is being passed.
    Data item = list[static_cast<std::size_t>(entry)];
    UIScrollViewCell* cell = TakeCell(item);
    // Without a template for the identifier the page stays empty.
    if (cell == nullptr) {
        return;
    }
    m_ActiveCells.emplace_back(cell);
    cell->cellIndex = page;
    // In loop mode entry 0 is the copy of the last item and the last entry the copy of the
    // first: both show a real item, so the index wraps rather than running one past the end.
    cell->dataIndex = m_Loop ? (entry + dataCount() - 1) % std::max(dataCount(), 1) : entry;
    cell->active = true;
    cell->transform().SetParent(m_Container.TryGet(), false);
    cell->transform().setLocalScale({1, 1, 1});
    if (auto* rect = dynamic_cast<RectTransform*>(&cell->transform())) {
        rect->setSizeDelta({m_Rect.x - static_cast<float>(m_Padding.left + m_Padding.right),
                            m_Rect.y - static_cast<float>(m_Padding.top + m_Padding.bottom)});
        // Cells hang from the top centre or the left middle, so the offset below is measured from
        // the container's start. Page 2 with pages of 200 and a top padding of 10 lies at y =
        // -410.
        Vector2 anchor = m_DirectionAxis == 1 ? Vector2{0.5f, 1} : Vector2{0, 0.5f};
        rect->setPivot(anchor);
        rect->setAnchorMin(anchor);
        rect->setAnchorMax(anchor);
        float along = static_cast<float>(page) * pageSize();
        rect->setAnchoredPosition(m_DirectionAxis == 1
                                      ? Vector2{0, -(along + static_cast<float>(m_Padding.top))}
                                      : Vector2{along + static_cast<float>(m_Padding.left), 0});
    }
    // Raised last, so that handlers find the cell's indexes, parent, size and position set.
    onCellInit.Raise(this, cell, item.userData);
}

UIScrollViewCell* UIScrollView::TakeCell(const Data& entry) {
    for (std::size_t i = 0; i < m_RecycledCells.size(); ++i) {
        UIScrollViewCell* cell = m_RecycledCells[i].TryGet();
        // Only a cell of the same template will do; others wait in the list for an item of theirs.
        if (cell != nullptr && cell->identifier == entry.ident) {
            m_RecycledCells.erase(m_RecycledCells.begin() + static_cast<std::ptrdiff_t>(i));
            cell->transform().SetParent(m_Container.TryGet(), false);
            cell->sceneObject().SetActive(true);
            return cell;
        }
    }
    auto found = m_CellPrefabs.find(entry.ident);
    UIScrollViewCell* prefab = found != m_CellPrefabs.end() ? found->second.TryGet() : nullptr;
    if (prefab == nullptr) {
        return nullptr;
    }
    Orrin::SceneObject& copy =
        Orrin::SceneObject::Copy(prefab->sceneObject(), m_Container.TryGet());
    copy.SetActive(true);
    auto* cell = copy.GetComponent<UIScrollViewCell>();
    if (cell != nullptr) {
        // Done once per copy, as the templates reused as cells got theirs in `Start`.
        cell->setScrollView(this);
    }
    return cell;
}

// Moves the cell from the active list to the reusable one. That shortens the active list, so
// callers walk it backwards or until it is empty.
void UIScrollView::Recycle(UIScrollViewCell& cell) {
    for (std::size_t i = 0; i < m_ActiveCells.size(); ++i) {
        if (m_ActiveCells[i].TryGet() == &cell) {
            m_ActiveCells.erase(m_ActiveCells.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    m_RecycledCells.emplace_back(&cell);
    cell.active = false;
}

void UIScrollView::RecycleAll() {
    // Each pass removes one entry, a dead reference or a recycled cell, so the loop ends.
    while (!m_ActiveCells.empty()) {
        UIScrollViewCell* cell = m_ActiveCells.back().TryGet();
        if (cell == nullptr) {
            m_ActiveCells.pop_back();
        } else {
            Recycle(*cell);
        }
    }
}

// ---- Pages ---------------------------------------------------------------------------------

void UIScrollView::KillTweens(bool complete) {
    if (!m_TweenTarget.isNil()) {
        DorvaTween::Kill(m_TweenTarget, complete);
    }
}

bool UIScrollView::IsTweening() const {
    return !m_TweenTarget.isNil() && DorvaTween::IsTweening(m_TweenTarget);
}

void UIScrollView::TweenTo(float end, float duration) {
    // The callbacks look the view up on each call, so a tween that outlives it does nothing.
    Orrin::Ref<UIScrollView> self(this);
    Tweening::Tweener* tween = DorvaTween::ToFloat(
        [self](float v) {
            if (UIScrollView* s = self.TryGet()) {
                s->setScrollPosition(v);
            }
        },
        m_ScrollPosition, end, duration);
    // `KillTweens` and `IsTweening` find the animation by this target.
    tween->SetTarget(m_TweenTarget);
    tween->OnComplete([self] {
        if (UIScrollView* s = self.TryGet()) {
            s->LoopReset();
        }
    });
}

void UIScrollView::Snap(bool force) {
    // A running slide already heads for a page and is left alone, even when forced; `force` only
    // overrides the drag check.
    if (IsTweening() || (dragging() && !force)) {
        return;
    }
    float page = pageSize();
    if (!(page > 0) || dataCount() == 0) {
        m_isInAction = false;
        return;
    }
    float whole = std::floor(m_CellScrollValue);
    // Halves go up, so 1.5 snaps to page 2 and 1.49 to page 1. `OnEndDrag` counts on this when it
    // adds half a page.
    int t = static_cast<int>(whole) + (m_CellScrollValue - whole >= 0.5f ? 1 : 0);
    // No page past the last one, whatever the swipe added.
    t = std::clamp(t, 0, std::max(m_ActiveCellMaxIndex, 0));
    TweenTo(static_cast<float>(t) * page, kSnapSeconds);
    // The index changes and listeners hear of it as the slide starts, not when it arrives.
    m_ScrollIndex = t;
    onSnapCompleted.Raise(this, scrollIndex());
}

void UIScrollView::LoopReset() {
    m_isInAction = false;
    if (!m_Loop || loopCount() < 3) {
        return;
    }
    float page = pageSize();
    // With three items, page 0 moves to page 3 and page 4 to page 1. Both pages show the same
    // item, so the move is not seen. `m_ScrollIndex` keeps the copy's number, which `scrollIndex`
    // maps to the same item.
    if (m_ScrollIndex <= 0) {
        setScrollPosition(static_cast<float>(loopCount() - 2) * page);
    } else if (m_ScrollIndex >= loopCount() - 1) {
        setScrollPosition(page);
    }
    ComputeActiveCells();
}

void UIScrollView::HandleClick(UIScrollViewCell* cell, Orrin::SceneObject* target) {
    // From the start of a drag until the slide after it has ended, a click counts as part of the
    // swipe.
    if (m_isInAction) {
        return;
    }
    onCellClick.Raise(this, cell, target, GetData(cell));
}

// ---- Pointer input -------------------------------------------------------------------------

UIScroller* UIScrollView::ParentScroller() const {
    Orrin::SceneObject* parent = tableViewParent();
    return parent != nullptr ? parent->GetComponent<UIScroller>() : nullptr;
}

// The direction is chosen when a drag begins and kept, so its later events go to the same
// scroller. Without a parent scroller nothing crosses.
bool UIScrollView::CrossesAxis() const {
    return ParentScroller() != nullptr && static_cast<int>(m_BeginDragDirection) != m_DirectionAxis;
}

void UIScrollView::OnInitializePotentialDrag(Orrin::PointerEventData& eventData) {
    UIScroller::OnInitializePotentialDrag(eventData);
    KillTweens(true);
    // The direction is not known yet, so both scrollers prepare for a drag.
    if (UIScroller* parent = ParentScroller()) {
        parent->OnInitializePotentialDrag(eventData);
    }
}

void UIScrollView::OnBeginDrag(Orrin::PointerEventData& eventData) {
    if (UIScroller* parent = ParentScroller()) {
        // Equal movement on both axes counts as vertical.
        m_BeginDragDirection = std::abs(eventData.delta.x) > std::abs(eventData.delta.y)
                                   ? Direction::Horizontal
                                   : Direction::Vertical;
        if (static_cast<int>(m_BeginDragDirection) != m_DirectionAxis) {
            parent->OnBeginDrag(eventData);
            return;
        }
    }
    // Set only for a drag this view handles itself; `LoopReset` ends the action when the slide
    // completes.
    m_isInAction = true;
    m_OnBeginDragTime = static_cast<float>(Orrin::World::Current().times().time);
    m_OnBeginDragPos = eventData.position;
    UIScroller::OnBeginDrag(eventData);
}

void UIScrollView::OnDrag(Orrin::PointerEventData& eventData) {
    if (CrossesAxis()) {
        ParentScroller()->OnDrag(eventData);
        return;
    }
    UIScroller::OnDrag(eventData);
}

void UIScrollView::OnScroll(Orrin::PointerEventData& eventData) {
    if (CrossesAxis()) {
        ParentScroller()->OnScroll(eventData);
        return;
    }
    UIScroller::OnScroll(eventData);
}

void UIScrollView::OnEndDrag(Orrin::PointerEventData& eventData) {
    if (CrossesAxis()) {
        ParentScroller()->OnEndDrag(eventData);
        return;
    }
    UIScroller::OnEndDrag(eventData);
    float now = static_cast<float>(Orrin::World::Current().times().time);
    // A quick swipe counts for half a page more: leftwards to 1.2 pages becomes 1.7 and snaps to
    // page 2, where a slow drag would fall back to 1. The limits keep the result between the first
    // and last page.
    if (!dragging() && now - m_OnBeginDragTime <= kQuickSwipeSeconds) {
        float dx = eventData.position.x - m_OnBeginDragPos.x;
        if (dx > 0) {
            m_CellScrollValue = std::max(m_CellScrollValue - 0.5f, 0.0f);
        } else if (dx < 0) {
            m_CellScrollValue = std::min(m_CellScrollValue + 0.5f,
                                         static_cast<float>(std::max(m_ActiveCellMaxIndex, 0)));
        }
    }
    Snap(false);
}

void UIScrollView::OnPositionChanged(float val) {
    // The reverse of the conversion in `setScrollPosition`, so drags and set positions end in the
    // same units.
    m_ScrollPosition = m_StoredMaxScrollPosition * (m_DirectionAxis == 1 ? 1.0f - val : val);
    // Before the event, so that listeners find the cells already matching the new position.
    ComputeActiveCells();
    onValueChanged.Raise(val);
}

}  // namespace Dorva
