/*
 * Checks which voice clip the blackjack table plays for a given table, hand and dealer's card. The
 * fixture writes the kind of table into the shared records, creates the sound player and
 * initialises it; a test then calls one of its methods and reads the names of the clips now
 * sounding from the root nodes of the world. Clips of earlier calls must have run out before the
 * next reading, which is why each call is made through After.
 */
#include "tables/blackjack/sound_players.h"

#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/tables/room_records.h"
#include "platform/audio/audio_clip.h"
#include "platform/io/stored_settings.h"
#include "platform/scene/world.h"
#include "support/ui_tour.h"

namespace {

// The table's sound player on a node of its own, with the packs the scene loads.
class BlackJackSoundTest : public UiTour {
protected:
    BlackJackSoundTest() {
        LoadPacks({"resources/sound/table/common", "resources/sound/table/blackjack",
                   "resources/sound/table/blackjackvm01", "resources/sound/table/blackjackvm02",
                   "resources/sound/table/blackjackvw01"});
    }

    // The grade and the single-room flag are set before Init, so whichever step picks the voice
    // finds them in place. The flag is written on each call, so a single room from one case does
    // not carry over to the next.
    Handle<BlackJackSoundPlayers> Make(int grade, bool single = false) {
        const auto lock = New<GameLockTable>();
        lock->gametype = 2;
        lock->grade = grade;
        DB::Game().enterGameLockTableInfo.set_value(lock);
        DB::Blackjack().quickEnterSingleRoom.set_value(single);
        const Handle<BlackJackSoundPlayers> made =
            Node::Create("Sounds")->AddComponent<BlackJackSoundPlayers>();
        made->Init();
        return made;
    }

    // The clips now sounding, by name.
    static std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const Ref<Node>& root : World::rootView()) {
            // A sounding clip shows up as a root node named "Audio: " and the clip's name; cutting
            // off those seven characters leaves the name.
            if (root->name.starts_with("Audio: ")) names.push_back(root->name.substr(7));
        }
        return names;
    }

    std::vector<std::string> After(auto play) {
        // Five seconds let the clips of the previous call end, so the list holds just what this
        // call started. No time passes after play, so even a short clip is still found.
        RunSeconds(5);
        play();
        return Playing();
    }
};

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(BlackJackSoundTest, TheVoiceFollowsTheKindOfTable) {
    struct Case {
        int grade;
        bool single;
        std::string hit;
    };
    // The ending of a clip's name tells the voice: grade 3 has w1, grades 1 and 2 have m2, grade 4
    // has m1. A single room goes before the grade, so grade 3 with the flag set speaks with m1.
    for (const Case& c : {Case{3, false, "V_Table_Bj_Hitw1"}, Case{1, false, "V_Table_Bj_Hitm2"},
                          Case{2, false, "V_Table_Bj_Hitm2"}, Case{4, false, "V_Table_Bj_Hitm1"},
                          Case{3, true, "V_Table_Bj_Hitm1"}}) {
        const Handle<BlackJackSoundPlayers> sounds = Make(c.grade, c.single);
        EXPECT_THAT(After([&] { sounds->Hit(); }), ElementsAre(c.hit)) << c.grade << " " << c.single;
        sounds->node()->Destroy();
    }
    // Only the first player is the table's.
    const Handle<BlackJackSoundPlayers> first = BlackJackSoundPlayers::instance;
    Make(1);
    EXPECT_EQ(BlackJackSoundPlayers::instance, first);
}

