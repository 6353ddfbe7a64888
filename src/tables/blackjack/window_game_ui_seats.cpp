/*
 * Binds the widgets of each seat and keeps them in step with who sits there. BindSeat fills a
 * PlayerInfo with handles and hides the starting state, so it has to run before the other methods
 * can show anything. InitPlayerInfo and Close take and free a seat by setting its USN, where 0
 * means empty. Sprites and pictures arrive later through callbacks, so OnSeatSprites goes over
 * seats already taken and OnPicture compares the USN from the time of the request with the present
 * one. PlayerInfoActive, SetMultiPlay and SetActiveEdge then decide from that state which buttons,
 * plates and edges are visible.
 */
#include <algorithm>

#include "avatar/character_renderer.h"
#include "flow/content/content_pack_manager.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/jobs/job.h"
#include "framework/utils/money.h"
#include "framework/utils/scene_tree.h"
#include "framework/utils/sorting.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/define/const_value.h"
#include "model/define/social_enums.h"
#include "net/records/player_records.h"
#include "platform/core/format.h"
#include "platform/render/sprite.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_slider.h"
#include "platform/widgets/ux_texture.h"
#include "tables/blackjack/window_game_ui.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kSeatSpritesPack = "ui/windows/window_freesenddrink";
constexpr std::string_view kSeatSpritesAtlas = "Ingame_UI";
constexpr std::string_view kEffectPack = "ui/effect/minieffect";
constexpr Color kMinePlaceholder{0.686f, 0.752f, 1, 1};
constexpr Color kOtherPlaceholder{1, 1, 1, 0.705f};
constexpr Vector3 kInviteCollider{120, 98, 0};
constexpr float kLevelUpScale = 0.2f;
constexpr float kLevelUpSeconds = 5;

// The key is tested before the lookup, and the list itself may be null, which counts as not found.
bool HasUsn(FRIEND_STATUS status, int64_t usn) {
    const auto& lists = DB::Account().myfriendStatusInfo;
    if (!lists.ContainsKey(status)) return false;
    const auto list = lists[status];
    return list && std::ranges::find(*list, usn) != list->end();
}

}  // namespace

