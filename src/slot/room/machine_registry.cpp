/*
 * Keeps one table, keyed by game, of the functions that build a game's machine, controller and
 * bonus game. The Add functions each fill their own fields of an entry, so they may run in any
 * order, and the Create functions read them back. An unset field means a fault for a machine, a
 * plain controller for a room and null for a bonus game.
 */
#include "slot/room/machine_registry.h"

#include <map>
#include <string>

#include "flow/content/content_pack_manager.h"
#include "platform/core/immortal.h"
#include "platform/scene/blueprint.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/slot_base.h"
#include "slot/room/slot_controller.h"

namespace MachineRegistry {
namespace {

struct Entry {
    std::string windowAsset;
    AttachMachine attach = nullptr;
    MakeController makeController = nullptr;
    MakeBonusGame makeBonusGame = nullptr;
};

using Entries = std::map<SLOT_GAME_ID, Entry>;

// Looking up a game inserts an empty entry if it has none. An entry's presence therefore proves
// nothing, and callers test its function pointers instead.
Entry& EntryOf(SLOT_GAME_ID game) {
    return Immortal<Entries>()[game];
}

}  // namespace

void AddMachine(SLOT_GAME_ID game, std::string_view windowAsset, AttachMachine attach) {
    EntryOf(game).windowAsset = windowAsset;
    EntryOf(game).attach = attach;
}

void AddRoom(SLOT_GAME_ID game, MakeController make) {
    EntryOf(game).makeController = make;
}

void AddBonusGame(SLOT_GAME_ID game, MakeBonusGame make) {
    EntryOf(game).makeBonusGame = make;
}

Ref<BonusGameBase> CreateBonusGame(SLOT_GAME_ID game) {
    const MakeBonusGame make = EntryOf(game).makeBonusGame;
    return make ? make() : nullptr;
}

bool HasMachine(SLOT_GAME_ID game) {
    return EntryOf(game).attach != nullptr;
}

std::vector<SLOT_GAME_ID> Games() {
    std::vector<SLOT_GAME_ID> games;
    for (const auto& [game, entry] : Immortal<Entries>()) {
        // Skips entries that a mere query or a room registration has created without a machine.
        if (entry.attach) games.push_back(game);
    }
    return games;
}

Handle<SlotBase> CreateMachine(SLOT_GAME_ID game) {
    if (!HasMachine(game)) throw Fault(Format("No machine plays game {0}", game));
    const Entry& entry = EntryOf(game);
    const auto window =
        ContentPackManager::LoadAsset<Blueprint>(ContentPackNames::Window(game), entry.windowAsset);
    // The node is still inactive here, so the machine component is attached before the window goes
    // live.
    return entry.attach(window->InstantiateInactive());
}

Ref<SlotController> CreateController(SLOT_GAME_ID game) {
    const MakeController make = EntryOf(game).makeController;
    return make ? make(game) : New<SlotController>(game);
}

}  // namespace MachineRegistry
