#pragma once

#include <array>
#include <optional>

#include "framework/facebook/facebook_helper.h"
#include "platform/core/big_integer.h"
#include "platform/core/date_time.h"
#include "platform/core/enum_names.h"
#include "platform/core/handle.h"

class Animator;

// The offer to share a big result: made to players who are logged in to Facebook, for each kind of result
// once in twelve hours.
class FacebookHelper::ShareUI final : public Object {
public:
    NAMED_MEMBER_ENUM(ECONDITION, int, VORIN_WIN, MAXI_JACKPOT, MEGA_JACKPOT, VORIN_JACKPOT, VORIN_BONUS,
                      GOLD_BONUS, RANKING, _MAXCNT);

    ShareUI() { Load(); }

    // The tick box and the times of the last shares, as stored.
    void Load();

    bool bFaceBookLogin() const;
    // Switches a developer's aid: no log-in is needed, and the gap is a minute.
    void Cheating() { isCheating_ = !isCheating_; }
    bool isCheating() const { return isCheating_; }

    // Whether the offer may be made; and whether, besides, the player's tick box is on.
    bool IsFacebookShareView(ECONDITION eC) const;
    bool IsFacebookShare(ECONDITION eC) const { return isTicked_ && IsFacebookShareView(eC); }

    void SetFacebookShare(bool check) { isTicked_ = check; }
    void SetSlotGameID(uint8_t id) { slotGameId_ = id; }
    void SetCondition(ECONDITION eC) { condition_ = eC; }
    // Prepares the picture and the two texts of the link.
    void SetLocalizeValue(const BigInteger& value0, const BigInteger& value1, ECONDITION eC);

    // Shares what has been prepared, if that is allowed. By default as the condition that was last set.
    void ResultShare(ECONDITION eC = ECONDITION::_MAXCNT);

    void ShowShareViewUI(ECONDITION eC);
    static bool IsShow_Window_Facebook();

    // Runs beside a celebration of `fullTime` seconds, and holds it `endTime` before its end for as long as
    // the share window is up.
    Routine EffectAnimationProcess(ECONDITION eC, Handle<Animator> animator, float fullTime, float endTime);

    std::string m_imgName;
    std::string m_Value0;
    std::string m_Value1;

private:
    std::array<std::optional<DateTime>, static_cast<size_t>(ECONDITION::_MAXCNT)> lastShares_;
    ECONDITION condition_ = ECONDITION::_MAXCNT;
    uint8_t slotGameId_ = 0;
    bool isTicked_ = true;
    bool isCheating_ = false;
};