// Finds the seat's nodes from the outside in: panel, then plate, then cover, each being the root
// of the next lookups. The hole is counted from 0 but the nodes from 1, so hole 0 binds
// InfoPlayer1 and Player1.
void WINDOW_BlackJackGameUI::BindSeat(int hole) {
    using Utils::FindChildByTreePath;
    using Utils::GetComponentInChildByTreePath;
    // The pack serves all the seats, so only the first one asks for it.
    if (hole == 0) {
        // The backgrounds come with the drink pack, which the table does not load for itself.
        Job::Make(ContentPackManager::LoadContentPackAsync(std::string(kSeatSpritesPack),
                                                           {this, &WINDOW_BlackJackGameUI::OnSeatSprites}));
    }
    PlayerInfo& info = playerInfos.at(hole);
    const Handle<Node> root = node();
    const std::string s = Format("InfoPlayer{0}", hole + 1);
    const std::string p = Format("Player{0}_P", hole + 1), t = Format("Player{0}", hole + 1);
    info.panel = FindChildByTreePath(root, {"InfoPlayer_P", s});
    info.btnInvite = FindChildByTreePath(info.panel, {"BtnInvite"});
    // Stays hidden until BettingChipsActive shows it at the seat that is betting.
    Utils::SetActiveIfAny(info.btnInvite, false);
    if (info.btnInvite)
        UI::Button::Attach(info.btnInvite, {this, &WINDOW_BlackJackGameUI::OnClickInvite},
                           {.colliderSize = kInviteCollider, .buttonsound = UI::kButtonSound});
    info.butInsurance = FindChildByTreePath(root, {p, t, "Btn_Insurance"});
    info.txt_insurance = GetComponentInChildByTreePath<UxLabel>(info.butInsurance, {"Label"});
    info.seat = FindChildByTreePath(info.panel, {"BtnSeat"});
    info.surrender = FindChildByTreePath(root, {p, t, "SurrenderTouch"});
    info.surrenderBar = Utils::GetComponent<UxSlider>(info.surrender);
    if (info.surrenderBar) {
        // OnChangeSurrender takes this value as a seat index, so the parameter picked for a hole
        // has to name that same hole. It is captured by value, because the callback runs long
        // after this method has returned.
        const int param = std::array{intParam0, intParam1, intParam2}.at(hole);
        info.surrenderBar->onChange.Add(this, [this, param](float) { OnChangeSurrender(param); });
        // This event carries no seat, which is why OnDragFinished goes over all the bars.
        info.surrenderBar->onDragFinished.Add(this, &WINDOW_BlackJackGameUI::OnDragFinished);
    }
    info.playerInfo = GetComponentInChildByTreePath<Ux2DSprite>(info.panel, {"InfoBgPlayer"});
    const Handle<Node> plate = info.playerInfo ? info.playerInfo->node() : nullptr;
    info.seatOut = FindChildByTreePath(plate, {"BtnX"});
    info.playerImg = GetComponentInChildByTreePath<UxTexture>(plate, {"IMG"});
    info.playerImgBlank = GetComponentInChildByTreePath<Ux2DSprite>(plate, {"IMG_Blank"});
    info.playerInfoUI = GetComponentInChildByTreePath<UxWidget>(plate, {"Container_Cover"});
    const Handle<Node> cover = info.playerInfoUI ? info.playerInfoUI->node() : nullptr;
    info.playerID = GetComponentInChildByTreePath<UxLabel>(cover, {"Label_ID"});
    info.playerMoney = GetComponentInChildByTreePath<UxLabel>(cover, {"Label"});
    info.playerTimer = GetComponentInChildByTreePath<Ux2DSprite>(plate, {"Timer"});
    info.amountCancleBut = FindChildByTreePath(root, {p, t, "AmountBet", "BtnCancelBet"});
    info.amountBetLabel = GetComponentInChildByTreePath<UxLabel>(root, {p, t, "AmountBet", "Label"});
    info.amountBetOtherLabel =
        GetComponentInChildByTreePath<UxLabel>(root, {p, t, "AmountBetOthers", "Label"});
    info.betLimit = GetComponentInChildByTreePath<Ux2DSprite>(root, {p, t, "BetLimit"});
    info.betMax = GetComponentInChildByTreePath<Ux2DSprite>(root, {p, t, "Max"});
    // The order matters: SetMultiPlay takes its sorting order from entry 0.
    info.glowEffects = {FindChildByTreePath(plate, {"Glow", "par_mine"}),
                        FindChildByTreePath(plate, {"Glow", "par_mine2"})};
    info.startHoleAnim = Utils::GetComponent<Animator>(info.panel);
    // Read once, at binding. If the panel moves afterwards, the stored position does not follow.
    if (info.panel) info.interactionPos = info.panel->position();
    info.friendEdge = FindChildByTreePath(plate, {"Friend"});
    info.u2sFriendEdge = Utils::GetComponent<Ux2DSprite>(info.friendEdge);
    // From here the seat is put into its blank state, whatever the scene had switched on. The
    // calls that follow in a game turn on what they need.
    Utils::SetActiveIfAny(info.playerInfo, false);
    Utils::SetActiveIfAny(info.seat, false);
    Utils::SetActiveIfAny(info.seatOut, false);
    Utils::SetActiveIfAny(info.butInsurance, false);
    Utils::SetActiveIfAny(info.surrender, false);
    Utils::SetActiveIfAny(info.playerTimer, false);
    Utils::SetActiveIfAny(info.betLimit, false);
    Utils::SetActiveIfAny(info.betMax, false);
    Utils::SetActiveIfAny(info.friendEdge, false);
    // Hides the parents of the two bet labels, so it has to come after both labels are found.
    AmountBetActive(hole, false);
    for (const Handle<Node>& glow : info.glowEffects) Utils::SetActiveIfAny(glow, false);
    if (info.playerInfoUI) Utils::SetActiveIfAny(info.playerInfoUI, false);
}

