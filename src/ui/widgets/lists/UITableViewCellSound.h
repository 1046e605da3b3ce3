#pragma once
// The click sound of a cell element: the table's trigger plays it after handling a click.
// `UITableViewCellSound` plays nothing; `TableViewCellSound` posts `soundId` as a 2D sound
// event through the player the program installs (none: silent).
#include "host/object/ScriptComponent.h"

#include <functional>
#include <string>
#include <string_view>

namespace Orrin {
template <class T>
class Fields;
}

namespace Dorva {

class UITableViewCellSound : public Orrin::ScriptComponent {
    ORRIN_OBJECT(UITableViewCellSound, Orrin::ScriptComponent)
public:
    virtual void Play() {}
};

}  // namespace Dorva

class TableViewCellSound : public Dorva::UITableViewCellSound {
    ORRIN_OBJECT(TableViewCellSound, Dorva::UITableViewCellSound)
public:
    using Player = std::function<void(std::string_view soundId)>;
    static void Describe(Orrin::Fields<TableViewCellSound>& fields);
    /// The program's sound player; an empty one silences every cell.
    static void SetPlayer(Player player);

    std::string soundId = "Button_click";

    /// Posts nothing for an empty id.
    void Play() override;
};
