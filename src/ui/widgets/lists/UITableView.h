#pragma once
// The virtualised list and grid that screens are built from. It holds an ordered list of items
// (a script payload, the identifier of the cell template that shows it, and a selection
// state), lays them out in lines of up to `m_MaxPerLine` cells along its scroll axis, creates
// only the cells that meet the viewport and reuses cells that scroll out for items of the same
// identifier. It can repeat its items endlessly (`m_Loop`).
//
// Data operations never rebuild at once: they mark the data dirty, and the table rebuilds in
// its update step, every frame, and from `UpdateByData`, which the program runs right after the
// scripts' frame so that items a script adds have their cells before the frame is drawn. A
// handler that changes the data while the table walks it (a cell's init handler adding or
// clearing items) stops that walk; the table rebuilds again before the frame is drawn.
//
// Out-of-range indices are ignored everywhere (queries give null, -1 or false). An item whose
// identifier names no template is laid out empty and gets no cell; it is logged once a rebuild.
#include "base/Callback.h"
#include "base/Value.h"
#include "base/math/Rect.h"
#include "host/object/RectTransform.h"
#include "host/text/LinkMarkup.h"
#include "host/ui/LayoutGroup.h"
#include "ui/widgets/lists/UIScroller.h"
#include "ui/widgets/lists/UITableViewCell.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Orrin {
class TextLabel;
}

namespace Dorva {

class UITableView : public UIScroller, public Orrin::IPointerClickHandler {
    ORRIN_OBJECT(UITableView, UIScroller)
public:
    static void Describe(Orrin::Fields<UITableView>& fields);
    using Value = Orrin::Value;
    using Vector2 = Orrin::Vector2;
    using SceneObject = Orrin::SceneObject;

    using Padding = Orrin::RectOffset;

    /// One item, copied in and out of the list.
    struct Data {
        bool dirty = true;
        /// x = left edge and y = top edge relative to the cell's pivot, then width and height.
        Orrin::Rect rect;
        std::string ident;
        Value userData;
        UITableViewCell::State state = UITableViewCell::State::Normal;
    };

    struct OnCellEvent : Orrin::Callback<OnCellEvent, void(UITableView*, UITableViewCell*, Value)> {
        using Callback::Callback;
    };
    struct OnCellTouchEvent : Orrin::Callback<OnCellTouchEvent, void(UITableView*, UITableViewCell*,
                                                                     SceneObject*, Value)> {
        using Callback::Callback;
    };
    struct OnDataEvent : Orrin::Callback<OnDataEvent, void(UITableView*, Value)> {
        using Callback::Callback;
    };
    struct OnSelectionChanged : Orrin::Callback<OnSelectionChanged, void(UITableView*)> {
        using Callback::Callback;
    };
    struct OnSnapCompleted : Orrin::Callback<OnSnapCompleted, void(UITableView*, int)> {
        using Callback::Callback;
    };
    struct OnCellTextLink
        : Orrin::Callback<OnCellTextLink, void(UITableView*, UITableViewCell*, Value,
                                               Orrin::TextLabel*, Orrin::LinkInfo, Vector2)> {
        using Callback::Callback;
    };
    struct OnBeginDragEvent : Orrin::Callback<OnBeginDragEvent, void(UITableView*, int, Vector2)> {
        using Callback::Callback;
    };
    struct OnEndDragEvent
        : Orrin::Callback<OnEndDragEvent, void(UITableView*, int dragDirection, Vector2 delta)> {
        using Callback::Callback;
    };

    UITableView() = default;
    ~UITableView() override;

    Orrin::Event<OnCellEvent> onCellInit;
    Orrin::Event<OnCellEvent> onCellRefresh;
    /// Accepted for scripts that set it; never raised.
    Orrin::Event<OnCellEvent> onCellShown;
    Orrin::Event<OnCellEvent> onCellStateChanged;
    Orrin::Event<OnCellTouchEvent> onCellClick;
    Orrin::Event<OnCellTouchEvent> onCellPress;
    Orrin::Event<OnCellTouchEvent> onCellPointerUp;
    Orrin::Event<OnCellTouchEvent> onCellDelayPress;
    Orrin::Event<OnCellTouchEvent> onCellLongPress;
    Orrin::Event<OnDataEvent> onSelected;
    Orrin::Event<OnDataEvent> onDeselected;
    Orrin::Event<OnSelectionChanged> onSelectionChanged;
    Orrin::Event<OnSnapCompleted> onSnapCompleted;
    Orrin::Event<OnCellTextLink> onCellTextLink;
    Orrin::Event<OnBeginDragEvent> onBeginDragEvent;
    Orrin::Event<OnEndDragEvent> onEndDragEvent;

