/*
 * Keeps the seats of a slot room in step with what the server reports, and plays what players send
 * one another. Packets arrive through the constructor's subscriptions, some as notifications of
 * the last stored value and some as direct server events. Entries and departures first update the
 * member list in the stored entry reply, then the seats and the gesture manager if InitSeats has
 * already run. SeatMembers fills the seats from an entry reply and needs InitSeats before it.
 * Users are named by number throughout, and SeatOf turns a number into the seat index that the
 * effects and gestures need.
 */
#include "slot/room/slot_room_presence.h"

#include <algorithm>

#include "chat/bubbles/bubble_like.h"
#include "chat/emoticons/window_emoticon.h"
#include "chat/gestures/emoticon_chat_manager.h"
#include "chat/seats/character.h"
#include "flow/info/game_info_control.h"
#include "framework/log/debug.h"
#include "framework/utils/chip_effects.h"
#include "hud/missions/achievement_manager.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "net/connections/game_server.h"
#include "net/game/account.h"
#include "net/game/chat.h"
#include "net/game/rooms.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "net/records/common.h"
#include "net/records/mission_codes.h"
#include "net/records/slot_codes.h"
#include "shop/window_free_gift.h"
#include "slot/features/jackpot/jackpot_manager.h"
#include "slot/room/window_slot_ui.h"
#include "social/profile/window_edit_profile_image.h"

namespace {

constexpr int kFirstAnnouncedLevel = 30;
constexpr int kBubbleAboveHud = 10;
constexpr float kDrinkSeconds = 100;

bool IsPlayer(int64_t usn) {
    return usn == DB::Account().usn.value();
}

// A user number of 0 finds a free place. Null when there is none.
GAME_ROOM_MEMBER* FindMember(int64_t usn) {
    const Ref<EnterSlotRoomAck> room = DB::Packet().enterSlotRoomAck.value();
    if (!room) return nullptr;
    // The result points into the stored reply's own list, so writing through it changes the room's
    // record. Do not keep it beyond the handler that asked for it.
    const auto found = std::ranges::find(room->m_Member, usn, &GAME_ROOM_MEMBER::m_usn);
    return found == room->m_Member.end() ? nullptr : &*found;
}

MINI_EFFECT_TYPE JackpotEffect(uint8_t grade) {
    // Grades count from 1: grade 1 gives MINI_MINI_JACKPOT itself and grade 3 the value two after
    // it, so both enums must keep the same order. A grade of 0 or above the maximum gives no
    // effect.
    if (grade == 0 || grade > static_cast<int>(SLOT_JACKPOT_TYPE::eSLOT_JACKPOT_TYPE_MAX))
        return MINI_EFFECT_TYPE::NONE;
    return MINI_EFFECT_TYPE{static_cast<int>(MINI_EFFECT_TYPE::MINI_MINI_JACKPOT) + grade - 1};
}

}  // namespace

SlotRoomPresence::SlotRoomPresence() {
    using Self = SlotRoomPresence;
    // Notifications can come before there are any seats, which is why the handlers check seats_ or
    // hud_ before they touch the display.
    PacketSection& last = DB::Packet();
    last.clgsUserLevelUpNt.onNotify.Add(this, &Self::OnCLGSUserLevelUpNt);
    last.cllsServeDrinkBJRoomAck.onNotify.Add(this, &Self::OnCLGSServeDrinkBJRoomAck);
    last.cllsServeDrinkBJRoomBr.onNotify.Add(this, &Self::OnCLGSServeDrinkBJRoomBr);
    last.cllsPushLikeBJRoomBr.onNotify.Add(this, &Self::OnCLGSPushLikeBJRoomBr);
    last.clgsUpdateCharacterInfoBr.onNotify.Add(this, &Self::OnCLGSUpdateCharacterInfoBr);
    last.clgsUpdateUserInfoNt.onNotify.Add(this, &Self::OnCLGSUpdateUserInfoNt);
    DB::Account().nickname.onNotify.Add(this, &Self::OnNotiNickName);
    GameInfoControl::onCharacterCreateInGame().Add(this, &Self::CharacterCreateReload);

    const auto server = GameServer::instance();
    server->AddPacketEvent<EnterSlotRoomBr>(this, &Self::OnEnterSlotRoomBr);
    server->AddPacketEvent<LeaveGameRoomBr>(this, &Self::OnLeaveSlotRoomBr);
    server->AddPacketEvent<CLGSEmoticonBr>(this, &Self::OnCLGSEmoticonBr);
    server->AddPacketEvent<CLGSSlotHitJackPotBr>(this, &Self::OnCLGSSlotHitJackPotBr);
    server->AddPacketEvent<CLGSSlotUserResultBr>(this, &Self::OnSlotUserResultBr);
}

