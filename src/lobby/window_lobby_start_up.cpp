/*
 * Runs the chain that decides what a player meets on reaching the lobby: owed purchases, an
 * unfinished game, rewards, a direct entry, explanations, notices and promotions. ShowLobby starts
 * from the top on each run, shows the first thing that is due and is called again when that
 * closes, so a step has to use up its reason or it would come back. Flags read through Take are
 * cleared in the same step. ProcPurchase stands beside the chain: it confirms a waiting purchase
 * and then goes back to the last game or starts the chain again.
 */
#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "flow/intro/intro_scene.h"
#include "flow/lobby/lobby_scene.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/notifications/push_mgr.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "lobby/daily/window_star_friend_gift.h"
#include "lobby/pending_purchases.h"
#include "lobby/window_channel.h"
#include "lobby/window_lobby.h"
#include "model/channel_choice.h"
#include "model/db/account.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/login.h"
#include "model/db/packet.h"
#include "model/db/scene.h"
#include "model/db/server.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "model/define/notice_enums.h"
#include "model/tables/json_get.h"
#include "net/game/slot.h"
#include "net/lobby/buddies.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/audio/audio_source.h"
#include "platform/core/incidents.h"
#include "platform/io/stored_settings.h"
#include "shop/events/window_daily_wheel_vip.h"
#include "shop/events/window_welcome_back.h"
#include "shop/store/window_buy_chip.h"
#include "social/buddy/window_social_buddy_event.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"
#include "ui/windows/window_fb_connect_success.h"

using Utils::GetTableText;
using Popup = NALIA_POPUP_TYPE;

namespace {

constexpr int kVipShop = 0;  // as the type of a direct entry
constexpr uint8_t kIdleKickOut = 1;
constexpr uint8_t kMaintenance = 20;  // as the result of a room entry
constexpr int kLastBettingRange = 4;
constexpr int kLastPaidRank = 10;
constexpr float kPauseAfterPurchase = 0.5f;

constexpr std::string_view kPushStartKey = "PUSH_START";
constexpr int kDailyBonusReminderDelay = 16 * 3600;

// The login answer names the game server the player was last on; 0 means there is no game to
// return to.
bool HasGameToContinue() {
    return DB::Packet().cllsLoginAck.value()->m_nLastLoginGameServerNo != 0;
}

// Clears the flag, and says whether it was set.
bool Take(SubjectValue<bool>& flag) {
    if (!flag.value()) return false;
    flag.set_value(false);
    return true;
}

void ShowBalance() {
    if (const auto bar = WINDOW_TopBar::Find()) bar->UpdateChip(DB::Account().balance.value());
}

void ForgetDirectEntry() {
    GameSection& game = DB::Game();
    // The type goes to -1 because 0 is a real destination, the VIP shop.
    game.directGameEnterGameType.set_value(-1);
    game.directGameEnterGameID.set_value(0);
    game.directGameEnterGameChannel.set_value(0);
    game.directGameEnterInvite.set_value(false);
    game.directGameEnterSlotType.set_value(SLOT_ENTER_TYPE::NONE);
}

std::string ChannelName(int channel) {
    // Channel 2, for example, looks up the text GAME_CHANNEL_2.
    return GetTableText(Format("GAME_CHANNEL_{0}", channel));
}

std::string OtherTournamentMessage() {
    const int channel = ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL;
    // Only channels 1 to 3 can be named in the message; without a lock, or with another number,
    // the general error is used.
    if (!WINDOW_Channel::s_CURRENT_TOURNAMENT_GAME_LOCK || channel < 1 || channel > 3)
        return GetTableText(Localize::TOURNAMENT_ENTER_CHANNEL_ERROR);
    return Format(GetTableText(Localize::TOURNAMENT_ENTER_LOCK_MSG), ChannelName(channel));
}

void TournamentRewardResult(const SLOT_TOURNAMENT_RESULT_INFO& result, const std::string& rewardText) {
    // Cleared first, so a later run of the chain does not claim the same result again.
    DB::Account().lastTournamentRewardInfo.set_value(nullptr);
    // A reply that is not a number counts as 0 and ends here without a message.
    const BigInteger reward = BigInteger::TryParse(rewardText).value_or(0);
    if (reward <= 0 || result.m_nRankNo > kLastPaidRank) return;

    // The reward is added to the local balance before the top bar is redrawn, because ShowBalance
    // reads it from there.
    DB::Account().balance.set_value(DB::Account().balance.value() + reward);
    ShowBalance();
    MainScene::instance()->ShowMessageBox(
        Format(GetTableText(Localize::TOURNAMENT_REWARD_RESULT_MESSAGE),
               ChannelName(result.m_byGameGrade == 2 ? 2 : 1), result.m_nRankNo,
               Utils::GetMoneyStringWithColor(nullptr, reward, INCREASETYPE::CHIP_LONG, true)));
}

// Once on each device. The reminders' texts rotate from the date that it stores.
void RegisterDailyWheelPush() {
    if (StoredSettings::HasKey(kPushStartKey)) return;
    StoredSettings::SetString(kPushStartKey, std::to_string(DateTime(2017, 4, 13).ticks()));
    const int untilBonus =
        DB::Account().nextDailyBonusTime.value() - UTCTimer::instance().tournamentServerTime();
    // The reminder comes sixteen hours after the bonus falls due: with 3600 seconds still to go it
    // is set 3600 + 57600 = 61200 seconds ahead.
    PushMgr::instance()->SetAndroidNotification(PUSH_ID::DAILYBONUS, untilBonus + kDailyBonusReminderDelay);
    Debug::Log("RegisterDailyWheelPush");
}

}  // namespace

