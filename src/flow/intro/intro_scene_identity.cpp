/*
 * Settles who the player is before login: an Apple user, a Facebook user or a guest. AutoLogin
 * picks up an identity left on the device or else brings up the buttons, and a button moves the
 * state machine to the matching Prepare state. That state writes platform type, id and token into
 * DB::Login and goes on to LOGIN. A Facebook login that the player clicked takes a detour through
 * FacebookConfirm, where the server's answer leads to the login, a question or a logout. A failed
 * sign-in returns to the buttons.
 */
#include "flow/access/game_access_control.h"
#include "flow/intro/intro_scene.h"
#include "flow/shell/main_scene.h"
#include "flow/web_form.h"
#include "framework/facebook/account_choice.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/log/debug.h"
#include "framework/utils/texts.h"
#include "model/db.h"
#include "model/db/login.h"
#include "model/db/native.h"
#include "model/define/localize.h"
#include "model/game_config.h"
#include "platform/core/answer.h"
#include "platform/device/apple_sign_in.h"
#include "platform/io/stored_settings.h"

using Utils::GetTableText;

namespace {

constexpr float kTipDelay = 0.1f;
constexpr float kFadeSeconds = 0.2f;

// The three values are replaced together, so that no id or token of an earlier identity stays
// beside a new platform type. SendLogin reads them back when it fills the login request.
void SetIdentity(int platformType, std::string id, std::string accessToken) {
    DB::Login().platformType.set_value(platformType);
    DB::Login().platformID.set_value(std::move(id));
    DB::Login().platformAccessToken.set_value(std::move(accessToken));
}

void ShowSocialLoadingScreen() {
    const Handle<MainScene> shell = MainScene::instance();
    MainScene::NETWORK_DISCONNECT_STATE = 0;
    shell->DestroySplash();
    shell->ShowLoadingBar(true);
    shell->ShowTip(kTipDelay, kFadeSeconds);
}

// The question for a reply that lists the guest's account and the Facebook user's; none if it does not.
std::optional<std::string> ReadAccountChoice(const WebData& reply) {
    const auto users = ReadWebRecord<std::vector<Web_IntroFacebook_JsonWebData>>(reply.ResultData["Users"]);
    // With fewer than two entries there is nothing to choose between. The test also makes front()
    // and at(1) below valid.
    if (!users || users->size() < 2) return std::nullopt;
    const auto summary = [&](int platformType) {
        // The order of the list does not matter: the first entry is taken if its type matches,
        // otherwise the second. If the guest comes first, summary(kFacebook) reads entry 1 and
        // summary(kGuest) reads entry 0. Only the first entry's type is looked at, so the second
        // is taken to be the other kind.
        const auto& user = users->at(users->front().PlatformType == platformType ? 0 : 1);
        // Money that cannot be parsed is shown as 0 instead of costing the player the question.
        return AccountSummary{user.Name, user.Level, BigInteger::TryParse(user.Money).value_or(0)};
    };
    return AccountChoiceText(summary(LoginSection::kFacebook), summary(LoginSection::kGuest));
}

// Runs when the player answers no to the account question. The scene change waits for the logout
// to call back, because an AutoLogin that still found the session would go straight to
// PREPARE_FACEBOOK.
void StartAgainAsGuest() {
    FacebookHelper::instance().RequestLogOut([] {
        MainScene::instance()->GotoIntroScene();
        GameAccessControl::instance()->SceneChange_Intro();
        MainScene::instance()->HideGray();
    });
}

}  // namespace

void IntroScene::OnClickFacebook() {
    // Tells PrepareFacebook that the player asked for this login, so that it is confirmed first.
    // AutoLogin does not set the flag.
    isBtnClickFacebook_ = true;
    fsm.CheckCurrentStateAndSetNextState(State::SHOW_INTRO_BUTTONS, State::PREPARE_FACEBOOK);
}

void IntroScene::OnClickApple() {
    isBtnClickFacebook_ = true;
    fsm.CheckCurrentStateAndSetNextState(State::SHOW_INTRO_BUTTONS, State::PREPARE_APPLE);
}

