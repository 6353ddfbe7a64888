#include "net/game/rooms.h"
#include "net/game/session.h"
#include "net/game/slot.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/physics.h"
#include "platform/scene/world.h"
#include "platform/widgets/ux_camera.h"
#include "platform/widgets/ux_drag_scroll_view.h"
#include "platform/widgets/ux_scroll_view.h"
#include "soak/soak.h"

namespace {

constexpr float kSecondsBetweenTroubles = 240;
constexpr float kSecondsBetweenRests = 60;
// A flick along a list, in design pixels, and how far the list must be able to go on for it.
constexpr float kScrollPixels = 450;
constexpr float kScrollRoom = 20;
// A list's cell is tapped once more before the list is scrolled past it: the first tap may only have fetched
// what the cell opens.
constexpr int kTapsBeforeScrolling = 3;

const std::string kTypedTexts[] = {
    "Hello",
    "",
    " ",
    "[ff0000]red[-] [b]bold",
    "안녕하세요 😀",
    "{0} %s \\ \" & = /..",
    "12345678901234567890",
    std::string(300, 'W'),
};

template <class Request, class Reply>
void Refuse(TestServers& servers) {
    servers.Next<Request>().template Refuse<Reply>(1);
}

constexpr void (*kRefusals[])(TestServers&) = {
    Refuse<SpinReelReq, SpinReelAck>,
    Refuse<UpdateSlotBetInfoReq, UpdateSlotBetInfoAck>,
    Refuse<QuickEnterGameRoomReq, EnterSlotRoomAck>,
    Refuse<CLGSLoginReq, CLGSLoginAck>,
    Refuse<CLLSQuickEnterGameServerReq, CLLSQuickEnterGameServerAck>,
    Refuse<CLLSDailyGemRewardReq, CLLSDailyGemRewardAck>,
};

// The list that a drag on the node scrolls, if any.
Handle<UxScrollView> ListOf(Handle<Node> node) {
    for (Handle<Node> at = node; at; at = at->parent()) {
        const auto dragging = at->GetComponent<UxDragScrollView>();
        if (!dragging) continue;
        if (dragging->scrollView) return dragging->scrollView;
        for (Handle<Node> above = at->parent(); above; above = above->parent())
            if (const auto list = above->GetComponent<UxScrollView>()) return list;
        return nullptr;
    }
    return nullptr;
}

bool CanScroll(const UxScrollView& list, Vector2 by) {
    const Vector2 step = by * (kScrollRoom / by.length());
    return (step + list.ConstrainOffset(step)).length() >= kScrollRoom / 2;
}

const auto& AnyOf(RandomSource& random, const auto& list) {
    return list[random.Range(0, static_cast<int>(std::size(list)))];
}

}  // namespace

void Soak::Begin(uint64_t seed) {
    random_.Seed(seed);
    Random::Pin(random_.NextBits());
    servers.casino().random.Seed(random_.NextBits());
    nextTrouble_ = kSecondsBetweenTroubles;
    nextRest_ = kSecondsBetweenRests;
    servers.onSendingToPlayer = [this](const QZPacketBase& message) { ObserveRoundSettled(message); };
    LoginAs(seed % 2 == 1 ? NewPlayer() : Veteran());
}

void Soak::PlayFor(double seconds) {
    for (const double end = Clock::time() + seconds; Clock::time() < end && report.stalls == 0;) {
        if (hasTroubles && Clock::time() >= nextTrouble_) {
            MakeTrouble();
            nextTrouble_ = Clock::time() + random_.Range(0.f, 2 * kSecondsBetweenTroubles);
        }
        if (Clock::time() >= nextRest_ && IsAtRest()) {
            Rest();
            nextRest_ = Clock::time() + kSecondsBetweenRests;
        }
        std::vector<Spot> spots = TappableSpots();
        std::ranges::move(SceneSpots(), std::back_inserter(spots));
        WatchForStall(spots);
        Act(spots);
        // Mostly at a person's pace, and sometimes into the middle of whatever the last tap began.
        Idle(random_.Value() < 0.25f ? random_.Range(0.f, 0.2f) : random_.Range(0.3f, 2.f));
    }
}

void Soak::PlayUntilAtRest(double limit) {
    for (const double end = Clock::time() + limit; !IsAtRest() && Clock::time() < end;) PlayFor(1);
}

