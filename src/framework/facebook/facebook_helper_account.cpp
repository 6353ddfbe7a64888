/*
 * Asks the player about logging out of Facebook, sends the request that links the Facebook user to
 * the player's account, and acts on the lobby server's reply. That reply travels through
 * DB::Packet().cllsLinkFaceBookAck: the request empties it and waits for it to be set, and the
 * handlers read it from there, so they may run only after the request has called back. The bool
 * given to the callers' callbacks is true when the way leads to the intro scene and false when the
 * player stays.
 */
#include "flow/shell/main_scene.h"
#include "framework/facebook/account_choice.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/utils/chip_effects.h"
#include "framework/utils/texts.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/login.h"
#include "model/db/packet.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/session.h"
#include "platform/core/answer.h"
#include "ui/windows/window_fb_connect_success.h"

using Utils::GetTableText;

void FacebookHelper::RequestFacebookButton(Action<bool> isGoToIntroCallback) {
    // Runs as the completion of the log-out, so neither connection is closed here before the queue
    // has served that request. The gray cover that logOut put up goes last.
    const Action<> leave{this, [isGoToIntroCallback] {
                             GameServer::instance()->Disconnect(false);
                             LobbyServer::instance()->Disconnect(true);
                             MainScene::instance()->GotoIntroScene();
                             isGoToIntroCallback(true);
                             MainScene::instance()->HideGray();
                         }};
    const Action<> stay{this, [isGoToIntroCallback] { isGoToIntroCallback(false); }};
    const Action<> logOut{this, [this, leave] {
                              MainScene::instance()->ShowGray();
                              RequestLogOut(leave);
                          }};
    MainScene::instance()->ShowMessageBox(GetTableText(Localize::FACEBOOK_LOGOUT),
                                          GetTableText(Localize::BUTTON_NO), stay,
                                          GetTableText(Localize::BUTTON_YES), logOut);
}

Routine FacebookHelper::RequestMessageCLLSLinkFacebookReq(Action<> callback) {
    // The user ID and the token are read when this runs, not when the routine is created.
    const Action<> send{this, [this] {
                            LobbyServer::instance()->Send(
                                New<CLLSLinkFaceBookReq>(LoginSection::kFacebook, userID(), accessToken()));
                        }};
    // Without this, the reply to an earlier request would still be there and could be taken for
    // the answer to this one.
    DB::Packet().cllsLinkFaceBookAck.set_value(nullptr);
    const Answer<bool> answered;
    co_yield AwaitServer(DB::Packet().cllsLinkFaceBookAck.WaitForSetValue(send), answered.Receiver());
    if (answered.value()) callback();
}

void FacebookHelper::OnCllsLinkFaceBookAck(Action<bool> isGoToIntroCallback) {
    using enum CLLSLinkFaceBookAck::ResultType;
    const Handle<MainScene> shell = MainScene::instance();
    const Ref<CLLSLinkFaceBookAck> reply = DB::Packet().cllsLinkFaceBookAck.value();
    // Shared by three results: INVALID_PLATFORM_ID comes here at once, LINKED_ID after the box's
    // one button, and EXIST_PLATFORM_ID when the player answers no.
    const Action<> giveUp{
        this, [this, isGoToIntroCallback] { LogOutForOnCllsLinkFaceBookAck(isGoToIntroCallback); }};
    shell->SetActiveLoadingCircle(false);
    LogMaker::LogFormat(LogTypeEx::Warning, "Window_Setting", "CLLSLinkFaceBookAck.ResultType.{0}",
                        reply->m_Result);

    switch (reply->m_Result) {
        case SUCCESS: return OnLinked(isGoToIntroCallback);
        case RET_CLLS_LINK_FACE_BOOK_ACK_ERR_INVALID_PLATFORM_ID: return giveUp();
        case RET_CLLS_LINK_FACE_BOOK_ACK_ERR_LINKED_ID:
            return shell->ShowMessageBox(GetTableText(Localize::DEVICE_CONNECT_ERR),
                                         GetTableText(Localize::BUTTON_RECONNECT), giveUp);
        case RET_CLLS_LINK_FACE_BOOK_ACK_ERR_EXIST_PLATFORM_ID: {
            // The account named in the reply goes first and the player's own second. Yes changes
            // no stored data here and only reports true.
            const AccountSection& own = DB::Account();
            const std::string question = AccountChoiceText(
                {reply->m_szLinkedNickName, reply->m_sLinkedLevel, BigInteger::Parse(reply->m_iLinkedMoney)},
                {own.nickname.value(), own.level.value(), own.balance.value()});
            return shell->ShowTitleMessageBox(GetTableText(Localize::FACEBOOK_ALREADY_CONNECTED), question,
                                              GetTableText(Localize::NO_TEXT), giveUp,
                                              GetTableText(Localize::YES_TEXT),
                                              {this, [isGoToIntroCallback] { isGoToIntroCallback(true); }});
        }
    }
}

void FacebookHelper::OnLinked(Action<bool> isGoToIntroCallback) {
    const Ref<CLLSLinkFaceBookAck> reply = DB::Packet().cllsLinkFaceBookAck.value();
    DB::Login().platformType.set_value(LoginSection::kFacebook);
    DB::Login().platformID.set_value(userID());
    DB::Login().platformAccessToken.set_value(accessToken());
    // The reply carries the amount to add, not the new total: a balance of 5000 and an added 1000
    // give 6000. Handling the same reply twice would therefore add it twice.
    DB::Account().balance.set_value(DB::Account().balance.value() + BigInteger::Parse(reply->m_iAddMoney));
    DB::Account().nickname.set_value(reply->m_szLinkedNickName);
    // Takes no amount, so it has to come after the new balance is stored.
    Utils::SetBalaceText();

    // The caller hears false only once the player has pressed OK and the success window has been
    // opened.
    const Action<> showBonus{this, [isGoToIntroCallback] {
                                 WINDOW_FB_ConnectSuccess::Open();
                                 isGoToIntroCallback(false);
                             }};
    MainScene::instance()->ShowMessageBox(GetTableText(Localize::FACEBOOK_FIRST_CONNECT),
                                          GetTableText(Localize::BUTTON_OK), showBonus);
}

void FacebookHelper::LogOutForOnCllsLinkFaceBookAck(Action<bool> isGoToIntroCallback) {
    MainScene::instance()->ShowGray();
    // The login type turns to guest only when the queued log-out is done, and before the callback,
    // which can thus rely on the new type.
    RequestLogOut({this, [isGoToIntroCallback] {
                       MainScene::instance()->HideGray();
                       DB::Login().platformType.set_value(LoginSection::kGuest);
                       isGoToIntroCallback(false);
                   }});
}
