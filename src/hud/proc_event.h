#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/action.h"
#include "platform/core/json.h"
#include "platform/core/routine.h"

struct CLLSRefrescashAck;
struct Web_Event_Data;

// The client's side of the event service, and the choice of the seasonal package. Run the routines as jobs.
namespace ProcEvent {

// Posts the body to a page of the service. Its reply is a JSON array that begins with a status.
Routine Post(std::string script, Json body, Action<std::optional<std::string>> onReply);
// None unless the reply is such an array, and reports success.
std::optional<Json> Granted(const std::optional<std::string>& text);

// Both replace the account's web events with those of the reply, or with none. The second reports that a
// relay's product has been bought.
Routine GetEvent();
Routine PutEvent(std::string evt_id, std::string pid);
// Asks for the list as GetEvent does and brings the events there are up to date in their places, adding and
// dropping none; one that does not come, is refused or cannot be read leaves them as they are.
Routine RefreshEvent();
// What of an event's row the service alone changes: the player's progress on its tracks.
struct EventProgress {
    int state = 0, visit = 0, state2 = 0, visit2 = 0;
    bool is_vip = false;

    static EventProgress Of(const Web_Event_Data& event);
    bool operator==(const EventProgress&) const = default;
};
// The same, asked again while no answer comes, and a little later while the row of `eventId` still shows
// `before`. A service that has been silent carries out, as it comes back, what it was asked before, but may
// answer a list asked after it first: a list that still shows the progress from before the request may
// predate it. Balances taken after a list that shows it carried out include what it paid; balances taken
// while the service is still silent, or answered as it comes back, may not.
Routine RefreshEventUntilSettled(std::string eventId, EventProgress before);
// How many lists that still show the progress from before are taken as the truth, the last of them.
inline constexpr int kSettlingListAttempts = 3;
// Between one of those lists and the next ask.
inline constexpr float kSettlingListPause = 2;
// How many asks may go unanswered before the service is taken to be away for good.
inline constexpr int kSilentListAsks = 10;
// The real seconds that an unanswered ask takes, as long as a web request waits for a reply, also when it
// fails sooner: so the asks span five minutes however the service fails.
inline constexpr float kSilentListAskSeconds = 30;

// None when the request fails or is refused.
using ItemList = std::optional<std::vector<std::string>>;
Routine GetItemList(std::string evt_id, Action<ItemList> onResult);

// What a result window is to show: [status, result, total].
Json& event_item();
void MakeWheelEvent(int idx, std::string win, std::string total_win);
// A fixed result, for trying out the wheel.
void MakeFakeEvent2();

// Whether a limited-time product is on sale now.
bool isShowLimitItem(const std::optional<std::string>& sku);
// Opens each season's next package if it is on sale, and says whether any opened. `cb` follows a purchase.
bool OpenPackagePopup(Action<> cb = nullptr);

// Takes the chips and gems from the lobby server again.
Routine Reflash();
// What Reflash does with its answer, also with one that comes after it stopped waiting.
void TakeBalances(const CLLSRefrescashAck& reply);

}  // namespace ProcEvent
