#include "model/db/account.h"
#include "net/lobby/store.h"
#include "shop/purchase/window_success_buy.h"
#include "support/shell.h"
#include "support/tables.h"
#include "support/ui_tour.h"

namespace {

class SuccessBuyWindow : public UiTour {
protected:
    SuccessBuyWindow() {
        LoadRealTables();
        MakeBareShell();
        LoadPacks({"ui/windows/window_buy"});
        DB::Account().balance.set_value(BigInteger(1000));
        DB::Account().gem.set_value(BigInteger(5));
        WINDOW_SuccessBuy::onSuccessBuyItem().Add({NoOwner, [this] { ++confirmed; }});
    }

    static Ref<CLLSBuyItemAck> Reply(int64_t chips, int64_t gems) {
        const auto reply = New<CLLSBuyItemAck>();
        reply->m_iAddMoney = std::to_string(chips);
        reply->m_iAddGem = gems;
        return reply;
    }

    void Show(Ref<CLLSBuyItemAck> reply) {
        WINDOW_SuccessBuy::Register()->SetBuyResult(0, std::move(reply), nullptr, nullptr, nullptr, "",
                                                    false);
        gui->OpenWindow(WINDOW_KEY::successbuy);
        Wait(0.5);
    }

    static BigInteger Chips() { return DB::Account().balance.value(); }
    static BigInteger Gems() { return DB::Account().gem.value(); }

    int confirmed = 0;
};

// Closed with its scene, before the player's OK: the purchase is credited, and whoever waits hears of it.
TEST_F(SuccessBuyWindow, ClosedBeforeItsOkItCreditsAndTellsOnce) {
    Show(Reply(300, 2));
    gui->CloseWindowAll();
    gui->CloseWindow(WINDOW_KEY::successbuy);
    Wait(2);
    EXPECT_EQ(Chips(), BigInteger(1300));
    EXPECT_EQ(Gems(), BigInteger(7));
    EXPECT_EQ(confirmed, 1);

    Show(Reply(50, 0));
    Tap("WINDOW_SuccessBuy/Bg/BtnOK");
    Wait(2);
    EXPECT_FALSE(IsShown("WINDOW_SuccessBuy"));
    EXPECT_EQ(Chips(), BigInteger(1350));
    EXPECT_EQ(confirmed, 2);
}

// A second result while the first is shown: neither is lost, whether or not the first OK was pressed.
TEST_F(SuccessBuyWindow, AResultThatReplacesAnotherCreditsBoth) {
    Show(Reply(300, 0));
    Show(Reply(40, 1));
    Tap("WINDOW_SuccessBuy/Bg/BtnOK");
    Wait(2);
    EXPECT_EQ(Chips(), BigInteger(1340));
    EXPECT_EQ(Gems(), BigInteger(6));
    EXPECT_EQ(confirmed, 1);

    Show(Reply(7, 0));
    Tap("WINDOW_SuccessBuy/Bg/BtnOK");
    Show(Reply(9, 0));  // before the first has gone
    Wait(2);
    EXPECT_EQ(Chips(), BigInteger(1356));
    EXPECT_EQ(confirmed, 3);
}

}  // namespace
