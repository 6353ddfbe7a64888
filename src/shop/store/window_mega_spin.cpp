/*
 * Runs two windows that sell mega spins and report each purchase through events: Buy when it
 * starts, then Success or Fail. While bFinishPurchase is false a window starts no other purchase.
 * Store purchases go through purchase_ and come back to OnPurchaseFinished; gem purchases run as a
 * routine that waits for the lobby server. If that wait ends without an answer, the window is
 * remembered so that TakeLatePurchase can still complete the sale. Init finds the labels and
 * buttons, so it must precede InitProductsPopup, which fills them.
 */
#include "shop/store/window_mega_spin.h"

#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/bets.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "hud/window_top_bar.h"
#include "lobby/window_channel.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/packet.h"
#include "model/db/table.h"
#include "model/db/window.h"
#include "model/define/localize.h"
#include "model/tables/shop_records.h"
#include "model/tables/slot_records.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/store.h"
#include "platform/scene/box_collider.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "shop/purchase/iapp_mgr.h"
#include "slot/room/slot_controller.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/sprite_load_helper.h"
#include "ui/widgets/tier_widgets.h"
#include "ui/window_base_package.h"

namespace {

constexpr std::string_view kMegaSpinPack = "ui/windows/window_megaspin";
const BigInteger kGreatestShownBet = BigInteger::Parse("10000000000000");

// The window whose purchase with gems gave up waiting for the server's answer, while it may still come.
Handle<WINDOW_MegaSpin> unansweredMegaSpin;

// Takes the new total, not the amount spent. The account is updated even when there is no top bar
// to show it.
void ShowGems(int64_t gems) {
    DB::Account().gem.set_value(BigInteger(gems));
    if (const auto bar = GUIController::instance()->GetWindow<WINDOW_TopBar>(WINDOW_KEY::topbar))
        bar->UpdateGem(BigInteger(gems));
}

// Indexes start at 0 and product names at 1, so product 0 is looked up as megaspin_1. Callers must
// be ready for null.
Ref<InAppPackageInfo> MegaSpinProduct(int product) {
    return WINDOWBase_Package::findTableInAppItem(Format("megaspin_{0}", product + 1));
}

std::vector<BigInteger> TableBets() {
    std::vector<BigInteger> bets;
    for (const Ref<SlotBet>& row : DB::Table().slotBets.items()) bets.push_back(row->slotBet);
    return bets;
}

// The tier's rate is applied to the result of the first rate, so the two compound.
BigInteger Raised(const BigInteger& chips) {
    const float tier = Utils::getTierTable(Utils::getMyTierIndex())->FloatBuyChips();
    return WINDOWBase_Package::RateMultiplication(
        WINDOWBase_Package::RateMultiplication(chips, Utils::GetMyCashPoint()), tier);
}

}  // namespace

Handle<WINDOW_MegaSpin> WINDOW_MegaSpin::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_MegaSpin>(kMegaSpinPack, "WINDOW_MegaSpins2",
                                                                    WINDOW_KEY::slot_mega_spins2);
}

// Needs the bets in ascending order, since it stops at the first one greater than the amount. With
// bets 100, 200 and 500, an amount of 140 gives 100 (40 away against 60), 150 ties and gives 200,
// and 50 gives 100. An amount past the last bet, such as 600, comes back unchanged, as does one
// compared with an empty list.
BigInteger WINDOW_MegaSpin::NearBet(const BigInteger& amount, const std::vector<BigInteger>& bets) {
    if (amount > kGreatestShownBet) return kGreatestShownBet;
    for (size_t i = 0; i < bets.size(); ++i) {
        if (bets[i] <= amount) continue;
        // Below the smallest bet there is nothing to compare with: the smallest it is.
        if (i == 0) return bets[0];
        return amount - bets[i - 1] < bets[i] - amount ? bets[i - 1] : bets[i];
    }
    return amount;
}

