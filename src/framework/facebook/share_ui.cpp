/*
 * Decides whether a result may be offered for sharing, prepares the link, and records each share
 * so that the gap also holds in later runs. SetLocalizeValue fills the picture name and texts that
 * ResultShare puts into the link, so it has to run first, and SetSlotGameID before it where the
 * slot's name is shown. The tick box and share times live both in the object and in
 * StoredSettings; Load replaces the former with the latter.
 */
#include "framework/facebook/share_ui.h"

#include "framework/log/debug.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/web/web_requests.h"
#include "platform/core/calendar.h"
#include "platform/core/clock.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/animation/animator.h"
#include "ui/gui_controller.h"
#include "ui/windows/window_facebook.h"

namespace {

using ShareUI = FacebookHelper::ShareUI;
using enum ShareUI::ECONDITION;

// The spelling is part of the stored key: changing it would lose the choice already saved on a
// device.
constexpr std::string_view kTickBoxKey = "FACEBOOK_SHARE_FLAGE_TIER_KEY";
constexpr int kGapSeconds = 12 * 60 * 60;
constexpr int kCheatGapSeconds = 60;
constexpr float kSecondsForWindowToOpen = 0.1f;

std::string TimeKeyOf(ShareUI::ECONDITION condition) {
    return Format("FACEBOOK_SHARE_{0}_TIME", condition);
}

// The jackpots ignore value0, and only VORIN_WIN uses the slot: ID 7 looks up "SLOT_NAME_7".
// RANKING falls to the default.
std::pair<std::string, std::string> TextsOf(ShareUI::ECONDITION condition, const BigInteger& value0,
                                            const BigInteger& value1, int slotGameId) {
    using Utils::GetLocale;
    using Utils::GetMoneyCommaString;
    switch (condition) {
        case VORIN_WIN: return {GetMoneyCommaString(value0), GetLocale(Format("SLOT_NAME_{0}", slotGameId))};
        case MAXI_JACKPOT: return {GetLocale("JACKPOT_MAXI"), GetMoneyCommaString(value1)};
        case MEGA_JACKPOT: return {GetLocale("JACKPOT_MEGA"), GetMoneyCommaString(value1)};
        case VORIN_JACKPOT: return {GetLocale("JACKPOT_VORIN"), GetMoneyCommaString(value1)};
        case VORIN_BONUS: return {GetMoneyCommaString(value0), "0"};
        case GOLD_BONUS: return {value0.ToString(), GetMoneyCommaString(value1)};
        default: return {value0.ToString(), "0"};
    }
}

}  // namespace

void ShareUI::Load() {
    // With nothing stored the box counts as ticked; a stored text other than "Y" unticks it.
    isTicked_ = StoredSettings::GetString(kTickBoxKey, "Y") == "Y";
    for (size_t i = 0; i < lastShares_.size(); ++i)
        lastShares_[i] = DateTime::TryParse(StoredSettings::GetString(TimeKeyOf(static_cast<ECONDITION>(i))));
}

bool ShareUI::bFaceBookLogin() const {
    return isCheating_ || FacebookHelper::instance().isLoggedIn();
}

bool ShareUI::IsFacebookShareView(ECONDITION eC) const {
    // _MAXCNT has no entry in lastShares_, so it must be turned away before the lookup.
    if (eC == _MAXCNT || !bFaceBookLogin()) return false;
    const std::optional<DateTime> last = lastShares_.at(static_cast<size_t>(eC));
    // A kind that has no recorded share passes at once. After a share at 09:00 the next is allowed
    // from 21:00 on, as a gap of exactly 43200 seconds is enough.
    return !last ||
           (Calendar::LocalNow() - *last).totalSeconds() >= (isCheating_ ? kCheatGapSeconds : kGapSeconds);
}

void ShareUI::SetLocalizeValue(const BigInteger& value0, const BigInteger& value1, ECONDITION eC) {
    m_imgName = eC == RANKING ? "TOURNAMENT" : EnumName(eC);
    if (eC != _MAXCNT) std::tie(m_Value0, m_Value1) = TextsOf(eC, value0, value1, slotGameId_);
}

void ShareUI::ResultShare(ECONDITION eC) {
    Debug::LogFormat("FacebookHelp.ShareUI ResultShare Call: {0}", eC);
    // A call without a condition keeps the one set earlier. If none was set, the check below
    // refuses _MAXCNT, which also protects the array access further down.
    if (eC != _MAXCNT) condition_ = eC;
    if (!IsFacebookShare(condition_)) return Debug::Log("FacebookHelp.ShareUI ResultShare - NotShare");

    Debug::Log("FacebookHelp.ShareUI ResultShare Start");
    const std::string link = Utils::GetFeedUrl(m_imgName, m_Value0, m_Value1);
    Debug::LogFormat("FacebookHelp.ShareUI Value({0}) : {1}, {2}, {3}, {4}", eC, m_imgName, m_Value0,
                     m_Value1, link);
    FacebookHelper::instance().RequestSharedPostFeed(
        link, "", "", "", "", [] { Debug::Log("FacebookHelp.ShareUI ResultShare Complet!"); });

    // The gap starts with the request and does not wait for its callback, which only logs.
    const DateTime now = Calendar::LocalNow();
    lastShares_.at(static_cast<size_t>(condition_)) = now;
    StoredSettings::SetString(TimeKeyOf(condition_), now.ToString());
    StoredSettings::SetString(kTickBoxKey, "Y");
    Debug::LogFormat("FacebookHelp.ShareUI Save - Condition({0}), Check({1}), Time({2})", condition_,
                     isTicked_, now);
    // A further call without a condition is now refused until one is set again.
    condition_ = _MAXCNT;
}

void ShareUI::ShowShareViewUI(ECONDITION eC) {
    if (IsFacebookShareView(eC)) Load();
}

bool ShareUI::IsShow_Window_Facebook() {
    const auto window = GUIController::instance()->GetWindow<WINDOW_Facebook>(WINDOW_KEY::facebook_share);
    return window && window->isActive();
}

Routine ShareUI::EffectAnimationProcess(ECONDITION eC, Handle<Animator> animator, float fullTime,
                                        float endTime) {
    if (!IsFacebookShareView(eC)) co_return;
    condition_ = eC;
    const float speed = animator->speed;

    for (float elapsed = 0; animator && elapsed < fullTime; elapsed += Clock::deltaTime()) {
        // The position is turned into seconds: with fullTime 5 and endTime 1, the animation is
        // frozen once it has passed 4. If it never gets there, the loop still ends after fullTime.
        if (animator->normalizedTime() * fullTime > fullTime - endTime) {
            animator->speed = 0;
            ShowShareViewUI(condition_);
            // Without this pause the wait below could find no window yet and let the animation go
            // on at once.
            co_yield Seconds(kSecondsForWindowToOpen);
            break;
        }
        co_yield NextFrame;
    }
    co_yield WaitUntil([] { return !IsShow_Window_Facebook(); });
    // The animator may have gone while the window was up, so the handle is tested again before the
    // old speed is put back.
    if (animator) animator->speed = speed;
}
