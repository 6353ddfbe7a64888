/*
 * Shows one online friend per row and reports ticks. The window fills the shared friend list, each
 * row reads its entry by index, and a change of the toggle goes out through onClickToggle with the
 * user's id.
 */
#include "social/invite/scroll_sns_friend_item.h"

#include "framework/sound/sound_controller.h"
#include "model/db/window.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_toggle.h"
#include "platform/widgets/ux_widget.h"
#include "social/invite/window_invite_list.h"
#include "ui/button.h"

void Scroll_SnsFriendItem::Init(int) {
    _toggle = node()->Get<UxToggle>("Toggle");
    _name = node()->Get<UxLabel>("Label_ID");
    // Apart from the thumbnails of other lists, which use the same row names.
    picture_.Bind(node()->Get("BgIMG/IMG_Blank"), node()->Get("BgIMG/IMG"), "InviteList/" + node()->name);
    _toggle->onChange.Add(this, &Scroll_SnsFriendItem::OnChangeToggle);
}

bool Scroll_SnsFriendItem::IsInData(int index) {
    return index >= 0 && index < static_cast<int>(WINDOW_InviteList::friendList().size());
}

void Scroll_SnsFriendItem::OnUpdateData() {
    const Ref<FRIEND_INFO> info = WINDOW_InviteList::friendList().at(indexOfData());
    usn_ = info->m_usn;
    _name->set_text(info->m_szNickName);
    picture_.Show(info->m_CharInfo, info->m_usn);
    // The tick comes from the stored choice, not from the row, because a row shows different
    // friends as the list scrolls.
    const bool isOn = DB::Window().followingIndiceForIgnoreInviteList.Contains(usn_);
    _toggle->set_value(isOn);
    // Set by hand here as well as in OnChangeToggle, so that the mark matches the stored choice
    // even when the toggle's value stays the same.
    if (const auto check = node()->Get<UxWidget>("Toggle/Checkmark")) check->set_alpha(isOn ? 1 : 0);
}

void Scroll_SnsFriendItem::OnChangeToggle(bool isOn) {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    if (const auto check = node()->Get<UxWidget>("Toggle/Checkmark")) check->set_alpha(isOn ? 1 : 0);
    onClickToggle.Raise(usn_, isOn);
}
