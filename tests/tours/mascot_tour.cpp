#include <gmock/gmock.h>

#include "avatar/character_renderer.h"
#include "flow/access/game_access_control.h"
#include "flow/content/content_pack_manager.h"
#include "flow/info/game_info_control.h"
#include "flow/shell/main_scene.h"
#include "framework/jobs/job.h"
#include "framework/utils/avatar_items.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "hud/character_create/window_character_create.h"
#include "hud/freebonus/window_freebonus_tutorial.h"
#include "hud/nalia/window_nalia.h"
#include "lobby/window_lobby.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/lobby.h"
#include "model/db/packet.h"
#include "model/db/scene.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "net/connections/server_connection.h"
#include "net/game/rooms.h"
#include "net/game/slot.h"
#include "net/lobby/account.h"
#include "net/lobby/avatar.h"
#include "net/lobby/rewards.h"
#include "net/lobby/session.h"
#include "net/records/common.h"
#include "platform/audio/played_sounds.h"
#include "platform/device/desktop/desktop_facebook.h"
#include "platform/io/stored_settings.h"
#include "platform/render/render_texture.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/scene/scenes.h"
#include "platform/widgets/ux_rect.h"
#include "platform/widgets/ux_texture.h"
#include "platform/widgets/ux_toggle.h"
#include "standin/account/bet_range_gifts.h"
#include "standin/account/game_flags.h"
#include "standin/account/profile.h"
#include "standin/account/tutorials.h"
#include "standin/avatar/avatar.h"
#include "standin/lobby/daily.h"
#include "standin/shop/store_bonus.h"
#include "standin/slot/last_machine.h"
#include "standin/slot/tournament_schedule.h"
#include "support/blueprints.h"
#include "support/slot_tour.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

using Popup = NALIA_POPUP_TYPE;
using testing::HasSubstr;
using Utils::GetTableText;

constexpr std::string_view kNalia = "WINDOW_Nalia2";
constexpr std::string_view kMessage = "WINDOW_Nalia2/.../Alpha/Label";
constexpr std::string_view kMascotNext = "WINDOW_Nalia2/.../BtnBlue";
constexpr std::string_view kMascotCollect = "WINDOW_Nalia2/.../BtnPink";
constexpr std::string_view kCreation = "WINDOW_Character";

std::string Tip(int index) {
    return Format("WINDOW_ToolTip/.../{0}_CopyBtn", index);
}

Player AfterTheFirstMachine() {
    return NewPlayer().With<standin::Tutorials>(
        [](auto& tutorials) { tutorials.slot = Common::TUTORIAL_MAX_STAGE_SLOTS; });
}

class MascotTour : public SlotTour {
protected:
    // The store's hostess and her bubble lie clear of its tabs, its products with their prices and its free
    // rewards (the circled free bonus is a copy over the tutorial's mask), so that a newcomer reads the whole
    // store while she circles the free bonus.
    void ExpectTheStoresGuideCoversNothingOfTheStore() {
        std::vector<std::string> parts{Tip(1)};
        for (const std::string_view part : {"TabChips", "TabGems", "TabHotSale", "VIP/Well", "TimeBonus/On",
                                            "TimeBonus/Off", "AdsBonus/On", "AdsBonus/Off"})
            parts.push_back(Format("WINDOW_Buy/Bg/.../{0}", part));
        for (int row = 1; row <= 6; ++row) parts.push_back(Format("WINDOW_Buy/Bg/.../Chips/Row{0}", row));
        int seen = 0;
        for (const std::string_view guide : {"Message/Alpha/Bubble", "Message/Alpha/Bubble/Tail", "Nalia"}) {
            const Rect area = AreaOf(Format("WINDOW_Buy/.../FreebonusNalia/Bg/{0}", guide));
            for (const std::string& part : parts) {
                if (!IsShown(part)) continue;
                ++seen;
                EXPECT_TRUE(area.Intersection(AreaOf(part)).isEmpty()) << guide << " over " << part;
            }
        }
        EXPECT_EQ(seen, 3 * 12) << "the tabs, the products, the VIP bonus and both free rewards";
    }

    // Waits for the step's message to have slid in.
    void WaitForStep(Popup type, double limit = kLoadingLimit) {
        WaitFor(
            EnumName(type),
            [&] {
                const auto window =
                    GUIController::instance()->GetWindow(WINDOW_KEY::nalia).As<WINDOW_Nalia>();
                return IsShown(kMessage) && window && window->curType() == type;
            },
            limit);
        Wait(0.8);
    }

    void ExpectLedgerShown() {
        EXPECT_EQ(DB::Account().balance.value(), servers.Balance());
        EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
    }

    // A tap that the servers answer late: the circle turns, and the step takes no tap meanwhile.
    static void ExpectWaitingSign(std::string_view button) {
        EXPECT_TRUE(IsShown("LoadingCircle"));
        EXPECT_FALSE(CanTap(button));
    }

    void ExpectIdleLobby() {
        WaitUntilGone(kNalia);
        WaitFor("a lobby that takes taps", [] { return CanTap("WINDOW_UI/.../Chip/Btn"); });
    }

    // A newcomer with an avatar, past the first machine, who has yet to take the store's free bonus, at the
    // first login's wheel.
    void SpinTheFirstWheel() {
        standin::KeepDays(servers.casino());
        Enrol(AfterTheFirstMachine()
                  .With<standin::Avatar>([](auto& avatar) { avatar = standin::Avatar::Basic(2, 1); })
                  .With<standin::Tutorials>([](auto& tutorials) { tutorials.freeStoreBonus = false; })
                  .With<standin::DailyRewards>([](auto& rewards) { rewards.isBonusDue = true; }));
        Launch();
        Tap(kGuestButton);
        CollectTheWheels();
    }

    // The day's wheel, and the paid spin that follows left by its cross, and once more to leave.
    void CollectTheWheels() {
        WaitFor("the wheel's prize", [] { return CanTap("WINDOW_Wheel/.../BtnCollect"); }, kLoadingLimit);
        Wait(0.5);
        Tap("WINDOW_Wheel/.../BtnCollect");
        WaitFor("the VIP wheel", [] { return CanTap("WINDOW_WHEELVIP/Offer/BtnClose"); }, 5);
        Tap("WINDOW_WHEELVIP/Offer/BtnClose");
        Tap("WINDOW_WHEELVIP/Offer/BtnClose");
    }

    // From the mascot's invitation to the avatar's creation, by taps.
    void FollowToCreation() {
        WaitForStep(Popup::CHARACTER_TUTORIAL);
        Shot("mascot_avatar_invitation");
        Tap(kMascotNext);
        WaitForStep(Popup::CHARACTER_TUTORIAL_REWARD);
        Tap(kMascotNext);
        WaitForStep(Popup::CHARACTER_CREATE_START);
        Tap(kMascotNext);
    }

    // Where the node's widget lies, in world space.
    static Rect Extent(std::string_view path) {
        const auto corners = FindShown(path)->GetComponent<UxRect>()->worldCorners();
        Rect extent{corners[0].xy(), corners[0].xy()};
        for (const Vector3& corner : corners) extent = extent.Including(corner.xy());
        return extent;
    }

    void ChooseGender(int tooltipIndex) {
        WaitUntilShown(Tip(tooltipIndex), kLoadingLimit);
        Wait(0.5);
        Tap(Tip(tooltipIndex));
    }

    // From the genders: one chosen, then a look, then "Create", up to the creation's last message collected.
    void CreateWith(int genderTip, int lookTip) {
        ChooseGender(genderTip);
        ChooseGender(1);
        WaitUntilShown(Tip(lookTip));
        Wait(0.5);
        Tap(Tip(lookTip));
        WaitUntilShown(Tip(1));
        Wait(0.5);
        Tap(Tip(1));
        WaitForStep(Popup::CHARACTER_CREATE_END);
        Tap(kMascotCollect);
    }

    // Back at the machine where the last run ended, a losing spin brings the level item, whose offer takes it
    // by itself, and the mascot then opens the silver tier's lesson.
    void SpinIntoTheTierLesson() {
        Launch();
        WaitForLoginButtons();
        ReturnToMachine();
        servers.NextSpin(standin::Loss());
        Tap(kSpinButton);
        WaitUntilShown("WINDOW_BuyNalia", 30);
        WaitUntilGone("WINDOW_BuyNalia", 90);
        WaitForStep(Popup::SILVER_TUTO_START);
    }

    // The portrait that the avatar stage has made of these parts, if it has.
    static Ref<Texture> PortraitOf(const CHARACTER_INFO& parts) {
        const auto made = std::make_shared<Ref<Texture>>();
        CharacterRenderer::instance()->MakeCharacterThumbnail(
            1, parts, {NoOwner, [made](const Ref<RenderTexture>& portrait, int64_t) { *made = portrait; }});
        return *made;
    }

