/*
 * Runs the seats of the slot room in two layouts: a couple room with two seats, inviting and
 * interaction, or a common room with seven seats and a shared water gauge. InitSeats picks the
 * layout and builds the helper and the buttons that the other methods use, so it has to come
 * first; OpenSeats and CloseSeats then bracket the time the window is shown. Enter and leave
 * notices from the couple helper drive the invite button, while the trophy, water and offer calls
 * work on the same helper or on nodes beside it.
 */
#include "avatar/character_renderer.h"
#include "avatar/meeting_character_renderer.h"
#include "chat/seats/couple_helper.h"
#include "chat/seats/vorin_character.h"
#include "flow/content/content_pack_manager.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "framework/utils/colors.h"
#include "framework/utils/texts.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/server.h"
#include "model/define/localize.h"
#include "net/records/player_records.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/incidents.h"
#include "platform/core/random.h"
#include "platform/render/material.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "shop/offers/mini_offer.h"
#include "slot/features/jackpot/window_slot_jackpot.h"
#include "slot/room/window_slot_ui.h"
#include "social/interaction/window_interaction.h"
#include "social/invite/window_invite_list.h"
#include "social/matching/window_cinvite.h"
#include "social/profile/window_my_profile.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/system/add_window_helper.h"

namespace {

constexpr float kInviteCoolDownSeconds = 10;
constexpr float kCoupleCheckSeconds = 5;
constexpr int kSeats = 7;
// After an offer comes, before its window opens.
constexpr float kOfferOpenDelay = 2.4f;
constexpr int kCoupleSeats = 2;
constexpr int kPartnerSeat = 1;
constexpr float kTrophySeconds = 1;
// Indexed by the water count: 0 is empty, 2 gives 0.66 and 3 is full.
constexpr std::array kWaterLevels{0.f, 0.33f, 0.66f, 1.f};
constexpr float kWaterSeconds = 3;

// Read afresh at each call, while the nodes and the helper are chosen once in InitSeats. The
// answer has to stay the same from InitSeats to CloseSeats, or the methods would address the other
// layout.
bool IsCoupleRoom() {
    return DB::Game().matchingSlot.value();
}

// Puts a nickname into a table text. The nickname is escaped, so that markup typed into it is
// printed and not applied.
std::string TextAbout(Localize text, std::string_view nickname) {
    return Format(Utils::GetTableText(text), UxText::Escape(nickname));
}

}  // namespace

// Wires the buttons of both layouts, then shows one layout and hides the other. Only the shown one
// gets a helper: CoupleHelper reports who enters and leaves, VorinHelper is given the water and
// blank nodes.
void WINDOW_Slot_UI::InitSeats() {
    _goVroin = _slot_UI->Get("Vorin");
    const Handle<Node> meeting = node()->Get("MeetingRoom");
    _btn_Invite = meeting->Get("BtnInvite");
    _btn_invite_label = _btn_Invite->Get<UxLabel>("Label");
    _btn_Interaction = meeting->Get("BtnInteraction");
    UI::Button::Attach(_btn_Invite, {this, &WINDOW_Slot_UI::OnClick_Invite});
    UI::Button::Attach(meeting->Get("BtnProfile"), {this, &WINDOW_Slot_UI::OnClick_MyProfile},
                       UI::kCommonButton);
    UI::Button::Attach(_btn_Interaction, {this, &WINDOW_Slot_UI::OnClick_Interaction}, UI::kCommonButton);
    UI::Button::Attach(_goVroin->Get("BtnInvite"), {this, &WINDOW_Slot_UI::OnInviteClick});

    _goVroin->SetActive(!IsCoupleRoom());
    meeting->SetActive(IsCoupleRoom());
    // Stays off until OnEnterNotice, as there is no partner to interact with before that.
    _btn_Interaction->SetActive(false);
    if (IsCoupleRoom()) {
        vorinHelper = New<CoupleHelper>();
        vorinHelper->OnEnterNotice = {this, &WINDOW_Slot_UI::OnEnterNotice};
        vorinHelper->OnLeaveNotice = {this, &WINDOW_Slot_UI::OnLeaveNotice};
    } else {
        vorinHelper = New<VorinHelper>(_goVroin);
        vorinHelper->AddWater(_goVroin->Get("Vorin_Water"));
        vorinHelper->AddBlank(_goVroin->Get("Vorin_Blank"));
    }
    // Seat nodes are named from 1, so a couple room adds Character_01 and Character_02 and a
    // common room goes on to Character_07.
    for (int seat = 1; seat <= (IsCoupleRoom() ? kCoupleSeats : kSeats); ++seat)
        vorinHelper->AddCharacter((IsCoupleRoom() ? meeting : _goVroin)->Get(Format("Character_0{0}", seat)));
    vorinHelper->SetUseWaterOrBlank(false);
    vorinHelper->onClickCharacter.Add(this, &WINDOW_Slot_UI::OnClickVorinCharacter);

    if (IsCoupleRoom()) WINDOW_CInvite::Regist();
}

