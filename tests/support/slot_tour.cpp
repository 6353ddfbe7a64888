/*
 * Drives a slot room as a player would, by taps and drags, and compares what the screen shows with
 * what the servers sent. A test enters a machine, queues wishes for the outcomes, spins and waits
 * for the room to be idle again; `ExpectSettled` then checks the balance and the reels. Waiting
 * relies on `IsIdle`, so each step first makes sure that the room has reached the state that the
 * next one needs.
 */
#include "support/slot_tour.h"

#include <cmath>
#include <numbers>
#include <span>

#include <gtest/gtest.h>

#include "flow/shell/main_scene.h"
#include "framework/utils/money.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "net/game/slot.h"
#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/widgets/ux_label.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/machines/ridodir_adir_rules.h"
#include "slot/room/window_slot_ui.h"
#include "support/pictures.h"
#include "ui/gui_controller.h"
#include "ui/top_bar_base.h"

namespace {

constexpr double kCountingSeconds = 1.5;
// Ends the search when a cell never comes within reach; the caller's tap on it then has to fail.
constexpr int kMostDrags = 20;
constexpr float kDragLength = 400;
constexpr double kGlideSeconds = 2;
constexpr std::array kChannels{"Standard", "HighLimit", "VIP", "VVIP"};

}  // namespace

void SlotTour::EnterMachine(SLOT_GAME_ID game, int channel) {
    ChooseMachine(game);
    TapChannel(channel);
    WaitForMachine();
}

// Drags the list towards the cell until it can be tapped. The cell's position is read anew before
// each drag, so one that has slid past is brought back from the other side.
std::string SlotTour::ScrollToMachine(SLOT_GAME_ID game) {
    if (!IsShown("WINDOW_SLOTS")) Tap("WINDOW_Lobby/.../BtnSlot");
    const Handle<Node> list = WaitUntilShown("WINDOW_SLOTS/Scroll View");
    const std::string name = Format("SlotItem_{0}", static_cast<int>(game));
    const std::string cell = "WINDOW_SLOTS/Scroll View/" + name;
    for (int drags = 0; drags < kMostDrags && !CanTap(cell); ++drags) {
        const bool liesRight = list->Get(name)->position().x > 0;
        Drag("WINDOW_SLOTS/Backdrop", {liesRight ? -kDragLength : kDragLength, 0});
        // Lets the list come to rest, or the next check would read a position that is still
        // changing.
        Wait(kGlideSeconds);
    }
    return cell;
}

void SlotTour::ChooseMachine(SLOT_GAME_ID game) {
    const std::string cell = ScrollToMachine(game);
    // A machine that is not downloaded takes two taps: this one starts the download, and the one
    // after it opens the channels.
    if (IsShown(cell + "/BtnDownload")) {
        Tap(cell);
        WaitUntilGone(cell + "/Download", kLoadingLimit);
    }
    Tap(cell);
    WaitUntilShown("WINDOW_Channel");
}

void SlotTour::TapChannel(int channel) {
    // Channels count from 1, so 1 is "Standard" and 4 is "VVIP"; `at` throws for any other number.
    Tap(Format("Bg/Channel/{0}", kChannels.at(channel - 1)));
}

void SlotTour::WaitForMachine() {
    WaitFor(
        "the machine", [] { return Room() && Room()->_slot && !MainScene::instance()->IsLoading(); },
        kLoadingLimit);
    const EnterSlotRoomAck& entry = *DB::Packet().enterSlotRoomAck.value();
    const RESULT_SLOT_REEL& last = entry.m_ResultSlotReel;
    // Only a fresh entry is sure to come to rest. With free spins left or a choice of them
    // pending, the round goes on, and waiting for idle here could use up the limit.
    if (entry.m_byState == 0 && last.m_sFreeSpinCount == 0 && !last.m_bIsSelectFreeSpin)
        WaitFor("the room's first wait", IsIdle);
    if (Room()->_slot->SocialFreeSpinSlot && IsShown(kBox)) Tap(kBoxRight);
}

void SlotTour::ReturnToMachine() {
    Tap(kGuestButton);
    WaitForMachine();
}

void SlotTour::AskToLeave() {
    Tap("WINDOW_UI/Btn_Lobby");
}

void SlotTour::LeaveMachine() {
    AskToLeave();
    WaitForLobby(kCycleLimit);
}

void SlotTour::Spin() {
    WaitFor("the room to wait for input", IsIdle);
    Tap(kSpinButton);
    // Without this, a `WaitUntilIdle` right after the tap could see the idle state from before the
    // spin and return at once.
    WaitFor("the spin to start", [] { return !IsIdle(); });
    // In a social room that press has started endless spins.
    if (Room()->_slot->SocialFreeSpinSlot) Room()->OnClickAutoSpinForceStop();
}

