/*
 * Shows in the baccarat window what people in the room send: emoticons, drinks, likes and changed
 * characters. InitNetworkListener subscribes one handler to each of these broadcasts, and
 * RemoveListener undoes the same subscriptions. Emoticons, drinks and likes are animated at once
 * through _emoticonChatMgr, while drinks and likes meant for this player also join
 * _likeSenderList. That list is a queue: CheckReceive offers its front entry to the bubble when
 * the bubble is idle, and OnBubbleAnswered drops that entry and moves on.
 */
#include <algorithm>

#include "chat/bubbles/bubble_like.h"
#include "chat/bubbles/like_record.h"
#include "chat/emoticons/window_emoticon.h"
#include "chat/gestures/emoticon_chat_manager.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "hud/missions/achievement_manager.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "model/define/string_value.h"
#include "net/game/chat.h"
#include "net/records/common.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "platform/core/text.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "tables/baccarat/window_baccarat_game_info.h"
#include "tables/baccarat/window_baccarat_ui.h"
#include "ui/gui_controller.h"

namespace {

constexpr float kDrinkLifeTime = 100;
constexpr float kOwnDrinkLifeTime = 1;
constexpr int kBaccaratUiPresenceOthersSeat = 0;
constexpr int kMySeat = 1;
constexpr int kShortNameLength = 8;
constexpr int kDrinkDepthBelow = 2;
constexpr float kStripEmoticonScale = 0.6f;

// Drink numbers start at 1: with 5 names the valid range is 1 to 5, and drink 5 has its name at
// index 4. ShowBubble relies on this check before it indexes DRINK_NAME.
bool IsDrink(int drinkNo) {
    return drinkNo >= 1 && drinkNo <= static_cast<int>(Define::StringValue::DRINK_NAME.size());
}

}  // namespace

void WINDOW_BaccaratUI::InitNetworkListener() {
    bUserEnterWorking = false;
    // Dropping earlier subscriptions first keeps a repeated call from registering the handlers
    // twice, which would animate and queue a gift twice.
    RemoveListener();
    DB::Game().emoticonBr.onNotify.Add(this, &WINDOW_BaccaratUI::CLGSEmoticonBr);
    DB::Packet().cllsServeDrinkBJRoomBr.onNotify.Add(this, &WINDOW_BaccaratUI::CLGSDrinkBr);
    DB::Packet().cllsPushLikeBJRoomBr.onNotify.Add(this, &WINDOW_BaccaratUI::CLGSLikeBr);
    DB::Packet().clgsUpdateCharacterInfoBr.onNotify.Add(this, &WINDOW_BaccaratUI::CLGSCharacterUpdateBr);
}

// Must mirror InitNetworkListener: a handler added there but not removed here could still be
// called after the window has gone.
void WINDOW_BaccaratUI::RemoveListener() {
    DB::Game().emoticonBr.onNotify.Remove(this, &WINDOW_BaccaratUI::CLGSEmoticonBr);
    DB::Packet().cllsServeDrinkBJRoomBr.onNotify.Remove(this, &WINDOW_BaccaratUI::CLGSDrinkBr);
    DB::Packet().cllsPushLikeBJRoomBr.onNotify.Remove(this, &WINDOW_BaccaratUI::CLGSLikeBr);
    DB::Packet().clgsUpdateCharacterInfoBr.onNotify.Remove(this, &WINDOW_BaccaratUI::CLGSCharacterUpdateBr);
}

// The result points into playUserList, so use it at once and don't keep it across a change of the
// list. Null means that hasPlayUserList is not set or that nobody listed has this usn.
WINDOW_BaccaratUI::GAME_ROOM_MEMBER_Custom* WINDOW_BaccaratUI::GetUserInfo(int64_t usn) {
    if (!hasPlayUserList) return nullptr;
    const int index = GetUserInfoIndex(usn);
    return index < 0 ? nullptr : &playUserList.at(static_cast<size_t>(index));
}

// Entries without playerInfo are skipped, which is why callers of GetUserInfo can read playerInfo
// from a non-null result without testing it.
int WINDOW_BaccaratUI::GetUserInfoIndex(int64_t usn) const {
    const auto found = std::ranges::find_if(playUserList, [usn](const GAME_ROOM_MEMBER_Custom& member) {
        return member.playerInfo && member.playerInfo->m_usn == usn;
    });
    return found == playUserList.end() ? -1 : static_cast<int>(found - playUserList.begin());
}

