/*
 * Runs a pick game whose prizes are fixed beforehand by the result it is given. Init looks up the
 * nodes of each clam, SetBonusGameData stores the result and the line bet, and OpenWindow resets
 * the board. A touch, the timer in BonusGamePlaying and the skip path all end up in
 * OnButtonDown_Clam, which takes the entry at m_nTurn and updates the picks left and the total.
 * The timed loop ends when no pick is left, and BonusGameResult then fills the clams still marked
 * CLOSE. The result has to be stored before the first pick, since a pick without one is ignored.
 */
#include "slot/bonus/hi_gold_fish/window_slot_rezidodevuze_pick.h"

#include <algorithm>

#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/db/table.h"
#include "net/records/slot_records.h"
#include "platform/core/clock.h"
#include "platform/core/random.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_label.h"
#include "slot/room/window_count_down.h"
#include "slot/room/window_slot_bonus_game.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kRezidodevuzePickPack = "slot/rezidodevuze/blueprints";
constexpr int kRezidodevuzePickPearl = 1;
constexpr int kMorePicks = 2;
// Two of these fit the board exactly: 3 picks to start with and 2 times ADD_PICK_COUNT make 9, one
// for each clam.
constexpr int kMostMorePicks = 2;
constexpr int kSoundSteps = 9;
constexpr int kLines = 25;
constexpr int kThousandths = 1000;

void PlaySFX(std::string_view name) {
    SoundController::instance()->PlaySFX(name);
}

}  // namespace

void WINDOW_SlotReZidodeVuze_Pick::Init(WINDOW_KEY key, Handle<Node> parent,
                                        std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isClose = false;
    const Handle<Node> board = node()->Get("BonusGame");
    for (int index = 0; index < MAX_BONUS_SELECT_NUM; ++index) {
        const int n = index + 1;
        Clam& clam = clams_[index];
        // Rows count from 1 and the clam numbers run on across them: index 4 has n = 5 and lies in
        // row 4 / 3 + 1 = 2, so its path is Clams/Row_2/Clam_05.
        clam.node = board->Get(Format("Clams/Row_{0}/Clam_{1:00}", index / MAX_BONUS_COLUMN_NUM + 1, n));
        clam.closed = clam.node->Get(Format("CloseClam_{0:00}", n));
        clam.open = clam.node->Get(Format("OpenClam_{0:00}", n));
        clam.openAnimator = clam.open->Get<Animator>("Pearl(Success)");
        const auto score = [](Handle<Node> group) {
            return Score{group, group->Get("+3Picks"), group->Get<UxLabel>("EMPTY"),
                         group->Get<UxLabel>("Number_Reward")};
        };
        clam.openScore = score(clam.open->Get("Score"));
        clam.revealed = clam.node->Get(Format("FailedClam_{0:00}", n));
        clam.revealedScore = score(clam.revealed->Get("Score"));
        clam.openedEmpty = clam.revealed->Get("Opened_Empty");
        clam.openedPearl = clam.revealed->Get("Opened_Pearl");
        clam.marker = board->Get(Format("Container/Bonus_1/{0}", n));
        // The index is captured by value, so each button keeps its own clam after the loop has
        // moved on.
        UI::Button::Attach(
            clam.node, {this, [this, index] { OnButtonDown_Clam(index); }},
            {.addScaleAni = false, .colliderSize = {190, 170, 1}, .colliderCenter = {0, 84, 0}});
    }
    totalWin_ = board->Get<UxLabel>("StatusBar/Bar_1/Number_Totalwin");
    picksLeft_ = board->Get<UxLabel>("StatusBar/Bar_2/Number_Pickleft");
    const auto gui = GUIController::instance();
    m_windowCountDown = WINDOW_CountDown::Regist();
    m_windowBonusGameOpen = gui->RegistWindow<WINDOW_Slot_BonusGame>(
        kRezidodevuzePickPack, "WINDOW_ReZidodeVuze_Start", WINDOW_KEY::slot_bonusgameOpen);
}

