#pragma once

#include "ui/window_base_gem.h"

class WINDOW_CFriends;
class WINDOW_CWaiting;
class WINDOW_MatchingSetting;

// The way into a couple slot, from its machine button in the lobby: a random partner, a friend, or the
// settings of whom to meet. A player who has never said who he is gets the settings at once.
class WINDOW_Matching final : public WINDOWBase_Gem {
public:
    static Handle<WINDOW_Matching> Regist();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void CheckDailyGem() override;

    void Open_MeetingSetting();
    void Click_CoupleMatching();
    void Click_Friend();

    Handle<WINDOW_MatchingSetting> Window_MeetingSetting;
    Handle<WINDOW_CFriends> Window_Friend;
    Handle<WINDOW_CWaiting> Window_Waiting;
};
