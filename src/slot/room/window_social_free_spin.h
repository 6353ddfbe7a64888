#pragma once

#include "net/records/player_records.h"
#include "ui/window_base.h"

class UxLabel;

// Tells who has won free spins for the whole room.
class WINDOW_SocialFreeSpin final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;

    // For the next opening, which is left to the callback.
    void SetUserInfo(std::string_view userName, const CHARACTER_INFO& character, Action<> callback = nullptr);
    // A developer's aid: shows the player's own avatar.
    void TestSetUserInfo();

private:
    Handle<UxLabel> _labelBy;
    CHARACTER_INFO _char_info;
    Handle<Node> character;
    bool isCharacter = false;  // the avatar renderer has been borrowed
};
