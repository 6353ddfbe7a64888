#include "slot/features/tournament/window_slot_trules.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "model/channel_choice.h"
#include "model/db/packet.h"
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
    const auto [min, max] =
        BetLimits(*DB::Packet().slotTournamentInfo.value(), ChannelChoice::s_CURRENT_TOURNAMENT_GAME_CHANNEL);
    const auto label = node()->Get<UxLabel>("Bg/BetLimit/Label");
    label->set_text(Utils::GetMoneyStringWithColor(label, min, INCREASETYPE::CHIP_SHORT) + "\n" +
                    Utils::GetMoneyStringWithColor(label, max, INCREASETYPE::CHIP_SHORT));
}

void WINDOW_Slot_TRules::OpenWindow() {
    WINDOWBase::OpenWindow();
    if (!std::exchange(_isFirstOpen, false)) SoundController::instance()->PlaySFX("E_Tourna_Rulepop");
    UpdateUI();
}

void WINDOW_Slot_TRules::UpdateUI() {
    const std::vector<BigInteger>& prizes = WINDOW_Slot_Tournament::s_TournamentRewardMoneys;
    const auto label = node()->Get<UxLabel>("Bg/PrizeList/Prize/Label Num");
    std::string lines;
    for (size_t rank = 0; rank < kPrizeCount; ++rank) {
        const BigInteger prize = rank < prizes.size() ? prizes[rank] : BigInteger(0);
        lines += Utils::GetMoneyStringWithColor(label, prize, INCREASETYPE::CHIP_LONG) + "[/b]\n";
    }
    label->set_text(lines);
}