void SlotRoomPresence::InitSeats(Handle<WINDOW_Slot_UI> hud, Handle<WINDOWBase> stage, bool isSocialRoom) {
    hud_ = hud;
    isSocialRoom_ = isSocialRoom;
    seats_ = hud->vorinHelper;
    WINDOW_CommonBottomUI::onClickEmoticon().Add(this, &SlotRoomPresence::OnClickEmoticon);

    _slotCheerGiftManager =
        Node::Create("EmoticonChatManager", stage->node())->AddComponent<EmoticonChatManager>();
    // AddPlayer is given no index, while later calls name a seat by its index, so the seats are
    // added in the order of characters().
    _slotCheerGiftManager->Init(stage);
    for (const auto& seat : seats_->characters()) {
        const Handle<Node> drink = seat->root->Get("Drink");
        _slotCheerGiftManager->AddPlayer(drink, drink, seat->root, seat->root->Get("Emoticon"));
    }
    _windowEmoticon = WINDOW_Emoticon::Regist();

    if (const Handle<BubbleLike> bubble = seats_->bubbleLike) {
        Debug::Log(" Bubble Like Setting ");
        // The bubble hangs on the player's own seat, since it is shown just for likes sent to the
        // player.
        bubble->node()->SetParent(seats_->characters().at(seats_->MY_INDEX())->root);
        bubble->originRoot = hud->node()->parent();
        // Ten levels above the HUD: with the HUD at depth 20 the bubble lies at 30.
        bubble->SetDepth(hud->currDepth() + kBubbleAboveHud);
    }
    WINDOW_FreeGift::onBuyItemEquip().Add(this, &SlotRoomPresence::SuccessBuyItemClose);
    WINDOW_EditProfileImage::onEditProfileImage().Add(this, &SlotRoomPresence::SuccessBuyItemClose);
}

void SlotRoomPresence::SeatMembers(const EnterSlotRoomAck& ack) {
    // The characters come first, because the loop below reads each seat's user number from them.
    seats_->SetCharacters(ack.m_Member);
    for (size_t i = 0; i < ack.m_Member.size(); ++i)
        if (ack.m_Member[i].m_usn == 0) Debug::LogFormat("ack.m_Member [{0}] == null", i);
    for (const auto& seat : seats_->characters())
        _slotCheerGiftManager->EnterPlayer(seat->index, seat->usn());

    // A partner may have sat down before this room was listening.
    const Ref<EnterSlotRoomBr> partner = DB::Packet().enterSlotRoomBr.value();
    // The stored broadcast is replayed for a matched game. If the entry reply already lists the
    // partner, the handler finds the duplicate and seats nobody twice.
    if (!DB::Game().matchingSlot.value() || !partner) return;
    OnEnterSlotRoomBr(partner);
    // Cleared after the replay and not before, because the handler stores a copy of the broadcast
    // again.
    DB::Packet().enterSlotRoomBr.set_value(nullptr);
}

// Every subscription and registration above ends with its owner.
void SlotRoomPresence::Close() {
    MarkDestroyed();
}

void SlotRoomPresence::OnClickEmoticon() {
    _windowEmoticon->Show();
    _windowEmoticon->SetPosition(EMOTICONTYPE::COMMON, hud_->_Pos_EmoticonWindow);
}

void SlotRoomPresence::ShowMiniEffect(int64_t usn, MINI_EFFECT_TYPE type) {
    if (seats_) seats_->AddMiniEffect(SeatOf(usn), type);
}

void SlotRoomPresence::OnOwnLevelUpRewarded() {
    if (seats_) seats_->OnLevelUpEnd();
}

