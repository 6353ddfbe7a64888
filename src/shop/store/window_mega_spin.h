#pragma once

#include <array>
#include <vector>

#include "platform/core/action_list.h"
#include "platform/core/big_integer.h"
#include "ui/own_purchase.h"
#include "ui/window_base.h"

class BoxCollider;
class TierCardInfo;
class UxLabel;
struct CLLSBuyItemAck;
struct CLLSBuyMegaSpinFromGemAck;
struct InAppPackageInfo;
struct TableMegaSpin;

// Sells a machine's three mega spins, for real money or for gems, each shown by the bet that it plays; or,
// from the lobby's event, three machines to pick one from. It only sells: the slot room listens to its events
// and plays the spin that the servers announce.
//
//     window->proc_MegaSpin_Success.Add(this, &Room::PlayMegaSpin);
//     window->InitProductsPopup(gameId);
//     window->SetPopupState(WINDOW_MegaSpin::POPUP_STATE::SHOW_PRODUCTS);
class WINDOW_MegaSpin final : public WINDOWBase {
public:
    static constexpr int SLOT_COUNT = 3;
    static constexpr int PROUDCT_COUNT = 3;
    enum class POPUP_STATE { SHOW_SLOTS, SHOW_PRODUCTS };

    static Handle<WINDOW_MegaSpin> Register();
    // The bet of the table nearest to an amount; a tie goes to the greater. Nothing above 10^13, and no
    // less than the smallest bet.
    static BigInteger NearBet(const BigInteger& amount, const std::vector<BigInteger>& bets);
    // What a product of a machine's mega spins plays: its chips raised by the player's rates and its bonus.
    static BigInteger MegaAmount(const TableMegaSpin& row, int product);
    static void FindNearBetMoney(Handle<UxLabel> label, const BigInteger& amount);

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void DestroyWindow() override;

    void SetPopupState(POPUP_STATE state);
    void InitProductsPopup(uint8_t gameId);
    // The tier card and the bets that the tier raises, shown again after a tier change in the room.
    void UpdateTier();
    void InitSlotsPopup(std::vector<uint8_t> gameIds);

    ActionList<> proc_MegaSpin_Buy;
    ActionList<> proc_MegaSpin_Fail;
    ActionList<> proc_MegaSpin_Success;

    POPUP_STATE popupState = POPUP_STATE::SHOW_PRODUCTS;
    bool isPurchasing() const { return !bFinishPurchase; }

    // A purchase with gems that the server made after the window had given up waiting and told the player
    // so: the gems go, and in the room that bought it the spin that the server started is played, as one
    // answered in time is. Elsewhere the room, and the spin with it, are gone.
    static void TakeLatePurchase(const CLLSBuyMegaSpinFromGemAck& reply);

private:
    void OnButtonDown_Store(int product);
    void OnButtonDown_Gem(int select);
    void OnButtonDown_Play(int slot);
    void OnButtonDown_Close();
    void OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck> reply);
    void StartPurchase();
    Routine BuyWithGems(int select);
    void UpdateGemButtons();

    uint8_t currSlotID = 0;
    Ref<TableMegaSpin> megaTableInfo;
    std::array<Ref<InAppPackageInfo>, PROUDCT_COUNT> inApp_Item_List;  // none where the table lacks one
    bool bFinishPurchase = true;
    int refusalBox_ = 0;  // the box that told of a purchase with gems that went unanswered
    OwnPurchase purchase_;
    std::array<Handle<UxLabel>, PROUDCT_COUNT> bettingChipLabels;
    std::array<Handle<UxLabel>, PROUDCT_COUNT> dollarPriceLabels;
    std::array<Handle<UxLabel>, PROUDCT_COUNT> gemPriceLabels;
    std::array<Handle<BoxCollider>, PROUDCT_COUNT> gemButtonColliders;
    std::array<Handle<Node>, PROUDCT_COUNT> gemButtonDSs;
    std::vector<uint8_t> slotIDs;
    std::array<Handle<Node>, SLOT_COUNT> slotIcons;
    Handle<Node> tierCard;
    Handle<TierCardInfo> tierCardInfo;
};

// A simpler seller of the present machine's mega spins, for real money only. The room fills
// proc_Find_Near_BetMoney with its own rule for the bets shown.
class WINDOW_BuyMegaSpin final : public WINDOWBase {
public:
    static Handle<WINDOW_BuyMegaSpin> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }

    ActionList<> proc_MegaSpin_Buy;
    ActionList<> proc_MegaSpin_Fail;
    ActionList<> proc_MegaSpin_Success;
    Action<Handle<UxLabel>, BigInteger> proc_Find_Near_BetMoney;

private:
    void OnButtonDown_Buy(int product);
    void OnButtonDown_Close();
    void OnPurchaseFinished(bool success, Ref<CLLSBuyItemAck> reply);

    bool bFinishPurchase = true;
    OwnPurchase purchase_;
    std::array<Ref<InAppPackageInfo>, WINDOW_MegaSpin::PROUDCT_COUNT> products;
    std::array<Handle<UxLabel>, WINDOW_MegaSpin::PROUDCT_COUNT> betLabels;
    Handle<TierCardInfo> tierCardInfo;
};
