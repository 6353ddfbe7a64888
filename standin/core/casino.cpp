#include "standin/core/casino.h"

#include "platform/core/encoding.h"
#include "platform/core/incidents.h"
#include "standin/core/handlers.h"

namespace standin {
namespace {

ScrambleKey DrawScrambleKey(RandomSource& random) {
    ScrambleKey key;
    for (uint8_t& byte : key) byte = static_cast<uint8_t>(random.NextBits());
    return key;
}

}  // namespace

std::string Addresses::webUrl() const {
    return fmt::format("http://{}:{}", kHost, webPort);
}

Casino::Casino(const Settings& settings, double time)
    : database(Database::Open(settings.accountsFile)),
      accounts(*this),
      tables(settings.contentFolder / "host"),
      hostedFiles{settings.contentFolder / "host"},
      random(settings.seed),
      scrambleKey(DrawScrambleKey(random)),
      obeysTestCommands(settings.obeysTestCommands),
      storeKey(settings.storeKey),
      time_(time) {}

void Casino::After(double seconds, std::function<void()> call) {
    timers_.emplace(time_ + seconds, std::move(call));
}

void Casino::AdvanceTo(double time) {
    time_ = time;
    std::vector<std::function<void()>> due;
    while (!timers_.empty() && timers_.begin()->first <= time)
        due.push_back(std::move(timers_.extract(timers_.begin()).mapped()));
    for (const auto& call : due) Run(call);
}

void Casino::Run(const std::function<void()>& work) {
    Guarded("the stand-in", work);
    Guarded("the stand-in's database", [this] { accounts.Save(); });
}

void Casino::Stop() {
    Run([this] { Raise(ServersStopping{*this}); });
}

std::weak_ptr<Session> Casino::Accept(Server server, std::shared_ptr<Link> link) {
    const auto session = sessions_.emplace_back(std::make_shared<Session>(*this, server, std::move(link)));
    Run([&] { Raise(SessionOpened{*session}); });
    return session;
}

void Casino::Forget(const Session& session) {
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
    WebReply reply{500, "Internal error"};
    Run([&] { reply = (*handler)(*this, request); });
    return reply;
}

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
