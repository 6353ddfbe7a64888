#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/web_records.h"
#include "platform/core/action.h"
#include "platform/core/routine.h"

// Requests to the web front and the web lobby.
namespace WebForm {

using Fields = std::vector<std::pair<std::string, std::string>>;

// Posts the game code and the fields. `onReply` is not called when no reply comes. One that cannot be read
// arrives as a refusal.
Routine Post(std::string url, Fields fields, Action<WebData> onReply = nullptr);

void LogRefusal(const WebData& reply);

}  // namespace WebForm
