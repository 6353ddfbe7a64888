/*
 * Adds the chips of a cheat-command notice to the player's own balance and shows the new total on
 * the top bar, if there is one.
 */
#include "tables/common/test_chips.h"

#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "net/game/account.h"
#include "net/records/common.h"

void TestChips::Take(const CLGSUpdateUserInfoNt& notice) {
    if (notice.m_usn != DB::Account().usn.value() ||
        notice.m_sReasonType != Common::MONEY_UPDATE_TYPE_CHEAT_COMMAND)
        return;
    auto& balance = DB::Account().balance;
    // An amount that cannot be parsed counts as 0.
    balance.set_value(balance.value() + BigInteger::TryParse(notice.m_iAlterMoney).value_or(0));
    if (const auto bar = WINDOW_TopBar::Find()) bar->UpdateChip(balance.value());
}
