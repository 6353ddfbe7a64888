/*
 * Shows another player's profile on the card layout shared with WINDOW_Profile and decides which
 * actions are open. Init finds the widgets and wires the buttons once; OpenWindow then takes the
 * profile held in DB::Server() and refills everything, so the profile has to be there first. The
 * scene splits the actions: liking and drinks need a scene other than the lobby with the player in
 * the current room, while playing together needs the lobby. A routine counts down the wait between
 * likes, and another dresses the player's figure on the shared CharacterRenderer stage.
 * CloseWindow stops the countdown and resets the per-opening flags.
 */
#include "social/profile/window_other_profile.h"

#include "avatar/character_renderer.h"
#include "avatar/stage_parts.h"
#include "chat/drinks/window_drink.h"
#include "chat/window_chat_window.h"
#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/friends.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/tiers.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/scene.h"
#include "model/db/server.h"
#include "model/define/localize.h"
#include "model/tables/progress_records.h"
#include "net/records/record_fill.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "social/friends/window_friends.h"
#include "social/profile/like_cool_down.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

using Utils::GetTableText;

namespace {

using enum UxButtonColor::State;

bool IsOtherInLobby() {
    return DB::Scene().currSceneName() == "LobbyScene";
}

// Takes the second of exactly two comma-separated parts: "KR,Seoul" gives "Seoul", while an empty
// text, "KR" alone or a text with two commas gives an empty label.
std::string ProfileAreaOf(std::string_view area) {
    const std::vector<std::string> parts = Split(area, ',');
    return area.empty() || parts.size() != 2 ? std::string() : parts[1];
}

std::string Upper(Localize text) {
    return ToUpper(GetTableText(text));
}

}  // namespace

// The prefab is the one named for WINDOW_Profile, but the window is registered under its own key,
// so opening and closing go through WINDOW_KEY::otherProfile.
Handle<WINDOW_OtherProfile> WINDOW_OtherProfile::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_OtherProfile>(
        "ui/windows/window_profile", "WINDOW_Profile", WINDOW_KEY::otherProfile);
}

void WINDOW_OtherProfile::Show(Action<> onClose) {
    // Registering comes first because it yields the handle that the close callback is attached to.
    // An empty callback is not registered.
    const Handle<WINDOW_OtherProfile> card = Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::otherProfile);
    if (onClose) card->RegisterCloseCallback(std::move(onClose));
}

void WINDOW_OtherProfile::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOW_Profile::Init(key, parent, sortingLayerName);
    // The layout carries both a "Mine" and an "Other" half. The labels and the block buttons below
    // are looked up under "Other", so that half must be the visible one.
    bg_trans->Get("Mine")->SetActive(false);
    bg_trans->Get("Other")->SetActive(true);
    labelMoney = bg_trans->Get<UxLabel>("Other/Chip/Label");
    labelComp = bg_trans->Get<UxLabel>("Other/Vorins/Label");
    // Both members now point at one widget: text written through labelGem would replace the chip
    // amount.
    labelGem = labelMoney;
    _btnBlock = bg_trans->Get("Other/BtnBlock");
    _btnAllow = bg_trans->Get("Other/BtnAllow");
    UI::Button::Attach(_btnBlock, {this, &WINDOW_OtherProfile::OnClickBtnBlock}, {});
    UI::Button::Attach(_btnAllow, {this, &WINDOW_OtherProfile::OnClickBtnAllow}, {});
    isDestroy = false;
    _characterMaterial =
        ContentPackManager::LoadAsset<Material>(StageParts::kCommonPack, "ProfileCharacterRTM");
    _characterBg = bg_trans->Get<UxTexture>("Character/Bg");
    bg_trans->Get("BtnRename")->SetActive(false);
    // Registered here because OnClickDrink opens the drink window by its key alone.
    WINDOW_Drink::Regist();

    UI::Button::Attach(btnFriend, {this, &WINDOW_OtherProfile::OnClickFriendConnect}, {});
    _playButton = UI::Button::Attach(playTogether, {this, &WINDOW_OtherProfile::OnClickPlayTogether}, {});
    _playButton->SetState(Normal);
    _drinkButton = UI::Button::Attach(drink, {this, &WINDOW_OtherProfile::OnClickDrink}, {});
    _likeButton = UI::Button::Attach(like, {this, &WINDOW_OtherProfile::OnClickLike}, {});
    // A first state only; SetLikeAndDrink decides again at each opening. Outside the lobby the
    // like button gets no state here, since the cool-down has to be checked first.
    if (IsOtherInLobby()) {
        _likeButton->SetState(Disabled);
        _drinkButton->SetState(Disabled);
    } else {
        _drinkButton->SetState(Normal);
    }
    _likeLabelObj = like->Get("Img/Label");
    _likeCoolTime = like->Get<UxLabel>("Img/Label_CoolTime");
    // This node stays active from now on. The countdown is hidden by setting an empty text, not by
    // switching the node off.
    _likeCoolTime->node()->SetActive(true);

    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_OtherProfile::OnButtonDown_Close},
                       {.addScaleAni = false});
    UI::Button::Attach(bg_trans->Get("BtnClose"), {this, &WINDOW_OtherProfile::OnButtonDown_Close}, {});
    _ulLike = bg_trans->Get<UxLabel>("Interaction/Luck/Value");
    _ulDrink = bg_trans->Get<UxLabel>("Interaction/Drink/Value");
    _ulEmoticon = bg_trans->Get<UxLabel>("Interaction/Emoticon/Value");
    _playGameSlot = _IcoGame->Get("Slots");
    _playGameSlotTournament = _IcoGame->Get("Tournament");
    _playGameSlotCouple = _IcoGame->Get("Couple");
    _playGameBlackjack = _IcoGame->Get("Blackjack");
    _playGameBaccarat = _IcoGame->Get("Baccarat");
}

