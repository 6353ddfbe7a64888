/*
 * Loads the clips of the blackjack table and picks which one to sound for a game event. Init has
 * to run first: it settles the voice, then fills the clip fields that the other methods read, and
 * a field still empty makes Play return 0 without a sound. Play and CountDown both go through
 * Sounding, which puts the clip on its own node; CountDown also keeps that node so the warning can
 * be cut short. UserNumer chooses the line for a player's total and hands plain cases to Number
 * and overdrawn ones to Bust.
 */
#include "tables/blackjack/sound_players.h"

#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "model/db/blackjack.h"
#include "model/db/game.h"
#include "model/tables/room_records.h"
#include "platform/audio/audio_source.h"
#include "platform/core/format.h"
#include "platform/core/random.h"
#include "tables/common/table_clips.h"

REGISTER_COMPONENT(BlackJackSoundPlayers);

namespace {

constexpr std::string_view kCommonSoundPack = "resources/sound/table/common";
constexpr std::string_view kBlackjackSoundPack = "resources/sound/table/blackjack";
constexpr std::string_view kLowVoice = "resources/sound/table/blackjackvm01";
constexpr std::string_view kHighLimitVoice = "resources/sound/table/blackjackvm02";
constexpr std::string_view kVipVoice = "resources/sound/table/blackjackvw01";

Ref<AudioClip> LoadClip(std::string_view pack, std::string_view name) {
    return ContentPackManager::LoadAsset<AudioClip>(pack, name);
}

// The clip must not be empty, since its name and length are read here without a test; both callers
// check it first. The node is returned for a caller that may need to stop the sound early.
Handle<Node> Sounding(const Ref<AudioClip>& clip, float delay) {
    const Handle<Node> player = Node::Create("Audio: " + clip->name);
    const Handle<AudioSource> source = player->AddComponent<AudioSource>();
    source->set_clip(clip);
    source->PlayDelayed(delay);
    player->DestroyAfter(clip->length());
    return player;
}

}  // namespace

void BlackJackSoundPlayers::Init() {
    // With no table info the grade counts as 0, which ends in the low voice. A quick-entered
    // single room takes that voice too, whatever the grade, because it is tested first.
    const auto lock = DB::Game().enterGameLockTableInfo.value();
    const int grade = lock ? lock->grade : 0;
    if (DB::Blackjack().quickEnterSingleRoom.value()) {
        voicePack = kLowVoice, voiceSuffix = "m1";
    } else if (grade == 1 || grade == 2) {
        voicePack = kHighLimitVoice, voiceSuffix = "m2";
    } else if (grade == 3) {
        voicePack = kVipVoice, voiceSuffix = "w1";
    } else {
        voicePack = kLowVoice, voiceSuffix = "m1";
    }
    // Reads the pack and suffix set just above, so it must not be used before the choice is made.
    // With the suffix m2, Hit becomes V_Table_Bj_Hitm2.
    const auto voice = [this](std::string_view name) {
        return LoadClip(voicePack, Format("V_Table_Bj_{0}{1}", name, voiceSuffix));
    };
    insurance1 = voice("Insurance");
    evenmoney = voice("evenmoney");
    surrender = voice("surrender");
    goodLuck = voice("Goodluck");
    const CommonTableClips common = LoadCommonTableClips(static_cast<int>(tapChips.size()));
    // LoadCommonTableClips is asked for as many taps as the array holds, 4; a longer list would
    // write past its end.
    std::ranges::copy(common.tapChips, tapChips.begin());
    sfxCardsFold = common.cardsFold;
    sfxChipsBetLarge = common.chipsBetLarge;
    sfxChipsBetSmall = common.chipsBetSmall;
    sfxChipsWinSmall = common.chipsWinSmall;
    sfxChipsWinLarge = common.chipsWinLarge;
    sfxChipsRake = common.chipsRake;
    sfxCardsLetterMix1 = LoadClip(kCommonSoundPack, "E_Table_Bj_Cardcollect");
    sfxCardsSingleDeal1 = LoadClip(kBlackjackSoundPack, "E_Table_Bj_Carddealing");
    sfxSplit = LoadClip(kBlackjackSoundPack, "E_Table_Bj_Split");
    sfxMyTurn = LoadClip(kBlackjackSoundPack, "E_Table_Bj_Myturn");
    sfxNotice = LoadClip(kBlackjackSoundPack, "E_Table_Bj_Dealm1");
    cardSlide = LoadClip(kBlackjackSoundPack, "E_Table_Bj_Dealerbjcheck");
    buttonClick = LoadClip(kBlackjackSoundPack, "sfx_ui_Buttons");
    sfxCardShuffle = LoadClip(kBlackjackSoundPack, "E_Table_Bj_Cardshuffle");
    // Soft 12 loads 2or12 and soft 20 loads 10or20. Slots 0 to 11 stay empty, and Number does not
    // reach for them.
    for (int soft = 12; soft <= 20; ++soft) numOr.at(soft) = voice(Format("{0}or{1}", soft - 10, soft));
    num10or20_N = voice("10or20J");
    for (int total = 4; total <= 20; ++total) num.at(total) = voice(Format("{0}", total));
    num.at(21) = voice("21S");
    num17_J = voice("17");
    num17_S = voice("17S");
    num18_J = voice("18J");
    num18_S = voice("18S");
    num19_J = voice("19J");
    num19_S = voice("19S");
    num20_S = voice("20S");
    num21_S = voice("21S");
    num20_NJ = voice("20J");
    num21_NJ = voice("21J");
    aeeea = voice("Aeea");
    blackjack_S = voice("Dealerbj");
    dealer_bust = voice("Dealerbust");
    blackjack_J = voice("Playerbj");
    bust_S = voice("Playerbust");
    doubleDown = voice("Doubledawn");
    split = voice("Split");
    stand = voice("Stand");
    hit = voice("Hit");
    win = voice("Playerwin");
    // Both wins share one clip, so Win sounds the same with a blackjack or without.
    win_b = win;
    push = voice("Push");
    lose = LoadClip(kBlackjackSoundPack, "E_Table_Bj_Playerlose");
    count_down = LoadClip(kBlackjackSoundPack, "E_Table_Bj_Timewarning");
}

