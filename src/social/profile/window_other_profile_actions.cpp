/*
 * Handles what the user does on another player's card. Friend requests and following the player
 * into a game wait for a server reply, so they run as named routines, and a repeated click stops
 * the pending one before starting anew. An accepted friend request redraws the friend buttons,
 * while a refusal ends in a message box. Liking and offering a drink close the card; blocking and
 * allowing act at once and leave it open.
 */
#include "chat/bubbles/like_record.h"
#include "chat/window_chat_window.h"
#include "flow/access/game_access_control.h"
#include "flow/content/patch_system.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/bets.h"
#include "framework/utils/friends.h"
#include "framework/utils/texts.h"
#include "framework/utils/updates.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/define/localize.h"
#include "model/tables/room_records.h"
#include "model/tables/slot_records.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/friends.h"
#include "platform/core/enum_names.h"
#include "social/profile/window_other_profile.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

using Utils::GetTableText;

namespace {

// Routines are stopped by these names, so the name given to StartRoutine must be the one given to
// StopRoutines.
constexpr std::string_view kSendFriend = "SendFriendConnect";
constexpr std::string_view kSendStarFriend = "SendStarFriendConnect";
constexpr std::string_view kPlayTogether = "GetplayTogether";
constexpr uint8_t kStarRequests = 4;

void Tell(Localize text, Action<> onOk = nullptr) {
    MainScene::instance()->ShowMessageBox(GetTableText(text), GetTableText(Localize::BUTTON_OK),
                                          std::move(onOk));
}

}  // namespace

void WINDOW_OtherProfile::OnClickFriendConnect() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // Set at the click, before any reply. WINDOW_FriendSearch reads and clears this flag when the
    // card closes, to decide whether to redraw its rows.
    s_Refresh_UI = true;
    if (friendinfo->m_byStatus >= kStarRequests) {
        // A full star-friend list is refused here without asking the server. SendApply still
        // handles the same refusal coming from the server.
        if (Utils::GetMyStarFriendCount() >= Utils::GetMaxStarFriendCount())
            return Tell(Localize::STAR_FRIEND_ADD_MAX_COUNT_OVER_ERR);
        StopRoutines(kSendStarFriend);
        StartRoutine(SendStarFriendConnect(), kSendStarFriend);
    } else {
        StopRoutines(kSendFriend);
        StartRoutine(SendFriendConnect(), kSendFriend);
    }
}

// Asks with status 1, the value CheckButtonState draws as a request already sent.
Routine WINDOW_OtherProfile::SendFriendConnect() {
    co_yield SendApply(1);
}

Routine WINDOW_OtherProfile::SendStarFriendConnect() {
    co_yield SendApply(kStarRequests);
}

// The relation is marked as asked while the request is out, and is only filed anew by a reply that takes
// it; otherwise it goes back to what it was.
Routine WINDOW_OtherProfile::SendApply(uint8_t status) {
    // Created empty and filled while the routine waits. If it comes back unanswered there was no
    // reply, so answered() is tested before m_Result is read.
    const auto reply = New<CLLSApplyFriendAck>();
    co_yield Utils::ApplyFriend(friendinfo, status, reply);

    using enum CLLSApplyFriendAck::ResultType;
    if (Utils::IsTaken(*reply)) {
        // The record from the reply replaces the old one and is stored before the buttons are
        // redrawn, so the card and the friend data agree.
        friendinfo = New<FRIEND_INFO>(reply->m_FriendInfo);
        Utils::SetFriendInfo(friendinfo);
        co_return CheckButtonState();
    }
    Debug::Log("Apply Friend Fail : " +
               (reply->answered() ? std::string(EnumName(reply->m_Result)) : std::string("no reply")));
    const bool isStarFull =
        reply->answered() && reply->m_Result == RET_APPLY_FRIEND_ACK_ERR_STAR_FRIEND_MAX_COUNT_OVER;
    // The full-list text is used only for a star request refused for that reason; anything else,
    // including no reply, gets the general text. The callback closes the card.
    Tell(status == kStarRequests && isStarFull ? Localize::STAR_FRIEND_ADD_MAX_COUNT_OVER_ERR
                                               : Localize::MSG_APPLY_FRIEND_FAIL,
         {this, &WINDOW_OtherProfile::OnApplyFriendFail});
}

