/*
 * Runs one seat of an ordinary room from arrival to departure. SetOn records the member, fills the
 * name card and asks for a picture, which comes back through a callback to ShowPicture; SetOff
 * undoes this and leaves the seat ready for another. Most steps read the sitter through usn(), so
 * their order around Occupy and Vacate matters. The card's fades share one tween, and the drinks
 * lent out for flights come from a pool that the borrower must refill.
 */
#include "chat/seats/vorin_character.h"

#include <algorithm>

#include "avatar/character_renderer.h"
#include "framework/facebook/facebook_helper.h"
#include "framework/utils/money.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/define/const_value.h"
#include "model/define/money_enums.h"
#include "model/define/social_enums.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/text/markup.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"

namespace {

constexpr int kNoThumbnailKey = -1;
constexpr int kRedrawnThumbnailKey = 1;

bool IsPlayer(int64_t usn) {
    return usn == DB::Account().usn.value();
}

// The user must be in myfriendInfo as well as in a status list. Someone in both lists gets the
// star friend's colour, because that list is tried first.
std::optional<Color> EdgeColorOf(int64_t usn) {
    const AccountSection& account = DB::Account();
    const auto isListedAs = [&](FRIEND_STATUS status) {
        if (!account.myfriendStatusInfo.ContainsKey(status)) return false;
        const auto listed = account.myfriendStatusInfo[status];
        return std::ranges::count(*listed, usn) > 0;
    };
    if (!account.myfriendInfo.ContainsKey(usn)) return std::nullopt;
    if (isListedAs(FRIEND_STATUS::STARFRIEND)) return Define::ConstValue::FriendEdgeColor[0];
    if (isListedAs(FRIEND_STATUS::SOCIAL_FRIEND)) return Define::ConstValue::FriendEdgeColor[1];
    return std::nullopt;
}

}  // namespace

using VorinCharacter = VorinHelper::VorinCharacter;

// Parts looked up with Find may be null, and their uses test for it; those from Get are used
// untested. _profile must stay declared ahead of _name and _balance, since members are initialised
// in declaration order. interactionPos is read once, so clicks report where the seat stood at
// construction.
VorinCharacter::VorinCharacter(Handle<Node> node, int seatIndex)
    : Character(node, seatIndex, node),
      _blank(node->Get("Blank")),
      _character(node->Get<UxTexture>("Character")),
      _drink(node->Get("Drink")),
      _profile(node->Get("Character_profile")),
      _name(_profile->Get<UxLabel>("Label_name")),
      _balance(_profile->Get<UxLabel>("Label_value")),
      _Trophy(node->Find("Trophy")),
      _friendEdge(node->Find("Friend")),
      m_goMineEffectGroup(node->Find("Mine")),
      m_goSocialSpinEffectGroup(node->Get("SocialFree")),
      interactionPos(node->position()) {
    _character->set_enabled(false);
    _drink->SetActive(false);
    _profile->GetComponent<UxWidget>()->set_alpha(0);
    SetActiveTrophy(false);
    SetActiveEdge(false);
    UI::Button::Attach(node, {this, &VorinCharacter::OnClick});
    SetTouchable(false);
}

VorinCharacter::~VorinCharacter() {
    _profileTweener.Kill();
}

bool VorinCharacter::SetOn(const GAME_ROOM_MEMBER& member) {
    if (member.m_usn == 0 || usn() != 0 || DB::Game().currentRoomUsnList.Contains(member.m_usn)) return false;
    Occupy(member);
    ShowCard();
    _character->set_enabled(false);
    _blank->SetActive(true);
    // With no picture to wait for, the seat takes touches at once; otherwise ShowPicture enables
    // them.
    if (!RequestPicture(member.m_CharInfo, root->name, IsPlayer(usn()) ? index : kNoThumbnailKey))
        SetTouchable(true);
    SetActiveTrophy(false);
    SetActiveEdge(true);
    SetSocialSpinUI(usn(), member.m_isSocialFreeSpinActive);
    return true;
}

void VorinCharacter::SetOff() {
    // Must precede Vacate: the Mine group comes back only if the number passed is the player's,
    // and usn() is 0 afterwards.
    SetSocialSpinUI(usn(), false);
    Vacate();
    _blank->SetActive(false);
    _character->set_mainTexture(nullptr);
    _character->set_enabled(false);
    _name->set_text("");
    _balance->set_text("");
    SetTouchable(false);
    CharacterRenderer::instance()->DestroyCTRInfo(index);
    // HideProfile also asks for the friend edge, but with the seat vacated there is no user to
    // colour it for, so the edge goes off.
    HideProfile();
    SetActiveTrophy(false);
}

void VorinCharacter::SetCharacterInfo(const CHARACTER_INFO& info) {
    RequestPicture(info, {}, IsPlayer(usn()) ? kRedrawnThumbnailKey : kNoThumbnailKey);
}

