/*
 * Keeps a table's items and drives the rebuild that turns them into cells. Every change to the
 * item list edits m_Datas, bumps m_DataVersion and sets m_DataDirty, while indices held by the
 * selection and the active cells are shifted at once so that queries stay right until the rebuild.
 * UpdateData consumes the flag: it recycles the cells, measures the items, sizes the container and
 * fills the viewport again, or leaves the position to a pending jump. It is reached from Update,
 * from LateUpdate and from the shared pass in UpdateByData. Code that raises events compares
 * m_DataVersion before and after to notice that a handler changed the items.
 */
#include "ui/widgets/lists/UITableView.h"

#include "base/Services.h"
#include "core/scheduling/Scheduler.h"
#include "host/object/Fields.h"
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "ui/widgets/tweening/DorvaTween.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Dorva {

using Orrin::Rect;
using Orrin::RectTransform;
using Orrin::Vector2;
using Orrin::Vector3;

ORRIN_DEFINE_TYPE(UITableView, "Dorva.UITableView")

namespace {

/// The tables taking part in the per-frame pass, and the list the pass walks.
struct TableRegistry {
    // Filled by OnEnable and emptied by OnDisable, so it lists enabled tables only.
    std::vector<Orrin::Ref<UITableView>> tables;
    // A copy of the list for walking, because a handler run by a rebuild may enable or disable
    // tables and so change the other vector. Keeping it here lets its storage be reused from frame
    // to frame.
    std::vector<Orrin::Ref<UITableView>> scratch;
};

/// How often one update step rebuilds when handlers keep changing the data it shows.
constexpr int kMaxRebuildsPerStep = 4;

}  // namespace

void UITableView::Describe(Orrin::Fields<UITableView>& fields) {
    fields.Add("m_CellList", &UITableView::m_CellList)
        .Add("m_Alignment", &UITableView::m_Alignment)
        .Add("m_ChildAlignment", &UITableView::m_ChildAlignment)
        .Add("m_Padding", &UITableView::m_Padding)
        .Add("m_Spacing", &UITableView::m_Spacing)
        .Add("m_MaxPerLine", &UITableView::m_MaxPerLine)
        .Add("m_Cancelable", &UITableView::m_Cancelable)
        .Add("m_MaxSelection", &UITableView::m_MaxSelection)
        .Add("useRefreshEvent", &UITableView::useRefreshEvent)
        .Add("horOffset", &UITableView::horOffset)
        .Add("m_Snapping", &UITableView::m_Snapping)
        .Add("m_SnapCellCenter", &UITableView::m_SnapCellCenter)
        .Add("m_SnapVelocityThreshold", &UITableView::m_SnapVelocityThreshold)
        .Add("m_Loop", &UITableView::m_Loop)
        .Add("m_DelayFrames", &UITableView::m_DelayFrames)
        .Add("m_Container", &UITableView::m_Container)
        .Add("m_RecycledContainer", &UITableView::m_RecycledContainer)
        .Add("m_DissableDrag", &UITableView::m_DissableDrag)
        .Add("m_LongPressDelay", &UITableView::m_LongPressDelay)
        .Add("m_LongPressInterval", &UITableView::m_LongPressInterval)
        .Add("m_updateInCurrent", &UITableView::m_updateInCurrent);
}

// Cancels the timer here too, so that it goes even when neither OnDisable nor OnDestroy ran
// before.
UITableView::~UITableView() {
    CancelPressTimer();
}

// ---- Life ----------------------------------------------------------------------------------

