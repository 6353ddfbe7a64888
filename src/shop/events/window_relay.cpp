/*
 * Shows three packages of which one at a time is on sale, and starts its purchase. The row's state
 * is the index of that package: Apply compares it with each index, and ApplyItem turns the result
 * into covers, effects, labels and a working or dead button. The state is read when the window
 * opens and is not advanced here, so progress shows at the next opening. OnFrame keeps the
 * countdown going, and closing hands control back to the lobby.
 */
#include "shop/events/window_relay.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/tier_blueprints.h"
#include "framework/utils/tiers.h"
#include "framework/utils/time_text.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/tables/shop_records.h"
#include "model/web_records.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/box_collider.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_widget.h"
#include "shop/events/event_clock.h"
#include "shop/events/event_row.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/widgets/tier_widgets.h"

namespace {

constexpr float kBright = 1;
constexpr float kDim = 0.5f;

// A node without the component is passed over, so the layout may leave out a tween or an animator.
// The node itself must exist.
template <class T>
void Enable(Handle<Node> node, bool on) {
    if (const auto found = node->GetComponent<T>()) found->set_enabled(on);
}

}  // namespace

Handle<WINDOW_Relay> WINDOW_Relay::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_Relay>("ui/windows/window_relay", "WINDOW_Relay",
                                                                 WINDOW_KEY::evt_relay);
}

void WINDOW_Relay::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Package::Init(key, parent, sortingLayerName);
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_Relay::OnClickBtnClose},
                       {.addScaleAni = false});
    ul_time = node()->Get<UxLabel>("Bg/Label_Time");
    for (int i = 0; i < kPacks; ++i) {
        const Handle<Node> pack = node()->Get(Format("Bg/Pack/{0}", i + 1));
        // The index is captured by value, so each button keeps its own package after the loop has
        // ended.
        UI::Button::Attach(pack->Get("BtnBuy"), {this, [this, i] { OnClickBuy(i); }}, {.addScaleAni = false});
        Utils::SetCardblueprint(pack->Get("TierCard"), {this, [](Handle<TierCardInfo> card) {
                                                            card->SetData(Utils::getMyTierIndex(), false);
                                                        }});
    }
}

// Finds the row anew at each call and closes an open window when it has gone. Callers must stop on
// null, as the window may already be closing.
Ref<Web_Event_Data> WINDOW_Relay::Event() {
    const Ref<Web_Event_Data> event = EventRow::Find(eventId_, evt_index);
    if (!event && CheckOpen()) CloseSelf();
    return event;
}

void WINDOW_Relay::OpenWindow() {
    WINDOWBase_Package::OpenWindow();
    const auto& events = DB::Account().web_evnet_data;
    // An index outside the list is caught here instead of being read; Event then decides whether a
    // row can be found.
    eventId_ = evt_index >= 0 && evt_index < std::ssize(events) ? events[evt_index]->event_id : "";
    time = 0;
    const Ref<Web_Event_Data> event = Event();
    if (!event) return;
    // An event may name fewer than three items, or one that the table lacks. Those places are
    // filled with null, which also clears what an earlier opening left there.
    for (int i = 0; i < kPacks; ++i)
        items[i] = i < std::ssize(event->items) ? findTableInAppItem(event->items[i]) : nullptr;
    Apply();
    MakeTime();
    if (const auto animator = node()->GetComponent<Animator>()) {
        // The animator is switched on first, as a disabled one would not advance the opening
        // animation.
        animator->set_enabled(true);
        animator->Play("POPUP_Open");
    }
    // The bright arrow follows the state: the first at 0, the second at 1. From 2 on, both are
    // dim.
    node()->Get<UxWidget>("Bg/Pack/Arrow1")->set_alpha(event->state == 0 ? kBright : kDim);
    node()->Get<UxWidget>("Bg/Pack/Arrow2")->set_alpha(event->state == 1 ? kBright : kDim);
}

void WINDOW_Relay::Apply() {
    const Ref<Web_Event_Data> event = Event();
    if (!event) return;
    for (int i = 0; i < kPacks; ++i) {
        // With a state of 1, package 0 is purchased, 1 is buyable and 2 is locked. A state of 3 or
        // more shows all three as purchased.
        ApplyItem(i, i == event->state ? STATE_BUYABLE : i > event->state ? STATE_LOCKED : STATE_PURCHASED);
    }
}

// Each part is set both ways, on or off, because the nodes are reused and would otherwise keep the
// look of an earlier opening.
void WINDOW_Relay::ApplyItem(int index, int state) {
    const Handle<Node> pack = node()->Get(Format("Bg/Pack/{0}", index + 1));
    const bool isBuyable = state == STATE_BUYABLE;
    // A package that the table lacks cannot be bought, and shows nothing.
    const Ref<InAppPackageInfo>& item = items[index];
    // Only the collider is switched off, which stops the taps; the button stays visible with its
    // price in each state.
    Enable<BoxCollider>(pack->Get("BtnBuy"), isBuyable && item);
    // The covers lie over locked and purchased packages alike; the two marks below tell them
    // apart.
    pack->Get("DS")->SetActive(!isBuyable);
    pack->Get("BtnBuy/DS")->SetActive(!isBuyable);
    pack->Get("Lock")->SetActive(state == STATE_LOCKED);
    pack->Get("Purchased")->SetActive(state == STATE_PURCHASED);
    for (const char* effect : {"Star_out_fx", "Fx_star", "BtnBuy/Star"})
        pack->Get(effect)->SetActive(isBuyable);
    Enable<UxTweenAlpha>(pack->Get("Jackpot_font"), isBuyable);
    Enable<UxTweenAlpha>(pack->Get("Effect"), isBuyable);
    Enable<Animator>(pack->Get("Value"), isBuyable);
    pack->Get<UxLabel>("Label_Chips")->set_text(item ? GetChipsIncress(item->basechips) : "");
    pack->Get<UxLabel>("BtnBuy/Label")->set_text(item ? GetPrice(item->productname, item->priceusd) : "");
}

void WINDOW_Relay::MakeTime() {
    const Ref<Web_Event_Data> event = Event();
    if (!event) return;
    const int64_t now = Utils::GetUnixTime();
    // The difference is taken only while the end lies ahead, so the text stops at 0 after the
    // event is over.
    ul_time->set_text(Utils::MakeTime(static_cast<int>(now < event->tick_end ? event->tick_end - now : 0)));
}

void WINDOW_Relay::OnFrame() {
    WINDOWBase_Package::OnFrame();
    if (SecondPassed(time)) MakeTime();
}

void WINDOW_Relay::OnClickBuy(int index) {
    // Checks the item itself and does not rely on the collider being off.
    if (items.at(index)) Buy(items[index]);
}

void WINDOW_Relay::OnClickBtnClose() {
    // The window has to stay while a purchase is under way, the same rule that OnEscape keeps.
    if (buying_) return;
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CloseSelf();
}

void WINDOW_Relay::CloseWindow() {
    WINDOWBase_Package::CloseWindow();
    // The lobby is told after the base has closed this window, and only if there is a lobby.
    if (const auto lobby = WINDOW_LOBBY::Find()) lobby->EndEvent();
}