void WINDOW_SlotReZidodeVuze_Pick::SetBonusGameData(Ref<RESULT_SLOT_BONUS> result, BigInteger betMoney,
                                                    bool /*isSkip*/) {
    m_BonusResultData = std::move(result);
    // Prizes are reckoned from one line's share of the bet: a bet of 25000 gives 1000 here. The
    // division is whole, so a remainder is dropped before a prize is worked out.
    m_BettingMoney = betMoney / kLines;
}

void WINDOW_SlotReZidodeVuze_Pick::OpenWindow() {
    Job::Make(coOpenWindow());
}

// Puts the whole board back before its first wait and shows the window half a second later, so
// nothing of an earlier game is seen.
Routine WINDOW_SlotReZidodeVuze_Pick::coOpenWindow() {
    m_nTurn = 0;
    m_nSoundTurn = 0;
    m_nRemainPick = 3;
    m_fElapseTime = 0;
    m_TotalReward = 0;
    isCountDownShown_ = false;
    totalWin_->set_text("0");
    picksLeft_->set_text(std::to_string(m_nRemainPick));
    for (int index = 0; index < MAX_BONUS_SELECT_NUM; ++index) {
        const Clam& clam = clams_[index];
        clam.closed->SetActive(true);
        clam.open->SetActive(false);
        clam.revealed->SetActive(false);
        clam.marker->SetActive(false);
        clam.openAnimator->set_enabled(false);
        for (const Score& score : {clam.openScore, clam.revealedScore}) {
            score.group->SetActive(false);
            score.extraPicks->SetActive(false);
            score.empty->node()->SetActive(false);
            score.reward->node()->SetActive(false);
        }
        m_ClamState[index] = CLAM_BUTTON_STATE::CLOSE;
    }
    SoundController::instance()->PlayBGM("B_Slot_ZOrez_Bonus", true, 1);
    co_yield Seconds(0.5f);
    WINDOWBase::OpenWindow();
    GUIController::instance()->OpenWindow(WINDOW_KEY::slot_bonusgameOpen);
    PlaySFX("E_Slot_ZOrez_Bonusgamestart");
    co_yield Seconds(1);
}

void WINDOW_SlotReZidodeVuze_Pick::CloseWindow() {
    // The countdown is a window of its own. When the player uses the last pick while it runs,
    // BonusGamePlaying ends without closing it, so that is done here.
    if (isCountDownShown_) {
        m_windowCountDown->CountDownEnd();
        GUIController::instance()->CloseWindow(WINDOW_KEY::slot_countdown);
        isCountDownShown_ = false;
    }
    WINDOWBase::CloseWindow();
}

bool WINDOW_SlotReZidodeVuze_Pick::HasClosedClam() const {
    return std::ranges::find(m_ClamState, CLAM_BUTTON_STATE::CLOSE) != m_ClamState.end();
}

int WINDOW_SlotReZidodeVuze_Pick::GetRamdomClamIndex() const {
    // Draws again until it hits a closed clam, so it needs at least one; PickForPlayer checks that
    // first.
    for (;;) {
        const int index = Random::Range(0, MAX_BONUS_SELECT_NUM);
        if (m_ClamState[index] == CLAM_BUTTON_STATE::CLOSE) return index;
    }
}

void WINDOW_SlotReZidodeVuze_Pick::PickForPlayer() {
    if (HasClosedClam()) OnButtonDown_Clam(GetRamdomClamIndex());
}

Routine WINDOW_SlotReZidodeVuze_Pick::BonusGamePlaying(bool isSkip) {
    if (isSkip) {
        const size_t entries = m_BonusResultData->m_BonusResultList.size();
        // Makes the picks in one go, with no frame between them. Each pick uses up one entry, so
        // the entry count bounds the loop even if the result grants more picks than it has entries
        // for.
        for (size_t pick = 0; pick < entries && m_nRemainPick > 0 && HasClosedClam(); ++pick) PickForPlayer();
        co_return;
    }
    const float showAt = TIMER_AUTO_PICK_SECONDS - TIMER_SHOW_SECONDS;
    while (m_nRemainPick > 0) {
        const float before = m_fElapseTime;
        m_fElapseTime += Clock::deltaTime();
        // True only in the frame in which the clock passes 40 - 10 = 30, for example from 29.99 to
        // 30.01, so the countdown opens once. A pick doesn't set the clock back: the time limit
        // covers the whole game, not each pick.
        if (before < showAt && m_fElapseTime >= showAt) {
            GUIController::instance()->OpenWindow(WINDOW_KEY::slot_countdown);
            m_windowCountDown->CountDownStart();
            isCountDownShown_ = true;
        }
        // Time is up: the remaining picks are made within this one frame, including extra picks
        // won on the way.
        if (m_fElapseTime > TIMER_AUTO_PICK_SECONDS) {
            if (isCountDownShown_) {
                m_windowCountDown->CountDownEnd();
                GUIController::instance()->CloseWindow(WINDOW_KEY::slot_countdown);
                isCountDownShown_ = false;
            }
            while (m_nRemainPick > 0 && HasClosedClam()) PickForPlayer();
        }
        if (m_nRemainPick > 0) co_yield NextFrame;
    }
}

