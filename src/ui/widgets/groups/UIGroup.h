#pragma once
// A fixed group of cells laid out on a template (a row of tabs, a grid of slots). Cell i shows
// data item i through the script table "UIGroupRendererMgr"; clicks on the controls inside the
// cells come back here and move a selection of at most `m_MaxSelection` cells (0: no limit).
//
// Data is kept whether or not a cell exists for it; only existing cells are rendered.
#include "base/Callback.h"
#include "base/Value.h"
#include "host/object/ScriptComponent.h"
#include "lua/Stack.h"

#include <map>
#include <string>
#include <vector>

class UIGroupCell;

namespace Orrin {
template <class T>
class Fields;
}

class UIGroup : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UIGroup, Orrin::ScriptComponent)
public:
    struct OnClickDelegate
        : Orrin::Callback<OnClickDelegate,
                          void(UIGroup* group, UIGroupCell* cell, Orrin::SceneObject* target)> {
        using Callback::Callback;
    };
    struct DataChangeDelegate
        : Orrin::Callback<DataChangeDelegate,
                          void(UIGroup* group, UIGroupCell* cell, const Orrin::Value& data)> {
        using Callback::Callback;
    };
    struct OnSelectEvent : Orrin::Callback<OnSelectEvent, void(UIGroup* group, int position)> {
        using Callback::Callback;
    };

    static void Describe(Orrin::Fields<UIGroup>& fields);
    ~UIGroup() override;

    bool m_Cancelable = false;
    int m_MaxSelection = 1;
    std::vector<Orrin::Ref<Orrin::SceneObject>> m_Cells;
    std::vector<Orrin::Value> datas;
    std::string cellRender;
    std::map<const Orrin::SceneObject*, Orrin::Ref<UIGroupCell>> cellDiction;
    std::vector<int> m_Selections;
    bool enableClick = true;
    OnClickDelegate onClick;
    DataChangeDelegate onDataChange;
    OnSelectEvent onSelected;
    OnSelectEvent onDeselected;

    void ClearData();
    void AddData(const std::vector<Orrin::Value>& items);
    void AddData(const Orrin::Value& item);
    void AddDataList(const Lua::Table& table);
    /// Replaces an existing item; an index outside the items changes nothing.
    void SetData(int index, const Orrin::Value& item);
    void RefreshData();
    void RefreshData(UIGroupCell* cell, const Orrin::Value& data);
    int GetIndex(const UIGroupCell* cell) const;
    UIGroupCell* GetCell(int index) const;
    Orrin::Value GetData(const UIGroupCell* cell) const;
    int GetDataCount() const { return static_cast<int>(datas.size()); }
    void HandleClick(UIGroupCell* cell, Orrin::SceneObject* target);
    void UpdateSelection(UIGroupCell* cell, bool fireEvent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Render(int index);
};
