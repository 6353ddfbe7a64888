/*
 * Keeps the row of seats and finds them by index or by user number, with SeatAt as the common
 * bounds check. Members come in through SetCharacters or EnterCharacter and go through
 * LeaveCharacter, which also raise the notices. Meanwhile the CoUpdate job shows one neighbour's
 * name card after another, and the water methods pass their values on to the meter if there is
 * one.
 */
#include "chat/seats/vorin_helper.h"

#include <algorithm>

#include "chat/bubbles/bubble_like.h"
#include "chat/seats/vorin_character.h"
#include "chat/seats/vorin_water.h"
#include "framework/jobs/job.h"
#include "model/db.h"
#include "model/db/account.h"
#include "platform/core/random.h"
#include "platform/scene/node.h"

namespace {

constexpr int kOwnSeat = 4;
constexpr float kProfileSeconds = 2;

}  // namespace

VorinHelper::VorinHelper() = default;

VorinHelper::VorinHelper(Handle<Node> vorin) : _vorin(vorin) {
    // With a null node the helper stays as the default constructor leaves it: the player's index
    // is 0, and there is no bubble and no card rotation.
    if (!vorin) return;
    _myindex = kOwnSeat;
    vorin->SetActive(true);
    bubbleLike = BubbleLike::Create(vorin);
    Job::Make(_updateJob, CoUpdate(this));
}

VorinHelper::~VorinHelper() {
    Job::Stop(_updateJob);
    Job::Stop(_noticeWaitJob);
    for (const Tween& flight : _sendDrinkTweeners) flight.Kill();
}

void VorinHelper::AddCharacter(Handle<Node> node) {
    if (!node) return;
    const auto seat = New<VorinCharacter>(node, static_cast<int>(_characters.size()));
    seat->onClick.Add(this, [this](int64_t usn, Vector3 position) { onClickCharacter.Raise(usn, position); });
    _characters.push_back(seat);
}

void VorinHelper::SetCharacters(std::span<const GAME_ROOM_MEMBER> members) {
    for (const Ref<Character>& seat : _characters) seat->SetOff();
    const int64_t ownUsn = DB::Account().usn.value();
    // The player is seated before the others, because EnterCharacter takes the first free seat and
    // could fill this one. If two neighbours are listed ahead of the player, they still get seats
    // 0 and 1 and the player seat 4. No enter notice is raised for the player.
    if (const auto own = std::ranges::find(members, ownUsn, &GAME_ROOM_MEMBER::m_usn); own != members.end())
        SetCharacterOn(*own, _myindex);
    for (const GAME_ROOM_MEMBER& member : members) {
        if (member.m_usn != 0 && member.m_usn != ownUsn) EnterCharacter(member);
    }
}

void VorinHelper::EnterCharacter(const GAME_ROOM_MEMBER& member) {
    // SetOn does the seating inside the test, and any_of stops at the first seat that accepts.
    // When none does, the member is dropped without a notice.
    if (std::ranges::any_of(_characters, [&](const Ref<Character>& seat) { return seat->SetOn(member); }))
        OnEnterNotice(member);
}

void VorinHelper::LeaveCharacter(int64_t usn) {
    const Ref<Character> seat = usn > 0 ? GetCharacter(usn) : nullptr;
    if (!seat) return;
    // Must precede SetOff, since the notice is given the seat's own record, which is cleared when
    // the seat is vacated.
    OnLeaveNotice(seat->GetMemberData());
    seat->SetOff();
}

bool VorinHelper::SetCharacterOn(const GAME_ROOM_MEMBER& member, int index) {
    const Ref<Character> seat = SeatAt(index);
    return seat && seat->SetOn(member);
}

bool VorinHelper::SetCharacterOff(int index) {
    const Ref<Character> seat = SeatAt(index);
    if (seat) seat->SetOff();
    // Tells whether the index is a seat, not whether anyone sat there.
    return static_cast<bool>(seat);
}

Ref<VorinHelper::Character> VorinHelper::SeatAt(int index) const {
    return index >= 0 && index < std::ssize(_characters) ? _characters[index] : nullptr;
}