void WINDOW_LOBBY::ShowLobby() {
    const Handle<MainScene> shell = MainScene::instance();
    // Both are reset on each run, so the offers start again from the first sale.
    is_package = false;
    nextEventPayListIndex_ = 0;
    shell->SetTouchState(false);
    DB::Lobby().bNaliaSceneChange.set_value(false);
    // A purchase of an earlier run that is being confirmed comes first too, though it no longer waits: its
    // confirmation runs the chain again when it is done, and what the chain showed meanwhile would lie under
    // its thank-you and what that opens.
    const PendingPurchases& purchases = PendingPurchases::Current();
    // Touch stays locked on this way out. For a purchase, ConfirmPendingPurchase frees it when the
    // confirmation has ended.
    if (purchases.Check() || purchases.isProcessing() || HasGameToContinue()) return;
    // A spin paid for earlier plays out first, over what was shown before its receipt came; the rest follows.
    if (const auto wheel = WINDOW_DailyWheelVIP::OpenedForOwedSpin()) {
        // The wheel needs touch to be played, so the lock is lifted before its closing is tied to
        // another run of the chain.
        shell->SetTouchState(true);
        return wheel->RegisterCloseCallback({this, &WINDOW_LOBBY::ShowLobby});
    }

    if (DB::Account().updateRewardMoney.value() > 0) {
        shell->SetTouchState(true);
        GameInfoControl::instance()->NaliaPopupOpen(Popup::VERSION_UPDATE_REWARD,
                                                    {this, &WINDOW_LOBBY::ShowLobby});
    } else if (Take(DB::Game().directGameEnterAutoDownLoad)) {
        shell->SetTouchState(true);
        SetBGMPlay();
        // The entry is dropped without being followed, so the next run does not carry the player
        // off into that game.
        ForgetDirectEntry();
    } else if (DB::Game().directGameEnterGameType.value() >= 0) {
        shell->SetTouchState(true);
        EnterDirectly();
        // Comes after EnterDirectly, which reads these same values; left in place, they would send
        // the player off again on the next return to the lobby.
        ForgetDirectEntry();
    } else {
        const bool freesTouch = ShowWhatIsDue();
        SetBGMPlay();
        RegisterDailyWheelPush();
        _bOnePackagePurchasedJust = false;
        shell->SetTouchState(freesTouch);
    }
}

// Copies the type, id and channel first and then branches on the type; a type not listed here does
// nothing.
void WINDOW_LOBBY::EnterDirectly() {
    const Handle<GameAccessControl> access = GameAccessControl::instance();
    const GameSection& game = DB::Game();
    const int type = game.directGameEnterGameType.value();
    const int id = game.directGameEnterGameID.value();
    const int channel = game.directGameEnterGameChannel.value();
    switch (type) {
        case kVipShop: return access->GoToVIPShopScene();
        case GameAccessControl::kSlot:
            return access->QuickEnter(type, id, channel, game.directGameEnterSlotType.value());
        case GameAccessControl::kBaccarat:
            // The table's limits and chips are those of the channel entered, also after the lesson, which
            // is played at the standard one.
            ChannelChoice::ClickChannel = channel;
            return access->QuickEnter(type, id, channel, SLOT_ENTER_TYPE::NONE,
                                      game.directGameEnterInvite.value());
        case GameAccessControl::kBlackjack:
            // A friend's invitation taken in another room leads to the friend's table, as one taken here
            // does; the channels are for the links and banners that name only the game.
            if (game.directGameEnterInvite.value())
                return access->QuickEnter(type, id, channel, SLOT_ENTER_TYPE::NONE, true);
            // The single-room choice of the quick entry is passed on to the tutorial before the
            // picker opens and the tutorial check runs.
            DB::Blackjack().enterBJTutorialSingleRoom.set_value(DB::Blackjack().quickEnterSingleRoom.value());
            OnButtonDown_EnterBlackjack();
            GameInfoControl::instance()->NaliaConditionCheck(Popup::BLACKJACK_TUTORIAL_START);
    }
}