void Soak::Act(const std::vector<Spot>& spots) {
    const auto chance = [this](float share) { return random_.Value() < share; };
    const auto anywhere = [this] {
        return Vector2{random_.Range(0.f, Screen::kSize.x), random_.Range(0.f, Screen::kSize.y)};
    };
    const auto spin = std::ranges::find(spots, FindShown(kSpinButton), &Spot::node);
    const bool isTyping = Input::isEnteringText();
    if (isTyping && chance(0.7f)) {
        Type(AnyOf(random_, kTypedTexts));
        if (chance(0.7f)) PressKey(Key::Return);
    } else if (isTyping && chance(0.5f)) {
        // Done with it, a person leaves the field as a person does. The spots alone may not offer a way: a
        // field that covers the middle of its window hides the window from them, and is all there is to tap.
        if (chance(0.5f)) {
            PressBack();
        } else {
            TapAt(anywhere());
        }
    } else if (spin != spots.end() && IsIdle() && chance(0.6f)) {
        TapAt(spin->point);
    } else if (chance(0.06f)) {
        PressBack();
    } else if (chance(0.003f)) {
        LeaveFor(chance(0.1f) ? 700 : random_.Range(1.f, 90.f));
    } else if (chance(0.02f)) {
        Idle(random_.Range(5.f, 30.f));
    } else if (spots.empty() || chance(0.04f)) {
        TapAt(anywhere());
    } else if (const Spot& spot = Choose(spots); chance(0.08f)) {
        const Vector2 by{random_.Range(-400.f, 400.f), random_.Range(-300.f, 300.f)};
        Touch(spot.point, spot.point + by, random_.Range(0.1f, 0.6f));
    } else if (chance(0.04f)) {
        Touch(spot.point, spot.point, 1.5);
    } else if (!ScrollOn(spot)) {
        TapAt(spot.point);
    }
}

// Rather than tap yet again what a list showed before, a person scrolls it on to see the rest: the same way,
// until it will go no further.
bool Soak::ScrollOn(const Spot& spot) {
    const Handle<UxScrollView> list = ListOf(spot.node);
    if (!list || tapCounts_[spot.node->path()] < kTapsBeforeScrolling) return false;
    const Vector2 onwards =
        list->canMoveHorizontally() ? Vector2{-kScrollPixels, 0} : Vector2{0, kScrollPixels};
    Vector2& by = scrollDirections_.try_emplace(list->node()->path(), onwards).first->second;
    if (!CanScroll(*list, by)) by = -by;
    if (!CanScroll(*list, by)) return false;
    Touch(spot.point, spot.point + by, 0.3);
    return true;
}

// The card tables take touches on their cloth and cards through a camera of their own, where the interface
// leaves them room.
std::vector<Tour::Spot> Soak::SceneSpots() {
    std::vector<Spot> spots;
    for (const Handle<Camera>& camera : Camera::All()) {
        if (!camera->isActiveAndEnabled() || camera->node()->GetComponent<UxCamera>()) continue;
        for (const Ref<Node>& root : World::rootView()) {
            for (const Handle<BoxCollider>& collider : root->GetComponentsInChildren<BoxCollider>()) {
                if (!collider->isActiveAndEnabled() || !camera->Sees(collider->node()->layer)) continue;
                const Vector2 point = camera->WorldToScreenPoint(collider->node()->position()).xy();
                if (!Rect{{}, Screen::kSize}.Contains(point) || UxCamera::Raycast(point)) continue;
                const auto hit = Physics::Raycast(camera->ScreenPointToRay(point), camera->cullingMask);
                if (hit && hit->node == collider->node()) spots.push_back({hit->node, point});
            }
        }
    }
    return spots;
}

// What has been tapped least is tapped most readily, which leads the player through the whole game.
const Tour::Spot& Soak::Choose(const std::vector<Spot>& spots) {
    const Spot* chosen = nullptr;
    float total = 0;
    for (const Spot& spot : spots) {
        const float weight = 1 / std::sqrt(1.f + tapCounts_[spot.node->path()]);
        total += weight;
        if (!chosen || random_.Value() * total < weight) chosen = &spot;
    }
    ++tapCounts_[chosen->node->path()];
    return *chosen;
}

void Soak::Idle(double seconds) {
    constexpr double kGlance = 0.25;
    for (; seconds > 0; seconds -= kGlance) {
        Wait(std::min(seconds, kGlance));
        Observe();
    }
}

// Delays stay below the client's time-out: past it, no client can know what the servers have booked.
void Soak::MakeTrouble() {
    const float kind = random_.Value();
    if (kind < 0.35f) {
        servers.NextOfAnyType().Delay(random_.Range(0.5f, 12.f));
    } else if (kind < 0.5f) {
        servers.NextWeb("").Delay(random_.Range(0.5f, 12.f));
    } else if (kind < 0.8f) {
        AnyOf(random_, kRefusals)(servers);
    } else if (kind < 0.9f) {
        servers.NextOfAnyType().Cut();
    } else {
        servers.CutConnections(random_.Value() < 0.5f ? Server::Lobby : Server::Game);
    }
}
