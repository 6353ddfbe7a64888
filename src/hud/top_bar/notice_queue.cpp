#include "hud/top_bar/notice_queue.h"

#include <algorithm>
#include <array>

#include "chat/bubbles/bubble_like.h"
#include "chat/seats/vorin_helper.h"
#include "flow/access/game_access_control.h"
#include "flow/shell/main_scene.h"
#include "framework/utc_timer.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/scene.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "net/lobby/friends.h"
#include "net/lobby/session.h"
#include "platform/core/format.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_touch_shield.h"
#include "platform/widgets/ux_widget.h"
#include "slot/bonus/tutorial/zuzuvi_virev_tutorial.h"
#include "slot/room/window_slot_ui.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

using Utils::GetTableText;

namespace {

using enum TOPMENUKEY;

constexpr int kKeysPerKind = 10000;
constexpr std::string_view kUncoveredWait = "ShowOnceUncovered";
constexpr std::string_view kCoverWatch = "PutBackOnceCovered";

std::vector<int>& Queue() {
    return *DB::Game().topbarPopMessage.list();
}

TOPMENUKEY KindOf(int key) {
    return TOPMENUKEY{key / kKeysPerKind * kKeysPerKind};
}

float SecondsOf(TOPMENUKEY kind) {
    switch (kind) {
        case MATCH_INVITE:
        case INGAME_INVITE: return 10;
        case SOCIAL_FRIEND_REWARD: return 4;
        case TOURNAMENT_RESULT: return 30;
        default: return 7;
    }
}

std::optional<Localize> GreenButtonOf(TOPMENUKEY kind) {
    switch (kind) {
        case MATCH_INVITE:
        case INGAME_INVITE: return Localize::BUTTON_PLAY;
        case INGAME_TOURNAMENT: return Localize::BUTTON_JOIN;
        case TOURNAMENT_RESULT: return Localize::TOURNAMENT_BUBBLE_POPUP_BUTTON_LABEL;
        default: return std::nullopt;
    }
}

// A lesson dims the screen and leads every tap until it ends. One at a card table does so from the table's
// lobby on. The silver tier's lesson in the VIP mall dims by its own means, under the hostess and the
// pointers, from the gem's explanation until the tap on the tier card. The first machine's lesson holds the
// screen from the room's opening, under its prompts or its block between them, until the bonus's result; its
// block then stays until Nalia's last word comes over the bar, which would send back a notice shown
// meanwhile.
bool IsLessonRunning() {
    using enum SCENE_NAME;
    constexpr std::array kCardTableScenes{GameLobbyScene, BaccaratScene, BlackjackScene};
    const SCENE_NAME scene = DB::Scene().curSceneType.value();
    const bool isAtCardTable = DB::Game().isTutorialEnter.value() &&
                               std::ranges::find(kCardTableScenes, scene) != kCardTableScenes.end();
    const bool isInMall = DB::Game().isItemBuyTuto.value() && scene == VipMallScene;
    const bool isLastWordDue = scene == SlotBaseScene && DB::Game().slotTutorialEndNalia.value() &&
                               SystemUIManager::instance()->isActiveSelf;
    return isAtCardTable || isInMall || ZuzuviVirevTutorial::IsRunning() || isLastWordDue;
}

bool IsMessageBoxUp() {
    const auto shell = MainScene::instance();
    return shell && shell->IsActiveMessageBox();
}

// In a machine the offer to return a like stands at the player's own seat, under the right end of the
// notice's place, from the moment it is made until it is answered; one that waits for the notice that was
// shown as it came takes its turn before the next.
bool IsLikeOfferPending() {
    const auto hud = GUIController::instance()->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui);
    if (!hud || !hud->node()->activeInHierarchy() || !hud->vorinHelper) return false;
    const Handle<BubbleLike> offer = hud->vorinHelper->bubbleLike;
    return (offer && offer->bPlaying) || hud->vorinHelper->IsLikeOfferWaiting();
}

}  // namespace

void NoticeQueue::OnCreated() {
    panel_ = node()->Get("PopOpen/TopCenterAnchor");
    UI::Button::Attach(panel_->Get("Contents/BtnGreen"), {this, &NoticeQueue::OnClick_PopOK});
    UI::Button::Attach(panel_->Get("Contents/BtnInvite"), {this, &NoticeQueue::OnClick_Invite});
    UI::Button::Attach(panel_->Get("Contents/BtnCancel"), {this, &NoticeQueue::OnClick_PopCancel});
    Subscribe();
}

Handle<WINDOW_TopBar> NoticeQueue::bar() const {
    return node()->GetComponent<WINDOW_TopBar>();
}