    static std::string MeshOn(Handle<Node> character, std::string_view part) {
        const auto sprite = character->FindDescendant(part)->GetComponent<SpriteMeshInstance>()->sprite;
        return sprite ? sprite->name : "";
    }

    void ExpectCreated(int gender, int race) {
        WaitUntilGone(kCreation, 2 * WINDOW_Nalia::kRewardPatience);
        EXPECT_EQ(DB::Account().gender.value(), gender);
        EXPECT_EQ(DB::Account().race.value(), race);
        EXPECT_TRUE(DB::Account().character.value());
        EXPECT_EQ(servers.player().State<standin::Avatar>().gender, gender);
        EXPECT_EQ(servers.player().State<standin::Avatar>().race, race);
        EXPECT_EQ(DB::Account().inventoryInfos.count(), 6);
        ExpectIdleLobby();
        ExpectLedgerShown();
    }

    // The level items are all taken and the tier lesson is yet to begin.
    void MakeTheTierLessonDue() {
        servers.player().State<standin::Tutorials>().silverTier = 0;
        DB::Packet().cllsLoginAck.value()->m_bySilverTierTutorialCompletedStage = 0;
        DB::Packet().cllsLoginAck.value()->m_byLevelItemTutorialCompletedStage =
            Common::TUTORIAL_MAX_STAGE_LEVELITEM;
    }

    void WaitForTheMall() {
        WaitFor(
            "the mall",
            [] {
                return DB::Scene().curSceneType.value() == SCENE_NAME::VipMallScene &&
                       !MainScene::instance()->IsLoading();
            },
            kLoadingLimit);
    }
};

TEST_F(MascotTour, ANewPlayerIsWelcomedGivenChipsAndLedToHerMachine) {
    LoginAsGuest();
    WaitForStep(Popup::SLOT_TUTORIAL1);
    Shot("mascot_welcome");
    EXPECT_FALSE(CanTap("WINDOW_UI/.../Chip/Btn"));
    Tap(kMascotNext);

    WaitForStep(Popup::SLOT_TUTORIAL2);
    EXPECT_THAT(TextOf(kMessage), HasSubstr("10,000,000"));
    Shot("mascot_first_gift");
    const BigInteger before = servers.Balance();
    servers.Next<CLLSTutorialCompleteReq>().Delay(5);
    Tap(kMascotCollect);
    Wait(3);
    Shot("mascot_first_gift_waits");
    ExpectWaitingSign(kMascotCollect);
    // Round the button, clear of her words and of the gift's amount.
    const Rect circle = ScreenAreaOf("LoadingCircle/Circle");
    EXPECT_TRUE(circle.Contains(ScreenAreaOf(kMascotCollect).center()));
    EXPECT_TRUE(circle.Intersection(ScreenAreaOf(kMessage)).isEmpty());
    EXPECT_TRUE(circle.Intersection(ScreenAreaOf("WINDOW_Nalia2/.../ChipLabel")).isEmpty());
    WaitForStep(Popup::SLOT_TUTORIAL3, kUsualLimit);
    EXPECT_FALSE(IsShown("LoadingCircle"));
    EXPECT_EQ(servers.Balance(), before + 10'000'000);
    EXPECT_EQ(servers.Count<CLLSTutorialCompleteReq>(), 1);
    ExpectLedgerShown();

    Tap(kMascotNext);
    WaitFor(
        "the mascot's machine", [] { return Room() && DB::Scene().currSceneName() == "SlotBaseScene"; },
        kLoadingLimit);
    WaitUntilGone(kNalia);
    WaitUntilShown("WINDOW_ToolTip/.../1_CopyBtn", kLoadingLimit);
}

// A newcomer who comes with Facebook is told her account is connected, then welcomed as any newcomer is; the
// house's first gift does not take her for a guest, the other way in.
TEST_F(MascotTour, ANewcomerWithFacebookIsWelcomedWithoutBeingTakenForAGuest) {
    Launch();
    WaitForLoginButtons();
    Tap("Canvas/.../Facebook");
    WaitForLobby();
    WaitUntilShown(kBox, kUsualLimit);
    EXPECT_THAT(BoxText(), HasSubstr("now connected"));
    Tap(kBoxRight);
    WaitForStep(Popup::SLOT_TUTORIAL1);
    Tap(kMascotNext);
    WaitForStep(Popup::SLOT_TUTORIAL2);
    EXPECT_THAT(TextOf(kMessage), HasSubstr("10,000,000"));
    EXPECT_THAT(TextOf(kMessage), testing::Not(testing::ContainsRegex("[Gg]uest")));
    Shot("mascot_first_gift_facebook");
}

TEST_F(MascotTour, AWelcomeThatPaidGoesOnAtTheMachineAfterARestart) {
    EarlierRun([&] {
        LoginAsGuest();
        WaitForStep(Popup::SLOT_TUTORIAL1);
        Tap(kMascotNext);
        WaitForStep(Popup::SLOT_TUTORIAL2);
        Tap(kMascotCollect);
        WaitForStep(Popup::SLOT_TUTORIAL3, kUsualLimit);
    });
    Launch();
    Tap(kGuestButton);
    WaitFor(
        "the mascot's machine", [] { return Room() && DB::Scene().currSceneName() == "SlotBaseScene"; },
        kLoadingLimit);
    EXPECT_FALSE(IsShown(kNalia));
    EXPECT_EQ(servers.Count<CLLSTutorialCompleteReq>(), 0);
    EXPECT_EQ(
        std::ranges::count(servers.player().Ledger(), std::string("tutorial"), &standin::LedgerEntry::reason),
        1);
}

TEST_F(MascotTour, APlayerCreatesAnAvatarAndIsPaidForIt) {
    Enrol(AfterTheFirstMachine());
    Launch();
    Tap(kGuestButton);
    FollowToCreation();

    WaitUntilShown(kCreation);
    WaitUntilShown(Tip(2), kLoadingLimit);
    Wait(0.5);
    EXPECT_TRUE(Extent("WINDOW_ToolTip/Bg/Touch/Label/Tip")
                    .Intersection(Extent("WINDOW_Character/Bg/1/BtnChoose"))
                    .isEmpty());
    Shot("avatar_creation_tip");
    PlayedSounds::Clear();
    ChooseGender(2);
    EXPECT_EQ(PlayedSounds::Count(UI::kButtonSound), 1) << "one click for the gender";
    Shot("avatar_creation_gender");
    ChooseGender(1);  // "Choose"
    WaitUntilShown(Tip(2));
    Wait(0.5);
    Shot("avatar_creation_looks");
    // The guide's glow goes round each card under it, and leaves its name and portrait clear.
    for (const int look : {1, 2, 3, 4}) {
        const auto ring = FindShown(Format("WINDOW_ToolTip/.../{0}_Circle/CircleGroup/Circle", look))
                              ->GetComponent<ParticleSystem>();
        const DrawOrder glow{ring->sortingLayer, ring->sortingOrder};
        for (const std::string_view part : {"Label", "Plate", "Portrait"})
            EXPECT_LT(glow,
                      FindShown(Tip(look) + "/" + std::string(part))->GetComponent<UxWidget>()->drawOrder())
                << look << " " << part;
    }
    Tap(Tip(2));
    WaitUntilShown(Tip(1));
    Wait(0.5);
    // The tip asks about the look, and leaves it in sight; it stands within the window, clear of its frame,
    // of the way back and of the ring around "Create".
    const Rect createTip = Extent("WINDOW_ToolTip/Bg/Touch/Label/Tip");
    EXPECT_TRUE(createTip.Intersection(Extent("WINDOW_Character/Bg/2/Avatar")).isEmpty());
    const Rect window = Extent("WINDOW_Character/Bg");
    const Vector2 frame = Vector2{24, 24} * FindShown("WINDOW_Character/Bg")->worldScale().x;
    const Rect inside{window.min + frame, window.max - frame};
    EXPECT_TRUE(inside.Contains(createTip.min) && inside.Contains(createTip.max))
        << createTip.min.x << ".." << createTip.max.x << " x " << createTip.min.y << ".." << createTip.max.y
        << " within " << inside.min.x << ".." << inside.max.x << " x " << inside.min.y << ".."
        << inside.max.y;
    EXPECT_TRUE(createTip.Intersection(Extent(Tip(5))).isEmpty()) << "the way back";
    const auto ring =
        FindShown("WINDOW_ToolTip/.../1_Circle/CircleGroup/Circle")->GetComponent<ParticleSystem>();
    const float reach =
        ring->startSize.max * ring->sizeOverLife.Evaluate(1) / 2 * ring->node()->worldScale().x;
    const Vector2 create = Extent(Tip(1)).center();
    EXPECT_TRUE(createTip.Intersection(Rect::Around(create, Vector2{reach, reach} * 2)).isEmpty())
        << "the ring";
    Shot("avatar_creation_create");
    Tap(Tip(1));
    EXPECT_EQ(servers.Received<CLLSChoiceCharacterReq>().at(0).m_byDefaultIndex, 6);

    WaitForStep(Popup::CHARACTER_CREATE_END);
    EXPECT_THAT(TextOf(kMessage), HasSubstr("100,000"));
    for (const int look : {1, 2, 3, 4}) {
        const auto toggle =
            FindShown(Format("WINDOW_Character/Bg/2/Woman/{0}", look))->GetComponent<UxToggle>();
        EXPECT_EQ(toggle->value(), look == 2) << look;
    }
    Shot("avatar_creation_reward");
    Tap(kMascotCollect);
    ExpectCreated(2, 2);
    EXPECT_EQ(servers.Count<CLLSChoiceCharacterReq>(), 1);
}