// Says whether touch is to be freed. If not, what is shown frees it.
bool WINDOW_LOBBY::ShowWhatIsDue() {
    // One thing is shown on each run: the first test that holds returns, and the rest waits for
    // the next. The review view may decline, and then the chain goes on as if no review were due.
    if (DB::Game().reviewBalanceCheck.value() > 0 &&
        SystemUIManager::instance()->GooglePlayReviewView().View(Resume()))
        return true;
    // The flag is used up even when the tutorial has already been completed, so it is not asked
    // about again.
    if (Take(DB::Account().showBuyTutorial) &&
        !DB::Packet().cllsLoginAck.value()->m_bFreeStoreBonusTutorialCompleted) {
        Show_BuyTutorial();
        return true;
    }
    if (DB::Account().starFriendGiftInfos.count() > 0) {
        ShowStarFriendGifts();
        return true;
    }
    if (ExplainReturn()) return false;
    if (OfferChips()) return true;
    if (WelcomeFirstFacebookLogin()) return false;

    const Handle<GameInfoControl> guide = GameInfoControl::instance();
    // The order is also the priority, as the checks stop at the first that holds. Those after it
    // do not run, so a tournament reward is not claimed and the one-time event popup is not spent
    // behind another window.
    if (guide->NaliaConditionCheck(Popup::NONE) || guide->ItemBuyTutorialCheck() || CheckLevelReward() ||
        CheckTournamentReward() || CheckSocialFriendEventPopup())
        return true;
    if (saveTemplate()) return false;
    ShowPromotions();
    return true;
}

// Runs in three steps: the reward popup, then the store, then back into ShowLobby. The actions are
// built from the last to the first because each one holds the next.
void WINDOW_LOBBY::Show_BuyTutorial() {
    const Action<> afterStore(this, [this] {
        ShowBalance();
        ShowLobby();
    });
    // The store runs the free-bonus tutorial over itself as it opens.
    const Action<bool> openStore(this, [afterStore] {
        const auto store = WINDOW_BuyChip::Register();
        // Without a store window there is nothing whose closing could continue the chain, so it is
        // continued here.
        if (!store) return afterStore();
        store->RegisterCloseCallback(afterStore);
        GUIController::instance()->OpenWindow(WINDOW_KEY::buy);
    });
    DB::Lobby().bFreebonusShow.set_value(true);
    GameInfoControl::instance()->NaliaPopupOpen(Popup::FREEBONUS_TUTORIAL_REWARD, openStore);
}

void WINDOW_LOBBY::ShowStarFriendGifts() {
    GUIController::instance()->RegistWindow<WINDOW_StarFiendGift>(
        "ui/windows/window_friends", "WINDOW_SFriends", WINDOW_KEY::star_friend_gift);
    OpenThen(WINDOW_KEY::star_friend_gift, Resume());
}

// The box has to be gone first, or it would take the next one with it.
void WINDOW_LOBBY::ExplainThenResume(std::string_view message) {
    MainScene::instance()->ShowMessageBox(message, {this, [this] { CallAfter(0, Resume()); }});
}

// Tells a player who did not choose to come back why they are here.
bool WINDOW_LOBBY::ExplainReturn() {
    if (const uint8_t reason = DB::Blackjack().isForceKickedOut.value(); reason != 0) {
        // Cleared before the box shows, so that the run after it does not explain the same thing
        // again. A reason of 1 gives the idle text, any other value except 0 the text for an
        // abnormal end.
        DB::Blackjack().isForceKickedOut.set_value(0);
        ExplainThenResume(GetTableText(reason == kIdleKickOut ? Localize::KICKOUT_TEXT
                                                              : Localize::KICKOUT_ABNORMAL_TERMINATION));
        return true;
    }
    if (!Take(DB::Server().isCLGSEnterRoomAckFailed)) return false;
    ExplainFailedEntry();
    return true;
}

