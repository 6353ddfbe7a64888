#include "net/game/rooms.h"
#include "net/game/session.h"
#include "net/game/slot.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "platform/render/screen.h"
#include "soak/soak.h"

namespace {

constexpr float kSecondsBetweenTroubles = 240;
constexpr float kSecondsBetweenRests = 60;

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
        const std::vector<Spot> spots = TappableSpots();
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
    } else if (const Vector2 point = Choose(spots); chance(0.08f)) {
        const Vector2 by{random_.Range(-400.f, 400.f), random_.Range(-300.f, 300.f)};
        Touch(point, point + by, random_.Range(0.1f, 0.6f));
    } else if (chance(0.04f)) {
        Touch(point, point, 1.5);
    } else {
        TapAt(point);
    }
}

// What has been tapped least is tapped most readily, which leads the player through the whole game.
Vector2 Soak::Choose(const std::vector<Spot>& spots) {
    const Spot* chosen = nullptr;
    float total = 0;
    for (const Spot& spot : spots) {
        const float weight = 1 / std::sqrt(1.f + tapCounts_[spot.node->path()]);
        total += weight;
        if (!chosen || random_.Value() * total < weight) chosen = &spot;
    }
    ++tapCounts_[chosen->node->path()];
    return chosen->point;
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
