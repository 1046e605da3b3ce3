#pragma once
// A pager: a scroller whose items each fill one page of the viewport's size. It reuses cells by
// identifier but keeps cells for at most three pages (the current one and its neighbours),
// always comes to rest on a whole page, turns the page on a quick short swipe, can wrap around
// (`m_Loop`: a copy of the last item before the first and of the first after the last), and
// inside another list hands over the drags that run across its own axis.
//
// Data operations mark the data dirty; the pager rebuilds in its own per-frame step. Indices
// out of range are ignored; a jump past the last item is ignored.
#include "base/Callback.h"
#include "base/Value.h"
#include "host/object/RectTransform.h"
#include "host/ui/LayoutGroup.h"
#include "ui/widgets/lists/UIScrollViewCell.h"
#include "ui/widgets/lists/UIScroller.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Dorva {

class UIScrollView : public UIScroller {
    ORRIN_OBJECT(UIScrollView, UIScroller)
public:
    static void Describe(Orrin::Fields<UIScrollView>& fields);
    using Value = Orrin::Value;
    using Vector2 = Orrin::Vector2;

    struct Data {
        std::string ident;
        Value userData;
        bool loop = false;
    };
    struct OnCellEvent
        : Orrin::Callback<OnCellEvent, void(UIScrollView*, UIScrollViewCell*, Value)> {
        using Callback::Callback;
    };
    struct OnCellTouchEvent
        : Orrin::Callback<OnCellTouchEvent,
                          void(UIScrollView*, UIScrollViewCell*, Orrin::SceneObject*, Value)> {
        using Callback::Callback;
    };
    struct OnSnapCompleted : Orrin::Callback<OnSnapCompleted, void(UIScrollView*, int)> {
        using Callback::Callback;
    };

    Orrin::Event<OnCellEvent> onCellInit;
    Orrin::Event<OnCellTouchEvent> onCellClick;
    /// Raised when a snap or a jump to another page starts, with `scrollIndex`.
    Orrin::Event<OnSnapCompleted> onSnapCompleted;

    std::vector<Orrin::Ref<UIScrollViewCell>> m_CellList;
    Orrin::RectOffset m_Padding;
    int m_DelayFrames = 1;
    bool m_Loop = false;
    bool exportable = false;

    void AddData(const Value& data);
    void AddData(const Value& data, const std::string& identifier);
    void AddDataAt(int index, const Value& data);
    void AddDataAt(int index, const Value& data, const std::string& identifier);
    void SetDataAt(int index, const Value& newData);
    void SetDataAt(int index, const Value& newData, const std::string& identifier);
    void SetData(const Value& oldData, const Value& newData);
    void SetData(const Value& oldData, const Value& newData, const std::string& identifier);
    void RemoveDataAt(int dataIndex);
    void RemoveData(const Value& data);
    void Clear(bool keepPosition);
    Value GetDataAt(int dataIndex) const;
    Value GetData(const UIScrollViewCell* cell) const;
    void JumpTo(int dataIndex, float interval = 0.0f);

    float scrollPosition() const { return m_ScrollPosition; }
    void setScrollPosition(float value);
    int scrollIndex() const;
    int dataCount() const { return static_cast<int>(m_Datas.size()); }
    bool isInAction() const { return m_isInAction; }
    void HandleClick(UIScrollViewCell* cell, Orrin::SceneObject* target);

    // Read by tests.
    int pageIndex() const { return m_ScrollIndex; }
    int activeCellCount() const { return static_cast<int>(m_ActiveCells.size()); }
    const std::vector<Orrin::Ref<UIScrollViewCell>>& activeCells() const { return m_ActiveCells; }

    void OnScroll(Orrin::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(Orrin::PointerEventData& eventData) override;
    void OnBeginDrag(Orrin::PointerEventData& eventData) override;
    void OnEndDrag(Orrin::PointerEventData& eventData) override;
    void OnDrag(Orrin::PointerEventData& eventData) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnPositionChanged(float val) override;

private:
    using CellRef = Orrin::Ref<UIScrollViewCell>;
    void Insert(int index, const Value& data, const std::string* identifier);
    const std::string& DefaultIdentifier() const;
    int FindData(const Value& data) const;
    float pageSize() const;
    int loopCount() const { return static_cast<int>(m_LoopDatas.size()); }
    void SizePages();
    void SizeContainer();
    void ComputeActiveCells();
    void AddCell(int page, int entry);
    UIScrollViewCell* TakeCell(const Data& entry);
    void Recycle(UIScrollViewCell& cell);
    void RecycleAll();
    void Snap(bool force);
    void LoopReset();
    void TweenTo(float end, float duration);
    void KillTweens(bool complete);
    bool IsTweening() const;
    bool CrossesAxis() const;
    UIScroller* ParentScroller() const;

    std::unordered_map<std::string, CellRef> m_CellPrefabs;
    Orrin::Ref<Orrin::RectTransform> m_Container;
    std::vector<Data> m_LoopDatas;
    std::vector<Data> m_Datas;
    std::vector<CellRef> m_ActiveCells;
    std::vector<CellRef> m_RecycledCells;
    int m_ActiveCellMaxIndex = 0;
    int m_ActiveCellsStartIndex = -1;
    int m_ActiveCellsEndIndex = -1;
    int m_DirectionAxis = 1;
    float m_CellScrollValue = 0.0f;
    float m_StoredMaxScrollPosition = 0.0f;
    Vector2 m_Rect;
    float m_ScrollPosition = 0.0f;
    float m_CachedPosition = 0.0f;
    int m_ScrollIndex = 0;
    bool m_isInAction = false;
    float m_OnBeginDragTime = 0.0f;
    Vector2 m_OnBeginDragPos;
    bool m_DataDirty = false;
    int m_JumpToIndex = -1;
    float m_JumpToInterval = 0.0f;
    Value m_TweenTarget;
};

}  // namespace Dorva
