/*
 * Stages the window in which the player picks coins for a jackpot whose grade is already decided.
 * JackPotBonusGameStart plays the intro, while AbnormalTerminationConnect goes straight to the
 * board; both first pass through JackPotInfoInit, which stores the grade, the amount and the
 * completion callback and opens the window. From then on OnFrame watches the animator and
 * m_displayState to deal the coins, take up turned ones and clear up after the ending. Delays are
 * calls booked with CallAfter, and CloseWindow cancels them.
 */
#include "slot/features/jackpot/window_slot_jackpot.h"

#include "avatar/character_renderer.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/scene_tree.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/define/avatar_enums.h"
#include "platform/core/format.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "slot/features/jackpot/coin_info.h"
#include "slot/features/jackpot/jackpot_helper.h"
#include "slot/room/window_count_down.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

using Self = WINDOW_Slot_Jackpot;

constexpr std::string_view WINDOW_JACKPOT = "Window_JackPot_new";
constexpr std::string_view WINDOW_JACKPOT_DEFAULT = "Window_Jackpot_default_new";
constexpr std::string_view WINDOW_JACKPOT_DEFAULT_SKIP = "Window_Jackpot_default_skip";
constexpr std::string_view JACKPOT_ENDING = "Jackpot_ending_new";

constexpr std::string_view kIntroSound = "E_Slot_Com_Mysteryjackpot";
constexpr std::string_view kEntryMusic = "E_Slot_Com_Enterjackpotroom";

constexpr std::string_view kHintButton = "Chat/Base/btn_skip";
constexpr std::string_view kSmallWinAvatar = "Character/Stand/character/User";
constexpr std::string_view kGrandWinAvatar = "Character_2/Stand/character/User";

// In seconds.
constexpr float kButtonDelay = 1.5f;
constexpr float kEntryMusicDelay = 5;
constexpr float kIntroFade = 1;
constexpr float kHintTime = 5;

constexpr Vector3 kAvatarPosition{0, 1.3f, 0};
// Above the window's depth: over the stage, and behind the cheque.
constexpr int kAvatarOrder = 1;

}  // namespace

Handle<WINDOW_Slot_Jackpot> WINDOW_Slot_Jackpot::Register() {
    return GUIController::instance()->RegistWindow<Self>("slot/common/jackpot", "WINDOW_JACKPOT_2d",
                                                         WINDOW_KEY::slot_jackpot);
}

void WINDOW_Slot_Jackpot::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view) {
    WINDOWBase::Init(key, parent, "UI");
    m_aniWindowJackPot = node()->GetComponent<Animator>();
    m_goCoinSlot = node()->Get("Coin_slot");
    m_goJackPotTuto = node()->Get("Nalia_Info/nalia_p");
    m_btnSkip = node()->Get("BtnSKIP");
    UI::Button::Attach(m_goJackPotTuto->Get(kHintButton), {this, &Self::JackPotTutoSkip}, UI::kCommonButton);
    UI::Button::Attach(m_btnSkip, {this, &Self::OnClickSkip}, UI::kCommonButton);
    WINDOW_CountDown::Regist();
}

void WINDOW_Slot_Jackpot::OpenWindow() {
    WINDOWBase::OpenWindow();
    m_displayState = DisplayState::Open;
    // This also cancels a booked ShowSkip, so a new one may be booked only once the window is
    // open.
    HideSkip();

    const Handle<Node> hands = node()->Get("Character_2/Stand/character/hand_box");
    const GENDER gender{DB::Account().gender.value()};
    hands->Get("Female")->SetActive(gender == GENDER::WOMAN);
    hands->Get("Male")->SetActive(gender == GENDER::MAN);
    if (const Handle<Node> onStage = CharacterRenderer::instance()->GetCharacter())
        onStage->set_localScale(CharacterRenderer::CharacterScale);
}

void WINDOW_Slot_Jackpot::CloseWindow() {
    m_displayState = DisplayState::None;
    // Without this a booked call, such as the entry music, could still go off after closing.
    CancelAllCalls();
    WINDOWBase::CloseWindow();
}

