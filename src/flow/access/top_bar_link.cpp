#include "flow/access/top_bar_link.h"

#include "platform/core/incidents.h"
#include "ui/gui_controller.h"
#include "ui/top_bar_base.h"

namespace {

Handle<WINDOWBase> TopBar() {
    return GUIController::instance()->GetWindow(WINDOW_KEY::topbar);
}

}  // namespace

void TopBarLink::CloseBuyNalia() {
    if (TopBar()) NotBuilt("WINDOW_TopBar::CloseBuyNalia");
}

bool TopBarLink::RunAcceptedInvitation() {
    if (TopBar()) NotBuilt("WINDOW_TopBar::InviteAccessCallBack");
    return false;
}

bool TopBarLink::Exit() {
    const auto bar = TopBarBase::Find();
    if (bar) bar->OnExit();
    return static_cast<bool>(bar);
}

void TopBarLink::ClickTournamentGame() {
    if (TopBar()) NotBuilt("WINDOW_TopBar::Click_Tournament_Game");
}