// Opens the touched clam with the next entry in the result's order, so the choice of clam has no
// bearing on the prize. A touch does nothing on a clam already open, with no pick left or with no
// result stored.
void WINDOW_SlotReZidodeVuze_Pick::OnButtonDown_Clam(int index) {
    if (index < 0 || index >= MAX_BONUS_SELECT_NUM || m_ClamState[index] != CLAM_BUTTON_STATE::CLOSE ||
        m_nRemainPick <= 0 || !m_BonusResultData)
        return;
    const auto& entries = m_BonusResultData->m_BonusResultList;
    // A pick that the result has no entry for ends the picks.
    if (m_nTurn >= std::ssize(entries)) {
        m_nRemainPick = 0;
        return;
    }
    const Clam& clam = clams_[index];
    m_ClamState[index] = CLAM_BUTTON_STATE::OPEN;
    clam.marker->SetActive(true);
    clam.openAnimator->set_enabled(true);
    clam.openScore.group->SetActive(true);
    clam.openScore.extraPicks->SetActive(false);
    clam.openScore.empty->node()->SetActive(false);
    clam.openScore.reward->node()->SetActive(false);
    clam.closed->SetActive(false);
    clam.open->SetActive(true);

    const SLOT_BONUSGAME_RESULT_INFO& entry = entries[static_cast<size_t>(m_nTurn)];
    // Gets the number of picks from before this one, by which the sound can tell whether this is
    // the last.
    Job::Make(PlayPickSound(entry.m_byType, entry.m_nValue, m_nRemainPick));
    if (entry.m_byType == kRezidodevuzePickPearl && entry.m_nValue != 0) {
        clam.openAnimator->Play("rezidodevuze_minigame_openclam_nomal_ani");
        // Multiplying first keeps the thousandths: a line bet of 1000 and a value of 2500 give
        // 2500, while 2500 / 1000 taken first would be cut to 2 and give 2000.
        m_ResultMoney = m_BettingMoney * entry.m_nValue / kThousandths;
        clam.openScore.reward->node()->SetActive(true);
        clam.openScore.reward->set_text(MoneyText(m_ResultMoney, clam.openScore.reward));
        m_TotalReward += m_ResultMoney;
    } else if (entry.m_byType == kRezidodevuzePickPearl) {
        clam.openAnimator->Play("rezidodevuze_minigame_openclam_empty_ani");
        clam.openScore.empty->node()->SetActive(true);
    } else {
        clam.openAnimator->Play("rezidodevuze_minigame_openclam_nomal_ani");
        clam.openScore.extraPicks->SetActive(true);
        // The pick itself still comes off below, so 3 picks left become 3 + 3 - 1 = 5.
        m_nRemainPick += ADD_PICK_COUNT;
    }
    ++m_nTurn;
    --m_nRemainPick;
    ShowStatus();
}

void WINDOW_SlotReZidodeVuze_Pick::ShowStatus() {
    totalWin_->set_text(MoneyText(m_TotalReward, totalWin_));
    picksLeft_->set_text(std::to_string(m_nRemainPick));
}

std::string WINDOW_SlotReZidodeVuze_Pick::MoneyText(const BigInteger& amount, Handle<UxLabel> label) const {
    return Utils::GetMoneyStringWithColor(label, amount, INCREASETYPE::CHIP_SHORT);
}

