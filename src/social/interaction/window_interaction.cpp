/*
 * Runs the pop-up from the profile held by the model. Opening rearms the click latch, starts the
 * like countdown and takes the friend record from the account's list, or builds one from the
 * profile, and that record decides which friend widget shows. The like, drink, profile and friend
 * handlers share bClick, so the first tap blocks the others until the window opens again or a
 * friend request has ended. Show must position the card after registering, because Init finds the
 * node it moves. A callback has to be set after Show, since opening clears it.
 */
#include "social/interaction/window_interaction.h"

#include <algorithm>

#include "chat/bubbles/like_record.h"
#include "chat/drinks/window_drink.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/friends.h"
#include "framework/utils/texts.h"
#include "model/db/account.h"
#include "model/db/scene.h"
#include "model/db/server.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/friends.h"
#include "net/records/player_records.h"
#include "net/records/record_fill.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "social/profile/like_cool_down.h"
#include "social/profile/window_other_profile.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

using Utils::GetTableText;

namespace {

using enum UxButtonColor::State;

// Each request runs under its own routine name, so that an earlier run can be stopped by name
// before a new one starts.
constexpr std::string_view kSendFriend = "SendFriendConnect";
constexpr std::string_view kSendStarFriend = "SendStarFriendConnect";
// Statuses handed to ApplyFriend with a request; CheckButtonState shows both 1 and 4 as a request
// already sent.
constexpr uint8_t kSentFriend = 1;
constexpr uint8_t kSentStarFriend = 4;
// In design pixels: from the seat to the card's middle, and how far that may be from the screen's.
constexpr float kBesideSeat = 220;
// Largest distance of the card from its parent's origin on each axis, to either side.
constexpr Vector2 kFurthest{470, 170};

std::string Upper(::Localize text) {
    return ToUpper(GetTableText(text));
}

// Read at the moment of the tap, and dereferenced without a null check, so a profile must be held
// by then.
int64_t TargetUsn() {
    return DB::Server().userProfileInfo.value()->m_usn;
}

}  // namespace

Handle<WINDOW_Interaction> WINDOW_Interaction::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Interaction>(
        "ui/windows/window_interaction", "WINDOW_Interaction", WINDOW_KEY::interaction);
}

Handle<WINDOW_Interaction> WINDOW_Interaction::Show(Vector3 position) {
    const Handle<WINDOW_Interaction> popup = Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::interaction);
    popup->SetPosition(position);
    return popup;
}

void WINDOW_Interaction::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isDestroy = false;
    bg_trans = node()->Get("Bg");
    const Handle<Node> buttons = bg_trans->Get("Btn");
    // The dim calls OnClose directly, which does not look at bClick, so it closes the card even
    // while a request is out.
    UI::Button::Attach(node()->Get("Black1"), {this, &WINDOW_Interaction::OnClose}, {.addScaleAni = false});
    _likeButton = UI::Button::Attach(buttons->Get("BtnLuck"), {this, &WINDOW_Interaction::OnLike});
    UI::Button::Attach(buttons->Get("BtnProfile"), {this, &WINDOW_Interaction::OnProfile},
                       {.addScaleAni = false});
    UI::Button::Attach(buttons->Get("BtnDrink"), {this, &WINDOW_Interaction::OnDrink},
                       {.addScaleAni = false});
    btnFriend = buttons->Get("Friend/BtnFriend");
    btnRequestSent = buttons->Get("Friend/RequestSent");
    btnStarFriend = buttons->Get("Friend/StarFriend");
    UI::Button::Attach(btnFriend, {this, &WINDOW_Interaction::OnClickFriendConnect});
    _ulFriend = btnFriend->Get<UxLabel>("Label");
    _ulRequestSent = btnRequestSent->Get<UxLabel>("Label");
    _ulStarFriend = btnStarFriend->Get<UxLabel>("Label");
    likeLabelObj = buttons->Get("BtnLuck/Label");
    likeCoolTime = buttons->Get<UxLabel>("BtnLuck/Label_CoolTime");
    // The node stays active for good; the countdown is hidden by emptying its text, as OpenWindow
    // and SetEnableLikeButton do.
    likeCoolTime->node()->SetActive(true);
    Localize();
}

void WINDOW_Interaction::Localize() {
    const Handle<Node> buttons = bg_trans->Get("Btn");
    buttons->Get<UxLabel>("BtnProfile/Label")->set_text(GetTableText(::Localize::PROFILE_TITLE));
    buttons->Get<UxLabel>("BtnLuck/Label")->set_text(GetTableText(::Localize::PROFILE_LIKE));
    buttons->Get<UxLabel>("BtnDrink/Label")->set_text(GetTableText(::Localize::DRINK_TEXT));
}

