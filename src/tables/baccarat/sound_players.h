#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "tables/common/scene_instance.h"

class AudioClip;
class AudioSource;

// The sound effects and dealer voices of the three tables. Every table plays all the time, but only the one
// in focus is heard: moving the focus fades the new table's sounds in and the old one's out. Tables are
// numbered 1..3; each has its own dealer.
class BaccaratSoundPlayers final : public SceneInstance<BaccaratSoundPlayers> {
public:
    struct PlaySoundInfo {
        Handle<AudioSource> sound;
        float lifeTime = 0;
        int tableIndex = 0;
        std::string name;
        bool isChangedFocus = false;
        bool isFocus = false;
    };

    void Init();
    void UpdateMe();
    void SetFocusTable(int tableIndex);
    // The clip's length, or 0 when effects are muted.
    float Play(Ref<AudioClip> clip, int tableIndex);
    void Stop(std::string_view name);

    void TapChip(int slot);
    void TimeWarning(int tableIndex) { Play(timeWarning, tableIndex); }
    void Placeyourbet(int tableIndex) { Voice("placeYourBet", tableIndex); }
    void Nomorebets(int tableIndex);
    void Shuffle(int tableIndex) { Voice("shuffling", tableIndex); }
    void LastRound(int tableIndex) { Voice("lastRound", tableIndex); }
    void CardNumer(int playerNum, int bankerNum, int squeezeIndex, int myBetIndex, int playIndex,
                   int tableIndex, bool isPlayerPairBet, bool isBankerPairBet, bool isTieBet);
    void PlayerWin(int tableIndex, bool isJoy) { Voice(isJoy ? "playerWin_joy" : "playerWin", tableIndex); }
    void BankerWin(int tableIndex, bool isJoy) { Voice(isJoy ? "bankerWin_joy" : "bankerWin", tableIndex); }
    void Tie(int tableIndex, bool isJoy) { Voice(isJoy ? "tie_joy" : "tie", tableIndex); }
    void PlayerPair(int tableIndex, bool isJoy) {
        Voice(isJoy ? "playerPair_joy" : "playerPair", tableIndex);
    }
    void BankerPair(int tableIndex, bool isJoy) {
        Voice(isJoy ? "bankerPair_joy" : "bankerPair", tableIndex);
    }
    void Pairs(int tableIndex, bool isJoy) { Voice(isJoy ? "pairs_joy" : "pairs", tableIndex); }
    void Amazing(int tableIndex) { Voice("amazing", tableIndex); }
    // The effects that card and chip flights play; `msg` is the table number as text.
    void SFXCardsFold(const std::string& msg) { Play(sfxCardsFold, TableOf(msg)); }
    void SFXCardsLetterMix1(const std::string& msg) { Play(sfxCardsLetterMix1, TableOf(msg)); }
    void SFXSqland(const std::string& msg) { Play(sfxSqland, TableOf(msg)); }
    void SFXSqFly(const std::string& msg) { Play(sfxSqFly, TableOf(msg)); }
    void SFXNiceNalia(const std::string& msg) { Play(sfxNiceNalia, TableOf(msg)); }
    void SFXChipsBetLarge(const std::string& msg) { Play(sfxChipsBetLarge, TableOf(msg)); }
    void SFXChipsBetSmall(const std::string& msg) { Play(sfxChipsBetSmall, TableOf(msg)); }
    void SFXChipsWinLarge(const std::string& msg) { Play(sfxChipsWinLarge, TableOf(msg)); }
    void SFXChipsWinSmall(const std::string& msg) { Play(sfxChipsWinSmall, TableOf(msg)); }
    void SFXChipsRake(const std::string& msg) { Play(sfxChipsRake, TableOf(msg)); }

    // An effect or voice by the name of its operation, for `tableIndex`.
    void PlayNamed(std::string_view name, int tableIndex, bool isJoy);

    int focusTableIndex = 0;
    const std::vector<PlaySoundInfo>& playSounds() const { return playSounds_; }

private:
    static int TableOf(const std::string& msg);
    void Voice(const std::string& field, int tableIndex);

    std::array<Ref<AudioClip>, 5> tapChips;
    Ref<AudioClip> timeWarning, sfxCardCollect, sfxSqland, sfxSqFly, sfxNiceNalia, sfxCardsFold,
        sfxCardsLetterMix1, sfxChipsBetLarge, sfxChipsBetSmall, sfxChipsWinSmall, sfxChipsWinLarge,
        sfxChipsRake;
    // Each voice, by its field's name, for tables 1..3.
    std::map<std::string, std::array<Ref<AudioClip>, 3>, std::less<>> voices_;
    std::vector<PlaySoundInfo> playSounds_;
};