void UITableView::Awake() {
    UIScroller::Awake();
    m_TweenTarget = Value(Orrin::Ref<Orrin::Mortal>(this));
    // Must come before setContent, which is handed the container that this call may have to
    // create.
    MakeContainers();
    setContent(m_Container.TryGet());
    // Recorded now so that the first UpdateData treats the length as a resize only if it really
    // differs.
    m_StoredScrollRectSize = viewportLength();
    for (const CellRef& ref : m_CellList) {
        UITableViewCell* cell = ref.TryGet();
        if (cell == nullptr) {
            continue;
        }
        // When two templates share an identifier, the later one in m_CellList replaces the
        // earlier.
        m_CellPrefabs[cell->identifier] = ref;
        // A scroller nested in a template is told which table it sits in. The test against this
        // keeps the table from becoming its own parent.
        auto* inner = static_cast<UIScroller*>(
            cell->sceneObject().GetComponentInChildren(UIScroller::StaticType(), true));
        if (inner != nullptr && inner != this) {
            inner->SetTableViewParent(&sceneObject());
        }
    }
    // The timer actions hold a Ref instead of a bare pointer and test it on each run, since a
    // timer may fire after the table is gone.
    Orrin::Ref<UITableView> self(this);
    m_DelayedPress = [self] {
        UITableView* t = self.TryGet();
        if (t == nullptr) {
            return;
        }
        // The one-shot timer has fired, so its handle is cleared before handlers run. From here a
        // nonzero handle means that a handler caused a new timer to start, and the checks below
        // then leave that one alone.
        t->m_LongPressHandle = 0;
        t->onCellDelayPress.Raise(t, t->m_PressCell.TryGet(), t->m_PressTarget.TryGet(),
                                  t->m_PressData);
        // Tested after the first event because its handlers may have disabled the table or changed
        // the listeners.
        if (!t->onCellLongPress.empty() && t->isActiveAndEnabled() && t->m_LongPressHandle == 0) {
            t->onCellLongPress.Raise(t, t->m_PressCell.TryGet(), t->m_PressTarget.TryGet(),
                                     t->m_PressData);
            // A handler that ended the press (disabling the table, or a release) wins.
            if (t->isActiveAndEnabled() && t->m_LongPressHandle == 0 && t->m_PressCell) {
                t->m_LongPressHandle =
                    Scheduler::Interval(t->m_RepeatPress, t->m_LongPressInterval);
            }
        }
    };
    m_RepeatPress = [self] {
        UITableView* t = self.TryGet();
        if (t == nullptr) {
            return;
        }
        // With no listener left, the repeating timer stops itself instead of ticking on without
        // effect.
        if (t->onCellLongPress.empty()) {
            t->CancelPressTimer();
            return;
        }
        t->onCellLongPress.Raise(t, t->m_PressCell.TryGet(), t->m_PressTarget.TryGet(),
                                 t->m_PressData);
    };
}

void UITableView::MakeContainers() {
    bool vertical = m_Direction == Direction::Vertical;
    // Only a container that was not assigned is created, so assigned ones keep their own anchors
    // and size.
    if (!m_Container) {
        auto* object = new Orrin::SceneObject("Container");
        auto& rect =
            static_cast<RectTransform&>(object->ReplaceTransform(RectTransform::StaticType()));
        rect.SetParent(&transform(), false);
        // The container is pinned to the edge where scrolling starts and stretches across the
        // other axis: a vertical table spans the parent's top edge, a horizontal one its left
        // edge.
        rect.setAnchorMin(vertical ? Vector2{0, 1} : Vector2{0, 0});
        rect.setAnchorMax(vertical ? Vector2{1, 1} : Vector2{0, 1});
        rect.setPivot({0, 1});
        rect.setSizeDelta({0, 0});
        rect.setAnchoredPosition({0, 0});
        rect.setLocalScale({1, 1, 1});
        m_Container = Orrin::Ref<RectTransform>(&rect);
    }
    if (!m_RecycledContainer) {
        auto* object = new Orrin::SceneObject("RecycledContainer");
        auto& rect =
            static_cast<RectTransform&>(object->ReplaceTransform(RectTransform::StaticType()));
        rect.SetParent(&transform(), false);
        rect.setAnchorMin({0, 0});
        rect.setAnchorMax({1, 1});
        rect.setPivot({0, 1});
        rect.setSizeDelta({0, 0});
        rect.setAnchoredPosition({0, 0});
        rect.setLocalScale({1, 1, 1});
        // The object stays inactive, which hides whatever is parented beneath it.
        object->SetActive(false);
        m_RecycledContainer = Orrin::Ref<RectTransform>(&rect);
    }
}

void UITableView::OnEnable() {
    UIScroller::OnEnable();
    TrySnap();
    if (m_updateInCurrent) {
        Orrin::Services::Get<TableRegistry>().tables.emplace_back(this);
        // OnDisable goes by this flag and not by m_updateInCurrent, so the entry is removed even
        // if that setting changed while the table was enabled.
        m_InRegistry = true;
    }
}

void UITableView::OnDisable() {
    UIScroller::OnDisable();
    KillTweens(true);
    CancelPressTimer();
    if (m_InRegistry) {
        auto& tables = Orrin::Services::Get<TableRegistry>().tables;
        std::erase_if(tables,
                      [this](const Orrin::Ref<UITableView>& t) { return t.TryGet() == this; });
        m_InRegistry = false;
    }
}

void UITableView::OnDestroy() {
    CancelPressTimer();
    UIScroller::OnDestroy();
}

