/*
 * Draws one lobby player as a cell of the friend search grid and reports taps on it. IsInData
 * tells whether the index has a player in DB::Lobby().lobbyActiveUser; OnUpdateData then copies
 * that entry and fills the widgets found by Init. The tap event is shared by all cells and carries
 * the user number.
 */
#include "social/search/scroll_friend_search.h"

#include "lobby/components/lobby_active_user_info.h"
#include "model/db/account.h"
#include "model/db/lobby.h"
#include "model/define/const_value.h"
#include "model/define/social_enums.h"
#include "platform/core/format.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/sprite_load_helper.h"

namespace {

// Tests the key before indexing. A status without a list, or with a null one, counts as not
// containing the player.
bool IsIn(FRIEND_STATUS status, int64_t usn) {
    const auto& lists = DB::Account().myfriendStatusInfo;
    return lists.ContainsKey(status) && lists[status] && std::ranges::count(*lists[status], usn) > 0;
}

}  // namespace

ActionList<int64_t>& Scroll_FriendSearch::OnClickCell() {
    static ActionList<int64_t> event;
    return event;
}

void Scroll_FriendSearch::Init(int) {
    tier_.Bind(node()->Get("IcoTier"));
    picture_.Bind(node()->Get("BgIMG/Blank"), node()->Get("BgIMG/IMG"), node()->name);
    username = node()->Get<UxLabel>("Panel/Label");
    followIcon = node()->Get("IcoFollow");
    drink_Icon = node()->Get<Ux2DSprite>("Drink");
    _u2sFriendEdge = node()->Get<Ux2DSprite>("BgIMG/Friend");
    _u2sFriendEdge->node()->SetActive(false);
    UI::Button::Attach(node()->Get("Bg"), {this, &Scroll_FriendSearch::OnButtonDown_UserCell},
                       {.addScaleAni = false});
}

bool Scroll_FriendSearch::IsInData(int index) {
    // The list may not exist yet: WINDOW_FriendSearch creates it with the first successful reply.
    const auto& users = DB::Lobby().lobbyActiveUser;
    return users.list() && users.count() > 0 && index >= 0 && index < users.count();
}

void Scroll_FriendSearch::OnUpdateData() {
    // Stored by value, so the cell and its tap event keep their data after the shared list has
    // been cleared.
    item = DB::Lobby().lobbyActiveUser[indexOfData()]->userinfo;
    _usn = item.m_usn;
    _tierlevel = item.m_nTierLevel;
    tier_.Show(_tierlevel);
    picture_.Show(item.m_CharacterInfo, item.m_usn);
    username->set_text(FriendRow::Literal(item.m_szNickName));
    followIcon->SetActive(item.m_byFollow != 0);

    // A cell that has shown nobody's drink shows the next one's again.
    drink_Icon->node()->SetActive(item.m_sDrinkNo >= 1);
    // The number picks the sprite by name, so drink 3 loads "Drink_3". Below 1 there is no drink,
    // and the icon was hidden above.
    if (item.m_sDrinkNo >= 1) {
        drink_Icon->set_sprite2D(UI::SpriteLoadHelper::Get2DSpriteFromAtlas(
            UI::SpriteLoadHelper::SPRITE_ATLAS::Drink, Format("Drink_{0}", item.m_sDrinkNo)));
        drink_Icon->MakePixelPerfect();
    }
    SetActiveEdge(true);
}

// Only someone in the friend list gets an edge. Star is tested before social, so a player in both
// lists gets colour 0, and a purely social friend colour 1. Passing false hides the edge.
void Scroll_FriendSearch::SetActiveEdge(bool isActive) {
    const bool isFriend = isActive && DB::Account().myfriendInfo.ContainsKey(_usn);
    const bool isStar = isFriend && IsIn(FRIEND_STATUS::STARFRIEND, _usn);
    const bool isSocial = isFriend && !isStar && IsIn(FRIEND_STATUS::SOCIAL_FRIEND, _usn);
    _u2sFriendEdge->node()->SetActive(isStar || isSocial);
    if (isStar || isSocial) _u2sFriendEdge->set_color(Define::ConstValue::FriendEdgeColor.at(isStar ? 0 : 1));
}
