#include <iostream>

#include "flow/shell/main_scene.h"
#include "model/db/account.h"
#include "platform/core/incidents.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "soak/soak.h"
#include "ui/gui_controller.h"

namespace {

constexpr double kStallSeconds = 120;
// A room's buttons may go on working around a spin that has hung. Its longest honest waits are shorter.
constexpr double kHungSpinSeconds = 300;
constexpr double kSettlingSeconds = 20;

int ObjectsOf(const Node& root) {
    int count = 0;
    root.Visit(Search::All, [&](Node& node) { count += 1 + std::ssize(node.componentView()); });
    return count;
}

}  // namespace

Json SoakReport::ToJson() const {
    return Json::Object({{"spins", spins},
                         {"scene_changes", sceneChanges},
                         {"windows_seen", std::ssize(windowsSeen)},
                         {"faults", faults},
                         {"misses", misses},
                         {"stalls", stalls},
                         {"balance_mismatches", balanceMismatches},
                         {"live_object_growth", std::round(liveObjectGrowth * 10) / 10}});
}

void Soak::Complain(std::string_view what) {
    std::cerr << fmt::format("=== {} at {:.1f} s\n", what, Clock::time()) << DescribeSituation();
}

void Soak::Observe() {
    ObserveIncidents();
    ObserveScene();
    if (const auto gui = GUIController::instance()) {
        for (const Handle<WINDOWBase>& window : gui->openWindows()) {
            if (window) report.windowsSeen.insert(window->node()->name);
        }
    }
}

void Soak::ObserveIncidents() {
    for (const Incident& incident : Incidents::Take()) {
        ++(incident.kind == Incident::Kind::Fault ? report.faults : report.misses);
        if (complaints_.insert(incident.text).second) Complain(incident.text);
    }
}

void Soak::ObserveScene() {
    if (Scenes::active() != scene_) {
        report.sceneChanges += !scene_.empty();
        scene_ = Scenes::active();
        isCensusDue_ = scene_ == "LobbyScene" && ++lobbyVisits_ >= 2;
    }
    // As the loading screen goes, the visits are most alike.
    if (isCensusDue_ && IsInLobby()) TakeCensus();
}

void Soak::TakeCensus() {
    isCensusDue_ = false;
    Census census{{"", Object::liveCount()}};
    for (const Ref<Node>& root : World::rootView()) {
        for (const Handle<WINDOWBase>& window : root->GetComponentsInChildren<WINDOWBase>(Search::All)) {
            census[window->node()->name] = ObjectsOf(*window->node());
        }
    }
    if (!firstCensus_) firstCensus_ = census;

    // A window that is made once and kept for the run is no leak.
    int count = census[""];
    for (const auto& [window, objects] : census) count -= firstCensus_->contains(window) ? 0 : objects;
    report.liveObjectGrowth = 100.0 * count / firstCensus_->at("") - 100;
}

void Soak::WatchForStall(const std::vector<Spot>& spots) {
    const double now = Clock::time();
    report.spins = SpinCount();
    std::string situation = fmt::format("{} {}", scene_, report.spins);
    for (const Spot& spot : spots) situation += "\n  " + spot.node->path();
    if (std::exchange(situation_, situation) != situation) lastChange_ = now;

    const bool hasSpun = std::exchange(lastSpinCount_, report.spins) != report.spins;
    if (!Room() || IsIdle() || hasSpun) lastRoomProgress_ = now;

    if (now - lastChange_ < kStallSeconds && now - lastRoomProgress_ < kHungSpinSeconds) return;
    ++report.stalls;
    Complain("A stall, with these to tap in " + situation + "\n");
}

bool Soak::IsAtRest() {
    if (MainScene::instance()->IsLoading() || IsShown(kBox)) return false;
    return (IsInLobby() || IsIdle()) && !GUIController::instance()->GetFinalWindow();
}

bool Soak::AgreesWithLedger() {
    const auto& shown = DB::Account();
    standin::Account* booked = servers.casino().accounts.Find(shown.usn.value());
    return booked && shown.balance.value() == booked->Balance(standin::Currency::Chips) &&
           shown.gem.value() == booked->Balance(standin::Currency::Gems);
}

void Soak::Rest() {
    for (double waited = 0; waited < kSettlingSeconds; ++waited) {
        if (!IsAtRest() || AgreesWithLedger()) return;
        Idle(1);
    }
    ++report.balanceMismatches;
    Complain(fmt::format("{} chips and {} gems against the ledger's {} and {}",
                         DB::Account().balance.value().ToString(), DB::Account().gem.value().ToString(),
                         servers.Balance().ToString(), servers.Balance(standin::Currency::Gems).ToString()));
    // What was booked last is where to look first.
    const std::vector<standin::LedgerEntry> ledger =
        servers.casino().accounts.Find(DB::Account().usn.value())->Ledger();
    for (auto entry = ledger.size() > 8 ? ledger.end() - 8 : ledger.begin(); entry != ledger.end(); ++entry)
        std::cerr << fmt::format("  booked {} {} for {}\n", entry->amount.ToString(),
                                 EnumName(entry->currency), entry->reason);
}
