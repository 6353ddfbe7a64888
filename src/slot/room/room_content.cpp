/*
 * Loads the content packs for a slot room and then fills the sound pool from the sound packs among
 * them. Load is a routine that yields once per pack, so the packs come in the order of the tables
 * below. The tournament flag adds a table of window packs and a further batch of clips. Pooling
 * comes last, because it names clips out of packs that have to be loaded by then.
 */
#include "slot/room/room_content.h"

#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"

namespace {

// These three paths serve twice: as packs to load in kSoundPacks, and as the source given to the
// pool in PoolSounds. Sharing the constant keeps the two in step.
constexpr const char* kCommonSounds = "resources/sound/common";
constexpr const char* kLobbySounds = "resources/sound/lobby";
constexpr const char* kSlotSounds = "resources/sound/slot/common";

// clang-format off
constexpr const char* kRoomPacks[] = {
    "atlases/game_ui", "atlases/slot_ui", "slot/common/atlases/big_win", "ui/effect/minieffect",
    "ui/windows/window_ui_slot", "slot/common/blueprints", "slot/common/jackpot", "ui/windows/window_facebook",
    "ui/emoticon", "ui/windows/window_chat", "ui/windows/window_levelup", "ui/windows/window_freegift",
    "ui/windows/window_emoticon", "ui/windows/window_countdown", "ui/windows/window_slot_win",
    "ui/windows/window_bonusresult", "resources/common", "ui/windows/window_drink", "ui/windows/window_offer",
    "ui/windows/bubblelike", "ui/windows/window_interaction", "resources/meetingroom",
    "ui/windows/window_invitelist", "ui/windows/window_megaspin", "ui/windows/window_slot_jacpot_win",
    "ui/windows/window_chatwrite"};
// Loaded only for a tournament. Its sounds are not here, since they lie in the common slot sound
// pack.
constexpr const char* kTournamentPacks[] = {
    "ui/windows/window_trules", "ui/windows/window_tranking", "ui/windows/window_tresult",
    "ui/windows/window_tournament", "ui/windows/window_tstart", "ui/windows/window_tend"};
constexpr const char* kSoundPacks[] = {"resources/sound/emoticon", kCommonSounds, kLobbySounds, kSlotSounds};

// Clips are named per pack, so a clip has to be listed under the pack that holds it. The room's
// teardown clears the pool in SlotController::OnTermed, which is why pooling belongs to entering a
// room and not to the start of the program.
void PoolSounds(bool isTournament) {
    const auto sound = SoundController::instance();
    sound->PreLoadAudioClipPoolByScene2(kCommonSounds, {
        "E_Casino_Com_Keyboard", "E_Casino_Com_Uibutton", "E_Casino_Com_Popup", "E_Casino_Com_leveluppopup",
        "E_Casino_Com_Emopopupbutton"});
    sound->PreLoadAudioClipPoolByScene2(kLobbySounds, {"E_Casino_Com_Coins"});
    sound->PreLoadAudioClipPoolByScene2(kSlotSounds, {
        "E_Slot_Com_Bigwin", "E_Slot_Com_Megawin", "E_Slot_Com_Vorinwin", "E_Slot_Com_Betdown",
        "E_Slot_Com_Onepayline", "E_Slot_Com_Reelstart", "E_Slot_Com_Reelstop", "E_Slot_Com_Freespinstart",
        "E_Slot_Com_Autospinpopup", "E_Slot_Com_Jackpotend", "E_Slot_Com_Enterjackpotroom",
        "E_Slot_Com_Jackpotcoinselect", "E_Slot_Com_Bonushit1", "E_Slot_Com_Bonushit2", "E_Slot_Com_Bonushit3",
        "E_Slot_Com_Bonushit4", "E_Slot_Com_Bonushit5", "E_Slot_Com_Bonustension", "E_Slot_Com_Scatterhit1",
        "E_Slot_Com_Scatterhit2", "E_Slot_Com_Scatterhit3", "E_Slot_Com_Scatterhit4", "E_Slot_Com_Scatterhit5",
        "E_Slot_Com_Scattertension", "E_Slot_Com_Win01", "E_Slot_Com_Win02", "E_Slot_Com_Win03",
        "E_Slot_Com_Bonusbigwin", "E_Slot_Com_Bonusmegawin", "E_Slot_Com_Bonusvorinwin", "E_Slot_Com_Bonusenter",
        "E_Slot_Com_Mysteryjackpot", "E_Slot_Com_Jackpotbonusstart", "B_Slot_Com_Jackpotbonusbgm",
        "E_Slot_Com_Jackpotcoinsuccess", "B_Slot_Com_maxijackpot", "B_Slot_Com_megajackpot",
        "B_Slot_Com_vorinjackpot", "E_Slot_Com_Bonusgamescore", "E_Slot_Com_Freespinalarm", "E_Slot_Com_AllWin",
        "E_Slot_Com_Jackminiend", "E_Slot_Com_Jackpotstart"});
    if (!isTournament) return;
    // A second batch from kSlotSounds, which an ordinary room has loaded too but does not pool.
    sound->PreLoadAudioClipPoolByScene2(kSlotSounds, {
        "E_Tourna_Start", "E_Tourna_Rulepop", "E_Tourna_Rankpop", "E_Tourna_End", "B_Tourna_result",
        "E_Tourna_coinfly", "E_Tourna_maxbet", "E_Tourna_fever"});
}
// clang-format on

}  // namespace

Routine RoomContent::Load(bool isTournament) {
    // Waits for one pack before asking for the next, so the time to enter grows with the length of
    // the table.
    for (const char* pack : kRoomPacks) co_yield ContentPackManager::LoadContentPackAsync(pack);
    if (isTournament) {
        for (const char* pack : kTournamentPacks) co_yield ContentPackManager::LoadContentPackAsync(pack);
    }
    for (const char* pack : kSoundPacks) co_yield ContentPackManager::LoadContentPackAsync(pack);
    // Runs without a yield after the last pack, so the routine does not end before the pooling
    // calls have been made.
    PoolSounds(isTournament);
}