void WINDOW_BaccaratUI::CLGSEmoticonBr(const Ref<::CLGSEmoticonBr>& message) {
    if (!message || !_emoticonChatMgr) return;
    const EMOTICONINDEX emoticon{message->m_sEmoticon};
    const EMOTICONCOLOR color{message->m_sColor};
    if (message->m_usn_Sender == DB::Account().usn.value()) {
        _emoticonChatMgr->FireBaccaratEmoticon(_myEventTrans, emoticon, color,
                                               {this, [this] {
                                                    if (_window_Emoticon)
                                                        _window_Emoticon->isEmoticonUsing = false;
                                                }});
        AchievementManager::instance()->AddCount(MISSION_TYPE_1::EMOTICON, 0, 0, 0, 1, false);
        return;
    }
    // An emoticon from somebody else lands on a random table. The draw is 1 to kTables, with the
    // upper bound left out, and per-table lists start at 0, hence table - 1 below.
    const int table = Random::Range(1, kTables + 1);
    const bool onMain = table == _mainTable_Info_Number;
    const Handle<Node> holder = onMain ? _transMainTable : _lite_tableBg.at(table - 1)->node();
    const Handle<Node> item = _emoticonChatMgr->FireBaccaratEmoticon(holder, emoticon, color, nullptr);
    if (!item) return;
    item->set_localPosition(GetEmoticonPosition(table));
    // A side table's strip is low: its emoticons are drawn smaller, to stand within it.
    if (!onMain) item->set_localScale(Vector3::All(kStripEmoticonScale));
    std::vector<Handle<Node>>& list = onMain ? _mainTableEmoticonList : _otherTableEmoticonList.at(table - 1);
    list.push_back(item);
    // onMain and table are captured by value, so the callback erases from the list that received
    // the item even if the focus table has changed since. If the item is already off the list, the
    // erase does nothing.
    EmoticonChatManager::SetEmoticonEndCallback(
        {this,
         [this, item, onMain, table] {
             if (_window_Emoticon) _window_Emoticon->isEmoticonUsing = false;
             auto& from = onMain ? _mainTableEmoticonList : _otherTableEmoticonList.at(table - 1);
             std::erase(from, item);
         }},
        item);
}

void WINDOW_BaccaratUI::CLGSDrinkBr(const Ref<CLGSServeDrinkBJRoomBr>& message) {
    if (!message) return;
    const int64_t me = DB::Account().usn.value();
    const bool toOne = message->m_byType == Common::SERVE_DRINK_TYPE_ONE_USER;
    // A drink that is not for one user goes to the whole room. The name "-" is a filler:
    // ShowBubble leaves entry.name out of the text when toEveryone is set.
    if (!toOne) {
        if (_emoticonChatMgr)
            _emoticonChatMgr->FireDrink(kBaccaratUiPresenceOthersSeat, kMySeat, message->m_sDrinkNo,
                                        kDrinkLifeTime);
        _likeSenderList.push_back({.usn = message->m_usn_Sender,
                                   .name = "-",
                                   .isDrink = true,
                                   .drinkNo = message->m_sDrinkNo,
                                   .toEveryone = true});
    } else if (message->m_usn_Sender == me) {
        if (_emoticonChatMgr)
            _emoticonChatMgr->FireDrink(kMySeat, kBaccaratUiPresenceOthersSeat, message->m_sDrinkNo,
                                        kOwnDrinkLifeTime);
        if (GAME_ROOM_MEMBER_Custom* receiver = GetUserInfo(message->m_usn_Receiver)) {
            // The drink ends at its receive time plus its life: 5000 becomes 5100.
            receiver->drinkSec = message->m_tDrinkRecvTime + static_cast<int>(kDrinkLifeTime);
            receiver->drinkSort = message->m_sDrinkNo;
        } else {
            Debug::Log(Format("A drink for {0}, who is not in the room", message->m_usn_Receiver));
        }
    } else {
        if (_emoticonChatMgr)
            _emoticonChatMgr->FireDrink(kBaccaratUiPresenceOthersSeat, kMySeat, message->m_sDrinkNo,
                                        kDrinkLifeTime);
        // Drinks between two other people are animated above, but just the ones addressed to this
        // player are queued.
        if (message->m_usn_Receiver == me) {
            if (const GAME_ROOM_MEMBER_Custom* sender = GetUserInfo(message->m_usn_Sender)) {
                _likeSenderList.push_back({.usn = message->m_usn_Sender,
                                           .name = sender->playerInfo->m_szNickName,
                                           .isDrink = true,
                                           .drinkNo = message->m_sDrinkNo});
            } else {
                Debug::Log(Format("A drink from {0}, who is not in the room", message->m_usn_Sender));
            }
        }
    }
    AchievementManager::instance()->CountDrink(message->m_usn_Sender, message->m_usn_Receiver);
    CheckReceive();
}

void WINDOW_BaccaratUI::CLGSLikeBr(const Ref<CLGSPushLikeBJRoomBr>& message) {
    if (!message || !_emoticonChatMgr) return;
    const int64_t me = DB::Account().usn.value();
    if (message->m_usn_Sender == me)
        return _emoticonChatMgr->FireLike(kMySeat, kBaccaratUiPresenceOthersSeat);
    _emoticonChatMgr->FireLike(kBaccaratUiPresenceOthersSeat, kMySeat);
    if (message->m_usn_receiver != me) return;
    if (const GAME_ROOM_MEMBER_Custom* sender = GetUserInfo(message->m_usn_Sender)) {
        _likeSenderList.push_back(
            {.usn = message->m_usn_Sender, .name = sender->playerInfo->m_szNickName, .isDrink = false});
        CheckReceive();
    } else {
        Debug::Log(Format("A like from {0}, who is not in the room", message->m_usn_Sender));
    }
}

