/*
 * Turns a request for a particular game into either a quick enter or a target stored for the
 * lobby. GoDirectGame decides by game type and current scene, and hands machines and baccarat
 * tables to their own methods. If the game's packs are missing outside the lobby, leaving waits
 * until the player accepts a box. Each path that leaves writes its target before ExitRoom, because
 * the lobby reads it on opening.
 */
#include "flow/access/game_access_control.h"
#include "flow/access/top_bar_link.h"
#include "flow/content/patch_system.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/utils/bets.h"
#include "framework/utils/texts.h"
#include "framework/utils/updates.h"
#include "model/db/game.h"
#include "model/db/scene.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "model/define/localize.h"

namespace {

bool IsInLobby() {
    return DB::Scene().curSceneType.value() == SCENE_NAME::LobbyScene;
}

// The lobby enters this game when it next opens.
void StoreTarget(int gameType, int gameId, uint8_t channel, bool isInvite) {
    GameSection& game = DB::Game();
    game.directGameEnterGameType.set_value(gameType);
    game.directGameEnterGameID.set_value(gameId);
    game.directGameEnterGameChannel.set_value(channel);
    game.directGameEnterInvite.set_value(isInvite);
}

// Clears showSlotsScene as well, since GoDirectSlot may have set it for an earlier request that
// had nothing to do with a card table.
void StoreCardTable(int gameType, int gameId, uint8_t channel, bool isInvite) {
    StoreTarget(gameType, gameId, channel, isInvite);
    DB::Window().showSlotsScene.set_value(false);
}

void StoreMachine(int gameId, uint8_t channel, SLOT_ENTER_TYPE slotEnterType, bool isInvite) {
    StoreTarget(GameAccessControl::kSlot, gameId, channel, isInvite);
    // Kept beside the target because a tournament entry is requested differently from an ordinary
    // one.
    DB::Game().directGameEnterSlotType.set_value(slotEnterType);
}

void OfferDownload(Localize text, const std::string& gameName, Action<> onAccept) {
    MainScene::instance()->ShowMessageBox(Format(Utils::GetTableText(text), gameName),
                                          Utils::GetTableText(Localize::BUTTON_OK), std::move(onAccept));
}

}  // namespace

void GameAccessControl::GoDirectGame(int gameType, int gameId, uint8_t channel, SLOT_ENTER_TYPE slotEnterType,
                                     bool isInvite) {
    // Any type other than the two card games is treated as a machine, so an unknown type is judged
    // by its game id alone. Blackjack has no download check on its way, unlike baccarat, whose
    // scene comes from a patch pack.
    if (gameType != kBlackjack && gameType != kBaccarat) {
        GoDirectSlot(gameId, channel, slotEnterType, isInvite);
    } else if (IsInLobby()) {
        QuickEnter(gameType, gameId, channel, slotEnterType, isInvite);
    } else if (gameType == kBaccarat) {
        GoDirectBaccarat(gameId, channel, isInvite);
    } else {
        StoreCardTable(kBlackjack, gameId, channel, isInvite);
        ExitRoom();
    }
}

void GameAccessControl::GoDirectBaccarat(int gameId, uint8_t channel, bool isInvite) {
    const bool isDownloaded = PatchSystem::IsPatched(Utils::makeBaccaratInfo()->contentPackNames);
    // Captures by value because it may run long after this method has returned, when the player
    // accepts the box. It therefore acts on the download state found when the question was asked.
    const auto leave = [=, this] {
        StoreCardTable(kBaccarat, gameId, channel, isInvite);
        if (!isDownloaded) DB::Game().directGameEnterAutoDownLoad.set_value(true);
        ExitRoom();
    };
    if (isDownloaded) return leave();
    OfferDownload(Localize::DIRECT_BACCARAT_GAME_MSG, Utils::GetGameName(kBaccarat, gameId), {this, leave});
}

void GameAccessControl::GoDirectSlot(int gameId, uint8_t channel, SLOT_ENTER_TYPE slotEnterType,
                                     bool isInvite) {
    if (Utils::isUpdateSlots(gameId, true, true)) return;
    const Ref<SlotButtonInfo> button = Utils::GetSlotButtonInfo(gameId);
    // Both records are needed further down: the button lists the packs to check, and the table row
    // supplies the name shown in the download box.
    if (!button || !DB::Table().slotGames.ContainsKey(gameId))
        return Debug::LogErrorFormat("GoDirectGame : there is no machine {0}", gameId);

    // A machine whose packs ship with the app is there to play, as its lobby button and a profile's play
    // together take it.
    const bool isDownloaded = SLOT_GAME_ID{gameId} == SLOT_GAME_ID::NALIAS_WHEEL || button->builtIn ||
                              PatchSystem::IsPatched(button->contentPackNames);
    if (IsInLobby()) {
        // In the lobby a missing machine is passed to the top bar and not offered in a box, and no
        // target is stored since the player is there already.
        if (!isDownloaded) return TopBarLink::ClickTournamentGame();
        return QuickEnter(kSlot, gameId, channel, slotEnterType, isInvite);
    }

    const auto leave = [=, this] {
        StoreMachine(gameId, channel, slotEnterType, isInvite);
        // Only a machine that still has to be fetched sets these two flags. One that is ready
        // leaves them as they are.
        if (!isDownloaded) {
            DB::Game().directGameEnterAutoDownLoad.set_value(true);
            DB::Window().showSlotsScene.set_value(true);
        }
        ExitRoom();
    };
    if (isDownloaded) return leave();
    OfferDownload(Localize::DIRECT_SLOT_GAME_MSG, DB::Table().slotGames[gameId]->name_ENG, {this, leave});
}
