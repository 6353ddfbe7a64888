/*
 * Asks the lobby server for a welcome gift as the window opens, and shows it once the reply is
 * there and the player has pressed the button. The two may come in either order: the click only
 * sets is_button, and OnFrame waits for both before it calls Collect. The reply lies in a shared
 * packet slot that Credit empties, so one gift is not added twice. After the flight the window
 * stays for kCloseAfter seconds; closed earlier, it adds the gift without a flight.
 */
#include "shop/events/window_welcome_back.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/chip_effects.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/db/packet.h"
#include "net/connections/lobby_server.h"
#include "net/lobby/account.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "platform/core/clock.h"
#include "shop/events/event_rewards.h"
#include "ui/button.h"
#include "ui/effects/effect_manager.h"
#include "ui/gui_controller.h"
#include "ui/top_bar_base.h"

Handle<WINDOW_WelcomeBack> WINDOW_WelcomeBack::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_WelcomeBack>("ui/windows/777", "WINDOW_777",
                                                                       WINDOW_KEY::welcome_back);
}

void WINDOW_WelcomeBack::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    btnReward_ = node()->Get("Bg/BtnReward");
    UI::Button::Attach(btnReward_, {this, &WINDOW_WelcomeBack::OnClickGetReward});
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_WelcomeBack::CloseSelf}, UI::kCommonButton);
}

void WINDOW_WelcomeBack::OpenWindow() {
    WINDOWBase::OpenWindow();
    // The window object is used again, so the marks of an earlier opening must go, or a new reply
    // would be collected without a press.
    is_button = false;
    is_collect = false;
    time = 0;
    LobbyServer::instance()->Send(New<CLLSGetWelcomeBonusReq>());
}

void WINDOW_WelcomeBack::OnClickGetReward() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    // Only remembered here, since the reply may not have arrived yet.
    is_button = true;
}

void WINDOW_WelcomeBack::OnFrame() {
    WINDOWBase::OnFrame();
    // Once collected, only the closing delay runs. The return keeps Collect from being entered
    // again.
    if (is_collect) {
        time += Clock::deltaTime();
        if (time >= kCloseAfter) CloseSelf();
        return;
    }
    if (is_button && DB::Packet().cllsGetWelcomeBonus.value()) Collect();
}

// A refusal carries no gift: nothing is shown as credited. Without a flight, the amounts only join the
// balances.
bool WINDOW_WelcomeBack::Credit(bool isFlying) {
    // Callers must have checked that a reply is there, as it is used without a test. The local
    // reference keeps it alive after the slot is emptied.
    const Ref<CLLSGetWelcomeBonusAck> reply = DB::Packet().cllsGetWelcomeBonus.value();
    DB::Packet().cllsGetWelcomeBonus.set_value(nullptr);
    // Cleared before the result is checked, so a refusal too ends the welcome for this login.
    if (const auto login = DB::Packet().cllsLoginAck.value()) login->m_byIsWelcome = 0;
    if (reply->m_Result != CLLSGetWelcomeBonusAck::ResultType::SUCCESS) return false;
    // The chips come as text; one that cannot be read counts as 0, and the gems are still given.
    const BigInteger chips = BigInteger::TryParse(reply->m_cash).value_or(0);
    if (isFlying) {
        EventRewards::FlyChips(btnReward_, SortingLayerName, chips);
        EventRewards::FlyGems(btnReward_, SortingLayerName, reply->m_gem);
    } else {
        // Does by hand what the flight would have done: raises both balances and refreshes their
        // labels. The gem label is skipped when there is no top bar.
        DB::Account().balance.set_value(DB::Account().balance.value() + chips);
        DB::Account().gem.set_value(DB::Account().gem.value() + reply->m_gem);
        Utils::SetBalaceText();
        if (const auto bar = TopBarBase::Find())
            EffectManager::SetValueText(INCREASETYPE::GEM_SHORT, bar->gem_label, DB::Account().gem.value());
    }
    LobbyServer::instance()->Send(New<CLLSRefreshExpBoostReq>());
    return true;
}

void WINDOW_WelcomeBack::Collect() {
    // A refused gift closes the window at once, with no delay to wait out.
    if (!Credit(true)) return CloseSelf();
    is_collect = true;
    time = 0;
}

// After a refusal is_collect is still false here, but Credit has already emptied the slot, so the
// reply is not handled a second time.
void WINDOW_WelcomeBack::CloseWindow() {
    // The server gave the gift as the window opened: closed before the button, it still shows in the balance.
    if (!is_collect && DB::Packet().cllsGetWelcomeBonus.value()) Credit(false);
    WINDOWBase::CloseWindow();
    if (const auto lobby = WINDOW_LOBBY::Find()) lobby->ProcessEvent();
}