// Puts the window's seats into their opening state. The meeting renderer is initialised before it
// gets its material, and only a couple room has one; CloseSeats destroys its node under the same
// condition.
void WINDOW_Slot_UI::OpenSeats() {
    SetInviteButton(INVITE_STATE::ACTIVE);
    if (IsCoupleRoom()) {
        const auto meeting = MeetingCharacterRenderer::instance();
        meeting->Init();
        meeting->SetRenderer(
            RENDERTYPE::MEETING,
            ContentPackManager::LoadAsset<Material>(MeetingCharacterRenderer::kPack, "MeetingCharacterRTM"));
        CallAfter(kCoupleCheckSeconds, {this, &WINDOW_Slot_UI::CheckCoupleChangeTime});
    }
    TimeOfferOpen();
    // Made only when there is none, so that opening again does not stack a second background under
    // the character renderer.
    if (!tree_bg)
        tree_bg = ContentPackManager::LoadAsset<Blueprint>("ui/windows/window_lobby", "tree_bg")
                      ->Instantiate(CharacterRenderer::instance()->node());
}

// Undoes OpenSeats and stops the trophy, which would otherwise go on running until stopped. The
// couple check is cancelled so that its message box cannot come up after closing.
void WINDOW_Slot_UI::CloseSeats() {
    trophy_.Stop();
    CancelCalls({this, &WINDOW_Slot_UI::CheckCoupleChangeTime});
    if (IsCoupleRoom()) MeetingCharacterRenderer::instance()->node()->Destroy();
    if (tree_bg) tree_bg->Destroy();
}

void WINDOW_Slot_UI::OnInviteClick() {
    WINDOW_InviteList::Regist();
    GUIController::instance()->OpenWindow(WINDOW_KEY::invitelist);
}

// OFF hides the whole button; the other two states show it, with the node DS on for DISABLE. Only
// ACTIVE writes the label, because under DISABLE the text belongs to the countdown in
// InviteCoolDown.
void WINDOW_Slot_UI::SetInviteButton(INVITE_STATE state) {
    _btn_Invite->SetActive(state != INVITE_STATE::OFF);
    if (state == INVITE_STATE::OFF) return;
    _btn_Invite->Get("DS")->SetActive(state == INVITE_STATE::DISABLE);
    if (state == INVITE_STATE::ACTIVE) _btn_invite_label->set_text("INVITE");
}

void WINDOW_Slot_UI::OnClick_Invite() {
    if (!IsCoupleRoom()) return;
    _isShowCoupleSlotMessage = false;
    // OnEnterNotice looks at this flag: without an invitation made from here, a partner's arrival
    // changes the buttons but brings no message.
    IsInGameInvite = true;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->OpenWindow(WINDOW_KEY::ingameinvite);
    WINDOW_CInvite::invitecallback() = {this, &WINDOW_Slot_UI::OnUserInvite};
}

// Reached through the callback that OnClick_Invite sets. It closes the invite list, confirms the
// request by name and starts the cooldown.
void WINDOW_Slot_UI::OnUserInvite(const std::string& invite_nickname) {
    GUIController::instance()->CloseWindow(WINDOW_KEY::ingameinvite);
    MainScene::instance()->ShowMessageBox(
        Utils::Change_CanvasGUI_Text_Color(TextAbout(Localize::REQUEST_INVITE_FRIEND, invite_nickname)));
    // An earlier countdown has to end first, or two of them would write the same label and the
    // older one would free the button too soon.
    inviteCoolDown_.Stop();
    inviteCoolDown_ = StartRoutine(InviteCoolDown());
}

// Counts down on the button frame by frame, then makes it active again. Fractions are cut off, so
// 9.98 seconds left reads 9 and the last second reads 0.
Routine WINDOW_Slot_UI::InviteCoolDown() {
    SetInviteButton(INVITE_STATE::DISABLE);
    for (float left = kInviteCoolDownSeconds - Clock::deltaTime(); left > 0; left -= Clock::deltaTime()) {
        _btn_invite_label->set_text(ToText(static_cast<int>(left)));
        co_yield NextFrame;
    }
    SetInviteButton(INVITE_STATE::ACTIVE);
}