void SlotTour::StartAutoSpins(std::string_view choice) {
    Hold(kSpinButton, 1.5);
    Tap(fmt::format("{}/{}", kAutoList, choice));
}

void SlotTour::QueueSpins(int count, const standin::SpinWish& wish) {
    for (int i = 0; i < count; ++i) servers.NextSpin(wish);
}

int SlotTour::SpinCount() {
    return servers.Count<SpinReelReq>();
}

// The count rises when the servers receive the request, which is before the game has the reply, so
// the result is waited for as well.
void SlotTour::WaitForSpins(int count) {
    WaitFor(
        "the spin's result", [&] { return SpinCount() >= count && Room()->_resultSlotReel; }, kCycleLimit);
}

void SlotTour::Play(standin::SpinWish wish) {
    // Queued before the tap, so that the wish is there when the request reaches the servers.
    servers.NextSpin(std::move(wish));
    Spin();
    WaitUntilIdle();
}

int SlotTour::SeatsCoveredBy(std::string_view path) {
    const Rect area = AreaOf(path);
    int covered = 0;
    for (int seat = 1; seat <= 7; ++seat) {
        const std::string name = Format("WINDOW_GAMEUI/.../Character_0{0}", seat);
        // A hidden seat counts as not covered, and its area is not asked for.
        covered += IsShown(name) && !area.Intersection(AreaOf(name)).isEmpty();
    }
    return covered;
}

// False without a room too, so it can be called while a room is still loading.
bool SlotTour::IsIdle() {
    return Room() && Room()->isWaitInput();
}

void SlotTour::WaitUntilIdle(double limit) {
    WaitFor("the room to wait for input", IsIdle, limit);
    // The room accepts input before the balance has finished counting up, and `ShownBalance`
    // compares the final text.
    Wait(kCountingSeconds);
}

// Compares the top bar's text with the game's own balance and returns the latter, which
// `ExpectSettled` then holds against the servers'. Where there is no top bar, the text goes
// unchecked.
BigInteger SlotTour::ShownBalance() {
    const BigInteger balance = DB::Account().balance.value();
    if (const Handle<TopBarBase> bar = TopBarBase::Find()) {
        EXPECT_EQ(bar->money->text(),
                  Utils::GetMoneyStringWithColor(bar->money, balance, INCREASETYPE::CHIP_TOPBAR));
    }
    return balance;
}

std::vector<SlotTour::ShownResult> SlotTour::ShownResults() {
    const Handle<SlotBase> main = Room()->_slot;
    const auto& results = Room()->_resultSlotReelList;
    // The last spin was split until the next one starts, even once the free spins that split it are over.
    if (results.empty()) return {{main, Room()->_resultSlotReel}};
    std::vector<ShownResult> shown;
    for (const Handle<SlotBase>& mini : main->node()->GetComponentsInChildren<SlotBase>(Search::All)) {
        // Results go to the mini machines in the order in which the search finds them. The search
        // also finds the main machine, which is skipped, and machines beyond the number of results
        // are left out.
        if (mini != main && shown.size() < results.size()) shown.push_back({mini, results[shown.size()]});
    }
    return shown;
}

std::vector<uint8_t> SlotTour::ShownKeys(Handle<SlotBase> machine) {
    if (!machine) machine = ShownResults().back().machine;
    std::vector<uint8_t> keys;
    for (const Ref<ReelBase>& reel : machine->reels) {
        // Rows count from 1 here, and the keys lie reel after reel: with three rows, the second
        // reel has places 3 to 5.
        for (int row = 1; row <= machine->PaylineSymbolCount; ++row)
            keys.push_back(reel->GetSymbol(row)->keyOfCurrentView());
    }
    return keys;
}

void SlotTour::ExpectSettled() {
    EXPECT_EQ(ShownBalance(), servers.Balance());
    ExpectReelsShowTheResult();
}

