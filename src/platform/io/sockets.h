#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/io/ping.h"
#include "platform/io/tcp_session.h"

// The system's sockets, behind `Network::Default()`. They share one thread, started on first use.
namespace Sockets {

std::vector<IpAddress> Resolve(const std::string& host);
std::unique_ptr<TcpSession> MakeTcpSession(TcpOptions options, TcpEvents events);
std::shared_ptr<const Ping> StartPing(const std::string& address);

}  // namespace Sockets
