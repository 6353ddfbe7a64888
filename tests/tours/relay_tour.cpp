#include <gmock/gmock.h>

#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/web_records.h"
#include "net/lobby/store.h"
#include "platform/core/calendar.h"
#include "platform/widgets/ux_widget.h"
#include "standin/web/promotions.h"
#include "support/game_tour.h"

namespace {

constexpr std::string_view kRelay = "WINDOW_Relay";
constexpr std::string_view kRelayPay = "Store Sheet/Sheet/Buy";
constexpr std::string_view kRelayBackOut = "Store Sheet/Sheet/Cancel";
constexpr std::string_view kRelayResultOk = "WINDOW_SuccessBuy/.../BtnOK";
constexpr std::string_view kRelayBanner = "LobbyBanner/Relay";

std::string Pack(int number, std::string_view part) {
    return fmt::format("{}/Bg/Pack/{}/{}", kRelay, number, part);
}

// The stand-in's relay runs in the last week of February 2027.
class RelayTour : public GameTour {
protected:
    void SetUp() override {
        // The date is pinned before the login, so that the relay is already running when the lobby
        // opens.
        Calendar::Pin(DateTime(2027, 2, 23, 12, 0, 0));
        LoginAs(Veteran());
        WaitUntilShown(Pack(1, "BtnBuy"));
        Wait(0.6);
    }

    int Step() {
        for (const standin::Promotion& each : servers.player().State<standin::Promotions>().all) {
            if (each.id == "relay_feb") return each.step;
        }
        // A missing promotion gives -1, so a check for step 0 also proves that the relay exists.
        return -1;
    }

    float ArrowAlpha(int number) {
        return FindShown(fmt::format("{}/Bg/Pack/Arrow{}", kRelay, number))
            ->GetComponent<UxWidget>()
            ->alpha();
    }

    void ExpectBalancesAsTheServers() {
        EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
        EXPECT_EQ(TextOf("WINDOW_UI/Chip/Label"), Utils::GetMoneyCommaString(servers.Balance().ToString()));
    }
};

TEST_F(RelayTour, EachPackageIsSoldInTurnAndTheServiceMovesTheRelayOn) {
    Shot("relay_first");
    EXPECT_TRUE(CanTap(Pack(1, "BtnBuy")));
    EXPECT_FALSE(CanTap(Pack(2, "BtnBuy")));
    EXPECT_TRUE(IsShown(Pack(2, "Lock")) && IsShown(Pack(3, "Lock")));
    EXPECT_EQ(TextOf(Pack(1, "Label_Chips")), "150,000,000");
    EXPECT_EQ(TextOf(Pack(2, "BtnBuy/Label")), "$ 4.99");
    EXPECT_EQ(ArrowAlpha(1), 1.0f);
    EXPECT_EQ(ArrowAlpha(2), 0.5f);
    // From noon on the 23rd to the end of February are 5 days and 12 hours. Some seconds have
    // passed since, so the label has dropped to 11 hours.
    EXPECT_THAT(TextOf("WINDOW_Relay/Bg/Label_Time"), testing::StartsWith("5D 11:"));

    const BigInteger before = servers.Balance();
    Tap(Pack(1, "BtnBuy"));
    Tap(kRelayPay);
    WaitUntilShown(kRelayResultOk);
    Wait(0.6);
    Tap(kRelayResultOk);
    WaitUntilGone(kRelay, 4);
    Wait(2);
    EXPECT_EQ(servers.Balance() - before, BigInteger(150'000'000));
    ExpectBalancesAsTheServers();
    // The server's step and the client's own record change separately. Both must be there before
    // the banner is tapped, or the window could open on the old step.
    WaitFor("the next step", [&] { return Step() == 1 && DB::Account().web_evnet_data.at(0)->state == 1; });

    Tap(kRelayBanner);
    WaitUntilShown(Pack(2, "BtnBuy"));
    Wait(0.6);
    Shot("relay_second");
    EXPECT_TRUE(IsShown(Pack(1, "Purchased")));
    EXPECT_FALSE(CanTap(Pack(1, "BtnBuy")));
    EXPECT_TRUE(CanTap(Pack(2, "BtnBuy")));
    EXPECT_EQ(ArrowAlpha(1), 0.5f);
    EXPECT_EQ(ArrowAlpha(2), 1.0f);
    PressBack();
    WaitUntilGone(kRelay);
}

TEST_F(RelayTour, ACancelledOrRefusedPurchaseClosesTheWindowAndLeavesTheStep) {
    Tap(Pack(1, "BtnBuy"));
    Tap(kRelayBackOut);
    Tap(kBoxRight);
    WaitUntilGone(kRelay);
    EXPECT_EQ(Step(), 0);

    // The refusal is set up before the purchase, as it applies to the next request of this type.
    servers.Next<CLLSBuyItemReq>().Refuse<CLLSBuyItemAck>(1);
    Tap(kRelayBanner);
    Tap(Pack(1, "BtnBuy"));
    Tap(kRelayPay);
    WaitUntilGone(kRelay, 4);
    EXPECT_FALSE(IsShown("WINDOW_SuccessBuy"));
    EXPECT_EQ(Step(), 0);
    // The count covers both attempts: neither the cancelled nor the refused one may report a step
    // to the web service.
    EXPECT_EQ(servers.CountWeb("put_event.php"), 0);
    ExpectBalancesAsTheServers();
}

}  // namespace