void WINDOW_OtherProfile::OnApplyFriendFail() {
    GUIController::instance()->CloseWindow(WINDOW_KEY::otherProfile);
}

void WINDOW_OtherProfile::OnClickPlayTogether() {
    if (DB::Server().userProfileInfo.value()->m_usn < 0) return;
    StopRoutines(kPlayTogether);
    StartRoutine(GetplayTogether(), kPlayTogether);
}

// Asks for the player's data again, since the game shown on the card may have changed since it was
// opened. On success info is replaced, so the checks that follow use the current game and server.
Routine WINDOW_OtherProfile::GetplayTogether() {
    const int64_t usn = info->m_usn;
    co_yield DB::Packet().cllsGetUserInfoAck.WaitForSetValue(
        {NoOwner, [usn] { LobbyServer::instance()->Send(New<CLLSGetUserInfoReq>(usn)); }});
    const Ref<CLLSGetUserInfoAck> reply = DB::Packet().cllsGetUserInfoAck.value();
    if (reply->m_Result != CLLSGetUserInfoAck::ResultType::SUCCESS) co_return PlayTogetherRefused();
    info = New<USER_PROFILE_INFO>(reply->m_UserInfo);
    CheckPlayTogether();
}

void WINDOW_OtherProfile::CheckPlayTogether() {
    const int game = info->m_byGameType;
    const int machine = info->m_nGameSubType;
    // A missing button record counts as not installed. Built-in content passes without a look at
    // its packs.
    const auto isInstalled = [](const auto& button) {
        return button && (button->builtIn || PatchSystem::IsPatched(button->contentPackNames));
    };
    // Slots that isUpdateSlots reports on end here without the refusal box, ahead of the installed
    // check that would show it.
    if (game == 3 && Utils::isUpdateSlots(machine, true, true)) return;
    if (game == 4 && !isInstalled(Utils::makeBaccaratInfo())) return PlayTogetherRefused();
    if (game == 2 && machine == 1) return PlayTogetherRefused();
    if (game == 3 && !isInstalled(Utils::GetSlotButtonInfo(machine))) return PlayTogetherRefused();
    // Any connection type other than 0 refuses the move; only after this last check is the player
    // followed.
    if (DB::Game().connectGameType.value() != 0) return PlayTogetherRefused();
    GameAccessControl::instance()->FollowPlayTogetherCheck(info->m_usn, info->m_sGameServerNo);
}

void WINDOW_OtherProfile::PlayTogetherRefused() {
    Tell(Localize::UNABLE_TO_JOIN_THE_TABLE);
}

void WINDOW_OtherProfile::OnClickLike() {
    Debug::Log(std::string("bClikedLike : ") + (bClikedLike ? "True" : "False"));
    // Stops a second tap from sending another like before the card is gone. OpenWindow resets it.
    if (bClikedLike) return;
    bClikedLike = true;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    LikeRecord::Send(info->m_usn);
    OnButtonDown_Close();
}

void WINDOW_OtherProfile::OnClickDrink() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // The card is closed before the drink window and the top bar are opened.
    OnButtonDown_Close();
    GUIController::instance()->OpenWindow(WINDOW_KEY::drink);
    GUIController::instance()->OpenWindow(WINDOW_KEY::topbar);
}

void WINDOW_OtherProfile::OnClickBtnBlock() {
    _btnBlock->SetActive(false);
    _btnAllow->SetActive(true);
    Utils::BlockListAdd(info->m_szNickName);
    // Lines already in the chat are removed by nickname as well. The chat window may not exist, in
    // which case only the block list changes.
    if (const auto chat = GUIController::instance()->GetWindow<WINDOW_ChatWindow>(WINDOW_KEY::chatwindow))
        chat->RemoveChattingMsg(info->m_szNickName);
}

// Lifts the block by nickname. Chat lines removed by OnClickBtnBlock are not brought back.
void WINDOW_OtherProfile::OnClickBtnAllow() {
    _btnBlock->SetActive(true);
    _btnAllow->SetActive(false);
    Utils::BlockListRemove(info->m_szNickName);
}