void UITableView::Update() {
    UpdateData();
}

// UpdateData takes one off a positive m_DelayFrames, so the test below keeps this extra call from
// shortening the countdown.
void UITableView::LateUpdate() {
    // Data a late handler added still gets its cells before the frame is drawn.
    if (m_DataDirty && m_DelayFrames <= 0) {
        UpdateData();
    }
    UIScroller::LateUpdate();
}

void UITableView::UpdateByData() {
    auto& registry = Orrin::Services::Get<TableRegistry>();
    if (registry.tables.empty()) {
        return;
    }
    registry.scratch.assign(registry.tables.begin(), registry.tables.end());
    // A table destroyed by an earlier table's handlers gives null here and is passed over.
    for (const Orrin::Ref<UITableView>& ref : registry.scratch) {
        UITableView* table = ref.TryGet();
        if (table != nullptr && table->m_DataDirty) {
            table->UpdateData();
        }
    }
    registry.scratch.clear();
}

float UITableView::viewportLength() const {
    Vector2 size = viewportSize();
    return m_Direction == Direction::Vertical ? size.y : size.x;
}

// Gives zero for both sides when the object's transform is not a RectTransform.
Vector2 UITableView::viewportSize() const {
    auto* rect = dynamic_cast<const RectTransform*>(&transform());
    if (rect == nullptr) {
        return {0, 0};
    }
    Rect r = rect->rect();
    return {r.width, r.height};
}

float UITableView::scrollRectSize() const {
    return viewportLength();
}

// ---- The update step -----------------------------------------------------------------------

void UITableView::UpdateData() {
    float length = viewportLength();
    // A changed viewport length forces a rebuild even with unchanged items, and drops the cached
    // template bounds so that they are taken afresh.
    if (length != m_StoredScrollRectSize) {
        m_StoredScrollRectSize = length;
        m_DataDirty = true;
        m_ScrollRectSizeChanged = true;
        m_CellPrefabBounds.clear();
    }
    // Holds back both rebuild and jump while the dirty flag stays set. With a value of 2, two
    // calls return here and the third does the work.
    if (m_DelayFrames > 0) {
        --m_DelayFrames;
        return;
    }
    // If handlers still dirty the data in the last permitted pass, the flag stays set and the next
    // update step carries on.
    for (int pass = 0; pass < kMaxRebuildsPerStep && m_DataDirty; ++pass) {
        // Cleared before any work, so that a change made by a handler during this pass sets it
        // again and the loop condition sees it.
        m_DataDirty = false;
        m_MissingLogged = false;
        KillTweens(false);
        CancelPressTimer();
        // Saved before the layout is redone and put back after SizeContainer, so that it is
        // clamped to the new content length.
        float position = m_ScrollPosition;
        RecycleAll();
        m_ActiveCellsStartIndex = -1;
        m_ActiveCellsEndIndex = -1;
        std::uint64_t version = m_DataVersion;
        CalculateCellSizes();
        // Each method that bumps the version also marks the data dirty, so the loop condition
        // holds again after this continue, up to the pass limit.
        if (m_DataVersion != version) {
            continue;  // a measuring handler changed the items: measure again
        }
        SizeContainer();
        // Index 0 and position 0 are valid targets and negative means none. With a jump pending,
        // the old position is not restored and no cells are placed for it.
        if (m_JumpToIndex < 0 && m_JumpToPosition < 0) {
            if (!m_Loop) {
                setScrollPosition(position);
            }
            ComputeActiveCells();
        }
    }
    // Stands outside the loop, so a jump also runs when the data is clean, and after a rebuild it
    // works on the new layout.
    if (m_JumpToIndex >= 0 || m_JumpToPosition >= 0) {
        PerformJump();
    }
}

// ---- Data ----------------------------------------------------------------------------------

void UITableView::MarkDirty() {
    m_DataDirty = true;
}

// Takes the first live template in m_CellList. The fallback is static because the method returns a
// reference.
const std::string& UITableView::DefaultIdentifier() const {
    static const std::string none;
    for (const CellRef& ref : m_CellList) {
        if (const UITableViewCell* cell = ref.TryGet()) {
            return cell->identifier;
        }
    }
    return none;
}

void UITableView::AddData(const Value& data) {
    Insert(dataCount(), data, nullptr);
}

void UITableView::AddData(const Value& data, const std::string& identifier) {
    Insert(dataCount(), data, &identifier);
}

