/*
 * Throws drinks and likes from seat to seat and keeps track of the gift that lies at each. The
 * seats are filled first, by OnStarted from the table's HUD or by Init from the slot room's, and
 * their order gives the index that the other methods take. FireDrink and FireLike create a gift
 * and leave it to the routine Fly, which carries it over and hands it to the seat if a user still
 * sits there. SetDrink puts a drink down without that routine.
 */
#include "chat/gestures/cheer_gift_manager.h"

#include "chat/gestures/gift_flight.h"
#include "chat/seats/character.h"
#include "flow/content/content_pack_manager.h"
#include "model/define/const_value.h"
#include "platform/core/format.h"
#include "platform/core/scope_exit.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_panel.h"
#include "slot/room/window_slot_ui.h"
#include "ui/gui_controller.h"

using namespace GiftFlight;

namespace {

constexpr float kWindUpSeconds = 1;
constexpr float kDrinkSeconds = 100;
constexpr float kLikeSeconds = 1.5f;

}  // namespace

REGISTER_COMPONENT(CheerGiftManager);
REGISTER_COMPONENT(SlotCheerGiftManager);

void CheerGiftManager::OnStarted() {
    tfGameUIRoot = GUIController::instance()->node();
    // Nodes count from 1 and seats from 0, so InfoPlayer1 becomes seat 0. The search ends at the
    // first number missing: with InfoPlayer1, 2 and 4 there are two seats.
    for (int number = 1;; ++number) {
        const Handle<Node> player = tfGameUIRoot->Find(Format("InfoPlayer_P/InfoPlayer{0}", number));
        if (!player) return;
        const Handle<Node> plate = player->Get("InfoBgPlayer");
        seats_.push_back({plate, plate->Get("DrinkEnd"), plate});
    }
}

void SlotCheerGiftManager::Init() {
    const auto hud = GUIController::instance()->GetWindow<WINDOW_Slot_UI>(WINDOW_KEY::slot_game_ui);
    tfGameUIRoot = hud->node();
    // Clearing first lets Init run again without doubling the seats. Their marks and gift handles
    // start anew as well.
    seats_.clear();
    for (const auto& character : hud->vorinHelper->characters())
        seats_.push_back({character->root, character->root->Get("Drink"), character->root});
}

void CheerGiftManager::EnterPlayer(int index) {
    if (IsSeat(index)) seats_[index].isUser = true;
}

void CheerGiftManager::LeavePlayer(int index) {
    if (!IsSeat(index)) return;
    seats_[index].isUser = false;
    DestroyDrink(index);
    DestroyLike(index);
}

void CheerGiftManager::ChangePlayer(int src, int det) {
    if (!IsSeat(src) || !IsSeat(det)) return;
    // The mark must be copied before LeavePlayer clears it. A gift still in the air towards src
    // finds no user there on landing, and is destroyed.
    seats_[det].isUser = seats_[src].isUser;
    LeavePlayer(src);
}

void CheerGiftManager::DestroyDrink(int index) {
    // An index that is no seat throws here, whereas the methods for entering, leaving and throwing
    // ignore it.
    DestroyItem(seats_.at(index).drink);
}

void CheerGiftManager::DestroyLike(int index) {
    DestroyItem(seats_.at(index).like);
}

Handle<Node> CheerGiftManager::CreateGift(const std::string& asset, int sortingOrder) {
    const auto gift =
        ContentPackManager::LoadAsset<Blueprint>("resources/common", asset)->Instantiate(tfGameUIRoot);
    const auto panel = gift->GetComponent<UxPanel>();
    panel->set_sortingLayerName("UI");
    panel->set_sortingOrder(sortingOrder);
    return gift;
}

Handle<Node> CheerGiftManager::CreateDrink(int drinkIndex) {
    const auto drink = CreateGift(Format("DrinkItem{0}", drinkIndex), Define::ConstValue::DRINK_DEPTH);
    drink->set_localScale(Vector3::All(kDrinkScale));
    return drink;
}

void CheerGiftManager::FireDrink(int giverIndex, int recipientIndex, int drinkIndex) {
    if (!IsSeat(giverIndex) || !IsDrink(drinkIndex)) return;
    for (int seat = 0; IsSeat(seat); ++seat) {
        // For every seat, only those with a user get a drink, the giver's own included. Otherwise
        // just the one seat matches, and a recipient out of range matches none, so nothing is
        // created.
        if (recipientIndex == kEverySeat ? !seats_[seat].isUser : seat != recipientIndex) continue;
        StartRoutine(Fly(CreateDrink(drinkIndex), {seats_[giverIndex].drinkStart, seat, seats_[seat].drinkEnd,
                                                   &Seat::drink, kDrinkSeconds}));
    }
}

// The drink appears at once, and whether a user sits there is not asked.
void CheerGiftManager::SetDrink(int playerIndex, int drinkIndex, float lifeTime) {
    if (!IsSeat(playerIndex) || !IsDrink(drinkIndex)) return;
    Seat& seat = seats_[playerIndex];
    seat.drink = CreateDrink(drinkIndex)->AddComponent<CheerGiftItem>();
    seat.drink->node()->set_position(seat.drinkEnd->position());
    seat.drink->DeleteAfter(lifeTime);
}

void CheerGiftManager::FireLike(int giverIndex, int recipientIndex) {
    if (!IsSeat(giverIndex) || !IsSeat(recipientIndex)) return;
    const Handle<Node> like = CreateGift("LikeItem", Define::ConstValue::LIKE_DEPTH);
    RaiseLike(like);
    StartRoutine(Fly(like, {seats_[giverIndex].likeAnchor, recipientIndex, seats_[recipientIndex].likeAnchor,
                            &Seat::like, kLikeSeconds}));
}

// Only gifts that a seat holds are cleared here; those in the air are destroyed by the guard in
// Fly.
void CheerGiftManager::OnDeactivated() {
    for (int seat = 0; IsSeat(seat); ++seat) {
        DestroyDrink(seat);
        DestroyLike(seat);
    }
}

Routine CheerGiftManager::Fly(Handle<Node> gift, Flight flight) {
    // A gift that no seat keeps goes, also when the manager is hidden or destroyed in the middle of a throw.
    const ScopeExit unkept([gift] {
        // The CheerGiftItem component is the sign that a seat has taken the gift. It is added only
        // after the landing, so each earlier way out destroys the node.
        if (gift && !gift->GetComponent<CheerGiftItem>()) gift->Destroy();
    });
    const int index = flight.recipientIndex;
    gift->set_position(flight.from->position());
    co_yield Seconds(kWindUpSeconds);
    co_yield Arc(gift, flight.from, flight.to, {this, [this, index] { return seats_.at(index).isUser; }});
    // The node can vanish during the waits above, so the handle is tested again before use.
    if (!gift) co_return;

    // The seat is looked up only now, because a reference held across the waits would dangle if
    // seats_ were refilled meanwhile. The member pointer picks the drink or the like.
    Handle<CheerGiftItem>& item = seats_.at(index).*flight.place;
    // The gift before it makes way even if the user has left, in which case the new one goes too.
    DestroyItem(item);
    if (!seats_[index].isUser) co_return;
    item = gift->AddComponent<CheerGiftItem>();
    item->DeleteAfter(flight.lifeTime);
}
