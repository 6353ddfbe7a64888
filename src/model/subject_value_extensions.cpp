/*
 * Fills observable values from the model's server list and from a message's friends, which are
 * copied one by one with a single Notify after the refill.
 */
#include "model/subject_value_extensions.h"

#include "model/db/server.h"
#include "model/web_records.h"
#include "net/records/friend_records.h"

void SubjectValueExtensions::SetValue(SubjectValue<Ref<Web_ServerList_JsonWebData>>& serverInfo,
                                      int gameServerNumber) {
    for (const auto& server : DB::Server().gameServerInfo.items()) {
        if (server->serveridx == gameServerNumber) serverInfo.set_value(server);
    }
}

void SubjectValueExtensions::SetValue(SubjectList<Ref<FRIEND_INFO>>& friends,
                                      std::span<const FRIEND_INFO> source) {
    friends.Clear();
    for (const FRIEND_INFO& info : source) {
        // User numbers 5, 7, 0, 9 give two friends: the 0 ends the list.
        if (info.m_usn == 0) break;
        friends.Add(New<FRIEND_INFO>(info));
    }
    friends.Notify();
}