void UITableView::AddDataAt(int index, const Value& data) {
    Insert(index, data, nullptr);
}

void UITableView::AddDataAt(int index, const Value& data, const std::string& identifier) {
    Insert(index, data, &identifier);
}

// An index equal to the count appends. A null identifier selects the default template.
void UITableView::Insert(int index, const Value& data, const std::string* identifier) {
    if (index < 0 || index > dataCount()) {
        return;
    }
    Data item;
    item.ident = identifier != nullptr ? *identifier : DefaultIdentifier();
    item.userData = data;
    m_Datas.insert(m_Datas.begin() + index, std::move(item));
    ++m_DataVersion;
    // The item is already in, so this is false exactly for an append, where no index moves.
    // Inserting at 2 turns a selection of {1, 3} into {1, 4}, and the cell showing item 2 now
    // refers to item 3.
    if (index != dataCount() - 1) {
        for (int& selected : m_SelectedIndices) {
            if (selected >= index) {
                ++selected;
            }
        }
        for (const CellRef& ref : m_ActiveCells) {
            if (UITableViewCell* cell = ref.TryGet(); cell != nullptr && cell->dataIndex >= index) {
                ++cell->dataIndex;
            }
        }
    }
    MarkDirty();
}

// The closing MarkDirty makes even an empty list cause a rebuild.
void UITableView::AddDataList(const std::vector<Value>& dataList) {
    for (const Value& v : dataList) {
        AddData(v);
    }
    MarkDirty();
}

void UITableView::AddDataList(const std::vector<Value>& dataList, const std::string& identifier) {
    for (const Value& v : dataList) {
        AddData(v, identifier);
    }
    MarkDirty();
}

// Without an identifier the item goes back to the default template, even if it was added with
// another one.
void UITableView::SetDataAt(int index, const Value& newData) {
    if (index < 0 || index >= dataCount()) {
        return;
    }
    SetDataAt(index, newData, DefaultIdentifier());
}

// Replaces payload and identifier in place. The item's state, its selection and all indices stay
// as they were.
void UITableView::SetDataAt(int index, const Value& newData, const std::string& identifier) {
    if (index < 0 || index >= dataCount()) {
        return;
    }
    Data& item = m_Datas[static_cast<std::size_t>(index)];
    item.userData = newData;
    item.ident = identifier;
    item.dirty = true;
    ++m_DataVersion;
    MarkDirty();
}

// An unknown item gives -1 from FindData, which the range check in SetDataAt drops. Among equal
// items the first is replaced.
void UITableView::SetData(const Value& oldData, const Value& newData) {
    SetDataAt(FindData(oldData), newData);
}

void UITableView::SetData(const Value& oldData, const Value& newData,
                          const std::string& identifier) {
    SetDataAt(FindData(oldData), newData, identifier);
}

void UITableView::RemoveDataAt(int dataIndex) {
    if (dataIndex < 0 || dataIndex >= dataCount()) {
        return;
    }
    m_Datas.erase(m_Datas.begin() + dataIndex);
    ++m_DataVersion;
    // The removed index must go before the others shift. Removing item 2 from {2, 3, 5} leaves {3,
    // 5}, then {2, 4}; shifting first would turn 3 into 2 and erase it as well.
    std::erase(m_SelectedIndices, dataIndex);
    for (int& selected : m_SelectedIndices) {
        if (selected > dataIndex) {
            --selected;
        }
    }
    // Runs from the end so that a cell leaving the vector during Recycle moves only entries
    // already visited.
    for (std::size_t i = m_ActiveCells.size(); i-- > 0;) {
        UITableViewCell* cell = m_ActiveCells[i].TryGet();
        if (cell == nullptr) {
            continue;
        }
        if (cell->dataIndex == dataIndex) {
            Recycle(*cell);
        } else if (cell->dataIndex > dataIndex) {
            --cell->dataIndex;
        }
    }
    MarkDirty();
}

void UITableView::RemoveData(const Value& data) {
    RemoveDataAt(FindData(data));
}

// UpdateData restores m_ScrollPosition, so keeping it lets a caller clear and refill the list
// before the next rebuild without losing its place, within the new content's limits.
void UITableView::Clear(bool keepPosition) {
    KillTweens(false);
    m_Datas.clear();
    m_SelectedIndices.clear();
    ++m_DataVersion;
    RecycleAll();
    m_ActiveCellsStartIndex = -1;
    m_ActiveCellsEndIndex = -1;
    MarkDirty();
    if (!keepPosition) {
        m_ScrollPosition = 0;
    }
}

