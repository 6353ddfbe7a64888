#include <ctime>
#include <fstream>

#include <sys/resource.h>
#include <unistd.h>

#include "allocations.h"
#include "net/game/baccarat.h"
#include "net/game/rooms.h"
#include "net/game/slot.h"
#include "platform/render/scene_renderer.h"
#include "slot/room/machine_registry.h"
#include "standin/account/bots.h"
#include "standin/rooms/lively_bots.h"
#include "standin/rooms/room.h"
#include "support/slot_tour.h"
#include "tables/baccarat/table_manager.h"
#include "tables/blackjack/game_controller.h"

// The stand-in servers run in the same process, so each figure is an upper bound of the client's own.
namespace {

constexpr int kMinute = 60 * Clock::kFramesPerSecond;

void Report(std::string_view name, double value) {
    fmt::print("figure {} {}\n", name, value);
}

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

class GameBench : public SlotTour {
protected:
    // Seats bots in the player's room until it is full; `News` tells the others of each.
    template <class News>
    void FillTheRoom() {
        standin::Casino& casino = servers.casino();
        standin::Room& room = *casino.State<standin::Rooms>().RoomOf(servers.player());
        std::vector<standin::Account*> bots = standin::Bots(casino);
        for (int extra = 1; std::ssize(bots) < std::ssize(room.seats); ++extra)
            bots.push_back(&standin::Bot(casino, Format("Bench Bot {0}", extra)));
        for (standin::Account* bot : bots) {
            if (room.isFull() || room.SeatOf(bot) >= 0) continue;
            room.Seat(*bot);
            News news;
            news.m_EnterMember = bot->Describe<GAME_ROOM_MEMBER>();
            room.Broadcast(news);
        }
        standin::WakeBots(casino);
        ASSERT_TRUE(room.isFull()) << "Too few bots for a full room";
    }

    // The device finishes the picture at once, so that none of its drawing falls into a timed frame.
    int DrawCalls() {
        StartRenderer().DrawFrame(screen_);
        FinishDrawing();
        return StartRenderer().statistics().drawCalls;
    }

    // From the tap on the machine in the lobby to its spin button answering. A download before it is not
    // timed.
    double EnterTimed(SLOT_GAME_ID game) {
        const std::string cell = ScrollToMachine(game);
        if (IsShown(cell + "/BtnDownload")) {
            Tap(cell);
            WaitUntilGone(cell + "/Download", kLoadingLimit);
        }
        const double start = ProcessorSeconds();
        Tap(cell);
        WaitUntilShown("WINDOW_Channel");
        TapChannel(1);
        WaitForMachine();
        WaitFor("the spin button", [] { return IsIdle() && CanTap(kSpinButton); });
        return ProcessorSeconds() - start;
    }

    void FinishDrawing() { StartRenderer().ReadPixels(screen_); }

    // From the lobby, with a look at its tables, and back.
    void VisitBaccarat() {
        // The list of machines stays open over the lobby after a machine.
        if (IsShown("WINDOW_SLOTS")) PressBack();
        WaitUntilGone("WINDOW_SLOTS");
        EnterBaccaratRoom();
        WaitFor("the first deal", [] { return Dealing(BaccaratTables()->FocusTable()); }, kCycleLimit);
        for (int picture = 0; picture < 4; ++picture) Wait(0.5), DrawCalls();
        LeaveBaccarat();
    }

