#pragma once

#include "chat/seats/character.h"

class Texture;
class UxLabel;
class UxTexture;

// A seat of an ordinary room: a picture, a name card that fades in and out, and the marks of friendship.
// It takes touches once its picture has come.
class VorinHelper::VorinCharacter final : public Character {
public:
    VorinCharacter(Handle<Node> node, int seatIndex);
    ~VorinCharacter() override;

    // Also refuses a player who has a seat already.
    bool SetOn(const GAME_ROOM_MEMBER& member) override;
    void SetOff() override;
    void SetCharacterInfo(const CHARACTER_INFO& info) override;
    void SetUserNickName(const std::string& nickname) override;
    void AddBalance(std::string_view change) override;
    void SetSocialSpinUI(int64_t usn, bool isEnabled) override;

    const std::string& nickname() const { return MemberInfo.m_szNickName; }
    void ShowProfile();
    void HideProfile();
    void SetActiveTrophy(bool isShown);
    // Only a star friend or a social friend has an edge.
    void SetActiveEdge(bool isShown);

    // Copies of the seat's drink, for flights.
    Handle<Node> drinkTrans() const { return _drink; }
    Handle<Node> PopDrink();
    void PushDrink(Handle<Node> drink);

    ActionList<int64_t, Vector3> onClick;

private:
    // False when the record asks for no picture. The keys are those of the avatar's thumbnail.
    bool RequestPicture(const CHARACTER_INFO& info, std::string textKey, int numberKey);
    void ShowPicture(Ref<Texture> picture);
    void SetTouchable(bool isTouchable);
    void ShowCard();
    void FadeProfile(float alpha);
    void OnClick();

    Handle<Node> _blank;
    Handle<UxTexture> _character;
    Handle<Node> _drink;
    Handle<Node> _profile;
    Handle<UxLabel> _name;
    Handle<UxLabel> _balance;
    Handle<Node> _Trophy;
    Handle<Node> _friendEdge;
    Handle<Node> m_goMineEffectGroup;
    Handle<Node> m_goSocialSpinEffectGroup;
    Vector3 interactionPos;
    Tween _profileTweener;
    std::vector<Handle<Node>> _drinkPool;
};
