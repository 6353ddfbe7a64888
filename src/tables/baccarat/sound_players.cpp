/*
 * Loads the clips of the baccarat tables and plays each sound on a child node of its own. Init has
 * to come first, since it fills the clips and the voices that the play methods look up. Play
 * enters each started sound in playSounds_; SetFocusTable only marks entries there, and UpdateMe
 * then moves their volumes and destroys the nodes whose time has run out, so it must keep running
 * while sounds are alive. Tables count from 1 to 3 here, whereas the clip arrays start at 0.
 */
#include "tables/baccarat/sound_players.h"

#include <algorithm>
#include <charconv>

#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/core/clock.h"
#include "platform/core/format.h"
#include "tables/common/table_clips.h"

REGISTER_COMPONENT(BaccaratSoundPlayers);

namespace {

constexpr std::string_view kCommonSoundPack = "resources/sound/table/common";
constexpr std::string_view kBaccaratPack = "patch/baccarat/sound";
// Each table's dealer: the pack of her voice and the suffix of its clips.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kDealers{
    {{"patch/baccarat/soundgv", "m1"}, {"patch/baccarat/soundrv", "w1"}, {"patch/baccarat/soundbv", "m2"}}};
// Volume per second: a sound gaining focus goes from 0 to 1 in 0.1 s, and one losing it goes from
// 1 to 0 in 0.2 s.
constexpr float kFadeInPerSecond = 10;
constexpr float kFadeOutPerSecond = 5;

// The voices: the field that names each, and the first part of its clips' names.
std::vector<std::pair<std::string, std::string>> VoiceNames() {
    // The first string is the key that Voice looks up, and a key missing here is silent rather
    // than an error. The second ends in an underscore because Init appends the dealer's suffix to
    // it.
    std::vector<std::pair<std::string, std::string>> names{
        {"bankerNum0", "V_Table_ba_ba0_"},
        {"bankerBaccarat", "V_Table_ba_baba_"},
        {"playerNum0", "V_Table_ba_pl0_"},
        {"playerBaccarat", "V_Table_ba_plba_"},
        {"placeYourBet", "V_Table_Ba_Placeyourbets_"},
        {"nomoreBet", "V_Table_Ba_Nomorebets_"},
        {"playerWin_joy", "V_Table_Ba_Playerwin_joy_"},
        {"playerWin", "V_Table_Ba_Playerwin_nomal_"},
        {"bankerWin_joy", "V_Table_Ba_Bankerwin_joy_"},
        {"bankerWin", "V_Table_Ba_Bankerwin_nomal_"},
        {"tie_joy", "V_Table_Ba_Tie_joy_"},
        {"tie", "V_Table_Ba_Tie_nomal_"},
        {"playerPair_joy", "V_Table_Ba_Playerpair_joy_"},
        {"playerPair", "V_Table_Ba_Playerpair_nomal_"},
        {"bankerPair_joy", "V_Table_Ba_Bankerpair_joy_"},
        {"bankerPair", "V_Table_Ba_Bankerpair_nomal_"},
        {"pairs_joy", "V_Table_Ba_Pair_joy_"},
        {"pairs", "V_Table_Ba_Pair_nomal_"},
        {"amazing", "V_Table_Ba_Nicenalia_"},
        {"lastRound", "V_Table_Bj_Lastround_"},
        {"shuffling", "V_Table_Bj_Shuffling_"},
    };
    // Numbers 1 to 9 have a plain and a joyful clip for each side; 0 has no joyful one and stands
    // in the list above. For n = 3, "bankerNum3_joy" gets "V_Table_ba_ba3_joy_", which for table 2
    // becomes "V_Table_ba_ba3_joy_w1".
    for (int n = 1; n <= 9; ++n) {
        names.emplace_back(Format("bankerNum{0}", n), Format("V_Table_ba_ba{0}_", n));
        names.emplace_back(Format("bankerNum{0}_joy", n), Format("V_Table_ba_ba{0}_joy_", n));
        names.emplace_back(Format("playerNum{0}", n), Format("V_Table_ba_pl{0}_", n));
        names.emplace_back(Format("playerNum{0}_joy", n), Format("V_Table_ba_pl{0}_joy_", n));
    }
    return names;
}

Ref<AudioClip> Load(std::string_view pack, std::string_view name) {
    return ContentPackManager::LoadAsset<AudioClip>(pack, name);
}

}  // namespace

