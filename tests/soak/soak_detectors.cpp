#include <iostream>

#include "avatar/character_renderer.h"
#include "flow/shell/main_scene.h"
#include "model/db/account.h"
#include "net/game/baccarat.h"
#include "net/game/blackjack_table.h"
#include "platform/assets/content_pack.h"
#include "platform/assets/sprite_atlas.h"
#include "platform/core/incidents.h"
#include "platform/core/names.h"
#include "platform/core/text.h"
#include "platform/device/desktop/desktop_store.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "soak/soak.h"
#include "standin/shop/purchases.h"
#include "ui/gui_controller.h"
#include "ui/sprite_load_helper.h"

namespace {

// A room's buttons may go on working around a spin that has hung. Its longest honest waits are shorter.
constexpr double kHungSpinSeconds = 300;
constexpr double kSettlingSeconds = 20;
constexpr double kGrowthLimit = 10;

void Add(std::map<std::string, int>& count, const Object& object) {
    ++count[TypeName(typeid(object))];
}

int Total(const std::map<std::string, int>& count) {
    int total = 0;
    for (const auto& [type, number] : count) total += number;
    return total;
}

// An asset with what it is made of: an atlas's sprites, a sprite's texture.
void AddHeld(std::set<const Object*>& held, const Asset* asset) {
    if (!asset || !held.insert(asset).second) return;
    if (const auto atlas = dynamic_cast<const SpriteAtlas*>(asset)) {
        for (const Ref<Sprite>& sprite : atlas->sprites) AddHeld(held, sprite.get());
    } else if (const auto sprite = dynamic_cast<const Sprite*>(asset)) {
        AddHeld(held, sprite->texture.get());
    }
}

// The windows seen of an area, by a word that their names hold.
int CountWindows(const std::set<std::string>& windows, std::initializer_list<std::string_view> words) {
    return static_cast<int>(std::ranges::count_if(windows, [&](const std::string& window) {
        const std::string name = ToLower(window);
        return std::ranges::any_of(
            words, [&](std::string_view word) { return name.find(word) != std::string::npos; });
    }));
}

}  // namespace

Json SoakReport::ToJson() const {
    Json machines = Json::Object();
    for (const auto& [game, spinsInIt] : machineSpins) machines.Set(std::to_string(game), spinsInIt);
    Json windows = Json::Array();
    for (const std::string& window : windowsSeen) windows.Add(window);
    const Json bought = Json::Object({{"begun", purchases.begun},
                                      {"paid", purchases.paid},
                                      {"withheld", purchases.withheld},
                                      {"failed", purchases.failed},
                                      {"cancelled", purchases.cancelled},
                                      {"credited", purchases.credited},
                                      {"unconfirmed", purchases.unconfirmed},
                                      {"unconfirmed_credited", purchases.unconfirmedCredited}});
    return Json::Object({{"spins", spins},
                         {"machines_entered", std::ssize(machineSpins)},
                         {"machine_spins", std::move(machines)},
                         {"baccarat_rounds", baccaratRounds},
                         {"blackjack_rounds", blackjackRounds},
                         {"scene_changes", sceneChanges},
                         {"starts", starts},
                         {"purchases", bought},
                         {"mails_sent", mailsSent},
                         {"friend_requests", friendRequests},
                         {"clan_requests", clanRequests},
                         {"windows_seen", std::ssize(windowsSeen)},
                         {"mail_windows", CountWindows(windowsSeen, {"inbox", "mail"})},
                         {"friend_windows", CountWindows(windowsSeen, {"friend", "buddy"})},
                         {"clan_windows", CountWindows(windowsSeen, {"clan", "guild"})},
                         {"windows", std::move(windows)},
                         {"faults", faults},
                         {"misses", misses},
                         {"stalls", stalls},
                         {"balance_mismatches", balanceMismatches},
                         {"purchase_mismatches", purchaseMismatches},
                         {"live_object_growth", std::round(liveObjectGrowth * 10) / 10}});
}

bool SoakReport::HasPlayed(Game game) const {
    switch (game) {
        case Game::Machines: return spins > 0;
        case Game::Baccarat: return baccaratRounds > 0;
        case Game::Blackjack: return blackjackRounds > 0;
    }
    return false;
}

bool SoakReport::HasPlayedEveryGame() const {
    return HasPlayed(Game::Machines) && HasPlayed(Game::Baccarat) && HasPlayed(Game::Blackjack);
}

