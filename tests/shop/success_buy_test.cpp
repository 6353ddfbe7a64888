#include "model/db/account.h"
#include "net/lobby/store.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_math.h"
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
        WINDOW_SuccessBuy::onSuccessBuyItem().Add(onConfirmed_);
    }
    // The event outlives the fixture, whose counter the handler would still count on.
    ~SuccessBuyWindow() override { WINDOW_SuccessBuy::onSuccessBuyItem().Remove(onConfirmed_); }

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

private:
    const Action<> onConfirmed_{NoOwner, [this] { ++confirmed; }};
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

// However long the amount, its picture stands just before it, and the two stand in the window's middle: a
// short amount of gems was left far from its gem.
TEST_F(SuccessBuyWindow, TheAmountKeepsItsPictureBesideIt) {
    const struct {
        int64_t chips;
        int64_t gems;
        std::string_view icon;
    } results[] = {
        {0, 3200, "IcoGem"}, {0, 20, "IcoGem"}, {150'000'000, 0, "IcoChip"}, {25'500'000'000, 0, "IcoChip"}};
    for (const auto& result : results) {
        Show(Reply(result.chips, result.gems));
        const Rect window = AreaOf("WINDOW_SuccessBuy/Bg");
        const Rect picture = AreaOf(fmt::format("WINDOW_SuccessBuy/Bg/1/{}", result.icon));
        const auto label = FindShown("WINDOW_SuccessBuy/Bg/1/Label")->GetComponent<UxLabel>();
        const Rect amount = UxMath::Enclose(Rect::Around(label->localRect().center(), label->printedSize()),
                                            label->node()->localToWorld());
        const float pixel = window.width() / 640;
        const float gap = (amount.min.x - picture.max.x) / pixel;
        EXPECT_GE(gap, 2) << result.icon << " " << label->text();
        EXPECT_LE(gap, 14) << result.icon << " " << label->text();
        EXPECT_NEAR((picture.min.x + amount.max.x) / 2, window.center().x, 12 * pixel) << label->text();
        EXPECT_LT(amount.max.x, window.max.x - 40 * pixel) << label->text();
        Tap("WINDOW_SuccessBuy/Bg/BtnOK");
        Wait(2);
    }
}

}  // namespace