bool VorinCharacter::RequestPicture(const CHARACTER_INFO& info, std::string textKey, int numberKey) {
    // The seat may change hands before the picture arrives. If user 7's photo comes while user 9
    // sits here, the numbers differ and it is dropped. A null picture is dropped too.
    const Action<Ref<Texture>> onArrived{this, [this, sitter = usn()](const Ref<Texture>& picture) {
                                             if (picture && root && usn() == sitter) ShowPicture(picture);
                                         }};
    if (info.m_byPhoto == 1) {
        FacebookHelper::instance().RequestPicture(
            info.m_szPlatformID,
            {this, [onArrived](const std::string&, const Ref<Texture>& photo) { onArrived(photo); }});
        return true;
    }
    // An avatar portrait is made only for m_byPhoto 0 with a gender set. For other records nothing
    // is requested, and the caller is told so.
    if (info.m_byPhoto != 0 || info.m_byGender == 0) return false;
    CharacterRenderer::instance()->MakeCharacterThumbnail(
        info, {this, [onArrived](const Ref<RenderTexture>& portrait) { onArrived(portrait); }},
        textKey.empty() ? std::nullopt : std::optional(std::move(textKey)), numberKey);
    return true;
}

void VorinCharacter::ShowPicture(Ref<Texture> picture) {
    _blank->SetActive(false);
    _character->set_mainTexture(std::move(picture));
    _character->set_enabled(true);
    SetTouchable(true);
}

void VorinCharacter::SetTouchable(bool isTouchable) {
    root->GetComponent<BoxCollider>()->set_enabled(isTouchable);
}

void VorinCharacter::OnClick() {
    if (usn() != 0) onClick.Raise(usn(), interactionPos);
}

void VorinCharacter::SetUserNickName(const std::string& nickname) {
    if (nickname.empty()) return;
    MemberInfo.m_szNickName = nickname;
    ShowCard();
}

void VorinCharacter::AddBalance(std::string_view change) {
    money += BigInteger::Parse(change);
    ShowCard();
}

void VorinCharacter::ShowCard() {
    // Nicknames are users' own text, so they are escaped to keep the label from reading markup in
    // them.
    _name->set_text(UxText::Escape(nickname()));
    _balance->set_text(Utils::GetMoneyStringWithColor(_balance, money, INCREASETYPE::CHIP_SHORT));
}

void VorinCharacter::SetSocialSpinUI(int64_t usn, bool isEnabled) {
    // The number tested is the argument, not the sitter's. For the player, Mine and the social
    // spin effect replace each other; for others Mine is left as it is.
    if (m_goMineEffectGroup && IsPlayer(usn)) m_goMineEffectGroup->SetActive(!isEnabled);
    m_goSocialSpinEffectGroup->SetActive(isEnabled);
}

void VorinCharacter::ShowProfile() {
    FadeProfile(1);
}

void VorinCharacter::HideProfile() {
    FadeProfile(0);
    // Looks the friend lists up again, so a friendship that has changed shows in the edge from
    // here on.
    SetActiveEdge(true);
}

// A whole fade takes a second.
void VorinCharacter::FadeProfile(float alpha) {
    // Stopped first, so that two fades do not drive the same card. The new one starts from the
    // present alpha and lasts as long as the distance left: turned back at 0.3, the card needs 0.3
    // seconds to reach 0.
    _profileTweener.Kill();
    _profileTweener =
        Tweens::Alpha(_profile, alpha, std::abs(alpha - _profile->GetComponent<UxWidget>()->alpha()));
}

void VorinCharacter::SetActiveTrophy(bool isShown) {
    if (_Trophy) _Trophy->SetActive(isShown);
}

void VorinCharacter::SetActiveEdge(bool isShown) {
    if (!_friendEdge) return;
    const std::optional<Color> color = isShown && usn() != 0 ? EdgeColorOf(usn()) : std::nullopt;
    _friendEdge->SetActive(color.has_value());
    if (color) _friendEdge->GetComponent<UxWidget>()->set_color(*color);
}

Handle<Node> VorinCharacter::PopDrink() {
    // _drink itself is only the pattern and is not lent out. A copy is made when the pool is
    // empty, so the pool grows to the largest number of drinks out at one time.
    if (_drinkPool.empty()) _drinkPool.push_back(_drink->Clone(_drink->parent()));
    const Handle<Node> drink = _drinkPool.front();
    _drinkPool.erase(_drinkPool.begin());
    // A returned copy still lies where its last flight ended.
    drink->set_position(_drink->position());
    drink->SetActive(true);
    return drink;
}

// Hand each drink back once: a node pooled twice could be lent to two flights together.
void VorinCharacter::PushDrink(Handle<Node> drink) {
    if (!drink) return;
    drink->SetActive(false);
    _drinkPool.push_back(drink);
}
