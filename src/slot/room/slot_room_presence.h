#pragma once

#include <cstdint>

#include "chat/seats/vorin_helper.h"
#include "model/define/slot_enums.h"
#include "net/game/fwd.h"
#include "net/records/fwd.h"
#include "platform/core/handle.h"

class EmoticonChatManager;
class WINDOW_Emoticon;
class WINDOW_Slot_UI;
class WINDOWBase;

// The company in a slot room: who sits where, and what the players show and send one another. It listens
// from its construction until Close; until the seats exist it only keeps the entry reply's members up to
// date.
class SlotRoomPresence final : public Object {
public:
    SlotRoomPresence();

    // Gestures fly in `stage`. A social room also shows the player's own wins over their seat.
    void InitSeats(Handle<WINDOW_Slot_UI> hud, Handle<WINDOWBase> stage, bool isSocialRoom);
    void SeatMembers(const EnterSlotRoomAck& ack);
    void Close();

    void OnClickEmoticon();
    // Nothing for a user without a seat, or for a type that has no effect.
    void ShowMiniEffect(int64_t usn, MINI_EFFECT_TYPE type);
    void OnOwnLevelUpRewarded();

private:
    void OnEnterSlotRoomBr(const Ref<EnterSlotRoomBr>& broadcast);
    void OnLeaveSlotRoomBr(const Ref<LeaveGameRoomBr>& broadcast);
    void OnCLGSUserLevelUpNt(const Ref<CLGSUserLevelUpNt>& notice);
    void OnCLGSSlotHitJackPotBr(const Ref<CLGSSlotHitJackPotBr>& broadcast);
    void OnSlotUserResultBr(const Ref<CLGSSlotUserResultBr>& broadcast);
    void OnCLGSEmoticonBr(const Ref<CLGSEmoticonBr>& broadcast);
    void OnCLGSServeDrinkBJRoomAck(const Ref<CLGSServeDrinkBJRoomAck>& ack);
    void OnCLGSServeDrinkBJRoomBr(const Ref<CLGSServeDrinkBJRoomBr>& broadcast);
    void OnCLGSPushLikeBJRoomBr(const Ref<CLGSPushLikeBJRoomBr>& broadcast);
    void OnCLGSUpdateCharacterInfoBr(const Ref<CLGSUpdateCharacterInfoBr>& broadcast);
    void OnCLGSUpdateUserInfoNt(const Ref<CLGSUpdateUserInfoNt>& notice);
    void OnNotiNickName();
    void CharacterCreateReload();
    void SuccessBuyItemClose(bool bWear);
    int SeatOf(int64_t usn) const;
    Ref<VorinHelper::Character> CharacterOf(int64_t usn) const;

    Handle<WINDOW_Slot_UI> hud_;
    Handle<VorinHelper> seats_;
    Handle<EmoticonChatManager> _slotCheerGiftManager;
    Handle<WINDOW_Emoticon> _windowEmoticon;
    bool isSocialRoom_ = false;
};
