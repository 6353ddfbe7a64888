/*
 * Books comps and level-up gems straight to the account, and hands each level's chip bonus to the
 * caller through a callback. Nothing here waits, so callers see their callbacks run before
 * AddLevelUp returns.
 */
#include "slot/room/room_top_bar.h"

#include "flow/access/game_access_control.h"
#include "model/db/account.h"
#include "model/tables/progress_records.h"
#include "platform/core/incidents.h"

void RoomTopBar::UpdateChip(const BigInteger&) {
    NotBuilt("WINDOW_TopBar::UpdateChip");
}

void RoomTopBar::AddComp(const BigInteger& addComp) {
    NotBuilt("WINDOW_TopBar::AddComp");
    DB::Account().comp.set_value(DB::Account().comp.value() + addComp);
}

void RoomTopBar::SetExpRate(int, float) {
    NotBuilt("WINDOW_TopBar::SetExpRate");
}

Routine RoomTopBar::ExpIncreaseStart(int, float, bool) {
    NotBuilt("WINDOW_TopBar::ExpIncreaseStart");
    // Makes this a coroutine that ends at once, so a caller that waits for it simply goes on.
    co_return;
}

void RoomTopBar::SkipExpIncreaseAnimation(bool) {
    NotBuilt("WINDOW_TopBar::SkipExpIncreaseAnimation");
}

void RoomTopBar::AddLevelUp(const std::vector<Ref<LevelTable>>& levelUps, float endExpRate,
                            Action<BigInteger> eachCallback, Action<int, float> endCallback,
                            const std::vector<int32_t>&) {
    NotBuilt("WINDOW_TopBar::AddLevelUp");
    // Gems are booked here, chips only reported. Two levels give two calls of eachCallback, then
    // endCallback with 2; an empty list still gets its endCallback, with 0.
    for (const Ref<LevelTable>& level : levelUps) {
        eachCallback(level->levBonus);
        DB::Account().gem.set_value(DB::Account().gem.value() + level->gemReward);
    }
    endCallback(static_cast<int>(levelUps.size()), endExpRate);
}

void RoomTopBar::OnExit() {
    if (onExit.empty()) return GameAccessControl::instance()->GoToLobby();
    onExit.Raise();
}