void SlotTour::ExpectReelsShowTheResult() {
    for (const auto& [machine, result] : ShownResults()) {
        const int rows = machine->PaylineSymbolCount;
        // Copies, because the allowed differences below are evened out in them before the
        // comparison.
        SymbolKeys shown = ShownKeys(machine);
        SymbolKeys expected = result->m_SymbolList;
        // Medusa Queen's tall board makes way for the normal one once its free games or rising spin are over.
        if (Room()->slotGameId() == SLOT_GAME_ID::MEDUSA_QUEEN && shown.size() < expected.size()) continue;
        // The cabaret's jewels of less than 8 bets show in gold, under a key of their own.
        if (Room()->slotGameId() == SLOT_GAME_ID::CABARET_CASH)
            std::ranges::replace(shown, RidodirAdirRules::KEY_BUCKS2, RidodirAdirRules::KEY_BUCKS1);
        const auto all = [](std::span<const uint8_t> keys, uint8_t key) {
            return std::ranges::count(keys, key) == std::ssize(keys);
        };
        // Goes reel by reel, as far as both lists have a whole one: 15 keys in 3 rows give tops 0,
        // 3, 6, 9 and 12. Lists of different length still fail in the comparison at the end.
        for (size_t top = 0; top + rows <= expected.size() && top + rows <= shown.size(); top += rows) {
            // The spans look into the two lists, so writing to `reel` changes `expected`.
            const std::span reel(expected.begin() + top, rows);
            const std::span shownReel(shown.begin() + top, rows);
            // What stands beside an expanding wild is the machine's choice, and one that grows from a reel of
            // wilds stands over it.
            const bool grown = machine->EXWILD() != 0 &&
                               std::ranges::count(shownReel, machine->EXWILD()) > 0 &&
                               all(reel, machine->WILD());
            if (std::ranges::count(reel, machine->EXWILD()) > 0 || grown) {
                // The wild itself stands where the server put it, or has grown into a reel of wilds.
                for (size_t row = 0; row < reel.size(); ++row) {
                    const bool isWild =
                        shownReel[row] == machine->EXWILD() || shownReel[row] == machine->WILD();
                    // With X as the expanding wild, an expected 5 X 7 becomes the shown 3 X 4 and
                    // passes. If 3 4 X is shown, the middle X stays, as no wild stands there, and
                    // the comparison fails.
                    if (reel[row] != machine->EXWILD() || isWild) reel[row] = shownReel[row];
                }
            }
            // Black Knight's free spins show a reel of three single knights (2) as its long knight (1).
            if (Room()->slotGameId() == SLOT_GAME_ID::BLAK_KNIGHT && all(reel, 2) && all(shownReel, 1))
                std::ranges::copy(shownReel, reel.begin());
        }
        EXPECT_EQ(shown, expected);
    }
}

std::vector<Vector2> SlotTour::OnEachSegment(int count, float first, float step, float radius) {
    std::vector<Vector2> points;
    for (int segment = 0; segment < count; ++segment) {
        // Sine gives x and cosine gives y, so 0 degrees is the top and 90 the right: four segments
        // from 0 in steps of 90 at radius 100 lie at about (0, 100), (100, 0), (0, -100) and
        // (-100, 0).
        const float angle = (first + step * static_cast<float>(segment)) * std::numbers::pi_v<float> / 180;
        points.push_back(Vector2{std::sin(angle), std::cos(angle)} * radius);
    }
    return points;
}

int SlotTour::PaleGoldOnWheel(const Handle<Node>& face, std::span<const Vector2> points, int inSight) {
    constexpr int kAround = 4;
    const Image picture = TakePicture();
    const Handle<Camera> camera = GUIController::instance()->camera;
    int pale = 0, shown = 0;
    for (const Vector2& point : points) {
        const Vector3 seen = camera->WorldToScreenPoint(face->TransformPoint({point.x, point.y, 0}));
        // Screen heights count from the bottom and picture rows from the top: in a picture 720
        // high, a height of 700 is row 20.
        const int column = static_cast<int>(seen.x), row = picture.height() - static_cast<int>(seen.y);
        // Leaves out a point whose square of 9 by 9 pixels would reach beyond the picture, even if
        // the point itself is inside.
        if (row < kAround || row >= picture.height() - kAround || column < kAround ||
            column >= picture.width() - kAround)
            continue;
        ++shown;
        // Squares of points that lie close together overlap, and a pixel in both counts twice.
        for (int y = row - kAround; y <= row + kAround; ++y) {
            for (int x = column - kAround; x <= column + kAround; ++x) {
                const Color pixel = picture.GetPixel(x, y);
                // The upper limit on blue leaves out white, and the lower one leaves out strong
                // yellow.
                pale += pixel.r > 0.9f && pixel.g > 0.82f && pixel.b > 0.5f && pixel.b < 0.8f;
            }
        }
    }
    // Too few points in sight would make a low count say little about the wheel. The failure is
    // recorded, and the count is still returned.
    EXPECT_GE(shown, inSight) << "too little of the wheel in sight";
    return pale;
}
