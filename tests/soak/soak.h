#pragma once

#include <limits>
#include <map>
#include <optional>
#include <set>

#include "platform/core/json.h"
#include "platform/core/random.h"
#include "support/slot_tour.h"

class UxScrollView;

// A number from the environment, for a developer who steers a run: the usual one when it is not set.
int SoakSetting(const char* name, int usual);

struct SoakReport {
    enum class Game { Machines, Baccarat, Blackjack };

    bool isClean() const { return faults + misses + stalls + balanceMismatches + purchaseMismatches == 0; }
    bool HasPlayed(Game game) const;
    bool HasPlayedEveryGame() const;
    Json ToJson() const;
    // Adds what an earlier run of the game reported.
    void Add(const Json& earlier);

    // Asked for in this run of the game and the earlier ones.
    int spins = 0;
    // Of each machine entered, by game id: the spins asked for in it.
    std::map<int, int> machineSpins;
    // Card-table rounds that settled a stake of the player's.
    int baccaratRounds = 0;
    int blackjackRounds = 0;
    int sceneChanges = 0;
    // Store sheets opened, and how each ended: paid and delivered, paid and withheld until the next start,
    // failed, or backed out of by the player. A payment counts once the store's server has taken it.
    // Credited counts the purchases that the servers booked, each once however many balances it raised, and
    // unconfirmed those that the store still keeps to deliver at the next start, of which some may have been
    // credited already, their verdict lost on the way.
    struct Purchases {
        int begun = 0;
        int paid = 0;
        int withheld = 0;
        int failed = 0;
        int cancelled = 0;
        int credited = 0;
        int unconfirmed = 0;
        int unconfirmedCredited = 0;
    } purchases;
    // Requests that the player sent: mails written, friends asked, clans founded or asked to join.
    int mailsSent = 0;
    int friendRequests = 0;
    int clanRequests = 0;
    std::set<std::string> windowsSeen;
    // Runs of the game, each begun by a start and a login.
    int starts = 0;
    int faults = 0;
    int misses = 0;
    int stalls = 0;
    int balanceMismatches = 0;
    // A payment that the store took and the servers never credited, nor the store kept to deliver again.
    int purchaseMismatches = 0;
    double liveObjectGrowth = 0;  // per cent
};

// A player who does whatever comes to mind, against servers that now and then misbehave and a store that now
// and then fails or holds a payment back until the next start. A seed repeats its run exactly. The games draw
// it most: from the lobby it heads for the list of machines or a card table, it looks along a list for what
// it has played least, a kind of game that it has not played yet draws it, it waits for what it began to
// download, and at a card table it bets, deals and decides or watches the round. Who asked for a store sheet
// mostly buys, who began a mail mostly sends it, and until it has, the mail and the clans draw it too.
class Soak : public SlotTour {
protected:
    // So long without a change in what there is to tap, or in what the player holds, is a stall.
    static constexpr double kStallSeconds = 120;
    // Where the store's server takes a payment.
    static constexpr std::string_view kStorePayments = "/store/purchases";

    ~Soak() override;

    // So long in all, as a player who now and then closes the game and comes back to it. A start delivers
    // what the store withheld.
    void Play(uint64_t seed, double seconds);
    // Odd seeds play as a new player, even ones as a veteran; a later start logs the same player in again.
    void Begin(uint64_t seed, bool isFirstStart = true);
    // Ends early at a stall, from which there is no going on, and when the player gives up waiting for a
    // purchase that the store holds back.
    void PlayFor(double seconds);
    // Keeps still until the chips and gems agree with the ledger, or have had the time to.
    void Rest();
    // Plays on until nothing is loading, shown in a box or left open on top, for at most so long.
    void PlayUntilAtRest(double limit);

    // What grew, by class, when the live objects grew too much.
    void DescribeGrowth() const;
    // Once the last run has ended: each payment that the store took is credited or still kept by the store.
    void CheckPurchases();
    // Every touch of the player's goes through these, which see whether it pressed a store sheet's Buy.
    void PressAt(Vector2 point);
    void Press(Vector2 from, Vector2 to, double seconds);
    // Keeps watching, without a touch.
    void Idle(double seconds);

    SoakReport report;
    bool hasTroubles = true;

private:
    // The objects alive by class: all of them, those of each window by its name, and what the caches that are
    // kept for the run hold.
    using Count = std::map<std::string, int>;
    struct Census {
        Count objects;
        std::map<std::string, Count> windows;
        Count cached;
        std::set<std::string> packs;
    };

    // Looks at the ledger once the game is left.
    void End();
    Json HandOver() const;
    void TakeOver(const Json& earlier);

