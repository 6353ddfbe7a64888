/*
 * Shows a finished tournament's ranking and, in the tournament's room, collects the player's prize
 * before leading on. OpenWindow reads two statics that must be set beforehand, the result list and
 * the flag that tells the room from a notice; it sorts the list, fills the rows and the winner,
 * and starts the timers. In the room, a button or the timeout then leads through Choose and
 * CollectReward to the reward request, the chip effect and the closing, where CloseWindow calls
 * the overlay back. Is_Click_Button lets one request through per opening and tells CloseWindow a
 * choice from a mere closing.
 */
#include "slot/features/tournament/window_slot_tresult.h"

#include <algorithm>

#include "avatar/character_renderer.h"
#include "flow/content/content_pack_manager.h"
#include "flow/shell/main_scene.h"
#include "framework/facebook/share_ui.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/chip_effects.h"
#include "framework/utils/texts.h"
#include "framework/utils/wait_call.h"
#include "model/define/localize.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/slots.h"
#include "platform/core/answer.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/fields.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_toggle.h"
#include "slot/features/tournament/window_slot_tournament.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

using namespace RankingRows;
using Utils::GetTableText;

namespace {

using Overlay = WINDOW_Slot_Tournament;
using ShareKind = FacebookHelper::ShareUI::ECONDITION;

// Only names: the rows are filled in the order of the list.
constexpr std::array kTresultRows{"1", "2", "3", "4", "5", "10", "Mine", "20", "30", "40", "50", "100"};
constexpr const char* kMusic = "B_Tourna_result";
constexpr std::string_view kShareChoiceKey = "FACEBOOK_SHARE_FLAGE_TIER_KEY";
constexpr int kLastSharedRank = 3;
constexpr float kShareSeconds = 0.15f;
constexpr float kAutoCloseSeconds = 30;
constexpr float kLingerSeconds = 1;
constexpr int kInboxAfterSeconds = 60;
constexpr float kNoticeIconGap = 4;

FacebookHelper::ShareUI& Share() {
    return *FacebookHelper::instance().pShareUI;
}

// Strictly more than the limit: 60 seconds after the end is not overdue, 61 is. Both the notice
// text and the reward request depend on it.
bool IsPrizeOverdue() {
    return Overlay::SecondsSinceEnd() > kInboxAfterSeconds;
}

}  // namespace

Handle<WINDOW_Slot_TResult> WINDOW_Slot_TResult::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_Slot_TResult>(kPack, "WINDOW_TResult",
                                                                        WINDOW_KEY::slot_tresult);
}

Routine WINDOW_Slot_TResult::OpenAsNotice() {
    const Answer<bool> loaded;
    co_yield ContentPackManager::LoadContentPackAsync(std::string(kPack), loaded.Receiver());
    // A pack that failed, or was given back with the scene that asked for it, has no window to show.
    if (!loaded.value()) co_return;
    co_yield SoundController::instance()->PreLoadAudioClipPoolByScene("resources/sound/slot/common",
                                                                      {kMusic});
    // A window that is already open keeps its flag, because CloseWindow reads it to decide whether
    // to lead on.
    if (Register()->CheckOpen()) co_return;
    _Is_CurrentTournamentGame = false;
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_tresult);
}

void WINDOW_Slot_TResult::Describe(Fields& fields) {
    WINDOWBase::Describe(fields);
    fields.Method("AutoCollectReward", this, &WINDOW_Slot_TResult::GotoNext);
}

void WINDOW_Slot_TResult::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    const Handle<Node> bg = node()->Get("Bg");
    btn_goto_lobby = bg->Get("BtnLobby");
    btn_goto_next = bg->Get("BtnNext");
    btn_OK = bg->Get("BtnOK");
    _facebookShare = bg->Get("Facebook");
    m_toggleFacebookShare = _facebookShare->Get<UxToggle>("Toggle");

    UI::Button::Attach(btn_goto_lobby, {this, &WINDOW_Slot_TResult::OnButtonDown_GotoLobby});
    UI::Button::Attach(btn_goto_next, {this, &WINDOW_Slot_TResult::OnButtonDown_GotoNext});
    UI::Button::Attach(btn_OK, {this, &WINDOW_Slot_TResult::OnButtonDown_OK});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Slot_TResult::CollectReward});
    bg->Get("BtnClose")->SetActive(false);

    for (int index = 0; index < std::ssize(kTresultRows); ++index) {
        const Handle<Node> row = bg->Get("Ranking")->Get(kTresultRows[index]);
        // The index, not the node's name, picks the entry: the row named "10" has index 5 and
        // shows the sixth entry.
        _RankingSlotInfoList.emplace_back(row, index);
        const auto OnClickPicture = [this, index] { OpenProfile(index, _RankingSlotInfoList[index].usn()); };
        UI::Button::Attach(row, {this, OnClickPicture}, {.addScaleAni = false});
    }
}

