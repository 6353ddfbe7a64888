#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/rect.h"
#include "support/room_tour.h"
#include "support/servers/wire_client.h"
#include "tables/blackjack/game_controller.h"

// A tour of a blackjack table, entered from the lobby's Blackjack button and the standard channel.
class BlackjackTour : public RoomTour {
protected:
    void LeaveTable();
    // Opens the standard table that the player enters next, with its bot on that seat: the player then sits
    // on the first seat left free.
    void OpenTheNextTableWithItsBotAt(int hole);

    static Handle<BlackJackGameController> Table();
    void WaitForState(eBlackJackState state, double limit = 120);
    // Taps a bet spot, 0 to 2, where the player sees it.
    void TapSpot(int hole);
    Vector2 SpotPoint(int hole);
    void PickChip(int slot);
    // Taps the decision's button, "Hit", "Stand", "Double" or "Split", in whichever look its advice gives it.
    void Decide(std::string_view decision);
    // Drags a chip of the chip selector onto a bet spot.
    void DragChip(int slot, int hole);
    // The next deal takes these from the top of the shoe: the burnt card first, then as the table deals.
    void NextDeal(std::vector<int32_t> cards);
    BigInteger ShownBalance();

    void WaitForBetting();
    void WaitForMyTurn();
    // Orders a deal as the table deals it: the burnt card, a card to each seat with a player, the dealer's up
    // card, the second round, the dealer's hole card; then the cards drawn.
    void DealInOrder(int32_t burnt, std::array<int32_t, 2> mine, std::array<int32_t, 2> others, int32_t up,
                     int32_t down, std::vector<int32_t> drawn);
    // A chip of the selector that the table takes as a bet.
    BigInteger BetChip(int slot);
    // Every chip the selector offers lies within the table's limits; the largest is laid on the player's seat
    // and a round dealt in which the player holds 19 against the dealer's 17, up to the player's turn. The
    // stake taken is returned.
    BigInteger DealTheLargestChipWithin(const BigInteger& least, const BigInteger& most);
    // Lays the second chip on the player's seat and deals the player a blackjack against the dealer's 17: it
    // is paid two to one, as the servers pay it, and the table then offers its round of free drinks.
    void DealABlackjackThatOffersFreeDrinks();
    // Enters and lays that chip of the selector on the player's seat; the balance before and the bet are
    // kept.
    void EnterAndBet(int slot = 2);
    // Enters, bets a chip on the player's seat and deals the player's cards against the dealer's, the other
    // seats 10 and 8; the balance before and the bet are kept.
    void BetAndDeal(std::array<int32_t, 2> mine, int32_t up, int32_t down);
    // Until the dealer has paid and the table sends the end of the round.
    void WaitForTheEnd();

    // Where the player sees a hand's cards and its total's plate, in screen pixels; empty when not shown.
    static Rect CardsOnScreen(int hole, int hand);
    static Rect TotalOnScreen(int hole, int hand);
    // The corner of each of a hand's cards where its rank and suit are printed, in screen pixels.
    static std::vector<Rect> CardCornersOnScreen(int hole, int hand);
    // Both corners of each of a hand's cards where its rank is printed, the top left-hand one first.
    static std::vector<Rect> RankCornersOnScreen(int hole, int hand);
    // Every total shown sits just above its own hand's cards, over them, and covers no other hand's cards
    // nor the shoe.
    static void ExpectEachTotalOverItsHand();

    // A hole's spot as the player sees its ring, in screen pixels.
    struct Ring {
        Vector2 center;
        Vector2 radii;
        bool Meets(const Rect& box) const;
    };
    static Ring SpotOnScreen(int hole);
    // A shown part of the HUD, in screen pixels.
    static Rect HudOnScreen(std::string_view path);
    // A mark shown over a hand, such as its bust or its win, by its plate; the shoe and the tray; in screen
    // pixels.
    static Rect MarkOnScreen(const Handle<Node>& mark);
    // Each insurance stake's and insurance win's chip on the cloth, those on their way off it included, in
    // screen pixels.
    static std::vector<Rect> InsuranceChipsOnScreen();
    // How many chips of insurance wins lie on the cloth.
    static int InsuranceWinsOnScreen();
    // They lie clear of every hand's cards and of the seats' own bets.
    static void ExpectTheInsuranceChipsOffTheCards(std::string_view when);
    static Rect ShoeOnScreen();
    static Rect TrayOnScreen();
    // The open emoticon strip covers no spot's ring and none of the chip selector.
    static void ExpectTheEmoticonStripClear();
    // The last rounds shown at each spot while bets are laid keep some pixels from every spot's amounts bet,
    // their cancel buttons and chips, and from the other spots' last rounds, so that none reads as another
    // spot's, and from under the seats' pictures and plates; at least one round shows.
    static void ExpectTheHistoriesClearOfTheBets();

    // Mia, on a device of her own, takes the free seat at the player's table once the player sits there;
    // her seat.
    int SeatAnotherPlayer();
    // She lays the least the table takes on her seat; the amount.
    BigInteger AnotherPlayerBetsTheLeast();

    BigInteger start, bet;
    std::optional<WireClient> anotherLobby, anotherGame;
    int64_t anotherUsn = 0;
};

constexpr int32_t Card(int rank, int suit = 0) {
    return rank << 4 | suit;
}
