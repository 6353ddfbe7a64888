#pragma once

#include <string_view>
#include <vector>

#include "model/define/slot_enums.h"
#include "platform/scene/component.h"
#include "platform/scene/node.h"

class BonusGameBase;
class SlotBase;
class SlotController;

// Which class plays which game. A machine's own source file says so with REGISTER_MACHINE, and a
// bonus game's, whose room needs a controller of another kind, with REGISTER_BONUS_GAME.
namespace MachineRegistry {

using AttachMachine = Handle<SlotBase> (*)(Handle<Node> window);
using MakeController = Ref<SlotController> (*)(SLOT_GAME_ID game);
using MakeBonusGame = Ref<BonusGameBase> (*)();

void AddMachine(SLOT_GAME_ID game, std::string_view windowAsset, AttachMachine attach);
void AddRoom(SLOT_GAME_ID game, MakeController make);
void AddBonusGame(SLOT_GAME_ID game, MakeBonusGame make);

bool HasMachine(SLOT_GAME_ID game);
// Those that have a machine.
std::vector<SLOT_GAME_ID> Games();
// On a new, inactive node from the game's window pack, which has to be loaded. A Fault for an unknown game.
Handle<SlotBase> CreateMachine(SLOT_GAME_ID game);
// A plain SlotController, unless the game has registered another.
Ref<SlotController> CreateController(SLOT_GAME_ID game);
// A new one, not yet set up; none for a game without a bonus game.
Ref<BonusGameBase> CreateBonusGame(SLOT_GAME_ID game);

}  // namespace MachineRegistry

template <class Machine>
struct RegisterMachine {
    RegisterMachine() {
        MachineRegistry::AddMachine(
            Machine::kGame, Machine::kWindow,
            [](Handle<Node> window) -> Handle<SlotBase> { return window->GetOrAddComponent<Machine>(); });
    }
};

// The class names its game in `kGame`, and its blueprint in `kWindow`.
#define REGISTER_MACHINE(Class) \
    REGISTER_COMPONENT(Class);  \
    static const RegisterMachine<Class> kMachine##Class

struct RegisterRoom {
    RegisterRoom(SLOT_GAME_ID game, MachineRegistry::MakeController make) {
        MachineRegistry::AddRoom(game, make);
    }
};