// The coins and the avatar come later than the window's own nodes, so the base does not know them.
void WINDOW_Slot_Jackpot::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
    for (const Handle<COININFO>& coin : m_listJackPotCoin) coin->SetDepth(depth);
    // The avatar stands under one of two roots, so both are ordered: with the window at depth 10
    // they lie at 11.
    for (const std::string_view root : {kSmallWinAvatar, kGrandWinAvatar})
        node()->Get<SortingGroup>(root)->sortingOrder = depth + kAvatarOrder;
}

void WINDOW_Slot_Jackpot::JackPotBonusGameStart(eJackPotGrade grade, Action<> onComplete,
                                                const BigInteger& jackpotMoney) {
    if (!JackPotInfoInit(grade, std::move(onComplete), jackpotMoney)) return;
    _isAbnormalTerminationConnect = false;
    // The won grade is left out, as JackPotInfoInit has already written the awarded amount there.
    // The others show their estimated pools.
    for (const eJackPotGrade other : kJackpotGrades) {
        if (other != grade) ShowPool(other, JackpotHelper::instance()->arrJackpotTotalMoney[other]);
    }
    SoundController::instance()->PlaySFX(kIntroSound);
    m_aniWindowJackPot->Play(WINDOW_JACKPOT);
    CallAfter(kButtonDelay, {this, &Self::ShowSkip});
    CallAfter(kEntryMusicDelay, {this, &Self::PlayEntryMusic});
}

void WINDOW_Slot_Jackpot::AbnormalTerminationConnect(eJackPotGrade grade, Action<> onComplete,
                                                     const BigInteger& jackpotMoney) {
    if (!JackPotInfoInit(grade, std::move(onComplete), jackpotMoney)) return;
    // Keeps OnFrame from dealing, since the coins are laid out right here without an intro.
    _isAbnormalTerminationConnect = true;
    m_aniWindowJackPot->Play(WINDOW_JACKPOT_DEFAULT);
    LayOutCoinsAndPick();
    hideSlotAndUI.Raise();
}

// Whether a new pick has begun.
bool WINDOW_Slot_Jackpot::JackPotInfoInit(eJackPotGrade grade, Action<> onComplete,
                                          const BigInteger& jackpotMoney) {
    const auto gui = GUIController::instance();
    // If the window is already there, the call is dropped and onComplete does not run.
    if (gui->GetWindow(key())) return false;
    // The grades are in rising order, so this turns away None and Total. onComplete runs at once,
    // so that the caller does not wait for a pick that never opens.
    if (grade < kJackpotGrades.front() || grade > kJackpotGrades.back()) {
        Debug::LogErrorFormat("There is no coin pick for a jackpot of grade {0}", static_cast<int>(grade));
        onComplete();
        return false;
    }
    m_resultGrade = grade;
    _JackpotMoney = jackpotMoney;
    _complete = std::move(onComplete);
    m_isJackPotShow = true;
    faces_ = CoinFaces(grade);

    // The player's own hit joins the notices as well. Marked as mine, it is announced ahead of
    // those that wait.
    HIT_JACKPOT_INFO hit;
    hit.m_byJackpotType = static_cast<uint8_t>(grade);
    hit.m_iJackpotMoney = jackpotMoney.ToString();
    hit.m_szNickName = DB::Account().nickname.value();
    JackpotHelper::instance()->SetListByJackPotBr(hit, true);

    // All this comes before the opening, so that the window appears with the avatar and amount of
    // this hit.
    SetJackpotMyCharacter();
    ShowPool(grade, jackpotMoney);
    JackPotTutoSkip();
    HideChequeTitles();
    gui->OpenWindow(key());
    return true;
}

void WINDOW_Slot_Jackpot::ShowPool(eJackPotGrade grade, const BigInteger& amount) {
    const auto label = node()->Get<UxLabel>(Format("JackpotUI/{0}Jackpot/Label_JackPot", NameOf(grade)));
    label->set_text(Utils::GetMoneyStringWithColor(label, amount, INCREASETYPE::CHIP_LONG));
}