void WINDOW_LOBBY::ExplainFailedEntry() {
    using Result = EnterSlotRoomAck::QZMMPacketResultType;
    const uint8_t code = DB::Server().CLGSEnterRoomAckResult.value();
    if (Result{code} == Result::RET_ENTER_SLOT_ROOM_ACK_ERR_ALREADY_PLAYING_ANOTHER_TOURNAMENT) {
        // This box carries no callback, so the chain ends with it; the other errors resume it.
        MainScene::instance()->ShowMessageBox(OtherTournamentMessage());
    } else {
        ExplainThenResume(GetTableText(code == kMaintenance ? Localize::AlARM_SYSTEM_MAINTENANCE
                                                            : Localize::JOIN_TABLE_ERR));
    }
    Debug::LogFormat("CLGSEnterRoomAckFailed  error_code -> {0}", Result{code});
}

// Opens the store for a player who has run short.
bool WINDOW_LOBBY::OfferChips() {
    const std::string lastScene = DB::Scene().lastSceneName.value();
    // An empty name or the intro means that the player has just started and does not come from a
    // game.
    const bool comesFromPlay = !lastScene.empty() && lastScene != "IntroScene";
    // If the first flag is set, the second is not looked at and stays for later. The second is
    // also kept while the player does not come from play.
    if (!Take(DB::Window().notEnoughComp) &&
        !(comesFromPlay && Take(DB::Blackjack().isForceLeaveNoEnoughMoney)))
        return false;
    // No callback is given here, so closing the store does not run the chain again through this
    // call.
    OpenThen(WINDOW_KEY::buy);
    return true;
}

bool WINDOW_LOBBY::WelcomeFirstFacebookLogin() {
    const std::string key = Format("FACEBOOK_FIRSTLOGIN_{0}", DB::Login().platformID.value());
    // Take stands first, so the login flag is spent even if a later test refuses. The stored key
    // is made from the platform ID, which keeps the welcome to once for each account on a device.
    if (!Take(DB::Login().facebookFirstLogin) ||
        DB::Packet().cllsLoginAck.value()->m_bySlotTutorialCompletedStage != 0 ||
        DB::Game().connectGameType.value() != GameAccessControl::kNoGame || StoredSettings::HasKey(key))
        return false;

    const Action<> showBonus(this, [this, key] {
        WINDOW_FB_ConnectSuccess::Open();
        OpenThen(WINDOW_KEY::fbconnectsuccess, Resume());
        // Stored only after the success window has been asked for, not when the first message
        // appears.
        StoredSettings::SetString(key, "SUCCESS");
    });
    MainScene::instance()->ShowMessageBox(GetTableText("FACEBOOK_FIRST_CONNECT"), showBonus);
    return true;
}

bool WINDOW_LOBBY::CheckLevelReward() {
    const int range = DB::Packet().cllsLoginAck.value()->m_byBettingRangeIndex;
    // The range check has to come first because range is the index into the level table. With a
    // range of 4 the player needs at least the level in entry 4; with 5 the table is not touched.
    if (range > kLastBettingRange || DB::Account().level.value() < DB::Table().levelMINBETUp[range]->level)
        return false;
    GameInfoControl::instance()->NaliaPopupOpen(Popup::LEVEL_BONUS1, {this, &WINDOW_LOBBY::ShowLobby});
    return true;
}

bool WINDOW_LOBBY::CheckTournamentReward() {
    const Ref<SLOT_TOURNAMENT_RESULT_INFO> result = DB::Account().lastTournamentRewardInfo.value();
    if (DB::Scene().currSceneName() != "LobbyScene" || !result ||
        BigInteger::TryParse(result->m_iRewardMoney).value_or(0) <= 0)
        return false;
    // The answer may come after this window has gone, so the callback has no owner and holds the
    // result itself.
    GameAccessControl::instance()->RequestTournamentReward(
        {NoOwner, [result](const std::string& reward) { TournamentRewardResult(*result, reward); }});
    // The claim is sent whatever the rank, but only a rank that brings a message stops the chain:
    // rank 10 does, rank 11 lets it go on. TournamentRewardResult uses the same limit, and the two
    // must stay equal.
    return result->m_nRankNo <= kLastPaidRank;
}

