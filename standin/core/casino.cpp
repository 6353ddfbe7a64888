/*
 * Runs the servers' shared core: sessions, timers, web requests, and the key and ports that
 * outlast a restart. The transport calls Accept, Serve and AdvanceTo, and the work they start goes
 * through Run, which contains its errors and then saves the accounts. Time moves only when
 * AdvanceTo is called, so timers fire there and nowhere else. The key is settled during
 * construction, before any session can need it.
 */
#include "standin/core/casino.h"

#include "platform/core/encoding.h"
#include "platform/core/fault.h"
#include "platform/core/incidents.h"
#include "platform/core/json_record.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

// What the servers keep of themselves beside the accounts, so that a game still open finds them again after a
// restart: the key its connections were scrambled with, and the ports it was told.
constexpr const char* kHouseSchema =
    "CREATE TABLE IF NOT EXISTS house (name TEXT PRIMARY KEY, json TEXT NOT NULL)";
constexpr std::string_view kKeyName = "scrambleKey";
constexpr std::string_view kAddressesName = "addresses";

struct KeptPorts {
    uint16_t lobbyPort = 0;
    uint16_t gamePort = 0;
    uint16_t webPort = 0;
    JSON_FIELDS(lobbyPort, gamePort, webPort)
};

// Creates the table first, because this already runs while the casino is being constructed and the
// table may not exist yet.
std::optional<std::string> Kept(Database& database, std::string_view name) {
    database.ExecuteScript(kHouseSchema);
    const auto rows = database.Query("SELECT json FROM house WHERE name = ?", {name});
    if (rows.empty()) return std::nullopt;
    return rows[0][0].AsString();
}

void Keep(Database& database, std::string_view name, const std::string& json) {
    database.ExecuteScript(kHouseSchema);
    database.Execute("REPLACE INTO house VALUES (?, ?)", {name, json});
}

// The key is drawn whether or not one is kept, so that a seed draws the same outcomes either way.
ScrambleKey KeptOrDrawnScrambleKey(Database& database, RandomSource& random) {
    ScrambleKey key;
    // Takes the low byte of one draw for each byte of the key.
    for (uint8_t& byte : key) byte = static_cast<uint8_t>(random.NextBits());
    std::optional<ScrambleKey> keptKey;
    Guarded("the stand-in's kept key", [&] {
        if (const std::optional<std::string> kept = Kept(database, kKeyName))
            keptKey = ParseScrambleKey(Json::Parse(*kept, kKeyName).AsString());
    });
    // Without a usable kept key, the drawn one is stored and becomes the kept key of the next
    // start.
    if (keptKey) return *keptKey;
    Keep(database, kKeyName, Json(ToHex(key)).Dump());
    return key;
}

}  // namespace

std::string Addresses::webUrl() const {
    return fmt::format("http://{}:{}", kHost, webPort);
}

// Members are built in the order the class declares them: accounts needs the open database, and
// the key needs both the database and the random source.
Casino::Casino(const Settings& settings, double time)
    : database(Database::Open(settings.accountsFile)),
      accounts(*this),
      tables(settings.contentFolder / "host"),
      hostedFiles{settings.contentFolder / "host"},
      random(settings.seed),
      scrambleKey(KeptOrDrawnScrambleKey(database, random)),
      obeysTestCommands(settings.obeysTestCommands),
      storeKey(settings.storeKey),
      time_(time) {}

void Casino::After(double seconds, std::function<void()> call) {
    // Calls set for the same moment stay in the order in which they were added.
    timers_.emplace(time_ + seconds, std::move(call));
}

void Casino::AdvanceTo(double time) {
    // The clock is set first, so due calls see the new time, not the one they were set for. With
    // timers at 5, 7 and 12, advancing to 10 runs the first two, both at time 10.
    time_ = time;
    std::vector<std::function<void()>> due;
    // Due calls are taken out before the first one runs. A call that sets a new timer, even with
    // no delay, waits for the next advance, so this cannot loop for ever.
    while (!timers_.empty() && timers_.begin()->first <= time)
        due.push_back(std::move(timers_.extract(timers_.begin()).mapped()));
    for (const auto& call : due) Run(call);
}

void Casino::Run(const std::function<void()>& work) {
    Guarded("the stand-in", work);
    // Guarded apart from the work, so what a handler changed before it threw is still saved.
    Guarded("the stand-in's database", [this] { accounts.Save(); });
}

void Casino::Stop() {
    Run([this] { Raise(ServersStopping{*this}); });
}

std::weak_ptr<Session> Casino::Accept(Server server, std::shared_ptr<Link> link) {
    // A copy of the pointer, not a reference into the list, so the session outlives a listener
    // that makes the casino forget it.
    const auto session = sessions_.emplace_back(std::make_shared<Session>(*this, server, std::move(link)));
    Run([&] { Raise(SessionOpened{*session}); });
    return session;
}

void Casino::Forget(const Session& session) {
    // May drop the last owner and destroy the session, so a caller that goes on using it must hold
    // a pointer of its own, as Session::Cut does.
    std::erase_if(sessions_, [&](const auto& entry) { return entry.get() == &session; });
}

Session* Casino::SessionOf(int64_t usn, Server server) const {
    for (const auto& session : sessions_) {
        if (session->server == server && session->isLoggedIn() && session->account().usn == usn)
            return session.get();
    }
    return nullptr;
}

std::vector<std::shared_ptr<Session>> Casino::Sessions(Server server) const {
    // Works on a copy, so callers can go on looping while sessions are opened or forgotten.
    auto sessions = sessions_;
    std::erase_if(sessions, [&](const auto& session) { return session->server != server; });
    return sessions;
}

WebReply Casino::Serve(const WebRequest& request) {
    const WebHandler* handler = Registry::FindWebHandler(request.path);
    if (!handler) {
        ReportMiss("stand-in answer", request.path);
        return WebReply::NotFound();
    }
    // Stands as the answer if the handler throws before giving one.
    WebReply reply{500, "Internal error"};
    Run([&] { reply = (*handler)(*this, request); });
    return reply;
}

Addresses Casino::KeptAddresses() {
    Addresses kept;
    Guarded("the stand-in's kept ports", [&] {
        if (const std::optional<std::string> json = Kept(database, kAddressesName)) {
            const auto ports = FromJson<KeptPorts>(Json::Parse(*json, kAddressesName));
            // Reached only once the whole record has been read, so a failure leaves all three
            // ports at 0.
            kept.lobbyPort = ports.lobbyPort, kept.gamePort = ports.gamePort, kept.webPort = ports.webPort;
        }
    });
    return kept;
}

// The transport must have filled in the addresses before this is called.
void Casino::KeepAddresses() {
    const KeptPorts ports{addresses.lobbyPort, addresses.gamePort, addresses.webPort};
    Keep(database, kAddressesName, ToJson(ports).Dump());
}

// Every service is served from the one web port, so that must be known first. The key is the one
// each session's assembler is given.
Json Casino::ClientConfig() const {
    const std::string web = addresses.webUrl();
    const Json services = Json::Object({{"packs", web}, {"tables", web}, {"events", web}, {"webFront", web}});
    return Json::Object({{"ENCRYPT_KEY", ToHex(scrambleKey)},
                         {"hosts", Json::Object({{"live", services},
                                                 {"development", services},
                                                 {"tracking", web},
                                                 {"developmentLog", web},
                                                 {"ping", Addresses::kHost},
                                                 {"store", web + "/store/"}})}});
}

}  // namespace standin