void WINDOW_Slot_TResult::OpenWindow() {
    WINDOWBase::OpenWindow();
    s_IS_NEXT_SLOT = true;
    // Left over from an earlier opening, Is_Click_Button would block CollectReward, and
    // bAutoCollectReward would mark the request as automatic.
    Is_Click_Button = bAutoCollectReward = false;
    m_iMyRank = -1;
    ShowButtonsDisabled(false);
    SoundController::instance()->StopBGM();
    SoundController::instance()->PlaySFX(kMusic, true);

    // Must come before UpdateUI, which takes the first entry for the winner.
    Sort(_ResultRankList);
    UpdateUI();
    StartRoutine(coAutoClosePopup(), "timers");

    btn_goto_lobby->SetActive(_Is_CurrentTournamentGame);
    btn_goto_next->SetActive(_Is_CurrentTournamentGame);
    btn_OK->SetActive(!_Is_CurrentTournamentGame);
    // Hidden first, since OfferShare returns early for a rank outside 1 to 3 and a notice does not
    // get that far.
    _facebookShare->SetActive(false);
    if (!_Is_CurrentTournamentGame) return UpdateNoticeText("TOURNAMENT_REWARD_INBOX2");

    if (const auto mine = std::ranges::find_if(_ResultRankList, IsMine); mine != _ResultRankList.end())
        m_iMyRank = mine->nRankNo;
    OfferShare();
    StartRoutine(coUpdateRewardState(), "timers");
}

void WINDOW_Slot_TResult::CloseWindow() {
    StoreShareChoice();
    // Both timers carry this name. Left running, the auto-close would act on a window already
    // closed.
    StopRoutines("timers");
    WINDOWBase::CloseWindow();
    SoundController::instance()->Stop(kMusic);
    PutAwayWinner();

    // A window that closes with its scene has not been answered, and leads nowhere.
    const bool leadsOn = std::exchange(_Is_CurrentTournamentGame, true) && Is_Click_Button &&
                         Overlay::s_Tournament_State != TOURNAMENT_STATE::NONE;
    // In the condition above the exchange comes first, so the flag returns to true on every
    // closing, even when no button was pressed. After a notice it yields false, and the overlay is
    // not called.
    if (const auto overlay = Overlay::Find(); overlay && leadsOn) overlay->ResultWindowCloseCallback();
}

void WINDOW_Slot_TResult::UpdateUI() {
    for (size_t row = 0; row < kTresultRows.size(); ++row)
        _RankingSlotInfoList[row].SetInfo(At(_ResultRankList, row));
    ShowWinner(At(_ResultRankList, 0));
}

void WINDOW_Slot_TResult::ShowWinner(const Entry* winner) {
    const Handle<Node> bg = node()->Get("Bg");
    const bool hasAvatar = winner && winner->m_CharacterInfo.m_byGender != 0;
    bg->Get("Winner/Character")->SetActive(hasAvatar);
    bg->Get("Chip")->SetActive(winner != nullptr);
    bg->Get<UxLabel>("Label_Name")->set_text(winner ? "[b]" + UxText::Escape(winner->m_szNickName) : "");
    if (!winner) return;
    ShowAmount(bg->Get<UxLabel>("Chip/Label"), Amount(winner->m_iWinMoney), INCREASETYPE::CHIP_LONG);

    const auto stage = CharacterRenderer::instance();
    stage->Capture();
    hasStage_ = true;
    stage->SetEnabled(true);
    stage->SetRenderTexture(
        ContentPackManager::LoadAsset<RenderTexture>("resources/common", "ProfileCharacterRT"));
    stage->SetCharacterBG(hasAvatar ? CharacterRenderer::kNeutralBG : 0);
    stage->SetCharacter(nullptr);
    if (hasAvatar) character = stage->ShowCharacter(winner->m_CharacterInfo);
}

