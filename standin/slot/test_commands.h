#pragma once

#include <optional>
#include <string>

namespace standin {

class Session;

// Obeys a developer's command, such as "@free@100", and says what came of it. None for an ordinary line, and
// for any line unless the servers were started with --dev.
std::optional<std::string> ObeyTestCommand(Session& session, const std::string& line);

}  // namespace standin
