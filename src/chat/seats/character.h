#pragma once

#include <array>
#include <deque>

#include "chat/seats/vorin_helper.h"
#include "model/define/slot_enums.h"
#include "net/records/player_records.h"
#include "platform/scene/node.h"

// One seat, with its queue of short win effects. Whoever sits in one is in DB::Game().currentRoomUsnList.
class VorinHelper::Character : public Object {
public:
    ~Character() override;

    // False when the seat is taken, or the member cannot sit here.
    virtual bool SetOn(const GAME_ROOM_MEMBER& member) = 0;
    virtual void SetOff() = 0;
    virtual void SetCharacterInfo(const CHARACTER_INFO& info) = 0;
    virtual void SetUserNickName(const std::string& nickname) = 0;
    // A change, in decimal digits.
    virtual void AddBalance(std::string_view change) = 0;
    virtual void SetSocialSpinUI(int64_t usn, bool isEnabled) = 0;

    // A type that has no effect is ignored.
    void AddMiniEffect(MINI_EFFECT_TYPE type);

    int64_t usn() const { return MemberInfo.m_usn; }  // 0 while it is empty
    const GAME_ROOM_MEMBER& GetMemberData() const { return MemberInfo; }

    const Handle<Node> root;
    const int index;

protected:
    // Effects are shown under `effectHolder`.
    Character(Handle<Node> node, int seatIndex, Handle<Node> effectHolder);

    void Occupy(const GAME_ROOM_MEMBER& member);
    void Vacate();

    GAME_ROOM_MEMBER MemberInfo;
    BigInteger money;

private:
    static constexpr int kEffectCount = static_cast<int>(MINI_EFFECT_TYPE::MAX);

    void ShowMiniEffect();
    void MiniEffectEnd();
    void ClearMiniEffects();

    Handle<Node> minifx;
    std::deque<int> _miniEffectList;  // the first is being shown
    std::array<Handle<Node>, kEffectCount> _miniEffect;
    std::array<float, kEffectCount> _miniEffectPlayTime{};
    Ref<Job> _jopShowMiniEffect;
};
