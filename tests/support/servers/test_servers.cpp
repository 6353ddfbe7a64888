#include "support/servers/test_servers.h"

#include <fmt/ranges.h>

#include "net/wire/message_json.h"
#include "platform/core/clock.h"
#include "platform/core/digest.h"
#include "platform/core/text.h"
#include "platform/io/zip_archive.h"
#include "standin/slot/tournament_schedule.h"
#include "standin/transport/wall_clock.h"

using namespace standin;

namespace {

constexpr size_t kLinesKept = 24;
constexpr int kLineLength = 200;
constexpr const char* kPackFolder = "packs/Linux/";
constexpr const char* kManifestFile = "packs/Linux/Linux";

// The first reaction whose key matches; empty without one.
template <class List>
auto Take(List& queued, const auto& matches) {
    // Searches from the front, so an `Always` entry hides later entries that match the same
    // things, as it never leaves the queue.
    const auto found = std::ranges::find_if(queued, matches, &List::value_type::key);
    if (found == queued.end()) return decltype(found->reaction)();
    // Copied before the erase, which destroys the entry.
    const auto reaction = found->reaction;
    if (found->use == decltype(found->use)::Once) queued.erase(found);
    return reaction;
}

ZipArchive OpenHosted(const HostedFiles& files, const std::string& name) {
    const auto content = files.Read(name);
    if (!content) throw Fault("The content host has no " + name);
    return ZipArchive::FromBytes(ToBytes(*content), name);
}

// Copies every entry but the named one and then adds that one, so the same call replaces an entry
// or adds a new one without ever leaving two of one name.
std::string WithEntry(const ZipArchive& zip, const std::string& name, std::string_view content) {
    ZipWriter writer;
    for (const std::string& entry : zip.entryNames()) {
        if (entry != name) writer.Add(entry, zip.ReadBytes(entry), ZipWriter::Method::Store);
    }
    return std::string(AsText(writer.Add(name, content).Finish()));
}

}  // namespace

TestServers::TestServers(const std::filesystem::path& dataFolder, const std::filesystem::path& contentFolder)
    : settings_{dataFolder / "StandIn/accounts.db", contentFolder},
      network_(std::make_shared<MemoryNetwork>()) {
    // Set once for all restarts: `ServeWeb` looks up the casino at each request instead of holding
    // on to one.
    network_->webServer = [this](const WebRequest& request) { return ServeWeb(request); };
    Network::Replace(network_);
    Start();
}

// The network stays in place, so that nothing reaches a real one while the game winds down.
TestServers::~TestServers() {
    Stop();
}

// On running servers this is a restart, as `Stop` comes first and hands the changed files over to
// the new casino.
void TestServers::Start() {
    Stop();
    // The network's clock offset is added again, so a clock that a test has moved stays moved
    // after a restart.
    casino_ = std::make_unique<Casino>(settings_, WallClock() + network_->clockOffset);
    casino_->interposer = this;
    // The first tournament begins with the hour, and lasts long enough to stay out of other tests' way.
    casino_->State<standin::TournamentTimetable>() = {
        .firstStart = casino_->now() / 3600 * 3600, .period = 3600, .playSeconds = 55 * 60};
    casino_->hostedFiles.replacements = changedFiles_;
    // Attached last, when the interposer, the timetable and the changed files are in place for the
    // first request.
    network_->Attach(casino_.get());
}

// Does nothing when already stopped, which lets `Start` and the destructor call it at any time.
void TestServers::Stop() {
    if (!casino_) return;
    // Detached first, so the network no longer points to a casino that is about to be destroyed.
    network_->Attach(nullptr);
    casino_->Stop();
    // Has to come before the reset, which destroys the casino's own list of replacements.
    changedFiles_ = casino_->hostedFiles.replacements;
    casino_.reset();
}

// The reference ends with the next `Stop`; after a restart it has to be fetched again.
Casino& TestServers::casino() {
    if (!casino_) throw Fault("The servers are stopped");
    return *casino_;
}

Account& TestServers::Enrol(const std::string& deviceId, const Player& player) {
    Account& account = casino().accounts.FindOrCreate({Credential::Kind::Device, deviceId});
    player.ApplyTo(account);
    // Saved at once, so that the account is still there after a restart.
    casino().accounts.Save();
    // Zero means that there is no player yet. A later enrolment leaves the choice alone, but the
    // first login overrides it in `OnSending`.
    if (playerUsn == 0) playerUsn = account.usn;
    return account;
}

Account& TestServers::player() {
    Account* account = casino().accounts.Find(playerUsn);
    if (!account) throw Fault("No player has logged in or been enrolled");
    return *account;
}

Session& TestServers::SessionOfPlayer(Server server) {
    Session* session = casino().SessionOf(playerUsn, server);
    if (!session) throw Fault(fmt::format("The player is not logged in to the {} server", EnumName(server)));
    return *session;
}

// Queues nothing yet: the entry is added when the returned script calls the lambda with its
// reaction.
MessageScript TestServers::Script(int packetType, Use use) {
    return MessageScript(
        [=, this](auto reaction) { messageScripts_.push_back({packetType, reaction, use}); });
}

WebScript TestServers::Script(std::string part, Use use) {
    return WebScript([=, this](auto reaction) { webScripts_.push_back({part, reaction, use}); });
}