void WINDOW_Slot_UI::OnEnterNotice(const GAME_ROOM_MEMBER& userdata) {
    _isShowCoupleSlotMessage = true;
    // A countdown left running would end by making the button active again, although the seat is
    // now taken.
    inviteCoolDown_.Stop();
    SetInviteButton(INVITE_STATE::OFF);
    _btn_Interaction->SetActive(true);
    GUIController::instance()->CloseWindow(WINDOW_KEY::ingameinvite);
    if (!IsInGameInvite) return;
    ShowCoupleNotice(TextAbout(Localize::SLOT_ENTER_NOTICE, userdata.m_szNickName),
                     {this, [this] { _isShowCoupleSlotMessage = false; }});
}

// Gives the invite button back, unless the couple has changed: then it comes back disabled and no
// notice is shown. Confirming the notice goes straight to OnClick_Invite, to fill the empty seat.
void WINDOW_Slot_UI::OnLeaveNotice(const GAME_ROOM_MEMBER& userdata) {
    _isShowCoupleSlotMessage = true;
    SetInviteButton(CoupleChange ? INVITE_STATE::DISABLE : INVITE_STATE::ACTIVE);
    _btn_Interaction->SetActive(false);
    if (CoupleChange) return;
    ShowCoupleNotice(TextAbout(Localize::COUPLE_SLOT_LEAVE_NOTICE, userdata.m_szNickName),
                     {this, &WINDOW_Slot_UI::OnClick_Invite});
}

// While the jackpot is showing, the notice is dropped and not kept for later, and onConfirmed is
// not run for it.
void WINDOW_Slot_UI::ShowCoupleNotice(const std::string& message, Action<> onConfirmed) {
    if (!_windowSlotJackpot->m_isJackPotShow)
        MainScene::instance()->ShowMessageBox(message, std::move(onConfirmed));
}

void WINDOW_Slot_UI::CheckCoupleChangeTime() {
    // The couple holds up to and including the matching time: with a time of 1000, a server time
    // of 1000 returns here and 1001 goes on.
    if (DB::Account().nextSlotMatchingTime.value() >= UTCTimer::instance().serverTime()) return;
    CancelCalls({this, &WINDOW_Slot_UI::CheckCoupleChangeTime});
    // Staying sets CoupleChange, which OnLeaveNotice reads to keep inviting closed for the rest of
    // the stay.
    const Action<> stay{this, [this] {
                            CoupleChange = true;
                            _btn_Invite->SetActive(false);
                            _btn_Interaction->SetActive(false);
                        }};
    const Action<> leave{this, [this] { onClickLobby.Raise(); }};
    MainScene::instance()->ShowMessageBox("오늘의 커플슬롯이 변경되어 더 이상 초대할 수 없습니다.", "LATER",
                                          stay, "OK", leave);
}

void WINDOW_Slot_UI::OnClick_MyProfile() {
    // Subscribed before the request goes out, so that the profile cannot arrive unheard.
    DB::Server().userProfileInfo.onNotify.AddOnce(this, &WINDOW_Slot_UI::OpenMyProfile);
    // A refusal stores no profile: the next one that arrives is not this one's.
    Job::Make(GameInfoControl::instance()->GetMyProfileUserInfo(),
              {this, [this] {
                   DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_Slot_UI::OpenMyProfile);
               }});
}

void WINDOW_Slot_UI::OpenMyProfile(const Ref<USER_PROFILE_INFO>&) {
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_Slot_UI::OpenMyProfile);
    WINDOW_MyProfile::Show();
    MainScene::instance()->SetActiveLoadingCircle(false);
}

// Asks for the partner's profile; the interaction window opens only from OpenOtherInteraction,
// once that profile is there.
void WINDOW_Slot_UI::OnClick_Interaction() {
    GameInfoControl::instance()->OpenFriendProfile(vorinHelper->GetCharacterUSN(kPartnerSeat),
                                                   {this, &WINDOW_Slot_UI::OpenOtherInteraction});
}

void WINDOW_Slot_UI::OpenOtherInteraction(const Ref<USER_PROFILE_INFO>&) {
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_Slot_UI::OpenOtherInteraction);
    // The node Pos_Interaction in the layout marks where the window goes, so moving it needs no
    // change here.
    WINDOW_Interaction::Show(node()->Get("MeetingRoom/Pos_Interaction")->position());
    MainScene::instance()->SetActiveLoadingCircle(false);
}