BigInteger WINDOW_MegaSpin::MegaAmount(const TableMegaSpin& row, int product) {
    // MegaBuff is a percentage: 150 becomes a rate of 1.5. The cast comes before the division, as
    // 150 / 100 in integers would lose the half.
    return WINDOWBase_Package::RateMultiplication(Raised(row.Chip.at(product)),
                                                  static_cast<float>(row.MegaBuff.at(product)) / 100);
}

void WINDOW_MegaSpin::FindNearBetMoney(Handle<UxLabel> label, const BigInteger& amount) {
    if (!label) return;
    label->set_text(
        Utils::GetMoneyStringWithColor(label, NearBet(amount, TableBets()), INCREASETYPE::CHIP_LONG));
}

void WINDOW_MegaSpin::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const UI::ButtonOptions pressed{.buttonsound = UI::kButtonSound};
    for (int i = 0; i < PROUDCT_COUNT; ++i) {
        inApp_Item_List[i] = MegaSpinProduct(i);
        // A product missing from the table leaves its row's handles empty. The methods that fill
        // the rows therefore test the product or the label before they touch a row.
        if (!inApp_Item_List[i]) {
            Debug::LogError(Format("No mega spin {0} in the store's table", i + 1));
            continue;
        }
        const Handle<Node> row = node()->Get(Format("Bg/Ingame/{0}", i + 1));
        bettingChipLabels[i] = row->Get<UxLabel>("Label");
        dollarPriceLabels[i] = row->Get<UxLabel>("Btn1/Label");
        gemPriceLabels[i] = row->Get<UxLabel>("Btn2/Label");
        gemButtonColliders[i] = row->Get<BoxCollider>("Btn2");
        gemButtonDSs[i] = row->Get("Btn2/DS");
        // The index is captured by value, since the handler runs long after the loop variable is
        // gone.
        UI::Button::Attach(row->Get("Btn1"), {this, [this, i] { OnButtonDown_Store(i); }}, pressed);
        UI::Button::Attach(row->Get("Btn2"), {this, [this, i] { OnButtonDown_Gem(i); }}, pressed);
    }
    for (int n = 0; n < SLOT_COUNT; ++n) {
        const Handle<Node> slot = node()->Get(Format("Bg/Channel/{0}", n + 1));
        slotIcons[n] = slot->Get("SlotIcon");
        UI::Button::Attach(slot->Get("Btn"), {this, [this, n] { OnButtonDown_Play(n); }}, pressed);
    }
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_MegaSpin::OnButtonDown_Close},
                       {.addScaleAni = false});
    tierCard = node()->Get("Bg/Ingame/Tier");
}

// Shows one of the two panels and hides the other. The stored state also decides whether
// OpenWindow refreshes the gem buttons and whether CloseWindow ends the lobby's event.
void WINDOW_MegaSpin::SetPopupState(POPUP_STATE state) {
    node()->Get("Bg/Ingame")->SetActive(state == POPUP_STATE::SHOW_PRODUCTS);
    node()->Get("Bg/Channel")->SetActive(state == POPUP_STATE::SHOW_SLOTS);
    popupState = state;
}

void WINDOW_MegaSpin::InitProductsPopup(uint8_t gameId) {
    currSlotID = gameId;
    if (!DB::Table().dic_megaspin.Find(gameId)) return;
    // Must be set before UpdateTier and UpdateGemButtons are called, because both return at once
    // without it.
    megaTableInfo = Utils::GetMegaSpinTableInfo(gameId);
    bFinishPurchase = true;
    UpdateTier();
    for (int i = 0; i < PROUDCT_COUNT; ++i) {
        if (!inApp_Item_List[i]) continue;
        dollarPriceLabels[i]->set_text(Format("${0}", inApp_Item_List[i]->priceusd));
    }
    UpdateGemButtons();
}

void WINDOW_MegaSpin::UpdateTier() {
    if (!megaTableInfo) return;
    if (!tierCardInfo)
        Utils::SetCardblueprint(tierCard, {this, [this](Handle<TierCardInfo> card) { tierCardInfo = card; }});
    // The card is handed over through a callback, so the handle is tested again here rather than
    // taken as filled.
    if (tierCardInfo) tierCardInfo->SetData(Utils::getMyTierIndex(), false);
    for (int i = 0; i < PROUDCT_COUNT; ++i)
        if (inApp_Item_List[i]) FindNearBetMoney(bettingChipLabels[i], MegaAmount(*megaTableInfo, i));
}