    // From the lobby, with a round at its table, and back. The player bets a chip and deals, the turn's
    // time-out stands for them, and a picture is drawn every half second.
    void VisitBlackjack() {
        using enum eBlackJackState;
        if (IsShown("WINDOW_SLOTS")) PressBack();
        WaitUntilGone("WINDOW_SLOTS");
        EnterBlackjackTable();
        const auto reaches = [this](eBlackJackState state) {
            return [this, state, frame = 0]() mutable {
                if (++frame % (Clock::kFramesPerSecond / 2) == 0) DrawCalls();
                return BlackjackTable()->gameState() == state;
            };
        };
        WaitFor("the betting", reaches(BettingWait), kCycleLimit);
        TapWhenShown("WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip1");
        TapAt(BlackjackSpotPoint(BlackjackTable()->myPlayerIndex));
        WaitFor("the bet", [] { return !BlackjackTable()->totalBetMoney.isZero(); });
        TapWhenShown("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
        WaitFor("the payouts", reaches(DealerCardPick), kCycleLimit);
        // The next betting lays the same bet out again; leaving gives it back.
        WaitFor("the next betting", reaches(BettingWait), kCycleLimit);
        Tap("WINDOW_UI/.../Btn_Lobby");
        TapWhenShown("MessageBox/.../ButtonRight");
        WaitForLobby();
    }

    void TapWhenShown(std::string_view path) {
        WaitUntilShown(path);
        Tap(path);
    }

    // From the cards' first move to the payouts.
    static bool Dealing(const Handle<BaccaratGameController>& table) {
        using enum BaccaratGameController::GameState;
        const auto state = table->gameState();
        return state >= CardDealing && state <= ChipCalculate;
    }

    static double ResidentMegabytes() {
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages >> pages;
        return static_cast<double>(pages) * sysconf(_SC_PAGESIZE) / (1024.0 * 1024.0);
    }

private:
    RenderTexture screen_{Screen::kWidth, Screen::kHeight};
};

TEST_F(GameBench, Spinning) {
    constexpr int kSpins = 60;
    constexpr int kFramesPerPicture = 60;
    LoginAs(Veteran());
    EnterMachine(SLOT_GAME_ID::TREASURE_OF_ZEUS);
    FillTheRoom<EnterSlotRoomBr>();
    // Features and offers would stop the spins to ask something.
    for (int spin = 0; spin <= kSpins; ++spin) servers.NextSpin(spin % 3 == 0 ? WinOf(2) : Loss());
    StartAutoSpins("1");

    double seconds = 0;
    int pictures = 0;
    int drawCalls = 0;
    for (; SpinCount() < kSpins; ++pictures) {
        ASSERT_LT(pictures * kFramesPerPicture, 20 * kMinute) << "The spins have stopped";
        const double start = ProcessorSeconds();
        RunFrames(kFramesPerPicture);
        seconds += ProcessorSeconds() - start;
        drawCalls = std::max(drawCalls, DrawCalls());
    }
    Report("spin_logic_ms", 1000 * seconds / (pictures * kFramesPerPicture));
    Report("spin_draw_calls", drawCalls);
}

// A full baccarat room, whose bots bet on every table. Frames of the table in view are timed while it deals,
// and a picture is drawn every so often, untimed, for its calls.
TEST_F(GameBench, Dealing) {
    constexpr int kDeals = 3;
    constexpr int kFramesPerPicture = 30;
    LoginAs(Veteran());
    EnterBaccaratRoom();
    FillTheRoom<EnterBaccaratRoomBr>();
    const Handle<BaccaratGameController> table = BaccaratTables()->FocusTable();

    double seconds = 0;
    int frames = 0;
    int drawCalls = 0;
    for (int deals = 0, waited = 0; deals < kDeals; ++waited) {
        ASSERT_LT(waited, 20 * kMinute) << "The table has stopped dealing";
        const bool wasDealing = Dealing(table);
        const double start = ProcessorSeconds();
        RunFrames();
        if (!wasDealing) continue;
        seconds += ProcessorSeconds() - start;
        if (++frames % kFramesPerPicture == 0) drawCalls = std::max(drawCalls, DrawCalls());
        deals += !Dealing(table);
    }
    Report("table_logic_ms", 1000 * seconds / frames);
    Report("table_draw_calls", drawCalls);
}

// A full blackjack table: the player and two bots. Frames are timed from the deal to the payouts, while the
// player's turn runs out and stands, and a picture is drawn every so often, untimed, for its calls.
TEST_F(GameBench, PlayingBlackjack) {
    using enum eBlackJackState;
    constexpr int kRounds = 3;
    constexpr int kFramesPerPicture = 30;
    LoginAs(Veteran());
    standin::Casino& casino = servers.casino();
    standin::Room& room =
        casino.State<standin::Rooms>().Open({.game = GAME_TYPE::eGAME_TYPE_BLACKJACK, .grade = 1});
    for (standin::Account* bot : standin::Bots(casino)) {
        if (std::ranges::count(room.seats, nullptr) > 1 && room.SeatOf(bot) < 0) room.Seat(*bot);
    }
    EnterBlackjackTable();
    ASSERT_TRUE(casino.State<standin::Rooms>().RoomOf(servers.player())->isFull()) << "The table is not full";
    const Handle<BlackJackGameController> table = BlackjackTable();

    double seconds = 0;
    int frames = 0;
    int drawCalls = 0;
    for (int round = 0; round < kRounds; ++round) {
        WaitFor("the betting", [&] { return table->gameState() == BettingWait; }, kCycleLimit);
        if (table->totalBetMoney.isZero()) {
            TapWhenShown("WINDOW_GAMEUI/Betting4Chips/Bg/BtnChip1");
            TapAt(BlackjackSpotPoint(table->myPlayerIndex));
            WaitFor("the bet", [&] { return !table->totalBetMoney.isZero(); });
        }
        TapWhenShown("WINDOW_GAMEUI/Btn_Play_P/Btn_Play/Btn1_Deal");
        for (int waited = 0; table->gameState() != DealerCardPick; ++waited) {
            ASSERT_LT(waited, 20 * kMinute) << "The table has stopped dealing";
            const double start = ProcessorSeconds();
            RunFrames();
            seconds += ProcessorSeconds() - start;
            if (++frames % kFramesPerPicture == 0) drawCalls = std::max(drawCalls, DrawCalls());
        }
    }
    Report("blackjack_logic_ms", 1000 * seconds / frames);
    Report("blackjack_draw_calls", drawCalls);
}

TEST_F(GameBench, Idling) {
    LoginAs(Veteran());
    Wait(10);
    const int64_t before = AllocationCount();
    RunFrames(kMinute);
    Report("idle_allocs", static_cast<double>(AllocationCount() - before) / kMinute);
}

TEST_F(GameBench, Booting) {
    EarlierRun([&] { LoginAs(Veteran()); });
    const double start = ProcessorSeconds();
    LoginAsGuest();
    Report("boot_cpu_s", ProcessorSeconds() - start);
}

// Every machine, each visited once with a spin, and then the card tables. Entering a machine is timed without
// drawing; the resident set is read in each room after its spin.
TEST_F(GameBench, Memory) {
    StartRenderer();
    LoginAs(Veteran());
    std::vector<double> residentMegabytes;
    double slowestEntry = 0;
    for (const SLOT_GAME_ID game : MachineRegistry::Games()) {
        DrawCalls();
        slowestEntry = std::max(slowestEntry, EnterTimed(game));
        servers.NextSpin(WinOf(2));
        Spin();
        WaitFor("the end of the spin", [&] { return Wait(0.5), DrawCalls(), IsIdle(); }, kCycleLimit);
        residentMegabytes.push_back(ResidentMegabytes());
        LeaveMachine();
    }
    const std::vector<std::function<void()>> tables{[this] { VisitBaccarat(); },
                                                    [this] { VisitBlackjack(); }};
    for (const auto& visit : tables) visit();
    const auto tablesVisited = static_cast<double>(tables.size());

    const auto visited = std::ssize(residentMegabytes);
    ASSERT_GE(visited, 4) << "Too few machines to tell what each further one costs";
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    Report("peak_rss_mb", usage.ru_maxrss / 1024.0);
    Report("machines_visited", static_cast<double>(visited));
    Report("tables_visited", tablesVisited);
    Report("rss_growth_per_machine_mb", (residentMegabytes.back() - residentMegabytes.at(2)) / (visited - 3));
    Report("enter_machine_cpu_s", slowestEntry);
}

}  // namespace
