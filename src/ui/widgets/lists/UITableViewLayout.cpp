// The table view's cells, layout and position: which items are shown, where the lines lie,
// and the position that scripts and snapping read and set.
#include "host/object/RectTransform.h"
#include "host/object/SceneObject.h"
#include "host/platform/Log.h"
#include "ui/widgets/lists/UITableView.h"
#include "ui/widgets/tweening/DorvaTween.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace Dorva {

using Orrin::Rect;
using Orrin::RectTransform;
using Orrin::Vector2;
using Orrin::Vector3;

namespace {

/// The box around the rects of `root` and everything below it, in `root`'s own space.
Rect BoxOf(Orrin::SceneObject& root) {
    // Corners go through world space into the root's space, so the scale and rotation of children
    // count.
    std::vector<RectTransform*> rects;
    root.GetComponentsInChildren(rects, true);
    bool any = false;
    Vector2 lo;
    Vector2 hi;
    for (RectTransform* r : rects) {
        for (const Vector3& corner : r->GetWorldCorners()) {
            Vector3 p = root.transform().InverseTransformPoint(corner);
            // The box starts from the first corner rather than from zero, or content lying from 10
            // to 30 would be measured as 0 to 30.
            if (!any) {
                lo = hi = {p.x, p.y};
                any = true;
            } else {
                lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
                hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
            }
        }
    }
    return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

}  // namespace

// ---- Cells ---------------------------------------------------------------------------------

UITableViewCell* UITableView::DequeueOrCreate(int dataIndex, bool reparent) {
    const Data* item = DataRecordAt(dataIndex);
    if (item == nullptr) {
        return nullptr;
    }
    // A recycled cell is a copy of its template, so it fits just the items with the same
    // identifier.
    for (std::size_t i = 0; i < m_RecycledCells.size(); ++i) {
        UITableViewCell* cell = m_RecycledCells[i].TryGet();
        if (cell != nullptr && cell->identifier == item->ident) {
            m_RecycledCells.erase(m_RecycledCells.begin() + static_cast<std::ptrdiff_t>(i));
            if (reparent && m_Container) {
                cell->transform().SetParent(m_Container.TryGet(), false);
            }
            return cell;
        }
    }
    // References to destroyed cells are swept out here, when no recycled cell fitted and a new
    // copy is needed.
    std::erase_if(m_RecycledCells, [](const CellRef& r) { return !r; });
    auto found = m_CellPrefabs.find(item->ident);
    UITableViewCell* prefab = found != m_CellPrefabs.end() ? found->second.TryGet() : nullptr;
    if (prefab == nullptr) {
        // Logged once per table, and the flag is shared with MeasureItem: both run for many items
        // and would flood the log.
        if (!m_MissingLogged) {
            m_MissingLogged = true;
            Orrin::Log::Warning("UITableView: no cell template \"" + item->ident + "\" in " +
                                sceneObject().name());
        }
        return nullptr;
    }
    Orrin::SceneObject& copy =
        Orrin::SceneObject::Copy(prefab->sceneObject(), m_Container.TryGet());
    copy.SetActive(true);
    auto* cell = copy.GetComponent<UITableViewCell>();
    if (cell == nullptr) {
        return nullptr;
    }
    // The cell's Start hands its table on to the triggers inside it, so the table has to be known
    // by then.
    cell->setTableView(this);
    auto* inner =
        static_cast<UIScroller*>(copy.GetComponentInChildren(UIScroller::StaticType(), true));
    if (inner != nullptr) {
        // A list nested in the cell learns which table encloses it; ParentScroller uses this to
        // pass drags outwards.
        inner->SetTableViewParent(&sceneObject());
    }
    return cell;
}

// Moves a cell from the active list to the recycled one. With reparent false it stays under its
// present parent until ParkRecycled moves it.
void UITableView::Recycle(UITableViewCell& cell, bool reparent) {
    for (std::size_t i = 0; i < m_ActiveCells.size(); ++i) {
        if (m_ActiveCells[i].TryGet() == &cell) {
            m_ActiveCells.erase(m_ActiveCells.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    m_RecycledCells.emplace_back(&cell);
    if (reparent && m_RecycledContainer) {
        cell.transform().SetParent(m_RecycledContainer.TryGet(), false);
    }
    cell.active = false;
}

void UITableView::RecycleAll() {
    // Recycle takes the cell off m_ActiveCells, which lets the loop end; a destroyed cell can't go
    // that way and is popped here.
    while (!m_ActiveCells.empty()) {
        UITableViewCell* cell = m_ActiveCells.back().TryGet();
        if (cell == nullptr) {
            m_ActiveCells.pop_back();
        } else {
            Recycle(*cell);
        }
    }
}

// ---- Layout --------------------------------------------------------------------------------

std::vector<UITableView::Span>& UITableView::axisRects() {
    // Gives the spans of the lines along the scroll direction; the other vector holds the slots
    // within a line.
    return m_Direction == Direction::Vertical ? m_RowRects : m_ColRects;
}

const std::vector<UITableView::Span>& UITableView::axisRects() const {
    return m_Direction == Direction::Vertical ? m_RowRects : m_ColRects;
}

void UITableView::LayoutFor(int cells, bool reset) {
    int perLine = std::max(m_MaxPerLine, 1);
    m_CellCount = cells;
    // Rounds up: 7 cells at 3 per line give (7 + 2) / 3 = 3 lines.
    m_LineCount = (cells + perLine - 1) / perLine;
    bool vertical = m_Direction == Direction::Vertical;
    auto grow = [reset](std::vector<Span>& spans, int needed) {
        // The vectors grow but don't shrink, so they may hold stale spans past the end. Loops have
        // to stop at m_LineCount, not at the vector's size.
        if (static_cast<int>(spans.size()) < needed) {
            spans.resize(static_cast<std::size_t>(needed));
        }
        // Widen can just enlarge a span, so old sizes have to be cleared before a fresh
        // measurement. Without reset the sizes found so far are kept, as the looping layout needs.
        if (reset) {
            std::fill_n(spans.begin(), needed, Span{});
        }
    };
    grow(vertical ? m_RowRects : m_ColRects, m_LineCount);
    grow(vertical ? m_ColRects : m_RowRects, perLine);
}

void UITableView::Widen(int cell, const Rect& rect) {
    int perLine = std::max(m_MaxPerLine, 1);
    auto line = static_cast<std::size_t>(cell / perLine);
    auto slot = static_cast<std::size_t>(cell % perLine);
    if (m_Direction == Direction::Vertical) {
        m_ColRects[slot].size = std::max(m_ColRects[slot].size, rect.width);
        m_RowRects[line].size = std::max(m_RowRects[line].size, rect.height);
    } else {
        m_ColRects[line].size = std::max(m_ColRects[line].size, rect.width);
        m_RowRects[slot].size = std::max(m_RowRects[slot].size, rect.height);
    }
}

void UITableView::CalculateCellSizes() {
    int n = dataCount();
    LayoutFor(n, true);
    std::uint64_t version = m_DataVersion;
    for (int i = 0; i < n; ++i) {
        Data& item = m_Datas[static_cast<std::size_t>(i)];
        // A changed scroll rect asks for the size of all items again, not just the dirty ones.
        if (item.dirty || m_ScrollRectSizeChanged) {
            Rect rect = MeasureItem(i);
            if (m_DataVersion != version) {
                return;  // a filling handler changed the items: the caller measures again
            }
            Data& measured = m_Datas[static_cast<std::size_t>(i)];
            measured.rect = rect;
            measured.dirty = false;
        }
        Widen(i, m_Datas[static_cast<std::size_t>(i)].rect);
    }
    m_ScrollRectSizeChanged = false;
    if (!m_Loop || n == 0) {
        return;  // an empty looping table has nothing to repeat
    }
    int perLine = std::max(m_MaxPerLine, 1);
    // A looping table has to end on a full line, or its copies wouldn't join up. k is the smallest
    // repeat that fills it: 4 items at 6 per line need k = 3, which is 12 cells in 2 lines. k =
    // perLine fits in any case, so the search ends there.
    if (perLine > 1 && n % perLine != 0) {
        int k = 2;
        while (k < perLine && (k * n) % perLine != 0) {
            ++k;
        }
        LayoutFor(k * n, false);
        for (int c = n; c < k * n; ++c) {
            Widen(c, m_Datas[static_cast<std::size_t>(c % n)].rect);
        }
    }
    int lines = m_LineCount;
    Vector2 content;
    CalculateOffsets(content);
    float total = m_Direction == Direction::Vertical ? content.y : content.x;
    float view = viewportLength();
    // Zero-size cells have no length to repeat over: three copies, as for a long content.
    int repeat =
        (total >= view || !(total > 0)) ? 3 : 3 * static_cast<int>(std::ceil(view / total));
    // The count is a multiple of three, so SizeContainer can start in the middle third with
    // content on both sides. Content of 100 in a view of 250 is repeated 3 * 3 = 9 times. Sizes
    // measured above are kept.
    LayoutFor(repeat * m_CellCount, false);
    std::vector<Span>& spans = axisRects();
    // The lines of the first copy are repeated for the others; slots are shared by all lines and
    // need no copy. SizeContainer works out the offsets afterwards.
    for (int r = 1; r < repeat; ++r) {
        std::copy_n(spans.begin(), lines, spans.begin() + r * lines);
    }
}

Rect UITableView::MeasureItem(int index) {
    // Copied, because the init handler below may change m_Datas while the name is still needed.
    const std::string ident = m_Datas[static_cast<std::size_t>(index)].ident;
    if (auto cached = m_CellPrefabBounds.find(ident); cached != m_CellPrefabBounds.end()) {
        const Rect& box = cached->second;
        // The cache keeps the plain box, while the result carries the top edge in y, which AddCell
        // places cells by: a box from -30 with height 50 gives 20.
        return {box.x, box.y + box.height, box.width, box.height};
    }
    auto found = m_CellPrefabs.find(ident);
    UITableViewCell* prefab = found != m_CellPrefabs.end() ? found->second.TryGet() : nullptr;
    if (prefab == nullptr) {
        if (!m_MissingLogged) {
            m_MissingLogged = true;
            Orrin::Log::Warning("UITableView: no cell template \"" + ident + "\" in " +
                                sceneObject().name());
        }
        return {};
    }
    Rect box;
    if (prefab->mode == UITableViewCell::Mode::Fixed) {
        box = BoxOf(prefab->sceneObject());
        m_CellPrefabBounds[ident] = box;
    } else if (!onCellInit.empty()) {
        UITableViewCell* cell = DequeueOrCreate(index);
        if (cell == nullptr) {
            return {};
        }
        Orrin::Ref<UITableViewCell> keep(cell);
        cell->dataIndex = index;
        onCellInit.Raise(this, cell, m_Datas[static_cast<std::size_t>(index)].userData);
        if (!keep) {
            return {};
        }
        box = BoxOf(cell->sceneObject());
        if (cell->mode == UITableViewCell::Mode::CalcOnce) {
            m_CellPrefabBounds[ident] = box;
        }
        // Back among the recycled cells, it can serve the next item with this identifier, so
        // measuring a long list doesn't need a copy per item.
        Recycle(*cell);
    }
    return {box.x, box.y + box.height, box.width, box.height};
}

void UITableView::CalculateOffsets(Vector2& contentSize) {
    bool vertical = m_Direction == Direction::Vertical;
    int perLine = std::max(m_MaxPerLine, 1);
    auto run = [](std::vector<Span>& spans, int count, float spacing) {
        float sum = 0;
        for (int i = 0; i < count; ++i) {
            Span& s = spans[static_cast<std::size_t>(i)];
            s.offset = sum;
            sum += s.size + spacing;
        }
        // The spacing after the last span is taken off again: sizes 50 and 50 with spacing 10 give
        // offsets 0 and 60 and a length of 110. An empty run stays 0 instead of turning negative.
        return sum != 0 ? sum - spacing : sum;
    };
    contentSize.x = run(m_ColRects, vertical ? perLine : m_LineCount, m_Spacing.x);
    contentSize.y = run(m_RowRects, vertical ? m_LineCount : perLine, m_Spacing.y);
}

// Turns the line sizes into offsets, the container's length, the scroll range, the alignment shift
// and, for a loop, the start position and wrap limits. The sizes have to be calculated before
// this.
void UITableView::SizeContainer() {
    Vector2 content;
    CalculateOffsets(content);
    bool vertical = m_Direction == Direction::Vertical;
    Vector2 size{content.x + static_cast<float>(m_Padding.left + m_Padding.right),
                 content.y + static_cast<float>(m_Padding.top + m_Padding.bottom)};
    m_SnapOffset = {0, 0};
    float view = viewportLength();
    std::vector<Span>& spans = axisRects();
    // Adds room at both ends so the first and last line can reach the middle. With a view of 300,
    // a first line of 100 and a top padding of 10, the offset is 90 and the line starts at 100,
    // centred. A looping table has no ends and needs none.
    if (m_SnapCellCenter && !m_Loop && m_LineCount > 0) {
        float first = spans[0].size;
        float last = spans[static_cast<std::size_t>(m_LineCount - 1)].size;
        if (vertical) {
            m_SnapOffset.y = (view - first) * 0.5f - static_cast<float>(m_Padding.top);
            size.y += m_SnapOffset.y + (view - last) * 0.5f - static_cast<float>(m_Padding.bottom);
        } else {
            m_SnapOffset.x = (view - first) * 0.5f - static_cast<float>(m_Padding.left);
            size.x += m_SnapOffset.x + (view - last) * 0.5f - static_cast<float>(m_Padding.right);
        }
    }
    if (RectTransform* container = m_Container.TryGet()) {
        Vector2 delta = container->sizeDelta();
        // Just the scroll axis is sized; the other keeps its present value.
        if (vertical) {
            delta.y = size.y;
        } else {
            delta.x = size.x;
        }
        container->setSizeDelta(delta);
    }
    // Negative when the content is shorter than the view. No position then lies between 0 and the
    // end, so TrySnap does nothing.
    m_StoredMaxScrollPosition = (vertical ? size.y : size.x) - view;
    m_LayoutOffset = {0, 0};
    Vector2 wh = viewportSize();
    if (vertical) {
        if (!m_Loop && size.y < wh.y) {
            // The alignment divided by 3 picks top, middle or bottom and its remainder left,
            // centre or right; half of that is the share of free room put in front. Alignment 4
            // gives 1 on both axes and so centres the content.
            m_LayoutOffset.y = (wh.y - size.y) * static_cast<float>(m_Alignment / 3) * 0.5f;
        }
        m_LayoutOffset.x = (wh.x - size.x) * static_cast<float>(m_Alignment % 3) * 0.5f;
    } else {
        if (!m_Loop && size.x < wh.x) {
            m_LayoutOffset.x = (wh.x - size.x) * static_cast<float>(m_Alignment % 3) * 0.5f;
        }
        m_LayoutOffset.y = (wh.y - size.y) * static_cast<float>(m_Alignment / 3) * 0.5f;
    }
    if (m_Loop && m_LineCount > 0) {
        int t = m_LineCount / 3;
        const Span& line = spans[static_cast<std::size_t>(t)];
        m_LoopPosition = line.offset;
        m_LoopFirstJumpTrigger = m_LoopPosition - view;
        m_LoopLastJumpTrigger =
            spans[static_cast<std::size_t>(std::min(2 * t, m_LineCount - 1))].offset;
        setScrollPosition(m_SnapCellCenter ? m_LoopPosition - (view - line.size) * 0.5f
                                           : m_LoopPosition);
    }
}

int UITableView::FindLine(float p) const {
    const std::vector<Span>& spans = axisRects();
    int lo = 0;
    int hi = std::max(m_LineCount - 1, 0);
    while (lo < hi) {
        int mid = (lo + hi) / 2;
        const Span& s = spans[static_cast<std::size_t>(mid)];
        if (p <= s.offset + s.size) {
            hi = mid;
        } else {
            lo = mid + 1;
        }
    }
    return lo;
}

void UITableView::ComputeActiveCells() {
    int n = dataCount();
    if (n == 0 || m_LineCount == 0) {
        return;
    }
    bool vertical = m_Direction == Direction::Vertical;
    // Brings the position into the space of the line offsets by taking off what AddCell puts in
    // front of them.
    float p = m_ScrollPosition - static_cast<float>(vertical ? m_Padding.top : m_Padding.left) -
              (vertical ? m_SnapOffset.y : m_SnapOffset.x);
    float view = viewportLength();
    const std::vector<Span>& spans = axisRects();
    int first = FindLine(p);
    int last = first;
    // A line that starts exactly at the end of the view isn't shown yet.
    while (last + 1 < m_LineCount && spans[static_cast<std::size_t>(last + 1)].offset < p + view) {
        ++last;
    }
    int perLine = std::max(m_MaxPerLine, 1);
    int start = first * perLine;
    int end = std::min(perLine * (last + 1) - 1, m_CellCount - 1);
    int oldStart = m_ActiveCellsStartIndex;
    int oldEnd = m_ActiveCellsEndIndex;
    // While the needed range lies inside the one already shown, nothing is done, and cells just
    // outside the view stay active until a new one has to enter. A negative start means that no
    // range is shown.
    if (oldStart >= 0 && start >= oldStart && end <= oldEnd) {
        return;
    }
    // Runs backwards, because both branches remove the entry at i and the later ones move up.
    for (std::size_t i = m_ActiveCells.size(); i-- > 0;) {
        UITableViewCell* cell = m_ActiveCells[i].TryGet();
        if (cell == nullptr) {
            m_ActiveCells.erase(m_ActiveCells.begin() + static_cast<std::ptrdiff_t>(i));
        } else if (cell->cellIndex < start || cell->cellIndex > end) {
            // Parked only after the entering cells took theirs: a cell that leaves at one end
            // and comes back at the other never changes parent or activation.
            Recycle(*cell, false);
        }
    }
    // Stored before cells are added: AddCell raises events, and a handler that scrolls may lead
    // back here and must compare with the new range.
    m_ActiveCellsStartIndex = start;
    m_ActiveCellsEndIndex = end;
    std::uint64_t version = m_DataVersion;
    for (int c = start; c <= end; ++c) {
        // Cells in both ranges are still in place: going from 3 to 11 to 6 to 14 adds just 12 to
        // 14.
        if (oldStart >= 0 && c >= oldStart && c <= oldEnd) {
            continue;
        }
        // In a loop the cell index runs on through the copies, and the remainder finds the item:
        // with 5 items, cell 12 shows item 2.
        AddCell(c, c % n);
        if (m_DataVersion != version) {
            break;  // a handler changed the items: the next rebuild shows them
        }
    }
    ParkRecycled();
}

void UITableView::ParkRecycled() {
    RectTransform* park = m_RecycledContainer.TryGet();
    if (park == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < m_RecycledCells.size(); ++i) {
        if (UITableViewCell* cell = m_RecycledCells[i].TryGet()) {
            cell->transform().SetParent(park, false);
        }
    }
}

void UITableView::AddCell(int cellIndex, int dataIndex) {
    UITableViewCell* cell = DequeueOrCreate(dataIndex);
    if (cell == nullptr) {
        return;
    }
    m_ActiveCells.emplace_back(cell);
    // Set before any event is raised, so the handlers can read which item the cell stands for.
    cell->dataIndex = dataIndex;
    cell->cellIndex = cellIndex;
    cell->active = true;
    Orrin::Ref<UITableViewCell> keep(cell);
    std::uint64_t version = m_DataVersion;
    ShowState(cell, m_Datas[static_cast<std::size_t>(dataIndex)].state, true);
    // A state handler may have destroyed the cell or changed the items, and then dataIndex may no
    // longer fit the data.
    if (!keep || m_DataVersion != version) {
        return;
    }
    if (m_Container) {
        cell->transform().SetParent(m_Container.TryGet(), false);
    }
    cell->transform().setLocalScale({1, 1, 1});
    bool vertical = m_Direction == Direction::Vertical;
    int perLine = std::max(m_MaxPerLine, 1);
    auto line = static_cast<std::size_t>(cellIndex / perLine);
    auto slot = static_cast<std::size_t>(cellIndex % perLine);
    const Span& col = vertical ? m_ColRects[slot] : m_ColRects[line];
    const Span& row = vertical ? m_RowRects[line] : m_RowRects[slot];
    const Rect& r = m_Datas[static_cast<std::size_t>(dataIndex)].rect;
    // The last term allows for an origin that isn't at the cell's left edge. With a column at 200
    // and a cell as wide as it, reaching from -50 to 50, x is 250 and the left edge lands on 200.
    float x = static_cast<float>(m_Padding.left) + m_LayoutOffset.x + m_SnapOffset.x + col.offset +
              (col.size - r.width) * static_cast<float>(m_ChildAlignment % 3) * 0.5f - r.x;
    // Lines run down while y points up, hence the minus. r.y is the top edge from MeasureItem: a
    // row at 120 and a top edge of 20 give -140, which puts the top at -120.
    float y = -(static_cast<float>(m_Padding.top) + m_LayoutOffset.y + m_SnapOffset.y + row.offset +
                (row.size - r.height) * static_cast<float>(m_ChildAlignment / 3) * 0.5f + r.y);
    Vector3 local = cell->transform().localPosition();
    auto* rect = dynamic_cast<RectTransform*>(&cell->transform());
    if (vertical) {
        local.y = y;
        // Differing anchors stretch the cell across the table, so its sideways position is left to
        // them.
        if (rect == nullptr || rect->anchorMin().x == rect->anchorMax().x) {
            local.x = x + static_cast<float>(cellIndex) * horOffset;
        }
    } else {
        local.x = x;
        if (rect == nullptr || rect->anchorMin().y == rect->anchorMax().y) {
            local.y = y;
        }
    }
    local.z = 0;
    cell->transform().setLocalPosition(local);
    // Comes after the placement, so a handler finds the cell at its position and may still adjust
    // it.
    onCellInit.Raise(this, cell, m_Datas[static_cast<std::size_t>(dataIndex)].userData);
    if (keep && m_DataVersion == version) {
        CellPlaced(*cell);
    }
}

// ---- Position ------------------------------------------------------------------------------

void UITableView::AfterFrame(bool applyMovement) {
    UIScroller::AfterFrame(applyMovement && !IsMaxPage);
}

void UITableView::OnPositionChanged(float val) {
    bool vertical = m_Direction == Direction::Vertical;
    // For a vertical table val is 1 at the top and 0 at the bottom, while the position grows
    // downwards: 0.75 over a range of 400 gives 100.
    m_ScrollPosition = m_StoredMaxScrollPosition * (vertical ? 1.0f - val : val);
    if (m_Loop) {
        float jump = m_ScrollPosition;
        bool wrap = false;
        // Both wraps move by the distance between equal lines, so the view shows the same items
        // afterwards. With a loop position of 400, a view of 300 and a last trigger of 800,
        // position 90 goes to 490 and 810 goes to 410.
        if (m_ScrollPosition < m_LoopFirstJumpTrigger) {
            jump = m_LoopPosition + m_ScrollPosition;
            wrap = true;
        } else if (m_ScrollPosition > m_LoopLastJumpTrigger) {
            jump = m_LoopPosition + (m_ScrollPosition - m_LoopLastJumpTrigger);
            wrap = true;
        }
        if (wrap) {
            // The speed is put back after the jump, so a fling carries on through the wrap
            // whatever setting the position does to it.
            float speed = velocity();
            setScrollPosition(jump);
            setVelocity(speed);
        }
    }
    TrySnap();
    // Cells are updated before the event, so listeners find those of the new position.
    ComputeActiveCells();
    onValueChanged.Raise(val);
}

}  // namespace Dorva