void SlotRoomPresence::OnEnterSlotRoomBr(const Ref<EnterSlotRoomBr>& broadcast) {
    const GAME_ROOM_MEMBER& member = broadcast->m_EnterMember;
    Debug::LogFormat("OnEnterSlotRoomBr usn ={0}", member.m_usn);
    // Stored before any check, so that SeatMembers can replay an entry that came before the room
    // was ready.
    DB::Packet().enterSlotRoomBr.set_value(New<EnterSlotRoomBr>(*broadcast));
    GAME_ROOM_MEMBER* const place = FindMember(0);
    // A full room, a missing entry reply or a user already listed changes nothing.
    if (!place || FindMember(member.m_usn)) return;
    *place = member;
    if (!seats_) return;
    // The character must be seated before SeatOf can find its index for the gesture manager.
    seats_->EnterCharacter(member);
    _slotCheerGiftManager->EnterPlayer(SeatOf(member.m_usn), member.m_usn);
}

void SlotRoomPresence::OnLeaveSlotRoomBr(const Ref<LeaveGameRoomBr>& broadcast) {
    Debug::LogFormat("OnLeaveSlotRoomBr usn ={0}", broadcast->m_usn);
    GAME_ROOM_MEMBER* const place = FindMember(broadcast->m_usn);
    if (!place) return;
    *place = {};
    if (!seats_) return;
    // The reverse of entering: the index is looked up while the character still sits there, and
    // only then is the seat emptied.
    _slotCheerGiftManager->LeavePlayer(SeatOf(broadcast->m_usn));
    seats_->LeaveCharacter(broadcast->m_usn);
}

void SlotRoomPresence::OnCLGSUserLevelUpNt(const Ref<CLGSUserLevelUpNt>& notice) {
    // The level is inclusive: another user reaching 30 gets the effect, one reaching 29 does not.
    // The player's own level-up is handled by OnOwnLevelUpRewarded.
    if (!IsPlayer(notice->m_usn) && notice->m_sLevel >= kFirstAnnouncedLevel)
        ShowMiniEffect(notice->m_usn, MINI_EFFECT_TYPE::MINI_LEVELUP);
}

void SlotRoomPresence::OnCLGSSlotHitJackPotBr(const Ref<CLGSSlotHitJackPotBr>& broadcast) {
    // Both the jackpot display and the effect over the seat need the HUD, so a hit reported before
    // InitSeats is dropped.
    if (!hud_) return;
    hud_->_jpManager->CLGSSlotJackPotBr(broadcast->m_HitJackpotInfo);
    ShowMiniEffect(broadcast->m_HitJackpotInfo.m_usn,
                   JackpotEffect(broadcast->m_HitJackpotInfo.m_byJackpotType));
}

void SlotRoomPresence::OnSlotUserResultBr(const Ref<CLGSSlotUserResultBr>& broadcast) {
    // The result type is cast as it comes, so the server's numbers must match MINI_EFFECT_TYPE.
    if (isSocialRoom_ || !IsPlayer(broadcast->m_usn))
        ShowMiniEffect(broadcast->m_usn, MINI_EFFECT_TYPE{broadcast->m_byResultType});
}

void SlotRoomPresence::OnCLGSEmoticonBr(const Ref<CLGSEmoticonBr>& broadcast) {
    if (seats_) {
        _slotCheerGiftManager->FireEmoticon(
            SeatOf(broadcast->m_usn_Sender), EMOTICONINDEX{broadcast->m_sEmoticon},
            EMOTICONCOLOR{broadcast->m_sColor}, {this, [this] { _windowEmoticon->isEmoticonUsing = false; }});
    }
    // Outside the seat check on purpose of the count: the player's emoticon counts towards the
    // mission even when nothing could be drawn.
    if (IsPlayer(broadcast->m_usn_Sender))
        AchievementManager::instance()->AddCount(MISSION_TYPE_1::EMOTICON, 0, 0, 0, 1, false);
}

void SlotRoomPresence::OnCLGSServeDrinkBJRoomAck(const Ref<CLGSServeDrinkBJRoomAck>& ack) {
    if (ack->m_Result != CLGSServeDrinkBJRoomAck::QZMMPacketResultType::SUCCESS) return;
    auto& balance = DB::Account().balance;
    // The price is taken off here, on the server's success, and a refused order leaves the balance
    // as it was.
    balance.set_value(balance.value() - BigInteger::Parse(ack->m_iUseMoney));
    Utils::SetBalaceText();
}

