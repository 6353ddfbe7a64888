/*
 * Shows one notice and turns the player's answer into a gift request, a reading report or a plain
 * close. The notice and its texture have to be set before OpenWindow, because the layout made
 * there depends on the notice's type and the picture's width. The OK and escape handlers share
 * isAnswered_, so the first of them to run decides and later presses do nothing. Gifts go through
 * the lobby server and links through a web post, and these routes end in CloseSelf. CloseWindow
 * stores the hide choice and then tells the caller.
 */
#include "lobby/window_template.h"

#include "flow/hidden_notices.h"
#include "flow/shell/main_scene.h"
#include "flow/web_form.h"
#include "framework/log/debug.h"
#include "framework/native/native_plugin_controller.h"
#include "framework/utils/texts.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "model/game_config.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/rewards.h"
#include "platform/core/parse.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_toggle.h"
#include "ui/button.h"

using Utils::GetTableText;

namespace {

constexpr Vector3 kButtonBarPosition{0, -257, 0};
constexpr float kButtonSpread = 140;

}  // namespace

void WINDOW_Template::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    picture_ = node()->Get<Ux2DSprite>("Bg/Img");
    buttonBar_ = node()->Get("Bg/BgBtn");
    hideAfterwards_ = node()->Get<UxToggle>("Bg/Check/Toggle");

    UI::Button::Attach(buttonBar_->Get("BtnOK"), {this, &WINDOW_Template::onClickOk}, UI::kCommonButton);
    UI::Button::Attach(buttonBar_->Get("BtnNO"), {this, &WINDOW_Template::OnEscape}, UI::kCommonButton);
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_Template::OnEscape}, UI::kCommonButton);
    buttonBar_->Get<UxLabel>("BtnOK/Label")->set_text(GetTableText(Localize::BUTTON_OK));
    buttonBar_->Get<UxLabel>("BtnNO/Label")->set_text(GetTableText(Localize::BUTTON_LATER));
}

void WINDOW_Template::setData(Ref<Web_NoticeList_JsonWebData> notice, Action<> closeCallback) {
    notice_ = std::move(notice);
    closeCallback_ = std::move(closeCallback);
}

void WINDOW_Template::saveTexture2D(const Ref<Texture>& texture) {
    // Without a texture the earlier picture and its width stay, and LayOutButtons sizes the bar by
    // that width.
    if (!texture) return;
    picture_->set_width(texture->width());
    picture_->set_sprite2D(Sprite::Of(texture));
}

void WINDOW_Template::OpenWindow() {
    WINDOWBase::OpenWindow();
    // The window can be opened again, so the answer given in the last opening must not block the
    // buttons in this one.
    isAnswered_ = false;
    if (!notice_) return;
    LayOutButtons();
    // Ticked at first only for a normal notice whose OpenFlag is "1". Other notices clear it, so a
    // tick left from an earlier opening cannot hide them at the close.
    hideAfterwards_->set_value(Is(WINDOW_LOBBY::TYPE_NORMAL) && notice_->OpenFlag == "1");
    Debug::Log("Notice : " + ToJson(*notice_).Dump());
}

void WINDOW_Template::CloseWindow() {
    if (notice_ && hideAfterwards_->value()) HiddenNotices::Add(*notice_);
    WINDOWBase::CloseWindow();
    // Runs last, when the hide choice is stored and the base class has done its closing.
    closeCallback_();
}

bool WINDOW_Template::Is(std::string_view type) const {
    return notice_ && notice_->Type == type;
}

void WINDOW_Template::LayOutButtons() {
    const bool isLink = Is(WINDOW_LOBBY::TYPE_LINK);
    node()->Get("Bg/BtnClose")->SetActive(!Is(WINDOW_LOBBY::TYPE_GIFT));
    // A link offers two choices, so OK goes to x = 140 and NO to x = -140. For other types NO is
    // hidden and OK sits in the middle at 0.
    buttonBar_->Get("BtnOK")->set_localPosition({isLink ? kButtonSpread : 0, 0, 0});
    buttonBar_->Get("BtnNO")->set_localPosition({-kButtonSpread, 0, 0});
    buttonBar_->Get("BtnNO")->SetActive(isLink);
    buttonBar_->set_localPosition(kButtonBarPosition);
    buttonBar_->GetComponent<UxWidget>()->set_width(picture_->width());
}

void WINDOW_Template::onClickOk() {
    if (std::exchange(isAnswered_, true)) return;
    if (Is(WINDOW_LOBBY::TYPE_GIFT)) {
        StartRoutine(ClaimGift());
    } else if (Is(WINDOW_LOBBY::TYPE_LINK)) {
        StartRoutine(ReportReading(true));
    } else {
        CloseSelf();
    }
}

void WINDOW_Template::OnEscape() {
    if (std::exchange(isAnswered_, true)) return;
    if (Is(WINDOW_LOBBY::TYPE_LINK)) {
        StartRoutine(ReportReading(false));
    } else {
        CloseSelf();
    }
}

Routine WINDOW_Template::ClaimGift() {
    const std::optional<int> gift = TryParseInt(notice_->Value);
    // A Value that does not parse as a number closes the window without a request.
    if (!gift) co_return CloseSelf();

    const auto reply = New<CLLSGetInGameNoticeGiftAck>();
    MainScene::instance()->SetActiveLoadingCircle(true);
    co_yield LobbyServerUtil::Send_Routine(New<CLLSGetInGameNoticeGiftReq>(*gift), reply);
    MainScene::instance()->SetActiveLoadingCircle(false);

    using enum CLLSGetInGameNoticeGiftAck::ResultType;
    const bool isGranted = reply->answered() && reply->m_Result == SUCCESS;
    // A gift that was claimed before still gets its own message. Other failures close the window
    // without one.
    if (!isGranted && reply->m_Result != RET_GET_INGAME_NOTICE_GIFT_ALREADY_REWARDED) co_return CloseSelf();
    MainScene::instance()->ShowMessageBox(
        GetTableText(isGranted ? Localize::NOTICE_GIFT_SUCCESS : Localize::NOTICE_GIFT_ALREADY_REWARDED),
        {this, &WINDOW_Template::CloseSelf});
}

Routine WINDOW_Template::ReportReading(bool isFollowed) {
    // Holds its own reference, since setData may replace notice_ while the post is under way.
    const Ref<Web_NoticeList_JsonWebData> notice = notice_;
    co_yield WebForm::Post(GameConfig::instance().NoticeUpdateRead(),
                           {{"USN", std::to_string(DB::Account().usn.value())},
                            {"NoticeIdx", notice->Idx},
                            {"State", isFollowed ? "0" : "1"}});
    // Following the link sets the count straight to kLinkReadings. Declining adds one, so 1
    // becomes 2.
    notice->readCount = isFollowed ? WINDOW_LOBBY::kLinkReadings : notice->readCount + 1;
    CloseSelf();
    if (isFollowed) NativePluginController::instance()->ShowURL(notice->Value);
}