    std::vector<Orrin::Ref<UITableViewCell>> m_CellList;
    /// Anchor code 0-8: row = code / 3 (top, middle, bottom), column = code % 3.
    int m_Alignment = 0;
    int m_ChildAlignment = 0;
    Padding m_Padding;
    Vector2 m_Spacing;
    int m_MaxPerLine = 1;
    bool m_Cancelable = false;
    int m_MaxSelection = 1;
    bool useRefreshEvent = false;
    float horOffset = 0.0f;
    bool m_Snapping = false;
    bool m_SnapCellCenter = false;
    float m_SnapVelocityThreshold = 5.0f;
    bool m_Loop = false;
    int m_DelayFrames = 0;
    Orrin::Ref<Orrin::RectTransform> m_Container;
    Orrin::Ref<Orrin::RectTransform> m_RecycledContainer;
    bool IsMaxPage = false;
    float m_LongPressDelay = 0.5f;
    float m_LongPressInterval = 0.2f;
    bool m_updateInCurrent = true;

    // ---- Data ----------------------------------------------------------------------------
    void AddData(const Value& data);
    void AddData(const Value& data, const std::string& identifier);
    void AddDataAt(int index, const Value& data);
    void AddDataAt(int index, const Value& data, const std::string& identifier);
    void AddDataList(const std::vector<Value>& dataList);
    void AddDataList(const std::vector<Value>& dataList, const std::string& identifier);
    void SetDataAt(int index, const Value& newData);
    void SetDataAt(int index, const Value& newData, const std::string& identifier);
    void SetData(const Value& oldData, const Value& newData);
    void SetData(const Value& oldData, const Value& newData, const std::string& identifier);
    void RemoveDataAt(int dataIndex);
    void RemoveData(const Value& data);
    void Clear(bool keepPosition);

    Value GetDataAt(int dataIndex) const;
    Value GetData(const UITableViewCell* cell) const;
    int GetDataIndex(const Value& data) const;
    int GetDataIndex(const UITableViewCell* cell) const;
    UITableViewCell* GetCell(const Value& data) const;
    UITableViewCell* GetCellAt(int dataIndex) const;
    int dataCount() const { return static_cast<int>(m_Datas.size()); }
    const Data* DataRecordAt(int dataIndex) const;

    void Refresh();
    void ForceRefresh();
    void RecycleCell(UITableViewCell* cell);

    float scrollPosition() const { return m_ScrollPosition; }
    void setScrollPosition(float value);
    float scrollRectSize() const;
    float maxScrollPosition() const { return m_StoredMaxScrollPosition; }
    int alignment() const { return m_Alignment; }
    void setAlignment(int value) { m_Alignment = value; }
    bool cancelable() const { return m_Cancelable; }
    void setCancelable(bool value) { m_Cancelable = value; }
    bool DissableDrag() const { return m_DissableDrag; }
    void setDissableDrag(bool value) { m_DissableDrag = value; }

    /// The per-frame pass over the enabled tables with dirty data.
    static void UpdateByData();

    // ---- Selection and states --------------------------------------------------------------
    int maxSelection() const { return m_MaxSelection; }
    /// Ignores negative values.
    void setMaxSelection(int value);
    void SetSelectAt(int dataIndex, bool selected, bool fireEvent = true);
    void SetSelect(const Value& data, bool selected, bool fireEvent = true);
    void SetDisableAt(int dataIndex, bool disabled, bool fireEvent = true);
    void SetDisable(const Value& data, bool disabled, bool fireEvent = true);
    bool IsSelected(int dataIndex) const;
    bool IsDisabled(int dataIndex) const;
    bool IsDimmed(int dataIndex) const;
    bool CheckDataState(int dataIndex, UITableViewCell::State state) const;
    int selectedCount() const { return static_cast<int>(m_SelectedIndices.size()); }
    int selectedIndex() const { return m_SelectedIndices.empty() ? -1 : m_SelectedIndices[0]; }
    Value selectedItem() const;
    std::vector<int> selectedIndices() const { return m_SelectedIndices; }
    std::vector<Value> selectedItems() const;
    void SetLongPressInterval(float time) { m_LongPressInterval = time; }

    // ---- Jumps -------------------------------------------------------------------------------
    void JumpTo(int dataIndex, float interval = 0.0f);
    void JumpToPosition(float position, float interval = 0.0f);

    // ---- Input --------------------------------------------------------------------------------
    void OnInitializePotentialDrag(Orrin::PointerEventData& eventData) override;
    void OnBeginDrag(Orrin::PointerEventData& eventData) override;
    void OnDrag(Orrin::PointerEventData& eventData) override;
    void OnEndDrag(Orrin::PointerEventData& eventData) override;
    void OnScroll(Orrin::PointerEventData& eventData) override;
    void OnPointerClick(Orrin::PointerEventData& eventData) override;
    /// From the cell triggers.
    void HandleClick(UITableViewCell* cell, SceneObject* target, bool updateSelection);
    void HandlePress(bool pressed, UITableViewCell* cell, SceneObject* target);
    /// From a cell's link helpers.
    void HandleTextLink(UITableViewCell* cell, Orrin::TextLabel* text, const Orrin::LinkInfo& link,
                        Vector2 position);

