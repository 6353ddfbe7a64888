/*
 * Runs the settings window: sound, account connection, profile image, support, terms and language.
 * Init wires the buttons and keeps two label colours, while OpenWindow draws everything that
 * depends on the current state, so a reopened window is up to date. Editing the image takes two
 * steps: the button asks for the profile, and the notification of its arrival opens the next
 * window. A confirmed language change destroys all windows and goes back to the lobby.
 */
#include "hud/settings/window_setting.h"

#include <algorithm>

#include "flow/access/game_access_control.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/native/native_plugin_controller.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/instances.h"
#include "framework/utils/texts.h"
#include "hud/nalia/window_nalia.h"
#include "model/db/account.h"
#include "model/db/login.h"
#include "model/db/server.h"
#include "model/define/localize.h"
#include "model/define/string_value.h"
#include "model/game_config.h"
#include "net/connections/game_server.h"
#include "platform/core/format.h"
#include "platform/device/system_info.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "social/profile/window_edit_profile_image.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/sprite_load_helper.h"
#include "ui/system/system_ui_manager.h"

using Utils::GetTableText;

namespace {

constexpr int kSettingBoxFontSize = 36;

// Both texts carry their own colour markup, so marking a language means swapping the whole text.
struct LanguageEntry {
    SELECT_LANGUAGE language;
    std::string_view chosenText;
    std::string_view plainText;
};

// In the order of the box. The first stands for every language that has no entry.
constexpr LanguageEntry kLanguages[] = {{SELECT_LANGUAGE::ENGLISH, "[385FF0][b]ENGLISH", "[000000]ENGLISH"},
                                        {SELECT_LANGUAGE::JAPAN, "[385FF0][b]日本語", "[000000]日本語"},
                                        {SELECT_LANGUAGE::CHINA, "[385FF0][b]中文", "[000000]中文"}};

// Platform type 0 stands for a login without a connected platform.
bool IsGuest() {
    return DB::Login().platformType.value() == 0;
}

// Changes the image on the button's own node, while Write below changes the text and outline of
// its child named Label.
void Paint(Handle<Node> button, std::string_view spriteName) {
    button->GetComponent<Ux2DSprite>()->set_sprite2D(
        UI::SpriteLoadHelper::Get2DSpriteFromAtlas(UI::SpriteLoadHelper::SPRITE_ATLAS::Game_UI, spriteName));
}

void Write(Handle<Node> button, const std::string& text, Color outline) {
    const auto label = button->Get<UxLabel>("Label");
    label->set_text(text);
    label->set_effectColor(outline);
}

// Windows take their texts when they are made, so all are made again.
void ChangeLanguage(SELECT_LANGUAGE language) {
    // Saved before anything is rebuilt, so that the new windows find the new language.
    GameConfig::instance().SaveSelectLanguage(language);
    // This takes the settings window down too, so nothing after it may use that window. That is
    // why this is a free function that gets the language by value.
    GUIController::instance()->ForceDestroyAll();
    GameAccessControl::instance()->GoToLobby();
}

}  // namespace

void WINDOW_Setting::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isDestroy = false;
    const Handle<Node> bg = node()->Get("Bg");
    // The two outline colours come from the labels as they were laid out. They must be read before
    // the first DrawSoundButton or DrawSocialButtons, which write over the outlines of these same
    // two labels.
    onColor_ = bg->Get<UxLabel>("BtnFacebook/Label")->effectColor();
    offColor_ = bg->Get<UxLabel>("BtnMusic/Label")->effectColor();

    // The panel keeps its taps from the backdrop.
    UI::Button::Attach(bg, [] {}, {.addScaleAni = false});
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_Setting::OnButtonDown_Close},
                       {.addScaleAni = false});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Setting::OnButtonDown_Close});
    UI::Button::Attach(bg->Get("BtnMusic"), {this, &WINDOW_Setting::OnButtonDown_Sound});
    UI::Button::Attach(bg->Get("BtnTerms"), {this, &WINDOW_Setting::OnButtonDown_TermsOfService});
    UI::Button::Attach(bg->Get("BtnHelp"), {this, &WINDOW_Setting::OnButtonDown_Support});
    UI::Button::Attach(bg->Get("BtnEditImage"), {this, &WINDOW_Setting::OnButtonDown_EditProfileImage});
    UI::Button::Attach(bg->Get("BtnFacebook"), {this, &WINDOW_Setting::OnButtonDown_SnsConnect});
    InitLanguageBox();
    // Lets the other window start the connection through this one; OnButtonDown_Close takes the
    // listener off again.
    WINDOW_Nalia::onConnectFacebook().AddOnce(this, &WINDOW_Setting::ConnectFaceBook);

    bg->Get<UxLabel>("Title")->set_text(GetTableText(Localize::TITLE_SETUP));
    bg->Get<UxLabel>("BtnHelp/Label")->set_text(GetTableText(Localize::BUTTON_HELP_AND_SUPPORT));
    bg->Get<UxLabel>("BtnTerms/Label")->set_text(GetTableText(Localize::BUTTON_TERMS_OF_SERVICE));
    // OpenMyProfile opens the image window by its key alone, so it is registered ahead of time.
    WINDOW_EditProfileImage::Regist();
}

