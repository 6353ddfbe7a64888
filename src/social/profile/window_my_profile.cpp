/*
 * Shows the player's own card, painted by RefreshUI from the live account values and the last
 * fetched profile. Ask fetches that profile first and then calls Show, which registers the card,
 * opens it and notes the opener. While the card is open, closing the friends window fetches the
 * profile again and repaints. The character is drawn by the shared CharacterRenderer, which is set
 * up once per opening and released in CloseWindow. A new notice goes into the model and to the
 * lobby server without waiting for a reply.
 */
#include "social/profile/window_my_profile.h"

#include "avatar/character_renderer.h"
#include "avatar/stage_parts.h"
#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/friends.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/tiers.h"
#include "hud/settings/window_rename.h"
#include "model/db/account.h"
#include "model/db/login.h"
#include "model/db/native.h"
#include "model/db/scene.h"
#include "model/db/server.h"
#include "model/define/localize.h"
#include "model/tables/progress_records.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/records/player_records.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/render/material.h"
#include "platform/render/render_texture.h"
#include "platform/widgets/device_keyboard.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "shop/vip/window_vip_benefit.h"
#include "social/friends/window_friends.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

using Utils::GetTableText;

namespace {

// OnClickCharacterRoom compares the opener with these two as numbers, so the clan windows must
// stay together in WINDOW_KEY, with clan_join first and clan_donate last.
constexpr int kFirstClanWindow = static_cast<int>(WINDOW_KEY::clan_join);
constexpr int kLastClanWindow = static_cast<int>(WINDOW_KEY::clan_donate);

bool IsInLobby() {
    return DB::Scene().curSceneType.value() == SCENE_NAME::LobbyScene;
}

// "City,Region" shows the region; anything else nothing.
std::string AreaOf(std::string_view address) {
    // "Lyon,Rhone" splits into two parts and gives "Rhone"; "Lyon" alone or "a,b,c" gives an empty
    // string.
    const std::vector<std::string> parts = Split(address, ',');
    return address.empty() || parts.size() != 2 ? std::string() : parts[1];
}

// A refusal or a silence stores no profile, and opens nothing.
Routine AskOwnProfile(WINDOW_KEY openerKey) {
    // The old profile is held so that the answer can be told from it: if the model still has the
    // same object after the wait, nothing new was stored.
    const Ref<USER_PROFILE_INFO> before = DB::Server().userProfileInfo.value();
    co_yield GameInfoControl::instance()->GetMyProfileUserInfo();
    const Ref<USER_PROFILE_INFO> after = DB::Server().userProfileInfo.value();
    // The usn check keeps another player's profile, should the model hold one by now, from being
    // shown as the player's own.
    if (!after || after == before || after->m_usn != DB::Account().usn.value()) co_return;
    WINDOW_MyProfile::Show(openerKey);
    MainScene::instance()->SetActiveLoadingCircle(false);
}

}  // namespace

Handle<WINDOW_MyProfile> WINDOW_MyProfile::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_MyProfile>("ui/windows/window_profile",
                                                                     "WINDOW_Profile", WINDOW_KEY::myprofile);
}

void WINDOW_MyProfile::Show(WINDOW_KEY openerKey) {
    const Handle<WINDOW_MyProfile> card = Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::myprofile);
    // Noted after the opening and set back to -1 by CloseWindow, so an opener counts for one
    // showing only.
    card->OpenWindowKey(openerKey);
}

// Runs as a job of its own, since there may be no card yet that could run the routine.
void WINDOW_MyProfile::Ask(WINDOW_KEY openerKey) {
    Job::Make(AskOwnProfile(openerKey));
}

void WINDOW_MyProfile::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    // The base goes first: bg_trans, btnFriend, like and drink are members of the base class that
    // the lines below rely on.
    WINDOW_Profile::Init(key, parent, sortingLayerName);
    isDestroy = false;
    dailyGemIndex = WINDOW_GEM::window_myProfile;
    _characterMaterial =
        ContentPackManager::LoadAsset<Material>(StageParts::kCommonPack, "MyProfileCharacterRTM");

    UI::Button::Attach(bg_trans->Get("Notice"), {this, &WINDOW_MyProfile::OnClickNotice},
                       {.addScaleAni = false});
    const Handle<Node> character = bg_trans->Get("Character/Bg");
    _characterBg = character->GetComponent<UxTexture>();
    UI::Button::Attach(character, {this, &WINDOW_MyProfile::OnClickCharacterRoom}, {.addScaleAni = false});
    btnBenefit = bg_trans->Get("TierCard");
    UI::Button::Attach(btnBenefit, {this, &WINDOW_MyProfile::onClickBenefit}, {.addScaleAni = false});
    _ulLike = bg_trans->Get<UxLabel>("Interaction/Luck/Value");
    _ulDrink = bg_trans->Get<UxLabel>("Interaction/Drink/Value");
    _ulEmoticon = bg_trans->Get<UxLabel>("Interaction/Emoticon/Value");
    UI::Button::Attach(bg_trans->Get("BgIMG"), {this, &WINDOW_MyProfile::OnClickThumbnail},
                       {.addScaleAni = false});
    const Handle<Node> rename = bg_trans->Get("BtnRename");
    rename->SetActive(true);
    UI::Button::Attach(rename, {this, &WINDOW_MyProfile::OnRename}, {});
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_MyProfile::Close}, {.addScaleAni = false});
    UI::Button::Attach(bg_trans->Get("BtnClose"), {this, &WINDOW_MyProfile::Close}, {});

    _window_friends = WINDOW_FRIENDS::Regist();
    UI::Button::Attach(btnFriend, {this, &WINDOW_MyProfile::OnClickFriend}, {});
    // On the player's own card the like and drink buttons do nothing and are shown as disabled.
    for (const Handle<Node>& button : {like, drink}) {
        UI::Button::Attach(button, {this, [] {}}, {})->SetState(UxButtonColor::State::Disabled);
    }
}