// Covers both orders of arrival. A seat taken later gets its background in InitPlayerInfo from the
// sprites stored here; a seat taken earlier is given it by the second loop. If loading failed, the
// seats keep the background they have.
void WINDOW_BlackJackGameUI::OnSeatSprites(bool isLoaded) {
    if (!isLoaded) return;
    for (const Ref<Sprite>& sprite :
         ContentPackManager::LoadAllSpritesFromAtlas(kSeatSpritesPack, kSeatSpritesAtlas)) {
        if (sprite->name == "InfoBgMine") infoBgMine = sprite;
        if (sprite->name == "InfoBgPlayer") infoBgPlayer = sprite;
    }
    // Seats taken before the pack came.
    for (const PlayerInfo& info : playerInfos) {
        // A USN of 0 is an empty seat, which needs no background yet.
        if (info.USN == 0 || !info.playerInfo) continue;
        const Ref<Sprite>& background = info.USN == DB::Account().usn.value() ? infoBgMine : infoBgPlayer;
        if (background) info.playerInfo->set_sprite2D(background);
    }
}

// Takes the seat for a player and shows the placeholder until a picture comes. SetCharacterInfo
// belongs after this call, since it reads the USN stored here.
void WINDOW_BlackJackGameUI::InitPlayerInfo(int holeIndex, int64_t usn, std::string_view nickName) {
    if (!IsSeat(holeIndex)) return;
    PlayerInfo& info = playerInfos[holeIndex];
    info.USN = usn;
    auto& present = DB::Game().currentRoomUsnList;
    // One player can hold more than one seat, so the USN is added only if the room's list does not
    // have it yet.
    if (!present.Contains(usn)) present.Add(usn);
    const bool isMine = usn == DB::Account().usn.value();
    if (info.playerImgBlank) info.playerImgBlank->set_color(isMine ? kMinePlaceholder : kOtherPlaceholder);
    if (info.playerInfo) {
        const Ref<Sprite>& background = isMine ? infoBgMine : infoBgPlayer;
        // The sprite is still null while the pack is loading. The plate then keeps its present
        // background until OnSeatSprites replaces it.
        if (background) info.playerInfo->set_sprite2D(background);
    }
    Utils::SetActiveIfAny(info.seat, false);
    Utils::SetActiveIfAny(info.seatOut, false);
    Utils::SetActiveIfAny(info.playerInfo, true);
    if (info.playerID) info.playerID->set_text(nickName);
    if (info.playerImg) {
        // The previous player's picture is dropped at once; otherwise it would show under the new
        // name until the new picture arrived, or for good if none did.
        info.playerImg->set_mainTexture(nullptr);
        Utils::SetActiveIfAny(info.playerImg, false);
    }
    Utils::SetActiveIfAny(info.playerImgBlank, true);
    // Looks the player up by info.USN, so it must follow the assignment above.
    SetActiveEdge(true, holeIndex);
}

// Empties the seat. With isBetWait the button for taking it appears again; without it the button
// is left as it was, and PlayerInfoActive can show it later.
void WINDOW_BlackJackGameUI::Close(int holeIndex, bool isBetWait) {
    if (!IsSeat(holeIndex)) return;
    PlayerInfo& info = playerInfos[holeIndex];
    if (isBetWait) Utils::SetActiveIfAny(info.seat, true);
    // Has to come before the USN is cleared, or 0 would be removed instead of the player.
    DB::Game().currentRoomUsnList.Remove(info.USN);
    Utils::SetActiveIfAny(info.playerInfo, false);
    // Zero also turns away a picture still on its way, because OnPicture compares it with the USN
    // it was asked for.
    info.USN = 0;
    info.isMain = false;
    info.isMultiPlay = false;
    Utils::SetActiveIfAny(info.seatOut, false);
    if (info.playerImg) {
        info.playerImg->set_mainTexture(nullptr);
        Utils::SetActiveIfAny(info.playerImg, false);
    }
    Utils::SetActiveIfAny(info.playerImgBlank, true);
    SetActiveEdge(false, holeIndex);
}