void WINDOW_OtherProfile::OpenWindow() {
    WINDOW_Profile::OpenWindow();
    // Lets OnClickLike work once more. It accepts a single like per opening.
    bClikedLike = false;
    _characterBg->set_material(_characterMaterial);

    // Everything filled in below reads info, so it is taken before any of the fill methods run.
    info = DB::Server().userProfileInfo.value();
    const auto& friends = DB::Account().myfriendInfo;
    // Someone outside the friend list gets a new FRIEND_INFO filled from the profile. Either way
    // friendinfo is set before CheckButtonState reads its status and before a friend request is
    // sent with it.
    if (friends.ContainsKey(info->m_usn)) {
        friendinfo = friends[info->m_usn];
    } else {
        friendinfo = New<FRIEND_INFO>();
        QZPacketCommonStructExtensions::Serialize(*friendinfo, *info, 0);
    }
    FillLabels();
    CheckButtonState();
    SetCharacterView();
    SetLikeAndDrink();
    SetPlayTogether();
    _ulLike->set_text(ToText(info->m_nLikeCount));
    _ulDrink->set_text(ToText(info->m_nDrinkCount));
    _ulEmoticon->set_text(ToText(info->m_nEmoticonCount));

    // The block list is searched by nickname, not by user number, just as the block and allow
    // handlers add and remove names. Exactly one of the two buttons is visible afterwards.
    const bool isBlocked = std::ranges::find(DB::blockList(), info->m_szNickName) != DB::blockList().end();
    _btnAllow->SetActive(isBlocked);
    _btnBlock->SetActive(!isBlocked);
    // Paired with StopSlidingLabel in CloseWindow.
    StartSlidingLabel();
}

// The other player's words are shown as written: these labels read no markup.
void WINDOW_OtherProfile::FillLabels() {
    labelLevel->set_text(ToText(info->m_wLevel));
    // The amounts arrive as text and may exceed the built-in integers, hence BigInteger. Text that
    // does not parse falls back to a default BigInteger instead of stopping the fill.
    labelMoney->set_text(Utils::GetMoneyStringWithColor(
        labelMoney, BigInteger::TryParse(info->m_iMoney).value_or(BigInteger()), INCREASETYPE::CHIP_SHORT));
    labelComp->set_text(Utils::GetMoneyStringWithColor(
        labelComp, BigInteger::TryParse(info->m_iComp).value_or(BigInteger()), INCREASETYPE::VORINS_SHORT));
    labelName->set_text(info->m_szNickName);
    labelFriend->set_text(ToText(info->m_nFriendCount));
    const Ref<TierTable> tier = Utils::getTierTable(info->m_nTierLevel);
    // A tier level without a table row shows a limit of 0, so 12 star friends would read "12 / 0".
    labelStarFriend->set_text(Format("{0} / {1}", info->m_nStarFriendCount, tier ? tier->starFriends : 0));
    updateTierCard(info->m_nTierLevel);
    labelAddressLv1->set_text(ProfileAreaOf(info->m_szArea));
    labelNotice->set_text(info->m_szNotice);
    // An empty bubble would look like a picture that failed to load.
    bg_trans->Get("Notice/None")->SetActive(info->m_szNotice.empty());
}

