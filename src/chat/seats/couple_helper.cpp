/*
 * Seats the two people of a couple's room and keeps a loaded figure standing for each.
 * SetCharacters and EnterCharacter place members through a seat's SetOn, which starts a load;
 * OnFigureLoaded later puts the figure up or deletes it, depending on who sits there by then.
 * SetOff and Close take figures down. OnClickProfile goes another way: it requests the user's
 * profile and opens the window from the callback.
 */
#include "chat/seats/couple_helper.h"

#include "avatar/character_renderer.h"
#include "avatar/meeting_character_renderer.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/log/debug.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/server.h"
#include "model/db/window.h"
#include "platform/core/random.h"
#include "platform/scene/animation/animator.h"
#include "social/friends/window_friends.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

// Both lists need the same length: OnClickCharacter picks one with a conditional expression, whose
// two arrays must be of one type.
constexpr std::array F_Anis{"Ani-Idle-F_Common-Facial_Basic-01", "Ani-Idle-F_Common-Facial_Basic-02",
                            "Ani-Idle-F_Common-Facial_Basic-03"};
constexpr std::array M_Anis{"Ani-Idle-M_Common-Facial_Basic-01", "Ani-Idle-M_Common-Facial_Basic-02",
                            "Ani-Idle-M_Common-Facial_Basic-03"};
// Looked up by seat index, so each seat needs an entry here: at() throws beyond the second.
constexpr std::array<Vector3, 2> Character_Postion{{{-0.46f, -0.52f, 4.29f}, {0.46f, -0.52f, 4.29f}}};
constexpr Vector3 Character_Scale{0.25f, 0.25f, 1};
constexpr Vector3 kClickBoxSize{145, 450, 1};
constexpr int kMan = 1;

}  // namespace

// The index equals the seat's place in _characters, which SeatAt relies on. A null node uses up no
// index, so the next node gets it.
void CoupleHelper::AddCharacter(Handle<Node> node) {
    if (node) _characters.push_back(New<MatchCharacter>(node, static_cast<int>(_characters.size())));
}

void CoupleHelper::SetCharacters(std::span<const GAME_ROOM_MEMBER> members) {
    for (const Ref<Character>& seat : _characters) seat->SetOff();
    for (const GAME_ROOM_MEMBER& member : members) {
        if (member.m_usn == 0) continue;
        if (member.m_usn == DB::Account().usn.value())
            SetCharacterOn(member, MY_INDEX());
        else
            EnterCharacter(member);
    }
}

void CoupleHelper::EnterCharacter(const GAME_ROOM_MEMBER& member) {
    for (const Ref<Character>& seat : _characters) {
        if (seat->index == MY_INDEX()) continue;
        // Raised before SetOn, so a handler that looks the member up by user number may find no
        // seat yet.
        OnEnterNotice(member);
        if (seat->SetOn(member)) return;
    }
}

void CoupleHelper::Close() {
    for (const Ref<Character>& seat : _characters) seat.As<MatchCharacter>()->DeleteFigure();
}

void CoupleHelper::OnClickProfile(int index) {
    GameInfoControl::instance()->OpenFriendProfile(GetCharacterUSN(index),
                                                   {this, &CoupleHelper::OpenOtherProfile});
}

void CoupleHelper::OpenOtherProfile(const Ref<USER_PROFILE_INFO>&) {
    // Removed first, so that a later profile notification does not open the window again.
    DB::Server().userProfileInfo.onNotify.Remove(this, &CoupleHelper::OpenOtherProfile);
    OpenPartnerProfile();
}

void CoupleHelper::OpenPartnerProfile() {
    const PROFILE_USERINFO_TYPE type = DB::Window().useTypeOfProfile2.value();
    if (type != PROFILE_USERINFO_TYPE::FRIENDLIST_USER)
        return Debug::LogWarningFormat("OtherProfileType is Error : {0}", type);
    WINDOW_FRIENDS::IS_DRINK_LIKE_BUTTON_DISABLE = true;
    GUIController::instance()->OpenWindow(WINDOW_KEY::otherProfile);
    MainScene::instance()->SetActiveLoadingCircle(false);
}

using MatchCharacter = CoupleHelper::MatchCharacter;

MatchCharacter::MatchCharacter(Handle<Node> node, int seatIndex)
    : Character(node, seatIndex, node->Get("minifx")) {
    UI::Button::Attach(node->Get("ClickBox"), {this, &MatchCharacter::OnClickCharacter},
                       {.addScaleAni = false, .colliderSize = kClickBoxSize});
}

bool MatchCharacter::SetOn(const GAME_ROOM_MEMBER& member) {
    if (member.m_usn == 0 || usn() != 0) return false;
    Occupy(member);
    // Without a gender no figure is loaded, but the seat is taken all the same.
    if (member.m_CharInfo.m_byGender == 0) return true;
    MeetingCharacterRenderer::instance()->LoadCharacter(
        New<CHARACTER_INFO>(member.m_CharInfo),
        {this, [this, sitter = member.m_usn](Handle<Node> figure) { OnFigureLoaded(figure, sitter); }});
    return true;
}

void MatchCharacter::OnFigureLoaded(Handle<Node> figure, int64_t sitter) {
    if (!figure) return;
    // The load may outlast the sitter. If user 7 leaves and user 9 sits down before 7's figure
    // comes, the numbers differ and it is deleted. If user 7 leaves and comes back, both loads
    // match, and the second figure is deleted because one stands already.
    if (usn() != sitter || _Match_3D_Character)
        return MeetingCharacterRenderer::instance()->DeleteCharacter(figure);
    _Match_3D_Character = figure;
    figure->set_localPosition(Character_Postion.at(index));
    figure->set_localScale(Character_Scale);
}

void MatchCharacter::SetOff() {
    Vacate();
    DeleteFigure();
}

void MatchCharacter::DeleteFigure() {
    // The member is cleared as the figure is taken, so a second call, such as SetOff after Close,
    // does nothing.
    if (const Handle<Node> figure = std::exchange(_Match_3D_Character, nullptr))
        MeetingCharacterRenderer::instance()->DeleteCharacter(figure);
}

void MatchCharacter::SetCharacterInfo(const CHARACTER_INFO& info) {
    // Dresses the standing figure in place, without a new load. MemberInfo keeps the record the
    // member sat down with.
    if (_Match_3D_Character) CharacterRenderer::Equip(_Match_3D_Character, info);
}

void MatchCharacter::OnClickCharacter() {
    if (!_Match_3D_Character) return;
    const auto& faces = MemberInfo.m_CharInfo.m_byGender == kMan ? M_Anis : F_Anis;
    _Match_3D_Character->GetComponentInChildren<Animator>()->Play(
        faces[Random::Range(0, static_cast<int>(faces.size()))]);
}
