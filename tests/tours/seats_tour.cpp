/*
 * Exercises the seats of a game room and what passes between them: name cards, effects, likes,
 * drinks, emoticons and bubbles. GestureTour loads the real tables and packs and can open two
 * windows, the slot HUD, whose helper looks after the seats, and a bare stage on which
 * EmoticonChatManager places its gestures. SeatsTour opens both, seats four people and enrols the
 * seats with the gesture manager, so that a flying node can be compared with the seat it should
 * reach. Many checks fall at a chosen moment of an animation, so the waits depend on its timing
 * and on one another. Callbacks leave words in notes, which shows what ran and in what order.
 */
#include "chat/bubbles/bubble_like.h"
#include "chat/bubbles/like_record.h"
#include "chat/bubbles/text_bubbles.h"
#include "chat/drinks/window_free_send_drink.h"
#include "chat/emoticons/emoticon.h"
#include "chat/emoticons/window_emoticon.h"
#include "chat/gestures/cheer_gift_manager.h"
#include "chat/gestures/emoticon_chat_manager.h"
#include "chat/seats/couple_helper.h"
#include "chat/seats/vorin_character.h"
#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "framework/sound/sound_controller.h"
#include "framework/utc_timer.h"
#include "model/db.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/define/const_value.h"
#include "model/define/social_enums.h"
#include "net/records/friend_records.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_input.h"
#include "platform/widgets/ux_panel.h"
#include "slot/room/window_slot_ui.h"
#include "support/blueprints.h"
#include "support/pictures.h"
#include "support/tables.h"
#include "support/ui_tour.h"

namespace {

using Effect = MINI_EFFECT_TYPE;

constexpr int64_t kPlayer = 1;
constexpr int64_t kAnn = 2;
constexpr int64_t kBob = 3;
constexpr int64_t kCy = 4;
constexpr int kBlackjack = 2;
constexpr int kSlot = 3;
constexpr int kBaccarat = 4;

GAME_ROOM_MEMBER Member(int64_t usn, std::string name = "Guest", std::string chips = "1000") {
    GAME_ROOM_MEMBER member;
    member.m_usn = usn;
    member.m_szNickName = std::move(name);
    member.m_TotalMoney = std::move(chips);
    return member;
}

// Compares x and y within a thousandth and leaves out z, so that drawing depth does not count as a
// difference.
bool IsAt(Handle<Node> node, Vector3 place) {
    return (node->position() - place).xy().length() < 1e-3f;
}

// It is an Object as well, so that the tests can name the fixture itself as the owner of the
// callbacks they hand out.
class GestureTour : public UiTour, public Object {
public:
    GestureTour() {
        LoadRealTables();
        LoadPacks({"resources/sound/common", "resources/sound/emoticon", "resources/common", "ui/emoticon",
                   "ui/windows/window_emoticon", "ui/windows/window_ui_slot"});
        SoundController::instance()->PreLoadAllAudioClipFromContentPack("resources/sound/common");
        // The account and the game type are set before a window is opened. Tests for another table
        // overwrite the type before they open their own parts.
        DB::Account().usn.set_value(kPlayer);
        DB::Game().connectGameType.set_value(kSlot);
    }

    // Registers the slot HUD, opens it and takes the seat helper from it. Until this has run, hud
    // and seats are empty.
    void OpenHud() {
        hud = gui->RegistWindow<WINDOW_Slot_UI>("ui/windows/window_ui_slot", "WINDOW_GAMEUI",
                                                WINDOW_KEY::slot_game_ui);
        gui->OpenWindow(WINDOW_KEY::slot_game_ui);
        seats = hud->vorinHelper;
    }

    // Makes an empty window and adds the gesture manager to it. Gestures become children of this
    // window, which is what lets SeatsTour count them.
    void OpenStage() {
        const auto made = FixtureBlueprint(R"(<Window name="Stage"/>)")->Instantiate();
        stage = gui->RegistWindow2<WINDOWBase>(made, WINDOW_KEY::dummy);
        stage->isClose = false;
        gui->OpenWindow(WINDOW_KEY::dummy);
        gestures = made->AddComponent<EmoticonChatManager>();
        gestures->Init(stage);
    }

    // Returns a callback that appends the word and a space to notes. Two runs of Note("no") leave
    // "no no ", so both the number and the order of calls can be read from one string.
    Action<> Note(std::string word) {
        return {this, [this, word] { notes += word + " "; }};
    }