// Hides all three friend buttons, then turns on at most one, so it can be called again whenever
// friendinfo changes, as SendApply does after an accepted request. A status outside the cases
// leaves all three hidden.
void WINDOW_OtherProfile::CheckButtonState() {
    btnFriend->SetActive(false);
    btnRequestSent->SetActive(false);
    btnStarFriend->SetActive(false);
    // A social friend is settled before the status is looked at, so whatever m_byStatus holds has
    // no effect on the button shown.
    if (friendinfo->m_bySocialFriend == 1) {
        btnStarFriend->SetActive(true);
        _ulStarFriend->set_text(
            Format("{0}\n{1}", GetTableText(Localize::SOCIAL_TEXT), Upper(Localize::FRINED_TEXT)));
        return;
    }
    switch (friendinfo->m_byStatus) {
        case 0:
        case 2:
            btnFriend->SetActive(true);
            _ulFriend->set_text(Upper(Localize::BUTTON_CONNECT));
            break;
        case 1:
            btnRequestSent->SetActive(true);
            _ulRequestSent->set_text(Upper(Localize::BUTTON_REQUEST_SENT));
            break;
        case 3:
        case 5:
            btnFriend->SetActive(true);
            _ulFriend->set_text(
                Format("{0} {1}", GetTableText(Localize::STAR_IMAGE), Upper(Localize::BUTTON_CONNECT)));
            break;
        case 4:
            btnRequestSent->SetActive(true);
            _ulRequestSent->set_text(
                Format("{0}\n{1}", GetTableText(Localize::STAR_IMAGE), Upper(Localize::BUTTON_REQUEST_SENT)));
            break;
        case 6:
            btnStarFriend->SetActive(true);
            _ulStarFriend->set_text(
                Format("{0}\n{1}", GetTableText(Localize::STAR_IMAGE), Upper(Localize::FRINED_TEXT)));
            break;
        default: break;
    }
}

void WINDOW_OtherProfile::SetCharacterView() {
    // Builds the figure once per opening. CloseWindow clears the flag, so the next player gets a
    // new figure.
    if (isCharacter) return;
    isCharacter = true;
    const auto stage = CharacterRenderer::instance();
    stage->Capture();
    stage->SetEnabled(true);
    stage->SetRenderTexture(
        ContentPackManager::LoadAsset<RenderTexture>(StageParts::kCommonPack, "ProfileCharacterRT"));
    // Gender 0 means there is no figure to build. The stage is emptied instead, so that a figure
    // left from earlier use is not shown under this player's name.
    if (info->m_CharacterInfo.m_byGender != 0) {
        StartRoutine(characterLoad(info->m_CharacterInfo));
    } else {
        stage->SetCharacterBG(0);
        stage->SetCharacter(nullptr);
    }
}

// The character record is taken by value, so the routine works on its own copy even if info is
// replaced by a newer profile while it is pending.
Routine WINDOW_OtherProfile::characterLoad(CHARACTER_INFO characterInfo) {
    const auto stage = CharacterRenderer::instance();
    stage->SetCharacterBG(CharacterRenderer::kNeutralBG);
    // Kept in a member because CloseWindow has to destroy it.
    character = CharacterRenderer::MakeCharacter(characterInfo.m_byGender, characterInfo.m_byRace);
    // The stage stays empty while the new figure is dressed, placed and scaled; it is handed over
    // only when complete.
    stage->SetCharacter(nullptr);
    CharacterRenderer::Equip(character, characterInfo);
    character->set_localPosition(CharacterRenderer::CharacterPosition);
    character->set_localScale(CharacterRenderer::CharacterScale);
    stage->SetCharacter(character);
    co_return;
}

// Sets like and drink for this opening. Drink is decided at once, while like is left to LikeTimer,
// which InitNewLikeTime starts.
void WINDOW_OtherProfile::SetLikeAndDrink() {
    // The countdown is started here too, so the remaining wait can still be read. The button stays
    // disabled at its end, because SetEnableLikeButton tests the same two conditions again.
    if (IsOtherInLobby() || !DB::Game().currentRoomUsnList.Contains(info->m_usn)) {
        _enableLike = false;
        _likeCoolTime->set_text("");
        _likeButton->SetState(Disabled);
        _drinkButton->SetState(Disabled);
        InitNewLikeTime();
    } else if (WINDOW_FRIENDS::IS_DRINK_LIKE_BUTTON_DISABLE) {
        _likeButton->SetState(Disabled);
        _drinkButton->SetState(Disabled);
    } else {
        _drinkButton->SetState(Normal);
        InitNewLikeTime();
    }
}

