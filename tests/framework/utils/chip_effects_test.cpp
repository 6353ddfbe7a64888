/*
 * Sends chips flying in two kinds of rooms and records each balance announced to listeners, to
 * show that an amount is credited once even where it is announced twice.
 */
#include "framework/utils/chip_effects.h"

#include <gtest/gtest.h>

#include "model/db.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "net/records/common.h"
#include "platform/scene/node.h"
#include "support/frames.h"

namespace {

TEST(ChipEffects, CreditOnceAndTellAsOftenAsTheRoomNeeds) {
    std::vector<BigInteger> told;
    DB::Account().balance.onNotify.Add(NoOwner, [&](const BigInteger& balance) { told.push_back(balance); });
    const auto node = Node::Create("Chest");
    const auto fly = [&](int gameType, int amount) {
        DB::Game().connectGameType.set_value(gameType);
        bool hasLanded = false;
        Utils::ChipEffect(node, node, nullptr, amount, {NoOwner, [&] { hasLanded = true; }});
        EXPECT_TRUE(RunUntil([&] { return hasLanded; }));
    };
    // This chip is credited without a notification: the first value heard is already 11, that is 1
    // + 10.
    Utils::ChipLabelEffect(1);
    fly(Common::GAME_TYPE_BLACKJACK, 10);
    fly(Common::GAME_TYPE_SLOT, 100);
    // The slot room repeats 111 instead of adding the 100 again.
    EXPECT_EQ(told, (std::vector<BigInteger>{11, 111, 111}));
}

}  // namespace