void WINDOW_Slot_Jackpot::SetJackpotMyCharacter() {
    const Handle<Node> original = DB::Account().character.value();
    // A copy that is still there is kept, so a second pick does not add another. Without a
    // character no copy is made.
    if (!original || avatar_) return;
    const Handle<Node> root = node()->Get(isGrandWin() ? kGrandWinAvatar : kSmallWinAvatar);
    avatar_ = original->Clone(root);
    avatar_->set_localPosition(kAvatarPosition);
    avatar_->set_localScale(CharacterRenderer::CharacterScale);
    avatar_->set_localEulerAngles({0, 180, 0});
    Utils::ChangeLayer(avatar_, root->layer);
    avatar_->SetActive(true);
}

void WINDOW_Slot_Jackpot::PlayEntryMusic() {
    SoundController::instance()->PlayBGM2(kEntryMusic);
}

// The window's animator leads: it shows the board when the intro is over, and has a last state.
void WINDOW_Slot_Jackpot::OnFrame() {
    WINDOWBase::OnFrame();
    // Comes before the check for a resumed pick, which has an ending to clear up as well.
    if (m_isEndingAniPlay && m_aniWindowJackPot->IsInState(JACKPOT_ENDING)) return JackPotEndClear();
    if (_isAbnormalTerminationConnect) return;
    // Both conditions can hold for many frames, so the state has to leave Open before the next
    // one, or another deal would start.
    if (m_displayState == DisplayState::Open && m_goCoinSlot->activeSelf()) StartRoutine(DealCoins());
    // Only the coin in front is asked, so coins are taken up in the order of the queue, even if a
    // later one finishes first.
    if (!turning_.empty() && turning_.front()->hasTurned()) CoinOpenSetImage();
}

void WINDOW_Slot_Jackpot::ShowSkip() {
    m_btnSkip->SetActive(true);
}

void WINDOW_Slot_Jackpot::HideSkip() {
    CancelCalls({this, &Self::ShowSkip});
    m_btnSkip->SetActive(false);
}

// One button serves two moments: it cuts the intro short while the state is still Open, and later
// the ending. A resumed pick has no intro to skip.
void WINDOW_Slot_Jackpot::OnClickSkip() {
    if (m_displayState == DisplayState::Open && !_isAbnormalTerminationConnect) SkipIntro();
    if (m_isEndingAniPlay) StartRoutine(OnDisplayStateCloseSkip());
}

void WINDOW_Slot_Jackpot::SkipIntro() {
    HideSkip();
    // The music starts after 5 seconds, so at this point it may be booked or already playing; both
    // cases are covered.
    CancelCalls({this, &Self::PlayEntryMusic});
    SoundController::instance()->StopSFX(kIntroSound, kIntroFade);
    SoundController::instance()->StopBGM2(kEntryMusic, kIntroFade);
    node()->Get("txt_jack")->SetActive(false);
    // The state stays Open, so OnFrame deals the coins as soon as the coin slot is active.
    m_aniWindowJackPot->Play(WINDOW_JACKPOT_DEFAULT_SKIP);
}

void WINDOW_Slot_Jackpot::ShowHint() {
    m_goJackPotTuto->SetActive(true);
    for (const char* part : {"Chat", "Nalia"}) m_goJackPotTuto->Get<UxTweenAlpha>(part)->Replay();
    const auto button = m_goJackPotTuto->Get<BoxCollider>(kHintButton);
    // The button does nothing for the first 1.5 seconds, so that a stray tap cannot close the hint
    // at once. After 5 seconds the hint closes by itself.
    button->set_enabled(false);
    CallAfter(kButtonDelay, {this, [button] { button->set_enabled(true); }});
    CallAfter(kHintTime, {this, &Self::JackPotTutoSkip});
}

void WINDOW_Slot_Jackpot::JackPotTutoSkip() {
    // A hint closed by hand would otherwise leave its timer running, which could cut a later hint
    // short.
    CancelCalls({this, &Self::JackPotTutoSkip});
    m_goJackPotTuto->SetActive(false);
}