bool WINDOW_LOBBY::CheckSocialFriendEventPopup() {
    // The first call spends the flag even if no event is running, so an event that starts later
    // does not bring the popup up.
    if (!std::exchange(s_FIRST_SHOW_SOCIAL_FRIEND_EVENT, false)) return false;
    const auto event = DB::Packet().cllsSocialFriendInviteEventTimeNt.value();
    const int now = UTCTimer::instance().serverTime();
    // The popup ends with inviteEndTime, whereas the lobby's buddy button goes by eventEndTime, so
    // the two can differ.
    if (!event || now < event->eventStartTime || now > event->inviteEndTime) return false;

    WINDOW_SocialBuddyEvent::Regist();
    GUIController::instance()->CloseWindow(WINDOW_KEY::Social_buddy_event);
    // If the window fails to open the answer is false, and the chain goes on to the notices.
    return static_cast<bool>(OpenThen(WINDOW_KEY::Social_buddy_event, Resume()));
}

// One group is chosen: the welcome back, else the events, else the first sale, else the check of
// GameInfoControl. A welcome window that does not open falls back to the events, so the chain is
// not lost.
void WINDOW_LOBBY::ShowPromotions() {
    if (DB::Packet().cllsLoginAck.value()->m_byIsWelcome != 0) {
        Debug::LogError("OnButtonDown_777");
        PlayClick();
        WINDOW_WelcomeBack::Register();
        if (!OpenThen(WINDOW_KEY::welcome_back)) ProcessEvent();
    } else if (!DB::Account().web_evnet_data.empty()) {
        ProcessEvent();
    } else if (!CheckEnabletoPackageProduct(0)) {
        GameInfoControl::instance()->BuyNaliaConditionCheck();
    }
}

void WINDOW_LOBBY::SetBGMPlay() {
    if (HasGameToContinue()) return;
    // The result of Take is not needed; the call is there to clear the voice flag once gender and
    // slot tutorial are complete.
    if (DB::Account().gender.value() != 0 &&
        DB::Packet().cllsLoginAck.value()->m_bySlotTutorialCompletedStage == Common::TUTORIAL_MAX_STAGE_SLOTS)
        Take(DB::Lobby().bEnableToWelComeLobbyVoicePlayOnce);
    // ShowLobby gets here on many runs; the exchange lets the music and ambience start only on the
    // one for which they are due.
    if (!std::exchange(isMusicDue_, false)) return;

    const Handle<SoundController> sound = SoundController::instance();
    const Ref<AudioSourceData> music = sound->PlayBGM("B_Lobby_Com_Main");
    // While there is intro sound the music is started but muted, so that the two are not heard
    // together.
    if (music && IntroScene::HasIntroSound()) music->audioSource->set_mute(true);
    sound->PlaySFX(kAmbience, true);
}

// Process gives a receipt only when there is one to confirm; without it no job starts.
void WINDOW_LOBBY::ProcPurchase() {
    PendingPurchases& purchases = PendingPurchases::Current();
    if (!purchases.Check()) return;
    if (const std::optional<std::string> receipt = purchases.Process())
        Job::Make(ConfirmPendingPurchase(*receipt));
}

// Takes the receipt by value because the routine runs on after its caller has returned.
Routine WINDOW_LOBBY::ConfirmPendingPurchase(std::string receipt) {
    const Handle<MainScene> shell = MainScene::instance();
    PendingPurchases::Current().LobbySendServer(
        JsonGet::String(JsonGet::Get(receipt)["TransactionID"]).value_or(""));
    shell->SetActiveLoadingCircle(true);
    shell->SetTouchState(false);
    // Waits for the end of the processing, whether or not it succeeded, and only then frees the
    // screen.
    co_yield WaitWhile([] { return PendingPurchases::Current().isProcessing(); });
    shell->SetActiveLoadingCircle(false);
    shell->SetTouchState(true);
    co_yield Seconds(kPauseAfterPurchase);

    if (HasGameToContinue()) {
        // A spin that the receipt paid for plays out first: the game left would end the wheel unseen.
        co_yield WaitWhile([] { return WINDOW_DailyWheelVIP::OpenedForOwedSpin() != nullptr; });
        LobbyScene::instance()->ReturnToLastGame();
    } else {
        // This is the run that ShowLobby leaves to the confirmation when it returns early for a
        // purchase in progress.
        ShowLobby();
    }
}
