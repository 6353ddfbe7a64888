/*
 * Runs the jackpot strip: two panels with neighbouring grades, and a line of hit notices. When the
 * second panel's slide ends, its grade moves to the first and both slides start again, so the pair
 * walks round the five grades. Amounts are read from JackpotHelper at the start of a slide and
 * whenever it reports a glide step. The notices run in a routine of their own, which
 * JackPotBrNotice stops and starts.
 */
#include "slot/features/jackpot/jackpot_manager.h"

#include <utility>

#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/scene/node.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "slot/features/jackpot/jackpot_helper.h"

namespace {

using enum eJackPotGrade;

constexpr float kNoticeHoldSeconds = 1.5f;
constexpr float kScrollPixelsPerSecond = 50;
constexpr int kScrollEndMargin = 5;

// Grades count from 1 and the array from 0, so a grade's number is the index of the next one: Mini
// is 1 and gives Midi, Vorin is 5 and wraps round to Mini.
eJackPotGrade After(eJackPotGrade grade) {
    return kJackpotGrades[static_cast<size_t>(grade) % kJackpotGrades.size()];
}

}  // namespace

void JackPotManager::JackPotManagerInit() {
    if (std::exchange(bInit, true)) return;
    const Handle<Node> strip = node()->Get("Slot_UI/JackPot");
    m_nJackPotPanelWidth = static_cast<int>(strip->Get<UxPanel>("Notice/Panel_JackPot")->width());
    m_ulJackPotNotice = strip->Get<UxLabel>("Notice/Panel_JackPot/Label_JackPot");
    for (int number = 1; GradePanel & panel : panels_) {
        const Handle<Node> group = strip->Get(Format("Group/Group{0}", number++));
        panel = {group->GetComponent<UxTweenPosition>(), group->Get<UxLabel>("Text_JackPot"),
                 group->Get<UxLabel>("Text_JackPot/Label"), group->Get<UxLabel>("Label_JackPot")};
    }
    // Only one of the two slides reports its end, or each round would move on twice.
    panels_.back().slide->onFinished.Add(this, &JackPotManager::MoveFinish);
    JackPotTextMove(eJackPotGrade_Mini);
    JackPotBrNotice(true);
}

void JackPotManager::JackPotTextMove(eJackPotGrade first) {
    panels_.front().grade = first;
    panels_.back().grade = After(first);
    for (const GradePanel& panel : panels_) {
        const std::string color =
            Define::StringValue::JACKPOT_GRADE_COLORCODE.at(static_cast<size_t>(panel.grade));
        panel.slide->Replay();
        panel.name->set_text(color + ToUpper(NameOf(panel.grade)));
        panel.caption->set_text(color + Utils::GetTableText(Localize::JACKPOT_GRADE_TEXT));
    }
    // The panels have changed grades, and the next glide step may be a while off.
    ShowAmounts();
}

void JackPotManager::OnFrame() {
    if (bInit && JackpotHelper::instance()->IsJackpotUpdate()) ShowAmounts();
}

void JackPotManager::ShowAmounts() {
    for (const GradePanel& panel : panels_) {
        const BigInteger amount = JackpotHelper::instance()->GetCurrentJackpotMoney(panel.grade);
        panel.amount->set_text(Utils::Get_LongMoneyString(amount, false, false));
    }
}

void JackPotManager::JackPotBrNotice(bool isStart) {
    // Kept even while the node is inactive, so that OnActivated can start the notices later.
    // Stopping the old routine first keeps two loops from writing to one label.
    isAnnouncing_ = isStart;
    notices_.Stop();
    if (isStart && node()->activeInHierarchy()) notices_ = StartRoutine(SetJackPotBrText());
}

Routine JackPotManager::SetJackPotBrText() {
    const auto helper = JackpotHelper::instance();
    const Handle<Node> line = m_ulJackPotNotice->node();
    while (true) {
        const Ref<HIT_JACKPOT_INFO> hit = helper->GetJackPotBrInfoForNotice();
        if (!hit) {
            m_ulJackPotNotice->set_text("");
            co_yield Seconds(JackpotHelper::JACKPOT_BR_SHOW_TIME);
            continue;
        }
        // No yield lies between picking the hit and building its text, because the second call
        // takes the hit out of the queue.
        m_ulJackPotNotice->set_text(Format("{0} {1}", NameOf(eJackPotGrade{hit->m_byJackpotType}),
                                           helper->GetJackPotBrTextForNotice(hit)));
        // Measured after the text is set. A panel of 400 and a line of 300 give x = 50; a line
        // that just fills the panel already scrolls.
        if (const int room = m_nJackPotPanelWidth - m_ulJackPotNotice->width(); room > 0) {
            line->set_localPosition(line->localPosition().WithX(room / 2));
        } else {
            line->set_localPosition({});
            co_yield Seconds(JackpotHelper::JACKPOT_BR_SHOW_WAITINGTIME);
            co_yield JackPotTextAni();
        }
        co_yield Seconds(kNoticeHoldSeconds);
    }
}

Routine JackPotManager::JackPotTextAni() {
    const Handle<Node> line = m_ulJackPotNotice->node();
    // Leaves a margin of 5 behind the text: a panel of 400 and a line of 600 end the scroll at
    // about -205.
    const int end = m_nJackPotPanelWidth - m_ulJackPotNotice->width() - kScrollEndMargin;
    const float step = kScrollPixelsPerSecond * Clock::deltaTime();
    while (line->localPosition().x > end) {
        line->set_localPosition(line->localPosition() - Vector3{step, 0, 0});
        co_yield NextFrame;
    }
}

void JackPotManager::CLGSSlotJackPotBr(const HIT_JACKPOT_INFO& hit) {
    JackPotChangeMoney(eJackPotGrade{hit.m_byJackpotType});
    JackpotHelper::instance()->SetListByJackPotBr(hit, false);
}

void JackPotManager::JackPotChangeMoney(eJackPotGrade grade) {
    const auto helper = JackpotHelper::instance();
    // The count of 0 starts the grade over: with a bet of 10,000, Mini shows 15,000 again.
    helper->CalculationJackMoney(grade, 0, helper->m_nInGameBettingMoney, false);
}