void WINDOW_Interaction::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Drops the callback of the previous opening, so that it cannot run for another player's
    // profile.
    _ProfileEndCallback = nullptr;
    TweenInit(bg_trans, 0);
    bClick = false;

    const Ref<USER_PROFILE_INFO> profile = DB::Server().userProfileInfo.value();
    _likeSendTime = LikeCoolDown::LastSentTime(profile->m_usn);
    // The like starts out disabled with no countdown shown; LikeTimer then either enables it or
    // counts down first.
    likeCoolTime->set_text("");
    _enableLike = false;
    _likeButton->SetState(Disabled);
    likeLabelObj->SetActive(true);
    Job::StopAndMake(_coLikeTime, LikeTimer());

    const auto& friends = DB::Account().myfriendInfo;
    // A friend is shown with the relation that the account holds. Anyone else gets a fresh record
    // filled from the profile, so friendinfo is set before CheckButtonState reads it.
    if (friends.ContainsKey(profile->m_usn)) {
        friendinfo = friends[profile->m_usn];
    } else {
        friendinfo = New<FRIEND_INFO>();
        QZPacketCommonStructExtensions::Serialize(*friendinfo, *profile, 0);
    }
    CheckButtonState();
}

void WINDOW_Interaction::SetPosition(Vector3 position, int) {
    // The world position goes in first, so that the local one read back is in the parent's units,
    // the same as the offsets and limits below.
    bg_trans->set_position(position);
    // Beside the seat, towards the middle of the screen, and wholly on it.
    Vector3 local = bg_trans->localPosition();
    // A seat left of the middle moves the card right, and any other moves it left, including one
    // at exactly 0. A seat at (300, 200) gives x 300 - 220 = 80 and y held to 170; one at x -750
    // gives -530, held to -470.
    local.x += local.x < 0 ? kBesideSeat : -kBesideSeat;
    local.x = std::clamp(local.x, -kFurthest.x, kFurthest.x);
    local.y = std::clamp(local.y, -kFurthest.y, kFurthest.y);
    bg_trans->set_localPosition(local);
}

// All three widgets are hidden first and at most one comes back, so this can be called again after
// each change of friendinfo. A status outside 0 to 6 leaves them all hidden.
void WINDOW_Interaction::CheckButtonState() {
    btnFriend->SetActive(false);
    btnRequestSent->SetActive(false);
    btnStarFriend->SetActive(false);
    // A social friend takes precedence: the status is not looked at, and no request can be made
    // from the card.
    if (friendinfo->m_bySocialFriend == 1) {
        btnStarFriend->SetActive(true);
        _ulStarFriend->set_text(
            Format("{0}{1}", Upper(::Localize::SOCIAL_TEXT), Upper(::Localize::FRINED_TEXT)));
        return;
    }
    switch (friendinfo->m_byStatus) {
        case 0:
        case 2:
            btnFriend->SetActive(true);
            _ulFriend->set_text(Upper(::Localize::BUTTON_CONNECT));
            break;
        case 1:
            btnRequestSent->SetActive(true);
            _ulRequestSent->set_text(Upper(::Localize::BUTTON_REQUEST_SENT));
            break;
        // The same button as for 0 and 2; only the label differs.
        case 3:
        case 5:
            btnFriend->SetActive(true);
            _ulFriend->set_text(
                Format("{0} {1}", Upper(::Localize::STAR_IMAGE), Upper(::Localize::BUTTON_CONNECT)));
            break;
        case 4:
            btnRequestSent->SetActive(true);
            _ulRequestSent->set_text(
                Format("{0}\n{1}", Upper(::Localize::STAR_IMAGE), Upper(::Localize::BUTTON_REQUEST_SENT)));
            break;
        case 6:
            btnStarFriend->SetActive(true);
            _ulStarFriend->set_text(
                Format("{0}\n{1}", Upper(::Localize::STAR_IMAGE), Upper(::Localize::FRINED_TEXT)));
            break;
        default: break;
    }
}

bool WINDOW_Interaction::EnableLike() {
    _enableLike = LikeCoolDown::SecondsLeft(_likeSendTime) <= 0;
    return _enableLike;
}

// When the wait is already over, the loop is skipped and the button is enabled at once. Otherwise
// the countdown takes the place of the like label and is rewritten each second until ShowRemaining
// returns false.
Routine WINDOW_Interaction::LikeTimer() {
    if (!EnableLike()) {
        likeLabelObj->SetActive(false);
        while (LikeCoolDown::ShowRemaining(_likeSendTime, likeCoolTime)) co_yield Seconds(1);
    }
    SetEnableLikeButton();
}