void WINDOW_OtherProfile::SetPlayTogether() {
    // Following works from the lobby only, and only for a player whose login state is 1. Otherwise
    // neither a game icon nor an active button is shown.
    if (!IsOtherInLobby() || info->m_byLoginState != 1) {
        _IcoGame->SetActive(false);
        _playButton->SetState(Disabled);
        return;
    }
    _IcoGame->SetActive(true);
    // All icons go off first, since the card may still carry the icon of the player shown before
    // and the switch below lights one at most.
    for (const Handle<Node>& icon :
         {_playGameSlot, _playGameSlotTournament, _playGameSlotCouple, _playGameBlackjack, _playGameBaccarat})
        icon->SetActive(false);
    const auto show = [this](const Handle<Node>& icon, bool isEnabled) {
        if (icon) icon->SetActive(true);
        SetPlayTogetherButton(isEnabled);
    };
    // Icon and button are chosen separately. Game type 3 with room type 2 shows the couple icon
    // but keeps the button disabled; type 3 with room type 3 shows the tournament icon and enables
    // it. Type 1 shows no icon and disables the button.
    switch (info->m_byGameType) {
        case 1: show(nullptr, false); break;
        case 2: show(_playGameBlackjack, true); break;
        case 3:
            switch (info->m_byGameRoomType) {
                case 1: show(_playGameSlot, true); break;
                case 2: show(_playGameSlotCouple, false); break;
                case 3: show(_playGameSlotTournament, true); break;
                default: show(nullptr, false); break;
            }
            break;
        case 4: show(_playGameBaccarat, true); break;
        default:
            _IcoGame->SetActive(false);
            SetPlayTogetherButton(false);
            break;
    }
}

void WINDOW_OtherProfile::SetPlayTogetherButton(bool isEnabled) {
    _playButton->SetState(isEnabled ? Normal : Disabled, isEnabled);
}

void WINDOW_OtherProfile::CloseWindow() {
    WINDOW_Profile::CloseWindow();
    if (character) character->Destroy();
    _enableLike = false;
    // Without this the countdown would go on writing to the label and could enable the like button
    // after the card has closed.
    Job::Stop(_coLikeTime);
    CharacterRenderer::instance()->Apply(false);
    isCharacter = false;
    WINDOW_FRIENDS::IS_DRINK_LIKE_BUTTON_DISABLE = false;
    StopSlidingLabel();
}

// The common way out: escape, the backdrop, the close button, a like and a drink all end here. The
// controller closes the window by key.
void WINDOW_OtherProfile::OnButtonDown_Close() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    WINDOW_Profile::OnButtonDown_Close();
    GUIController::instance()->CloseWindow(WINDOW_KEY::otherProfile);
    Debug::Log("profile closed");
}

// Begins from a disabled like button and lets LikeTimer open it. A countdown from an earlier call
// is stopped first, so two timers never write to the same label.
void WINDOW_OtherProfile::InitNewLikeTime() {
    _likeSendTime = LikeCoolDown::LastSentTime(info->m_usn);
    _enableLike = false;
    _likeCoolTime->set_text("");
    _likeButton->SetState(Disabled);
    _likeLabelObj->SetActive(true);
    Job::StopAndMake(_coLikeTime, LikeTimer());
}

bool WINDOW_OtherProfile::EnableLike() {
    // Zero seconds left already counts as ready.
    _enableLike = LikeCoolDown::SecondsLeft(_likeSendTime) <= 0;
    return _enableLike;
}

// While a wait remains, the like caption gives way to the countdown, which is rewritten once a
// second until ShowRemaining reports that nothing is left. With no wait the routine goes straight
// to enabling.
Routine WINDOW_OtherProfile::LikeTimer() {
    if (!EnableLike()) {
        _likeLabelObj->SetActive(false);
        while (LikeCoolDown::ShowRemaining(_likeSendTime, _likeCoolTime)) co_yield Seconds(1);
    }
    SetEnableLikeButton();
}

void WINDOW_OtherProfile::SetEnableLikeButton() {
    _likeCoolTime->set_text("");
    _enableLike = true;
    // Tested again because the countdown may have run for a long time: the player may have left
    // the room since the card was opened.
    if (!IsOtherInLobby() && DB::Game().currentRoomUsnList.Contains(info->m_usn))
        _likeButton->SetState(Normal);
    _likeLabelObj->SetActive(true);
}