// Each card is the portrait of its own look, the one that other players see of it in their lists, and a tap
// on it puts that look on the figure. The four of a gender share their clothes.
TEST_F(MascotTour, EachLooksCardShowsWhatItPutsOn) {
    Enrol(AfterTheFirstMachine());
    Launch();
    Tap(kGuestButton);
    FollowToCreation();
    for (const auto& [gender, genderTip, group] : {std::tuple{2, 2, "Woman"}, std::tuple{1, 0, "Man"}}) {
        ChooseGender(genderTip);
        ChooseGender(1);  // "Choose"
        for (const int look : {1, 2, 3, 4}) {
            SCOPED_TRACE(Format("{0} {1}", group, look));
            // The guide points at the first look, and then copies all four.
            const std::string card = Tip(look == 1 ? 1 : look);
            WaitUntilShown(card);
            Wait(0.5);
            Tap(card);
            Wait(0.5);
            const CHARACTER_INFO parts = Utils::StartingLook(gender, look);
            const Handle<Node> figure = DB::Account().character.value();
            ASSERT_TRUE(figure);
            EXPECT_EQ(MeshOn(figure, "Front"), ToText(parts.m_nHair));
            EXPECT_EQ(MeshOn(figure, "Top"), ToText(parts.m_nTop));
            EXPECT_EQ(MeshOn(figure, "OwnFace"), ToText(parts.m_nFace));

            const Ref<Texture> portrait = PortraitOf(parts);
            ASSERT_TRUE(portrait);
            // The card as the guide shows it, over its mask.
            const std::string shown = Tip(look == 1 ? 0 : look) + "/Portrait";
            EXPECT_EQ(FindShown(shown)->GetComponent<UxTexture>()->mainTexture(), portrait);
            // The guide's glow crosses the name, which a plate of its own keeps legible.
            const std::string name = Tip(look == 1 ? 0 : look) + "/Label";
            EXPECT_TRUE(Extent(Tip(look == 1 ? 0 : look) + "/Plate").Contains(Extent(name).center()));
            Shot(Format("avatar_creation_look_{0}{1}", group, look));
        }
        Tap(Tip(5));  // back to the genders
    }
}

TEST_F(MascotTour, CreationThatWasLeftOpensAgainAfterARestart) {
    EarlierRun([&] {
        Enrol(AfterTheFirstMachine());
        Launch();
        Tap(kGuestButton);
        FollowToCreation();
        ChooseGender(0);
        ChooseGender(1);
    });
    Launch();
    Tap(kGuestButton);
    WaitUntilShown(kCreation, kLoadingLimit);
    EXPECT_FALSE(IsShown(kNalia));
    CreateWith(0, 4);
    ExpectCreated(1, 4);
}

// The lobby's checks, and the box of a button that needs an avatar, ask for the creation whenever the player
// has none. Asked for while it is open, it stays as it is: its guide on top, and the player's taps free.
TEST_F(MascotTour, CreationAskedForAgainWhileItIsOpenGoesOnAsBefore) {
    Enrol(AfterTheFirstMachine());
    Launch();
    Tap(kGuestButton);
    FollowToCreation();
    WaitUntilShown(Tip(2), kLoadingLimit);
    const auto again = [] { EXPECT_TRUE(GameInfoControl::instance()->CheckCreateCharacter(Popup::NONE)); };
    again();
    ChooseGender(2);
    again();
    ChooseGender(1);  // "Choose"
    again();
    ChooseGender(1);  // the first look
    ChooseGender(1);  // "Create"
    WaitForStep(Popup::CHARACTER_CREATE_END);
    Tap(kMascotCollect);
    ExpectCreated(2, 1);
    EXPECT_EQ(servers.Count<CLLSChoiceCharacterReq>(), 1);
}

TEST_F(MascotTour, ARefusedCreationCanBeTriedAgain) {
    Enrol(AfterTheFirstMachine());
    servers.Next<CLLSChoiceCharacterReq>().Refuse<CLLSChoiceCharacterAck>(1);
    Launch();
    Tap(kGuestButton);
    FollowToCreation();
    ChooseGender(0);
    ChooseGender(1);
    ChooseGender(1);  // the first look
    ChooseGender(1);  // "Create"
    Wait(1);
    EXPECT_EQ(DB::Account().gender.value(), 0);
    EXPECT_FALSE(IsShown(kNalia));
    Tap(Tip(1));
    WaitForStep(Popup::CHARACTER_CREATE_END);
    Tap(kMascotCollect);
    ExpectCreated(1, 1);
}

// Two newcomers in one run, the second signed in with Facebook from the settings: each has her last step of
// the creation hand over the avatar's reward, the second too, though the first's step has been left.
TEST_F(MascotTour, ASecondNewcomerInTheSameRunIsPaidForHerAvatarAtHerStep) {
    Enrol(AfterTheFirstMachine());
    standin::Account& facebook = servers.casino().accounts.FindOrCreate(
        {standin::Credential::Kind::Facebook, DesktopFacebook::Instance().userId});
    AfterTheFirstMachine().ApplyTo(facebook);
    servers.casino().accounts.Save();
    Launch();
    Tap(kGuestButton);
    FollowToCreation();
    CreateWith(2, 2);
    ExpectCreated(2, 2);

    SignInWithFacebookFromTheSettings();
    FollowToCreation();
    const BigInteger reward = Define::ConstValue::TUTO_REWARD.at(Common::TUTORIAL_TYPE_CHARACTER);
    const BigInteger before = facebook.Balance();
    ChooseGender(0);
    ChooseGender(1);
    WaitUntilShown(Tip(4));
    Wait(0.5);
    Tap(Tip(4));
    WaitUntilShown(Tip(1));
    Wait(0.5);
    Tap(Tip(1));
    WaitForStep(Popup::CHARACTER_CREATE_END);
    EXPECT_EQ(facebook.Balance(), before + reward);
    EXPECT_EQ(DB::Account().balance.value(), before) << "her step is yet to hand it over";
    Tap(kMascotCollect);
    WaitUntilGone(kNalia, 5);
    WaitUntilGone(kCreation, 5);
    Wait(3);
    EXPECT_EQ(DB::Account().gender.value(), 1);
    EXPECT_EQ(DB::Account().balance.value(), facebook.Balance());
    EXPECT_EQ(ShownBalance(), facebook.Balance());
    EXPECT_FALSE(DB::Packet().tutorialRewardRQ.value());
}

