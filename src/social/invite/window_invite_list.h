#pragma once

#include <vector>

#include "ui/window_base.h"

namespace UI {
class Scroll;
}
class UxLabel;
struct FRIEND_INFO;

// The player's friends who are online, to be invited to the room that the player sits in.
class WINDOW_InviteList final : public WINDOWBase {
public:
    static std::vector<Ref<FRIEND_INFO>>& friendList();

    static Handle<WINDOW_InviteList> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;

    void OnClickToggle(int64_t usn, bool isOn);
    void OnClickClose();
    void OnClickInvite();

private:
    Handle<UI::Scroll> scroll;
    Handle<UxLabel> message;
};