Routine WINDOW_SlotReZidodeVuze_Pick::PlayPickSound(int type, int value, int picksBefore) {
    const bool isMorePicks = type != kRezidodevuzePickPearl;
    // Counted before the early return below, so a muted pick still moves the numbered sound on by
    // a step. An empty shell doesn't count.
    if (isMorePicks || value != 0) ++m_nSoundTurn;
    // After the time limit the picks fall within one frame. Only the one made with a single pick
    // left is heard, and not if it brings more picks, so the sounds don't pile up.
    if (m_fElapseTime > TIMER_AUTO_PICK_SECONDS && (picksBefore > 1 || isMorePicks)) co_return;
    PlaySFX("E_Slot_Zorez_Clamtouch");
    co_yield Seconds(0.2f);
    if (isMorePicks) PlaySFX("E_Slot_ZOrez_Picknext");
    if (!isMorePicks && value == 0) co_return;
    if (m_nSoundTurn >= 1 && m_nSoundTurn <= kSoundSteps)
        PlaySFX(Format("E_Slot_ZOrez_Bonusopen{0}", m_nSoundTurn));
}

Routine WINDOW_SlotReZidodeVuze_Pick::BonusGameResult() {
    struct Filler {
        int type;
        int value;
    };
    std::vector<int> rows;
    for (const auto& row : DB::Table().ReZidodeVuzeBonusMultiply.items()) rows.push_back(row->multiplier);
    int found = 0;
    for (const SLOT_BONUSGAME_RESULT_INFO& entry : m_BonusResultData->m_BonusResultList) {
        // Takes out one row for each value won, so a value that the table holds twice can still
        // turn up once among the fillers.
        if (const auto match = std::ranges::find(rows, entry.m_nValue); match != rows.end())
            rows.erase(match);
        if (entry.m_byType == kMorePicks) ++found;
    }
    Random::Shuffle(rows);
    std::vector<Filler> fillers;
    for (const int value : rows) fillers.push_back({kRezidodevuzePickPearl, value});
    // With one such entry in the result, 2 - 1 = 1 filler is to become more picks; with two or
    // more the loop doesn't run. It needs at least two fillers, because the draw stays below the
    // size less one and would have no index to give.
    for (int missing = kMostMorePicks - found; missing > 0 && fillers.size() > 1; --missing)
        fillers[static_cast<size_t>(Random::Range(0, static_cast<int>(fillers.size()) - 1))].type =
            kMorePicks;

    co_yield Seconds(0.82f);
    PlaySFX("E_Slot_ZOrez_Bonusroundend");
    co_yield Seconds(0.18f);
    size_t next = 0;
    for (int index = 0; index < MAX_BONUS_SELECT_NUM; ++index) {
        // The clams filled here keep the state CLOSE. A touch on one still opens nothing, because
        // BonusGamePlaying leaves either no pick or no entry for it.
        if (m_ClamState[index] == CLAM_BUTTON_STATE::OPEN) continue;
        // Without a filler left, the clam shows an empty shell.
        const Filler filler = next < fillers.size() ? fillers[next++] : Filler{kRezidodevuzePickPearl, 0};
        const Clam& clam = clams_[index];
        const Score& score = clam.revealedScore;
        clam.closed->SetActive(false);
        clam.open->SetActive(false);
        clam.revealed->SetActive(true);
        score.group->SetActive(true);
        clam.openedEmpty->SetActive(false);
        clam.openedPearl->SetActive(false);
        if (filler.type == kMorePicks) {
            clam.openedPearl->SetActive(true);
            score.extraPicks->SetActive(true);
        } else if (filler.value != 0) {
            clam.openedPearl->SetActive(true);
            score.reward->node()->SetActive(true);
            // The same sum as for a real pick, but m_TotalReward is left alone: these amounts are
            // only for show.
            score.reward->set_text(MoneyText(m_BettingMoney * filler.value / kThousandths, score.reward));
        } else {
            clam.openedEmpty->SetActive(true);
            score.empty->node()->SetActive(true);
        }
    }
    GUIController::instance()->CloseWindow(WINDOW_KEY::slot_bonusgameOpen);
    co_yield Seconds(3);
}
