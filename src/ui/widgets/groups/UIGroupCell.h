#pragma once
// One cell of a group: its script render table, and the calls into it. The render table's
// functions are called only when it has them.
#include "base/Value.h"
#include "ui/widgets/groups/UIGroupCellTrigger.h"

#include <string>
#include <string_view>
#include <vector>

class UIGroupCell : public UIGroupCellTrigger {
    ORRIN_OBJECT(UIGroupCell, UIGroupCellTrigger)
public:
    Orrin::Value render;
    std::string rendererName;

    /// The position in its group, or -1.
    int GetIndex() const;
    void OnButtonClick(Orrin::SceneObject* target);
    void OnSelected();
    void OnDeselected();
    /// Calls "release" of the render table, if any, and drops the table.
    void ReleaseRender();

protected:
    void Start() override;

private:
    void CallRender(std::string_view name, std::vector<Orrin::Value> args = {});
};
