/*
 * Carries a decided pick to its end: the matching coins lift, a grand win gets a scene of its own,
 * and then the cheque is written and the ending animation plays. WinEffect runs these steps in
 * turn. The room comes back either by the call that JackPotBonusGameEnd schedules or through the
 * skip routine, which cancels that call. JackPotEndClear empties the board and reports completion.
 * Texts, music and timings all follow from m_resultGrade, so it has to stay set until that last
 * step.
 */
#include <utility>

#include "framework/facebook/share_ui.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/numbers.h"
#include "framework/utils/texts.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "platform/core/format.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "slot/features/jackpot/amount_in_words.h"
#include "slot/features/jackpot/coin_info.h"
#include "slot/features/jackpot/window_slot_jackpot.h"
#include "slot/room/window_slot_win.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

using Self = WINDOW_Slot_Jackpot;
using Share = FacebookHelper::ShareUI::ECONDITION;

// What differs between the two sizes of cheque. `plate` is the child of the cheque that takes the
// texts, `nameLength` is the limit to which the nickname is shortened, and `secondsUntilRoom`
// counts from the start of the ending animation.
struct Ending {
    std::string_view state;
    std::string_view skipState;
    std::string_view music;
    std::string_view plate;
    int nameLength;
    float secondsUntilRoom;
};

constexpr Ending kSmallEnding{
    "Window_Vorinjackpot_ending_1", "Jackpot_ending2_skip", "E_Slot_Com_Jackminiend", "text_01", 10, 6};
constexpr Ending kGrandEnding{
    "Window_Vorinjackpot_ending_2", "Jackpot_ending1_skip", "E_Slot_Com_Jackpotend", "text_02", 13, 13};

struct Celebration {
    std::string_view scene;
    std::string_view music;
    Share share;
};

// From Maxi up.
constexpr std::array kCelebrations{
    Celebration{"MaxiJackpotWin", "B_Slot_Com_maxijackpot", Share::MAXI_JACKPOT},
    Celebration{"MegaJackpot", "B_Slot_Com_megajackpot", Share::MEGA_JACKPOT},
    Celebration{"VorinJackpotWin", "B_Slot_Com_vorinjackpot", Share::VORIN_JACKPOT},
};

constexpr std::string_view kCheque = "Picket/Vorin_megaJackpot";
constexpr size_t kColorTagLength = 8;

// In seconds.
constexpr float WIN_DURATION_TIME = 7.5f;
constexpr float kSkipDelay = 1;
constexpr float kShareDelay = 2;
constexpr float kSkipUntilRoom = 1.3f;
constexpr float kSkipUntilClear = 1.5f;
constexpr float kSkippedMusicFade = 3;

const Ending& EndingOf(bool isGrandWin) {
    return isGrandWin ? kGrandEnding : kSmallEnding;
}

// The entries must stand in the order of the grades, without a gap, because the index is the
// distance from Maxi: Maxi gives 0 and the grade after it 1. A grade below Maxi gives a negative
// index, on which at() throws, so callers ask isGrandWin() first.
const Celebration& CelebrationOf(eJackPotGrade grade) {
    return kCelebrations.at(static_cast<int>(grade) - static_cast<int>(eJackPotGrade::eJackPotGrade_Maxi));
}

}  // namespace

// The celebration is awaited, so the cheque of a grand win does not start until its scene has
// played through.
Routine WINDOW_Slot_Jackpot::WinEffect() {
    for (const Handle<COININFO>& coin : _aniResultCoin) coin->Lift();
    m_displayState = DisplayState::Close;
    if (isGrandWin()) co_yield Celebrate();
    JackPotBonusGameEnd();
}

Routine WINDOW_Slot_Jackpot::Celebrate() {
    const auto gui = GUIController::instance();
    const auto stage = WINDOW_Slot_Win::Regist();
    // Every time: left open by an earlier win, it lies beneath this window.
    gui->OpenWindow(WINDOW_KEY::slot_win);
    SoundController::instance()->PlayBGM2(CelebrationOf(m_resultGrade).music, false);
    co_yield stage->PlayThrough(
        stage->ShowWin(CelebrationOf(m_resultGrade).scene, _JackpotMoney, WIN_DURATION_TIME));
}

