#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/enum_names.h"
#include "platform/core/handle.h"
#include "platform/core/replaceable.h"
#include "platform/io/http.h"
#include "platform/io/ip_address.h"
#include "platform/io/ping.h"
#include "platform/io/tcp_session.h"

NAMED_ENUM(Reachability, int, NotReachable, CarrierData, LocalAreaNetwork);

// Everything that leaves the process goes through `Network::Current()`: the system's sockets, unless another
// transport has been put in their place. Main thread only.
class Network : public Replaceable<Network> {
public:
    static Network& Default();

    virtual Reachability reachability() const = 0;
    // The addresses of a host name or literal address, at least one. Blocks; throws a `Fault` on failure.
    virtual std::vector<IpAddress> Resolve(const std::string& host) = 0;
    virtual std::unique_ptr<TcpSession> MakeTcpSession(TcpOptions options, TcpEvents events) = 0;
    // Takes a literal address.
    virtual std::shared_ptr<const Ping> StartPing(const std::string& address) = 0;

    // Called by `Http::Send`, which has checked the address and looks after the time-out. The transport ends
    // the request in a later `Poll`, and gives it up once the handle is stale or the request is done.
    virtual void StartHttp(Handle<HttpRequest> request) = 0;
    // Called once a frame, before components and routines run.
    virtual void Poll() = 0;
};