// The records of received requests and the traffic stay, so counts go on from where they were.
void TestServers::BehaveAgain() {
    messageScripts_.clear();
    webScripts_.clear();
    edits_.clear();
}

void TestServers::CutConnections(Server server) {
    for (const auto& session : casino().Sessions(server)) session->OnDisconnected();
}

void TestServers::TakeDown(Server server) {
    // Set before the connections are cut, so that a client that reconnects at once is already
    // refused.
    network_->conditions[server] = MemoryNetwork::Condition::Down;
    CutConnections(server);
}

// Unlike `TakeDown`, this leaves the sessions open, so neither side is told of a disconnection.
void TestServers::MakeUnreachable(Server server) {
    network_->conditions[server] = MemoryNetwork::Condition::Unreachable;
}

void TestServers::BringUp(Server server) {
    network_->conditions[server] = MemoryNetwork::Condition::Up;
}

void TestServers::TamperWithPack(const std::string& name) {
    HostedFiles& files = casino().hostedFiles;
    const ZipArchive pack = OpenHosted(files, kPackFolder + name);
    // The entry count names the new entry: a pack of 3 entries gets revision3.txt, and one of 4
    // gets revision4.txt.
    files.replacements[kPackFolder + name] =
        WithEntry(pack, fmt::format("revision{}.txt", pack.entryNames().size()), "changed");
}

void TestServers::ChangePack(const std::string& name) {
    TamperWithPack(name);
    HostedFiles& files = casino().hostedFiles;
    const ZipArchive manifest = OpenHosted(files, kManifestFile);
    Json::Items packs = Json::Parse(manifest.ReadText("manifest.json")).items();
    // Read after the tampering, so that the hash and the size below are those of the new bytes.
    const std::string changed = *files.Read(kPackFolder + name);
    for (Json& pack : packs) {
        if (pack["name"] != name) continue;
        pack.Set("hash", Hash128::Of(changed).ToString());
        pack.Set("size", static_cast<int64_t>(changed.size()));
    }
    files.replacements[kManifestFile] = WithEntry(manifest, "manifest.json", Json::Array(packs).Dump());
}

bool TestServers::Intercept(Session& session, const Ref<QZPacketBase>& request) {
    // Recorded before anything is decided, so scripted and held requests are counted as well.
    received_.push_back(request);
    // A script for any type takes its turn in the same queue. A `Once` script is used up here,
    // even if the line then holds the request back.
    const auto reaction =
        Take(messageScripts_, [&](int type) { return type == kAnyType || type == request->GetPacketType(); });
    LaggingLine& line = session.State<LaggingLine>();
    Note(fmt::format("-> {}{}{} {}", request->className(), reaction ? " (scripted)" : "",
                     line.isHeld ? " (waits)" : "", LogJson(*request)));
    if (line.isHeld) {
        // The reaction waits along with its request, since it may have left the queue already; it
        // is empty when no script matched.
        line.waiting.emplace_back(reaction, request);
        return true;
    }
    if (reaction) reaction(session, request);
    return reaction != nullptr;
}

void TestServers::OnSending(Session& session, QZPacketBase& message) {
    // The flag is set by the first message on a logged-in session and is not cleared by `Stop`, so
    // the player stays the same through restarts and later logins.
    if (session.isLoggedIn() && !std::exchange(hasPlayerLoggedIn_, true)) playerUsn = session.account().usn;
    // Edits come before the note and the callback, so both see the changed message. One message
    // uses up one edit; a second edit of that type waits for the next.
    if (const auto edit = Take(edits_, [&](std::type_index type) { return type == typeid(message); }))
        edit(message);
    Note(fmt::format("<- {} {}", message.className(), LogJson(message)));
    if (onSendingToPlayer && session.isLoggedIn() && session.account().usn == playerUsn)
        onSendingToPlayer(message);
}

WebScript::Outcome TestServers::ServeWeb(const WebRequest& request) {
    receivedWeb_.push_back(request);
    // Called only on demand: a script that does not ask for the usual reply keeps the request from
    // the casino.
    const auto usualReply = [&] { return casino().Serve(request); };
    const auto reaction =
        Take(webScripts_, [&](const std::string& part) { return Contains(request.path, part); });
    const WebScript::Outcome outcome = reaction ? reaction(usualReply) : WebScript::Outcome{usualReply()};
    Note(fmt::format("web {}{}: {}", request.path, reaction ? " (scripted)" : "",
                     outcome.reply ? std::to_string(outcome.reply->status) : "no reply"));
    return outcome;
}

std::vector<WebRequest> TestServers::ReceivedWeb(std::string_view part) const {
    std::vector<WebRequest> found = receivedWeb_;
    std::erase_if(found, [&](const WebRequest& request) { return !Contains(request.path, part); });
    return found;
}

void TestServers::Note(std::string_view line) {
    // The cut applies to the text without its time stamp. Each line brings its own line break, so
    // `DescribeTraffic` joins them with nothing between.
    traffic_.push_back(fmt::format("  {:.2f} {}\n", Clock::time(), Utf16Cut(line, kLineLength)));
    if (traffic_.size() > kLinesKept) traffic_.pop_front();
}

std::string TestServers::DescribeTraffic() const {
    return fmt::to_string(fmt::join(traffic_, ""));
}
