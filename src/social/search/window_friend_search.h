/*
 * Declares a window that pairs a login-list request with its reply handler and holds a scroll
 * handle, a page number and a list of 64-bit user ids; forward declarations of the packet, profile
 * and scroll types are enough for that.
 */
#pragma once

#include <vector>

#include "ui/window_base.h"

namespace UI {
class Scroll;
}
struct CLLSGetLoginUserListAck;
struct USER_PROFILE_INFO;

// The players in the lobby, as a grid; a cell opens that player's profile.
class WINDOW_FriendSearch final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void SetDepth(int depth) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void GetLoginUserListReq();
    void GetLoginUserListAck(const Ref<CLLSGetLoginUserListAck>& packet);
    void OnClickUserCell(int64_t other_usn);
    void OpenOtherProfile(Ref<USER_PROFILE_INFO> info);
    void OnOtherProfileClose();

private:
    Routine AskProfile();

    Handle<UI::Scroll> FriendScroll;
    int16_t User_Page = 0;
    std::vector<int64_t> userUSNList;
};
