#pragma once

#include "net/records/fwd.h"
#include "platform/core/action_list.h"
#include "platform/scene/node.h"

class Job;
class UxLabel;

// A cell that shows another player. Its first child holds "IcoTier", "BgIMG" with "IMG" and "Blank", the
// clipping "Panel" with its "Label", "IcoFollow" and "Drink".
class LobbyOtherPlayerInfo final : public Component {
public:
    void UserInfo(const USER_PROFILE_LIST_INFO& item);
    void SetActive(bool isShown) { inner()->SetActive(isShown); }

    void OnTeardown() override;

    // With the user number.
    ActionList<int64_t> OnClickCell;

private:
    Handle<Node> inner() const { return node()->Child(0); }
    void ShowPicture(const CHARACTER_INFO& avatar);
    void ShowDrink(int drink);
    Routine SlideName(Handle<UxLabel> name);
    void OnClick() { OnClickCell.Raise(usn_); }

    int64_t usn_ = 0;
    Vector3 nameHome_;
    Ref<Job> slidingName_;
};
