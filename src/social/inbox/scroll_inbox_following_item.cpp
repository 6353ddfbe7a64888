/*
 * Shows one friend as a tickable cell in the receiver list. The cell reads its friend from the
 * static list of WINDOW_FollowingList, and a tap anywhere on its background sets the toggle.
 * Nothing is reported at the tap: the window reads the toggle and the friend from its cells when
 * OK is pressed.
 */
#include "social/inbox/scroll_inbox_following_item.h"

#include "framework/sound/sound_controller.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_toggle.h"
#include "social/inbox/window_following_list.h"
#include "ui/button.h"
#include "ui/lists/scroll.h"
#include "ui/toolkit/ux_extensions.h"

void Scroll_InboxFollowingItem::Init(int) {
    // Apart from the thumbnails of other lists, which use the same row names.
    picture_.Bind(node()->Get("BgIMG/IMG_Blank"), node()->Get("BgIMG/IMG"), "FollowingList/" + node()->name);
    _nickName = node()->Get<UxLabel>("Label_ID");
    _toggle = node()->Get<UxToggle>("Toggle");
    _toggle->set_value(false);
    UI::Button::Attach(node()->Get("Bg"), {this, &Scroll_InboxFollowingItem::OnClickInboxFriendItem},
                       {.addScaleAni = false});
    // The button covers the cell: a drag or a wheel turn on it moves the list.
    UxExtensions::AddUxDragScrollView(node()->Get("Bg"), scroll_->scrollView());
}

bool Scroll_InboxFollowingItem::IsInData(int index) {
    return !WINDOW_FollowingList::isInit && index >= 0 &&
           index < static_cast<int>(WINDOW_FollowingList::friendList().size());
}

void Scroll_InboxFollowingItem::OnUpdateData() {
    info = WINDOW_FollowingList::friendList().at(indexOfData());
    _nickName->set_text(info->m_szNickName);
    // Cells are filled again with other friends, and a tick left from the earlier one would pick
    // the wrong receiver.
    _toggle->set_value(false);
    picture_.Show(info->m_CharInfo, info->m_usn);
}

bool Scroll_InboxFollowingItem::GetToggleValue() const {
    return _toggle->value();
}

void Scroll_InboxFollowingItem::OnClickInboxFriendItem() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    _toggle->set_value(true);
}
