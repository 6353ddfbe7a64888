#pragma once

#include "platform/core/action_list.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_listener.h"

class UxScrollView;

// For the cells of two sideways lists, the lobby's and a list of profiles at its left end. A drag that runs
// past the end where they meet goes on in the other list.
//
// Fields: lobbyScrollView, profileScrollView, isLobby, isProfile.
class UILobbyDragScrollView final : public Component, public UxListener {
public:
    // Raised by the first drag of the run.
    static ActionList<>& onBoundsStarted();

    void Describe(Fields& fields) override;
    void OnStarted() override;
    void OnDeactivated() override;
    void OnPress(bool isPressed) override;
    void OnDrag(Vector2 delta) override;
    void OnScroll(float notches) override;

private:
    void HandOver(Handle<UxScrollView> to);

    Handle<UxScrollView> lobbyScrollView;
    Handle<UxScrollView> profileScrollView;
    bool isLobby = false;
    bool isProfile = false;
    bool isPressed_ = false;
};