void WINDOW_BlackJackGameUI::SetPlayerMoney(int holeIndex, const BigInteger& money) {
    if (!IsSeat(holeIndex)) return;
    PlayerInfo& info = playerInfos[holeIndex];
    // The amount is stored even where the seat has no label to show it.
    info.money = money;
    if (info.playerMoney)
        info.playerMoney->set_text(
            Utils::GetMoneyStringWithColor(info.playerMoney, money, INCREASETYPE::CHIP_SHORT));
}

void WINDOW_BlackJackGameUI::SetMultiPlay(int holeIndex, bool value) {
    if (!IsSeat(holeIndex)) return;
    PlayerInfo& info = playerInfos[holeIndex];
    info.isMultiPlay = value;
    Utils::SetActiveIfAny(info.seatOut, value);
    // Sorting matters only while the button is visible, so turning it off ends here.
    if (!value || !info.seatOut || !info.seatOut->parent()) return;
    const Handle<UxPanel> panel = info.seatOut->parent()->GetComponent<UxPanel>();
    const Handle<Node> glow = info.glowEffects[0];
    if (!panel || !glow) return;
    if (const auto renderer = glow->GetComponent<UxPanel>())
        panel->set_sortingOrder(renderer->sortingOrder() + 1);
}

void WINDOW_BlackJackGameUI::SetCharacterInfo(int holeIndex, const CHARACTER_INFO& characterInfo) {
    if (!IsSeat(holeIndex)) return;
    // The USN travels with the request, since the seat may change hands before the picture is
    // ready.
    const int64_t usn = playerInfos[holeIndex].USN;
    const auto show = [this, holeIndex, usn](Ref<Texture> texture) {
        OnPicture(holeIndex, usn, std::move(texture));
    };
    // There are two sources. Photo 0 with a gender set is rendered from the character, and photo 1
    // is requested from Facebook by platform ID. In other cases, such as gender 0 with photo 0,
    // nothing is requested and the placeholder stays.
    if (characterInfo.m_byGender != 0 && characterInfo.m_byPhoto == 0) {
        CharacterRenderer::instance()->MakeCharacterThumbnail(
            characterInfo, {this, [show](Ref<RenderTexture> texture) { show(std::move(texture)); }},
            std::nullopt, usn == DB::Account().usn.value() ? 1 : -1);
    } else if (characterInfo.m_byPhoto == 1) {
        FacebookHelper::instance().RequestPicture(
            characterInfo.m_szPlatformID, false,
            {this, [show](std::string, Ref<Texture> texture) { show(std::move(texture)); }});
    }
}

void WINDOW_BlackJackGameUI::OnPicture(int holeIndex, int64_t usn, Ref<Texture> texture) {
    if (!IsSeat(holeIndex)) return;
    PlayerInfo& info = playerInfos[holeIndex];
    // A picture that comes after the seat changed hands is not the new player's.
    if (!texture || info.USN != usn || !info.playerImg) return;
    info.playerImg->set_enabled(false);
    info.playerImg->set_mainTexture(std::move(texture));
    info.playerImg->set_enabled(true);
    Utils::SetActiveIfAny(info.playerImg, true);
    // The placeholder goes away only here, once there is a texture to take its place, so a failed
    // request leaves the seat with it.
    Utils::SetActiveIfAny(info.playerImgBlank, false);
}

// Takes the picture another seat shows instead of requesting it again. It copies what the source
// holds at this moment; a picture that reaches the source seat later is not passed on.
void WINDOW_BlackJackGameUI::SetCharacterTextureCopy(int srcIndex, int detIndex) {
    if (!IsSeat(srcIndex) || !IsSeat(detIndex)) return;
    const PlayerInfo& from = playerInfos[srcIndex];
    PlayerInfo& to = playerInfos[detIndex];
    if (!from.playerImg || !to.playerImg) return;
    to.playerImg->set_mainTexture(from.playerImg->mainTexture());
    to.playerImg->set_enabled(true);
    Utils::SetActiveIfAny(to.playerImg, true);
    Utils::SetActiveIfAny(to.playerImgBlank, false);
}

