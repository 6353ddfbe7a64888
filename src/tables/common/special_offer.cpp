/*
 * Decides between the special offer window and the store, and tells whether the player can still
 * meet the room's minimum bet.
 */
#include "tables/common/special_offer.h"

#include "hud/nalia/window_nalia.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/tables/room_records.h"
#include "shop/offers/window_special_offer.h"
#include "ui/gui_controller.h"
#include "ui/parameter.h"

namespace TableSpecialOffer {

void Show(Ref<Parameter> parameter, Action<bool> endCallBack, const Action<>& openStore) {
    const auto window = WINDOW_SpecialOffer::Register();
    if (!window || window->isActive()) return;
    // On this path endCallBack is not registered, so openStore has to carry on alone.
    if (!parameter && !window->GetSOfferInfo()) return openStore();
    window->RegistCallBack(std::move(endCallBack));
    if (parameter) window->SetParameter(std::move(parameter));
    GUIController::instance()->OpenWindow(WINDOW_KEY::special_offer);
}

bool IsShortOfTheMinimum() {
    const auto lock = DB::Game().enterGameLockTableInfo.value();
    // Without a room entry there is no minimum, so the answer is false. With a minimum of 1000, a
    // balance of 800 and 300 untold is enough.
    return lock && DB::Account().balance.value() + WINDOW_Nalia::Untold() < lock->minBet;
}

}  // namespace TableSpecialOffer
