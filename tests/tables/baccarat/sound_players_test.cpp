/*
 * Plays the sounds of the baccarat tables through one component and checks which clips are running
 * and at what volume. The fixture loads the sound packs, creates the component on its own node and
 * puts table 1 in focus; each test then calls the component and reads its list of playing sounds.
 * Fades and clip endings show only after stepping, since frames and UpdateMe advance there
 * together.
 */
#include "tables/baccarat/sound_players.h"

#include <gmock/gmock.h>

#include "framework/sound/sound_controller.h"
#include "platform/audio/audio_source.h"
#include "support/frames.h"
#include "support/ui_tour.h"

namespace {

// The three tables' sounds, with their real clips.
class BaccaratSoundTest : public UiTour {
protected:
    BaccaratSoundTest() {
        LoadPacks({"resources/sound/table/common", "patch/baccarat/sound", "patch/baccarat/soundgv",
                   "patch/baccarat/soundrv", "patch/baccarat/soundbv"});
        sounds = Node::Create("Sounds")->AddComponent<BaccaratSoundPlayers>();
        sounds->Init();
        sounds->SetFocusTable(1);
    }
    ~BaccaratSoundTest() override { sounds->node()->Destroy(); }

    // Steps the players as the room does, a frame at a time.
    void Step(double seconds) {
        // The cast drops part frames: 0.12 s is 7.2, so 7 frames run.
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            RunFrames(1);
            sounds->UpdateMe();
        }
    }
    std::vector<std::string> Playing() {
        std::vector<std::string> names;
        for (const auto& info : sounds->playSounds()) names.push_back(info.name);
        return names;
    }
    float VolumeOf(std::string_view name) {
        for (const auto& info : sounds->playSounds())
            if (info.name == name) return info.sound->volume();
        // -1 means the clip is not listed, as distinct from 0, a clip playing silently.
        return -1;
    }

    Handle<BaccaratSoundPlayers> sounds;
};

TEST_F(BaccaratSoundTest, OnlyTheTableInFocusIsHeardAndAMoveFadesTheTwo) {
    sounds->Placeyourbet(2);
    sounds->Placeyourbet(1);
    EXPECT_EQ(VolumeOf("V_Table_Ba_Placeyourbets_w1"), 0);
    EXPECT_EQ(VolumeOf("V_Table_Ba_Placeyourbets_m1"), 1);
    sounds->SetFocusTable(2);
    Step(0.12);
    EXPECT_EQ(VolumeOf("V_Table_Ba_Placeyourbets_w1"), 1);
    // The fades differ in length: after 7 frames the new table is at full volume while the old one
    // is still audible.
    EXPECT_GT(VolumeOf("V_Table_Ba_Placeyourbets_m1"), 0);
    Step(0.1);
    EXPECT_EQ(VolumeOf("V_Table_Ba_Placeyourbets_m1"), 0);
    // A sound ends with its clip.
    Step(2);
    EXPECT_THAT(Playing(), testing::IsEmpty());
}

TEST_F(BaccaratSoundTest, NoMoreBetsCutsATimeWarningAndMutedEffectsPlayNothing) {
    sounds->TimeWarning(3);
    sounds->Nomorebets(1);
    EXPECT_THAT(Playing(), testing::ElementsAre("V_Table_Ba_Nomorebets_m1"));
    SoundController::instance()->MuteSFX(true);
    EXPECT_EQ(sounds->Play(nullptr, 1), 0);
    sounds->Tie(1, true);
    // The one left is the call started before muting; Tie added nothing.
    EXPECT_EQ(Playing().size(), 1u);
    SoundController::instance()->MuteSFX(false);
}

TEST_F(BaccaratSoundTest, TheBankersTotalIsJoyfulWhenTheHandIsDecidedForThePlayersBets) {
    struct Case {
        // In the rows, hand 0 expects a Player clip and 1 a Banker clip; squeeze 2 marks the third
        // card, where a total of 0 expects "plba" instead of "pl0".
        int player, banker, squeeze, myBet, hand;
        bool tieBet;
        std::string_view clip;
    };
    const Case cases[] = {
        {6, 8, 1, 1, 1, false, "V_Table_ba_ba8_joy_m1"},  // chips, none on the Player
        {3, 5, 1, 1, 1, false, "V_Table_ba_ba5_m1"},      // not decided yet
        {6, 8, 1, 0, 1, false, "V_Table_ba_ba8_m1"},      // bets on the Player
        {8, 8, 1, 0, 1, true, "V_Table_ba_ba8_joy_m1"},   // a tie with a Tie bet
        {0, 4, 2, 1, 0, false, "V_Table_ba_plba_m1"},     // a third card to no points
        {0, 4, 1, 1, 0, false, "V_Table_ba_pl0_m1"},     {7, 0, 2, 1, 1, false, "V_Table_ba_baba_m1"},
    };
    for (const Case& c : cases) {
        // No frames run between cases, so earlier clips can still be listed and only the last
        // entry is compared.
        sounds->CardNumer(c.player, c.banker, c.squeeze, c.myBet, c.hand, 1, false, false, c.tieBet);
        EXPECT_EQ(Playing().back(), c.clip) << c.player << " " << c.banker;
    }
}

}  // namespace