int VorinHelper::GetCharacterIndex(int64_t usn) const {
    for (const Ref<Character>& seat : _characters) {
        // Empty seats have the number 0, so without the first test a search for 0 would find one
        // of them.
        if (usn != 0 && seat->usn() == usn) return seat->index;
    }
    return -1;
}

int64_t VorinHelper::GetCharacterUSN(int index) const {
    const Ref<Character> seat = SeatAt(index);
    return seat ? seat->usn() : 0;
}

Ref<VorinHelper::Character> VorinHelper::GetCharacter(int64_t usn) const {
    return SeatAt(GetCharacterIndex(usn));
}

void VorinHelper::OnLevelUpEnd() {
    SetCharacterInfo(GetCharacterIndex(DB::Account().usn.value()));
}

void VorinHelper::SetCharacterInfo(int index) {
    const Ref<Character> seat = SeatAt(index);
    // The record is the player's own whatever the index, so the index should be that of the
    // player's seat.
    const Ref<CHARACTER_INFO> own = DB::Account().characterInfos.value();
    if (seat && own) seat->SetCharacterInfo(*own);
}

void VorinHelper::AddMiniEffect(int index, MINI_EFFECT_TYPE type) {
    if (const Ref<Character> seat = SeatAt(index)) seat->AddMiniEffect(type);
}

bool VorinHelper::ShowCharacterProfile(int64_t usn) {
    const auto seat = GetCharacter(usn).As<VorinCharacter>();
    if (seat) seat->ShowProfile();
    return static_cast<bool>(seat);
}

bool VorinHelper::HideCharacterProfile(int64_t usn) {
    const auto seat = GetCharacter(usn).As<VorinCharacter>();
    if (seat) seat->HideProfile();
    return static_cast<bool>(seat);
}

Routine VorinHelper::CoUpdate(Handle<VorinHelper> helper) {
    int64_t shown = 0;
    for (bool isShowing = true;; isShowing = !isShowing) {
        co_yield Seconds(kProfileSeconds);
        // The helper may have gone during the wait, so the handle is tested before each use. Cards
        // alternate every two seconds: one is shown at 2, hidden at 4, and the next is shown at 6.
        if (!helper || !helper->_vorin) co_return;
        if (isShowing)
            shown = helper->ShowNextProfile();
        else
            helper->HideCharacterProfile(shown);
    }
}

int64_t VorinHelper::ShowNextProfile() {
    // Seats are drawn without repeats until the list runs out, and only the next call refills it.
    // Empty seats are discarded and another is drawn at once. If only seat 2 is taken and it was
    // shown last time with seat 0 still listed, this call draws 0, finds nobody and returns 0.
    if (unshownProfiles_.empty()) {
        for (const Ref<Character>& seat : _characters) {
            if (seat->index != _myindex) unshownProfiles_.push_back(seat->index);
        }
    }
    while (!unshownProfiles_.empty()) {
        const auto drawn =
            unshownProfiles_.begin() + Random::Range(0, static_cast<int>(unshownProfiles_.size()));
        // Read before the erase, which invalidates the iterator.
        const int64_t usn = GetCharacterUSN(*drawn);
        unshownProfiles_.erase(drawn);
        if (ShowCharacterProfile(usn)) return usn;
    }
    return 0;
}

void VorinHelper::AddWater(Handle<Node> node) {
    if (node) _vorinWater = New<VorinWater>(node);
}

void VorinHelper::AddBlank(Handle<Node> node) {
    if (!node) return;
    _vorinBlank = node;
    node->Get("Par_water")->SetActive(true);
}

void VorinHelper::SetUseWaterOrBlank(bool useWater) {
    if (_vorinWater) _vorinWater->root->SetActive(useWater);
    if (_vorinBlank) _vorinBlank->SetActive(!useWater);
}

void VorinHelper::SetWaterRatio(float ratio, float delay, float duration) {
    // The meter's drawing expects 0 to 1, so a ratio of 1.3 counts as full.
    if (_vorinWater) _vorinWater->SetRatio(Clamp01(ratio), delay, duration);
}

void VorinHelper::SetWaterMoney(float ratio, const BigInteger& current, const BigInteger& target, float delay,
                                float duration) {
    if (_vorinWater) _vorinWater->SetMoney(Clamp01(ratio), current, target, delay, duration);
}
