#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/random.h"
#include "platform/io/database.h"
#include "standin/core/accounts.h"
#include "standin/core/session.h"
#include "standin/core/tables.h"
#include "standin/core/web.h"

namespace standin {

// Where the transport listens.
struct Addresses {
    static constexpr const char* kHost = "127.0.0.1";
    static constexpr int kLobbyServerNo = 1;
    static constexpr int kGameServerNo = 11;

    std::string webUrl() const;

    uint16_t lobbyPort = 0;
    uint16_t gamePort = 0;
    uint16_t webPort = 0;
};

// Where a test comes between the connections and the handlers.
class Interposer {
public:
    // True keeps the request from its handler.
    virtual bool Intercept(Session& session, const Ref<QZPacketBase>& request) = 0;
    virtual void OnSending(Session& session, QZPacketBase& message) = 0;

protected:
    ~Interposer() = default;
};

// All the servers in one, without threads, sockets or a clock: a transport hands in bytes and the time.
class Casino {
public:
    struct Settings {
        std::filesystem::path accountsFile;
        std::filesystem::path contentFolder;  // the packer's output
        uint64_t seed = 1;
        bool obeysTestCommands = false;  // typed as chat, so open to any player
        // With which the device store's server signs its payments, and the lobby judges receipts.
        std::string storeKey = "5f1c0e7a9b3d48c2a6e1f0b7d4c39a82";
    };

    // Times are seconds since 1970 UTC.
    Casino(const Settings& settings, double time);
    Casino(const Casino&) = delete;

    double time() const { return time_; }
    int32_t now() const { return static_cast<int32_t>(time_); }
    void After(double seconds, std::function<void()> call);

    // What an area remembers until the servers stop.
    template <class T>
    T& State() {
        return states_.Get<T>(*this);
    }

    // Null unless that user is logged in there.
    Session* SessionOf(int64_t usn, Server server) const;
    std::vector<std::shared_ptr<Session>> Sessions(Server server) const;

    // The settings that point a client at these servers.
    Json ClientConfig() const;
    // The ports that these accounts' servers last listened on, 0 where none is kept; `KeepAddresses` stores
    // the ones listened on now. A restart that gets them again is reached by a game that is still open.
    Addresses KeptAddresses();
    void KeepAddresses();

    // For the transport. The casino owns the session until it has ended.
    std::weak_ptr<Session> Accept(Server server, std::shared_ptr<Link> link);
    WebReply Serve(const WebRequest& request);
    void AdvanceTo(double time);

    // Does one piece of work, reports what it throws, and stores what it changed.
    void Run(const std::function<void()>& work);
    void Forget(const Session& session);
    // Before the casino goes: settles what ends with it, and stores it.
    void Stop();

    Database database;
    Accounts accounts;
    Tables tables;
    HostedFiles hostedFiles;
    RandomSource random;
    const ScrambleKey scrambleKey;
    bool obeysTestCommands;
    const std::string storeKey;
    Addresses addresses;
    Interposer* interposer = nullptr;

private:
    double time_;
    std::multimap<double, std::function<void()>> timers_;
    std::vector<std::shared_ptr<Session>> sessions_;
    StateBag states_;
};

}  // namespace standin