// The lobby needs the stage back for the player's own avatar.
void WINDOW_Slot_TResult::PutAwayWinner() {
    if (character) character->Destroy();
    // Applied only if ShowWinner captured the stage; clearing the flag keeps a second closing from
    // applying it again.
    if (std::exchange(hasStage_, false)) CharacterRenderer::instance()->Apply();
}

// The text stands against the label's right side, and the icon before it.
void WINDOW_Slot_TResult::UpdateNoticeText(std::string_view key) {
    const auto notice = node()->Get<UxLabel>("Bg/Notice");
    const auto icon = notice->node()->Get<UxWidget>("Ico");
    notice->set_text(GetTableText(key));
    // Needs the text set first, as the printed width is measured from it. With a label 400 wide,
    // text of 250 and an icon of 30, x is 200 - (250 + 30 + 4) = -84, counted from the label's
    // middle.
    const float x = notice->width() * 0.5f - (notice->printedSize().x + icon->width() + kNoticeIconGap);
    icon->node()->set_localPosition({x, 0, icon->node()->localPosition().z});
}

void WINDOW_Slot_TResult::ShowButtonsDisabled(bool isDisabled) {
    for (const Handle<Node>& button : {btn_goto_lobby, btn_goto_next, btn_OK})
        button->Get("DS")->SetActive(isDisabled);
}

Routine WINDOW_Slot_TResult::coUpdateRewardState() {
    // The wait runs from the tournament's end, not from the opening: in a window opened 50 seconds
    // after the end, the text changes some ten seconds later.
    UpdateNoticeText("TOURNAMENT_REWARD_INBOX1");
    while (!IsPrizeOverdue()) co_yield Seconds(1);
    UpdateNoticeText("TOURNAMENT_REWARD_INBOX2");
}

Routine WINDOW_Slot_TResult::coAutoClosePopup() {
    co_yield Seconds(kAutoCloseSeconds);
    bAutoCollectReward = true;
    // The lobby button is active only in the tournament's room. GotoLobby is called directly, past
    // FacebookShare, so a timeout posts nothing; a notice gets the OK button's message box.
    btn_goto_lobby->activeSelf() ? GotoLobby() : OnButtonDown_OK();
}

void WINDOW_Slot_TResult::OfferShare() {
    if (m_iMyRank < 1 || m_iMyRank > kLastSharedRank || !Share().IsFacebookShareView(ShareKind::RANKING))
        return;
    Share().SetCondition(ShareKind::RANKING);
    // Shown only to a player who is logged in. FacebookShare later goes by the box being active
    // instead of asking again.
    _facebookShare->SetActive(Share().bFaceBookLogin());
    // With no stored choice the box starts ticked. The value is kept so that StoreShareChoice
    // writes only a change.
    m_bPrvFacebookToggleCheck = StoredSettings::GetString(kShareChoiceKey, "Y") == "Y";
    m_toggleFacebookShare->set_value(m_bPrvFacebookToggleCheck);
    Share().SetFacebookShare(m_bPrvFacebookToggleCheck);
}

void WINDOW_Slot_TResult::StoreShareChoice() {
    const bool isTicked = m_toggleFacebookShare->value();
    if (!Share().bFaceBookLogin() || isTicked == m_bPrvFacebookToggleCheck) return;
    Share().SetFacebookShare(isTicked);
    StoredSettings::SetString(kShareChoiceKey, isTicked ? "Y" : "N");
}

Routine WINDOW_Slot_TResult::FacebookShare(Action<> callback) {
    // With the box hidden the callback runs at once. With it shown the pause comes either way,
    // ticked or not.
    if (_facebookShare->activeSelf()) {
        if (m_toggleFacebookShare->value()) {
            Share().SetFacebookShare(true);
            Share().SetLocalizeValue(m_iMyRank, 0, ShareKind::RANKING);
            Share().ResultShare();
        }
        co_yield Seconds(kShareSeconds);
    }
    callback();
}

void WINDOW_Slot_TResult::OnButtonDown_GotoLobby() {
    StartRoutine(FacebookShare({this, &WINDOW_Slot_TResult::GotoLobby}));
}

void WINDOW_Slot_TResult::OnButtonDown_GotoNext() {
    StartRoutine(FacebookShare({this, &WINDOW_Slot_TResult::GotoNext}));
}