int UITableView::FindData(const Value& data) const {
    for (std::size_t i = 0; i < m_Datas.size(); ++i) {
        if (m_Datas[i].userData == data) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The pointer leads into m_Datas, so adding or removing items can invalidate it.
const UITableView::Data* UITableView::DataRecordAt(int dataIndex) const {
    if (dataIndex < 0 || dataIndex >= dataCount()) {
        return nullptr;
    }
    return &m_Datas[static_cast<std::size_t>(dataIndex)];
}

// An index out of range gives a default Value, just as an item holding a default Value would.
Orrin::Value UITableView::GetDataAt(int dataIndex) const {
    const Data* item = DataRecordAt(dataIndex);
    return item != nullptr ? item->userData : Value();
}

Orrin::Value UITableView::GetData(const UITableViewCell* cell) const {
    return cell != nullptr ? GetDataAt(cell->dataIndex) : Value();
}

// Items that have a cell are searched first. If equal items sit at 1 and 9 and only 9 has a cell,
// the result is 9, whereas FindData alone would give 1.
int UITableView::GetDataIndex(const Value& data) const {
    if (UITableViewCell* cell = GetCell(data)) {
        return cell->dataIndex;
    }
    return FindData(data);
}

int UITableView::GetDataIndex(const UITableViewCell* cell) const {
    return cell != nullptr ? cell->dataIndex : -1;
}

// Compares through each cell's dataIndex, so it finds only items that currently have an active
// cell and gives null for the rest.
UITableViewCell* UITableView::GetCell(const Value& data) const {
    for (const CellRef& ref : m_ActiveCells) {
        UITableViewCell* cell = ref.TryGet();
        if (cell != nullptr) {
            const Data* item = DataRecordAt(cell->dataIndex);
            if (item != nullptr && item->userData == data) {
                return cell;
            }
        }
    }
    return nullptr;
}

UITableViewCell* UITableView::GetCellAt(int dataIndex) const {
    for (const CellRef& ref : m_ActiveCells) {
        UITableViewCell* cell = ref.TryGet();
        if (cell != nullptr && cell->dataIndex == dataIndex) {
            return cell;
        }
    }
    return nullptr;
}

// Skipped while the data is dirty, since the coming rebuild sets the cells up anew. ForceRefresh
// goes ahead regardless.
void UITableView::Refresh() {
    if (m_DataDirty || onCellInit.empty()) {
        return;
    }
    RaiseRefresh();
}

void UITableView::ForceRefresh() {
    RaiseRefresh();
}

void UITableView::RaiseRefresh() {
    const auto& event = useRefreshEvent ? onCellRefresh : onCellInit;
    if (event.empty()) {
        return;
    }
    std::uint64_t version = m_DataVersion;
    for (std::size_t i = 0; i < m_ActiveCells.size(); ++i) {
        // The Ref is copied and the size read again on each turn, because a handler may change
        // m_ActiveCells during the call.
        CellRef ref = m_ActiveCells[i];
        UITableViewCell* cell = ref.TryGet();
        if (cell == nullptr) {
            continue;
        }
        event.Raise(this, cell, GetDataAt(cell->dataIndex));
        if (m_DataVersion != version) {
            return;  // the cells are rebuilt for the changed items anyway
        }
    }
}

void UITableView::RecycleCell(UITableViewCell* cell) {
    if (cell != nullptr) {
        Recycle(*cell);
    }
}

void UITableView::setScrollPosition(float value) {
    // NaN would fail both comparisons of the clamp below and end up stored as the position.
    if (!std::isfinite(value)) {
        return;
    }
    float r =
        value < 0 ? 0.0f : (value > m_StoredMaxScrollPosition ? m_StoredMaxScrollPosition : value);
    m_ScrollPosition = r;
    bool vertical = m_Direction == Direction::Vertical;
    // The normalized position runs from 1 at the top to 0 at the bottom on a vertical table, hence
    // the flip. With a maximum of 400, position 100 gives 0.25 horizontally and 0.75 vertically. A
    // maximum of exactly 0 enters neither branch, which also avoids dividing by it.
    if (m_StoredMaxScrollPosition > 0) {
        float n = r / m_StoredMaxScrollPosition;
        setNormalizedPosition(vertical ? 1.0f - n : n);
    } else if (m_StoredMaxScrollPosition < 0) {
        // A content shorter than the viewport rests at its start.
        setNormalizedPosition(vertical ? 1.0f : 0.0f);
    }
}

}  // namespace Dorva
