#pragma once

#include <deque>
#include <span>
#include <vector>

#include "net/records/fwd.h"
#include "platform/core/action_list.h"
#include "platform/core/big_integer.h"
#include "platform/core/handle.h"
#include "platform/core/routine.h"
#include "platform/core/vector.h"
#include "platform/scene/tweens/tween.h"

class BubbleLike;
class Job;
class Node;
enum class MINI_EFFECT_TYPE : int32_t;

// The seats beside a slot machine. It shows the neighbours' name cards in turn, and offers to return likes.
// User numbers that have no seat, and indices that are no seat, are ignored.
class VorinHelper : public Object {
public:
    class Character;
    class VorinCharacter;
    class VorinWater;

    // `vorin` is the node above the seats.
    explicit VorinHelper(Handle<Node> vorin);
    ~VorinHelper() override;

    virtual void AddCharacter(Handle<Node> node);
    // Clears the seats, and seats those that have a user number.
    virtual void SetCharacters(std::span<const GAME_ROOM_MEMBER> members);
    virtual void EnterCharacter(const GAME_ROOM_MEMBER& member);
    void LeaveCharacter(int64_t usn);
    bool SetCharacterOn(const GAME_ROOM_MEMBER& member, int index);
    bool SetCharacterOff(int index);
    virtual void Close() {}

    const std::vector<Ref<Character>>& characters() const { return _characters; }
    int MY_INDEX() const { return _myindex; }
    // -1, 0 and none where there is nobody.
    int GetCharacterIndex(int64_t usn) const;
    int64_t GetCharacterUSN(int index) const;
    Ref<Character> GetCharacter(int64_t usn) const;

    // Both draw the player's avatar anew.
    void OnLevelUpEnd();
    void SetCharacterInfo(int index);
    void AddMiniEffect(int index, MINI_EFFECT_TYPE type);
    // They say whether the user has a name card.
    bool ShowCharacterProfile(int64_t usn);
    bool HideCharacterProfile(int64_t usn);

    // The money meter, and the panel that stands in its place.
    void AddWater(Handle<Node> node);
    void AddBlank(Handle<Node> node);
    void SetUseWaterOrBlank(bool useWater);
    void SetWaterRatio(float ratio, float delay, float duration);
    void SetWaterMoney(float ratio, const BigInteger& current, const BigInteger& target, float delay,
                       float duration);

    // That user has liked the player.
    void SetBubbleLike(int64_t usn);
    // An offer to return a like waits for the top bar's notice that stood over the player's seat as it
    // came; the notices that would follow that one wait for the offer.
    bool IsLikeOfferWaiting() const;
    void SendDrink(int64_t giverUsn, int64_t receiverUsn, float delay, float duration);

    Action<GAME_ROOM_MEMBER> OnEnterNotice;
    Action<GAME_ROOM_MEMBER> OnLeaveNotice;
    // With the seat's place in the world.
    ActionList<int64_t, Vector3> onClickCharacter;
    Handle<BubbleLike> bubbleLike;

protected:
    // Without a bubble or name cards. The player has the first seat.
    VorinHelper();

    std::vector<Ref<Character>> _characters;

private:
    // Static, so that it does not keep the helper alive.
    static Routine CoUpdate(Handle<VorinHelper> helper);
    static Routine OfferLikeAfterNotice(Handle<VorinHelper> helper);
    int64_t ShowNextProfile();
    Ref<Character> SeatAt(int index) const;

    // vorin_helper_gifts.cpp
    void CheckReceiveLike();
    void ShowBubbleLike(const VorinCharacter& sender);
    void OnLikeAnswered(std::string_view answer);

    int _myindex = 0;
    Handle<Node> _vorin;
    Ref<VorinWater> _vorinWater;
    Handle<Node> _vorinBlank;
    std::vector<int> unshownProfiles_;
    Ref<Job> _updateJob;
    Ref<Job> _noticeWaitJob;
    std::deque<int64_t> _likeSenderList;
    std::vector<Tween> _sendDrinkTweeners;
};
