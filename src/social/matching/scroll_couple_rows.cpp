/*
 * Fills and handles the rows of three couple lists. Each row type takes its record by index from
 * its own source and passes the common fields to Show in the base class. An invite tap goes from
 * the base through Click_Invite to a static callback that all rows of that type share. A picture
 * tap asks for the profile and opens its window once the answer arrives.
 */
#include "social/matching/scroll_couple_rows.h"

#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "model/db/account.h"
#include "model/db/server.h"
#include "model/db/window.h"
#include "model/define/social_enums.h"
#include "platform/core/enum_names.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "social/friends/window_friends.h"
#include "social/matching/window_cfriends.h"
#include "social/matching/window_cinvite.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/sprite_load_helper.h"

namespace {

Ref<Sprite> CoupleSprite(std::string_view name) {
    return UI::SpriteLoadHelper::Get2DSpriteFromAtlas(UI::SpriteLoadHelper::SPRITE_ATLAS::CoupleSlots_UI,
                                                      name);
}

bool IsStarFriend(const FRIEND_INFO& info) {
    return FRIEND_STATUS{info.m_byStatus} == FRIEND_STATUS::STARFRIEND;
}

template <class List>
bool IsIn(const List& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size());
}

}  // namespace

void CoupleInviteRow::Init(int) {
    // The list name goes in front of the node name, so that equally named rows of two lists have
    // separate thumbnail keys.
    picture_.Bind(node()->Get("BgIMG/IMG_Blank"), node()->Get("BgIMG/IMG"),
                  std::string(listName()) + "/" + node()->name);
    UI::Button::Attach(node()->Get("BgIMG"), {this, &CoupleInviteRow::OnClickProfileIMG},
                       {.addScaleAni = false});
    // Both backgrounds are fetched once here, so that Show only swaps between them when the row
    // changes player.
    Spr_StarFriend = CoupleSprite("BgStarFriends");
    Spr_Friend = CoupleSprite("BgFriends");
    BG_Friend = node()->GetComponent<Ux2DSprite>();
    lb_Level = node()->Get<UxLabel>("Level/Label_Level");
    lb_Name = node()->Get<UxLabel>("Label");
    UI::Button::Attach(node()->Get("BtnInvite"), {this, &CoupleInviteRow::OnClickInvite});
}

void CoupleInviteRow::Show(uint16_t level, const std::string& nickname, bool isStarFriend,
                           const CHARACTER_INFO& look) {
    lb_Level->set_text(ToText(level));
    lb_Name->set_text(nickname);
    BG_Friend->set_sprite2D(isStarFriend ? Spr_StarFriend : Spr_Friend);
    // usn() reads the derived row's record, so OnUpdateData must store that record before it calls
    // Show.
    picture_.Show(look, usn());
}

void CoupleInviteRow::OnClickInvite() {
    if (hasClickSound()) SoundController::instance()->PlaySFX(UI::kButtonSound);
    Click_Invite();
}

void CoupleInviteRow::OnClickProfileIMG() {
    if (hasClickSound()) SoundController::instance()->PlaySFX(UI::kButtonSound);
    // The window is not opened here: OpenOtherProfile does that when the profile is ready.
    GameInfoControl::instance()->OpenFriendProfile(usn(), {this, &CoupleInviteRow::OpenOtherProfile});
}

void CoupleInviteRow::OpenOtherProfile(const Ref<USER_PROFILE_INFO>&) {
    // Unsubscribes first, so that later changes of the profile do not open the window again from
    // this row.
    DB::Server().userProfileInfo.onNotify.Remove(this, &CoupleInviteRow::OpenOtherProfile);
    const PROFILE_USERINFO_TYPE type = DB::Window().useTypeOfProfile2.value();
    // Only a profile requested as a friend list user is shown; any other type is logged and
    // nothing opens.
    if (type != PROFILE_USERINFO_TYPE::FRIENDLIST_USER)
        return Debug::LogWarning("OtherProfileType is Error : " + std::string(EnumName(type)));
    // Set before the window opens, so that it is already in place while the window sets itself up.
    WINDOW_FRIENDS::IS_DRINK_LIKE_BUTTON_DISABLE = true;
    GUIController::instance()->OpenWindow(WINDOW_KEY::otherProfile);
    MainScene::instance()->SetActiveLoadingCircle(false);
}

// One callback for all rows of this type; setting it replaces the previous one. The function-local
// static is created at the first call.
Action<Ref<FRIEND_INFO>>& Scroll_MatchingFriends::OnClick_Invite() {
    static Action<Ref<FRIEND_INFO>> callback;
    return callback;
}

bool Scroll_MatchingFriends::IsInData(int index) {
    return IsIn(WINDOW_CFriends::_MatchingList(), index);
}

void Scroll_MatchingFriends::OnUpdateData() {
    FriendInfo = WINDOW_CFriends::_MatchingList().at(indexOfData());
    Show(FriendInfo->m_wLevel, FriendInfo->m_szNickName, IsStarFriend(*FriendInfo), FriendInfo->m_CharInfo);
}

int64_t Scroll_MatchingFriends::usn() const {
    // 0 until the row has been given its first record.
    return FriendInfo ? FriendInfo->m_usn : 0;
}

void Scroll_MatchingFriends::Click_Invite() {
    // A tap on a row that has had no data yet does nothing.
    if (FriendInfo) OnClick_Invite()(FriendInfo);
}

Action<Ref<FRIEND_INFO>>& Scroll_IngameInviteFriend::OnClickInvite() {
    static Action<Ref<FRIEND_INFO>> callback;
    return callback;
}

bool Scroll_IngameInviteFriend::IsInData(int index) {
    return IsIn(WINDOW_CInvite::_InviteList(), index);
}

void Scroll_IngameInviteFriend::OnUpdateData() {
    // at() throws on an index outside the list, so IsInData has to have accepted the index first.
    FriendInfo = WINDOW_CInvite::_InviteList().at(indexOfData());
    Show(FriendInfo->m_wLevel, FriendInfo->m_szNickName, IsStarFriend(*FriendInfo), FriendInfo->m_CharInfo);
}

int64_t Scroll_IngameInviteFriend::usn() const {
    return FriendInfo ? FriendInfo->m_usn : 0;
}

void Scroll_IngameInviteFriend::Click_Invite() {
    if (FriendInfo) OnClickInvite()(FriendInfo);
}

// Separate from the friends' callback because it carries a different record type.
Action<Ref<USER_PROFILE_LIST_INFO>>& Scroll_IngameInviteMatch::OnClickInvite() {
    static Action<Ref<USER_PROFILE_LIST_INFO>> callback;
    return callback;
}

bool Scroll_IngameInviteMatch::IsInData(int index) {
    // Matched users come straight from the account model, not from a list that a window keeps.
    return index >= 0 && index < DB::Account().matchingUsers.count();
}

void Scroll_IngameInviteMatch::OnUpdateData() {
    UserInfo = DB::Account().matchingUsers.items().at(indexOfData());
    // Matched users always get the plain friend background, as no relation is looked up for them.
    Show(UserInfo->m_wLevel, UserInfo->m_szNickName, false, UserInfo->m_CharacterInfo);
}

int64_t Scroll_IngameInviteMatch::usn() const {
    return UserInfo ? UserInfo->m_usn : 0;
}

void Scroll_IngameInviteMatch::Click_Invite() {
    if (UserInfo) OnClickInvite()(UserInfo);
}
