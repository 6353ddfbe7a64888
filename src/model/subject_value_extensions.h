#pragma once

#include <span>

#include "framework/observables/subject_list.h"
#include "framework/observables/subject_value.h"

struct FRIEND_INFO;
struct Web_ServerList_JsonWebData;

namespace SubjectValueExtensions {

// Picks that server from the model's list of game servers. An unknown number leaves `serverInfo` as it is.
void SetValue(SubjectValue<Ref<Web_ServerList_JsonWebData>>& serverInfo, int gameServerNumber);

// Refills the list from a message's array, which ends at the first entry without a user number.
void SetValue(SubjectList<Ref<FRIEND_INFO>>& friends, std::span<const FRIEND_INFO> source);

}  // namespace SubjectValueExtensions