void IntroScene::OnClickLater() {
    MainScene::NETWORK_DISCONNECT_STATE = 0;
    fsm.CheckCurrentStateAndSetNextState(State::SHOW_INTRO_BUTTONS, State::PREPARE_GUEST);
}

// Tries the stored Apple user, then an open Facebook session, and shows the buttons if neither
// holds. The key is tested before SignInWithApple is called, because without a stored user that
// routine would ask the player to log in.
Routine IntroScene::AutoLogin() {
    if (StoredSettings::HasKey(kAppleLogin)) {
        const Answer<std::string> appleUser;
        co_yield SignInWithApple(appleUser.Receiver());
        // A refused Apple user leaves the answer empty and falls through to the Facebook check.
        // After a success PrepareApple checks the user once more, and it is there that the
        // identity is stored.
        if (appleUser.hasArrived()) co_return GoOnAutomatically(State::PREPARE_APPLE);
    }

    if (!FacebookHelper::instance().isInitialized()) {
        const Answer<bool> initialized;
        FacebookHelper::instance().RequestInit(initialized.Receiver());
        co_yield initialized.Arrival();
        // A failed initialization is logged but does not stop the start: without a session the
        // buttons appear as usual.
        if (!initialized.value()) Debug::LogError("페이스북 초기화 실패!!");
    }
    const Handle<MainScene> shell = MainScene::instance();
    shell->DestroySplash();
    if (FacebookHelper::instance().isLoggedIn()) co_return GoOnAutomatically(State::PREPARE_FACEBOOK);

    co_yield shell->SetLoadingValue(1)->routine();
    shell->ShowLoadingBarText(false);
    fsm.SetNextState(State::SHOW_INTRO_BUTTONS);
}

void IntroScene::GoOnAutomatically(std::string_view state) {
    MainScene::NETWORK_DISCONNECT_STATE = 0;
    MainScene::instance()->ShowLoadingBar(true);
    MainScene::instance()->ShowLoadingBarText(false);
    fsm.SetNextState(state);
}

Routine IntroScene::ShowIntroButtons() {
    const Handle<MainScene> shell = MainScene::instance();
    shell->ShowLoadingBar(false);
    shell->HideTip(0, 0);
    shell->ShowButtons(0, 0);
    // With autoLogin configured the guest button is pressed in code, so the loop below finds a
    // next state without waiting for a click.
    if (GameConfig::autoLogin) OnClickLater();
    while (!fsm.hasNextState()) co_yield NextFrame;
    shell->HideButtons(0, kFadeSeconds);
}

Routine IntroScene::PrepareGuest() {
    const Handle<MainScene> shell = MainScene::instance();
    shell->StartLoadingBarText(GetTableText(Localize::LOADING_TEXT_GUESTDATA));
    shell->ShowLoadingBar(true);
    shell->ShowTip(kTipDelay, kFadeSeconds);
    // A guest has no platform id or token. The login request carries the device's uuid in any
    // case.
    SetIdentity(LoginSection::kGuest, "", "");
    co_return fsm.SetNextState(State::LOGIN);
}

Routine IntroScene::PrepareFacebook() {
    MainScene::instance()->StartLoadingBarText(GetTableText(Localize::LOADING_TEXT_FACEBOOKDATA));
    // The answer only marks the end of the request. Its value is not read, since the session
    // itself is tested afterwards.
    const Answer<bool> loggedIn;
    FacebookHelper::instance().RequestLogIn(loggedIn.Receiver());
    co_yield loggedIn.Arrival();

    // A session counts even if the user's name could not be read.
    if (!FacebookHelper::instance().isLoggedIn()) {
        Debug::LogWarning("페이스북 로그인 실패.");
        co_return fsm.SetNextState(State::SHOW_INTRO_BUTTONS);
    }
    SetIdentity(LoginSection::kFacebook, FacebookHelper::instance().userID(),
                FacebookHelper::instance().accessToken());
    DB::Login().facebookFirstLogin.set_value(true);
    ShowSocialLoadingScreen();
    // Reads the click flag and clears it in one step, so that one click leads to one confirmation
    // and a later automatic login is not held up by it.
    if (!std::exchange(isBtnClickFacebook_, false)) co_return fsm.SetNextState(State::LOGIN);
    // This routine ends without a next state. The job started here, or the player's answer to its
    // question, decides what follows.
    Job::Make(FacebookConfirm())->SetTag(assetName);
}

