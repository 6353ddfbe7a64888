#include <ranges>

#include "flow/shell/main_scene.h"
#include "framework/utils/bets.h"
#include "lobby/slot_play_counter.h"
#include "model/db/lobby.h"
#include "model/define/const_value.h"
#include "model/tables/slot_records.h"
#include "net/game/rooms.h"
#include "net/game/session.h"
#include "net/game/slot.h"
#include "net/lobby/clan.h"
#include "net/lobby/clan_members.h"
#include "net/lobby/friends.h"
#include "net/lobby/inbox.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/lobby/slots.h"
#include "net/records/friend_records.h"
#include "platform/core/text.h"
#include "platform/device/desktop/desktop_store.h"
#include "platform/io/files.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/physics.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_drag_scroll_view.h"
#include "platform/widgets/ux_input.h"
#include "platform/widgets/ux_scroll_view.h"
#include "platform/widgets/ux_toggle.h"
#include "soak/soak.h"
#include "social/inbox/window_inbox_write.h"
#include "standin/account/bots.h"
#include "standin/account/tutorials.h"
#include "standin/shop/purchases.h"
#include "standin/slot/tournament_schedule.h"
#include "standin/social/friend_graph.h"
#include "ui/gui_controller.h"

namespace {

constexpr float kSecondsBetweenTroubles = 240;
constexpr std::string_view kSheetBuy = "Store Sheet/Sheet/Buy";
// A long soak is played in three runs of the game, a short one in two; each earlier run is a share of the
// whole.
constexpr double kSecondsForTwoRestarts = 30 * 60;
constexpr float kShortestRun = 0.1f;
constexpr float kLongestRun = 0.25f;
constexpr std::string_view kHandOver = "soak.json";
constexpr double kPatienceWithAPurchase = 60;
// The bot who is a veteran's friend, and the status of friends on both sides.
constexpr int kFriendBot = 4;
constexpr int kFriendsStatus = 3;
constexpr float kSecondsBetweenRests = 60;
// A flick along a list, in design pixels, from a short push to a page, and how far the list must be able to
// go on for it.
constexpr float kShortestScroll = 300;
constexpr float kLongestScroll = 1000;
constexpr float kScrollRoom = 20;
constexpr float kScreenMargin = 10;
// How much more readily a game's button in a list of games is tapped than anything else: games are what the
// player came for. A button that features one game apart from the list draws it as anything else does.
constexpr float kGameInterest = 2;
// Where a player heads before anything else when it is shown, and how often: from the lobby most often for
// the list of every machine, now and then for a card table (baccarat's button draws the player as a game's
// button does already), and now and then for the mail, the friends or the clan; at a card table, while the
// chips are out, for the chips and the cloth; for the blackjack table's deal and decisions; for the store
// sheet's Buy that the player asked for; and in the mail for writing one, its receiver, its text and its
// send.
struct Heading {
    std::string_view path;
    float chance;
    // Where the table's camera shows the cloth and cards, they count as part of the place.
    bool hasCloth = false;
};
constexpr Heading kHeadings[] = {
    {"Store Sheet/Sheet/Buy", 0.6f},
    {"WINDOW_FollowingList", 0.6f},
    {"WINDOW_InboxWrite", 0.5f},
    {"WINDOW_InboxList/Bg/BtnSend", 0.3f},
    {"WINDOW_GAMEUI/Btn_Play_P/Btn_Play", 0.6f},
    {"WINDOW_GAMEUI/Betting4Chips", 0.5f, true},
    {"WINDOW_Betting5Chips", 0.5f, true},
    {"WINDOW_Lobby/Games/Slot/BtnSlot", 0.25f},
    {"WINDOW_Lobby/Games/TableGame/BlackJack", 0.15f},
    {"WINDOW_Lobby/Games/TableGame/Baccarat", 0.1f},
    {"WINDOW_Lobby/Bottom/InBox", 0.03f},
    {"WINDOW_Lobby/LeftMine/BtnFriends", 0.03f},
    {"WINDOW_Lobby/Bottom/Guild", 0.03f},
};
// A kind of game that the player has not yet played in the soak draws it, when nothing above has, as a person
// tries each game that the casino offers: from the lobby to its button, in the picker of its rooms to a room,
// and in the list of baccarat rooms to one of them.
struct WayToAGame {
    SoakReport::Game game;
    std::string_view path;
    // Shown where the way is to be taken; the place itself when none.
    std::string_view sign = {};
};
constexpr std::string_view kChannels = "WINDOW_Channel/Bg/Channel";
constexpr WayToAGame kWaysToGames[] = {
    {SoakReport::Game::Machines, "WINDOW_Lobby/Games/Slot/BtnSlot"},
    {SoakReport::Game::Machines, kChannels, "WINDOW_Channel/Bg/Channel/LabelSlot"},
    {SoakReport::Game::Baccarat, "WINDOW_Lobby/Games/TableGame/Baccarat"},
    {SoakReport::Game::Baccarat, kChannels, "WINDOW_Channel/Bg/Channel/LabelBacarrat"},
    {SoakReport::Game::Baccarat, "WINDOW_Baccarat/Scroll View"},
    {SoakReport::Game::Blackjack, "WINDOW_Lobby/Games/TableGame/BlackJack"},
    {SoakReport::Game::Blackjack, kChannels, "WINDOW_Channel/Bg/Channel/LabelBlackjack"},
};
constexpr float kUnplayedGameChance = 0.5f;
// So too, until they have, a player goes to write a mail, from the lobby through the mail to its writing, and
// to ask a clan to take them; who found no friend to write to lets the mail be for a while.
constexpr std::string_view kWaysToMail[] = {"WINDOW_Lobby/Bottom/InBox", "WINDOW_InboxList/Bg/BtnSend"};
constexpr std::string_view kWayToClans = "WINDOW_Lobby/Bottom/Guild";
constexpr float kUndoneErrandChance = 0.3f;
constexpr double kMailGivenUpSeconds = 5 * 60;
// Once it has played the game that a scene holds, a player who has yet to try another now and then goes back
// to the lobby for it.
struct GameScene {
    std::string_view scene;
    SoakReport::Game game;
};
constexpr GameScene kGameScenes[] = {
    {"SlotBaseScene", SoakReport::Game::Machines},
    {"BlackjackScene", SoakReport::Game::Blackjack},
    {"BaccaratScene", SoakReport::Game::Baccarat},
    {"GameLobbyScene", SoakReport::Game::Baccarat},
};
// A person who has begun a mail mostly goes on with it, a step at a time, as the window shows what it lacks.
constexpr float kFinishingAMailChance = 0.8f;
constexpr std::string_view kMailWriting = "WINDOW_InboxWrite";
constexpr std::string_view kMailText = "WINDOW_InboxWrite/Bg/Contents";
constexpr std::string_view kMailReceiverButton = "WINDOW_InboxWrite/Bg/BtnFollow";
constexpr std::string_view kMailSend = "WINDOW_InboxWrite/Bg/BtnOK";
constexpr std::string_view kMailClose = "WINDOW_InboxWrite/Bg/BtnClose";
constexpr std::string_view kReceivers = "WINDOW_FollowingList";
constexpr std::string_view kReceiverCells = "WINDOW_FollowingList/Bg/Scroll View";
constexpr std::string_view kReceiverChosen = "WINDOW_FollowingList/Bg/BtnOK";
constexpr std::string_view kReceiversClose = "WINDOW_FollowingList/Bg/BtnCancel";
// Who opened the list of clans without a clan of their own came to join one: they mostly ask one that takes
// them.
constexpr std::string_view kClans = "WINDOW_JoinClan/Scroll View";
constexpr std::string_view kAskToJoin = "BtnJoin";
constexpr float kAskingToJoinChance = 0.5f;
constexpr std::string_view kBackToTheLobby = "WINDOW_UI/Btn_Lobby";
constexpr std::string_view kLobbyTournament = "WINDOW_Lobby/.../Slot_Tournament";
constexpr float kLeavingForAnotherGameChance = 0.02f;
// Who has spun a machine a while moves on to another now and then.
constexpr int kSpinsBeforeMovingOn = 20;
constexpr float kMovingOnChance = 0.05f;
// At a card table, while neither the chips nor the decisions are out, a person mostly watches the round.
constexpr std::string_view kCardTables[] = {"WINDOW_GAMEUI/InfoPlayer_P", "WINDOW_BaccaratUI"};
constexpr float kWatchingChance = 0.9f;
// So long without a change in what there is to tap, or in what the player holds, and a person turns
// elsewhere.
constexpr double kBoredomSeconds = 30;
// Kept from a machine's reels so long by the windows over them, such as the store and what it leads to, a
// person closes them to play on.
constexpr double kPatienceAwayFromTheReels = 150;
// How often a player who has scrolled a list goes on looking along it rather than elsewhere.
constexpr float kBrowsingChance = 0.6f;
// How long a person looks for a download that they asked for to begin, and watches it before giving up on it.
constexpr double kDownloadStartSeconds = 5;
constexpr double kDownloadPatience = 90;

const std::string kTypedTexts[] = {
    "Hello",
    "",
    " ",
    "[ff0000]red[-] [b]bold",
    "안녕하세요 😀",
    "{0} %s \\ \" & = /..",
    "12345678901234567890",
    std::string(300, 'W'),
};

template <class Request, class Reply>
void Refuse(TestServers& servers) {
    servers.Next<Request>().template Refuse<Reply>(1);
}

constexpr void (*kRefusals[])(TestServers&) = {
    Refuse<SpinReelReq, SpinReelAck>,
    Refuse<UpdateSlotBetInfoReq, UpdateSlotBetInfoAck>,
    Refuse<QuickEnterGameRoomReq, EnterSlotRoomAck>,
    Refuse<CLGSLoginReq, CLGSLoginAck>,
    Refuse<CLLSQuickEnterGameServerReq, CLLSQuickEnterGameServerAck>,
    Refuse<CLLSDailyGemRewardReq, CLLSDailyGemRewardAck>,
};

// The list that a drag on the node scrolls, if any.
Handle<UxScrollView> ListOf(Handle<Node> node) {
    for (Handle<Node> at = node; at; at = at->parent()) {
        const auto dragging = at->GetComponent<UxDragScrollView>();
        if (!dragging) continue;
        if (dragging->scrollView) return dragging->scrollView;
        for (Handle<Node> above = at->parent(); above; above = above->parent())
            if (const auto list = above->GetComponent<UxScrollView>()) return list;
        return nullptr;
    }
    return nullptr;
}

bool CanScroll(const UxScrollView& list, Vector2 by) {
    const Vector2 step = by * (kScrollRoom / by.length());
    return (step + list.ConstrainOffset(step)).length() >= kScrollRoom / 2;
}

const auto& AnyOf(RandomSource& random, const auto& list) {
    return list[random.Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace

int SoakSetting(const char* name, int usual) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : usual;
}

void Soak::Play(uint64_t seed, double seconds) {
    RandomSource plan;
    plan.Seed(seed);
    const int earlierRuns = seconds >= kSecondsForTwoRestarts ? 2 : 1;
    const double total = seconds;
    for (int run = 0; run < earlierRuns && report.stalls == 0; ++run) {
        const double length = total * plan.Range(kShortestRun, kLongestRun);
        const uint64_t runSeed = run == 0 ? seed : plan.NextBits();
        EarlierRun([&] {
            isStartAhead_ = true;
            Begin(runSeed, run == 0);
            PlayFor(length);
            End();
            Files::Write(dataFolder / kHandOver, HandOver().Dump());
        });
        const Json earlier = Json::Parse(Files::ReadText(dataFolder / kHandOver));
        TakeOver(earlier);
        seconds -= earlier.at("seconds").AsDouble();
    }
    if (report.stalls > 0) return;
    Begin(plan.NextBits(), false);
    PlayFor(seconds);
    End();
    CheckPurchases();
}

void Soak::End() {
    // Who has just paid waits for the store's answer before closing the game.
    for (double waited = 0; DesktopStore::Instance().isPaying() && waited < kPatienceWithAPurchase; ++waited)
        Idle(1);
    Rest();
    report.mailsSent += servers.Count<CLLSSendInboxReq>();
    report.friendRequests += servers.Count<CLLSApplyFriendReq>() + servers.Count<CLLSAcceptFriendReq>();
    report.clanRequests += servers.Count<CLLSGuildJoinReq>() + servers.Count<CLLSGuildCreateReq>();
    // The ledger books a purchase of chips and gems twice, the orders once.
    report.purchases.credited = std::ssize(servers.player().State<standin::Purchases>().orders);
}

// What the player remembers of the games comes along to the next start, with what the report has counted.
Json Soak::HandOver() const {
    const auto counts = [](const std::map<std::string, int>& count) {
        Json json = Json::Object();
        for (const auto& [path, number] : count) json.Set(path, number);
        return json;
    };
    return Json::Object({{"report", report.ToJson()},
                         {"taps", counts(tapCounts_)},
                         {"entries", counts(entries_)},
                         {"seconds", Clock::time() - startedAt_}});
}

void Soak::TakeOver(const Json& earlier) {
    report = {};
    report.Add(earlier.at("report"));
    report.purchases.credited = earlier.at("report").at("purchases").at("credited").AsInt();
    earlierSpins_ = report.spins;
    const auto read = [](const Json& json, std::map<std::string, int>& count) {
        count.clear();
        for (const auto& [path, number] : json.members()) count[path] = number.AsInt();
    };
    read(earlier.at("taps"), tapCounts_);
    read(earlier.at("entries"), entries_);
}

void Soak::Begin(uint64_t seed, bool isFirstStart) {
    random_.Seed(seed);
    Random::Pin(random_.NextBits());
    servers.casino().random.Seed(random_.NextBits());
    nextTrouble_ = kSecondsBetweenTroubles;
    nextRest_ = kSecondsBetweenRests;
    servers.onSendingToPlayer = [this](const QZPacketBase& message) { ObserveRoundSettled(message); };
    SteerByEnvironment(seed);
    ++report.starts;
    startedAt_ = Clock::time();
    paymentsTaken_ = servers.CountWeb(kStorePayments);
    // A veteran has made a friend, to whom mail can be written. The random player cannot follow the card
    // tables' lessons, so the new player has had them.
    if (isFirstStart) {
        const Player newcomer = NewPlayer().With<standin::Tutorials>([](standin::Tutorials& stages) {
            stages.blackjack = Common::TUTORIAL_MAX_STAGE_BLACKJACK;
            stages.baccarat = Common::TUTORIAL_MAX_STAGE_BACCARAT;
        });
        const Player veteran = Veteran().Then([](standin::Account& account) {
            standin::Relate(account, *standin::Bots(account.casino).at(kFriendBot), kFriendsStatus);
        });
        return LoginAs(seed % 2 == 1 ? newcomer : veteran);
    }
    // The game may remember who played last and log them in at once, and take them back into the game they
    // were playing.
    const auto isOpen = [] {
        const std::string scene = Scenes::active();
        return MainScene::instance() && scene != "MainScene" && scene != "IntroScene" &&
               !MainScene::instance()->IsLoading();
    };
    Launch();
    WaitFor("the login buttons or the game", [&] { return CanTap(kGuestButton) || isOpen(); }, kLoadingLimit);
    if (CanTap(kGuestButton)) Tap(kGuestButton);
    WaitFor("the game", isOpen, kLoadingLimit);
}

void Soak::SteerByEnvironment(uint64_t seed) {
    RandomSource steering(seed);
    const int period = SoakSetting("SOAK_TOURNAMENT_SECONDS", 0);
    if (period > 0) {
        // The results come some seconds after an end, and the next tournament starts half a minute after it.
        const int32_t now = servers.casino().now();
        servers.casino().State<standin::TournamentTimetable>() = {
            .firstStart = now + steering.Range(0, period) - period,
            .period = std::max(period, 60),
            .playSeconds = std::max(period, 60) - 30,
            .feverSeconds = std::max(period, 60) / 4};
    }
    tournamentPull_ = static_cast<float>(SoakSetting("SOAK_TOURNAMENT_PULL", 0)) / 100;
    const int slowest = SoakSetting("SOAK_DOWNLOAD_SECONDS", 0);
    if (period <= 0 && slowest <= 0) return;
    // When each pack of a machine's that is on its way arrives, held back where the environment asks for it.
    // The network outlives the test.
    struct Downloads {
        RandomSource delays;
        std::multiset<double> arrivals;
        int InFlight() {
            std::erase_if(arrivals, [](double arrival) { return arrival <= Clock::time(); });
            return static_cast<int>(arrivals.size());
        }
    };
    auto downloads = std::make_shared<Downloads>(Downloads{RandomSource(steering.NextBits()), {}});
    servers.network().webServer = [downloads, slowest,
                                   usual = servers.network().webServer](const standin::WebRequest& request) {
        auto outcome = usual(request);
        // A machine's own packs: those that every scene needs are fetched before the lobby shows.
        if (request.path.find("/ContentPacks/") != std::string::npos &&
            request.path.find("/slot/") != std::string::npos) {
            outcome.delay += downloads->delays.Range(0.f, static_cast<float>(slowest));
            downloads->arrivals.insert(Clock::time() + outcome.delay);
        }
        return outcome;
    };
    // What the run has met is told as it happens, for whoever hunts a fault that it brings out.
    servers.onSendingToPlayer = [this, downloads](const QZPacketBase& message) {
        ObserveRoundSettled(message);
        if (const auto next = dynamic_cast<const CLLSSlotTournamentIndexUpdateBR*>(&message))
            fmt::print(stderr,
                       "soak: at {:.1f} s the tournament moved to machine {} with {} packs downloading\n",
                       Clock::time(), next->m_nGameNo, downloads->InFlight());
    };
}

Soak::~Soak() {
    servers.onSendingToPlayer = nullptr;
    DesktopStore::Instance().usual = {};
}

void Soak::PlayFor(double seconds) {
    for (const double end = Clock::time() + seconds; Clock::time() < end && report.stalls == 0;) {
        // Kept waiting for a purchase that the store holds back, a person closes the game and comes back
        // later.
        if (withheldAt_ && Clock::time() > *withheldAt_ + kPatienceWithAPurchase && IsShown("LoadingCircle"))
            return;
        if (hasTroubles && Clock::time() >= nextTrouble_) {
            MakeTrouble();
            nextTrouble_ = Clock::time() + random_.Range(0.f, 2 * kSecondsBetweenTroubles);
        }
        if (Clock::time() >= nextRest_ && IsAtRest()) {
            Rest();
            nextRest_ = Clock::time() + kSecondsBetweenRests;
        }
        std::vector<Spot> spots = TappableSpots();
        const std::vector<Spot> cloth = SceneSpots();
        spots.insert(spots.end(), cloth.begin(), cloth.end());
        WatchForStall(spots);
        Act(spots, cloth);
        // Mostly at a person's pace, and sometimes into the middle of whatever the last tap began.
        Idle(random_.Value() < 0.25f ? random_.Range(0.f, 0.2f) : random_.Range(0.3f, 2.f));
    }
}

void Soak::PlayUntilAtRest(double limit) {
    for (const double end = Clock::time() + limit; !IsAtRest() && Clock::time() < end;) PlayFor(1);
}

void Soak::Act(const std::vector<Spot>& spots, const std::vector<Spot>& cloth) {
    if (FollowDownload(spots) || GoOnWithMail(spots) || AskToJoinAClan(spots)) return;
    const auto chance = [this](float share) { return random_.Value() < share; };
    const auto anywhere = [this] {
        return Vector2{random_.Range(0.f, Screen::kSize.x), random_.Range(0.f, Screen::kSize.y)};
    };
    const auto spin = std::ranges::find(spots, FindShown(kSpinButton), &Spot::node);
    const bool isTyping = Input::isEnteringText();
    if (Room() && Clock::time() - lastRoomProgress_ > kPatienceAwayFromTheReels && chance(0.3f)) {
        const auto close =
            std::ranges::find(spots, "BtnClose", [](const Spot& spot) { return spot.node->name; });
        if (close != spots.end()) return TapOn(*close);
    }
    // What the player is drawn to, or watches, has to show some change now and then.
    const bool isBored = Clock::time() - lastChange_ > kBoredomSeconds;
    if (isTyping && chance(0.7f)) {
        Type(AnyOf(random_, kTypedTexts));
        if (chance(0.7f)) PressKey(Key::Return);
    } else if (isTyping && chance(0.5f)) {
        // Done with it, a person leaves the field as a person does. The spots alone may not offer a way: a
        // field that covers the middle of its window hides the window from them, and is all there is to tap.
        if (chance(0.5f)) {
            PressBack();
        } else {
            PressAt(anywhere());
        }
    } else if (spin != spots.end() && IsIdle() && chance(0.6f)) {
        PressAt(spin->point);
    } else if (const std::vector<Spot> way = isBored ? std::vector<Spot>() : HeadingIn(spots, cloth);
               !way.empty()) {
        TapOn(Choose(way));
    } else if (!isBored && IsAtACardTable() && chance(kWatchingChance)) {
        Idle(random_.Range(0.5f, 3.f));
    } else if (const std::vector<Spot> cells = Browsed(spots); !cells.empty() && chance(kBrowsingChance)) {
        if (const Spot& cell = Choose(cells); !ScrollOn(cell, cells)) TapOn(cell);
    } else if (chance(0.06f)) {
        PressBack();
    } else if (chance(0.003f)) {
        LeaveFor(chance(0.1f) ? 700 : random_.Range(1.f, 90.f));
    } else if (chance(0.02f)) {
        Idle(random_.Range(5.f, 30.f));
    } else if (spots.empty() || chance(0.04f)) {
        PressAt(anywhere());
    } else if (const Spot& spot = Choose(spots); chance(0.08f)) {
        const Vector2 by{random_.Range(-400.f, 400.f), random_.Range(-300.f, 300.f)};
        Press(spot.point, spot.point + by, random_.Range(0.1f, 0.6f));
    } else if (chance(0.04f)) {
        Remember(spot);
        Press(spot.point, spot.point, 1.5);
    } else if (!ScrollOn(spot, spots)) {
        TapOn(spot);
    }
}

// Who writes a mail picks its receiver from the friends' list, writes a text of a length the mail takes, cut
// back when it grew too long, leaves the field and sends; who finds no friend in the list gives the mail up.
bool Soak::GoOnWithMail(const std::vector<Spot>& spots) {
    const Handle<Node> writing = FindShown(kMailWriting);
    if (!writing) {
        hasNoOneToWrite_ = false;
        return false;
    }
    if (IsShown(kBox) || IsShown("LoadingCircle") || random_.Value() >= kFinishingAMailChance) return false;
    const auto tap = [&](std::string_view path) {
        const Handle<Node> node = FindShown(path);
        const auto spot = node ? std::ranges::find(spots, node, &Spot::node) : spots.end();
        if (spot == spots.end()) return false;
        ++tapCounts_[node->path()];
        TapOn(*spot);
        return true;
    };
    if (const Handle<Node> receivers = FindShown(kReceivers)) {
        std::vector<Spot> cells;
        const Handle<Node> list = FindShown(kReceiverCells);
        std::ranges::copy_if(spots, std::back_inserter(cells),
                             [&](const Spot& spot) { return list && spot.node->IsInside(list); });
        const auto toggles = receivers->GetComponentsInChildren<UxToggle>();
        if (std::ranges::any_of(toggles, [](const Handle<UxToggle>& toggle) { return toggle->value(); }))
            return tap(kReceiverChosen);
        if (!cells.empty()) {
            TapOn(Choose(cells));
            return true;
        }
        hasNoOneToWrite_ = true;
        mailGivenUpAt_ = Clock::time();
        return tap(kReceiversClose);
    }
    const auto field = writing->Get<UxInput>("Bg/Contents");
    const int length = Utf16Length(field->value());
    const bool isTooLong = length >= Define::ConstValue::INPUT_FIELD_MAX_LENGTH;
    const bool isTooShort = length < WINDOW_InboxWrite::kMinLength;
    if (Input::isEnteringText()) {
        if (isTooLong) {
            for (int erased = random_.Range(1, length); erased > 0; --erased) PressKey(Key::Backspace);
            return true;
        }
        if (isTooShort) return false;
        PressBack();
        return true;
    }
    if (hasNoOneToWrite_) return tap(kMailClose);
    // The To line names the friend chosen, or no one.
    if (!DB::Lobby().inboxMailReceiver.value() && tap(kMailReceiverButton)) return true;
    if (isTooShort || isTooLong) return tap(kMailText);
    return tap(kMailSend);
}

// A clan that cannot take the player more shows its button greyed, with a caption such as one of a request
// pending.
bool Soak::AskToJoinAClan(const std::vector<Spot>& spots) {
    const Handle<Node> clans = FindShown(kClans);
    if (!clans || IsShown("LoadingCircle") || random_.Value() >= kAskingToJoinChance) return false;
    std::vector<Spot> asks;
    std::ranges::copy_if(spots, std::back_inserter(asks), [&](const Spot& spot) {
        return spot.node->name == kAskToJoin && spot.node->IsInside(clans) && !IsShownChild(spot.node, "DS");
    });
    if (asks.empty()) return false;
    TapOn(Choose(asks));
    return true;
}

// Nothing covers the table: a window on it, the store's sheet or a box is seen to first.
bool Soak::IsAtACardTable() {
    return std::ranges::any_of(kCardTables, [](std::string_view table) { return IsShown(table); }) &&
           !GUIController::instance()->GetFinalWindow() && !DesktopStore::Instance().isSheetOpen() &&
           !IsShown(kBox);
}

std::vector<Tour::Spot> Soak::HeadingIn(const std::vector<Spot>& spots, const std::vector<Spot>& cloth) {
    const auto wayIn = [&](std::string_view path, bool hasCloth) {
        std::vector<Spot> way;
        const Handle<Node> place = FindShown(path);
        if (!place) return way;
        std::ranges::copy_if(spots, std::back_inserter(way),
                             [&](const Spot& spot) { return spot.node->IsInside(place); });
        if (hasCloth) way.insert(way.end(), cloth.begin(), cloth.end());
        return way;
    };
    if (tournamentPull_ > 0) {
        std::vector<Spot> way = wayIn(kLobbyTournament, false);
        if (!way.empty() && random_.Value() < tournamentPull_) {
            fmt::print(stderr, "soak: at {:.1f} s the player heads for the tournament of machine {}\n",
                       Clock::time(),
                       SlotPlayCounter::instance().GetTournamentSlot()
                           ? SlotPlayCounter::instance().GetTournamentSlot()->slotNumber
                           : 0);
            return way;
        }
        way = Room() ? wayIn(kBackToTheLobby, false) : std::vector<Spot>();
        if (!way.empty() && random_.Value() < tournamentPull_ / 10) return way;
    }
    for (const auto& [path, share, hasCloth] : kHeadings) {
        std::vector<Spot> way = wayIn(path, hasCloth);
        if (!way.empty() && random_.Value() < share) return way;
    }
    for (const auto& [game, path, sign] : kWaysToGames) {
        if (report.HasPlayed(game) || (!sign.empty() && !FindShown(sign))) continue;
        std::vector<Spot> way = wayIn(path, false);
        if (!way.empty() && random_.Value() < kUnplayedGameChance) return way;
    }
    const bool hasMailed = report.mailsSent + servers.Count<CLLSSendInboxReq>() > 0;
    const bool hasAskedAClan =
        report.clanRequests + servers.Count<CLLSGuildJoinReq>() + servers.Count<CLLSGuildCreateReq>() > 0;
    std::vector<std::string_view> errands;
    if (!hasMailed && Clock::time() > mailGivenUpAt_ + kMailGivenUpSeconds)
        errands.assign(std::begin(kWaysToMail), std::end(kWaysToMail));
    if (!hasAskedAClan) errands.push_back(kWayToClans);
    for (const std::string_view path : errands) {
        std::vector<Spot> way = wayIn(path, false);
        if (!way.empty() && random_.Value() < kUndoneErrandChance) return way;
    }
    const auto here = std::ranges::find(kGameScenes, Scenes::active(), &GameScene::scene);
    if (here != std::end(kGameScenes) && report.HasPlayed(here->game) && !report.HasPlayedEveryGame()) {
        std::vector<Spot> way = wayIn(kBackToTheLobby, false);
        if (!way.empty() && random_.Value() < kLeavingForAnotherGameChance) return way;
    }
    if (Room() && SpinCount() - spinsAtEntry_ >= kSpinsBeforeMovingOn) {
        std::vector<Spot> way = wayIn(kBackToTheLobby, false);
        if (!way.empty() && random_.Value() < kMovingOnChance) return way;
    }
    return {};
}

void Soak::TapOn(const Spot& spot) {
    Remember(spot);
    PressAt(spot.point);
}

void Soak::PressAt(Vector2 point) {
    Press(point, point, 0);
}

void Soak::Press(Vector2 from, Vector2 to, double seconds) {
    const Handle<Node> buy = FindShown(kSheetBuy);
    const auto hit = buy ? UxCamera::Raycast(from) : std::nullopt;
    hasPressedBuy_ = hit && hit->node == buy;
    if (seconds == 0) return TapAt(from);
    Touch(from, to, seconds);
}

// A game's button may start a download, which the player then follows.
void Soak::Remember(const Spot& spot) {
    if (!IsGameButton(spot.node)) return;
    fetching_ = spot.node;
    fetchingSince_ = Clock::time();
    isFetchSeen_ = IsShownChild(spot.node, "BtnDownload");
}

// Who starts a download watches it, and taps what it fetched once it is there: the first tap only fetched it.
// What covers the button, such as a question about the download, is seen to first.
bool Soak::FollowDownload(const std::vector<Spot>& spots) {
    if (!fetching_) return false;
    const bool isLoading = IsShownChild(fetching_, "Download");
    const bool isWanted = IsShownChild(fetching_, "BtnDownload");
    const auto spot = std::ranges::find(spots, fetching_, &Spot::node);
    const bool isInView = spot != spots.end();
    const double waited = Clock::time() - fetchingSince_;
    isFetchSeen_ |= isLoading;
    if ((isLoading || isWanted) && waited < kDownloadPatience)
        return isInView && (isLoading || waited < kDownloadStartSeconds);
    fetching_ = nullptr;
    if (!isFetchSeen_ || isLoading || isWanted || !isInView) return false;
    PressAt(spot->point);
    return true;
}

bool Soak::IsShownChild(Handle<Node> node, std::string_view name) {
    const Handle<Node> child = node->FindChild(name);
    return child && child->activeInHierarchy();
}

std::string Soak::LookOf(Handle<Node> node) {
    const Handle<Node> picture = IsGameButton(node) ? node->FindDescendant("IMG") : nullptr;
    const auto sprite = picture ? picture->GetComponent<Ux2DSprite>() : nullptr;
    if (!sprite || !sprite->sprite2D() || !picture->activeSelf()) return node->path();
    return sprite->sprite2D()->name;
}

int Soak::Visits(Handle<Node> node) {
    return tapCounts_[node->path()] + entries_[LookOf(node)];
}

// Also a room that the player came to by no button of the lobby's, such as the one a new player is led into
// or the one that a start takes the player back to: the machine is known by its picture in the lobby.
void Soak::RememberEntry() {
    const Ref<SlotButtonInfo> machine = Utils::GetSlotButtonInfo(*game_);
    ++entries_[machine ? machine->imageSpriteName : fmt::format("machine {}", *game_)];
}

// Rather than tap again what a list showed before while it holds what was seen less, a person scrolls it on
// to look for that: the same way, until it will go no further, by a short push or a page at a time. In a
// list of games the player looks for one of those it has played least, wherever it lies along the list, and
// scrolls towards it until it can tap it.
bool Soak::ScrollOn(const Spot& spot, const std::vector<Spot>& spots) {
    const Handle<UxScrollView> list = ListOf(spot.node);
    if (!list) return false;
    const Handle<Node> sought = IsGameButton(spot.node) ? Sought(*list) : nullptr;
    if (sought == spot.node || (!sought && Visits(spot.node) - 1 <= FewestVisits(*list))) return false;
    const bool isAcross = list->canMoveHorizontally();
    const Vector2 onwards = isAcross ? Vector2{-1, 0} : Vector2{0, 1};
    Vector2& way = scrollDirections_.try_emplace(list->node()->path(), onwards).first->second;
    if (sought) {
        if (const auto shown = std::ranges::find(spots, sought, &Spot::node); shown != spots.end()) {
            ++tapCounts_[sought->path()];
            TapOn(*shown);
            return true;
        }
        // Onwards is where the list's later cells lie: to the right, or below.
        const auto along = [&](Handle<Node> node) {
            return isAcross ? node->position().x : -node->position().y;
        };
        float inView = 0;
        int cells = 0;
        for (const Spot& cell : spots) {
            if (ListOf(cell.node) != list) continue;
            inView += along(cell.node);
            ++cells;
        }
        way = cells == 0 || along(sought) > inView / cells ? onwards : -onwards;
    }
    if (!CanScroll(*list, way)) way = -way;
    if (!CanScroll(*list, way)) return false;
    // The finger sets down where the list shows the most room for the flick.
    Vector2 from = spot.point;
    for (const Spot& cell : spots) {
        const Vector2 back = cell.point - from;
        if (ListOf(cell.node) == list && back.x * way.x + back.y * way.y < 0) from = cell.point;
    }
    const Vector2 reach = from + way * random_.Range(kShortestScroll, kLongestScroll);
    const Vector2 to{std::clamp(reach.x, kScreenMargin, Screen::kSize.x - kScreenMargin),
                     std::clamp(reach.y, kScreenMargin, Screen::kSize.y - kScreenMargin)};
    Press(from, to, random_.Range(0.15f, 0.4f));
    browsed_ = list;
    return true;
}

// What the list that was scrolled last shows, while it is in view.
std::vector<Tour::Spot> Soak::Browsed(const std::vector<Spot>& spots) {
    std::vector<Spot> cells;
    if (browsed_)
        std::ranges::copy_if(spots, std::back_inserter(cells),
                             [&](const Spot& spot) { return ListOf(spot.node) == browsed_; });
    if (cells.empty()) browsed_ = nullptr;
    return cells;
}

// Of what a list holds, also where it is scrolled out of sight.
int Soak::FewestVisits(const UxScrollView& list) {
    int fewest = std::numeric_limits<int>::max();
    for (const Handle<BoxCollider>& cell : list.node()->GetComponentsInChildren<BoxCollider>(Search::All))
        fewest = std::min(fewest, Visits(cell->node()));
    return fewest;
}

Handle<Node> Soak::Sought(const UxScrollView& list) {
    std::vector<Handle<Node>> games;
    for (const Handle<BoxCollider>& cell : list.node()->GetComponentsInChildren<BoxCollider>(Search::All))
        if (IsGameButton(cell->node())) games.push_back(cell->node());
    if (games.empty()) return nullptr;
    const int fewest =
        std::ranges::min(games | std::views::transform([&](Handle<Node> game) { return Visits(game); }));
    if (sought_ && std::ranges::find(games, sought_) != games.end() && Visits(sought_) == fewest)
        return sought_;
    std::erase_if(games, [&](Handle<Node> game) { return Visits(game) > fewest; });
    sought_ = AnyOf(random_, games);
    return sought_;
}

// The card tables take touches on their cloth and cards through a camera of their own, where the interface
// leaves them room.
std::vector<Tour::Spot> Soak::SceneSpots() {
    std::vector<Spot> spots;
    for (const Handle<Camera>& camera : Camera::All()) {
        if (!camera->isActiveAndEnabled() || camera->node()->GetComponent<UxCamera>()) continue;
        for (const Ref<Node>& root : World::rootView()) {
            for (const Handle<BoxCollider>& collider : root->GetComponentsInChildren<BoxCollider>()) {
                if (!collider->isActiveAndEnabled() || !camera->Sees(collider->node()->layer)) continue;
                const Vector2 point = camera->WorldToScreenPoint(collider->node()->position()).xy();
                if (!Rect{{}, Screen::kSize}.Contains(point) || UxCamera::Raycast(point)) continue;
                const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), camera->cullingMask);
                if (hit && hit->node == collider->node()) spots.push_back({hit->node, point});
            }
        }
    }
    return spots;
}