// An invitation may have come before there was a bar to hear of it. A notice that waited for its place as
// the bar closed, at a scene's end under a window, lost its wait with it, and waits again.
void NoticeQueue::OnBarOpened() {
    const Ref<CLLSUserInviteBr> invitation = DB::Packet().cllsUserInviteBr.value();
    if (invitation && DB::Packet().cllsLoginAck.value()->m_nLastLoginGameServerNo == 0) {
        OnInGameFriendInvite(invitation);
    } else if (!isPopupShow_) {
        ShowHead();
    } else if (!panel_->activeSelf()) {
        StopRoutines(kUncoveredWait);
        StartRoutine(ShowOnceUncovered(), kUncoveredWait);
    } else {
        StopRoutines(kCoverWatch);
        StartRoutine(PutBackOnceCovered(), kCoverWatch);
    }
}

int NoticeQueue::Enqueue(Notice notice) {
    // A key counts the entries of its kind's list, and both kinds of invitation share one list.
    const auto listOf = [](TOPMENUKEY kind) { return kind == INGAME_INVITE ? MATCH_INVITE : kind; };
    const auto ahead = std::ranges::count_if(
        details_, [&](const auto& entry) { return listOf(KindOf(entry.first)) == listOf(notice.kind); });
    const int key = static_cast<int>(notice.kind) + static_cast<int>(ahead);
    details_[key] = std::move(notice);
    DB::Game().topbarPopMessage.Add(key);
    return key;
}

// It passes whatever lies in an idle queue, since a step removes the head.
void NoticeQueue::ShowIfIdle(int key) {
    if (isPopupShow_) return;
    std::erase(Queue(), key);
    Queue().insert(Queue().begin(), key);
    ShowHead();
}

void NoticeQueue::ShowHead() {
    for (; !Queue().empty(); Queue().erase(Queue().begin())) {
        const std::optional<Notice> notice = NoticeOf(Queue().front());
        if (!notice) continue;
        isHeadShown_ = true;
        return ShowPopupMessage(*notice);
    }
    isPopupShow_ = isHeadShown_ = false;
    details_.clear();
}

std::optional<NoticeQueue::Notice> NoticeQueue::NoticeOf(int key) const {
    if (KindOf(key) == ACHIEVE) {
        const Ref<AchievementInfo> mission = DB::Table().dic_achieve.Find(key % kKeysPerKind);
        if (!mission) return std::nullopt;
        return Notice{ACHIEVE, Format(GetTableText(Localize::ENABLE_TO_REWARD_ACHIEVE),
                                      Utils::GetAchievementTableText(mission, true))};
    }
    // The levels that unlock a game are queued, but have no notice.
    const auto found = details_.find(key);
    if (found == details_.end()) return std::nullopt;
    const Notice& notice = found->second;
    if (notice.kind == FRIEND_CONNECT && !DB::Account().myfriendInfo.ContainsKey(notice.friendUsn))
        return std::nullopt;
    return notice;
}

// A bonus game's window, a machine's celebration of a win or of a feature (the lucky symbol's notice among
// them), Nalia's backdrop or her pick of an item, that has come over the bar hides the notice's place; so
// does any window over the bar that dims the screen, the store or a level-up, whose dim would also take the
// tap meant for the notice's button, and so does a message box, such as the question whether to leave a
// machine; so does a lesson, and a machine's offer to return a like, whose words the notice would hide.
bool NoticeQueue::IsPlaceCovered() const {
    return IsLessonRunning() || IsLikeOfferPending() || IsUnderAWindow();
}

bool NoticeQueue::IsUnderAWindow() const {
    const auto gui = GUIController::instance();
    const auto self = gui->GetWindow(WINDOW_KEY::topbar);
    if (!self) return false;
    if (IsMessageBoxUp()) return true;
    const auto isOver = [&](const Handle<WINDOWBase>& cover) {
        return cover && cover != self && cover->node()->activeSelf() &&
               cover->currDepth() > self->currDepth();
    };
    // Jackpot Star's boxes keep their window open, and empty, over the machine between runs; so does a
    // machine's celebration once it has played.
    const auto showsAnything = [](const Handle<WINDOWBase>& cover) {
        return std::ranges::any_of(cover->node()->GetComponentsInChildren<UxWidget>(),
                                   [](const Handle<UxWidget>& widget) { return widget->isVisible(); });
    };
    const bool isUnderAWindow = std::ranges::any_of(
        std::array{WINDOW_KEY::slot_bonusgame, WINDOW_KEY::slot_win, WINDOW_KEY::nalia, WINDOW_KEY::buynalia},
        [&](WINDOW_KEY key) {
            const Handle<WINDOWBase> cover = gui->GetWindow(key);
            return isOver(cover) && showsAnything(cover);
        });
    return isUnderAWindow || std::ranges::any_of(gui->openWindows(), [&](const Handle<WINDOWBase>& cover) {
               return cover->IsBackground() && isOver(cover);
           });
}

