#pragma once

#include "net/records/friend_records.h"
#include "platform/core/ref.h"

namespace MatchingProfile {

// The player's matching profile of the model. Without one from the server, an empty one, which reads as
// never set.
Ref<SLOT_USER_MATCHING_INFO> Current();

}  // namespace MatchingProfile
