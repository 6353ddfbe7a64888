#pragma once

#include <set>

#include "framework/observables/subject_list.h"
#include "framework/observables/subject_value.h"
#include "model/db.h"
#include "model/define/scene_enums.h"
#include "model/define/slot_enums.h"
#include "platform/core/big_integer.h"
#include "platform/core/ref.h"

struct CLGSEmoticonBr;
struct CLLSLoginAck;
struct GameLockTable;
enum class EMOTICONCOLOR : int32_t;

// The room that the player is in, or about to enter.
struct GameSection {
    SubjectValue<int> connectGameType;  // 0 none, 2 blackjack, 3 slot, 4 baccarat
    SubjectValue<Ref<GameLockTable>> enterGameLockTableInfo;
    SubjectValue<bool> matchingSlot;  // a couple's room
    SubjectList<int64_t> currentRoomUsnList;

    SubjectValue<bool> gameMovePossible{true};  // false during a round
    SubjectValue<GAME_LEAVE_TYPE> gameLeaveType{GAME_LEAVE_TYPE::LEAVE_TO_LOBBY};
    SubjectValue<bool> isLeaveReserved;  // the player leaves when the round ends

    // The levels whose rewards a card room has paid within the login that told of them. The player's level
    // can trail them after the room is left, and a room entered again must not pay them once more.
    std::set<int> paidLevels;
    Ref<CLLSLoginAck> paidLevelsLogin;

    // A pending entry that goes straight into a game.
    SubjectValue<int> directGameEnterGameType{-1};
    SubjectValue<int> directGameEnterGameID;
    SubjectValue<uint8_t> directGameEnterGameChannel;
    SubjectValue<SLOT_ENTER_TYPE> directGameEnterSlotType{SLOT_ENTER_TYPE::NONE};
    SubjectValue<bool> directGameEnterInvite;
    SubjectValue<bool> directGameEnterAutoDownLoad;  // its packs may be fetched without asking

    SubjectValue<bool> isTutorialEnter;
    SubjectValue<bool> isBaccaratTutorialEndAutoEnterTable;
    SubjectValue<bool> isItemBuyTuto;
    SubjectValue<bool> slotTutorialEndNalia;

    SubjectValue<EMOTICONCOLOR> emoticonColor;
    SubjectValue<Ref<CLGSEmoticonBr>> emoticonBr;
    SubjectList<int> topbarPopMessage;
    SubjectValue<BigInteger> reviewBalanceCheck;  // what the store-review prompt compares the balance with
    SubjectValue<uint8_t> mainBaccaratTableNumber;
    SubjectValue<bool> isSlotAutoSpin;
    SubjectValue<float> slotSymbolAnimationTime{2.0f};  // seconds

    // Since the scene started.
    SubjectValue<float> maxFPS;
    SubjectValue<float> minFPS;
};
