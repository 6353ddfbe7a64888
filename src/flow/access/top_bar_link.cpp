/*
 * Passes requests on to the top bar, looking it up anew on each call so that no handle to a closed
 * bar is kept.
 */
#include "flow/access/top_bar_link.h"

#include "hud/window_top_bar.h"

void TopBarLink::CloseBuyNalia() {
    if (const auto bar = WINDOW_TopBar::Find()) bar->CloseBuyNalia();
}

bool TopBarLink::RunAcceptedInvitation() {
    const auto bar = WINDOW_TopBar::Find();
    if (!bar || !bar->InviteAccessCallBack) return false;
    bar->InviteAccessCallBack();
    return true;
}

bool TopBarLink::Exit() {
    const auto bar = WINDOW_TopBar::Find();
    if (bar) bar->OnExit();
    // Tells whether there was a bar to ask, not whether the room has been left.
    return static_cast<bool>(bar);
}

void TopBarLink::ClickTournamentGame() {
    if (const auto bar = WINDOW_TopBar::Find()) bar->Click_Tournament_Game();
}
