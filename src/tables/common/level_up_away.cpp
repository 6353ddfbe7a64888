/*
 * Turns a level-up notice into the table rows of the levels gained, adds the reward items to the
 * inventory, and pays out. An active top bar receives the rows with the two actions that credit
 * chips and raise the level; otherwise both run here at once, and the gems are added too.
 */
#include "tables/common/level_up_away.h"

#include <vector>

#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/tables/progress_records.h"
#include "net/game/account.h"
#include "net/records/account_records.h"

namespace LevelUpAway {

void Show(const CLGSUserLevelUpNt& notice) {
    AccountSection& account = DB::Account();
    if (notice.m_usn != account.usn.value()) return;
    std::vector<Ref<LevelTable>> levels;
    // From level 7, a notice of 10 collects rows 8, 9 and 10; a level without a row is skipped.
    for (int level = account.level.value() + 1; level <= notice.m_sLevel; ++level) {
        if (const Ref<LevelTable> row = DB::Table().levelTable.Find(level)) levels.push_back(row);
    }
    if (levels.empty()) return;
    for (const int32_t item : notice.m_RewardItemList)
        account.inventoryInfos.Add(
            New<INVENTORY_INFO>(INVENTORY_INFO{.m_nItemIndex = item, .m_byIsGift = 0}));
    // Reads the balance when it runs, so changes made in the meantime are kept.
    const Action<BigInteger> credit{
        NoOwner,
        [](BigInteger chips) { DB::Account().balance.set_value(DB::Account().balance.value() + chips); }};
    // Raises the level but does not lower it, should a higher one have been set by then.
    const Action<> reach{NoOwner, [level = notice.m_sLevel] {
                             if (DB::Account().level.value() < level) DB::Account().level.set_value(level);
                         }};
    if (const Handle<WINDOW_TopBar> bar = WINDOW_TopBar::Find(); bar && bar->isActive()) {
        bar->AddLevelUp(levels, credit, reach);
        return;
    }
    for (const Ref<LevelTable>& level : levels) {
        credit(level->levBonus);
        account.gem.set_value(account.gem.value() + level->gemReward);
    }
    reach();
}

}  // namespace LevelUpAway
