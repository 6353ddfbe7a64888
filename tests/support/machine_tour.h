#pragma once

#include <functional>
#include <span>

#include <gtest/gtest.h>

#include "model/db/account.h"
#include "net/game/slot.h"
#include "net/game/slot_features.h"
#include "net/records/slot_records.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "slot/engine/slot_base.h"
#include "standin/slot/burning_seven.h"
#include "standin/slot/machine.h"
#include "standin/slot/nine_jackpot.h"
#include "support/slot_tour.h"
#include "ui/gui_controller.h"

// A tour of one machine, which compares what it shows with what the servers drew.
class MachineTour : public SlotTour {
protected:
    // What the server draws for the next bonus, as the game gets it.
    RESULT_SLOT_BONUS drawn;
    void KeepTheDraw() {
        servers.Edit<SlotBonusGameStartAck>(
            [this](SlotBonusGameStartAck& reply) { drawn = reply.m_ResultSlotBonus; });
    }
    // The next bonus's entries, of these types and values, with the server's win: the stand-in books its own.
    void NextBonusEntries(std::vector<std::pair<int, int>> entries) {
        servers.Edit<SlotBonusGameStartAck>([this, entries](SlotBonusGameStartAck& reply) {
            RESULT_SLOT_BONUS& result = reply.m_ResultSlotBonus;
            result.m_BonusResultList.clear();
            for (const auto& [type, value] : entries) {
                auto& entry = result.m_BonusResultList.emplace_back();
                entry.m_byType = static_cast<uint8_t>(type);
                entry.m_nValue = value;
            }
            drawn = result;
        });
    }

    void Enter(SLOT_GAME_ID game) {
        LoginAs(Veteran());
        EnterMachine(game);
    }

    static Handle<SlotBase> Machine() { return Room()->_slot; }
    const standin::Machine& Rules(SLOT_GAME_ID game) {
        return standin::Machine::Of(servers.casino(), int(game));
    }
    void ShotOf(std::string_view scene) { Shot(Format("slot_{0:00}_{1}", int(Room()->slotGameId()), scene)); }
    // Opens the pay table by its button and turns to its second page by the button `next`, with a shot of
    // each page.
    void ShootFirstPayTablePages(std::string_view next) {
        Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
        Wait(0.6);
        ShotOf("pay_table_1");
        Tap(next);
        Wait(0.3);
        ShotOf("pay_table_2");
    }

    // The open pay table's window, by the name that its blueprint gives it; none when it is not open.
    static std::string OpenPayTableName() {
        const auto window = GUIController::instance()->GetWindow<WINDOWBase>(WINDOW_KEY::slot_paytable);
        return window && window->isActive() ? Replace(window->node()->name, "(Clone)", "") : "";
    }

    // Opens the machine's pay table by its button and turns to its second page; the window's name, or none
    // when no pay table opened.
    std::string OpenPayTableAtItsSecondPage() {
        Tap("WINDOW_GAMEUI/Slot_UI/PayTable");
        Wait(0.6);
        std::string name = OpenPayTableName();
        if (name.empty()) {
            ADD_FAILURE() << "the pay table opens";
            return {};
        }
        Tap(name + "/Bg/BtnNext");
        Wait(0.3);
        return name;
    }

    // The cells that the machine points at earn, by the servers' reckoning, all that the screen does.
    void ExpectMatchesArePaid() {
        const standin::Machine& rules = Rules(Room()->slotGameId());
        for (const auto& [machine, result] : ShownResults()) {
            standin::Keys keys = result->m_SymbolList;
            // Burning sevens pay as their partners.
            if (Room()->slotGameId() == SLOT_GAME_ID::BURNING7) keys = standin::burning_seven::Normal(keys);
            // Nine Jackpot's bucks pay the jackpot of their count.
            const bool isNineJackpot = Room()->slotGameId() == SLOT_GAME_ID::NINE_JACKPOT;
            const auto payOf = [&](const standin::Keys& shown) {
                if (!isNineJackpot) return rules.Judge(shown).runPay;
                const standin::Outcome outcome = standin::nine_jackpot::Paid(rules, rules.Judge(shown));
                return outcome.runPay + outcome.bucksPay;
            };
            const int64_t pay = payOf(keys);
            ASSERT_EQ(machine->hasAnyMatch(), pay > 0) << testing::PrintToString(keys);
            if (pay == 0) continue;
            standin::Keys matched(keys.size());
            std::set<IntPosition> shown = machine->matchedSymbolPositions;
            if (isNineJackpot) shown.merge(std::set(machine->scatterBucksPositions));
            for (const auto [reel, row] : shown) {
                const int cell = reel * machine->PaylineSymbolCount + row - 1;
                matched.at(cell) = keys.at(cell);
            }
            EXPECT_EQ(payOf(matched), pay) << testing::PrintToString(keys);
        }
    }

    using ResultDamage = std::function<void(RESULT_SLOT_REEL&)>;
    // Each damage spoils the reply to a spin that wins two bets. The room pays what the servers do, `check`
    // holds after each, and the room can be left with the ledger's balance.
    void PlayDamagedSpins(std::span<const ResultDamage> damages, const std::function<void()>& check = {}) {
        for (const ResultDamage& damage : damages) {
            servers.Edit<SpinReelAck>([&](SpinReelAck& reply) { damage(reply.m_ResultSlotReel); });
            Play(WinOf(2));
            EXPECT_EQ(ShownBalance(), servers.Balance());
            if (check) check();
        }
        LeaveMachine();
        EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
    }

    // For the reels to have stopped on the reply to that spin, and its win to be on show.
    void WaitForWinOfSpin(int count) {
        WaitForSpins(count);
        // A machine that splits into several has stopped when each of them has, and has shown its stop.
        WaitFor(
            "the reels to stop",
            [] {
                return Machine()->isReadyForSpin() &&
                       std::ranges::all_of(ShownResults(), [](const ShownResult& shown) {
                           return shown.machine->isReadyForSpin() && shown.machine->reelStopInfos.empty();
                       });
            },
            30);
        Wait(0.3);
    }
};
