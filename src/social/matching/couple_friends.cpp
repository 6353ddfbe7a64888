/*
 * Gathers the friends for the couple lists, sorted for display, together with the total and the
 * text that shows both counts.
 */
#include "social/matching/couple_friends.h"

#include <algorithm>

#include "flow/info/game_info_control.h"
#include "platform/core/format.h"

CoupleFriends::Invitable CoupleFriends::Collect() {
    Invitable friends;
    friends.all = static_cast<int>(GameInfoControl::GetFriendList(true, false).size());
    friends.online = GameInfoControl::GetFriendList(true, true);
    // Descending and stable: statuses 3, 6, 3 become 6, 3, 3, with the two 3s in their former
    // order.
    std::ranges::stable_sort(friends.online, std::ranges::greater(),
                             [](const Ref<FRIEND_INFO>& info) { return info->m_byStatus; });
    return friends;
}

std::string CoupleFriends::CountText(int online, int all) {
    return Format("[3d428f]FRIENDS ONLINE ([4d73ff]{0}[-]/{1})", online, all);
}