TEST_F(MascotTour, AfterTheWheelTheMascotPointsAtTheStoresFreeChips) {
    SpinTheFirstWheel();

    WaitForStep(Popup::FREEBONUS_TUTORIAL_REWARD);
    Tap(kMascotNext);
    WaitForStep(Popup::FREEBONUS_TUTORIAL, kUsualLimit);
    EXPECT_FALSE(CanTap(kMascotNext));
    EXPECT_FALSE(CanTap(kMascotCollect));
    Shot("mascot_free_bonus");
    Tap(Tip(1));
    WaitUntilGone(kNalia);

    // The store opens, and guides on to its free chips.
    WaitUntilShown("WINDOW_Buy/.../TimeBonus/On");
    Wait(1.5);
    EXPECT_FALSE(DB::Lobby().bFreebonusShow.value());
    Shot("store_free_bonus_tutorial");
    ExpectTheStoresGuideCoversNothingOfTheStore();
    const BigInteger before = servers.Balance();
    Tap(Tip(1));
    WaitUntilShown("WINDOW_Buy/.../TimeBonus/Off");
    Wait(1);
    EXPECT_GT(servers.Balance(), before);
    Shot("store_free_bonus_tutorial_time");
    ExpectTheStoresGuideCoversNothingOfTheStore();
    // A look at the hot sale meanwhile: she is away with the products, and back with them.
    Tap("WINDOW_Buy/.../TabHotSale");
    WaitUntilShown("WINDOW_Buy/.../HotSale/Area/.../Bg");
    Shot("store_free_bonus_tutorial_hot_sale");
    EXPECT_FALSE(IsShown("WINDOW_Buy/.../FreebonusNalia/.../Bubble"));
    EXPECT_FALSE(IsShown("WINDOW_Buy/.../FreebonusNalia/Bg/Nalia"));
    Tap("WINDOW_Buy/.../TabChips");
    Wait(0.5);
    ExpectTheStoresGuideCoversNothingOfTheStore();
    Tap("WINDOW_Buy/.../FreebonusNalia/.../BtnBlue");
    WaitForStep(Popup::FREEBONUS_TUTORIAL_END);
    Tap(kMascotCollect);
    WaitUntilGone(kNalia);
    Wait(2);
    ExpectLedgerShown();
    EXPECT_TRUE(DB::Packet().cllsLoginAck.value()->m_bFreeStoreBonusTutorialCompleted);
    Tap("WINDOW_Buy/.../BtnClose");
    WaitUntilGone("WINDOW_Buy");
    // The lobby goes on with what else is due.
    WaitFor("the star friends' gifts", [] { return CanTap("WINDOW_SFriends/Bg/BtnClose"); });
}

// The free bonus taken in the store's guide has its lesson's reward pushed and kept for her step; a
// connection lost right then takes the player back to the login. The servers paid it before, so the same
// account's next balance holds it already, and another account has no claim to it: nothing kept for the last
// login is paid at the next.
class LessonRewardAcrossLoginsTour : public MascotTour {
protected:
    void TakeTheGuidedBonusAndLoseTheConnection() {
        SpinTheFirstWheel();
        WaitForStep(Popup::FREEBONUS_TUTORIAL_REWARD);
        Tap(kMascotNext);
        WaitForStep(Popup::FREEBONUS_TUTORIAL, kUsualLimit);
        Tap(Tip(1));
        WaitUntilShown("WINDOW_Buy/.../TimeBonus/On");
        Wait(1.5);
        Tap(Tip(1));
        WaitUntilShown("WINDOW_Buy/.../TimeBonus/Off");
        Wait(1);
        ASSERT_TRUE(DB::Packet().tutorialRewardRQ.value()) << "kept for her step";
        servers.CutConnections(Server::Lobby);
        WaitFor("the way back", [] { return CanTap(kBoxRight); });
        Tap(kBoxRight);
        WaitForLoginButtons();
    }

    void ExpectNothingLeftToPay(standin::Account& account) {
        EXPECT_FALSE(DB::Packet().tutorialRewardRQ.value());
        Wait(3);
        EXPECT_EQ(DB::Account().usn.value(), account.usn);
        EXPECT_EQ(DB::Account().balance.value(), account.Balance());
        EXPECT_EQ(ShownBalance(), account.Balance());
    }
};

TEST_F(LessonRewardAcrossLoginsTour, TheSameAccountAfterTheReloadIsNotPaidItAgain) {
    TakeTheGuidedBonusAndLoseTheConnection();
    Tap(kGuestButton);
    WaitForLobby();
    EXPECT_EQ(servers.Count<CLLSLoginReq>(), 2);
    // Her next step, the blackjack lesson's invitation.
    WaitFor("the welcome gift", [] { return CanTap("WINDOW_Template/.../BtnOK"); });
    Tap("WINDOW_Template/.../BtnOK");
    WaitFor("its word", [] { return CanTap(kBoxRight); });
    Tap(kBoxRight);
    WaitFor("a lobby that takes taps", [] { return CanTap("WINDOW_Lobby/.../BlackJack"); });
    Tap("WINDOW_Lobby/.../BlackJack");
    WaitUntilShown("WINDOW_Channel");
    Tap("WINDOW_Channel/.../Standard");
    WaitForStep(Popup::BLACKJACK_TUTORIAL_START);
    ExpectNothingLeftToPay(servers.player());
}

TEST_F(LessonRewardAcrossLoginsTour, AnotherAccountLoggedInAfterTheReloadIsNotPaidIt) {
    standin::Account& facebook = servers.casino().accounts.FindOrCreate(
        {standin::Credential::Kind::Facebook, DesktopFacebook::Instance().userId});
    AfterTheFirstMachine().ApplyTo(facebook);
    servers.casino().accounts.Save();
    TakeTheGuidedBonusAndLoseTheConnection();
    Tap("Canvas/.../Facebook");
    Tap(kBoxRight);
    CollectTheWheels();
    // Her first step for this account: its own free-bonus lesson.
    WaitForStep(Popup::FREEBONUS_TUTORIAL_REWARD);
    ExpectNothingLeftToPay(facebook);
}

// A player a point short of the tenth level item's level, who comes back into the machine at which the last
// run ended, on a new device: the mascot has never asked there for an avatar.
Player TenthItemLearner(bool hasAvatar) {
    constexpr int kLevel = 26;
    return Veteran()
        .AtLevel(kLevel)
        .Then([=](standin::Account& account) {
            if (!hasAvatar) account.State<standin::Avatar>() = standin::Avatar{};
            account.State<standin::LastMachine>() = {static_cast<int>(SLOT_GAME_ID::HI_GOLDEN_FISH), 1};
            auto& profile = account.State<standin::Profile>();
            profile.tier = 9;
            profile.exp = int64_t{20} * kLevel * kLevel * (kLevel + 4) - 1;
        })
        .With<standin::Tutorials>([](auto& stages) {
            stages.levelItem = 9;
            stages.silverTier = 0;
        });
}

// Without an avatar, the level item that a spin brings leads on to the avatar's creation over the reels. Once
// the avatar is made the reels are the player's again, and so is the way back to the lobby.
TEST_F(MascotTour, AnAvatarMadeAfterALevelItemInARoomGivesTheReelsBack) {
    Enrol(TenthItemLearner(false));
    Launch();
    WaitForLoginButtons();
    ReturnToMachine();
    servers.NextSpin(standin::Loss());
    Tap(kSpinButton);
    WaitUntilShown("WINDOW_LevelUp_n", 10);
    // Left alone, the hostess's offer takes its item by itself.
    WaitUntilShown("WINDOW_BuyNalia", 20);
    WaitUntilGone("WINDOW_BuyNalia", 90);

    WaitForStep(Popup::CHARACTER_CREATE);
    Tap(kMascotNext);
    WaitForStep(Popup::CHARACTER_TUTORIAL_REWARD);
    Tap(kMascotNext);
    WaitForStep(Popup::CHARACTER_CREATE_START);
    Tap(kMascotNext);
    WaitUntilShown(kCreation);
    CreateWith(2, 2);
    WaitUntilGone(kCreation, 2 * WINDOW_Nalia::kRewardPatience);
    WaitUntilGone(kNalia);
    EXPECT_EQ(DB::Account().gender.value(), 2);
    EXPECT_EQ(servers.player().State<standin::Tutorials>().levelItem, 10);
    Wait(2);
    Shot("room_after_avatar_creation");
    ExpectLedgerShown();

    WaitFor("the room to wait for input", IsIdle, 5);
    const int spins = servers.Count<SpinReelReq>();
    Play(standin::Loss());
    EXPECT_EQ(servers.Count<SpinReelReq>(), spins + 1);
    LeaveMachine();
}

// With an avatar, the silver tier's lesson follows the level item, and leads out of the room to the mall: the
// reels are not given back on the way.
TEST_F(MascotTour, TheTierLessonAfterALevelItemInARoomLeadsToTheMallWithoutASpin) {
    Enrol(TenthItemLearner(true));
    SpinIntoTheTierLesson();
    Tap(kMascotNext);
    WaitUntilShown(Tip(1), 10);
    Wait(0.5);
    const int spins = servers.Count<SpinReelReq>();
    // A slow line: the room is a while on its way out.
    servers.Next<LeaverGameRoomReq>().Delay(1);
    Tap(Tip(1));
    bool wasIdle = false;
    WaitFor(
        "the mall",
        [&] {
            wasIdle = wasIdle || IsIdle();
            return DB::Scene().curSceneType.value() == SCENE_NAME::VipMallScene &&
                   !MainScene::instance()->IsLoading();
        },
        kLoadingLimit);
    EXPECT_FALSE(wasIdle) << "the room waited for input on its way out";
    EXPECT_EQ(servers.Count<SpinReelReq>(), spins);
}