void WINDOW_MegaSpin::InitSlotsPopup(std::vector<uint8_t> gameIds) {
    slotIDs = std::move(gameIds);
    // The loop below reads exactly SLOT_COUNT ids, so a list of another length gets no icons. It
    // is still stored, and OnButtonDown_Play checks its index against it.
    if (slotIDs.size() != SLOT_COUNT) return;
    // Each machine's icon is named in its row of the button table.
    for (int n = 0; n < SLOT_COUNT; ++n)
        UI::SpriteLoadHelper::SlotUpdateImage(Utils::GetSlotButtonInfo(slotIDs[n]), slotIcons[n]);
}

void WINDOW_MegaSpin::OpenWindow() {
    WINDOWBase::OpenWindow();
    // The balance may have changed since the buttons were last set, so what the player can afford
    // is worked out again at each opening.
    if (popupState == POPUP_STATE::SHOW_PRODUCTS) UpdateGemButtons();
}

void WINDOW_MegaSpin::UpdateGemButtons() {
    if (!megaTableInfo) return;
    const BigInteger gems = DB::Account().gem.value();
    for (int i = 0; i < PROUDCT_COUNT; ++i) {
        if (!gemPriceLabels[i]) continue;
        const int price = megaTableInfo->Gem.at(i);
        gemPriceLabels[i]->set_text(Format("{0}", price));
        // The greyed cover has a price label of its own, which must show the same number as the
        // one beneath.
        if (const auto greyed = gemButtonDSs[i]->FindChild("Label"))
            greyed->GetComponent<UxLabel>()->set_text(Format("{0}", price));
        // A balance equal to the price is enough: 50 gems buy at 50 but not at 51. The collider
        // and the grey cover are switched together, so a button that looks disabled cannot be
        // pressed.
        const bool canPay = gems >= BigInteger(price);
        gemButtonColliders[i]->set_enabled(canPay);
        gemButtonDSs[i]->SetActive(!canPay);
    }
}

void WINDOW_MegaSpin::StartPurchase() {
    proc_MegaSpin_Buy.Raise();
    bFinishPurchase = false;
    // Both packets are emptied before the request goes out, so whatever is found in them later
    // arrived after this purchase began.
    DB::Packet().changeSlotBetMoney.set_value(nullptr);
    DB::Packet().spin_reel_ack.set_value(nullptr);
}

void WINDOW_MegaSpin::OnButtonDown_Store(int product) {
    const Ref<InAppPackageInfo> item = inApp_Item_List.at(product);
    if (!item) return Debug::LogError(Format("No mega spin {0} to buy", product + 1));
    if (!bFinishPurchase) return;
    StartPurchase();
    // Start tells whether the purchase got under way. If it did not, no result will follow, so the
    // window is freed at once.
    bFinishPurchase =
        !purchase_.Start({this, &WINDOW_MegaSpin::OnPurchaseFinished}, item->productname, currSlotID);
    // The room has marked a purchase as running, and must hear that none is.
    if (bFinishPurchase) proc_MegaSpin_Fail.Raise();
}

void WINDOW_MegaSpin::OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck>) {
    // A result that purchase_ does not take as its own is ignored, and leaves the state as it was.
    if (!purchase_.Takes()) return;
    // Freed before the events are raised, so a listener that asks isPurchasing() is told false.
    bFinishPurchase = true;
    if (success) {
        proc_MegaSpin_Success.Raise();
    } else {
        proc_MegaSpin_Fail.Raise();
    }
}

void WINDOW_MegaSpin::OnButtonDown_Gem(int select) {
    // Shares bFinishPurchase with the store button, so a gem purchase and a store purchase cannot
    // overlap in this window.
    if (!DB::Window().buyitemPossible.value() || !bFinishPurchase || !megaTableInfo) return;
    StartRoutine(BuyWithGems(select));
}