void BaccaratSoundPlayers::Init() {
    // With 0 none of the tables 1 to 3 is in focus, so their sounds start unheard until
    // SetFocusTable names one.
    focusTableIndex = 0;
    const CommonTableClips common = LoadCommonTableClips(static_cast<int>(tapChips.size()));
    // The copy has no bound of its own: it relies on the loader returning no more chips than the
    // size it was given.
    std::ranges::copy(common.tapChips, tapChips.begin());
    sfxCardsFold = common.cardsFold;
    sfxChipsBetLarge = common.chipsBetLarge;
    sfxChipsBetSmall = common.chipsBetSmall;
    sfxChipsWinSmall = common.chipsWinSmall;
    sfxChipsWinLarge = common.chipsWinLarge;
    sfxChipsRake = common.chipsRake;
    timeWarning = Load(kBaccaratPack, "E_Table_Ba_Timewarning");
    sfxCardCollect = Load(kCommonSoundPack, "E_Table_Bj_Cardcollect");
    sfxSqland = Load(kBaccaratPack, "E_Table_Ba_Sqland");
    sfxSqFly = Load(kBaccaratPack, "E_Table_Ba_Sqfly");
    sfxNiceNalia = Load(kBaccaratPack, "E_Table_Ba_Nicenalia");
    sfxCardsLetterMix1 = Load(kBaccaratPack, "E_Table_Ba_Sq2");
    voices_.clear();
    // Each voice is loaded once per dealer, and slot t belongs to table t + 1.
    for (const auto& [field, prefix] : VoiceNames()) {
        auto& clips = voices_[field];
        for (int t = 0; t < 3; ++t)
            clips[t] = Load(kDealers[t].first, prefix + std::string(kDealers[t].second));
    }
}

// Returns the clip's length in seconds, or 0 when nothing was started because effects are muted or
// the clip is missing.
float BaccaratSoundPlayers::Play(Ref<AudioClip> clip, int tableIndex) {
    if (SoundController::IsMuteSFX() || !clip) return 0;
    const Handle<Node> player = Node::Create("Audio: " + clip->name, node());
    const Handle<AudioSource> source = player->AddComponent<AudioSource>();
    source->set_clip(clip);
    const bool isFocus = tableIndex == focusTableIndex;
    // A table out of focus plays on, unheard.
    source->set_volume(isFocus ? 1 : 0);
    source->Play();
    // The volume already fits the focus, so no fade is pending. The entry is made for unheard
    // sounds too, which lets SetFocusTable bring one in partway through its clip.
    playSounds_.push_back({.sound = source,
                           .lifeTime = clip->length(),
                           .tableIndex = tableIndex,
                           .name = clip->name,
                           .isChangedFocus = false,
                           .isFocus = isFocus});
    return clip->length();
}

// The lifetime runs down for every entry, even one whose source is gone, so that such an entry
// still leaves the list.
void BaccaratSoundPlayers::UpdateMe() {
    const float dt = Clock::deltaTime();
    for (PlaySoundInfo& info : playSounds_) {
        info.lifeTime -= dt;
        if (!info.isChangedFocus || !info.sound) continue;
        float volume = info.sound->volume();
        volume = info.isFocus ? std::min(1.0f, volume + kFadeInPerSecond * dt)
                              : std::max(0.0f, volume - kFadeOutPerSecond * dt);
        info.sound->set_volume(volume);
        // The fade ends once the volume reaches either limit. At 0.02 s a frame, fading in takes
        // steps of 0.2 and fading out steps of 0.1.
        if (volume >= 1 || volume <= 0) info.isChangedFocus = false;
    }
    std::erase_if(playSounds_, [](const PlaySoundInfo& info) {
        if (info.lifeTime > 0) return false;
        // The node is created per sound in Play, so it has to go together with its entry or silent
        // nodes would pile up.
        if (info.sound) info.sound->node()->Destroy();
        return true;
    });
}

// Changes no volume itself but marks the sounds for UpdateMe. Going from table 1 to 2, sounds of 2
// are marked to fade in and those of 1 to fade out. Sounds of table 3 have isFocus false already
// and are left alone, so a fade-out still under way there carries on.
void BaccaratSoundPlayers::SetFocusTable(int tableIndex) {
    focusTableIndex = tableIndex;
    for (PlaySoundInfo& info : playSounds_) {
        if (info.tableIndex == tableIndex) {
            info.isChangedFocus = true;
            info.isFocus = true;
        } else if (info.isFocus) {
            info.isChangedFocus = true;
            info.isFocus = false;
        }
    }
}

// Ends only the oldest sound of that name, whichever table it belongs to, and does nothing when
// there is none.
void BaccaratSoundPlayers::Stop(std::string_view name) {
    const auto found =
        std::ranges::find_if(playSounds_, [name](const PlaySoundInfo& info) { return info.name == name; });
    if (found == playSounds_.end()) return;
    if (found->sound) found->sound->node()->Destroy();
    playSounds_.erase(found);
}

// Slots count from 1; others are ignored. The sound goes to the table in focus, so it is heard.
void BaccaratSoundPlayers::TapChip(int slot) {
    if (slot >= 1 && slot <= std::ssize(tapChips)) Play(tapChips[slot - 1], focusTableIndex);
}

