#include "ui/widgets/groups/UIGroup.h"

#include "core/script/DorvaLua.h"
#include "host/object/Fields.h"
#include "host/object/SceneObject.h"
#include "ui/widgets/groups/UIGroupCell.h"

#include <algorithm>
#include <lua.hpp>

ORRIN_DEFINE_TYPE(UIGroup, "UIGroup")

void UIGroup::Describe(Orrin::Fields<UIGroup>& fields) {
    fields.Add("m_Cancelable", &UIGroup::m_Cancelable)
        .Add("m_MaxSelection", &UIGroup::m_MaxSelection)
        .Add("m_Cells", &UIGroup::m_Cells)
        .Add("cellRender", &UIGroup::cellRender);
}

UIGroup::~UIGroup() = default;

void UIGroup::Awake() {
    for (const auto& ref : m_Cells) {
        Orrin::SceneObject* object = ref.TryGet();
        if (object == nullptr) {
            continue;
        }
        auto& cell = object->AddComponent<UIGroupCell>();
        cell.group = this;
        cell.rendererName = cellRender;
        cellDiction[object] = &cell;
    }
}

void UIGroup::OnDestroy() {
    // Every render table is released, also those of cells past a list that has shrunk.
    for (const auto& ref : m_Cells) {
        Orrin::SceneObject* object = ref.TryGet();
        auto found = object != nullptr ? cellDiction.find(object) : cellDiction.end();
        if (found == cellDiction.end()) {
            continue;
        }
        if (UIGroupCell* cell = found->second.TryGet()) {
            cell->ReleaseRender();
        }
    }
    m_Cells.clear();
    m_Selections.clear();
    cellDiction.clear();
    onClick = nullptr;
    onDataChange = nullptr;
    onSelected = nullptr;
    onDeselected = nullptr;
}

void UIGroup::ClearData() {
    datas.clear();
}

void UIGroup::AddData(const std::vector<Orrin::Value>& items) {
    datas.insert(datas.end(), items.begin(), items.end());
}

void UIGroup::AddData(const Orrin::Value& item) {
    datas.push_back(item);
    if (m_Cells.size() >= datas.size()) {
        Render(static_cast<int>(datas.size()) - 1);
    }
}

void UIGroup::AddDataList(const Lua::Table& table) {
    if (!table) {
        return;
    }
    lua_State* L = table.ref->mainState();
    int top = lua_gettop(L);
    table.ref->Push(L);
    std::vector<Orrin::Value> items;
    lua_pushnil(L);
    while (lua_next(L, -2) != 0) {
        items.push_back(Lua::Convert<Orrin::Value>::Check(L, -1));
        lua_pop(L, 1);
    }
    lua_settop(L, top);
    datas = std::move(items);
    RefreshData();
}

void UIGroup::SetData(int index, const Orrin::Value& item) {
    if (index < 0 || index >= GetDataCount()) {
        return;
    }
    datas[static_cast<std::size_t>(index)] = item;
    Render(index);
}

void UIGroup::RefreshData() {
    int count = static_cast<int>(std::min(m_Cells.size(), datas.size()));
    for (int i = 0; i < count; ++i) {
        Render(i);
    }
}

void UIGroup::Render(int index) {
    // Only a cell that exists is rendered; the item is kept either way.
    if (index < 0 || index >= GetDataCount()) {
        return;
    }
    if (UIGroupCell* cell = GetCell(index)) {
        RefreshData(cell, datas[static_cast<std::size_t>(index)]);
    }
}

void UIGroup::RefreshData(UIGroupCell* cell, const Orrin::Value& data) {
    DataChangeDelegate changed = onDataChange;
    changed(this, cell, data);
    if (cell == nullptr || cell->rendererName.empty() || Dorva::DorvaLua::G() == nullptr) {
        return;
    }
    Lua::Table manager = Dorva::DorvaLua::GetTable("UIGroupRendererMgr");
    if (!manager) {
        return;
    }
    Dorva::DorvaLua::CallMethod(manager, "SetRenderer",
                                {Orrin::Value(std::shared_ptr<Orrin::ScriptHandle>(manager.ref)),
                                 Orrin::Value(Orrin::Ref<Orrin::Mortal>(cell)), data});
}

int UIGroup::GetIndex(const UIGroupCell* cell) const {
    if (cell == nullptr) {
        return -1;
    }
    const Orrin::SceneObject* object = &cell->sceneObject();
    for (std::size_t i = 0; i < m_Cells.size(); ++i) {
        if (m_Cells[i].TryGet() == object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

UIGroupCell* UIGroup::GetCell(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_Cells.size()) {
        return nullptr;
    }
    Orrin::SceneObject* object = m_Cells[static_cast<std::size_t>(index)].TryGet();
    auto found = object != nullptr ? cellDiction.find(object) : cellDiction.end();
    return found != cellDiction.end() ? found->second.TryGet() : nullptr;
}

Orrin::Value UIGroup::GetData(const UIGroupCell* cell) const {
    int index = GetIndex(cell);
    if (index < 0 || index >= GetDataCount()) {
        return {};
    }
    return datas[static_cast<std::size_t>(index)];
}

void UIGroup::HandleClick(UIGroupCell* cell, Orrin::SceneObject* target) {
    if (!enableClick || cell == nullptr) {
        return;
    }
    Orrin::Ref<UIGroupCell> keep(cell);
    cell->OnButtonClick(target);
    OnClickDelegate clicked = onClick;
    clicked(this, keep.TryGet(), target);
    if (UIGroupCell* live = keep.TryGet()) {
        UpdateSelection(live, true);
    }
}

void UIGroup::UpdateSelection(UIGroupCell* cell, bool fireEvent) {
    int p = GetIndex(cell);
    if (p < 0) {
        return;
    }
    auto at = std::find(m_Selections.begin(), m_Selections.end(), p);
    bool selecting = at == m_Selections.end();
    if (selecting) {
        if (m_MaxSelection == 1) {
            std::vector<int> previous;
            previous.swap(m_Selections);
            if (fireEvent) {
                for (auto it = previous.rbegin(); it != previous.rend(); ++it) {
                    if (UIGroupCell* old = GetCell(*it)) {
                        old->OnDeselected();
                    }
                    OnSelectEvent deselected = onDeselected;
                    deselected(this, *it);
                }
            }
        } else if (m_MaxSelection > 1 && static_cast<int>(m_Selections.size()) >= m_MaxSelection) {
            return;
        }
        m_Selections.push_back(p);
    } else {
        if (!m_Cancelable && m_MaxSelection == 1) {
            return;
        }
        m_Selections.erase(at);
    }
    if (!fireEvent) {
        return;
    }
    if (selecting) {
        cell->OnSelected();
        OnSelectEvent selected = onSelected;
        selected(this, p);
    } else {
        cell->OnDeselected();
        OnSelectEvent deselected = onDeselected;
        deselected(this, p);
    }
}
