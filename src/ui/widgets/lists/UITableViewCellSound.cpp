/*
 * Plays a click sound by handing its id to one player that all these components share, so a single
 * SetPlayer call reaches every one of them.
 */
#include "ui/widgets/lists/UITableViewCellSound.h"

#include "base/Services.h"
#include "host/object/Fields.h"

ORRIN_DEFINE_TYPE(Dorva::UITableViewCellSound, "Dorva.UITableViewCellSound")
ORRIN_DEFINE_TYPE(TableViewCellSound, "TableViewCellSound")

namespace {

struct CellSoundState {
    TableViewCellSound::Player player;
};

}  // namespace

void TableViewCellSound::Describe(Orrin::Fields<TableViewCellSound>& fields) {
    fields.Add("soundId", &TableViewCellSound::soundId);
}

void TableViewCellSound::SetPlayer(Player player) {
    Orrin::Services::Get<CellSoundState>().player = std::move(player);
}

void TableViewCellSound::Play() {
    const Player& player = Orrin::Services::Get<CellSoundState>().player;
    // Calling an empty std::function throws, so the player is tested along with the id.
    if (!soundId.empty() && player) {
        player(soundId);
    }
}