void WINDOW_Interaction::SetEnableLikeButton() {
    likeCoolTime->set_text("");
    _enableLike = true;
    // In the lobby scene the button keeps the disabled state that OpenWindow gave it, although the
    // countdown is gone and the label is back.
    if (DB::Scene().currSceneName() != "LobbyScene") _likeButton->SetState(Normal);
    likeLabelObj->SetActive(true);
}

// Rewinds the tweens of the whole subtree, so that the opening animation plays again each time the
// window opens.
void WINDOW_Interaction::TweenInit(Handle<Node> target, float delay) {
    for (const Handle<UxTween>& tween : target->GetComponents<UxTween>()) {
        tween->delay = delay;
        tween->ResetToBeginning();
        tween->set_enabled(true);
        if (tween.As<UxTweenColor>()) {
            // The sprite is made transparent right away, so that it does not show in its last
            // colour before the colour tween first runs.
            if (const auto sprite = target->GetComponent<Ux2DSprite>())
                sprite->set_color(Color::White().WithAlpha(0));
        }
    }
    for (const Handle<Node>& child : target->children()) TweenInit(child, delay);
}

void WINDOW_Interaction::OnLike() {
    if (bClick) return;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    LikeRecord::Send(TargetUsn());
    // Stays set after the close; OpenWindow clears it for the next player.
    bClick = true;
    OnClose();
}

void WINDOW_Interaction::OnDrink() {
    if (bClick) return;
    bClick = true;
    OnClose();
    WINDOW_Drink::Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::drink);
}

void WINDOW_Interaction::OnProfile() {
    if (bClick) return;
    bClick = true;
    OnClose();
    // The card is closed by now, yet the profile window reports back to this object, which passes
    // it on through OnProfileClosed.
    WINDOW_OtherProfile::Show({this, &WINDOW_Interaction::OnProfileClosed});
}

void WINDOW_Interaction::OnProfileClosed() {
    // The callback is optional: it is empty unless SetCallback was called after the last opening.
    if (_ProfileEndCallback) _ProfileEndCallback();
}

void WINDOW_Interaction::OnClose() {
    _enableLike = false;
    // Ends the countdown, so that it does not go on writing to the label of a closed card.
    Job::Stop(_coLikeTime, false);
    GUIController::instance()->CloseWindow(WINDOW_KEY::interaction);
}

void WINDOW_Interaction::OnClickFriendConnect() {
    if (bClick) return;
    bClick = true;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    if (friendinfo->m_byStatus >= kSentStarFriend) {
        // Until the pop-up is opened again, its buttons stay inert; the dim still closes it.
        if (Utils::GetMyStarFriendCount() >= Utils::GetMaxStarFriendCount()) {
            // Reaching the limit is enough to refuse: with a limit of 5, a player who has 5 star
            // friends gets the message and no request is sent.
            return MainScene::instance()->ShowMessageBox(
                GetTableText(::Localize::STAR_FRIEND_ADD_MAX_COUNT_OVER_ERR),
                GetTableText(::Localize::BUTTON_OK));
        }
        StopRoutines(kSendStarFriend);
        StartRoutine(SendStarFriendConnect(), kSendStarFriend);
    } else {
        StopRoutines(kSendFriend);
        StartRoutine(SendFriendConnect(), kSendFriend);
    }
}

Routine WINDOW_Interaction::SendFriendConnect() {
    co_yield SendApply(kSentFriend);
}

Routine WINDOW_Interaction::SendStarFriendConnect() {
    co_yield SendApply(kSentStarFriend);
}

// Marked as asked while the request is out; only a reply that takes it files the relation anew, and
// anything else puts the mark back as it was.
Routine WINDOW_Interaction::SendApply(uint8_t status) {
    // ApplyFriend fills this record, so it can be read only after the wait below.
    const auto reply = New<CLLSApplyFriendAck>();
    co_yield Utils::ApplyFriend(friendinfo, status, reply);
    if (Utils::IsTaken(*reply)) {
        // A new record is made from the reply and filed in the model before the buttons are
        // redrawn, so that the card and the friend list agree.
        friendinfo = New<FRIEND_INFO>(reply->m_FriendInfo);
        Utils::SetFriendInfo(friendinfo);
        CheckButtonState();
    }
    // Released whether or not the reply was taken, so that the player can try again or use another
    // button.
    bClick = false;
}
