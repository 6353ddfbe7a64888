#pragma once

#include <vector>

#include "platform/core/action_list.h"
#include "ui/window_base.h"

namespace UI {
class Scroll;
}
struct FRIEND_INFO;

// The player's friends, online or not, to pick the receiver of a new mail from.
class WINDOW_FollowingList final : public WINDOWBase {
public:
    static std::vector<Ref<FRIEND_INFO>>& friendList();
    // The rows stay empty until the list has been opened once.
    static inline bool isInit = true;

    static Handle<WINDOW_FollowingList> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void OnEscape() override { OnButtonDown_Close(); }

    void OnButtonDown_OK();
    void OnButtonDown_Close();

    ActionList<> onClickFollowListOK;

private:
    Routine coOpenWindow();

    Handle<UI::Scroll> _scroll;
};