// The loading circle spans just the wait for the server. Success frees the window at once; after a
// refusal or silence it stays blocked until the player presses the message box's button.
Routine WINDOW_MegaSpin::BuyWithGems(int select) {
    using Result = CLLSBuyMegaSpinFromGemAck::ResultType;
    StartPurchase();
    auto reply = New<CLLSBuyMegaSpinFromGemAck>();
    // Without an answer nothing was bought.
    reply->m_Result = Result::INVALID;
    MainScene::instance()->SetActiveLoadingCircle(true);
    co_yield LobbyServerUtil::Send_Routine(
        New<CLLSBuyMegaSpinFromGemReq>(currSlotID, static_cast<uint8_t>(select)), reply);
    MainScene::instance()->SetActiveLoadingCircle(false);
    if (reply->m_Result == Result::SUCCESS) {
        bFinishPurchase = true;
        proc_MegaSpin_Success.Raise();
        ShowGems(reply->own_gem);
        co_return;
    }
    const Handle<LobbyServer> lobby = LobbyServer::instance();
    // A late answer is possible only if none has come and the connection still expects one. An
    // answered refusal is final, so the remembered window is cleared in that case.
    const bool mayStillCome =
        !reply->answered() && lobby && lobby->OwesLateReply<CLLSBuyMegaSpinFromGemAck>();
    unansweredMegaSpin = mayStillCome ? Handle<WINDOW_MegaSpin>(this) : nullptr;
    // The result's enum name serves as the key of the text shown.
    MainScene::instance()->ShowMessageBox(Utils::GetTableText(std::string(EnumName(reply->m_Result))),
                                          Utils::GetTableText(Localize::BUTTON_OK),
                                          {this, [this] {
                                               bFinishPurchase = true;
                                               proc_MegaSpin_Fail.Raise();
                                           }});
    // Remembered so that TakeLatePurchase can take this very box down.
    refusalBox_ = MainScene::instance()->shownBox();
}

void WINDOW_MegaSpin::TakeLatePurchase(const CLLSBuyMegaSpinFromGemAck& reply) {
    // Taken and cleared in one step, so that a remembered window serves one late answer at most.
    const Handle<WINDOW_MegaSpin> window = std::exchange(unansweredMegaSpin, nullptr);
    // A refusal changes nothing: the player has been told of one, or a purchase asked again meanwhile has
    // taken the answer as its own.
    if (reply.m_Result != CLLSBuyMegaSpinFromGemAck::ResultType::SUCCESS) return;
    // Comes before the test of the window, because the gems are spent whether or not there is
    // still a room to play the spin.
    ShowGems(reply.own_gem);
    if (!window || !SlotController::instance()) return;
    // Its button would free the room, which the spin now holds.
    MainScene::instance()->HideMessageBox(window->refusalBox_);
    window->bFinishPurchase = true;
    // Buy is raised again because the player may already have pressed the box's button, which
    // raised Fail. Listeners thus get Success after a Buy in either case.
    window->proc_MegaSpin_Buy.Raise();
    window->proc_MegaSpin_Success.Raise();
}

void WINDOW_MegaSpin::OnButtonDown_Play(int slot) {
    // Init attaches all three buttons whether or not InitSlotsPopup has supplied ids, so a press
    // may find no id for its place.
    if (slot >= std::ssize(slotIDs)) return;
    const Ref<SlotButtonInfo> info = Utils::GetSlotButtonInfo(slotIDs[slot]);
    if (!info) return;
    const auto picker = WINDOW_Channel::Register();
    picker->UpdateSlotChannel(info);
    picker->Open(WINDOW_GEM::window_slot_new);
}

void WINDOW_MegaSpin::OnButtonDown_Close() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_MegaSpin::CloseWindow() {
    const auto gui = GUIController::instance();
    // Closing without a pick ends the lobby's event. While the channel window that
    // OnButtonDown_Play opens is there, the event is left running.
    if (popupState == POPUP_STATE::SHOW_SLOTS && !gui->GetWindow(WINDOW_KEY::channel)) {
        if (const auto lobby = WINDOW_LOBBY::Find()) lobby->EndEvent();
    }
    WINDOWBase::CloseWindow();
}