void WINDOW_Setting::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Removing before adding keeps a single subscription even if the window is opened twice
    // without a close between. With two, one profile would run OpenMyProfile twice.
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_Setting::OpenMyProfile);
    DB::Server().userProfileInfo.onNotify.Add(this, &WINDOW_Setting::OpenMyProfile);
    // Each mute is set to the value it already has, so opening the window applies the setting
    // again without switching it.
    SoundController::instance()->MuteBGM(SoundController::IsMuteBGM());
    SoundController::instance()->MuteSFX(SoundController::IsMuteSFX());
    DrawSoundButton();
    DrawSocialButtons();

    const GameConfig& config = GameConfig::instance();
    node()
        ->Get<UxLabel>("Bg/ID/Label")
        ->set_text(Format(GetTableText(Localize::SETTING_PLAYER_ID), DB::Account().usn.value()));
    // With versionCheck on, the label shows the version of the installed app, otherwise the one in
    // the game's configuration.
    node()
        ->Get<UxLabel>("Bg/Label_Version")
        ->set_text(config.versionCheck ? SystemInfo::Current().appVersion : config.clientVersion);
    node()->Get<UxLabel>("Bg/BtnLanguages/Label")->set_text("LANGUAGE");
    // The language box starts shut on each opening, even if it was left open.
    selectLanguageBox_->SetActive(false);
}

void WINDOW_Setting::CloseWindow() {
    WINDOWBase::CloseWindow();
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_Setting::OpenMyProfile);
    // Closed by the game (a level-up closes everything) while the profile is on its way: nothing will take
    // it, so nothing may keep the loading circle and its touch lock up for it either.
    if (std::exchange(isAwaitingProfile_, false)) MainScene::instance()->SetActiveLoadingCircle(false);
}

// Takes the same path as the close button, so the connection listener and the support bubble go as
// well.
void WINDOW_Setting::OnEscape() {
    WINDOWBase::OnEscape();
    OnButtonDown_Close();
}

void WINDOW_Setting::OnButtonDown_Close() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // Added in Init. Left in place, it would let a connection made elsewhere call into this window
    // after it was closed.
    WINDOW_Nalia::onConnectFacebook().Remove(this, &WINDOW_Setting::ConnectFaceBook);
    GUIController::instance()->CloseWindow(WINDOW_KEY::support_bubble);
    CloseSelf();
}

void WINDOW_Setting::OnButtonDown_Sound() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // Both mutes are flipped together, and the button is then drawn from the music's alone. A
    // change that lets them differ has to change DrawSoundButton too.
    SoundController::instance()->MuteBGM(!SoundController::IsMuteBGM());
    SoundController::instance()->MuteSFX(!SoundController::IsMuteSFX());
    DrawSoundButton();
}

void WINDOW_Setting::DrawSoundButton() {
    const bool isMute = SoundController::IsMuteBGM();
    const Handle<Node> button = node()->Get("Bg/BtnMusic");
    Paint(button, isMute ? "BgBtnYGOFF" : "BgBtnYG");
    // The text names the present state, not what a tap would do: while muted it reads
    // BUTTON_MUSICOFF, with the off image and outline.
    Write(button, GetTableText(isMute ? Localize::BUTTON_MUSICOFF : Localize::BUTTON_MUSICON),
          isMute ? offColor_ : onColor_);
}

void WINDOW_Setting::DrawSocialButtons() {
    Write(node()->Get("Bg/BtnFacebook"),
          IsGuest() ? GetTableText(Localize::BUTTON_FACEBOOK_CONNECT) : GetTableText("BUTTON_LOGOUT"),
          IsGuest() ? offColor_ : onColor_);
    // For a guest the button only looks disabled. It still takes taps, and
    // OnButtonDown_EditProfileImage answers them with a message.
    Paint(node()->Get("Bg/BtnEditImage"), IsGuest() ? "BgBtnYGOFF" : "BgBtnB");
}

void WINDOW_Setting::OnButtonDown_SnsConnect() {
    if (!IsGuest()) return ConnectFaceBook();
    GameServer::instance()->Disconnect(false);
    SystemUIManager::ReturnToIntro();
}

void WINDOW_Setting::ConnectFaceBook() {
    SystemUIManager::instance()->ConnectFaceBook({this, &WINDOW_Setting::CloseSelf});
}