void WINDOW_Slot_UI::OpenOtherProfile(const Ref<USER_PROFILE_INFO>&) {
    DB::Server().userProfileInfo.onNotify.Remove(this, &WINDOW_Slot_UI::OpenOtherProfile);
    CoupleHelper::OpenPartnerProfile();
}

void WINDOW_Slot_UI::OnClickVorinCharacter(int64_t usn, Vector3 pos) {
    // Clicks on characters do nothing during the tutorial.
    if (!DB::Game().isTutorialEnter.value()) AddWindowHelper::Profile(usn, pos);
}

// Starts the trophy's round again; the old routine is stopped first, so that two trophies never
// travel at once.
void WINDOW_Slot_UI::StartTournamentFeverTrophyEffect() {
    trophy_.Stop();
    trophy_ = StartRoutine(PassTrophy());
}

// Gives the trophy to a random seat for one second at a time, until the routine is stopped. The
// number of seats is read once at the start, so seats must not be removed while it runs.
Routine WINDOW_Slot_UI::PassTrophy() {
    const int count = static_cast<int>(vorinHelper->characters().size());
    const auto show = [this](int index, bool isShown) {
        // Seats of another character type have no trophy and are passed over.
        if (const auto seat = vorinHelper->characters()[index].As<VorinHelper::VorinCharacter>())
            seat->SetActiveTrophy(isShown);
    };
    // A stopped run can leave its trophy showing, so each run begins by clearing all seats.
    for (int index = 0; index < count; ++index) show(index, false);
    if (count == 0) co_return;
    for (int holder = -1;;) {
        const int drawn = Random::Range(0, count);
        // Drawing the last holder again leads to one more draw, whose result stands. That makes a
        // repeat rarer without ruling it out; a lone seat skips the second draw.
        holder = drawn == holder && count > 1 ? Random::Range(0, count) : drawn;
        show(holder, true);
        co_yield Seconds(kTrophySeconds);
        show(holder, false);
    }
}

void WINDOW_Slot_UI::UseVorinWater() {
    _goVroin->Get("Vorin_Blank")->SetActive(false);
    _goVroin->Get("Vorin_Water")->SetActive(true);
}

// Sets the level at once, with no result money and a duration of 0. A count outside 0 to 3 has no
// level and leaves the gauge as it is.
void WINDOW_Slot_UI::initWaterRatio(int count, const BigInteger& tMoney) {
    if (count >= 0 && count < std::ssize(kWaterLevels))
        vorinHelper->SetWaterMoney(kWaterLevels[count], 0, tMoney, 0, 0);
}

// Like initWaterRatio, but passes the result money and lets the change take kWaterSeconds.
void WINDOW_Slot_UI::UpdateWaterRatio(int count, const BigInteger& resultMoney,
                                      const BigInteger& totalMoney) {
    if (count >= 0 && count < std::ssize(kWaterLevels))
        vorinHelper->SetWaterMoney(kWaterLevels[count], resultMoney, totalMoney, 0, kWaterSeconds);
}

// Tries both stored offers when the seats open. They share one mini offer, so when both are still
// running, the Vorin offer is the last to update it.
void WINDOW_Slot_UI::TimeOfferOpen() {
    const auto open = [this](std::string_view name, const Ref<SOfferInfo>& offer) {
        if (!offer) return;
        Debug::Log("-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-=-");
        Debug::LogFormat("TimeOfferOpen() : DB.instance.packet.{0}", name);
        UpdateOffer(offer);
    };
    open("sHotOfferInfo", DB::Packet().sHotOfferInfo.value());
    open("sVorinOfferInfo", DB::Packet().sVorinOfferInfo.value());
}

void WINDOW_Slot_UI::UpdateOffer(const Ref<SOfferInfo>& offer) {
    // An offer is over at the very second its registration time plus OfferAddTime is reached. An
    // expired one does not even create the mini offer.
    if (!offer || offer->GetRegTime() + Mini_Offer::OfferAddTime <= UTCTimer::instance().serverTime()) return;
    // Created for the first running offer and used again for later ones.
    if (!miniOffer) miniOffer = New<Mini_Offer>(node()->Get("Slot_UI/Vorin/MiniOffer"));
    miniOffer->TimeOfferUpdate(offer);
    StartRoutine(miniOffer->ShowOffer(offer, kOfferOpenDelay));
}