// Also serves as the callback of ConnectFaceBook, so it can run while the card is already open.
// RefreshUI allows for that by leaving a character that is set up alone.
void WINDOW_MyProfile::OpenWindow() {
    WINDOW_Profile::OpenWindow();
    isClose = true;
    _characterBg->set_material(_characterMaterial);
    UI::Button::Attach(playTogether, {this, [] {}}, {})->SetState(UxButtonColor::State::Disabled);
    RefreshUI();
}

// Level, balances, name and notice come from the account section, while the friend, like, drink
// and emoticon counts come from the fetched profile, which must therefore be present.
void WINDOW_MyProfile::RefreshUI() {
    const Ref<USER_PROFILE_INFO> profile = DB::Server().userProfileInfo.value();
    AccountSection& account = DB::Account();
    labelLevel->set_text(ToText(account.level.value()));
    labelMoney->set_text(
        Utils::GetMoneyStringWithColor(labelMoney, account.balance.value(), INCREASETYPE::CHIP_SHORT));
    labelComp->set_text(
        Utils::GetMoneyStringWithColor(labelComp, account.comp.value(), INCREASETYPE::VORINS_SHORT));
    labelGem->set_text(
        Utils::GetMoneyStringWithColor(labelGem, account.gem.value(), INCREASETYPE::GEM_SHORT));

    labelFriend->set_text(ToText(profile->m_nFriendCount));
    // Out of every slot the player has, bought ones too, as the friends window counts them.
    labelStarFriend->set_text(
        Format("{0} / {1}", profile->m_nStarFriendCount, Utils::GetMaxStarFriendCount()));
    labelName->set_text(account.nickname.value());
    labelAddressLv1->set_text(AreaOf(DB::Native().myAddress.value()));
    ShowNotice(account.notice.value());

    // The friend button opens the player's friends list here; the buttons for a sent request and a
    // star friend are hidden.
    btnFriend->SetActive(true);
    _ulFriend->set_text(GetTableText(Localize::FRINED_TEXT));
    btnRequestSent->SetActive(false);
    btnStarFriend->SetActive(false);

    // A repaint after the friends window closes must not set the stage up again. The flag lets
    // this block run once, until CloseWindow clears it.
    if (!isCharacter) {
        isCharacter = true;
        const auto stage = CharacterRenderer::instance();
        stage->Capture();
        stage->SetCharacter(account.character.value());
        stage->SetCharacterBG(CharacterRenderer::kNeutralBG);
        stage->SetEnabled(true);
        stage->SetRenderTexture(
            ContentPackManager::LoadAsset<RenderTexture>(StageParts::kCommonPack, "MyProfileCharacterRT"));
    }
    updateTierCard(Utils::getMyTierIndex());
    _ulLike->set_text(ToText(profile->m_nLikeCount));
    _ulDrink->set_text(ToText(profile->m_nDrinkCount));
    _ulEmoticon->set_text(ToText(profile->m_nEmoticonCount));
    // Comes last, when the labels already have their new text; CloseWindow stops it.
    StartSlidingLabel();
}

void WINDOW_MyProfile::UpdateMyProfile(Ref<USER_PROFILE_INFO>) {
    // The listener removes itself, so one closing of the friends window leads to one repaint and
    // later profile changes do not reach the card through it. The argument is unused because
    // RefreshUI reads the model.
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_MyProfile::UpdateMyProfile);
    RefreshUI();
    MainScene::instance()->SetActiveLoadingCircle(false);
}

void WINDOW_MyProfile::OnEvent_FriendUIClose() {
    // Subscribed before the request starts, so the answer cannot arrive unheard.
    DB::Server().userProfileInfo.onNotify.Add(this, &WINDOW_MyProfile::UpdateMyProfile);
    StartRoutine(GameInfoControl::instance()->GetMyProfileUserInfo());
}