    Handle<WINDOW_Slot_UI> hud;
    Ref<VorinHelper> seats;
    Handle<WINDOWBase> stage;
    Handle<EmoticonChatManager> gestures;
    std::string notes;
};

// Ann, Bob and Cy have the first three seats.
class SeatsTour : public GestureTour {
public:
    // Five members are given but four are seated: the one numbered 0 takes no place, the player
    // goes to index 4, and Ann, Bob and Cy fill 0, 1 and 2. Their data is awkward on purpose of
    // the checks: Ann's name looks like colour markup, Bob's is a row of wide letters, and his
    // balance of twenty digits does not fit into 64 bits.
    SeatsTour() {
        OpenHud();
        OpenStage();
        seats->SetCharacters(std::array{Member(kAnn, "[ff0000]Ann"), Member(0), Member(kPlayer),
                                        Member(kBob, "WWWWWWWWWWWWWWWW", "98765432109876543210"),
                                        Member(kCy, "Cy")});
        // Empty seats are enrolled too. Drinks are tied to the seat's Drink node, likes to its
        // root and emoticons to its Emoticon node, and the landing checks below compare with the
        // same nodes.
        for (const auto& seat : seats->characters()) {
            const Handle<Node> drink = seat->root->Get("Drink");
            gestures->AddPlayer(drink, drink, seat->root, seat->root->Get("Emoticon"));
            gestures->EnterPlayer(seat->index, seat->usn());
        }
        // The like bubble hangs on the player's own seat, ten above the HUD's depth so that it is
        // drawn over the HUD.
        seats->bubbleLike->node()->SetParent(Seat(4));
        seats->bubbleLike->SetDepth(hud->currDepth() + 10);
    }