// What has been tapped least is tapped most readily, which leads the player through the whole game, and a
// game's button the more readily the less often it led into the game.
const Tour::Spot& Soak::Choose(const std::vector<Spot>& spots) {
    const Spot* chosen = nullptr;
    float total = 0;
    for (const Spot& spot : spots) {
        const std::string path = spot.node->path();
        const float interest = !IsGameButton(spot.node) ? 1
                                                        : (ListOf(spot.node) ? kGameInterest : 1) /
                                                              (1.f + entries_[LookOf(spot.node)]);
        const float weight = interest / std::sqrt(1.f + tapCounts_[path]);
        total += weight;
        if (!chosen || random_.Value() * total < weight) chosen = &spot;
    }
    ++tapCounts_[chosen->node->path()];
    return *chosen;
}

void Soak::Idle(double seconds) {
    constexpr double kGlance = 0.25;
    for (; seconds > 0; seconds -= kGlance) {
        Wait(std::min(seconds, kGlance));
        Observe();
    }
}

void Soak::ChooseStoreAnswer() {
    using Answer = DesktopStore::Answer;
    using enum Store::PurchaseFailure;
    constexpr Store::PurchaseFailure kFailures[] = {PaymentDeclined, Unknown, SignatureInvalid,
                                                    DuplicateTransaction, PurchasingUnavailable};
    const float kind = hasTroubles ? random_.Value() : 1;
    // Only a later start would deliver a purchase that is held back.
    DesktopStore::Instance().usual = kind < 0.15f && isStartAhead_ ? Answer{Answer::Kind::Withhold}
                                     : kind < 0.35f ? Answer::Failing(AnyOf(random_, kFailures))
                                                    : Answer{};
}

// Delays stay below the client's time-out: past it, no client can know what the servers have booked. A
// server answers a connection's requests in the order they came, so a slow answer holds back those behind
// it: the client matches answers that carry nothing of their request, such as a bet's verdict, by that order.
void Soak::MakeTrouble() {
    const float kind = random_.Value();
    if (kind < 0.35f) {
        servers.NextOfAnyType().Lag(random_.Range(0.5f, 12.f));
    } else if (kind < 0.5f) {
        servers.NextWeb("").Delay(random_.Range(0.5f, 12.f));
    } else if (kind < 0.8f) {
        AnyOf(random_, kRefusals)(servers);
    } else if (kind < 0.9f) {
        servers.NextOfAnyType().Cut();
    } else {
        servers.CutConnections(random_.Value() < 0.5f ? Server::Lobby : Server::Game);
    }
}