TEST_F(BlackJackSoundTest, ThePlayersTotalIsSpokenByTheHandAndTheDealersCard) {
    // Grade 4 gives the voice whose clips end in m1, as all names below do.
    const Handle<BlackJackSoundPlayers> sounds = Make(4);
    struct Case {
        int total, soft;
        bool isDouble;
        int dealer;
        std::vector<std::string> spoken;
    };
    // The same total may get another line by the dealer's card: 18 changes between a dealer's 8
    // and 7, and 19 between 9 and 8. A soft total has a line naming both ways to count it, so soft
    // 17 is "7or17", but 21 has one line whether soft or hard.
    const Case cases[] = {
        {18, 0, false, 8, {"V_Table_Bj_18m1"}},      {18, 0, false, 7, {"V_Table_Bj_18Jm1"}},
        {19, 0, false, 9, {"V_Table_Bj_19m1"}},      {19, 0, false, 8, {"V_Table_Bj_19Jm1"}},
        {20, 1, false, 5, {"V_Table_Bj_10or20Jm1"}}, {20, 0, false, 5, {"V_Table_Bj_20Jm1"}},
        {21, 1, false, 5, {"V_Table_Bj_21Jm1"}},     {21, 0, false, 5, {"V_Table_Bj_21Jm1"}},
        {12, 0, true, 5, {"V_Table_Bj_12m1"}},       {17, 1, false, 5, {"V_Table_Bj_7or17m1"}},
        {20, 0, true, 5, {"V_Table_Bj_20Jm1"}},      {13, 0, false, 5, {"V_Table_Bj_13m1"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(After([&] { sounds->UserNumer(c.total, 0, c.soft, 2, c.isDouble, false, c.dealer); }),
                  c.spoken)
            << c.total << " soft " << c.soft << " double " << c.isDouble << " against " << c.dealer;
    }
    // A bust is one of two lines.
    for (const bool isDouble : {true, false}) {
        const auto spoken = After([&] { sounds->UserNumer(24, 0, 0, 3, isDouble, false, 10); });
        // This must stop the test on failure, because the next line reads the first entry, which
        // an empty list does not have.
        ASSERT_EQ(spoken.size(), 1u);
        EXPECT_THAT(spoken[0], ::testing::AnyOf("V_Table_Bj_Aeeam1", "V_Table_Bj_Playerbustm1"));
    }
}

TEST_F(BlackJackSoundTest, TheDealersTotalsAndThePlainTotals) {
    const Handle<BlackJackSoundPlayers> sounds = Make(4);
    // The flag picks between two clips of the same total; false gives the one with an S after the
    // number.
    EXPECT_THAT(After([&] { sounds->DealerNum20(true); }), ElementsAre("V_Table_Bj_20m1"));
    EXPECT_THAT(After([&] { sounds->DealerNum20(false); }), ElementsAre("V_Table_Bj_20Sm1"));
    EXPECT_THAT(After([&] { sounds->DealerNum17(true); }), ElementsAre("V_Table_Bj_17m1"));
    EXPECT_THAT(After([&] { sounds->DealerNum18(false); }), ElementsAre("V_Table_Bj_18Sm1"));
    // Totals without a line of their own, here soft 11 and hard 3, stay silent instead of failing.
    EXPECT_THAT(After([&] { sounds->Number(11, 1); }), IsEmpty());
    EXPECT_THAT(After([&] { sounds->Number(3, 0); }), IsEmpty());
    EXPECT_THAT(After([&] { sounds->Number(14, 1); }), ElementsAre("V_Table_Bj_4or14m1"));
    EXPECT_THAT(After([&] { sounds->Number(21, 0); }), ElementsAre("V_Table_Bj_21Sm1"));
}

TEST_F(BlackJackSoundTest, TheWarningStopsOnlyItsOwnAndMutedEffectsPlayNothing) {
    const Handle<BlackJackSoundPlayers> sounds = Make(4);
    sounds->CountDown(false);  // none running
    sounds->CountDown(true);
    // Two members differ only in case: count_Down is the node of the clip now sounding, count_down
    // is the clip itself.
    const Handle<Node> first = sounds->count_Down;
    RunSeconds(0.2);
    // A second start does not cut off the first clip. The member moves on to the new node, and the
    // old one plays to its end by itself.
    sounds->CountDown(true);
    EXPECT_NE(sounds->count_Down, first);
    EXPECT_TRUE(first);
    // The first clip began 0.2 seconds before the second, so after one more clip length it is past
    // its end.
    RunSeconds(sounds->count_down->length());
    EXPECT_FALSE(first);  // it ended after its own length
    sounds->CountDown(false);
    RunFrames();
    EXPECT_FALSE(sounds->count_Down);
    StoredSettings::SetInt(SoundController::SOUND_CONTROLLER_MUTE_SFX, 1);
    // With effects muted, Play answers 0 and starts no clip, and the warning below starts none
    // either.
    EXPECT_EQ(sounds->Play(sounds->hit), 0);
    sounds->CountDown(true);
    EXPECT_THAT(Playing(), IsEmpty());
    // The setting is stored outside the fixture, so it is put back to keep later tests audible.
    StoredSettings::SetInt(SoundController::SOUND_CONTROLLER_MUTE_SFX, 0);
}

}  // namespace