void SlotRoomPresence::OnCLGSServeDrinkBJRoomBr(const Ref<CLGSServeDrinkBJRoomBr>& broadcast) {
    if (!seats_) return;
    // A drink for one flies to the receiver's seat; any other type goes to every seat.
    const bool isForOne = broadcast->m_byType == Common::SERVE_DRINK_TYPE_ONE_USER;
    _slotCheerGiftManager->FireDrink(SeatOf(broadcast->m_usn_Sender),
                                     isForOne ? SeatOf(broadcast->m_usn_Receiver) : GiftFlight::kEverySeat,
                                     broadcast->m_sDrinkNo, kDrinkSeconds);
    if (IsPlayer(broadcast->m_usn_Sender))
        AchievementManager::instance()->AddCount(
            MISSION_TYPE_1::DRINK, 0, 0, MISSION_DRINK_FOURTH_TYPE::MISSION_DRINK_FOURTH_TYPE_SEND, 1, false);
    // Checked apart from the sender, so a drink the player sends to themselves counts once as sent
    // and once as received.
    if (IsPlayer(broadcast->m_usn_Receiver))
        AchievementManager::instance()->AddCount(
            MISSION_TYPE_1::DRINK, 0, 0, MISSION_DRINK_FOURTH_TYPE::MISSION_DRINK_FOURTH_TYPE_RECV, 1, false);
}

void SlotRoomPresence::OnCLGSPushLikeBJRoomBr(const Ref<CLGSPushLikeBJRoomBr>& broadcast) {
    if (!seats_) return;
    _slotCheerGiftManager->FireLike(SeatOf(broadcast->m_usn_Sender), SeatOf(broadcast->m_usn_receiver));
    // A like to oneself still flies, but raises no bubble.
    if (IsPlayer(broadcast->m_usn_receiver) && !IsPlayer(broadcast->m_usn_Sender))
        seats_->SetBubbleLike(broadcast->m_usn_Sender);
}

void SlotRoomPresence::OnCLGSUpdateCharacterInfoBr(const Ref<CLGSUpdateCharacterInfoBr>& broadcast) {
    if (const auto seat = CharacterOf(broadcast->m_usn)) seat->SetCharacterInfo(broadcast->m_CharInfo);
}

void SlotRoomPresence::OnCLGSUpdateUserInfoNt(const Ref<CLGSUpdateUserInfoNt>& notice) {
    if (IsPlayer(notice->m_usn)) {
        auto& balance = DB::Account().balance;
        Debug::LogFormat("packet.m_usn is {0} : Before is {1} : Alter is {2}", notice->m_usn, balance.value(),
                         notice->m_iAlterMoney);
        // The notice carries a change and not a new total: a balance of 1000 and a change of 250
        // give 1250.
        balance.set_value(balance.value() + BigInteger::Parse(notice->m_iAlterMoney));
        // The bar shows only what it is handed, and the chips brought by a notice are for now.
        if (const auto bar = WINDOW_TopBar::Find()) bar->UpdateChip(balance.value());
    } else if (const auto seat = CharacterOf(notice->m_usn)) {
        // Another user's money is tracked on their seat alone; without a seat the notice has no
        // effect.
        seat->AddBalance(notice->m_iAlterMoney);
        if (notice->m_sReasonType == Common::MONEY_UPDATE_TYPE_FACEBOOK_LINK)
            seat->SetUserNickName(notice->m_szNickName);
    }
}

void SlotRoomPresence::OnNotiNickName() {
    // Before the seats exist CharacterOf gives null, and the new name is simply not drawn.
    if (const auto seat = CharacterOf(DB::Account().usn.value()))
        seat->SetUserNickName(DB::Account().nickname.value());
}

void SlotRoomPresence::CharacterCreateReload() {
    if (seats_) seats_->SetCharacterInfo(SeatOf(DB::Account().usn.value()));
}

void SlotRoomPresence::SuccessBuyItemClose(bool bWear) {
    // An item that was not put on leaves the character's looks unchanged, so there is nothing to
    // reload.
    if (bWear) CharacterCreateReload();
}

int SlotRoomPresence::SeatOf(int64_t usn) const {
    // Does not check seats_; each caller must have done so.
    return seats_->GetCharacterIndex(usn);
}

Ref<VorinHelper::Character> SlotRoomPresence::CharacterOf(int64_t usn) const {
    // Unlike SeatOf this may be called before InitSeats. Callers must expect null.
    return seats_ ? seats_->GetCharacter(usn) : nullptr;
}
