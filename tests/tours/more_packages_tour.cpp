/*
 * Opens four purchase packages by key in a logged-in client and follows them through being left,
 * bought or refused by the store, comparing the balances with the servers' after a purchase. A
 * test logs in first, then registers the window, hangs its callback on the handle that Register
 * returned, and only then opens it. The handle and its callback outlive a closing, so the same
 * window is opened again and the counters, captured by reference, add up through the test. An
 * expected value such as left == 1 therefore depends on the steps before it.
 */
#include "avatar/character_renderer.h"
#include "framework/utc_timer.h"
#include "model/db/account.h"
#include "net/lobby/store.h"
#include "platform/core/calendar.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "shop/packages/window_chip_gems_package.h"
#include "shop/packages/window_item_packages.h"
#include "standin/avatar/avatar.h"
#include "standin/shop/purchases.h"
#include "support/purchase_tour.h"
#include "ui/gui_controller.h"

namespace {

// Nothing in the game opens these packages yet: the tour opens them by key, as an opener would.
class MorePackagesTour : public PurchaseTour {};

TEST_F(MorePackagesTour, TheChipAndGemPackageTellsItsOpenerWhenLeftAndIsBoughtOnce) {
    LoginAs(Veteran().WithChips(1'000'000).WithGems(10));
    int left = 0;
    const auto window = WINDOW_ChipGemsPackage::Register();
    // The count follows the three visits below: 1 after the back key, still 1 after the purchase,
    // 2 after the cancelled payment.
    window->SetCloseFailCallback({NoOwner, [&] { ++left; }});
    GUIController::instance()->OpenWindow(WINDOW_KEY::chipgempackage);
    constexpr std::string_view kWindow = "WINDOW_ChipGemsPackage/Bg/";
    const auto at = [&](std::string_view path) { return fmt::format("{}{}", kWindow, path); };
    WaitUntilShown(at("BtnBuy"));
    Wait(0.6);
    Shot("chip_and_gem_package");
    EXPECT_EQ(TextOf(at("Gem/Ico/Label")), "300");
    EXPECT_EQ(TextOf(at("Chip/BgCost/Label")), "$ 99.99");
    EXPECT_EQ(TextOf(at("BtnBuy/Label")), "$ 99.99");
    // Twice the price asked: 2 x 99.99 = 199.98.
    EXPECT_EQ(TextOf(at("Label_Was")), "$ 199.98");
    PressBack();
    WaitUntilGone("WINDOW_ChipGemsPackage");
    EXPECT_EQ(left, 1);

    GUIController::instance()->OpenWindow(WINDOW_KEY::chipgempackage);
    Pay(at("BtnBuy"));
    TakeResult();
    EXPECT_FALSE(IsShown("WINDOW_ChipGemsPackage"));
    // A purchase closes the window too, but that close must not reach the callback, which stands
    // for leaving without buying.
    EXPECT_EQ(left, 1);
    ExpectBalancesAsTheServers();
    const auto& bought = DB::Account().onlyOnePackageList.items();
    // One purchase leaves its key in the list twice, so the list is no set and its readers have to
    // put up with duplicates.
    EXPECT_EQ(std::ranges::count(bought, "gems_6"), 2);  // once at OK, once a second later

    // A cancelled purchase tells the opener, and closes the window.
    GUIController::instance()->OpenWindow(WINDOW_KEY::chipgempackage);
    Tap(at("BtnBuy"));
    WaitUntilShown(kBackOut);
    Tap(kBackOut);
    // Backing out of the store sheet brings up a message box, which is answered before the window
    // is expected to go.
    Tap(kBoxRight);
    WaitUntilGone("WINDOW_ChipGemsPackage");
    EXPECT_EQ(left, 2);
}

TEST_F(MorePackagesTour, TheTripleValuePackageCountsDownAndTellsHowItEnded) {
    // Pinned ahead of the login because the clock runs on from here: the seconds that the login
    // takes already count against the 90.
    Calendar::Pin(DateTime(2027, 1, 18, 23, 58, 30));  // 90 seconds before the end of its sale
    LoginAs(Veteran().WithChips(1'000'000).WithGems(10));
    std::vector<bool> ends;
    const auto window = WINDOW_X3Pakage::Register();
    // The flag is true when the window ends unbought and false when it ends by a purchase. Keeping
    // a list rather than the last value also shows a report made twice.
    window->RegistCallBack({NoOwner, [&](bool unbought) { ends.push_back(unbought); }});
    GUIController::instance()->OpenWindow(WINDOW_KEY::x3Pakage);
    constexpr std::string_view kWindow = "WINDOW_X3Pakage/Bg/";
    const auto at = [&](std::string_view path) { return fmt::format("{}{}", kWindow, path); };
    WaitUntilShown(at("BtnBuy"));
    Wait(0.6);
    Shot("triple_value_package");
    // The triple value in numbers: 3 x 617,000,000 = 1,851,000,000.
    EXPECT_EQ(TextOf(at("Label")), "1,851,000,000");
    EXPECT_EQ(TextOf(at("Label_Was")), "617,000,000");
    EXPECT_EQ(TextOf(at("BtnBuy/Label")), "$ 9.99");
    // Less the time that the login took.
    const std::string first = TextOf(at("Time/Label_Time"));
    // Only the hour and minute are compared. The countdown starts from 00:01:30, so login and
    // waiting may use up to 30 seconds before this prefix stops matching.
    EXPECT_TRUE(first.starts_with("00:01:")) << first;
    PressBack();
    WaitUntilGone("WINDOW_X3Pakage");
    EXPECT_EQ(ends, std::vector<bool>{true});

    GUIController::instance()->OpenWindow(WINDOW_KEY::x3Pakage);
    Pay(at("BtnBuy"));
    TakeResult();
    EXPECT_FALSE(IsShown("WINDOW_X3Pakage"));
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
    ExpectBalancesAsTheServers();

    // Left to run out, it closes itself; bought once, its close no longer reports.
    GUIController::instance()->OpenWindow(WINDOW_KEY::x3Pakage);
    WaitUntilShown(at("BtnBuy"));
    // At most 90 seconds of the sale are left by now, so this limit covers the whole remaining
    // countdown.
    WaitUntilGone("WINDOW_X3Pakage", 90);
    EXPECT_EQ(ends, (std::vector<bool>{true, false}));
    // The timer knows a callback by its window and method together. The window object is still
    // held here, so its closing has to take the registration back itself.
    EXPECT_FALSE(UTCTimer::instance().IsRegistCallback({window.get(), &WINDOW_X3Pakage::LimitTime}));
    GUIController::instance()->OpenWindow(WINDOW_KEY::x3Pakage);
    // There is no event to wait for when a window should stay away, so it gets half a second in
    // which it could appear. The sale is over, and opening by key must show nothing.
    Wait(0.5);
    EXPECT_FALSE(IsShown("WINDOW_X3Pakage"));
}

Player Shopper(int gender) {
    // The whole avatar state is replaced, not just its gender. The lambda copies the gender, so it
    // stays valid even if it runs after Shopper has returned.
    return Veteran().WithChips(1'000'000).WithGems(10).With<standin::Avatar>(
        [gender](standin::Avatar& avatar) { avatar = standin::Avatar::Basic(gender, 1); });
}

TEST_F(MorePackagesTour, TheLuckyChipsShowTheShadesOfTheGenderAndCreditTheirOwnPurchase) {
    LoginAs(Shopper(1));
    int left = 0;
    const auto window = WINDOW_LuckyChipsPackage::Register();
    window->SetCloseFailCallback({NoOwner, [&] { ++left; }});
    GUIController::instance()->OpenWindow(WINDOW_KEY::luckyPackage);
    WaitUntilShown("WINDOW_LuckyChipsPackage/Bg/BtnBuy");
    Wait(0.6);
    Shot("lucky_chips_package");
    // The picture follows the gender: 107000301 for gender 1 here, 207000301 for gender 2 in the
    // next test.
    EXPECT_EQ(FindShown("WINDOW_LuckyChipsPackage/Bg/Item")->GetComponent<Ux2DSprite>()->sprite2D()->name,
              "107000301");
    PressBack();
    WaitUntilGone("WINDOW_LuckyChipsPackage");
    EXPECT_EQ(left, 1);

    // Two purchases in a row: each result shows and credits its own reply.
    for (int round = 0; round < 2; ++round) {
        GUIController::instance()->OpenWindow(WINDOW_KEY::luckyPackage);
        Pay("WINDOW_LuckyChipsPackage/Bg/BtnBuy");
        // Looked at before the result is taken: the window has to be gone once the payment is
        // through, not when the player confirms the result.
        EXPECT_FALSE(IsShown("WINDOW_LuckyChipsPackage"));
        TakeResult();
        ExpectBalancesAsTheServers();
    }
    // The shade credited is the one that was shown for this gender, under the same number as its
    // sprite.
    EXPECT_TRUE(servers.player().State<standin::Avatar>().Owns(107000301));

    // A purchase that fails in the store ends the window's wait as well.
    GUIController::instance()->OpenWindow(WINDOW_KEY::luckyPackage);
    Tap("WINDOW_LuckyChipsPackage/Bg/BtnBuy");
    WaitUntilShown(kBackOut);
    Tap(kBackOut);
    Tap(kBoxRight);
    WaitUntilGone("WINDOW_LuckyChipsPackage");
    // A closed window does not prove that its wait has ended, since the object lives on and is
    // opened again. Its flag is therefore asked for separately.
    EXPECT_FALSE(WINDOW_LuckyChipsPackage::Register()->isProcessing());
}

TEST_F(MorePackagesTour, ThePremiumPackageIsTriedOnThePlayersOwnFigure) {
    LoginAs(Shopper(2));
    int left = 0;
    const auto window = WINDOW_PremiumPackage::Register();
    window->SetCloseFailCallback({NoOwner, [&] { ++left; }});
    GUIController::instance()->OpenWindow(WINDOW_KEY::premiumPackage);
    WaitUntilShown("WINDOW_PremiumPackage/Bg/BtnBuy");
    Wait(1);
    Shot("premium_package");
    EXPECT_TRUE(IsShown("WINDOW_PremiumPackage/Bg/Contents/Item/Woman"));
    EXPECT_FALSE(IsShown("WINDOW_PremiumPackage/Bg/Contents/Item/Man"));
    // Has to stop the test when null: without it, the comparison below would also pass with no
    // preview and no character at all.
    ASSERT_TRUE(window->preview());
    EXPECT_EQ(CharacterRenderer::instance()->Character, window->preview());
    PressBack();
    WaitUntilGone("WINDOW_PremiumPackage");
    EXPECT_EQ(left, 1);
    // Closing lets go of the figure while the window's handle stays usable, so the next opening
    // has to build a new preview.
    EXPECT_FALSE(window->preview());

    // The sunglasses of the lucky chips are a woman's too.
    WINDOW_LuckyChipsPackage::Register();
    GUIController::instance()->OpenWindow(WINDOW_KEY::luckyPackage);
    WaitUntilShown("WINDOW_LuckyChipsPackage/Bg/Item");
    EXPECT_EQ(FindShown("WINDOW_LuckyChipsPackage/Bg/Item")->GetComponent<Ux2DSprite>()->sprite2D()->name,
              "207000301");
    PressBack();
    WaitUntilGone("WINDOW_LuckyChipsPackage");

    GUIController::instance()->OpenWindow(WINDOW_KEY::premiumPackage);
    Pay("WINDOW_PremiumPackage/Bg/BtnBuy");
    TakeResult();
    EXPECT_FALSE(IsShown("WINDOW_PremiumPackage"));
    // Still the one report from the back key; the purchase adds none.
    EXPECT_EQ(left, 1);
    ExpectBalancesAsTheServers();
    // The package brings two items, and the number in the message tells which one was not
    // credited.
    for (const int item : {204400301, 203201101})
        EXPECT_TRUE(servers.player().State<standin::Avatar>().Owns(item)) << item;
}

}  // namespace