void NoticeQueue::ShowPopupMessage(Notice notice) {
    shown_ = std::move(notice);
    isPopupShow_ = true;
    StopRoutines(kUncoveredWait);
    // Those that arrive meanwhile queue behind it.
    if (IsPlaceCovered())
        StartRoutine(ShowOnceUncovered(), kUncoveredWait);
    else
        Present();
}

Routine NoticeQueue::ShowOnceUncovered() {
    co_yield WaitUntil([this] { return !IsPlaceCovered(); });
    // A tournament's alarm that waited past the start it tells of would say the start is a minute away:
    // it goes unseen, and the next notice takes its turn.
    if (shown_.kind == INGAME_TOURNAMENT && UTCTimer::instance().tournamentServerTime() >= announcedStart_)
        co_return HideAndNextPopMessage();
    Present();
}

void NoticeQueue::Present() {
    const std::optional<Localize> green = GreenButtonOf(shown_.kind);
    const bool canInvite = shown_.kind == FRIEND_CONNECT && GameAccessControl::IsInRoom();
    const bool hasButton = green || canInvite;
    const Handle<Node> contents = panel_->Get("Contents");
    contents->Get("BtnGreen")->SetActive(green.has_value());
    if (green) contents->Get<UxLabel>("BtnGreen/Label")->set_text(GetTableText(*green));
    contents->Get("BtnInvite")->SetActive(canInvite);
    contents->Get("Label")->SetActive(hasButton);
    contents->Get("Label2")->SetActive(!hasButton);
    contents->Get<UxLabel>(hasButton ? "Label" : "Label2")->set_text(shown_.text);

    // The mascot's bubble would lie across it.
    bar()->CloseBuyNalia();
    panel_->SetActive(true);
    // One that comes where the last stood as that went by itself, the next of the queue or one that has just
    // arrived (a tournament's alarm in the same green button's place), does not take the tap meant for the
    // last as it went.
    if (lastWentAt_) UxTouchShield::HushAsReplaced(panel_, *lastWentAt_);
    contents->GetComponent<UxTweenAlpha>()->Replay();
    CallAfter(SecondsOf(shown_.kind), {this, &NoticeQueue::GoByItself});
    StopRoutines(kCoverWatch);
    StartRoutine(PutBackOnceCovered(), kCoverWatch);
}

// A window that comes over the notice, by itself or in the same moment as the notice came, such as Nalia's
// word as a lesson ends, a level-up or a message box, hides it or takes the tap meant for its button until it
// goes. One that the notice's own button brought has the notice answered or gone already. A like offer waits
// for the notice instead.
Routine NoticeQueue::PutBackOnceCovered() {
    co_yield WaitUntil([this] { return IsUnderAWindow(); });
    PutBack();
}

void NoticeQueue::PutBack() {
    if (!isPopupShow_ || !panel_->activeSelf()) return;
    GameUnLockClose();
    StartRoutine(ShowOnceUncovered(), kUncoveredWait);
}

void NoticeQueue::FadeOut() {
    const auto fade = panel_->Get<UxTweenAlpha>("Contents");
    fade->ResetToBeginning();
    fade->PlayReverse();
    StopRoutines(kCoverWatch);
}

void NoticeQueue::GameUnLockClose() {
    StopRoutines(kUncoveredWait);
    StopRoutines(kCoverWatch);
    CancelCalls({this, &NoticeQueue::GoByItself});
    panel_->SetActive(false);
}

void NoticeQueue::GoByItself() {
    // A tap that the player aimed at it as it went, at a button or its words, is not for what lay under it.
    UxTouchShield::Linger(*panel_);
    lastWentAt_ = Clock::realTime();
    HideAndNextPopMessage();
}

void NoticeQueue::HideAndNextPopMessage() {
    GameUnLockClose();
    if (isHeadShown_ && !Queue().empty()) Queue().erase(Queue().begin());
    ShowHead();
    if (isPopupShow_ && shown_.kind == ACHIEVE) WINDOW_TopBar::onRefreshUILobby().Raise();
}

void NoticeQueue::ShowAchievementsReward(int key) {
    if (key < 1) return;
    ShowIfIdle(key);
    WINDOW_TopBar::onRefreshUILobby().Raise();
}

void NoticeQueue::ShowTournamentResult() {
    ShowPopupMessage(
        {TOURNAMENT_RESULT, "[000000]" + GetTableText(Localize::TOURNAMENT_BUBBLE_POPUP_MESSAGE)});
}

void NoticeQueue::AllclearPopList() {
    const bool staysShown = isHeadShown_ && shown_.kind == DAILY_MISSION && !Queue().empty();
    const auto isDropped = [](int key) { return KindOf(key) != DAILY_MISSION; };
    Queue().erase(std::remove_if(Queue().begin() + staysShown, Queue().end(), isDropped), Queue().end());
    if (staysShown) return;
    GameUnLockClose();
    ShowHead();
}
