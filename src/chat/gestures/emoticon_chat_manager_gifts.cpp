/*
 * Creates drinks and likes from the gift pack's blueprints and brings them to a seat or onto a
 * baccarat table. At a seat, a Fire call checks its indices, makes the node and starts a routine
 * that reveals or moves it and ends in Land, which puts it into the seat's slot and starts its
 * lifetime. A node may be gone after a pause, so the routines test the handle before they go on
 * with it. In baccarat there is no flight: the gift goes straight under the given holder and its
 * node is returned. LoadGifts has to run first, as the blueprints are used unchecked.
 */
#include "chat/gestures/emoticon_chat_manager.h"
#include "chat/room_type.h"
#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "platform/core/format.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_panel.h"
#include "ui/effects/effect_manager.h"
#include "ui/window_base.h"

using namespace GiftFlight;

namespace {

constexpr std::string_view kGiftPack = "ui/windows/window_drink";
constexpr int kDepthAboveWindow = 5;
constexpr float kSamePlace = 1e-5f;
constexpr float kTrailSeconds = 1;
constexpr float kDrinkFadeSeconds = 1;
constexpr float kLikePauseSeconds = 0.3f;
constexpr float kLikeFadeSeconds = 2;
constexpr float kFallenLikeSeconds = 0.01f;

struct Fall {
    Vector3 offset;
    float seconds;
};
// Each offset counts from the end of the swing before, so they add up: the like ends 0.1 to the
// left of and 0.25 below the place where it landed. The swings take 1.7 seconds in all, within the
// two seconds of the fade.
constexpr Fall kLikeFall[] = {{{-0.1f, -0.05f}, 0.3f}, {{0.2f, -0.1f}, 0.7f}, {{-0.2f, -0.1f}, 0.7f}};

constexpr Vector3 kBaccaratDrinkAt{-35, -13, 0};
constexpr Vector3 kBaccaratLikeAt{0, 20, 0};
constexpr Vector3 kBaccaratLikeScale{1.5f, 1.5f, 1};
constexpr float kBaccaratLikeSeconds = 4;

// The starting alpha is set at once, so that the gift does not show at its old one before the
// tween begins. A gift without a panel is left as it is.
void Fade(Handle<Node> gift, float from, float to, float seconds) {
    const auto panel = gift->GetComponent<UxPanel>();
    if (!panel) return;
    panel->set_alpha(from);
    Tweens::Alpha(gift, to, seconds);
}

// Only a gift with a panel moves under the holder, and it does so before its position is set,
// because that is relative to the holder. The lifetime starts in either case.
Handle<Node> PutOnTable(Handle<Node> gift, Handle<Node> holder, Vector3 at, int depth, float lifeTime) {
    if (gift->GetComponent<UxPanel>()) {
        gift->SetParent(holder);
        gift->set_localPosition(at);
        PlaceItemPanel(gift, "UIEFFECT", depth);
    }
    gift->AddComponent<CheerGiftItem>()->DeleteAfter(lifeTime);
    return gift;
}

}  // namespace

void EmoticonChatManager::LoadGifts() {
    // Assets are numbered from 1 and the array from 0, so drinkItems[0] holds DrinkItem1 and the
    // last holds DrinkItem6.
    for (int number = 1; Ref<Blueprint> & drink : drinkItems)
        drink = ContentPackManager::LoadAsset<Blueprint>(kGiftPack, Format("DrinkItem{0}", number++));
    likeItems = ContentPackManager::LoadAsset<Blueprint>(kGiftPack, "LikeItem");
}

// Needs a number that IsDrink accepts, which the callers check beforehand: drink 3 takes
// drinkItems[2].
Handle<Node> EmoticonChatManager::CreateDrink(int drinkIndex) {
    const Handle<Node> drink = drinkItems.at(drinkIndex - 1)->Instantiate();
    if (parent) parent->AddChild(drink, kDepthAboveWindow);
    drink->set_localScale(Vector3::All(RoomType::IsBaccarat() ? 1 : kDrinkScale));
    return drink;
}

Handle<Node> EmoticonChatManager::CreateLike() {
    const Handle<Node> like = likeItems->Instantiate();
    // Moves the picture inside the node and not the node, so the flight can put the node right on
    // an anchor while the picture floats above it.
    RaiseLike(like);
    if (RoomType::IsBaccarat()) like->set_localScale(kBaccaratLikeScale);
    if (parent) parent->AddChild(like, kDepthAboveWindow);
    return like;
}

