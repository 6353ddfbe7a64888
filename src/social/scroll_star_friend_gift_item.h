#pragma once

#include "platform/core/action_list.h"
#include "ui/lists/scroll_item.h"

struct CHARACTER_INFO;
struct MAIL_INFO;

// One of DB::Lobby().StarFriendGiftMessage: who sent it, and how many chips.
class Scroll_StarFriendGiftItem final : public UI::ScrollItem {
public:
    // A row has been tapped; with its sender's user number.
    static ActionList<int64_t>& onClickPicture();

    void Init(int index) override;
    bool IsInData(int index) override;
    void OnUpdateData() override;

private:
    void LoadCharacterImg(const CHARACTER_INFO& info, int64_t usn);
    void OnClickProfileIMG() { onClickPicture().Raise(m_usn_Sender); }

    Ref<MAIL_INFO> mailInfo;
    Ref<CHARACTER_INFO> characterInfo;
    int64_t m_usn_Sender = 0;
    bool isPictureDue_ = false;
};
