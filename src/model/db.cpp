/*
 * Holds the sections behind the DB accessors, each a single shared instance that is handed out by
 * reference. The account differs from the others: it sits behind a Ref and is swapped as a whole
 * by ReplaceAccount.
 */
#include "model/db.h"

#include "model/db/account.h"
#include "model/db/application.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/login.h"
#include "model/db/native.h"
#include "model/db/packet.h"
#include "model/db/scene.h"
#include "model/db/server.h"
#include "model/db/window.h"
#include "platform/core/immortal.h"

namespace {

struct Model {
    Ref<AccountSection> account = New<AccountSection>();
    // Kept because it may be replaced from within one of its own notifications.
    Ref<AccountSection> previousAccount;
    std::vector<std::string> blockList;
    // No value means the list has not been built yet, which differs from a list that was built and
    // is empty.
    std::optional<std::vector<std::string>> filterlist;
};

}  // namespace

AccountSection& DB::Account() {
    // Fetch this anew after a login, since a reference kept from before ReplaceAccount still
    // points to the old section.
    return *Immortal<Model>().account;
}

void DB::ReplaceAccount() {
    Model& model = Immortal<Model>();
    // The old section lives on until the next replacement. With A replaced by B and then by C,
    // this Model lets go of A at the second call.
    model.previousAccount = std::exchange(model.account, New<AccountSection>());
}

std::vector<std::string>& DB::blockList() {
    return Immortal<Model>().blockList;
}

std::optional<std::vector<std::string>>& DB::filterlist() {
    return Immortal<Model>().filterlist;
}

ApplicationSection& DB::Application() {
    return Immortal<ApplicationSection>();
}

BlackjackSection& DB::Blackjack() {
    return Immortal<BlackjackSection>();
}

GameSection& DB::Game() {
    return Immortal<GameSection>();
}

LobbySection& DB::Lobby() {
    return Immortal<LobbySection>();
}

LoginSection& DB::Login() {
    return Immortal<LoginSection>();
}

NativeSection& DB::Native() {
    return Immortal<NativeSection>();
}

PacketSection& DB::Packet() {
    return Immortal<PacketSection>();
}

SceneSection& DB::Scene() {
    return Immortal<SceneSection>();
}

ServerSection& DB::Server() {
    return Immortal<ServerSection>();
}

WindowSection& DB::Window() {
    return Immortal<WindowSection>();
}
