/*
 * Runs the lobby's loading as one coroutine: patch, load packs, pool sounds, ask the server, open
 * windows, check the event sale, show the lobby. hasDoneTaskCount rises towards allTaskCount
 * between the steps. Patching waits for m_checkAssetDownload, which the OK button of the download
 * box sets, or OpenSlotDownloadPopUp itself when there is nothing to ask. The order matters: the
 * windows are opened after the packs and the server's data are in.
 */
#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "flow/content/patch_system.h"
#include "flow/event_shop.h"
#include "flow/lobby/lobby_requests.h"
#include "flow/lobby/lobby_scene.h"
#include "flow/lobby/lobby_sounds.h"
#include "flow/shell/main_scene.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "framework/utils/updates.h"
#include "hud/character_create/window_character_create.h"
#include "hud/window_top_bar.h"
#include "lobby/window_lobby.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "net/records/player_records.h"
#include "platform/core/clock.h"
#include "platform/core/incidents.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"
#include "slot/features/jackpot/jackpot_helper.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"
#include "ui/windows/window_tooltip_controller.h"

using Utils::GetTableText;

namespace {

using Names = std::vector<std::string>;

// Has to match the counts made in one load: 4 in LoadPacks, between its 5 groups, and 7 in
// OnSceneLoadingAsync. A new group or a new counted step needs a higher number here.
constexpr int kLoadingTasks = 11;
// 1048576 bytes, the unit of the size shown in the download box.
constexpr int64_t kMebibyte = 1 << 20;

// A box that a button opens at once closes with the button's own.
constexpr float kAskAgainSeconds = 0.2f;

// The loading bar moves on between groups.
std::vector<Names> PackGroups() {
    return {
        {"resources/common", "atlases/game_ui", "resources/character_2d", "atlases/sloticon",
         "atlases/tiercard_ui", "resources/font", "uieffect", "ui/windows/window_ranking",
         "ui/windows/window_countdown", "ui/windows/777", "ui/windows/7day",
         "ui/windows/window_vip_attendance", "ui/windows/halloween", "slot/goldenvagas/blueprints"},
        {"atlases/itemicon", "ui/windows/window_onetime", "ui/windows/window_inbox",
         "ui/windows/window_character", "ui/windows/window_channel", "ui/windows/window_specialoffer",
         "ui/windows/window_buy", "ui/windows/window_setting", "ui/windows/window_nalia",
         "ui/windows/window_bonusfacebook", "ui/windows/window_relay"},
        {"ui/windows/window_clan", "ui/windows/window_guild", "ui/windows/window_quest",
         "ui/windows/window_drink", "ui/windows/window_christmas", "ui/windows/window_vipbenefit",
         "ui/windows/window_profile", "ui/windows/window_ui", "ui/windows/window_template",
         "ui/windows/window_tooltip", "ui/windows/window_gradeup"},
        {"ui/windows/window_slots", "ui/windows/window_lobby", "ui/windows/window_freegift",
         "ui/windows/window_buynalia", "ui/windows/window_popmall", "ui/windows/window_mettingroom",
         "ui/windows/window_friends", "ui/windows/window_addslots", "ui/windows/window_event_shop",
         "ui/windows/window_chatwrite"},
        {"ui/windows/window_closet", "ui/windows/window_chat", "ui/windows/window_lottery",
         "ui/windows/window_megaspin", "ui/windows/window_packages", "slot/dodarizira/blueprints"},
    };
}

// Drops the first sale if it is over, and asks again when the add-on of the next is due.
Routine CoLoadEventShop() {
    const int now = UTCTimer::instance().serverTime();
    // Reads the list anew at each call, so the second check sees the sale that moved up. With
    // sales ending at 100 and 300 and a time of 200, the first is dropped; if the next has AddOn 0
    // and AddOnDate 150, the sales are fetched again. An empty list gives null, and both checks
    // then fail.
    const auto first = [] {
        return DB::Account().eventPayList.count() > 0 ? DB::Account().eventPayList[0] : nullptr;
    };
    if (first() && first()->EndDate < now) DB::Account().eventPayList.RemoveAt(0);
    if (first() && first()->AddOn == 0 && first()->AddOnDate < now) co_yield EventShop::Fetch();
}

}  // namespace

