/*
 * Shows the bet limits of the player's channel and the prizes of ranks 1 to 10. The limits are
 * written once, in Init, from the tournament packet; the prizes are written on each opening. A
 * prize comes from the overlay's lists or, for a rank not listed there, from the pool and the
 * reward table's rate for the channel.
 */
#include "slot/features/tournament/window_slot_trules.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/channel_choice.h"
#include "model/db.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/tables/room_records.h"
#include "platform/core/parse.h"
#include "platform/widgets/ux_label.h"
#include "slot/features/tournament/window_slot_tournament.h"
#include "ui/button.h"

namespace {

constexpr size_t kPrizeCount = 10;

std::pair<BigInteger, BigInteger> BetLimits(const SLOT_TOURNAMENT_INFO& tournament, int channel) {
    switch (channel) {
        case 2: return {tournament.m_iHighMinBet, tournament.m_iHighMaxBet};
        case 3: return {tournament.m_iVipMinBet, tournament.m_iVipMaxBet};
        case 4: return {tournament.m_iVVipMinBet, tournament.m_iVVipMaxBet};
        default: return {tournament.m_iMinBet, tournament.m_iMaxBet};
    }
}

// None without a row of the rank, or with a rate that is no number.
BigInteger PoolShareOfRank(const BigInteger& pool, int rank) {
    for (const Ref<TournamentReward>& row : DB::Table().TournamentReward.items()) {
        if (!row || row->rank != rank) continue;
        const std::array rates{&row->pool_rate, &row->high_pool_rate, &row->vip_pool_rate,
                               &row->vvip_pool_rate};
        // The order of the rates has to follow the channel numbers: channel 1 reads rates[0],
        // channel 4 rates[3]. A number outside is clamped, so 0 counts as 1.
        const size_t channel =
            static_cast<size_t>(std::clamp(ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL, 1, 4));
        const std::optional<double> percent = TryParseDouble(*rates.at(channel - 1));
        // The rate is a percentage written as text: "12.5" is applied to the pool as 0.125.
        return percent ? Utils::RateMultiplication(pool, *percent / 100) : BigInteger(0);
    }
    return 0;
}

}  // namespace

void WINDOW_Slot_TRules::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Action<> close{this, &WINDOW_Slot_TRules::CloseSelf};
    UI::Button::Attach(node()->Get("Black"), close, {.addScaleAni = false});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), close, UI::kCommonButton);
    UI::Button::Attach(node()->Get("Bg/BtnOK"), close, UI::kCommonButton);
    ShowBetLimits();
}

void WINDOW_Slot_TRules::ShowBetLimits() {
    // The packet must be there before Init runs, since it is read at once.
    const auto [min, max] =
        BetLimits(*DB::Packet().slotTournamentInfo.value(), ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL);
    const auto label = node()->Get<UxLabel>("Bg/BetLimit/Label");
    label->set_text(Utils::GetMoneyStringWithColor(label, min, INCREASETYPE::CHIP_SHORT) + "\n" +
                    Utils::GetMoneyStringWithColor(label, max, INCREASETYPE::CHIP_SHORT));
}

void WINDOW_Slot_TRules::OpenWindow() {
    WINDOWBase::OpenWindow();
    // The exchange reads the flag and clears it: the first opening is silent and later ones play
    // the sound, until the flag is set again.
    if (!std::exchange(_isFirstOpen, false)) SoundController::instance()->PlaySFX("E_Tourna_Rulepop");
    UpdateUI();
}

// Line r is rank r's prize. The last ranking need not have listed that rank: the timed pop lists the leaders
// and the player's neighbours, and those are the prizes of other ranks. Such a rank's prize is its share of
// the pool, as the reward table gives it.
void WINDOW_Slot_TRules::UpdateUI() {
    using Overlay = WINDOW_Slot_Tournament;
    const std::vector<BigInteger>& prizes = Overlay::s_TournamentRewardMoneys;
    const std::vector<int>& ranks = Overlay::s_TournamentRewardRanks;
    // Text that is no number counts as a pool of 0, which makes the prize of an unlisted rank 0.
    const BigInteger pool = BigInteger::TryParse(Overlay::s_TournamentPool).value_or(0);
    const auto label = node()->Get<UxLabel>("Bg/PrizeList/Prize/Label Num");
    std::string lines;
    for (int rank = 1; rank <= static_cast<int>(kPrizeCount); ++rank) {
        const auto listed = std::ranges::find(ranks, rank);
        const size_t at = static_cast<size_t>(listed - ranks.begin());
        // With ranks 1, 2, 7 listed, rank 2 is found at 1 and takes prizes[1]. Rank 3 is not
        // found, so at is 3, past the prizes, and the pool share is used. This relies on both
        // lists having the same length.
        const BigInteger prize = at < prizes.size() ? prizes[at] : PoolShareOfRank(pool, rank);
        lines += Utils::GetMoneyStringWithColor(label, prize, INCREASETYPE::CHIP_LONG) + "[/b]\n";
    }
    label->set_text(lines);
}