// The spin before that lesson empties a high-limit room's balance, and the servers rescue the player as it
// ends. The lesson leads out of the room before the mascot can tell of the rescue: its chips reach the
// balance all the same, once.
TEST_F(MascotTour, ARescueLeftUntoldByTheTierLessonReachesTheBalanceInTheMall) {
    constexpr int64_t kHighLimitLeast = 10'000'000;
    Enrol(TenthItemLearner(true)
              .WithChips(kHighLimitLeast)
              .With<standin::GameFlags>([](auto& flags) { flags.taken |= Common::GF_ALL_IN_REWARD; })
              .With<standin::LastMachine>([](auto& last) { last.grade = 2; }));
    SpinIntoTheTierLesson();
    const auto ledger = servers.player().Ledger();
    ASSERT_EQ(std::ranges::count(ledger, std::string("all-in rescue"), &standin::LedgerEntry::reason), 1);
    Tap(kMascotNext);
    WaitUntilShown(Tip(1), 10);
    Wait(0.5);
    Tap(Tip(1));
    WaitForTheMall();
    Wait(3);
    ExpectLedgerShown();
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_FALSE(DB::Packet().clgsSlotPayAllInRewardNT.value());
}

// Every step shows its own words and buttons, and none is left without a way on.
class MascotStepsTour : public MascotTour {
protected:
    MascotStepsTour() { LoginAs(Veteran()); }

    Handle<WINDOW_Nalia> Open(Popup type, Action<bool> callback = nullptr) {
        GameInfoControl::instance()->NaliaPopupOpen(type, std::move(callback));
        Wait(1);
        return GUIController::instance()->GetWindow(WINDOW_KEY::nalia).As<WINDOW_Nalia>();
    }
};

TEST_F(MascotStepsTour, EveryStepHasItsTextAndButtons) {
    for (int value = 1; value <= static_cast<int>(Popup::END); ++value) {
        const Popup type{value};
        if (type == Popup::FREEBONUS_TUTORIAL) continue;
        SCOPED_TRACE(EnumName(type));
        Open(type);
        const std::string text = TextOf(kMessage);
        if (type == Popup::END) {
            EXPECT_EQ(text, "");
        } else {
            EXPECT_NE(text, "");
            EXPECT_THAT(text, testing::Not(HasSubstr("NALIA_POPUP")));
            EXPECT_TRUE(CanTap(kMascotNext) || CanTap(kMascotCollect) ||
                        type == Popup::CHANGE_MILEAGE_TO_CHIP);
        }
        if (value == 5 || value == 15) Shot(Format("mascot_step_{0}", EnumName(type)));
        GUIController::instance()->CloseWindow(WINDOW_KEY::nalia);
        Wait(0.2);
    }
    EXPECT_EQ(StoredSettings::GetInt(GameInfoControl::NaliaPopupKey(Popup::CHARACTER_CREATE), 1), 0);
    EXPECT_EQ(StoredSettings::GetInt("NALIA_POPUP_SLOT_INDUCE", 1), 0);
}

TEST_F(MascotStepsTour, ARewardThatNeverComesLetsThePlayerGo) {
    std::optional<bool> heard;
    Open(Popup::CHARACTER_CREATE_END, {NoOwner, [&](bool value) { heard = value; }});
    const BigInteger before = DB::Account().balance.value();
    Tap(kMascotCollect);
    Wait(WINDOW_Nalia::kRewardPatience - 2);
    EXPECT_TRUE(IsShown(kNalia));
    WaitUntilGone(kNalia, 5);
    EXPECT_EQ(heard, false);
    EXPECT_EQ(DB::Account().balance.value(), before);
}

// A lesson's reward that the lobby answers only after the circle has given up: she lets the player go, and
// what the answer brings still reaches the top bar.
TEST_F(MascotStepsTour, ALessonRewardAnsweredTooLateLetsThePlayerGoAndIsStillPaid) {
    struct Case {
        Popup step;
        std::function<void()> due;  // makes the lesson's reward due
        int64_t chips = 0;
        int64_t gems = 0;
    };
    const std::vector<Case> cases{
        {Popup::SLOT_TUTORIAL2, [this] { servers.player().State<standin::Tutorials>().slot = 0; },
         10'000'000},
        {Popup::SILVER_TUTO_GEM, [this] { servers.player().State<standin::Tutorials>().silverTier = 0; }, 0,
         20},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.step));
        each.due();
        const BigInteger chips = servers.Balance();
        const BigInteger gems = servers.Balance(standin::Currency::Gems);
        servers.Next<CLLSTutorialCompleteReq>().Delay(ServerConnection::TIMEOUT_RECV_SEC + 8);
        Open(each.step);
        Tap(kMascotCollect);
        Wait(ServerConnection::TIMEOUT_RECV_SEC - 2);
        ExpectWaitingSign(kMascotCollect);
        ExpectIdleLobby();
        EXPECT_FALSE(IsShown("LoadingCircle"));
        Wait(12);
        EXPECT_EQ(servers.Balance(), chips + each.chips);
        EXPECT_EQ(servers.Balance(standin::Currency::Gems), gems + each.gems);
        EXPECT_EQ(ShownBalance(), servers.Balance());
        ExpectLedgerShown();
    }
}

// The lesson given up on is answered only after the next one was asked, and before or after that one's own
// answer: each answer pays its own lesson, the late one too.
TEST_F(MascotStepsTour, ALessonAnsweredAfterTheNextWasAskedStillPaysItsOwnReward) {
    for (const bool inTurn : {false, true}) {
        SCOPED_TRACE(inTurn ? "the next answered behind it" : "the next answered first");
        servers.player().State<standin::Tutorials>().slot = 0;
        servers.player().State<standin::Tutorials>().silverTier = 0;
        const BigInteger chips = servers.Balance();
        const BigInteger gems = servers.Balance(standin::Currency::Gems);
        const auto late = servers.Next<CLLSTutorialCompleteReq>();
        if (inTurn) {
            late.Lag(ServerConnection::TIMEOUT_RECV_SEC + 8);
        } else {
            late.Delay(ServerConnection::TIMEOUT_RECV_SEC + 8);
        }
        Open(Popup::SLOT_TUTORIAL2);
        Tap(kMascotCollect);
        Wait(ServerConnection::TIMEOUT_RECV_SEC - 2);
        ExpectIdleLobby();
        Open(Popup::SILVER_TUTO_GEM);
        Tap(kMascotCollect);
        ExpectIdleLobby();
        Wait(12);
        EXPECT_EQ(servers.Balance(), chips + 10'000'000);
        EXPECT_EQ(servers.Balance(standin::Currency::Gems), gems + 20);
        ExpectLedgerShown();
    }
}

// The blackjack lesson's start that the lobby answers only after the circle gave up leaves the player at the
// machine they went to meanwhile: the lesson is begun, and its chips reach the top bar.
TEST_F(MascotStepsTour, ABlackjackLessonStartedTooLateTakesNobodyAway) {
    servers.player().State<standin::Tutorials>().blackjack = 0;
    DB::Packet().cllsLoginAck.value()->m_byBlackjackTutorialCompletedStage = 0;
    servers.Next<CLLSTutorialCompleteReq>().Delay(ServerConnection::TIMEOUT_RECV_SEC + 20);
    Open(Popup::BLACKJACK_TUTORIAL_START);
    Tap(kMascotNext);
    Wait(ServerConnection::TIMEOUT_RECV_SEC - 2);
    ExpectWaitingSign(kMascotNext);
    ExpectIdleLobby();
    EnterMachine(SLOT_GAME_ID::HI_GOLDEN_FISH);
    Wait(25);
    EXPECT_EQ(DB::Scene().curSceneType.value(), SCENE_NAME::SlotBaseScene);
    EXPECT_EQ(servers.player().State<standin::Tutorials>().blackjack, 1);
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_byBlackjackTutorialCompletedStage, 1);
    EXPECT_EQ(ShownBalance(), servers.Balance());
    ExpectLedgerShown();
}

// The blackjack lesson's start that the lobby answers late, as a paused server does: what the lobby is asked
// after it waits behind it.
class LateBlackjackLessonTour : public MascotStepsTour {
protected:
    static constexpr double kLate = ServerConnection::TIMEOUT_RECV_SEC + 20;

