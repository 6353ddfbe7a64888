#pragma once

#include <string>

#include "platform/core/color.h"
#include "platform/core/handle.h"

class IcoTierInfo;
class Node;
class UxLabel;
struct FRIEND_INFO;

// What the friend rows share.
namespace FriendRow {

inline constexpr Color STAR_BACK_COLOR = Color::Bytes(246, 244, 193);
inline constexpr Color BASE_BACK_COLOR = Color::Bytes(255, 255, 255);

// "Online", or how long ago the friend was last seen; a time still to come counts as a second ago.
void ShowLastSeen(const FRIEND_INFO& info, Handle<UxLabel> last, Handle<UxLabel> online);

// The tier icon: hidden below tier 1, loaded the first time and set to the latest level once it is there.
class TierIcon {
public:
    void Bind(Handle<Node> holder) { holder_ = holder; }
    void Show(int level);

private:
    Handle<Node> holder_;
    Handle<IcoTierInfo> icon_;
    bool isLoading_ = false;
    int pending_ = 0;
};

// Others' names and texts are shown as they wrote them.
std::string Literal(const std::string& text);

}  // namespace FriendRow