float BlackJackSoundPlayers::Play(const Ref<AudioClip>& clip, float delay) {
    if (SoundController::IsMuteSFX() || !clip) return 0;
    Debug::Log(clip->name);
    Sounding(clip, delay);
    return clip->length();
}

void BlackJackSoundPlayers::CountDown(bool value) {
    if (SoundController::IsMuteSFX()) return;
    if (!value) {
        if (count_Down) count_Down->Destroy();
        count_Down = nullptr;
        return;
    }
    if (!count_down) return;
    count_Down = Sounding(count_down, 0);
    Debug::Log(count_down->name);
}

void BlackJackSoundPlayers::TapChip(int slot) {
    // Slots count from 1 and the array from 0: slot 4 plays tapChips[3], and slot 0 or 5 is
    // silent.
    if (slot >= 1 && slot <= std::ssize(tapChips)) Play(tapChips[slot - 1]);
}

void BlackJackSoundPlayers::DealerBlackJack() {
    Play(Random::Range(0, 2) == 1 ? blackjack_S : aeeea);
}

void BlackJackSoundPlayers::Bust() {
    Play(Random::Range(0, 2) == 1 ? aeeea : bust_S);
}

// The test for 21 comes first, so a soft 21 is spoken as a plain one. Totals outside the ranges,
// such as 3 or 22, make no sound.
void BlackJackSoundPlayers::Number(int number, int useAceCnt) {
    if (number == 21) {
        Play(num.at(21));
    } else if (useAceCnt != 0) {
        if (number >= 12 && number <= 20) Play(numOr.at(number));
    } else if (number >= 4 && number <= 20) {
        Play(num.at(number));
    }
}

void BlackJackSoundPlayers::UserNumer(int number, int /*lastCardNumber*/, int useAceCnt, int /*cardCount*/,
                                      bool isDoubleDown, bool /*isSplit*/, int dealerNumber) {
    // A doubled hand speaks its plain total even when soft. Its least total is 2 + 2 + 2 = 6, so
    // what falls through to Bust is over 21.
    if (isDoubleDown) {
        if (number >= 6 && number <= 19) return void(Play(num.at(number)));
        if (number == 20) return void(Play(num20_NJ));
        if (number == 21) return void(Play(num21_NJ));
        return Bust();
    }
    if (number == 21) return void(Play(num21_NJ));
    if (number > 21) return Bust();
    if (useAceCnt != 0) {
        if (number == 20) return void(Play(num10or20_N));
        return Number(number, useAceCnt);
    }
    if (number == 20) return void(Play(num20_NJ));
    // An up card of 8 or more, the ace counting 11, gets the plain line for 18, and 7 or less gets
    // num18_J. For 19 the border lies one higher: 9 gets the plain line and 8 gets num19_J.
    if (number == 18) return dealerNumber > 7 ? Number(18, 0) : void(Play(num18_J));
    if (number == 19) return dealerNumber > 8 ? Number(19, 0) : void(Play(num19_J));
    Number(number, 0);
}