// The gate to the bubble: while bPlaying is set, entries wait in the order they came. It runs
// after an entry is added and after one is removed, which keeps the queue moving.
void WINDOW_BaccaratUI::CheckReceive() {
    if (!_likeSenderList.empty() && _bubbleObj && !_bubbleObj->bPlaying) ShowBubble(_likeSenderList.front());
}

// Length is counted in UTF-16 units: a name of 8 passes unchanged, while one of 9 is cut to 8 and
// gets ".." after it.
std::string WINDOW_BaccaratUI::ShortName(std::string_view name) {
    if (Utf16Length(name) <= kShortNameLength) return std::string(name);
    return Utf16Cut(name, kShortNameLength) + "..";
}

// entry refers to the front of _likeSenderList, so it is dead once dropAndNext has erased the
// front; that is why its callers return straight away. An entry that is shown stays queued until
// OnBubbleAnswered.
void WINDOW_BaccaratUI::ShowBubble(const LikeSender& entry) {
    const Handle<WINDOWBase> top = GUIController::instance()->GetFinalWindow();
    // With another window on top the entry is left in the queue, and the next CheckReceive tries
    // it again.
    if (!top || !top.As<WINDOW_BaccaratGameInfo>()) return;
    // CheckReceive calls ShowBubble again, so a run of stale entries is cleared in one go.
    const auto dropAndNext = [this] {
        _likeSenderList.erase(_likeSenderList.begin());
        CheckReceive();
    };
    // Whoever has left, or a drink that has no name, gives way to the next.
    const GAME_ROOM_MEMBER_Custom* sender = GetUserInfo(entry.usn);
    if (!sender || (entry.isDrink && !IsDrink(entry.drinkNo))) return dropAndNext();
    if (!entry.isDrink && !LikeRecord::MayLike(entry.usn)) return dropAndNext();
    // Names are chosen by players, so they are escaped to keep markup in them from being read as
    // formatting. The cut comes first, as cutting an escaped name could split an escape sequence.
    const std::string shortName = UxText::Escape(ShortName(entry.name));
    const std::string nickname = UxText::Escape(sender->playerInfo->m_szNickName);
    std::string text;
    if (!entry.isDrink) {
        text = Format(Utils::GetTableText(Localize::BUBBLE_LIKE), shortName);
    } else {
        const std::string drink = Define::StringValue::DRINK_NAME.at(static_cast<size_t>(entry.drinkNo - 1));
        text =
            entry.toEveryone
                ? Format(Utils::GetTableText(Localize::BUBBLE_DRINK_SEND_ALL), nickname, drink)
                : Format(Utils::GetTableText(Localize::BUBBLE_DRINK_NO_RESEND), nickname, shortName, drink);
    }
    const Action<> answered{this, &WINDOW_BaccaratUI::OnBubbleAnswered};
    Job::Make(_bubbleObj->ShowUI(
        answered, answered, entry.usn,
        entry.isDrink ? BubbleLike::BUBBLETYPE::BACCARAT_DRINK : BubbleLike::BUBBLETYPE::BACCARAT_LIKE,
        std::move(text)));
}

// New entries are added at the back, so the front is still the one the bubble showed.
void WINDOW_BaccaratUI::OnBubbleAnswered() {
    if (!_likeSenderList.empty()) _likeSenderList.erase(_likeSenderList.begin());
    CheckReceive();
}

Handle<Node> WINDOW_BaccaratUI::CreateNewDrinkObject(Handle<Node> anchor, int64_t usn, int drinkNo,
                                                     float lifeTime) {
    if (!_emoticonChatMgr) return nullptr;
    return _emoticonChatMgr->FireDrinkInBaccarat(std::move(anchor), usn, drinkNo,
                                                 _emoticonDepth - kDrinkDepthBelow, lifeTime);
}

void WINDOW_BaccaratUI::CLGSCharacterUpdateBr(const Ref<CLGSUpdateCharacterInfoBr>& message) {
    if (!message) return;
    // The room list is tried first, so SetMyCharater is reached when the player's own usn has no
    // entry in it.
    if (GAME_ROOM_MEMBER_Custom* member = GetUserInfo(message->m_usn); member && member->playerInfo) {
        member->playerInfo->m_CharInfo = message->m_CharInfo;
    } else if (message->m_usn == DB::Account().usn.value()) {
        SetMyCharater(message->m_CharInfo);
    } else {
        Debug::Log(Format("A character for {0}, who is not in the room", message->m_usn));
    }
}