Routine LobbyScene::OnSceneLoadingAsync() {
    const double start = Clock::realTime();
    allTaskCount = kLoadingTasks;
    DB::Game().gameMovePossible.set_value(true);
    co_yield Patching();
    co_yield LoadPacks();
    // start was taken before Patching, so this time includes the player's answer and the download.
    LogFormat(LogTypeEx::Log, "The packs took {0:F2} s.", Clock::realTime() - start);
    DB::Account().LoadCharacter();
    co_yield NextFrame;

    co_yield LoadLobbySounds();
    ++hasDoneTaskCount;
    co_yield LobbyRequests::FetchAchievements();
    ++hasDoneTaskCount;
    co_yield LobbyRequests::FetchUserCount();
    ++hasDoneTaskCount;
    co_yield LobbyRequests::FetchDailyQuests();
    if (IsStarFriendGift) co_yield LobbyRequests::FetchStarFriendGifts();
    // Cleared whether or not it was set, so one request for gifts serves one load. Quests, gifts
    // and clan together make one count.
    IsStarFriendGift = false;
    co_yield LobbyRequests::FetchClan();
    ++hasDoneTaskCount;
    // Hooked before OpenWindows, so that closing the character window leads back to the lobby.
    // AddOnce drops the handler after its first call, and OnSceneEnd removes one that was not
    // used.
    WINDOW_CharacterCreate::onCloseCharacterCreate().AddOnce(WINDOW_LOBBY::Register().get(),
                                                             &WINDOW_LOBBY::ShowLobby);
    ++hasDoneTaskCount;
    co_yield OpenWindows();
    ++hasDoneTaskCount;
    // Needed only until the manager is initialised; the step is counted either way, to keep the
    // total at 11.
    if (!EffectManager::instance()->IsInit()) co_yield EffectManager::instance()->Initialize();
    ++hasDoneTaskCount;

    // Comes after the last count, so the bar has its full number while the sale is checked.
    co_yield CoLoadEventShop();
    WINDOW_LOBBY::Register()->ShowLobby();
}

Routine LobbyScene::Patching() {
    // Kept in the member because OnPatchProgress shows it as the total.
    num_patch = PatchSystem::NumIgnoreUpdate();
    if (num_patch < 1) co_return Log(LogTypeEx::Log, "There is no pack to update.");

    OpenSlotDownloadPopUp();
    // Has no time limit: cancelling only brings the box back, so the wait lasts until the player
    // agrees.
    co_yield WaitUntil([&] { return m_checkAssetDownload; });
    const double start = Clock::realTime();
    co_yield PatchSystem::PatchAllWithIgnoreContentPacksAsync2({this, &LobbyScene::OnPatchProgress});
    LogFormat(LogTypeEx::Log, "Patching took {0:F2} s.", Clock::realTime() - start);
    MainScene::instance()->txt_bundle_update->node()->SetActive(false);
}

void LobbyScene::OpenSlotDownloadPopUp() {
    const Names packs = PatchSystem::GetAutoPatchList();
    // With no pack to ask about, or no need for the box, this acts as if OK had been pressed.
    // Without it Patching would wait forever.
    if (packs.empty() || !Utils::CheckOpenAssetDownloadPopUp()) return OnClickDownload();

    const Handle<MainScene> shell = MainScene::instance();
    shell->ShowMessageBox(
        Format("{0} MB {1}", PatchSystem::GetPatchFileSize(packs) / kMebibyte, GetTableText("ADD_DOWNLOAD")),
        GetTableText(Localize::BUTTON_CANCEL), {this, &LobbyScene::OnClickCancelDownload},
        GetTableText(Localize::BUTTON_OK), {this, &LobbyScene::OnClickDownload});
    shell->txt_bundle_update->node()->SetActive(true);
}

// There is no lobby without the download.
void LobbyScene::OnClickCancelDownload() {
    WaitCall(kAskAgainSeconds, {this, &LobbyScene::OpenSlotDownloadPopUp});
}

void LobbyScene::OnPatchProgress(int count) {
    // The third of 12 packs reads "Download 3/12".
    MainScene::instance()->txt_bundle_update->set_text(Format("Download {0}/{1}", count, num_patch));
}

Routine LobbyScene::LoadPacks() {
    const std::vector<Names> groups = PackGroups();
    // The packs of a group are requested in one call, and the next group starts when that is done.
    // The end of the last group is not counted here; the caller's next count follows the sounds.
    for (size_t group = 0; group < groups.size(); ++group) {
        if (group > 0) ++hasDoneTaskCount;
        co_yield ResourceManager::LoadContentPacksAsync(groups[group]);
    }
}

Routine LobbyScene::OpenWindows() {
    JackpotHelper::instance()->StartRegistJackpotRequest(false);
    if (const auto tooltip = WINDOW_ToolTipController::Register()) tooltip->ClearCopyBtn(true);
    const Handle<WINDOW_LOBBY> lobby = WINDOW_LOBBY::Register();
    GUIController::instance()->OpenWindow(WINDOW_KEY::lobby);
    const auto topBar = WINDOW_TopBar::Open();
    lobby->RefreshUI();
    co_yield NextFrame;

    DB::Game().connectGameType.set_value(0);
    const int nextGameType = DB::Game().directGameEnterGameType.value();
    // A negative type changes nothing, and neither does kSlot. Another type from 0 up means that
    // the player is headed for a different game, so the slot list is not opened.
    if (nextGameType >= 0 && nextGameType != GameAccessControl::kSlot)
        DB::Window().showSlotsScene.set_value(false);
    topBar->LobbyButton_Enable(false);
    const Ref<CHARACTER_INFO> avatar = DB::Account().characterInfos.value();
    // The slot list needs an avatar, a gender other than 0 and the flag. If one is lacking, the
    // lobby opens without the list.
    if (avatar && avatar->m_byGender != 0 && DB::Window().showSlotsScene.value()) {
        lobby->ShowSlotUI();
    } else {
        lobby->CloseSlotUI();
    }
    // The wish for the slot list holds for one opening; the next needs it set again.
    DB::Window().showSlotsScene.set_value(false);
}