void EmoticonChatManager::FireDrink(int giverIndex, int recipientIndex, int drinkIndex, float lifeTime) {
    if (!IsSeat(giverIndex) || !IsDrink(drinkIndex)) return;
    for (int seat = 0; IsSeat(seat); ++seat) {
        // For kEverySeat each taken seat gets its own drink, the giver's included. A single
        // recipient is not tested for being taken here, since Land does that on arrival.
        if (recipientIndex == kEverySeat ? IsTaken(seat) : seat == recipientIndex)
            StartRoutine(DrinkAnimation(CreateDrink(drinkIndex), giverIndex, seat, lifeTime));
    }
}

// The drink itself does not fly. It waits hidden while the trail runs from giver to recipient,
// then appears at the recipient's anchor and fades in.
Routine EmoticonChatManager::DrinkAnimation(Handle<Node> newDrink, int giverIndex, int recipientIndex,
                                            float lifeTime) {
    const Handle<Node> from = seats_[giverIndex].drinkStart;
    const Handle<Node> to = seats_[recipientIndex].drinkEnd;
    newDrink->SetActive(false);
    if ((to->position() - from->position()).length() >= kSamePlace)
        Job::Make(EffectManager::instance()->AddDrinkEffect(from, to, kTrailSeconds));
    co_yield Seconds(kTrailSeconds);
    if (!newDrink) co_return;

    // Has to come before Land, whose DeleteAfter needs an active node.
    newDrink->SetActive(true);
    Fade(newDrink, 0, 1, kDrinkFadeSeconds);
    newDrink->set_position(to->position());
    Land(newDrink, recipientIndex, &Seat::drink, lifeTime);
}

// The drink stands at its anchor at once, whether or not the seat is taken.
void EmoticonChatManager::SetDrink(int playerIndex, int drinkIndex, float lifeTime) {
    if (!IsSeat(playerIndex) || !IsDrink(drinkIndex)) return;
    Seat& seat = seats_[playerIndex];
    seat.drink = CreateDrink(drinkIndex)->AddComponent<CheerGiftItem>();
    seat.drink->node()->set_position(seat.drinkEnd->position());
    seat.drink->DeleteAfter(lifeTime);
}

void EmoticonChatManager::FireLike(int giverIndex, int recipientIndex) {
    if (IsSeat(giverIndex) && IsSeat(recipientIndex))
        StartRoutine(LikeAnimation(CreateLike(), giverIndex, recipientIndex));
}

// When the recipient leaves, `isAwaited` turns false and the curves stop early, but the routine
// still runs on to Land, which then destroys the like.
Routine EmoticonChatManager::LikeAnimation(Handle<Node> newLike, int giverIndex, int recipientIndex) {
    const Callback<bool()> isAwaited{this, [this, recipientIndex] { return IsTaken(recipientIndex); }};
    newLike->set_position(seats_[giverIndex].likeAnchor->position());
    co_yield Seconds(kLikePauseSeconds);
    co_yield Arc(newLike, seats_[giverIndex].likeAnchor, seats_[recipientIndex].likeAnchor, isAwaited);
    co_yield Seconds(kLikePauseSeconds);
    if (!newLike) co_return;

    Fade(newLike, 1, 0, kLikeFadeSeconds);
    Vector3 start = newLike->position();
    for (const Fall fall : kLikeFall) {
        co_yield Swing(newLike, start, start + fall.offset, fall.seconds, isAwaited);
        start += fall.offset;
    }
    // The fall is over, so the like gets only a hundredth of a second. Land still clears away the
    // like that the slot held before.
    if (newLike) Land(newLike, recipientIndex, &Seat::like, kFallenLikeSeconds);
}

// `place` picks the slot, so drinks and likes share this code. The old item goes before the seat
// is tested, which leaves the slot empty when nobody sits there any more.
void EmoticonChatManager::Land(Handle<Node> gift, int index, Handle<CheerGiftItem> Seat::* place,
                               float lifeTime) {
    Handle<CheerGiftItem>& item = seats_[index].*place;
    DestroyItem(item);
    if (!IsTaken(index)) return gift->Destroy();
    item = gift->AddComponent<CheerGiftItem>();
    item->DeleteAfter(lifeTime);
}

Handle<Node> EmoticonChatManager::FireDrinkInBaccarat(Handle<Node> parentTrans, int64_t recipientIndex,
                                                      int drinkidx, int depth, float lifeTime) {
    // Tested before CreateDrink, so that a refused gift leaves no node behind.
    if (recipientIndex == kNoSeat || !IsDrink(drinkidx)) return nullptr;
    return PutOnTable(CreateDrink(drinkidx), parentTrans, kBaccaratDrinkAt, depth, lifeTime);
}

Handle<Node> EmoticonChatManager::FireLikeInBaccarat(Handle<Node> parentTrans, int64_t recipientIndex,
                                                     int depth) {
    if (recipientIndex == kNoSeat) return nullptr;
    return PutOnTable(CreateLike(), parentTrans, kBaccaratLikeAt, depth, kBaccaratLikeSeconds);
}
