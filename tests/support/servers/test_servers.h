#pragma once

#include <deque>
#include <list>

#include "platform/io/app_paths.h"
#include "standin/slot/wishes.h"
#include "support/servers/player.h"
#include "support/servers/scripts.h"

using standin::Bonus, standin::FreeSpins, standin::GivenKeys, standin::Loss, standin::NoFeature,
    standin::WinOf;
using standin::Server;

// The stand-in servers behind `Network::Current()`, with the strings that a test pulls. See docs/standin.md.
class TestServers final : standin::Interposer {
public:
    explicit TestServers(const std::filesystem::path& dataFolder,
                         const std::filesystem::path& contentFolder = AppPaths::contentFolder());
    ~TestServers();

    standin::Casino& casino();
    standin::MemoryNetwork& network() { return *network_; }

    // Sets up the guest account of that device.
    standin::Account& Enrol(const std::string& deviceId, const Player& player);

    // The account that logged in first or, before that, was enrolled first.
    standin::Account& player();
    BigInteger Balance(standin::Currency currency = standin::Currency::Chips) {
        return player().Balance(currency);
    }

    // What the player's next spins show, paid or free, in the order given: `NextSpin(WinOf(6))`.
    void NextSpin(standin::SpinWish wish) { standin::QueueWish(player(), std::move(wish)); }

    // Scripts for one request type are used in the order given.
    template <class Request>
    [[nodiscard]] MessageScript Next() {
        return Script(Request::kPacketType, Use::Once);
    }
    template <class Request>
    [[nodiscard]] MessageScript Every() {
        return Script(Request::kPacketType, Use::Always);
    }

    [[nodiscard]] MessageScript NextOfAnyType() { return Script(kAnyType, Use::Once); }

    // For requests whose path contains the text.
    [[nodiscard]] WebScript NextWeb(std::string part) { return Script(std::move(part), Use::Once); }
    [[nodiscard]] WebScript EveryWeb(std::string part) { return Script(std::move(part), Use::Always); }

    // Changes the next such message on its way out.
    template <class Reply>
    void Edit(std::function<void(Reply&)> edit) {
        edits_.push_back({typeid(Reply), [edit](QZPacketBase& reply) { edit(static_cast<Reply&>(reply)); }});
    }

    // Drops the scripts and edits that are left.
    void BehaveAgain();

    // To the player, on the server that the message belongs to. Throws when the player is not logged in
    // there.
    template <class Message>
    void Push(Message message) {
        SessionOfPlayer(standin::ServerOf(Message::kPacketType)).Send(std::move(message));
    }

    void CutConnections(Server server);
    // Cuts its connections and refuses new ones.
    void TakeDown(Server server);
    // Nothing gets through either way, and nothing fails.
    void MakeUnreachable(Server server);
    void BringUp(Server server);

    // All the servers end, and forget what they have not stored.
    void Stop();
    void Start();

    // The pack gets other bytes and the manifest their hash.
    void ChangePack(const std::string& name);
    // The pack gets other bytes, and the manifest keeps the old hash.
    void TamperWithPack(const std::string& name);

    // Scripted requests count too.
    template <class Request>
    std::vector<Request> Received() const {
        std::vector<Request> found;
        for (const Ref<QZPacketBase>& request : received_) {
            if (const Ref<Request> match = request.As<Request>()) found.push_back(*match);
        }
        return found;
    }
    template <class Request>
    int Count() const {
        return static_cast<int>(Received<Request>().size());
    }
    std::vector<standin::WebRequest> ReceivedWeb(std::string_view part) const;
    int CountWeb(std::string_view part) const { return static_cast<int>(ReceivedWeb(part).size()); }

    // The last messages and web requests, a line each.
    std::string DescribeTraffic() const;

    int64_t playerUsn = 0;
    // Sees each message on its way to the player, as edited.
    std::function<void(const QZPacketBase&)> onSendingToPlayer;

private:
    static constexpr int kAnyType = -1;

    enum class Use { Once, Always };

    template <class Key, class Reaction>
    struct Queued {
        Key key;
        Reaction reaction;
        Use use = Use::Once;
    };

    MessageScript Script(int packetType, Use use);
    WebScript Script(std::string part, Use use);
    standin::Session& SessionOfPlayer(Server server);
    void Note(std::string_view line);

    bool Intercept(standin::Session& session, const Ref<QZPacketBase>& request) override;
    void OnSending(standin::Session& session, QZPacketBase& message) override;
    WebScript::Outcome ServeWeb(const standin::WebRequest& request);

    standin::Casino::Settings settings_;
    std::shared_ptr<standin::MemoryNetwork> network_;
    std::unique_ptr<standin::Casino> casino_;
    std::map<std::string, std::string> changedFiles_;  // while stopped
    bool hasPlayerLoggedIn_ = false;

    std::list<Queued<int, MessageScript::Reaction>> messageScripts_;
    std::list<Queued<std::string, WebScript::Reaction>> webScripts_;
    std::list<Queued<std::type_index, std::function<void(QZPacketBase&)>>> edits_;

    std::vector<Ref<QZPacketBase>> received_;
    std::vector<standin::WebRequest> receivedWeb_;
    std::deque<std::string> traffic_;
};