// The room returns after 6 seconds for a small win and 13 for a grand one, unless a skip comes
// first. The player gets either the offer to share or the skip button, not both.
void WINDOW_Slot_Jackpot::JackPotBonusGameEnd() {
    const Ending& ending = EndingOf(isGrandWin());
    m_isEndingAniPlay = true;
    WriteCheque();
    m_aniWindowJackPot->Play(ending.state);
    CallAfter(ending.secondsUntilRoom, {this, &Self::BringRoomBack});
    // The order of the conditions matters: isGrandWin() keeps the smaller grades away from
    // CelebrationOf, which has no entry for them.
    if (isGrandWin() &&
        FacebookHelper::instance().pShareUI->IsFacebookShareView(CelebrationOf(m_resultGrade).share)) {
        StartRoutine(OfferShare());
    } else {
        CallAfter(kSkipDelay, {this, &Self::ShowSkip});
    }
    SoundController::instance()->PlayBGM2(ending.music, false);
}

// Switches on the title for the grade but switches none off, so a title from an earlier win must
// have been hidden by then.
void WINDOW_Slot_Jackpot::WriteCheque() {
    const Ending& ending = EndingOf(isGrandWin());
    const Handle<Node> cheque = node()->Get(kCheque);
    cheque->Get(Format("Picket_title/{0}", NameOf(m_resultGrade)))->SetActive(true);

    std::string figures = Utils::GetMoneyStringWithColor(nullptr, _JackpotMoney, INCREASETYPE::CHIP_LONG);
    // The plate shows the bare figures, so a leading colour tag of eight characters is cut:
    // "[FFFFFF]500" becomes "500".
    if (figures.starts_with('[')) figures.erase(0, kColorTagLength);
    // Shortened first and escaped second: the other way round, the escaping would count towards
    // the length and could be cut in half. Escaping keeps brackets in a nickname from being read
    // as markup.
    const std::string name =
        UxText::Escape(Utils::ShortString(DB::Account().nickname.value(), ending.nameLength));

    const Handle<Node> plate = cheque->Get(ending.plate);
    plate->Get<UxLabel>("jackpot_num")->set_text(figures);
    plate->Get<UxLabel>("jackpot_num_text")->set_text(ChangeCardinalNumber(_JackpotMoney));
    plate->Get<UxLabel>("User_id")->set_text(
        Format(Utils::GetTableText(Localize::JACKPOT_PICKET_NAME), name));
}

void WINDOW_Slot_Jackpot::HideChequeTitles() {
    for (const Handle<Node>& title : node()->Get(kCheque)->Get("Picket_title")->children())
        title->SetActive(false);
}

Routine WINDOW_Slot_Jackpot::OfferShare() {
    // Read before the wait, since JackPotEndClear resets the grade and CelebrationOf would throw
    // on the reset value.
    const Share condition = CelebrationOf(m_resultGrade).share;
    co_yield Seconds(kShareDelay);
    const auto share = FacebookHelper::instance().pShareUI;
    share->SetLocalizeValue(0, _JackpotMoney, condition);
    share->ShowShareViewUI(condition);
}

void WINDOW_Slot_Jackpot::BringRoomBack() {
    HideSkip();
    showSlotAndUI.Raise();
}

// Cuts the ending short: the skip animation starts at once, the room returns after 1.3 seconds,
// and the window is cleared 1.5 seconds later, 2.8 in all.
Routine WINDOW_Slot_Jackpot::OnDisplayStateCloseSkip() {
    const Ending ending = EndingOf(isGrandWin());
    m_isEndingAniPlay = false;
    HideSkip();
    Debug::LogError(ending.skipState);
    // Without this the call scheduled by JackPotBonusGameEnd could still come due and raise
    // showSlotAndUI a second time.
    CancelCalls({this, &Self::BringRoomBack});
    node()->Get("Camera_shot")->SetActive(true);
    m_aniWindowJackPot->Play(ending.skipState);
    HideChequeTitles();
    co_yield Seconds(kSkipUntilRoom);

    BringRoomBack();
    SoundController::instance()->StopBGM2(ending.music, kSkippedMusicFade);
    co_yield Seconds(kSkipUntilClear);
    JackPotEndClear();
}

// Puts the window back to its state before a pick, and only then runs the completion callback,
// which therefore finds no coins and no grade left over.
void WINDOW_Slot_Jackpot::JackPotEndClear() {
    m_isEndingAniPlay = false;
    m_isJackPotShow = false;
    m_resultGrade = eJackPotGrade::eJackPotGrade_None;
    // The exchange empties the member before the first node is destroyed, so the list does not
    // hold handles to coins that are going away.
    for (const Handle<COININFO>& coin : std::exchange(m_listJackPotCoin, {})) coin->node()->Destroy();
    _aniResultCoin.clear();
    if (avatar_) std::exchange(avatar_, nullptr)->Destroy();
    node()->Get("Camera_shot")->SetActive(false);

    _complete();
    // Lifts the block that CoinAutoOpen sets when the time for picking runs out.
    SystemUIManager::instance()->WindowBlock(false);
    CloseSelf();
}