void WINDOW_Slot_TResult::OnButtonDown_OK() {
    // OK requests no prize: it leaves Is_Click_Button alone, so the closing after the message does
    // not lead on by itself.
    ShowButtonsDisabled(true);
    MainScene::instance()->ShowMessageBox(GetTableText(Localize::TOURNAMENT_POPUP_RECEIVE_PREVIOUS_REWARD),
                                          {this, &WINDOW_Slot_TResult::OnCollectCallback});
}

void WINDOW_Slot_TResult::Choose(bool isNextSlot) {
    ShowButtonsDisabled(true);
    // The first choice stands. A later press must not change the destination or the start of the
    // chips while the request runs.
    if (Is_Click_Button) return;
    _goFrom = (isNextSlot ? btn_goto_next : btn_goto_lobby)->Get("Label");
    s_IS_NEXT_SLOT = isNextSlot;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CollectReward();
}

// A job, so that the prize is credited even if the window has gone by then.
void WINDOW_Slot_TResult::CollectReward() {
    // Tests and sets the flag in one step, so that one opening sends one request, whichever button
    // or timer gets here.
    if (!std::exchange(Is_Click_Button, true)) Job::Make(ReqMyTournamentResultReward());
}

Routine WINDOW_Slot_TResult::ReqMyTournamentResultReward() {
    const auto reply = New<CLLSGetSlotTournamentRewardAck>();
    // The argument is true after the timeout or once the prize is overdue, judged when the request
    // is made and not when the window opened.
    co_yield LobbyServerUtil::Send_Routine(
        New<CLLSGetSlotTournamentRewardReq>(bAutoCollectReward || IsPrizeOverdue()), reply);

    const bool isPaid =
        reply->answered() && reply->m_Result == CLLSGetSlotTournamentRewardAck::ResultType::SUCCESS;
    if (!isPaid) {
        Debug::LogFormat("====  Money : {0}, Result : {1}", reply->m_iResultMoney,
                         reply->answered() ? std::string(EnumName(reply->m_Result)) : "no reply");
    }
    // A refused or unanswered request goes on as a prize of 0, so the window still closes.
    GetRewardEffect(isPaid ? Amount(reply->m_iResultMoney) : BigInteger(0));
}

void WINDOW_Slot_TResult::GetRewardEffect(const BigInteger& prize) {
    const Action<> close{this, &WINDOW_Slot_TResult::OnCollectCallback};
    if (prize == 0) return close();
    // The callback holds its own copy of the action, since the local one is gone once this method
    // returns.
    Utils::ChipEffect(_goFrom, nullptr, nullptr, prize,
                      {NoOwner, [close] { Utils::WaitCall(kLingerSeconds, close); }});
}

WINDOW_Slot_TResult::Ranking_Slot_Info::Ranking_Slot_Info(Handle<Node> root, int index) : _root(root) {
    if (const Handle<Node> frame = root->Find("BgIMG"))
        picture_ = New<PlayerPicture>(frame, Format("result_slot_{0}", index + 1));
}

void WINDOW_Slot_TResult::Ranking_Slot_Info::SetInfo(const Entry* info) {
    _root->SetActive(info != nullptr);
    if (!info) return Debug::Log("!!!!! SLOT_TOURNAMENT_RANK_USER_INFO -> NULL");

    _thumbnailUsn = info->m_iUsn;
    // The player's own mark goes only to rows without a picture. A row with a picture shows its
    // background for whoever is in it, so the player's own entry looks like the others there.
    const bool isMarked = IsMine(*info) && !picture_;
    _root->Get("Bg")->SetActive(isMarked || picture_);
    Show(_root->Find("Ico"), !isMarked);
    Show(_root->Find("Ico_Mine"), isMarked);
    if (const Handle<UxLabel> rank = FindLabel(_root, "Label")) ShowRank(rank, info->nRankNo, isMarked);

    _root->Get<UxLabel>("Label_Name")->set_text(UxText::Escape(info->m_szNickName));
    ShowAmount(_root->Get<UxLabel>("Label_Win/Label"), Amount(info->m_iWinMoney), INCREASETYPE::CHIP_LONG);
    ShowAmount(_root->Get<UxLabel>("Label_Prize/Label"), Amount(info->m_iRewardMoney),
               INCREASETYPE::CHIP_LONG);
    if (picture_) picture_->Load(info->m_iUsn, info->m_CharacterInfo);
}