void WINDOW_MyProfile::OnClickNotice() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // A routine still waiting for an earlier keyboard is stopped first, so that only the latest
    // one can send a notice.
    Job::StopAndMake(keyboardJob_, OpenKeyboard());
}

Routine WINDOW_MyProfile::OpenKeyboard() {
    Debug::Log("Keyboard Open");
    const Ref<DeviceKeyboard> keyboard = DeviceKeyboard::Open();
    // The lambda holds its own reference to the keyboard while the routine polls it for the end of
    // input.
    co_yield WaitUntil([keyboard] { return keyboard->done(); });
    Debug::Log("Keyboard Close And Callback");
    // Cancelling leaves the notice as it was.
    if (!keyboard->wasCanceled()) SendNoticeMessage(keyboard->text());
}

void WINDOW_MyProfile::SendNoticeMessage(std::string text) {
    // The server keeps no more, and a longer notice would go out without its text.
    text = Utf16Cut(text, kNoticeLimit);
    // The old notice is read before the model is overwritten, and compared with the text after the
    // cut. A 35-unit text whose first 30 units equal the stored notice therefore sends nothing.
    const std::string old = DB::Account().notice.value();
    DB::Account().notice.set_value(text);
    Debug::Log("New My Notice : " + text);
    if (text != old) LobbyServer::instance()->Send(New<CLLSUpdateNoticeReq>(text));
    // The notice is stored and sent even if there is no label to show it on.
    if (labelNotice) ShowNotice(DB::Account().notice.value());
}

// An empty notice shows what tapping it is for.
void WINDOW_MyProfile::ShowNotice(const std::string& notice) {
    labelNotice->set_text(notice);
    bg_trans->Get("Notice/Hint")->SetActive(notice.empty());
}

// Only previews the text on the card; storing and sending are left to SendNoticeMessage.
void WINDOW_MyProfile::ChangedInputInfo(std::string value) {
    ShowNotice(value);
}

void WINDOW_MyProfile::OnClickFriend() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    if (!_window_friends) _window_friends = WINDOW_FRIENDS::Regist();
    // The callback is in place before the window opens. When the window closes, the profile is
    // fetched again, as the friend counts may have changed.
    _window_friends->RegisterCloseCallback({this, &WINDOW_MyProfile::OnEvent_FriendUIClose});
    GUIController::instance()->OpenWindow(WINDOW_KEY::friends);
}

void WINDOW_MyProfile::OnClickThumbnail() {
    // Connecting is offered only in the lobby and only while platformType is 0; otherwise the tap
    // is ignored. Once connected, OpenWindow runs again to repaint the card.
    if (!IsInLobby() || DB::Login().platformType.value() != 0) return;
    SystemUIManager::instance()->ConnectFaceBook({this, &WINDOW_MyProfile::OpenWindow});
}

void WINDOW_MyProfile::OnClickCharacterRoom() {
    // The character scene can be reached only from the lobby, and not when the card was opened
    // from a clan window, both ends of the range included.
    if (!IsInLobby() || (OpenKey >= kFirstClanWindow && OpenKey <= kLastClanWindow)) return;
    GameAccessControl::instance()->GoToCharacterScene(0, nullptr);
}

void WINDOW_MyProfile::onClickBenefit() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // The window is opened by its key, so it has to be registered under that key first.
    WINDOW_VIPBenefit::Register();
    GUIController::instance()->OpenWindow(WINDOW_KEY::vip_benefit);
}

void WINDOW_MyProfile::OnRename() {
    GUIController::instance()->RegistWindow<WINDOW_Rename>("ui/windows/window_profile", "WINDOW_Rename",
                                                           WINDOW_KEY::rename);
    GUIController::instance()->OpenWindow(WINDOW_KEY::rename);
}

void WINDOW_MyProfile::CheckDailyGem() {
    // The base does its own check first; this override then places the gem at the card's GemReward
    // node.
    WINDOW_Profile::CheckDailyGem();
    PlaceGem(bg_trans->Get("GemReward"));
}

void WINDOW_MyProfile::CloseWindow() {
    WINDOW_Profile::CloseWindow();
    CharacterRenderer::instance()->Apply(false);
    // Makes the next RefreshUI set the character up again, now that the renderer has been
    // released.
    isCharacter = false;
    StopSlidingLabel();
    // Without this, a later opening that names no opener could still count as coming from a clan
    // window.
    OpenKey = -1;
}

// Takes the same path as the close button, sound included.
void WINDOW_MyProfile::OnEscape() {
    Close();
}

void WINDOW_MyProfile::Close() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_MyProfile::OnButtonDown_Close() {
    WINDOW_Profile::OnButtonDown_Close();
}
