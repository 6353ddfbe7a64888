/*
 * Shows the top jackpot's pool and announces hits, with JackpotHelper as the store between the
 * two. Broadcast hits go into the helper, and the notice routine draws from it one at a time,
 * centring a short line and scrolling a long one. The amount is refreshed separately, from the
 * frame callback. The notice routine runs only after RestartNotices has been called.
 */
#include "lobby/lobby_jackpot_ticker.h"

#include "framework/utils/money.h"
#include "model/db/packet.h"
#include "model/define/string_value.h"
#include "net/lobby/slots.h"
#include "platform/core/clock.h"
#include "platform/core/text.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
#include "platform/widgets/ux_panel.h"
#include "slot/features/jackpot/jackpot_helper.h"

REGISTER_COMPONENT(LobbyJackpotTicker);

namespace {

constexpr auto kTopGrade = eJackPotGrade::eJackPotGrade_Vorin;
constexpr float kNoticeSeconds = 4;
constexpr float kScrollPauseSeconds = 1.5f;
constexpr float kScrollStart = -180;
// In units a second, while the start and the overshoot are plain distances.
constexpr float kScrollSpeed = 50;
constexpr int kScrollOvershoot = 5;

std::string GradeText(int grade) {
    using namespace Define::StringValue;
    return Format("{0}·{1}·", JACKPOT_GRADE_COLORCODE.at(grade), ToUpper(JACKPOT_GRADE_TEXT.at(grade)));
}

}  // namespace

void LobbyJackpotTicker::OnCreated() {
    amount_ = node()->Get<UxLabel>("Label");
    const auto panel = node()->Get<UxPanel>("Notice/JackPotNotice");
    // Read once, at creation; a later change of the panel's width is not followed.
    panelWidth_ = static_cast<int>(panel->width());
    notice_ = panel->node()->Get<UxLabel>("Label_JackPot");
    // The grade is a child of the notice, so it moves along with it and counts towards its
    // measured width.
    grade_ = notice_->node()->Get<UxLabel>("Text_JackPot");
}

void LobbyJackpotTicker::OnActivated() {
    DB::Packet().lobbyJackPotBr.onNotify.Add(this, &LobbyJackpotTicker::JackPotSetMoney);
}

void LobbyJackpotTicker::OnDeactivated() {
    DB::Packet().lobbyJackPotBr.onNotify.Remove(this, &LobbyJackpotTicker::JackPotSetMoney);
}

void LobbyJackpotTicker::OnFrame() {
    // The text is rebuilt only when the helper reports a change, not in each frame.
    if (JackpotHelper::instance()->IsJackpotUpdate()) ShowAmount();
}

void LobbyJackpotTicker::ShowAmount() {
    const BigInteger pool = JackpotHelper::instance()->GetCurrentJackpotMoney(kTopGrade);
    amount_->set_text(Utils::GetMoneyStringWithColor(amount_, pool, INCREASETYPE::CHIP_LONG));
}

void LobbyJackpotTicker::JackPotSetMoney(const Ref<CLLSSlotHitJackPotBr>& br) {
    // Hits of lower grades are left out, as this display is for the top one alone.
    if (!br || br->m_HitJackpotInfo.m_byJackpotType != static_cast<int>(kTopGrade)) return;
    JackpotHelper::instance()->CalculationJackMoney(kTopGrade, 0, 0, false);
    JackpotHelper::instance()->SetListByJackPotBr(br->m_HitJackpotInfo, false);
}

void LobbyJackpotTicker::RestartNotices() {
    // Two loops at once would both write and move the same label.
    StopAllRoutines();
    StartRoutine(SetJackPotBrText());
}

Routine LobbyJackpotTicker::SetJackPotBrText() {
    const Handle<JackpotHelper> jackpots = JackpotHelper::instance();
    while (true) {
        const Ref<HIT_JACKPOT_INFO> hit = jackpots->GetJackPotBrInfoForNotice();
        notice_->set_text(hit ? jackpots->GetJackPotBrTextForNotice(hit) : "");
        grade_->set_enabled(static_cast<bool>(hit));
        if (hit) grade_->set_text(GradeText(hit->m_byJackpotType));

        // The pauses matter even without a hit: the empty line waits four seconds before the
        // helper is asked again, and without that wait the loop would never give up the frame.
        if (!hit || NoticeWidth(Search::Active) < panelWidth_) {
            // Centres the pair, not just the notice. With a grade of 60 and a notice of 200, x is
            // -70: the grade takes -130 to -70 and the notice -70 to 130.
            MoveNotice((grade_->width() - notice_->width()) / 2);
            co_yield Seconds(kNoticeSeconds);
        } else {
            MoveNotice(kScrollStart);
            co_yield Seconds(kScrollPauseSeconds);
            co_yield JackPotTextAni();
            co_yield Seconds(kScrollPauseSeconds);
        }
    }
}

Routine LobbyJackpotTicker::JackPotTextAni() {
    float x = notice_->node()->localPosition().x;
    // Moves left by the part that does not fit, and 5 more. A panel of 360, a line of 500 and a
    // start of -180 give -325, a way of 145.
    const int destination = panelWidth_ - NoticeWidth(Search::All) + static_cast<int>(x) - kScrollOvershoot;
    // Taken once, so the line advances by the same amount in each frame: 1 unit for a frame of
    // 0.02 seconds.
    const float step = Clock::deltaTime() * kScrollSpeed;
    while (x > destination) {
        MoveNotice(x -= step);
        co_yield NextFrame;
    }
}

// With the grade in front of it.
int LobbyJackpotTicker::NoticeWidth(Search search) const {
    return static_cast<int>(UxMath::CalculateRelativeWidgetBounds(notice_->node(), search).size().x);
}

void LobbyJackpotTicker::MoveNotice(float x) {
    notice_->node()->set_localPosition({x, 0, 0});
}