    // Asked from the blackjack table's standard card; the circle has given up, and the card's picker is
    // closed.
    void StartTheLessonLate() {
        servers.player().State<standin::Tutorials>().blackjack = 0;
        DB::Packet().cllsLoginAck.value()->m_byBlackjackTutorialCompletedStage = 0;
        servers.Next<CLLSTutorialCompleteReq>().Lag(kLate);
        Tap("WINDOW_Lobby/.../Games/TableGame/BlackJack");
        WaitUntilShown("WINDOW_Channel");
        Tap("WINDOW_Channel/.../Standard");
        WaitUntilShown(kMascotNext);
        Wait(1);
        Tap(kMascotNext);
        WaitUntilGone(kNalia);
        Wait(ServerConnection::TIMEOUT_RECV_SEC + 2);
        EXPECT_FALSE(IsShown("LoadingCircle"));
        Tap("WINDOW_Channel/Bg/BtnClose");
        WaitUntilGone("WINDOW_Channel");
    }

    int LessonStage() { return DB::Packet().cllsLoginAck.value()->m_byBlackjackTutorialCompletedStage; }

    void WaitForScene(std::string_view scene) {
        WaitFor(
            scene, [scene] { return Scenes::active() == scene && !MainScene::instance()->IsLoading(); },
            kLoadingLimit);
    }

    // Where the player has gone, once the lesson's start is answered and its chips are shown.
    void ExpectStaysIn(std::string_view scene) {
        WaitFor("the lesson's start", [this] { return LessonStage() == 1; }, kLate);
        Wait(5);
        EXPECT_EQ(Scenes::active(), scene);
        EXPECT_EQ(servers.player().State<standin::Tutorials>().blackjack, 1);
        EXPECT_EQ(ShownBalance(), servers.Balance());
        ExpectLedgerShown();
    }
};

// Baccarat's standard card chosen before the answer comes: the player goes to its lobby and on to a table,
// and the lesson is taken up once they are back in the lobby, its chips counted once.
TEST_F(LateBlackjackLessonTour, BaccaratChosenMeanwhileIsEnteredAndTheLessonWaitsForTheLobby) {
    StartTheLessonLate();
    PickBaccaratChannel("Standard");
    WaitForScene("GameLobbyScene");
    ExpectStaysIn("GameLobbyScene");
    Tap("WINDOW_Baccarat/.../Section_0");
    WaitForScene("BaccaratScene");
    Wait(3);
    EXPECT_EQ(Scenes::active(), "BaccaratScene");
    Tap("WINDOW_UI/.../Btn_Lobby");
    WaitForScene("GameLobbyScene");
    Tap("WINDOW_UI/.../Btn_Lobby");
    WaitForScene("BlackjackScene");
    EXPECT_TRUE(DB::Game().isTutorialEnter.value());
    EXPECT_EQ(ShownBalance(), servers.Balance());
    ExpectLedgerShown();
}

// The baccarat lesson's own start taken while the answer comes: it goes ahead.
TEST_F(LateBlackjackLessonTour, TheBaccaratLessonChosenMeanwhileGoesAhead) {
    servers.player().State<standin::Tutorials>().baccarat = 0;
    DB::Packet().cllsLoginAck.value()->m_byBaccaratTutorialCompletedStage = 0;
    StartTheLessonLate();
    PickBaccaratChannel("Standard");
    WaitForStep(Popup::BACCARAT_TUTO_START);
    WaitFor("the lesson's start", [this] { return LessonStage() == 1; }, kLate);
    Tap(kMascotNext);
    WaitForScene("GameLobbyScene");
    ExpectStaysIn("GameLobbyScene");
    EXPECT_TRUE(DB::Game().isTutorialEnter.value());
}

// The answer comes while the player is still in the lobby, Baccarat's packs on their way: its standard card,
// tapped once they are there, leads to Baccarat's lobby, and the lesson is taken up at the next lobby entry.
TEST_F(LateBlackjackLessonTour, AnAnswerThatComesWhileBaccaratDownloadsLetsItsCardBeEntered) {
    StartTheLessonLate();
    servers.NextWeb("patch/baccarat").Delay(25);
    Tap("WINDOW_Lobby/.../Games/TableGame/Baccarat");
    WaitUntilShown("Baccarat/Download");
    WaitFor("the lesson's start", [this] { return LessonStage() == 1; }, kLate);
    ASSERT_TRUE(IsShown("Baccarat/Download")) << "the packs came before the answer";
    PickBaccaratChannel("Standard");
    WaitForScene("GameLobbyScene");
    ExpectStaysIn("GameLobbyScene");
    EXPECT_FALSE(DB::Game().isTutorialEnter.value());
    Tap("WINDOW_UI/.../Btn_Lobby");
    WaitForScene("BlackjackScene");
    EXPECT_TRUE(DB::Game().isTutorialEnter.value());
    EXPECT_EQ(ShownBalance(), servers.Balance());
    ExpectLedgerShown();
}

// The answer comes while Baccarat's picker is open, and its lesson is due: her start of it shows at the
// standard card, and it goes ahead.
TEST_F(LateBlackjackLessonTour, AnAnswerThatComesWhileBaccaratsPickerIsOpenLetsItsLessonStart) {
    servers.player().State<standin::Tutorials>().baccarat = 0;
    DB::Packet().cllsLoginAck.value()->m_byBaccaratTutorialCompletedStage = 0;
    StartTheLessonLate();
    OpenBaccaratChannels();
    WaitFor("the lesson's start", [this] { return LessonStage() == 1; }, kLate);
    Wait(1);
    Tap("WINDOW_Channel/.../Standard");
    WaitForStep(Popup::BACCARAT_TUTO_START);
    Tap(kMascotNext);
    WaitForScene("GameLobbyScene");
    ExpectStaysIn("GameLobbyScene");
    EXPECT_TRUE(DB::Game().isTutorialEnter.value());
}

// The tier lesson's gems paid only after she gave up: the lesson goes on in the mall, at its first item, as
// on time; and when the mall was left meanwhile, it goes on there at the next visit, where asking again would
// bring nothing and leave her step for good.
TEST_F(MascotStepsTour, TheTierLessonsGemsPaidTooLateLetTheLessonGoOn) {
    const auto enter = [this](SCENE_NAME scene) {
        if (scene == SCENE_NAME::VipMallScene) {
            GameAccessControl::instance()->GoToVIPShopScene();
        } else {
            GameAccessControl::instance()->GoToCharacterScene();
        }
        WaitFor(
            EnumName(scene),
            [scene] {
                return DB::Scene().curSceneType.value() == scene && !MainScene::instance()->IsLoading();
            },
            kLoadingLimit);
    };
    for (const bool leaves : {false, true}) {
        SCOPED_TRACE(leaves ? "the mall left meanwhile" : "in the mall");
        servers.player().State<standin::Tutorials>().silverTier = 0;
        DB::Packet().cllsLoginAck.value()->m_bySilverTierTutorialCompletedStage = 0;
        DB::Lobby().itemBuyTutoStage.set_value(ITEM_BUY_TUTO_TYPE::TUTO_NALIA_GEM);
        const BigInteger gems = servers.Balance(standin::Currency::Gems);
        servers.Next<CLLSTutorialCompleteReq>().Delay(ServerConnection::TIMEOUT_RECV_SEC + 8);
        enter(SCENE_NAME::VipMallScene);
        WaitUntilShown(kMascotCollect, 5);
        Wait(1);
        Tap(kMascotCollect);
        WaitUntilGone(kNalia, ServerConnection::TIMEOUT_RECV_SEC + 3);
        EXPECT_EQ(DB::Lobby().itemBuyTutoStage.value(), ITEM_BUY_TUTO_TYPE::TUTO_NALIA_GEM);
        if (leaves) enter(SCENE_NAME::CharacterScene);
        Wait(10);
        EXPECT_EQ(servers.Balance(standin::Currency::Gems), gems + 20);
        ExpectLedgerShown();
        if (leaves) {
            enter(SCENE_NAME::VipMallScene);
            Wait(2);
            EXPECT_FALSE(IsShown(kNalia));
        }
        EXPECT_EQ(DB::Lobby().itemBuyTutoStage.value(), ITEM_BUY_TUTO_TYPE::TUTO_TOUCH_BUTTON_ITEM);
        EXPECT_TRUE(IsShown("WINDOW_ToolTip"));
        Shot(leaves ? "tier_lesson_paid_late_after_leaving" : "tier_lesson_paid_late");
        enter(SCENE_NAME::CharacterScene);
    }
}