// Colours and shows the edge around a friend's plate. It relies on info.USN being current, so it
// is called again whenever the seat is taken or freed.
void WINDOW_BlackJackGameUI::SetActiveEdge(bool isActive, int index) {
    if (!IsSeat(index)) return;
    PlayerInfo& info = playerInfos[index];
    if (!info.friendEdge) return;
    const auto& account = DB::Account();
    // Anyone outside the friend list gets no edge, and neither does a seat being closed.
    if (!isActive || !account.myfriendInfo.ContainsKey(info.USN))
        return Utils::SetActiveIfAny(info.friendEdge, false);
    std::optional<Color> color;
    // The star list is asked first, so a player in both lists gets the star colour. A friend in
    // neither list leaves the colour unset and the edge hidden.
    if (HasUsn(FRIEND_STATUS::STARFRIEND, info.USN)) {
        color = Define::ConstValue::FriendEdgeColor[0];
    } else if (HasUsn(FRIEND_STATUS::SOCIAL_FRIEND, info.USN)) {
        color = Define::ConstValue::FriendEdgeColor[1];
    }
    if (color && info.u2sFriendEdge) info.u2sFriendEdge->set_color(*color);
    Utils::SetActiveIfAny(info.friendEdge, color.has_value());
}

// Every call creates its own mark on the plate. Nothing keeps a handle to it; the timed destroy at
// the end is what removes it.
void WINDOW_BlackJackGameUI::LevelUp(int holeIndex) {
    if (!IsSeat(holeIndex) || !playerInfos[holeIndex].playerInfo) return;
    const auto blueprint = ContentPackManager::LoadAsset<Blueprint>(kEffectPack, "mini_LevelUp");
    if (!blueprint) return;
    const Handle<Node> mark = blueprint->Instantiate(playerInfos[holeIndex].playerInfo->node());
    const auto layer = GUIController::instance()->GetWindow(WINDOW_KEY::dummy);
    const Handle<UxPanel> layerPanel = layer ? layer->node()->GetComponent<UxPanel>() : nullptr;
    if (const Handle<UxPanel> panel = mark->GetComponent<UxPanel>(); panel && layerPanel) {
        // One above the dummy window in both depth and sorting order, and in its sorting layer, so
        // the mark is drawn over that window. If either panel is missing, the mark is placed just
        // above this window instead.
        panel->set_depth(layerPanel->depth() + 1);
        panel->set_sortingOrder(layerPanel->sortingOrder() + 1);
        panel->set_sortingLayerName(layerPanel->sortingLayerName());
    } else {
        Utils::SetDepth(mark, currDepth() + 1, SortingLayerName);
    }
    mark->set_localScale(Vector3::All(kLevelUpScale));
    mark->set_localPosition({});
    mark->SetActive(true);
    mark->DestroyAfter(kLevelUpSeconds);
}

void WINDOW_BlackJackGameUI::PlayerInfoActive(int holeIndex, bool value) {
    if (!IsSeat(holeIndex)) return;
    PlayerInfo& info = playerInfos[holeIndex];
    // This and the next line come before the test for an unchanged value, because the USN or
    // isMultiPlay may have changed since the last call with the same value. An empty seat offers
    // its seat button, and a multi-play seat its leave button.
    if (info.USN == 0) Utils::SetActiveIfAny(info.seat, value);
    if (info.isMultiPlay) Utils::SetActiveIfAny(info.seatOut, value);
    if (value == info.isPlayerInfo) return;
    info.isPlayerInfo = value;
    // Hiding the info takes the bet badges with it. Showing it again does not bring them back;
    // they wait for their own calls.
    if (!value) {
        BetLimitActive(holeIndex, false);
        BetMaxActive(holeIndex, false);
    }
    Utils::SetActiveIfAny(info.playerInfoUI, value);
}
