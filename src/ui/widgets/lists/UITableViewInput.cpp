// The interactive half of the table: item states and the selection, cell clicks and presses
// with the press timer, snapping, jumps, and drags handed to an enclosing list.
#include "core/scheduling/Scheduler.h"
#include "host/object/SceneObject.h"
#include "host/ui/PointerEventData.h"
#include "ui/widgets/lists/UITableView.h"
#include "ui/widgets/tweening/DorvaTween.h"
#include "ui/widgets/tweening/Tweener.h"

#include <algorithm>
#include <cmath>

namespace Dorva {

using State = UITableViewCell::State;

namespace {

/// A snap to where the position already is would only report again.
constexpr float kSnapTolerance = 0.01f;

// Gives the scroller on the object set as this table's parent, or null when there is no such
// object or it has no scroller. The drag and scroll handlers below pass their events on to it when
// it exists.
UIScroller* ParentScroller(const UIScroller& self) {
    Orrin::SceneObject* parent = self.tableViewParent();
    return parent != nullptr ? parent->GetComponent<UIScroller>() : nullptr;
}

}  // namespace

// ---- States and selection ------------------------------------------------------------------

void UITableView::ShowState(UITableViewCell* cell, State state, bool fireEvent) {
    if (cell == nullptr) {
        return;
    }
    // At a limit of two or more that is used up, items that can't be added look dimmed. The item's
    // record stays Normal, so the dimming goes when the cell is shown again below the limit. With
    // a limit of 3 and 3 selected, a Normal item shows as Dimmed.
    if (state == State::Normal && m_MaxSelection >= 2 && selectedCount() >= m_MaxSelection) {
        state = State::Dimmed;
    }
    // A cell that already shows the state raises no event, which lets ShowAllStates run over all
    // active cells and report just the changes.
    if (cell->state() == state) {
        return;
    }
    cell->setState(state);
    if (fireEvent) {
        onCellStateChanged.Raise(this, cell, GetDataAt(cell->dataIndex));
    }
}

void UITableView::SetItemState(int dataIndex, State state, bool fireEvent) {
    if (dataIndex < 0 || dataIndex >= dataCount()) {
        return;
    }
    // The record holds the state also for an item without a cell; AddCell shows it when the item
    // comes into view.
    m_Datas[static_cast<std::size_t>(dataIndex)].state = state;
    ShowState(GetCellAt(dataIndex), state, fireEvent);
}

void UITableView::ShowAllStates() {
    // ShowState raises events whose handlers may change the list, so the size is read on each
    // round and the reference is copied out before use.
    for (std::size_t i = 0; i < m_ActiveCells.size(); ++i) {
        CellRef ref = m_ActiveCells[i];
        if (UITableViewCell* cell = ref.TryGet()) {
            if (const Data* item = DataRecordAt(cell->dataIndex)) {
                ShowState(cell, item->state, true);
            }
        }
    }
}

// Brings m_SelectedIndices up to date first and shows states and raises events afterwards, so
// ShowState and the handlers see the new count. With a limit of 1 and item 2 selected, toggling
// item 5 sets the list to 5, then reports 2 as deselected, 5 as selected, and last the changed
// selection.
void UITableView::ToggleSelection(int i, bool fireEvent, bool force) {
    if (i < 0 || i >= dataCount()) {
        return;
    }
    int before = selectedCount();
    std::vector<int> deselect;
    int select = -1;
    auto at = std::find(m_SelectedIndices.begin(), m_SelectedIndices.end(), i);
    if (at == m_SelectedIndices.end()) {
        // Holds for forced calls too: a disabled item has to be enabled before it can be selected.
        if (m_Datas[static_cast<std::size_t>(i)].state == State::Disabled) {
            return;
        }
        if (m_MaxSelection == 1) {
            // Every earlier selection goes, also those kept from a higher limit.
            deselect = m_SelectedIndices;
            m_SelectedIndices.assign(1, i);
        } else if (m_MaxSelection >= 2 && before >= m_MaxSelection) {
            // A full multiple selection refuses the new item rather than drop an older one. A
            // limit of 0 takes neither this branch nor the one above and lets the selection grow
            // freely.
            return;
        } else {
            m_SelectedIndices.push_back(i);
        }
        select = i;
    } else {
        // With a limit of 1 and m_Cancelable off, a click on the selected item leaves it selected.
        // SetSelectAt passes force to get past this.
        if (!force && !m_Cancelable && m_MaxSelection == 1) {
            return;
        }
        m_SelectedIndices.erase(at);
        deselect.push_back(i);
    }
    for (int d : deselect) {
        SetItemState(d, State::Normal, true);
        if (fireEvent) {
            onDeselected.Raise(this, GetDataAt(d));
        }
    }
    if (select >= 0) {
        SetItemState(select, State::Selected, true);
        if (fireEvent) {
            onSelected.Raise(this, GetDataAt(select));
        }
    }
    if (deselect.empty() && select < 0) {
        return;
    }
    int after = selectedCount();
    // The look of the other items changes just when the count crosses the limit. With a limit of
    // 3, going from 2 to 3 dims them and from 3 to 2 undims them, while 1 to 2 needs no pass over
    // the cells.
    if (m_MaxSelection > 1 && (after < m_MaxSelection) != (before < m_MaxSelection)) {
        ShowAllStates();
    }
    if (fireEvent) {
        onSelectionChanged.Raise(this);
    }
}

void UITableView::setMaxSelection(int value) {
    // A negative limit is ignored and 0 means no limit. Lowering it doesn't trim the selection:
    // extra items stay selected until they are toggled, or replaced under a limit of 1.
    if (value >= 0) {
        m_MaxSelection = value;
    }
}

void UITableView::SetSelectAt(int dataIndex, bool selected, bool fireEvent) {
    // Leaving when the item is already as asked turns the toggle below into a set. The toggle may
    // still refuse a disabled item or a full selection.
    if (dataIndex < 0 || dataIndex >= dataCount() || IsSelectedIndex(dataIndex) == selected) {
        return;
    }
    ToggleSelection(dataIndex, fireEvent, true);
}

void UITableView::SetSelect(const Value& data, bool selected, bool fireEvent) {
    SetSelectAt(GetDataIndex(data), selected, fireEvent);
}

void UITableView::SetDisableAt(int dataIndex, bool disabled, bool fireEvent) {
    const Data* item = DataRecordAt(dataIndex);
    // A selected item is left as it is, since changing its state here would leave its index behind
    // in m_SelectedIndices.
    if (item == nullptr || item->state == State::Selected) {
        return;
    }
    State target = disabled ? State::Disabled : State::Normal;
    if (item->state != target) {
        SetItemState(dataIndex, target, fireEvent);
    }
}

void UITableView::SetDisable(const Value& data, bool disabled, bool fireEvent) {
    SetDisableAt(GetDataIndex(data), disabled, fireEvent);
}

bool UITableView::IsSelectedIndex(int dataIndex) const {
    return std::find(m_SelectedIndices.begin(), m_SelectedIndices.end(), dataIndex) !=
           m_SelectedIndices.end();
}

bool UITableView::CheckDataState(int dataIndex, State state) const {
    const Data* item = DataRecordAt(dataIndex);
    return item != nullptr && item->state == state;
}

// Reads the item's record, while IsSelectedIndex reads the index list. Inside ToggleSelection the
// list changes first, so the two can differ for a handler that runs in between.
bool UITableView::IsSelected(int dataIndex) const {
    return CheckDataState(dataIndex, State::Selected);
}

bool UITableView::IsDisabled(int dataIndex) const {
    return CheckDataState(dataIndex, State::Disabled);
}

// ShowState dims a cell without storing it in the record, so this repeats its condition. The two
// have to change together.
bool UITableView::IsDimmed(int dataIndex) const {
    return CheckDataState(dataIndex, State::Normal) && m_MaxSelection >= 2 &&
           selectedCount() >= m_MaxSelection;
}

Orrin::Value UITableView::selectedItem() const {
    // Indices are appended as items are selected, so the first one is the oldest selection still
    // held.
    return m_SelectedIndices.empty() ? Value() : GetDataAt(m_SelectedIndices[0]);
}

std::vector<Orrin::Value> UITableView::selectedItems() const {
    std::vector<Value> items;
    items.reserve(m_SelectedIndices.size());
    for (int i : m_SelectedIndices) {
        items.push_back(GetDataAt(i));
    }
    return items;
}

// ---- Cell input ----------------------------------------------------------------------------

void UITableView::HandleClick(UITableViewCell* cell, SceneObject* target, bool updateSelection) {
    // The click handlers may destroy the cell or cause it to be recycled. The Ref notices the
    // first and the active flag the second, and in both cases the selection stays untouched.
    Orrin::Ref<UITableViewCell> keep(cell);
    TrySnap();
    if (!onCellClick.empty()) {
        onCellClick.Raise(this, cell, target, GetData(cell));
    }
    cell = keep.TryGet();
    if (updateSelection && cell != nullptr && cell->active) {
        const Data* item = DataRecordAt(cell->dataIndex);
        if (item != nullptr && item->state != State::Disabled) {
            ToggleSelection(cell->dataIndex, true, false);
        }
    }
}

void UITableView::HandlePress(bool pressed, UITableViewCell* cell, SceneObject* target) {
    // Press and release both stop a running timer first, so at most one is pending.
    CancelPressTimer();
    if (!pressed) {
        // The press is forgotten before the event is raised, so a press begun by a handler isn't
        // wiped afterwards.
        m_PressCell = {};
        m_PressTarget = {};
        m_PressData = {};
        onCellPointerUp.Raise(this, cell, target, GetData(cell));
        return;
    }
    m_PressCell = Orrin::Ref<UITableViewCell>(cell);
    m_PressTarget = Orrin::Ref<SceneObject>(target);
    m_PressData = GetData(cell);
    // A handler may begin another press inside this call. The test for a nonzero handle below then
    // keeps that press's timer instead of overwriting its handle with a second one.
    onCellPress.Raise(this, cell, target, m_PressData);
    // The press handler may have ended the press: disabled the table, or released.
    if (!isActiveAndEnabled() || !m_PressCell || m_LongPressHandle != 0) {
        return;
    }
    // Without a listener for either delayed event no timer is started.
    if (!onCellDelayPress.empty() || !onCellLongPress.empty()) {
        m_LongPressHandle = Scheduler::Timeout(m_DelayedPress, m_LongPressDelay);
    }
}

void UITableView::CancelPressTimer() {
    if (m_LongPressHandle != 0) {
        Scheduler::Remove(m_LongPressHandle);
        m_LongPressHandle = 0;
    }
}

void UITableView::HandleTextLink(UITableViewCell* cell, Orrin::TextLabel* text,
                                 const Orrin::LinkInfo& link, Vector2 position) {
    if (onCellTextLink.empty()) {
        return;
    }
    onCellTextLink.Raise(this, cell, cell != nullptr ? GetDataAt(cell->dataIndex) : Value(), text,
                         link, position);
}

// ---- Tweens, snapping and jumps ------------------------------------------------------------

void UITableView::KillTweens(bool complete) {
    if (!m_TweenTarget.isNil()) {
        DorvaTween::Kill(m_TweenTarget, complete);
    }
}

bool UITableView::IsTweening() const {
    return !m_TweenTarget.isNil() && DorvaTween::IsTweening(m_TweenTarget);
}

// Moves the position over time through setScrollPosition. Both callbacks hold a Ref, because the
// tween may outlive the table. reportLine goes to onSnapCompleted at the end and is -1 for a jump
// to a plain position.
void UITableView::TweenTo(float endValue, float duration, int reportLine, bool report) {
    Orrin::Ref<UITableView> self(this);
    Tweening::Tweener* tween = DorvaTween::ToFloat(
        [self](float v) {
            if (UITableView* t = self.TryGet()) {
                t->setScrollPosition(v);
            }
        },
        m_ScrollPosition, endValue, duration);
    // This target is how KillTweens and IsTweening find the tween again.
    tween->SetTarget(m_TweenTarget);
    if (report) {
        tween->OnComplete([self, reportLine] {
            if (UITableView* t = self.TryGet()) {
                // Set before the event is raised, so the EndReport that comes when the movement
                // settles doesn't report it a second time.
                t->m_SnapReported = true;
                t->onSnapCompleted.Raise(t, reportLine);
            }
        });
    }
}

float UITableView::PositionForLine(int line) const {
    if (m_LineCount <= 0) {
        return 0.0f;  // no lines: the start
    }
    if (line < 0 || line >= m_LineCount) {
        line = 0;
    }
    const Span& s = axisRects()[static_cast<std::size_t>(line)];
    bool vertical = m_Direction == Direction::Vertical;
    // Lines sit behind the padding at the start: a snap that left it out would land on a
    // position that snaps again, line by line, to the start.
    float start = static_cast<float>(vertical ? m_Padding.top : m_Padding.left);
    if (!(m_Snapping && m_SnapCellCenter)) {
        return s.offset + start;
    }
    // Half the room left beside the line is taken off: offset 200, size 50 and a view of 300,
    // without padding or snap offset, give 200 - 125 = 75. For the first line of a table that
    // doesn't loop, the snap offset and padding cancel this out, so it is centred at position 0.
    return s.offset + (vertical ? m_SnapOffset.y : m_SnapOffset.x) + start -
           (viewportLength() - s.size) * 0.5f;
}

void UITableView::TrySnap() {
    // OnPositionChanged calls this too, so without the tween test a snap's own movement could
    // start further snaps.
    if (!m_Snapping || m_LineCount <= 0 || dragging() || IsTweening()) {
        return;
    }
    // Nothing snaps at or beyond either end. Written as a negation, the test also leaves on a NaN
    // position.
    if (!(m_ScrollPosition > 0 && m_ScrollPosition < m_StoredMaxScrollPosition)) {
        return;
    }
    // Still too fast: a later position change tries again once the movement has slowed down.
    if (std::abs(velocity()) > m_SnapVelocityThreshold) {
        return;
    }
    setVelocity(0);
    bool vertical = m_Direction == Direction::Vertical;
    // Converts to the space of the line offsets, which begin behind the padding: position 130 with
    // a padding of 10 gives 120. When centring, the middle of the view is looked up instead of its
    // start.
    float p = m_ScrollPosition - static_cast<float>(vertical ? m_Padding.top : m_Padding.left);
    if (m_SnapCellCenter) {
        p += viewportLength() * 0.5f - (vertical ? m_SnapOffset.y : m_SnapOffset.x);
    }
    int line = FindLine(p);
    const Span& s = axisRects()[static_cast<std::size_t>(line)];
    // Without centring, a position past a line's middle goes on to the next: for a line at 100
    // with size 50, 130 lies beyond 125. With centring, the line found under the middle is kept.
    if (p > s.offset + s.size * (m_SnapCellCenter ? 1.0f : 0.5f)) {
        // Past the middle of the last line stays on it rather than flying to the start.
        line = std::min(line + 1, m_LineCount - 1);
    }
    float target = PositionForLine(line);
    if (std::abs(target - m_ScrollPosition) <= kSnapTolerance) {
        return;  // already there: the snap that brought it here has reported
    }
    m_SnapReported = false;
    TweenTo(target, 0.2f, line, true);
}

void UITableView::EndReport() {
    if (m_SnapReported) {
        // The table's own snap or jump ended the movement and has reported it.
        m_SnapReported = false;
        return;
    }
    // Between the two ends of a snapping table the report is left to the completion of the snap's
    // tween.
    if (m_Snapping && !dragging() && m_ScrollPosition > 0 &&
        m_ScrollPosition < m_StoredMaxScrollPosition) {
        return;
    }
    if (m_ScrollPosition <= 0) {
        onSnapCompleted.Raise(this, 0);
    } else if (m_ScrollPosition >= m_StoredMaxScrollPosition && m_ActiveCellsEndIndex >= 0) {
        onSnapCompleted.Raise(this, m_ActiveCellsEndIndex);
    }
}

void UITableView::OnInertiaEnd() {
    EndReport();
}

// Records the request for PerformJump to carry out. Setting the position to -1 drops a pending
// jump of the other kind, so the latest request wins. An interval that isn't finite becomes 0, an
// immediate jump.
void UITableView::JumpTo(int dataIndex, float interval) {
    m_JumpToIndex = dataIndex;
    m_JumpToPosition = -1;
    m_JumpToInterval = std::isfinite(interval) ? interval : 0.0f;
}

void UITableView::JumpToPosition(float position, float interval) {
    // A position that isn't finite turns into -1, which PerformJump takes as no request.
    m_JumpToPosition = std::isfinite(position) ? position : -1.0f;
    m_JumpToIndex = -1;
    m_JumpToInterval = std::isfinite(interval) ? interval : 0.0f;
}

void UITableView::PerformJump() {
    float end = 0;
    int line = -1;
    if (m_JumpToIndex >= 0) {
        line = m_JumpToIndex / std::max(m_MaxPerLine, 1);
        end = PositionForLine(line);
        // Cleared before anything moves, so a jump requested by a handler during the movement
        // isn't lost.
        m_JumpToIndex = -1;
    } else if (m_JumpToPosition >= 0) {
        end = std::min(m_JumpToPosition, m_StoredMaxScrollPosition);
        m_JumpToPosition = -1;
    } else {
        return;
    }
    if (m_JumpToInterval > 0) {
        KillTweens(true);
        // Cleared after the kill, since a completion callback run by it would set the flag again.
        m_SnapReported = false;
        TweenTo(end, m_JumpToInterval, line, true);
    } else {
        // A snap still under way would carry the list back to where it was: it stops here.
        // An immediate jump reports nothing, also not when the movement it made settles.
        KillTweens(false);
        setScrollPosition(end);
        m_SnapReported = true;
    }
    // Called directly as well, so the cells fit the position even if setting it raised no change.
    ComputeActiveCells();
}

// ---- Pointer input -------------------------------------------------------------------------

void UITableView::OnInitializePotentialDrag(Orrin::PointerEventData& eventData) {
    if (m_DissableDrag) {
        return;
    }
    UIScroller::OnInitializePotentialDrag(eventData);
    // Touching the list stops a snap or jump where it is, so that it doesn't pull against the drag
    // that may follow.
    KillTweens(false);
    m_SnapReported = false;
    if (UIScroller* parent = ParentScroller(*this)) {
        parent->OnInitializePotentialDrag(eventData);
    }
}

void UITableView::OnBeginDrag(Orrin::PointerEventData& eventData) {
    if (m_DissableDrag) {
        return;
    }
    // Inside another scroller the whole drag belongs to that one: this list doesn't move and
    // raises no drag events of its own.
    if (UIScroller* parent = ParentScroller(*this)) {
        // Equal movement on both axes counts as vertical.
        m_BeginDragDirection = std::abs(eventData.delta.x) > std::abs(eventData.delta.y)
                                   ? Direction::Horizontal
                                   : Direction::Vertical;
        parent->OnBeginDrag(eventData);
        return;
    }
    UIScroller::OnBeginDrag(eventData);
    onBeginDragEvent.Raise(this, static_cast<int>(m_BeginDragDirection), eventData.delta);
}

void UITableView::OnDrag(Orrin::PointerEventData& eventData) {
    if (m_DissableDrag) {
        return;
    }
    if (UIScroller* parent = ParentScroller(*this)) {
        parent->OnDrag(eventData);
        return;
    }
    UIScroller::OnDrag(eventData);
}

void UITableView::OnEndDrag(Orrin::PointerEventData& eventData) {
    // m_DissableDrag isn't tested here, so a drag begun before it was set still gets its end.
    if (UIScroller* parent = ParentScroller(*this)) {
        parent->OnEndDrag(eventData);
        return;
    }
    UIScroller::OnEndDrag(eventData);
    // The snap is tried first. EndReport then stays quiet between the ends of a snapping table and
    // reports when the drag stopped at an end.
    TrySnap();
    EndReport();
    onEndDragEvent.Raise(this, static_cast<int>(m_Direction), eventData.delta);
}

void UITableView::OnScroll(Orrin::PointerEventData& eventData) {
    if (UIScroller* parent = ParentScroller(*this)) {
        parent->OnScroll(eventData);
        return;
    }
    UIScroller::OnScroll(eventData);
}

void UITableView::OnPointerClick(Orrin::PointerEventData& eventData) {
    if (eventData.button == Orrin::InputButton::Left) {
        TrySnap();
    }
}

}  // namespace Dorva