// The tier lesson's gems paid after she gave up and the player went from the mall to the lobby, while a
// machine chosen there is being entered: the player goes to the machine, and the lesson is taken up from the
// lobby.
TEST_F(MascotStepsTour, TheTierLessonsGemsPaidLateLetAMachineChosenMeanwhileBeEntered) {
    const auto stage = [] { return DB::Packet().cllsLoginAck.value()->m_bySilverTierTutorialCompletedStage; };
    MakeTheTierLessonDue();
    DB::Lobby().itemBuyTutoStage.set_value(ITEM_BUY_TUTO_TYPE::TUTO_NALIA_GEM);
    const BigInteger gems = servers.Balance(standin::Currency::Gems);
    servers.Next<CLLSTutorialCompleteReq>().Delay(ServerConnection::TIMEOUT_RECV_SEC + 20);
    GameAccessControl::instance()->GoToVIPShopScene();
    WaitForTheMall();
    WaitUntilShown(kMascotCollect, 5);
    Wait(1);
    Tap(kMascotCollect);
    WaitUntilGone(kNalia, ServerConnection::TIMEOUT_RECV_SEC + 3);
    Tap("WINDOW_UI/.../Btn_Lobby");
    WaitForLobby();
    ChooseMachine(SLOT_GAME_ID::HI_GOLDEN_FISH);
    ASSERT_EQ(stage(), 0) << "answered before the machine was chosen";
    servers.Next<CLLSQuickEnterGameServerReq>().Delay(25);
    TapChannel(1);
    WaitFor("the gems", [&] { return stage() == 1; }, 30);
    WaitForMachine();
    Wait(5);
    EXPECT_EQ(DB::Scene().curSceneType.value(), SCENE_NAME::SlotBaseScene);
    EXPECT_EQ(servers.Balance(standin::Currency::Gems), gems + 20);
    ExpectLedgerShown();
    AskToLeave();
    WaitForTheMall();
}

// Each of her buttons that waits for the servers shows the circle until they answer, and what they answer
// reaches the balance; the blackjack lesson's keeps it after she has gone, until the table is on its way.
TEST_F(MascotStepsTour, EveryButtonThatWaitsForTheServersShowsTheLoadingCircle) {
    struct Case {
        Popup step;
        std::string_view button;
        std::function<void()> slowAnswer;
        std::function<void()> answer = [] {};
        int64_t unbooked = 0;  // chips that the tour pushes past the servers' ledger
    };
    const auto slowLesson = [this] { servers.Next<CLLSTutorialCompleteReq>().Delay(5); };
    const std::vector<Case> cases{
        {Popup::SLOT_TUTORIAL2, kMascotCollect, slowLesson},
        {Popup::SILVER_TUTO_GEM, kMascotCollect, slowLesson},
        {Popup::GOOGLE_REVIEW_REWARD, kMascotCollect,
         [this] { servers.Next<CLLSReviewRewardReq>().Delay(5); }},
        {Popup::LEVEL_BONUS1, kMascotCollect,
         [this] {
             servers.player().State<standin::BetRangeGifts>().taken = 0;
             servers.player().State<standin::Profile>().level = 30;
             DB::Packet().cllsLoginAck.value()->m_byBettingRangeIndex = 0;
             servers.Next<CLLSBettingRangeIndexUpdateReq>().Delay(5);
         }},
        // The reward that the servers push, here late.
        {Popup::CHARACTER_CREATE_END, kMascotCollect, [] {},
         [this] {
             CLLSTutorialRewardRq push;
             push.byTutorialType = Common::TUTORIAL_TYPE_CHARACTER;
             push.m_iRewardMoney = "100000";
             servers.Push(push);
         },
         100'000},
        // She leaves at once, and the lesson's table is the next scene.
        {Popup::BLACKJACK_TUTORIAL_START, kMascotNext, slowLesson},
    };
    BigInteger unbooked = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.step));
        each.slowAnswer();
        Open(each.step);
        Tap(each.button);
        Wait(3);
        ExpectWaitingSign(each.button);
        each.answer();
        WaitFor("the answer", [] { return !IsShown("LoadingCircle"); }, 5);
        Wait(3);
        unbooked += each.unbooked;
        EXPECT_EQ(DB::Account().balance.value(), servers.Balance() + unbooked);
        EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
        GUIController::instance()->CloseWindow(WINDOW_KEY::nalia);
        Wait(0.5);
    }
}

