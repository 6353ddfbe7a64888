/*
 * Returns the model's matching record, first storing an empty one if none is held.
 */
#include "social/matching/matching_profile.h"

#include "model/db/packet.h"

Ref<SLOT_USER_MATCHING_INFO> MatchingProfile::Current() {
    auto& kept = DB::Packet().matchingInfo;
    if (!kept.value()) kept.Set(New<SLOT_USER_MATCHING_INFO>(), false);
    return kept.value();
}