void WINDOW_MegaSpin::DestroyWindow() {
    purchase_.Stop();
    // Drops the listeners, so that nothing raised after this point reaches them.
    proc_MegaSpin_Buy.Clear();
    proc_MegaSpin_Fail.Clear();
    proc_MegaSpin_Success.Clear();
    megaTableInfo = nullptr;
    WINDOWBase::DestroyWindow();
}

// Uses the same pack as WINDOW_MegaSpin but another layout and key, so the two are registered
// separately.
Handle<WINDOW_BuyMegaSpin> WINDOW_BuyMegaSpin::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_BuyMegaSpin>(kMegaSpinPack, "WINDOW_MegaSpins",
                                                                       WINDOW_KEY::slot_mega_spins);
}

void WINDOW_BuyMegaSpin::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    for (int i = 0; i < WINDOW_MegaSpin::PROUDCT_COUNT; ++i) {
        products[i] = MegaSpinProduct(i);
        const Handle<Node> row = node()->Get(Format("Bg/{0}", i + 1));
        betLabels[i] = row->Get<UxLabel>("Label");
        // Attached even when the table lacks the product; OnButtonDown_Buy ignores a press on such
        // a row.
        UI::Button::Attach(row, {this, [this, i] { OnButtonDown_Buy(i); }});
    }
    Utils::SetCardblueprint(node()->Get("Bg/Tier"),
                            {this, [this](Handle<TierCardInfo> card) { tierCardInfo = card; }});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_BuyMegaSpin::OnButtonDown_Close},
                       {.addScaleAni = false, .buttonsound = UI::kButtonSound});
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_BuyMegaSpin::OnButtonDown_Close},
                       {.addScaleAni = false});
}

void WINDOW_BuyMegaSpin::OpenWindow() {
    WINDOWBase::OpenWindow();
    // A successful purchase leaves the flag false, so opening the window again is what lets it
    // sell once more.
    bFinishPurchase = true;
    if (tierCardInfo) tierCardInfo->SetData(Utils::getMyTierIndex(), false);
    for (int i = 0; i < WINDOW_MegaSpin::PROUDCT_COUNT; ++i) {
        if (products[i] && proc_Find_Near_BetMoney)
            proc_Find_Near_BetMoney(betLabels[i], Raised(products[i]->basechips));
    }
}

void WINDOW_BuyMegaSpin::OnButtonDown_Buy(int product) {
    const Ref<InAppPackageInfo> item = products.at(product);
    if (!item || !bFinishPurchase) return;
    proc_MegaSpin_Buy.Raise();
    // Same order as in WINDOW_MegaSpin: announce, block, empty the packets, then start. A purchase
    // that cannot start frees the window and raises Fail to match the Buy.
    bFinishPurchase = false;
    DB::Packet().changeSlotBetMoney.set_value(nullptr);
    DB::Packet().spin_reel_ack.set_value(nullptr);
    bFinishPurchase = !purchase_.Start({this, &WINDOW_BuyMegaSpin::OnPurchaseFinished}, item->productname, 0);
    if (bFinishPurchase) proc_MegaSpin_Fail.Raise();
}

void WINDOW_BuyMegaSpin::OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck>) {
    if (!purchase_.Takes()) return;
    // The flag stays false on this path, so no second purchase can start before the window is
    // opened again. A failure frees it at once.
    if (success) return proc_MegaSpin_Success.Raise();
    bFinishPurchase = true;
    proc_MegaSpin_Fail.Raise();
}

void WINDOW_BuyMegaSpin::OnButtonDown_Close() {
    // While this flag is set the window cannot be dismissed by its close button, the node behind
    // it or the escape key, as all three come through here.
    if (DB::Game().isItemBuyTuto.value()) return;
    GUIController::instance()->CloseWindow(key());
}