    Handle<Node> Seat(int index) { return seats->characters().at(index)->root; }
    // Counts the gestures in flight or on show. This holds as long as nothing else is hung on the
    // stage.
    int Gestures() { return stage->node()->childCount(); }
    float CardAlpha(int index) { return Seat(index)->Get<UxWidget>("Character_profile")->alpha(); }
    // Waits for the next like bubble and returns its text. If none comes the result is empty, so
    // the comparison fails instead of a lookup on a missing node.
    std::string Offer() { return WaitUntilShown("BubbleLike") ? TextOf("BubbleLike/BgMessage/Label") : ""; }
};

TEST_F(SeatsTour, ThePlayerHasTheFifthSeatAndOthersTheFirstFreeOne) {
    EXPECT_EQ(seats->GetCharacterIndex(kPlayer), 4);
    EXPECT_EQ(seats->GetCharacterIndex(kCy), 2);
    // Nodes are numbered from 1 and indexes from 0, so index 4 is Character_05.
    EXPECT_TRUE(IsShown("Character_05/Mine"));

    seats->OnEnterNotice = {
        this, [this](const GAME_ROOM_MEMBER& member) { notes += Format("{0} ", member.m_usn); }};
    seats->LeaveCharacter(kBob);
    EXPECT_FALSE(CanTap("Vorin/Character_02"));
    // With Bob gone, 1, 3, 5 and 6 are free. Ann is seated already and gives no notice, 10 to 13
    // take the free seats in that order, and 14 finds none left.
    for (const int64_t usn : {kAnn, 10l, 11l, 12l, 13l, 14l}) seats->EnterCharacter(Member(usn));
    EXPECT_EQ(notes, "10 11 12 13 ");
    EXPECT_EQ(seats->GetCharacterUSN(1), 10);
    // Bob, who left, and 14, who got no seat, are both missing from the room's list.
    EXPECT_EQ(DB::Game().currentRoomUsnList.items(),
              (std::vector<int64_t>{kPlayer, kAnn, kCy, 10, 11, 12, 13}));

    // This callback replaces notes rather than adding to it, so the earlier notices do not disturb
    // the check.
    seats->onClickCharacter.Set(this, [this](int64_t usn, Vector3) { notes = ToText(usn); });
    Tap("Vorin/Character_02");
    EXPECT_EQ(notes, "10");
}

TEST_F(SeatsTour, NameCardsShowInTurnWithLiteralNamesAndRunningBalances) {
    // Amounts are added as text and may be negative: 1000 + 500 - 200 gives the 1,300 expected
    // below.
    seats->GetCharacter(kAnn)->AddBalance("500");
    seats->GetCharacter(kAnn)->AddBalance("-200");
    EXPECT_EQ(TextOf("Character_01/.../Label_name"), "[ff0000]Ann");
    EXPECT_EQ(TextOf("Character_01/.../Label_value"), "1,300");

    // A multiset keeps repeats, so a card seen in two turns, or two cards at once, would spoil the
    // comparison. The player's own seat 4 is not expected to take a turn.
    std::multiset<int> shown;
    Wait(3.5);
    for (int turn = 0; turn < 3; ++turn, Wait(4)) {
        for (int seat = 0; seat < 7; ++seat) {
            if (CardAlpha(seat) > 0) shown.insert(seat);
        }
    }
    EXPECT_EQ(shown, (std::multiset{0, 1, 2}));
}

TEST_F(SeatsTour, OnlyStarAndSocialFriendsHaveAnEdge) {
    AccountSection& account = DB::Account();
    // The three are all friends, but 10 is both a star and a social friend, 11 is social and 12 is
    // neither. The star's colour wins for 10, and 12 gets no edge.
    for (const int64_t usn : {10, 11, 12}) account.myfriendInfo.SetAt(usn, New<FRIEND_INFO>());
    account.myfriendStatusInfo.SetAt(FRIEND_STATUS::STARFRIEND, New<std::vector<int64_t>>(1, 10));
    account.myfriendStatusInfo.SetAt(FRIEND_STATUS::SOCIAL_FRIEND,
                                     New<std::vector<int64_t>>(std::vector<int64_t>{10, 11}));
    // The friend lists are filled first, because the edges are checked straight after seating.
    seats->SetCharacters(std::array{Member(10), Member(11), Member(12)});
    for (int seat : {0, 1})
        EXPECT_EQ(Seat(seat)->Get<UxWidget>("Friend")->color(), Define::ConstValue::FriendEdgeColor[seat]);
    EXPECT_TRUE(IsShown("Character_02/Friend"));
    EXPECT_FALSE(IsShown("Character_03/Friend"));
}

TEST_F(SeatsTour, EffectsPlayOneAfterAnotherUntilThePlayerLeaves) {
    // NONE and MAX are not effects and must take up no time in the queue: the free spins are
    // expected right after the big win.
    for (const auto type :
         {Effect::MINI_BIG_WIN, Effect::NONE, Effect::MAX, Effect::MINI_FREE_SPIN, Effect::MINI_LEVELUP})
        seats->AddMiniEffect(0, type);
    // Seats run from 0 to 6, so an effect for 7 has to be dropped.
    seats->AddMiniEffect(7, Effect::MINI_BIG_WIN);
    Wait(2);
    EXPECT_TRUE(IsShown("Character_01/.../mini_BigWin"));
    Wait(1);
    EXPECT_FALSE(IsShown("mini_BigWin"));
    EXPECT_TRUE(IsShown("Character_01/.../mini_FreeSpins"));
    // Leaving ends the effect that is playing and also drops the level-up still queued behind it.
    seats->LeaveCharacter(kAnn);
    EXPECT_FALSE(IsShown("mini_FreeSpins"));
    Wait(3);
    EXPECT_FALSE(IsShown("mini_LevelUp"));

    // Spreads the effect types over the seats by remainder: type 6 goes to seat 6, type 7 to seat
    // 0 and type 8 to seat 1. Seats that get several play them in turn.
    for (int type = 1; type < static_cast<int>(Effect::MAX); ++type)
        seats->AddMiniEffect(type % 7, MINI_EFFECT_TYPE{type});
    Wait(1.2);
    Shot("seat_effects");
    Wait(2.5);
    EXPECT_TRUE(IsShown("Character_01/.../mini_SocialFree"));
    Shot("seat_effects_jackpots");
}

// Cy's effect, as it swells, covers neither Cy's own name card nor Bob's in the seat above.
TEST_F(SeatsTour, AnEffectKeepsOffTheNameCards) {
    // Brings up both cards at once instead of waiting for their turns.
    for (const int64_t usn : {kBob, kCy}) seats->ShowCharacterProfile(usn);
    Wait(1);
    const Rect cards[] = {AreaOf("Character_02/Character_profile"), AreaOf("Character_03/Character_profile")};
    seats->AddMiniEffect(2, Effect::MINI_VORIN_WIN);
    WaitUntilShown("Character_03/.../mini_VorinWin");
    int overlaps = 0;
    // Looks at the effect for up to 150 frames of a sixtieth of a second, 2.5 seconds in all,
    // because its parts change size as it plays. The cards were measured once, before it began.
    for (int frame = 0; frame < 150 && IsShown("Character_03/.../mini_VorinWin"); ++frame, Wait(1.0 / 60)) {
        for (const std::string_view part : {"Card", "Icon", "Label"}) {
            const Rect area = AreaOf(Format("Character_03/.../mini_VorinWin/Badge/{0}", part));
            for (const Rect& card : cards) overlaps += !area.Intersection(card).isEmpty();
        }
        if (frame == 30) Shot("seat_effect_beside_cards");
    }
    EXPECT_EQ(overlaps, 0);
}

TEST_F(SeatsTour, LikesAreOfferedInOrderPassingOverWhoeverHasLeft) {
    // Ann likes twice, and the likes arrive 0.8 seconds apart, before the first bubble is due.
    for (const int64_t usn : {kAnn, kCy, kBob, kAnn}) {
        seats->SetBubbleLike(usn);
        Wait(0.8);
    }
    EXPECT_FALSE(IsShown("BubbleLike"));
    EXPECT_EQ(Offer(), "[ff0000]Ann likes you!\nSend a like back?");
    // Cy's like is already waiting, so leaving now has to remove Cy from the order; the next offer
    // is Bob's.
    seats->LeaveCharacter(kCy);
    Tap("BubbleLike/.../BtnYes");
    // Saying yes sends the like back and records it, so Ann may not be liked again for now.
    EXPECT_FALSE(LikeRecord::MayLike(kAnn));
    Wait(3.5);
    EXPECT_FALSE(IsShown("BubbleLike"));

    EXPECT_TRUE(Offer().starts_with("WWWW"));
    Wait(0.5);
    Shot("like_bubble");
    WaitUntilGone("BubbleLike", 4.6);
    // Bob's offer ran out without an answer, so nothing was recorded for him.
    EXPECT_TRUE(LikeRecord::MayLike(kBob));
    EXPECT_FALSE(seats->bubbleLike->bPlaying);
}

// A record is the sender's account and a time in seconds. With account 1 logged in, 3,590 seconds
// still block a like and 3,600 no longer do. Another account's record and an empty one are
// dropped, while a malformed one blocks nothing but stays stored.
TEST_F(GestureTour, ALikeRecordHoldsForAnHourAndOneAccount) {
    const int now = UTCTimer::instance().serverTime();
    const struct {
        std::string record;
        bool mayLike, isKept;
    } cases[] = {{Format("1,{0}", now - 3590), false, true},
                 {Format("1,{0}", now - 3600), true, true},
                 {Format("9,{0}", now), true, false},
                 {"1,soon", true, true},
                 {"1", true, true},
                 {"", true, false}};
    for (const auto& [record, mayLike, isKept] : cases) {
        StoredSettings::SetString("LIKESEND_42", record);
        // Has to come before the check for the key, since it is this call that removes a record.
        EXPECT_EQ(LikeRecord::MayLike(42), mayLike) << record;
        EXPECT_EQ(StoredSettings::HasKey("LIKESEND_42"), isKept) << record;
    }
}

TEST_F(SeatsTour, ANewEmoticonReplacesTheOldWithoutItsCallback) {
    gestures->FireEmoticon(0, EMOTICONINDEX::HI, EMOTICONCOLOR::YGreen, Note("first"));
    Wait(1);
    gestures->FireEmoticon(0, EMOTICONINDEX::GOOD, EMOTICONCOLOR::Pink, Note("second"));
    // Checked without a wait, because the sound has to start together with the emoticon.
    EXPECT_TRUE(SoundController::instance()->isSFXPlaying("V_Casino_Com_Emo_GOOD_m3"));
    Wait(2.4);
    // The pictures ending in _3 are those of the colour Pink.
    EXPECT_EQ(stage->node()->Get<Ux2DSprite>("Emo_good(Clone)/Emo_good/Hand_2")->sprite2D()->name,
              "Good_H_3");
    // One gesture, not two: the first emoticon went when the second began, and its callback is
    // missing from notes below.
    EXPECT_EQ(Gestures(), 1);
    Wait(0.3);
    EXPECT_EQ(notes, "second ");
    EXPECT_EQ(Gestures(), 0);
}

TEST_F(SeatsTour, WhatTheRoomDoesNotHaveShowsNothing) {
    // Each wrong seat is tried as the sender and as the receiver. None of them may be mistaken for
    // kEverySeat, which would send drinks to the whole room.
    for (const int seat : {-1, -3, 7}) {
        gestures->FireEmoticon(seat, EMOTICONINDEX::HI, EMOTICONCOLOR::Pink, nullptr);
        gestures->FireDrink(seat, 0, 1, 1);
        gestures->FireDrink(0, seat, 1, 1);
        gestures->FireLike(seat, 0);
        gestures->FireLike(0, seat);
    }
    for (const int wrong : {-1, 99}) {
        gestures->FireEmoticon(0, EMOTICONINDEX{wrong}, EMOTICONCOLOR::Pink, nullptr);
        gestures->FireEmoticon(0, EMOTICONINDEX::HI, EMOTICONCOLOR{wrong}, nullptr);
        gestures->FireDrink(0, 1, wrong, 1);
    }
    gestures->FireEmoticon(0, EMOTICONINDEX::WINK, EMOTICONCOLOR::Pink, nullptr);  // a couple's
    EXPECT_EQ(Gestures(), 0);
}

TEST_F(SeatsTour, ARoundReplacesTheDrinksOfThoseWhoAreStillThere) {
    // A drink that stands at seat 0 beforehand, so that the round has something to replace.
    gestures->SetDrink(0, 1, 100);
    gestures->FireDrink(4, GiftFlight::kEverySeat, 4, 10);
    // Leaves while the drinks are in the air. Of the seats 0, 1, 2 and 4 three remain, and the
    // thrower gets a drink as well.
    gestures->LeavePlayer(2);
    Wait(0.9);
    EXPECT_TRUE(IsShown("DrinkItem1"));
    Wait(1.2);
    ASSERT_EQ(Gestures(), 3);
    // The stage's children are expected in seat order, so the child index moves along with the
    // list of seats.
    for (int i = 0; const int seat : {0, 1, 4})
        EXPECT_TRUE(IsAt(stage->node()->Child(i++), Seat(seat)->Get("Drink")->position())) << seat;
    // After this move one of the three drinks is gone ahead of time. The other two are still there
    // 10.6 seconds after the throw and gone by 11.1.
    gestures->ChangePlayer(0, 6);
    Wait(8.5);
    EXPECT_EQ(Gestures(), 2);
    Wait(0.5);
    EXPECT_EQ(Gestures(), 0);
}

TEST_F(SeatsTour, ALikeLandsAndFallsUnlessItsRecipientLeaves) {
    gestures->FireLike(4, 0);
    gestures->FireLike(4, 1);
    // The children come in the order of firing. The handles are kept because each like is followed
    // to its end.
    const Handle<Node> landed = stage->node()->Child(0), stopped = stage->node()->Child(1);
    Wait(0.8);
    EXPECT_GT(landed->position().y, Seat(0)->position().y + 0.3f);
    gestures->LeavePlayer(1);
    // A copy of the place at the moment of leaving, to show that the like stops there instead of
    // flying on.
    const Vector3 midAir = stopped->position();
    Wait(0.2);
    EXPECT_TRUE(IsAt(stopped, midAir));
    Wait(0.45);
    // A handle turns false once its node is destroyed, so this check can be made on a like that no
    // longer exists.
    EXPECT_FALSE(stopped);
    EXPECT_TRUE(IsAt(landed, Seat(0)->position()));
    Wait(1.6);
    EXPECT_LT(landed->position().y, Seat(0)->position().y - 0.2f);
    Wait(0.4);
    EXPECT_EQ(Gestures(), 0);
}

TEST_F(SeatsTour, TheSeatsOwnDrinksAreReused) {
    // Two flights may add one child between them: the first makes the drink and the second has to
    // use it again. That is why each flight is waited out before the next.
    const int children = Seat(0)->childCount();
    for (int flight = 0; flight < 2; ++flight) {
        seats->SendDrink(kAnn, kPlayer, 0.2f, 0.5f);
        Wait(1);
        EXPECT_TRUE(IsAt(WaitUntilShown("Character_01/.../Drink"), Seat(4)->Get("Drink")->position()));
        WaitUntilGone("Character_01/.../Drink", 1);
    }
    EXPECT_EQ(Seat(0)->childCount(), children + 1);
}

TEST_F(SeatsTour, TheTableGiftManagerThrowsBetweenTheSameSeats) {
    const auto gifts = hud->node()->AddComponent<SlotCheerGiftManager>();
    gifts->Init();
    for (const int seat : {0, 4}) gifts->EnterPlayer(seat);
    gifts->FireDrink(4, GiftFlight::kEverySeat, 2);
    gifts->FireLike(0, 4);
    Wait(2.2);
    EXPECT_TRUE(IsAt(WaitUntilShown("LikeItem"), Seat(4)->position()));
    // Takes away the like that landed at seat 4 and also that seat's drink, which leaves the one
    // at seat 0 to be found below.
    gifts->LeavePlayer(4);
    WaitUntilGone("LikeItem", 0.1);
    EXPECT_TRUE(IsAt(WaitUntilShown("DrinkItem2"), Seat(0)->Get("Drink")->position()));
}

TEST_F(GestureTour, TheTableGiftManagerFindsItsSeatsUnderTheUiRoot) {
    const Handle<Node> players = Node::Create("InfoPlayer_P", gui->node());
    // Seat n looks for the plate InfoPlayer n+1. Number 3 is left out, so seat 2 has no plate,
    // while number 4 has a plate but nobody enters it.
    for (const int number : {1, 2, 4}) {
        const Handle<Node> plate =
            Node::Create("InfoBgPlayer", Node::Create(Format("InfoPlayer{0}", number), players));
        plate->set_localPosition({number * 300.f - 600, -200});
        Node::Create("DrinkEnd", plate)->set_localPosition({0, 60});
    }
    const auto gifts = Node::Create("Gifts", gui->node())->AddComponent<CheerGiftManager>();
    // Init is not called here, so the manager gets a moment to find its seats by itself before
    // players enter.
    Wait(0.1);
    for (const int seat : {0, 1, 2}) gifts->EnterPlayer(seat);
    gifts->FireDrink(0, GiftFlight::kEverySeat, 3);
    gifts->FireLike(1, 0);
    const Handle<Node> like = WaitUntilShown("LikeItem");
    EXPECT_EQ(like->GetComponent<UxPanel>()->sortingOrder(), Define::ConstValue::LIKE_DEPTH);
    Wait(2.1);
    EXPECT_TRUE(IsAt(like, players->Get("InfoPlayer1/InfoBgPlayer")->position()));
    std::vector<Handle<Node>> drinks;
    for (const Handle<Node>& child : gui->node()->children())
        if (child->name.starts_with("DrinkItem3")) drinks.push_back(child);
    // Three players entered but two drinks fly, because seat 2 has no place to receive one.
    ASSERT_EQ(drinks.size(), 2);
    EXPECT_TRUE(IsAt(drinks[1], players->Get("InfoPlayer2/InfoBgPlayer/DrinkEnd")->position()));
    EXPECT_FLOAT_EQ(drinks[1]->localScale().x, 0.65f);
    EXPECT_EQ(drinks[1]->GetComponent<UxPanel>()->sortingOrder(), Define::ConstValue::DRINK_DEPTH);
}

TEST_F(SeatsTour, TheTableGiftManagerMovesMarksAndTakesItsGiftsAlong) {
    const Handle<Node> holder = Node::Create("Gifts", hud->node());
    const auto gifts = holder->AddComponent<SlotCheerGiftManager>();
    gifts->Init();
    for (const int seat : {0, 4}) gifts->EnterPlayer(seat);
    // Nobody entered seat 1, so moving it onto 4 leaves 4 empty, and the like thrown there does
    // not appear.
    gifts->ChangePlayer(1, 4);
    gifts->FireLike(0, 4);
    Wait(1.1);
    EXPECT_FALSE(IsShown("LikeItem"));

    // Seat 0 is occupied, so moving it onto 4 makes 4 a target again.
    gifts->ChangePlayer(0, 4);
    gifts->FireDrink(0, GiftFlight::kEverySeat, 1);
    Wait(0.5);
    EXPECT_TRUE(IsShown("DrinkItem1"));
    // Switching the manager off takes the drinks in flight with it; switched on again, it has to
    // be able to throw. Destroying it must clear them too.
    holder->SetActive(false);
    WaitUntilGone("DrinkItem1", 0.1);

    holder->SetActive(true);
    gifts->FireDrink(0, 4, 1);
    // Caught at the start of the flight, the drink is still at the thrower's seat and not yet at a
    // Drink node.
    EXPECT_TRUE(IsAt(WaitUntilShown("DrinkItem1"), Seat(0)->position()));
    Wait(2.1);
    EXPECT_TRUE(IsAt(FindShown("DrinkItem1"), Seat(4)->Get("Drink")->position()));
    holder->Destroy();
    WaitUntilGone("DrinkItem1", 0.1);
}

TEST_F(SeatsTour, TheMeterFillsAndOneTrophyGoesRound) {
    hud->UseVorinWater();
    seats->SetWaterRatio(0.5f, 0, 0.2f);
    Wait(0.3);
    EXPECT_EQ(TextOf("Vorin_Water/Label"), "50%");
    EXPECT_FLOAT_EQ(FindShown("water_top")->localScale().x, 1);

    hud->StartTournamentFeverTrophyEffect();
    hud->UpdateWaterRatio(3, 1000, 900'000);
    Wait(1.5);
    EXPECT_TRUE(IsShown("Vorin_Water/Par_water"));
    Shot("seat_meter");
    // Started a second time while the first may still be going round; the count over the seats
    // must still find one trophy.
    hud->StartTournamentFeverTrophyEffect();
    Wait(1.8);
    EXPECT_EQ(TextOf("Vorin_Water/Label"), "900,000");
    EXPECT_FLOAT_EQ(FindShown("water_top")->localPosition().y, 60);
    EXPECT_EQ(std::ranges::count_if(seats->characters(),
                                    [](auto& seat) { return seat->root->Get("Trophy")->activeSelf(); }),
              1);
}

TEST_F(GestureTour, ThePickerOffersTheTwoOtherColoursAndTheBarFollows) {
    // Stored before the picker is made, which takes its first colour from here.
    StoredSettings::SetInt("EMOTICON_COLOR", 1);
    OpenHud();
    OpenStage();
    const auto picker = WINDOW_Emoticon::Regist();
    picker->setCallBack({this, [this](EMOTICONCOLOR color) { notes += EnumName(color) + " "; }});
    picker->Show();
    picker->SetPosition(EMOTICONTYPE::COMMON, hud->_Pos_EmoticonWindow);
    Wait(0.5);
    Tap("Tab_Bottom");
    EXPECT_TRUE(IsShown("BtnEmoticon/Pink"));
    EXPECT_EQ(WaitUntilShown("Emo_hi/Body")->GetComponent<Ux2DSprite>()->sprite2D()->name, "Body_3");
    Tap("Tab_Top");
    // The picker first reports the stored colour, Violet. The lower tab then gives Pink, and from
    // Pink the upper one gives YGreen, which is stored as 0.
    EXPECT_EQ(notes, "Violet Pink YGreen ");
    EXPECT_EQ(StoredSettings::GetInt("EMOTICON_COLOR", -1), 0);
    EXPECT_EQ(FindShown("WINDOW_Emoticon/Bg")->GetComponent<UxWidget>()->width(), 340);

    FindShown("Slot_0/Emo_hi")->GetComponent<Emoticon>()->SetTimer(0.5f, true);
    WaitUntilGone("Slot_0/Emo_hi", 1);
    TapAt({100, 600});
    WaitUntilGone("WINDOW_Emoticon");
}

// Body and Hand_1 directly below the figure come first; otherwise, and for Hand_2 always, the last of the
// name.
TEST_F(GestureTour, APuppetWearsItsPartsAndShrinksAwayOnTime) {
    const Handle<Node> slot = Node::Create("Slot_0", gui->node());
    const Handle<Node> made =
        ContentPackManager::LoadAsset<Blueprint>("ui/emoticon", "Emo_good")->Instantiate(slot);
    // Drops the "(Clone)" that an instance's name otherwise carries, so that the path tapped below
    // fits.
    made->name = "Emo_good";
    const Handle<Node> figure = made->Child(0);
    // With no Hand_1 directly below the figure, the search has to fall back on the last one deeper
    // down, Arm/Wrist/Hand_1, and pass over Arm/Hand_1.
    figure->Get("Hand_1")->name = "Left";
    // Walks down from the figure, making the nodes and the sprite that are missing. It serves to
    // build the extra parts and to read them, so a path that does not exist is created and reads
    // as bare.
    const auto part = [&](std::string_view path) {
        Handle<Node> at = figure;
        for (const std::string& name : Split(path, '/'))
            at = at->Find(name) ? at->Find(name) : Node::Create(name, at);
        return at->GetOrAddComponent<Ux2DSprite>();
    };
    for (const char* extra : {"Arm/Body", "Arm/Hand_1", "Arm/Wrist/Hand_1", "Other/Hand_2"}) part(extra);

    const auto puppet = made->AddComponent<Emoticon>();
    puppet->SetEmoticon(made, slot, {this, [this](EMOTICONINDEX picked) { notes += EnumName(picked); }});
    puppet->SetColor(EMOTICONCOLOR::Pink);
    const auto wears = [&](std::string_view path) {
        const auto sprite = part(path)->sprite2D();
        return sprite ? sprite->name : "";
    };
    EXPECT_EQ(wears("Body"), "Body_3");
    EXPECT_EQ(wears("Arm/Body"), "");
    EXPECT_EQ(wears("Arm/Wrist/Hand_1"), "Good_H_3");
    EXPECT_EQ(wears("Arm/Hand_1"), "");
    EXPECT_EQ(wears("Other/Hand_2"), "Good_H_3");
    // This one is passed over for Other/Hand_2 and keeps the picture it came with.
    EXPECT_EQ(wears("Hand_2"), "Hand_1");
    Tap("Slot_0/Emo_good");
    EXPECT_EQ(notes, "GOOD");

    // After half a second the animator stops, then the puppet shrinks: still full size at 0.55
    // seconds, partly shrunk at 0.75 and switched off by 0.85. It stays in its slot, without the
    // tween.
    puppet->SetTimer(0.5f, true);
    Wait(0.55);
    EXPECT_FALSE(figure->GetComponent<Animator>()->enabled());
    EXPECT_FLOAT_EQ(made->localScale().x, 1);
    Wait(0.2);
    EXPECT_GT(made->localScale().x, 0);
    EXPECT_LT(made->localScale().x, 1);
    Wait(0.1);
    EXPECT_FALSE(made->activeSelf());
    EXPECT_EQ(made->parent(), slot);
    EXPECT_FALSE(made->GetComponent<UxTweenScale>());
}

TEST_F(GestureTour, AtBaccaratThePickerStaysAndGesturesStandOnTheTable) {
    DB::Game().connectGameType.set_value(kBaccarat);
    OpenStage();
    const Handle<Node> anchor = Node::Create("Anchor", stage->node());
    const auto picker = WINDOW_Emoticon::Regist();
    picker->Show();
    Wait(0.5);
    picker->SetPosition(EMOTICONTYPE::BACCARAT_BATTING, anchor);
    EXPECT_EQ(anchor->Child(0)->localPosition(), (Vector3{-275, 83, 0}));
    picker->ChangeEmoticon(EMOTICONTYPE::BACCARAT_PLAY);
    Tap("Anchor/.../Emo_picture");
    // Neither escape nor Hide may close the picker at this table, even after an emoticon was
    // picked.
    picker->OnEscape();
    picker->Hide();
    Wait(0.5);
    EXPECT_TRUE(picker->isEmoticonUsing && picker->isActive());
    EXPECT_FALSE(IsShown("BACCARAT_BATTING"));

    const auto emoticon =
        gestures->FireBaccaratEmoticon(anchor, EMOTICONINDEX::ANGRY, EMOTICONCOLOR::Violet, Note("first"));
    // Replaces the callback given at the start, so "first" must not turn up in notes.
    EmoticonChatManager::SetEmoticonEndCallback(Note("second"), emoticon);
    EXPECT_EQ(emoticon->GetComponent<UxPanel>()->sortingOrder(), 700);
    EXPECT_FALSE(gestures->FireDrinkInBaccarat(anchor, -1, 1, 5, 2));
    const auto drink = gestures->FireDrinkInBaccarat(anchor, 0, 1, 5, 2);
    const auto like = gestures->FireLikeInBaccarat(anchor, 0, 5);
    Wait(3);
    EXPECT_EQ(notes, "second ");
    // After three seconds the drink's node is gone and its handle reads false, while the like is
    // still there.
    EXPECT_TRUE(like && !drink);
}

TEST_F(GestureTour, TheBubbleTakesTheShapeOfItsTable) {
    DB::Game().connectGameType.set_value(kBlackjack);
    const auto bubble = BubbleLike::Create(gui->node());
    Job::Make(bubble->ShowUI(Note("yes"), Note("no"), 7, BubbleLike::BUBBLETYPE::BLACKJACK_BOTTOM, "Like?"));
    // Left of the middle at the bottom edge, raised and moved in until the whole of it shows.
    EXPECT_EQ(WaitUntilShown("BubbleLike")->localPosition(), (Vector3{-238, -298, -1}));
    EXPECT_FALSE(IsShown("BubbleLike/.../Tail"));
    WaitUntilGone("BubbleLike");

    Job::Make(bubble->ShowUI(Note("yes"), Note("no"), 7, BubbleLike::BUBBLETYPE::BACCARAT_DRINK, "Cheers!"));
    WaitUntilShown("BubbleLike/.../Tail");
    EXPECT_FALSE(IsShown("BubbleLike/.../BtnYes"));
    WaitUntilGone("BubbleLike");
    // Both bubbles ran out unanswered, and each counts as a no, even the one without a yes button.
    EXPECT_EQ(notes, "no no ");

    Job::Make(bubble->ShowUI(Note("yes"), Note("no"), 7, BubbleLike::BUBBLETYPE::NORMAL, "Gone?"));
    Wait(1);
    bubble->node()->Destroy();
    // Waits well past the 7 given to ShowUI: a bubble destroyed while open must call neither
    // answer, not even late.
    Wait(9.5);
    EXPECT_EQ(notes, "no no ");
}

TEST_F(GestureTour, TextBubblesCloseByThemselves) {
    const auto hint =
        gui->RegistWindow<BubbleManager>("resources/common", "BubbleW", WINDOW_KEY::bonusbubble);
    const auto support = gui->RegistWindow<SupportBubbleManager>("resources/common", "SupportBubble",
                                                                 WINDOW_KEY::support_bubble);
    gui->OpenWindow(WINDOW_KEY::bonusbubble);
    gui->OpenWindow(WINDOW_KEY::support_bubble);
    support->OpenBubble({}, "support@example.com", true);
    EXPECT_FLOAT_EQ(support->node()->localPosition().x, -280);
    hint->OpenBubble({}, {0, 150, 0}, "Too soon");
    Wait(2.1);
    hint->OpenBubble({}, {0, 150, 0}, "Your next free chips are on their way. Come back in a little while!");
    Tap("SupportBubble/Input");
    Type("x");
    // The typed letter changes nothing, so the field shows its text without letting it be edited.
    EXPECT_EQ(TextOf("SupportBubble/Input/Label"), "support@example.com");
    Wait(1);
    Shot("text_bubbles");
    // The second opening must last its own time and not be cut short by what is left of the first.
    EXPECT_TRUE(IsShown("BubbleW"));
    WaitUntilGone("BubbleW", 1.5);
    WaitUntilGone("SupportBubble", 1.5);
}

TEST_F(GestureTour, TheFreeRoundGivesOneAnswerHoweverItEnds) {
    // Pairs a way of ending the round with the one answer it must give; the last simply lets the
    // time run out.
    const std::pair<std::function<void()>, std::string> endings[] = {{[&] { Tap("Buttons/BtnYes"); }, "yes "},
                                                                     {[&] { Tap("Buttons/BtnNo"); }, "no "},
                                                                     {[&] { gui->CallEscape(); }, "no "},
                                                                     {[&] { gui->CloseWindowAll(); }, "no "},
                                                                     {[&] { Wait(4.6); }, "no "}};
    for (const auto& [end, answer] : endings) {
        WINDOW_FreeSendDrink::Regist()->RegisterCallback(Note("yes"), Note("no"));
        gui->OpenWindow(WINDOW_KEY::freedrinksend);
        Wait(0.5);
        end();
        WaitUntilGone("WINDOW_FreeSendDrink", 0.5);
        // Longer than the window's own time, so that a timer left over from a round already
        // answered would add a second word to notes.
        Wait(6);
        // Reads notes and empties it in one step, so that the next round starts clean.
        EXPECT_EQ(std::exchange(notes, ""), answer);
    }
}

}  // namespace
