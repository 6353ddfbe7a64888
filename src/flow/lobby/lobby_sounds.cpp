/*
 * Loads three sound packs and hands chosen clips of each to SoundController's pool, each pack
 * before its clips. LobbyScene empties the pool when it ends, so this runs again on each load of
 * the lobby.
 */
#include "flow/lobby/lobby_sounds.h"

#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"

Routine LoadLobbySounds() {
    co_yield ContentPackManager::LoadContentPackAsync("resources/sound/common");
    co_yield ContentPackManager::LoadContentPackAsync("resources/sound/lobby");
    const Handle<SoundController> sound = SoundController::instance();
    // Clips are found by pack path and name, so a renamed clip has to be renamed here too; the
    // compiler will not notice.
    sound->PreLoadAudioClipPoolByScene2(
        "resources/sound/common", {"E_Casino_Com_Keyboard", "E_Casino_Com_Uibutton", "E_Casino_Com_Popup",
                                   "E_Casino_Com_leveluppopup"});
    sound->PreLoadAudioClipPoolByScene2(
        "resources/sound/lobby",
        {"E_Lobby_Com_Dailywheelshow", "E_Lobby_Com_Dailywheelspinning_05",
         "E_Lobby_Com_Dailywheelspinning_04", "E_Lobby_Com_Dailywheelspinning_03",
         "E_Lobby_Com_Dailywheelspinning_02", "E_Lobby_Com_Dailywheelspinning_01", "V_Lobby_Com_Goodluck",
         "B_Lobby_Com_Main", "E_Casino_Com_Coins", "V_Lobby_Com_Welcome", "E_Lobby_Com_Dailywheelend",
         "V_Lobby_Com_Dailywheelcheer", "B_Lobby_Com_Sub"});
    // The VIP wheels stop with the wheel of a machine's.
    co_yield ContentPackManager::LoadContentPackAsync("resources/sound/slot/dodarizira");
    // One clip is enough, and pooling it here means that the player need not have visited that
    // machine.
    sound->PreLoadAudioClipPoolByScene2("resources/sound/slot/dodarizira", {"E_Slot_DodarIzira_Wheelstop"});
}