void BaccaratSoundPlayers::Nomorebets(int tableIndex) {
    // The countdown warning is cut off first, so that it does not run on under the dealer's call.
    if (timeWarning) Stop(timeWarning->name);
    Voice("nomoreBet", tableIndex);
}

// An unknown voice or a table outside 1 to 3 plays nothing; the range check also guards the index
// below.
void BaccaratSoundPlayers::Voice(const std::string& field, int tableIndex) {
    const auto found = voices_.find(field);
    if (found == voices_.end() || tableIndex < 1 || tableIndex > 3) return;
    Play(found->second[tableIndex - 1], tableIndex);
}

void BaccaratSoundPlayers::CardNumer(int playerNum, int bankerNum, int squeezeIndex, int myBetIndex,
                                     int playIndex, int tableIndex, bool, bool, bool isTieBet) {
    const bool isThird = squeezeIndex == 2;
    // A playIndex of 0 calls the Player's total, any other value the Banker's. A total of 0 has a
    // voice of its own after the third card.
    if (playIndex == 0) {
        if (playerNum == 0) return Voice(isThird ? "playerBaccarat" : "playerNum0", tableIndex);
        if (playerNum >= 1 && playerNum <= 9) Voice(Format("playerNum{0}", playerNum), tableIndex);
        return;
    }
    // Zero must leave here, as no "bankerNum0_joy" exists and Voice would stay silent for it.
    if (bankerNum == 0) return Voice(isThird ? "bankerBaccarat" : "bankerNum0", tableIndex);
    if (bankerNum < 1 || bankerNum > 9) return;
    // Joyful when the hand is decided and goes the way of the player's bets.
    const bool isDecisive = playerNum > 7 || bankerNum > 7 || isThird || (playerNum >= 7 && bankerNum >= 6);
    // With myBetIndex 1, Player 7 against Banker 9 is decisive and favoured, giving
    // "bankerNum9_joy". At 7 against 7 the same voice needs a tie bet; without one, "bankerNum7"
    // is called.
    const bool isFavoured =
        (playerNum == bankerNum && isTieBet) || (myBetIndex == 1 && playerNum < bankerNum);
    Voice(Format(isDecisive && isFavoured ? "bankerNum{0}_joy" : "bankerNum{0}", bankerNum), tableIndex);
}

// Reads the leading digits; text without any leaves 0.
int BaccaratSoundPlayers::TableOf(const std::string& msg) {
    int table = 0;
    std::from_chars(msg.data(), msg.data() + msg.size(), table);
    return table;
}

// Maps a sound's name to its method; an unmatched name is ignored. isJoy matters only to the wins,
// the tie and the pairs, and the SFX methods take the table as text.
void BaccaratSoundPlayers::PlayNamed(std::string_view name, int tableIndex, bool isJoy) {
    const std::string table = std::to_string(tableIndex);
    if (name == "TimeWarning") return TimeWarning(tableIndex);
    if (name == "Placeyourbet") return Placeyourbet(tableIndex);
    if (name == "Nomorebets") return Nomorebets(tableIndex);
    if (name == "Shuffle") return Shuffle(tableIndex);
    if (name == "LastRound") return LastRound(tableIndex);
    if (name == "PlayerWin") return PlayerWin(tableIndex, isJoy);
    if (name == "BankerWin") return BankerWin(tableIndex, isJoy);
    if (name == "Tie") return Tie(tableIndex, isJoy);
    if (name == "PlayerPair") return PlayerPair(tableIndex, isJoy);
    if (name == "BankerPair") return BankerPair(tableIndex, isJoy);
    if (name == "Pairs") return Pairs(tableIndex, isJoy);
    if (name == "Amazing") return Amazing(tableIndex);
    if (name == "SFXCardsFold") return SFXCardsFold(table);
    if (name == "SFXCardsLetterMix1") return SFXCardsLetterMix1(table);
    if (name == "SFXSqland") return SFXSqland(table);
    if (name == "SFXSqFly") return SFXSqFly(table);
    if (name == "SFXNiceNalia") return SFXNiceNalia(table);
    if (name == "SFXChipsBetLarge") return SFXChipsBetLarge(table);
    if (name == "SFXChipsBetSmall") return SFXChipsBetSmall(table);
    if (name == "SFXChipsWinLarge") return SFXChipsWinLarge(table);
    if (name == "SFXChipsWinSmall") return SFXChipsWinSmall(table);
    if (name == "SFXChipsRake") return SFXChipsRake(table);
    // The digits after the seven letters are a chip slot, not a table: "TapChip3" plays
    // tapChips[2]. Without digits the slot is 0 and nothing plays.
    if (name.starts_with("TapChip")) return TapChip(TableOf(std::string(name.substr(7))));
}