// The growth is the last run's own, and the purchases credited are counted from the servers' books at the
// end.
void SoakReport::Add(const Json& earlier) {
    spins += earlier.at("spins").AsInt();
    for (const auto& [game, spinsInIt] : earlier.at("machine_spins").members())
        machineSpins[std::stoi(game)] += spinsInIt.AsInt();
    baccaratRounds += earlier.at("baccarat_rounds").AsInt();
    blackjackRounds += earlier.at("blackjack_rounds").AsInt();
    sceneChanges += earlier.at("scene_changes").AsInt();
    starts += earlier.at("starts").AsInt();
    const Json& bought = earlier.at("purchases");
    purchases.begun += bought.at("begun").AsInt();
    purchases.paid += bought.at("paid").AsInt();
    purchases.withheld += bought.at("withheld").AsInt();
    purchases.failed += bought.at("failed").AsInt();
    purchases.cancelled += bought.at("cancelled").AsInt();
    mailsSent += earlier.at("mails_sent").AsInt();
    friendRequests += earlier.at("friend_requests").AsInt();
    clanRequests += earlier.at("clan_requests").AsInt();
    for (const Json& window : earlier.at("windows").items()) windowsSeen.insert(window.AsString());
    faults += earlier.at("faults").AsInt();
    misses += earlier.at("misses").AsInt();
    stalls += earlier.at("stalls").AsInt();
    balanceMismatches += earlier.at("balance_mismatches").AsInt();
    purchaseMismatches += earlier.at("purchase_mismatches").AsInt();
}

void Soak::Complain(std::string_view what) {
    std::cerr << fmt::format("=== {} at {:.1f} s\n", what, Clock::time()) << DescribeSituation();
}

void Soak::Observe() {
    ObserveIncidents();
    ObserveScene();
    ObserveMachine();
    ObservePurchase();
    if (const auto gui = GUIController::instance()) {
        for (const Handle<WINDOWBase>& window : gui->openWindows()) {
            if (!window) continue;
            const std::string& name = window->node()->name;
            report.windowsSeen.insert(name.substr(0, name.find("(Clone)")));
        }
    }
}

void Soak::ObservePurchase() {
    const DesktopStore& store = DesktopStore::Instance();
    if (const int sheets = store.sheetCount(); sheets != sheetsSeen_) {
        report.purchases.begun += sheets - sheetsSeen_;
        sheetsSeen_ = sheets;
        ChooseStoreAnswer();
    }
    using enum DesktopStore::Answer::Kind;
    const DesktopStore::Answer::Kind kind = store.usual.kind;
    const bool wasOpen = std::exchange(isSheetOpen_, store.isSheetOpen());
    if (wasOpen && !isSheetOpen_) {
        if (!hasPressedBuy_) {
            ++report.purchases.cancelled;
        } else if (kind == Fail) {
            ++report.purchases.failed;
        } else {
            isPaymentDue_ = true;
            if (kind == Withhold) withheldAt_ = Clock::time();
        }
    }
    // What the store's server took, as it takes it: a payment that then goes astray on its way back is paid
    // all the same. The answer stays the one paid with until the payment has come back, as no sheet opens
    // before.
    if (!isPaymentDue_) return;
    const int taken = servers.CountWeb(kStorePayments);
    const int newly = taken - std::exchange(paymentsTaken_, taken);
    (kind == Withhold ? report.purchases.withheld : report.purchases.paid) += newly;
    if (newly > 0 || !store.isPaying()) isPaymentDue_ = false;
}