    // The cloth is what the spots hold of a card table's own scene.
    void Act(const std::vector<Spot>& spots, const std::vector<Spot>& cloth);
    static std::vector<Spot> SceneSpots();
    const Spot& Choose(const std::vector<Spot>& spots);
    bool ScrollOn(const Spot& spot, const std::vector<Spot>& spots);
    // Empty unless the player heads for one of the places it is drawn to before anything else.
    std::vector<Spot> HeadingIn(const std::vector<Spot>& spots, const std::vector<Spot>& cloth);
    // Where a person mostly watches the round when there is nothing of the table's to do.
    static bool IsAtACardTable();
    std::vector<Spot> Browsed(const std::vector<Spot>& spots);
    void TapOn(const Spot& spot);
    void Remember(const Spot& spot);
    // Says whether the player did something, or kept watching.
    bool FollowDownload(const std::vector<Spot>& spots);
    // Says whether the player took a step with the mail that it is writing.
    bool GoOnWithMail(const std::vector<Spot>& spots);
    bool AskToJoinAClan(const std::vector<Spot>& spots);
    static bool IsShownChild(Handle<Node> node, std::string_view name);
    // What a game's button shows, by which the player knows the game whichever button shows it: its
    // picture. The path of any other node.
    static std::string LookOf(Handle<Node> node);
    static bool IsGameButton(Handle<Node> node) { return static_cast<bool>(node->FindChild("Download")); }
    // The taps on the node, and the machines' rooms that what it shows led into.
    int Visits(Handle<Node> node);
    int FewestVisits(const UxScrollView& list);
    // In a list of games, one of those played least, anywhere along the list: the same while it stays so.
    Handle<Node> Sought(const UxScrollView& list);
    void RememberEntry();
    void MakeTrouble();
    // Where the environment asks for it, tournaments that change machines every so many seconds
    // (SOAK_TOURNAMENT_SECONDS), and packs that take up to so many seconds to download
    // (SOAK_DOWNLOAD_SECONDS), so that the one falls while the other runs; and a player drawn to the lobby's
    // tournament button, who taps it when shown so many times in a hundred (SOAK_TOURNAMENT_PULL).
    void SteerByEnvironment(uint64_t seed);

    void Observe();
    void ObserveIncidents();
    void ObserveScene();
    void ObserveMachine();
    void ObserveRoundSettled(const QZPacketBase& message);
    void ObservePurchase();
    // How the store answers the Buy of the sheet just opened: mostly it pays, and now and then it fails or
    // withholds the purchase until the next start.
    void ChooseStoreAnswer();
    void WatchForStall(const std::vector<Spot>& spots);
    void TakeCensus();
    Count Cached() const;
    // Besides what kept windows and caches account for, by class.
    Count Growth() const;
    static bool IsAtRest();
    bool AgreesWithLedger();
    void Complain(std::string_view what);

    RandomSource random_;
    std::map<std::string, int> tapCounts_;
    // Of each machine, by its picture: the times the player entered one of its rooms.
    std::map<std::string, int> entries_;
    Handle<Node> sought_;
    // A button whose download the player started and watches.
    Handle<Node> fetching_;
    double fetchingSince_ = 0;
    bool isFetchSeen_ = false;
    // The friends' list of the mail being written showed no one.
    bool hasNoOneToWrite_ = false;
    double mailGivenUpAt_ = -std::numeric_limits<double>::infinity();
    // Of each list scrolled, by its path: the way the finger goes along it.
    std::map<std::string, Vector2> scrollDirections_;
    Handle<UxScrollView> browsed_;
    double nextTrouble_ = 0;
    float tournamentPull_ = 0;
    double nextRest_ = 0;

    // A later start follows this one.
    bool isStartAhead_ = false;
    double startedAt_ = 0;
    std::optional<double> withheldAt_;
    int sheetsSeen_ = 0;
    bool isSheetOpen_ = false;
    bool hasPressedBuy_ = false;
    // The player paid on a sheet, and the store's server has yet to be seen taking the payment.
    bool isPaymentDue_ = false;
    int paymentsTaken_ = 0;

    std::set<std::string> complaints_;
    std::string scene_;
    int lobbyVisits_ = 0;
    bool isCensusDue_ = false;
    std::optional<Census> firstCensus_;
    Census lastCensus_;

    std::string situation_;
    double lastChange_ = 0;
    int lastSpinCount_ = 0;
    double lastRoomProgress_ = 0;

    Handle<SlotController> room_;
    std::optional<int> game_;
    int spinsCounted_ = 0;
    // Of this run, when the player entered the room.
    int spinsAtEntry_ = 0;
    int earlierSpins_ = 0;
};
