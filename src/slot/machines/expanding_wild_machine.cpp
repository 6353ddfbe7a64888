/*
 * Expands wilds over their reels in free spins. PlayExpandingWildEffect animates the expanding
 * wilds of a win and ends by rewriting their reels with the plain wild key. StartAsync, run for a
 * free spin, starts the expansion animation on reels that show either key before it hands over to
 * the base class.
 */
#include "slot/machines/expanding_wild_machine.h"

#include "framework/sound/sound_controller.h"
#include "slot/engine/reel_base.h"
#include "slot/machines/machine_staging.h"

namespace {

constexpr float kAppearSeconds = 0.6f;

}  // namespace

Routine ExpandingWildMachine::StartAsync(SLOT_STATE slotState, bool isFreeSpin) {
    for (const Ref<ReelBase>& reel : reels) {
        // Both keys count, since a reel that has expanded shows WILD() in place of EXWILD().
        const int wilds =
            reel->GetPayLineSymbolCount(kFirstRow, WILD()) + reel->GetPayLineSymbolCount(kFirstRow, EXWILD());
        if (isFreeSpin && wilds > 0) StartExpansionAnimation(reel->index, expansion.offsetY, true);
    }
    co_yield SlotBase::StartAsync(slotState, isFreeSpin);
    co_yield NextFrame;
}

Routine ExpandingWildMachine::PlayExpandingWildEffect() {
    std::vector<int> wildReels = ReelsThatShow(EXWILD());
    if (!isFreeSpin() || !isWin || wildReels.empty()) co_return;
    SoundController::instance()->PlaySFX(expansion.appearSound);
    StartSymbolAnimation(EXWILD(), SYMBOL_ANIMATION_TYPE::APPEAR, kFirstRow, expansion.liftsWilds);
    co_yield Seconds(kAppearSeconds);

    // Left on the pay-line panel, a wild that takes no part in the win would stand still in the next spin.
    for (const int reel : wildReels) ResetParentOfSymbolKey(reel, EXWILD(), kFirstRow);
    // Wilds beyond the last matched column appear but do not expand: with wilds on reels 1 and 4
    // and a last column of 2, only reel 1 goes on.
    std::erase_if(wildReels, [last = GetMaxColumnOfMatchedPayLine()](int reel) { return reel > last; });
    if (wildReels.empty()) co_return;
    for (const int reel : wildReels) StartExpansionAnimation(reel, expansion.offsetY);
    OnExpanding();
    SoundController::instance()->PlaySFX(expansion.expandSound);
    co_yield Seconds(expansion.expandSeconds);

    // The index stored by ReelsThatShow serves here as a position, so reel->index must equal the
    // reel's place in `reels`.
    for (const int reel : wildReels) reels.at(reel)->SetReelByKey(WILD());
    co_yield Seconds(expansion.holdSeconds);
}

std::vector<int> ExpandingWildMachine::ReelsThatShow(uint8_t key) const {
    std::vector<int> found;
    for (const Ref<ReelBase>& reel : reels) {
        if (reel->GetPayLineSymbolCount(kFirstRow, key) > 0) found.push_back(reel->index);
    }
    return found;
}