TEST_F(MascotStepsTour, APushedRewardIsPaidOnce) {
    std::optional<bool> heard;
    Open(Popup::FREEBONUS_TUTORIAL_END, {NoOwner, [&](bool value) { heard = value; }});
    EXPECT_THAT(TextOf(kMessage), HasSubstr("100,000"));
    Tap(kMascotCollect);
    CLLSTutorialRewardRq push;
    push.byTutorialType = Common::TUTORIAL_TYPE_FREEBONUS;
    push.m_iRewardMoney = "100000";
    const BigInteger before = DB::Account().balance.value();
    servers.Push(push);
    WaitUntilGone(kNalia);
    EXPECT_EQ(heard, false);
    EXPECT_EQ(DB::Account().balance.value(), before + 100'000);

    Open(Popup::FREEBONUS_TUTORIAL_END);
    Tap(kMascotCollect);
    Wait(2);
    EXPECT_TRUE(IsShown(kNalia)) << "the same push is not paid again";
    EXPECT_EQ(DB::Account().balance.value(), before + 100'000);
}

// The store's free bonus ends its lesson whenever it is first taken, and the lobby pays the lesson's reward
// with it. With no step of hers left to collect that reward (the bonus taken with no guide, or answered after
// she stopped waiting), it reaches the top bar by itself; when the guide leads to her step, she hands it
// over.
TEST_F(MascotStepsTour, TheFreeBonusLessonsRewardReachesTheTopBarWhereverTheBonusIsTaken) {
    constexpr double kLate = ServerConnection::TIMEOUT_RECV_SEC + 10;
    struct Case {
        std::string_view name;
        bool isGuided;
        double lag = 0;
    };
    const std::vector<Case> cases{
        {"taken by hand", false},
        {"taken by hand, answered after the store stopped waiting", false, kLate},
        {"guided", true},
        {"guided, answered after she stopped waiting", true, kLate},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        servers.player().State<standin::Tutorials>().freeStoreBonus = false;
        servers.player().State<standin::StoreBonus>().nextTime = 0;
        DB::Account().freeStoreBonusNextTime.set_value(0);
        DB::Packet().cllsLoginAck.value()->m_bFreeStoreBonusTutorialCompleted = false;
        DB::Lobby().bFreebonusShow.set_value(each.isGuided);
        const BigInteger chips = servers.Balance();
        if (each.lag > 0) servers.Next<CLLSGetFreeStoreBonusReq>().Lag(each.lag);

        Tap("WINDOW_UI/.../Chip/Btn");
        WaitUntilShown("WINDOW_Buy/.../TimeBonus/On");
        Wait(1.5);
        if (each.isGuided) {
            Tap(Tip(1));
            Wait(1);
            Tap("WINDOW_Buy/.../FreebonusNalia/.../BtnBlue");
            WaitForStep(Popup::FREEBONUS_TUTORIAL_END);
            Tap(kMascotCollect);
        } else {
            Tap("WINDOW_Buy/.../TimeBonus/On");
        }
        WaitFor(
            "the lesson's reward", [&] { return servers.Balance() > chips + standin::StoreBonus::kChips; },
            each.lag + 5);
        WaitUntilGone(kNalia, 5);
        Wait(3);
        EXPECT_EQ(servers.player().Ledger().back(),
                  (standin::LedgerEntry{standin::Currency::Chips, 100'000, "tutorial"}));
        EXPECT_EQ(ShownBalance(), servers.Balance());
        ExpectLedgerShown();
        EXPECT_FALSE(DB::Packet().tutorialRewardRQ.value()) << "the reward is left to be paid again";
        Tap("WINDOW_Buy/.../BtnClose");
        WaitUntilGone("WINDOW_Buy");
    }
}

// A lesson's reward that comes once she has left its step, by giving up on it or closed before Collect, has
// no step left to collect it: it reaches the top bar by itself, once.
TEST_F(MascotStepsTour, ALessonRewardPushedAfterSheLeftItsStepReachesTheTopBar) {
    struct Case {
        Popup step;
        uint8_t tutorialType;
        bool pushedFirst;  // the reward came while the step showed, and the step was closed before Collect
    };
    const std::vector<Case> cases{
        {Popup::BLACKJACK_TUTORIAL_COMPLETE, Common::TUTORIAL_TYPE_BLACKJACK, false},
        {Popup::MILEAGE_TUTORIAL_END, Common::TUTORIAL_TYPE_MILEAGEREWARD, true},
        {Popup::FREEBONUS_TUTORIAL_END, Common::TUTORIAL_TYPE_FREEBONUS, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.step));
        CLLSTutorialRewardRq push;
        push.byTutorialType = each.tutorialType;
        push.m_iRewardMoney = "100000";
        const BigInteger before = DB::Account().balance.value();
        Open(each.step);
        if (each.pushedFirst) {
            servers.Push(push);
            Wait(1);
            EXPECT_EQ(DB::Account().balance.value(), before) << "her step is yet to hand it over";
            GUIController::instance()->CloseWindow(WINDOW_KEY::nalia);
        } else {
            Tap(kMascotCollect);
            WaitUntilGone(kNalia, WINDOW_Nalia::kRewardPatience + 5);
            servers.Push(push);
        }
        Wait(3);
        EXPECT_EQ(ShownBalance(), before + 100'000);
        EXPECT_FALSE(DB::Packet().tutorialRewardRQ.value());
    }
}

TEST_F(MascotStepsTour, TheRescueShowsARoundAmountAndPaysTheWholeOne) {
    auto rescue = New<CLGSSlotPayAllInRewardNT>();
    rescue->m_iRewardMoney = "1234567";
    DB::Packet().clgsSlotPayAllInRewardNT.set_value(rescue);
    std::optional<bool> heard;
    Open(Popup::ALLIN_RESCUE1, {NoOwner, [&](bool value) { heard = value; }});
    Tap(kMascotNext);
    Wait(1);
    EXPECT_THAT(TextOf(kMessage), HasSubstr("1,234,000"));
    const BigInteger before = DB::Account().balance.value();
    Tap(kMascotCollect);
    WaitUntilGone(kNalia);
    EXPECT_EQ(heard, true);
    EXPECT_EQ(DB::Account().balance.value(), before + 1'234'567);
    EXPECT_FALSE(DB::Packet().clgsSlotPayAllInRewardNT.value());
}

TEST_F(MascotStepsTour, ARefusedOrUnansweredReviewRewardPaysNothing) {
    for (const bool isRefused : {true, false}) {
        if (isRefused) {
            servers.Next<CLLSReviewRewardReq>().Refuse<CLLSReviewRewardAck>(2);
        } else {
            servers.Next<CLLSReviewRewardReq>().Ignore();
        }
        std::optional<bool> heard;
        Open(Popup::GOOGLE_REVIEW_REWARD, {NoOwner, [&](bool value) { heard = value; }});
        Tap(kMascotCollect);
        WaitUntilGone(kNalia, 40);
        EXPECT_EQ(heard, false);
        ExpectLedgerShown();
    }
    Open(Popup::GOOGLE_REVIEW_REWARD);
    Tap(kMascotCollect);
    WaitUntilGone(kNalia);
    EXPECT_EQ(DB::Account().gem.value(), servers.Balance(standin::Currency::Gems));
    EXPECT_EQ(servers.player().Ledger().back().reason, "store review");
}

// The reward answered after the mascot gave up on it and left: the gems reach the balance, and the reward
// counts as taken.
TEST_F(MascotStepsTour, AReviewRewardAnsweredAfterTheMascotLeftReachesTheBalance) {
    const BigInteger gems = servers.Balance(standin::Currency::Gems);
    servers.Next<CLLSReviewRewardReq>().Lag(33);
    Open(Popup::GOOGLE_REVIEW_REWARD);
    Tap(kMascotCollect);
    WaitUntilGone(kNalia, 40);
    WaitFor("the late gems", [this, gems] { return servers.Balance(standin::Currency::Gems) > gems; }, 10);
    Wait(3);
    ExpectLedgerShown();
    EXPECT_EQ(TextOf("WINDOW_UI/Gem/Label"),
              Utils::GetMoneyCommaString(servers.Balance(standin::Currency::Gems)));
    EXPECT_TRUE(DB::Packet().cllsLoginAck.value()->m_wGameFlag & Common::GF_REVIEW_REWARD);
}

// The same for the level's bonus, which also opens the higher bets.
TEST_F(MascotStepsTour, ALevelBonusAnsweredAfterTheMascotLeftReachesTheBalance) {
    servers.player().State<standin::BetRangeGifts>().taken = 0;
    servers.player().State<standin::Profile>().level = 30;
    DB::Packet().cllsLoginAck.value()->m_byBettingRangeIndex = 0;
    const BigInteger chips = servers.Balance();
    servers.Next<CLLSBettingRangeIndexUpdateReq>().Lag(33);
    Open(Popup::LEVEL_BONUS1);
    Tap(kMascotCollect);
    WaitUntilGone(kNalia, 40);
    WaitFor("the late bonus", [this, chips] { return servers.Balance() > chips; }, 10);
    Wait(3);
    ExpectLedgerShown();
    EXPECT_EQ(ShownBalance(), servers.Balance());
    EXPECT_EQ(DB::Packet().cllsLoginAck.value()->m_byBettingRangeIndex, 1);
}

TEST_F(MascotStepsTour, TheStoresGuideCirclesTheFreeBonusThenLetsItBe) {
    DB::Packet().cllsLoginAck.value()->m_bFreeStoreBonusTutorialCompleted = false;
    // The store stands in front of the lobby.
    WINDOW_LOBBY::Find()->node()->SetActive(false);
    std::optional<bool> isLoaded;
    Job::Make(ContentPackManager::LoadContentPackAsync("ui/windows/window_buy",
                                                       {NoOwner, [&](bool loaded) { isLoaded = loaded; }}));
    WaitFor("the store's pack", [&] { return isLoaded.has_value(); });
    const Handle<Node> store = FixtureBlueprint(R"(
        <Window name="Store"><Button name="FreeBonus" at="320 -160" size="220 64" text="FREE"/></Window>)")
                                   ->Instantiate(GUIController::instance()->node());
    int collected = 0;
    int ended = 0;
    UI::Button::Attach(store->Get("FreeBonus"), {NoOwner, [&] { ++collected; }});
    const auto guide = ContentPackManager::LoadAsset<Blueprint>("ui/windows/window_buy", "FreebonusNalia")
                           ->Instantiate(store)
                           ->AddComponent<WINDOW_FreebonusTutorial>();
    guide->Init(store->Get("FreeBonus"), {NoOwner, [&] { ++ended; }});
    Wait(0.5);
    EXPECT_FALSE(CanTap("Store/FreeBonus"));
    EXPECT_FALSE(IsShown(Tip(1)));
    Wait(1);
    Shot("store_guide_free_bonus");
    Tap(Tip(1));
    EXPECT_EQ(collected, 1);
    EXPECT_EQ(guide->state(), WINDOW_FreebonusTutorial::FREEBONUS_TUTORIAL::RemainTime_Desc);
    EXPECT_FALSE(CanTap("Store/FreeBonus"));
    Wait(1);
    Shot("store_guide_time");
    Tap("FreebonusNalia/.../BtnBlue");
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(DB::Packet().cllsLoginAck.value()->m_bFreeStoreBonusTutorialCompleted);
    Tap("Store/FreeBonus");
    EXPECT_EQ(collected, 2);
    EXPECT_EQ(ended, 1);
}

// The tier lesson begun in the lobby over the open channel picker, as the store's offer ends there, and the
// picker closed by the next tournament under the mascot's pointer at the mall button: its close looks for a
// lesson due again, and leaves the one shown be. A tap on the pointer still leads to the mall, once.
TEST_F(MascotTour, ATierLessonShownIsNotBegunAgainByAPickerClosedUnderIt) {
    LoginAs(Veteran().AtLevel(Define::ConstValue::BUY_NALIA_SILVER_TUTO_LEVEL));
    Tap("WINDOW_Lobby/.../Games/TableGame/BlackJack");
    WaitUntilShown("WINDOW_Channel");
    MakeTheTierLessonDue();
    int ended = 0;
    ASSERT_TRUE(
        GameInfoControl::instance()->NaliaConditionCheck(Popup::NONE, {NoOwner, [&](bool) { ++ended; }}));
    WaitForStep(Popup::SILVER_TUTO_START);
    Tap(kMascotNext);
    WaitUntilShown(Tip(1), 10);
    Wait(0.5);
    // The next tournament closes the picker, whose machine may be another's now.
    servers.Push(
        standin::Announcement<CLLSSlotTournamentIndexUpdateBR>(standin::CurrentTournament(servers.casino())));
    Wait(2);
    EXPECT_FALSE(IsShown("WINDOW_Channel"));
    EXPECT_FALSE(IsShown(kNalia)) << "the lesson's start was shown again";
    EXPECT_EQ(BoxText(), Utils::GetTableText(Localize::NEW_TOURNAMENT_UPDATE));
    Tap(kBoxRight);
    Wait(0.5);
    Tap(Tip(1));
    WaitForTheMall();
    EXPECT_EQ(ended, 1);
}

}  // namespace