void WINDOW_Setting::OnButtonDown_EditProfileImage() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    if (IsGuest()) {
        MainScene::instance()->ShowMessageBox(GetTableText(Localize::POPUP_FAILEDITPROFILEIMAGE), nullptr,
                                              kSettingBoxFontSize);
    } else {
        // Set before the request starts, so that an answer finds it already set. If set
        // afterwards, a quick answer would clear it too early, and CloseWindow would later take
        // down a loading circle that is not this window's.
        isAwaitingProfile_ = true;
        Job::Make(GameInfoControl::instance()->GetMyProfileUserInfo());
    }
}

// The arrival of the profile is the signal here; its content is not used.
void WINDOW_Setting::OpenMyProfile(const Ref<USER_PROFILE_INFO>&) {
    // Cleared before anything else, as the wait is over: from here on CloseWindow must leave the
    // loading circle alone.
    isAwaitingProfile_ = false;
    GUIController::instance()->OpenWindow(WINDOW_KEY::edit_profile_image);
    MainScene::instance()->SetActiveLoadingCircle(false);
    SoundController::instance()->PlaySFX(UI::kButtonSound);
}

void WINDOW_Setting::OnButtonDown_Support() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // The account number goes along with the request, so that the mail can be matched to a player.
    NativePluginController::instance()->RequestSendEamil(Define::StringValue::SUPPORT_EMAIL(), "", "",
                                                         std::to_string(DB::Account().usn.value()));
}

void WINDOW_Setting::OnButtonDown_TermsOfService() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    NativePluginController::instance()->ShowURL(Define::SupportValue::WEB_SERVICE());
}

void WINDOW_Setting::OnButtonDown_Privacy() {
    NativePluginController::instance()->ShowURL(Define::SupportValue::WEB_PRIVACY());
}

void WINDOW_Setting::InitLanguageBox() {
    const bool isLive = GameConfig::instance().liveServerIP;
    const Handle<Node> button = node()->Get("Bg/BtnLanguages");
    // Exactly one of the two nodes shows: on the live server the plain BtnLanguages_no, elsewhere
    // the button that opens the box.
    button->SetActive(!isLive);
    node()->Get("Bg/BtnLanguages_no")->SetActive(isLive);
    Utils::OnClickEventListener(button, {this, [this](Handle<Node>) { OnClickLanguage(); }});

    // The box is a child of the button, so hiding the button on the live server hides the box as
    // well.
    selectLanguageBox_ = button->Get("SelectBox");
    // The nodes are numbered from 1 in the order of kLanguages: Label_1 is English, Label_2
    // Japanese and Label_3 Chinese. A new entry needs a Label and a BgSelect node with the next
    // number.
    for (int number = 1; const LanguageEntry& entry : kLanguages) {
        // The language is copied into the handler, which runs long after the loop variable is
        // gone.
        const auto choose = [this, language = entry.language](Handle<Node>) {
            OnClickOpenLanguage(language);
        };
        Utils::OnClickEventListener(selectLanguageBox_->Get(Format("Label_{0}", number++)), {this, choose});
    }
}

void WINDOW_Setting::OnClickLanguage() {
    const bool isOpening = !selectLanguageBox_->activeSelf();
    // The marks are redrawn only on opening, from the stored language; closing needs no redraw.
    if (isOpening) LanguageSelectBoxUISetting(GameConfig::instance().LoadSelectLanguage());
    selectLanguageBox_->SetActive(isOpening);
}

void WINDOW_Setting::LanguageSelectBoxUISetting(SELECT_LANGUAGE language) {
    // Without this, a language that has no entry would leave every row unmarked. With it, exactly
    // one row is marked.
    if (std::ranges::count(kLanguages, language, &LanguageEntry::language) == 0)
        language = kLanguages[0].language;
    for (int number = 1; const LanguageEntry& entry : kLanguages) {
        const bool isChosen = entry.language == language;
        // For Japanese, BgSelect_2 is shown and Label_2 gets the chosen text, while rows 1 and 3
        // are hidden and plain.
        selectLanguageBox_->Get(Format("BgSelect_{0}", number))->SetActive(isChosen);
        selectLanguageBox_->Get<UxLabel>(Format("Label_{0}", number))
            ->set_text(std::string(isChosen ? entry.chosenText : entry.plainText));
        // The number names two nodes in each pass, so it moves on only at the end.
        ++number;
    }
}

void WINDOW_Setting::OnClickOpenLanguage(SELECT_LANGUAGE language) {
    // This compares with the real language, not the marked row. If the current one has no entry,
    // English is marked, yet a tap on it still asks to change.
    if (language == GameConfig::instance().selectLanguage) return;
    // Nothing changes until OK is pressed, and NO has no handler. The OK handler has no owner and
    // captures only the language, as it destroys this window while it runs.
    MainScene::instance()->ShowMessageBox(
        GetTableText(Localize::SLOT_LANGUAGE_CHANGE), GetTableText(Localize::BUTTON_NO), nullptr,
        GetTableText(Localize::BUTTON_OK), {NoOwner, [language] { ChangeLanguage(language); }});
}