void Soak::CheckPurchases() {
    const std::vector<std::string>& credited = servers.player().State<standin::Purchases>().orders;
    const std::vector<StorePurchase> unconfirmed = DesktopStore::Instance().Unconfirmed();
    SoakReport::Purchases& purchases = report.purchases;
    purchases.credited = static_cast<int>(std::ssize(credited));
    purchases.unconfirmed = static_cast<int>(std::ssize(unconfirmed));
    // Its verdict lost, a purchase that was credited stays unconfirmed, and the servers answer the next
    // start's delivery that it was credited: it is counted once.
    purchases.unconfirmedCredited =
        static_cast<int>(std::ranges::count_if(unconfirmed, [&](const StorePurchase& purchase) {
            return std::ranges::find(credited, purchase.transactionId) != credited.end();
        }));
    const int taken = purchases.paid + purchases.withheld;
    const int accounted = purchases.credited + purchases.unconfirmed - purchases.unconfirmedCredited;
    if (taken == accounted) return;
    ++report.purchaseMismatches;
    std::string kept;
    for (const StorePurchase& purchase : unconfirmed)
        kept += fmt::format(" {} ({})", purchase.transactionId, purchase.productId);
    Complain(
        fmt::format("The store took {} payments ({} delivered at once, {} withheld until the next "
                    "start), but the servers credited {} orders and the store keeps {} unconfirmed, {} of "
                    "them credited:{}\n  credited: {}\n",
                    taken, purchases.paid, purchases.withheld, purchases.credited, purchases.unconfirmed,
                    purchases.unconfirmedCredited, kept, fmt::join(credited, " ")));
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

// A spin is the room's in which it was asked for, also when the room has gone by the time it is seen.
void Soak::ObserveMachine() {
    if (const Handle<SlotController> room = Room(); room && room != room_) {
        room_ = room;
        game_ = static_cast<int>(room->slotGameId());
        report.machineSpins.try_emplace(*game_);
        spinsAtEntry_ = SpinCount();
        RememberEntry();
    }
    const int spins = SpinCount();
    if (game_) report.machineSpins[*game_] += spins - spinsCounted_;
    spinsCounted_ = spins;
    report.spins = earlierSpins_ + spins;
}

void Soak::ObserveRoundSettled(const QZPacketBase& message) {
    const auto settles = [this](const std::vector<GAME_RESULT_USER_INFO>& results) {
        return std::ranges::find(results, servers.playerUsn, &GAME_RESULT_USER_INFO::m_usn) != results.end();
    };
    if (const auto baccarat = dynamic_cast<const BaccaratGameResultBr*>(&message)) {
        report.baccaratRounds += settles(baccarat->m_ResultUserInfo);
    } else if (const auto blackjack = dynamic_cast<const ResultBJBr*>(&message)) {
        report.blackjackRounds += settles(blackjack->m_ResultUserInfo);
    }
}

// The caches that are kept for the run by design, each with a bound: the sprites of the atlases asked for,
// one for each key; the portraits of the looks seen, up to a number; and what a pack that was loaded already
// at the first census has decoded, such as the avatar's atlases once the first figure is dressed, at most one
// of each of its assets.
Soak::Count Soak::Cached() const {
    std::set<const Object*> held;
    for (const Ref<Asset>& asset : UI::SpriteLoadHelper::KeptAssets()) AddHeld(held, asset.get());
    Object::VisitLive([&](const Object& object) {
        const auto pack = dynamic_cast<const ContentPack*>(&object);
        if (!pack || (firstCensus_ && !firstCensus_->packs.contains(pack->name()))) return;
        for (const Ref<Asset>& asset : pack->keptAssets()) AddHeld(held, asset.get());
    });
    Count count;
    for (const Object* object : held) Add(count, *object);
    if (const auto renderer = CharacterRenderer::instance())
        count["RenderTexture"] += renderer->cachedThumbnailCount();
    return count;
}

void Soak::TakeCensus() {
    isCensusDue_ = false;
    Census census{.cached = Cached()};
    Object::VisitLive([&](const Object& object) {
        Add(census.objects, object);
        if (const auto pack = dynamic_cast<const ContentPack*>(&object)) census.packs.insert(pack->name());
    });
    for (const Ref<Node>& root : World::rootView()) {
        for (const Handle<WINDOWBase>& window : root->GetComponentsInChildren<WINDOWBase>(Search::All)) {
            Count& count = census.windows[window->node()->name];
            window->node()->Visit(Search::All, [&](Node& node) {
                Add(count, node);
                for (const Ref<Component>& component : node.componentView()) Add(count, *component);
            });
        }
    }
    if (!firstCensus_) firstCensus_ = census;
    lastCensus_ = std::move(census);
    report.liveObjectGrowth = 100.0 * Total(Growth()) / Total(firstCensus_->objects);
}

Soak::Count Soak::Growth() const {
    Count growth = lastCensus_.objects;
    const auto subtract = [&](const Count& count) {
        for (const auto& [type, number] : count) growth[type] -= number;
    };
    subtract(firstCensus_->objects);
    // A window that is made once and kept for the run is no leak, and neither is what fills a kept cache.
    for (const auto& [window, objects] : lastCensus_.windows)
        if (!firstCensus_->windows.contains(window)) subtract(objects);
    subtract(lastCensus_.cached);
    for (const auto& [type, number] : firstCensus_->cached) growth[type] += number;
    std::erase_if(growth, [](const auto& entry) { return entry.second == 0; });
    return growth;
}

void Soak::DescribeGrowth() const {
    if (report.liveObjectGrowth < kGrowthLimit) return;
    std::vector<std::pair<int, std::string>> grown;
    for (const auto& [type, number] : Growth()) grown.emplace_back(number, type);
    std::ranges::sort(grown, std::greater());
    std::cerr << fmt::format(
        "=== {:.1f} % more live objects than at the second visit to the lobby, by class:\n",
        report.liveObjectGrowth);
    for (const auto& [number, type] : grown) std::cerr << fmt::format("  {:+5} {}\n", number, type);
}

void Soak::WatchForStall(const std::vector<Spot>& spots) {
    const double now = Clock::time();
    // A chain of windows may offer the same taps for minutes, each moving the account on: the levels of a
    // big level-up are collected one by one, at a table as much as in a machine.
    std::string situation =
        fmt::format("{} after {} spins, holding {} chips and {} gems", scene_, report.spins,
                    DB::Account().balance.value().ToString(), DB::Account().gem.value().ToString());
    for (const Spot& spot : spots) situation += "\n  " + spot.node->path();
    if (std::exchange(situation_, situation) != situation) lastChange_ = now;

    const bool hasSpun = std::exchange(lastSpinCount_, report.spins) != report.spins;
    if (!Room() || IsIdle() || hasSpun) lastRoomProgress_ = now;

    if (now - lastChange_ < kStallSeconds && now - lastRoomProgress_ < kHungSpinSeconds) return;
    ++report.stalls;
    Complain("A stall, with these to tap in " + situation + "\n");
}

// A purchase's result is no window that the back key closes, and it credits the purchase only at its OK.
bool Soak::IsAtRest() {
    if (MainScene::instance()->IsLoading() || IsShown(kBox)) return false;
    const auto gui = GUIController::instance();
    return (IsInLobby() || IsIdle()) && !gui->GetFinalWindow() && !gui->GetWindow(WINDOW_KEY::successbuy);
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
