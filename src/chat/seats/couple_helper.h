#pragma once

#include "chat/seats/character.h"

// The two seats of a couple's room, where the players stand as whole figures. The first is the player's own.
class CoupleHelper final : public VorinHelper {
public:
    class MatchCharacter;

    void AddCharacter(Handle<Node> node) override;
    void SetCharacters(std::span<const GAME_ROOM_MEMBER> members) override;
    // The notice is given even when the partner's seat is taken.
    void EnterCharacter(const GAME_ROOM_MEMBER& member) override;
    // Removes the figures.
    void Close() override;

    void OnClickProfile(int index);
    // Shows the profile that has just been fetched, without its drink and like buttons.
    static void OpenPartnerProfile();

private:
    void OpenOtherProfile(const Ref<USER_PROFILE_INFO>& info);
};

// It shows no name or balance. A touch makes the figure pull a face.
class CoupleHelper::MatchCharacter final : public Character {
public:
    MatchCharacter(Handle<Node> node, int seatIndex);

    bool SetOn(const GAME_ROOM_MEMBER& member) override;
    void SetOff() override;
    void SetCharacterInfo(const CHARACTER_INFO& info) override;
    void SetUserNickName(const std::string&) override {}
    void AddBalance(std::string_view) override {}
    void SetSocialSpinUI(int64_t, bool) override {}

    Handle<Node> figure() const { return _Match_3D_Character; }
    void DeleteFigure();

private:
    void OnFigureLoaded(Handle<Node> figure, int64_t sitter);
    void OnClickCharacter();

    Handle<Node> _Match_3D_Character;
};
