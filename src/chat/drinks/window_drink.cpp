/*
 * Runs the drink menu, from which one tap sends an order and closes the window. Init labels the
 * rows and binds their buttons, which reach Order with the drink's number and a serving type. The
 * flag waitstate, raised in Order and lowered by a delayed call, keeps quick repeated taps from
 * ordering again.
 */
#include "chat/drinks/window_drink.h"

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db.h"
#include "model/db/server.h"
#include "model/define/localize.h"
#include "net/connections/game_server.h"
#include "net/game/chat.h"
#include "net/records/common.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

constexpr float kGuardSeconds = 0.5f;
// An entry's place, counted from 1, is both the name of its row and the number sent to the server.
// Coffee, the third, labels row "3" and is ordered as 3, so a change of order here needs the same
// change in the blueprint and on the server.
constexpr Localize kMenu[] = {Localize::DRINK_ITEM_COKE, Localize::DRINK_ITEM_ORANGE_JUICE,
                              Localize::DRINK_ITEM_COFFEE, Localize::DRINK_ITEM_BEER,
                              Localize::DRINK_ITEM_LIME_MOJITO};

void Write(Handle<Node> root, std::string_view path, Localize text) {
    root->Get<UxLabel>(path)->set_text(Utils::GetTableText(text));
}

}  // namespace

Handle<WINDOW_Drink> WINDOW_Drink::Regist() {
    return GUIController::instance()->RegistWindow<WINDOW_Drink>("ui/windows/window_drink", "WINDOW_Drink",
                                                                 WINDOW_KEY::drink);
}

void WINDOW_Drink::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isDestroy = false;
    Write(node(), "Bg/Title", Localize::TITLE_DRINK_SHOP);
    for (int drink = 1; drink <= std::ssize(kMenu); ++drink) {
        const Handle<Node> row = node()->Find(Format("Bg/Scroll View/{0}", drink));
        // Rows have to be numbered without a gap: if "3" is absent, 4 and 5 get neither texts nor
        // actions.
        if (!row) break;
        Write(row, "Label", kMenu[drink - 1]);
        Write(row, "BtnOne/Label", Localize::BUTTON_DRINK_SHOP_BUY_ONE);
        Write(row, "BtnRound/Label", Localize::BUTTON_DRINK_SHOP_BUY_ROUND);
        // The number is captured by value, because the loop variable is gone by the time of the
        // tap.
        UI::Button::Attach(row->Get("BtnOne"), {this, [this, drink] { OnClickOne(drink); }});
        UI::Button::Attach(row->Get("BtnRound"), {this, [this, drink] { OnClickRound(drink); }});
    }
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_Drink::OnClickExit}, {.addScaleAni = false});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_Drink::OnClickExit});
}

void WINDOW_Drink::OnClickOne(int index) {
    Order(index, Common::SERVE_DRINK_TYPE_ONE_USER);
}

void WINDOW_Drink::OnClickRound(int index) {
    Order(index, Common::SERVE_DRINK_TYPE_ALL_USER);
}

void WINDOW_Drink::Order(int index, int type) {
    // The exchange raises the flag and returns its former state in one step. A second tap within
    // half a second finds it raised and leaves before the sound and the request.
    if (std::exchange(waitstate, true))
        return Debug::Log("A drink has just been ordered: do not tap repeatedly");
    CancelCalls({this, &WINDOW_Drink::ButtonStateChange});
    CallAfter(kGuardSeconds, {this, &WINDOW_Drink::ButtonStateChange});
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // A profile has to be present in userProfileInfo by now, for a round too, since both kinds of
    // order read m_usn from it.
    GameServer::instance()->Send(
        New<CLGSServeDrinkBJRoomReq>(index, type, DB::Server().userProfileInfo.value()->m_usn));
    CloseSelf();
}

void WINDOW_Drink::OnClickExit() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CloseSelf();
}