    // ---- Layout, read by the curved tables and tests ------------------------------------
    struct Span {
        float offset = 0.0f;
        float size = 0.0f;
    };
    int cellCount() const { return m_CellCount; }
    int lineCount() const { return m_LineCount; }
    const std::vector<Span>& rowRects() const { return m_RowRects; }
    const std::vector<Span>& colRects() const { return m_ColRects; }
    const std::vector<Orrin::Ref<UITableViewCell>>& activeCells() const { return m_ActiveCells; }
    int recycledCount() const { return static_cast<int>(m_RecycledCells.size()); }
    int activeCellsStartIndex() const { return m_ActiveCellsStartIndex; }
    int activeCellsEndIndex() const { return m_ActiveCellsEndIndex; }
    bool dataDirty() const { return m_DataDirty; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void AfterFrame(bool applyMovement) override;
    void OnPositionChanged(float val) override;
    void OnInertiaEnd() override;
    /// After a cell was placed for an item and its init handlers ran; subclasses move it.
    virtual void CellPlaced(UITableViewCell& cell) {}

    /// The update step: rebuild when dirty, then a pending jump.
    void UpdateData();
    float viewportLength() const;
    Vector2 viewportSize() const;

private:
    using CellRef = Orrin::Ref<UITableViewCell>;

    void MarkDirty();
    void Insert(int index, const Value& data, const std::string* identifier);
    const std::string& DefaultIdentifier() const;
    int FindData(const Value& data) const;
    void RaiseRefresh();

    // Layout.
    void LayoutFor(int cells, bool reset);
    void Widen(int cell, const Orrin::Rect& rect);
    void CalculateCellSizes();
    Orrin::Rect MeasureItem(int index);
    void CalculateOffsets(Vector2& contentSize);
    void SizeContainer();
    std::vector<Span>& axisRects();
    const std::vector<Span>& axisRects() const;
    int FindLine(float p) const;
    void ComputeActiveCells();
    void AddCell(int cellIndex, int dataIndex);
    UITableViewCell* DequeueOrCreate(int dataIndex, bool reparent = true);
    void Recycle(UITableViewCell& cell, bool reparent = true);
    void RecycleAll();
    /// Moves the recycled cells that are still under the container out of sight.
    void ParkRecycled();
    void MakeContainers();

    // Interaction.
    void ShowState(UITableViewCell* cell, UITableViewCell::State state, bool fireEvent);
    void SetItemState(int dataIndex, UITableViewCell::State state, bool fireEvent);
    void ToggleSelection(int dataIndex, bool fireEvent, bool force);
    void ShowAllStates();
    bool IsSelectedIndex(int dataIndex) const;
    float PositionForLine(int line) const;
    void TrySnap();
    void EndReport();
    void PerformJump();
    void CancelPressTimer();
    void KillTweens(bool complete);
    bool IsTweening() const;
    void TweenTo(float endValue, float duration, int reportLine, bool report);

    bool m_DissableDrag = false;
    std::unordered_map<std::string, Orrin::Ref<UITableViewCell>> m_CellPrefabs;
    std::unordered_map<std::string, Orrin::Rect> m_CellPrefabBounds;
    Vector2 m_SnapOffset;
    Vector2 m_LayoutOffset;
    std::vector<Data> m_Datas;
    std::vector<CellRef> m_ActiveCells;
    std::vector<CellRef> m_RecycledCells;
    int m_ActiveCellsStartIndex = -1;
    int m_ActiveCellsEndIndex = -1;
    float m_ScrollPosition = 0.0f;
    std::vector<int> m_SelectedIndices;
    bool m_DataDirty = false;
    int m_JumpToIndex = -1;
    float m_JumpToPosition = -1.0f;
    float m_JumpToInterval = 0.0f;
    int m_LongPressHandle = 0;
    float m_StoredScrollRectSize = 0.0f;
    float m_StoredMaxScrollPosition = 0.0f;
    int m_CellCount = 0;
    int m_LineCount = 0;
    std::vector<Span> m_RowRects;
    std::vector<Span> m_ColRects;
    float m_LoopPosition = 0.0f;
    float m_LoopFirstJumpTrigger = 0.0f;
    float m_LoopLastJumpTrigger = 0.0f;
    bool m_ScrollRectSizeChanged = false;
    bool m_InRegistry = false;
    /// Counts structural changes of the items, so that a walk raising events can tell that a
    /// handler changed them under it.
    std::uint64_t m_DataVersion = 0;
    // The press timer's actions, made once so that a press allocates nothing.
    Orrin::Action m_DelayedPress;
    Orrin::Action m_RepeatPress;
    Orrin::Ref<UITableViewCell> m_PressCell;
    Orrin::Ref<SceneObject> m_PressTarget;
    Value m_PressData;
    /// The table as the target of its snap and jump tweens.
    Value m_TweenTarget;
    bool m_SnapReported = false;
    bool m_MissingLogged = false;
};

}  // namespace Dorva