// If this device's guest and the Facebook user have an account each, the player chooses.
Routine IntroScene::FacebookConfirm() {
    const Answer<WebData> answer;
    co_yield WebForm::Post(
        GameConfig::instance().introFacebookURL(),
        {{"DeviceKey", DB::Native().uuid.value()}, {"PlatformID", DB::Login().platformID.value()}},
        answer.Receiver());
    const WebData reply = answer.value();
    // Serves two paths: it is called directly when no question is needed, and it is the yes action
    // of the message box.
    const Action<> logIn{this, [this] {
                             MainScene::instance()->DestroySplash();
                             MainScene::instance()->ShowLoadingBar(true);
                             fsm.SetNextState(State::LOGIN);
                         }};
    // A non-zero code without success goes straight to the login. Code 0 without success falls
    // through to the logout at the end, as does a success whose user list yields no question.
    if (reply.ResultCode != 0 && !reply.succeeded()) co_return logIn();

    if (const auto question = reply.succeeded() ? ReadAccountChoice(reply) : std::nullopt) {
        co_return MainScene::instance()->ShowTitleMessageBox(
            GetTableText(Localize::FACEBOOK_ALREADY_CONNECTED), *question, GetTableText(Localize::NO_TEXT),
            &StartAgainAsGuest, GetTableText(Localize::YES_TEXT), logIn);
    }
    // A session that was left open would log in unchecked at the next start.
    WebForm::LogRefusal(reply);
    // The buttons wait for the logout to call back, so that the next click does not meet the old
    // session.
    FacebookHelper::instance().RequestLogOut({this, [this] { fsm.SetNextState(State::SHOW_INTRO_BUTTONS); }});
}

Routine IntroScene::PrepareApple() {
    const Answer<std::string> user;
    co_yield SignInWithApple(user.Receiver());
    if (!user.hasArrived()) {
        // With the key left in place, the next click would only check the refused user again.
        // Without it, SignInWithApple asks the player.
        StoredSettings::DeleteKey(kAppleLogin);
        Debug::LogWarning("애플 로그인 실패.");
        co_return fsm.SetNextState(State::SHOW_INTRO_BUTTONS);
    }
    StoredSettings::SetString(kAppleLogin, user.value());
    SetIdentity(LoginSection::kApple, user.value(), "");
    DB::Login().facebookFirstLogin.set_value(false);
    ShowSocialLoadingScreen();
    fsm.SetNextState(State::LOGIN);
}

// Checks the stored user, or else asks the player. Only a success calls back, with the user's id.
Routine IntroScene::SignInWithApple(Action<std::string> onSignedIn) {
    const bool isKnown = StoredSettings::HasKey(kAppleLogin);
    const std::string known = StoredSettings::GetString(kAppleLogin);
    const Answer<AppleSignIn::Result> answer;
    if (isKnown) {
        AppleSignIn::Current().GetCredentialState(known, answer.Receiver());
    } else {
        AppleSignIn::Current().LogIn(answer.Receiver());
    }
    co_yield answer.Arrival();

    const AppleSignIn::Result result = answer.value();
    Debug::LogFormat("credentialState : {0}, error : {1}, userDetectionStatus : {2}", result.credentialState,
                     result.error, result.userDetectionStatus);
    // isKnown was read before the request, so these two tests exclude each other and onSignedIn
    // runs at most once. A stored user counts if its credential is Authorized, a fresh login if
    // the error text is empty. Callers recognize a failure by an answer that has not arrived.
    if (isKnown && result.credentialState == AppleSignIn::CredentialState::Authorized) onSignedIn(known);
    if (!isKnown && result.error.empty()) onSignedIn(result.userId);
}
