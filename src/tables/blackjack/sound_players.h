#pragma once

#include <array>
#include <string>

#include "tables/common/scene_instance.h"

class AudioClip;

// The blackjack table's sounds: the effects of chips and cards and one of three dealer voices, chosen by
// the kind of table. Every play makes a node of its own, "Audio: " + the clip's name, gone after the clip.
class BlackJackSoundPlayers final : public SceneInstance<BlackJackSoundPlayers> {
public:
    // Chooses the voice and loads every clip; the scene has loaded the packs.
    void Init();
    // The clip's length, or 0 when effects are muted or the clip is missing.
    float Play(const Ref<AudioClip>& clip, float delay = 0);
    // The warning of the player's last seconds.
    void CountDown(bool value);

    void DealerBlackJack();
    void DealerNum17(bool isWinPlayerAll) { Play(isWinPlayerAll ? num17_J : num17_S); }
    void DealerNum18(bool isWinPlayerAll) { Play(isWinPlayerAll ? num18_J : num18_S); }
    void DealerNum19(bool isWinPlayerAll) { Play(isWinPlayerAll ? num19_J : num19_S); }
    void DealerNum20(bool isWinPlayerAll) { Play(isWinPlayerAll ? num.at(20) : num20_S); }
    void DealerNum21() { Play(num21_S); }
    void DealerBust() { Play(dealer_bust); }
    // The player's total after a card; `dealerNumber` is the dealer's up card, ace 11 and pictures 10.
    void UserNumer(int number, int lastCardNumber, int useAceCnt, int cardCount, bool isDoubleDown,
                   bool isSplit, int dealerNumber);
    // A plain total, or a soft one (an ace counted 11) by the lines that name both totals.
    void Number(int number, int useAceCnt);

    void TapChip1() { Play(tapChips[0]); }
    void TapChip2() { Play(tapChips[1]); }
    void TapChip3() { Play(tapChips[2]); }
    void TapChip4() { Play(tapChips[3]); }
    // The tap of visible chip 1 to 4.
    void TapChip(int slot);
    void ButtonClick() { Play(buttonClick); }
    void Hit() { Play(hit); }
    void DoubleDown() { Play(doubleDown); }
    void Split() { Play(split); }
    void Stand() { Play(stand); }
    void Insurance() { Play(insurance1); }
    void Evenmoney() { Play(evenmoney); }
    void Surrender() { Play(surrender); }
    void GoodLuck() { Play(goodLuck); }
    void UserBlackJack() { Play(blackjack_J); }
    void Win(bool isBlakjack) { Play(isBlakjack ? win_b : win); }
    void Push() { Play(push); }
    void Lose() { Play(lose); }
    void SFXMyTurn() { Play(sfxMyTurn); }
    void SFXNotice() { Play(sfxNotice); }
    void SFXSplit() { Play(sfxSplit); }
    void SfxCardShuffle() { Play(sfxCardShuffle); }
    void CardSlide() { Play(cardSlide); }
    void SFXCardsFold() { Play(sfxCardsFold); }
    void SFXCardsLetterMix1() { Play(sfxCardsLetterMix1); }
    void SFXCardsSingleDeal1() { Play(sfxCardsSingleDeal1); }
    void SFXChipsBetLarge() { Play(sfxChipsBetLarge); }
    void SFXChipsBetSmall() { Play(sfxChipsBetSmall); }
    void SFXChipsWinLarge() { Play(sfxChipsWinLarge); }
    void SFXChipsWinSmall() { Play(sfxChipsWinSmall); }
    void SFXChipsRake() { Play(sfxChipsRake); }

    // The voice chosen: its pack and the suffix of its clips.
    std::string voicePack, voiceSuffix;

    Ref<AudioClip> insurance1, evenmoney, surrender, goodLuck;
    std::array<Ref<AudioClip>, 4> tapChips;
    Ref<AudioClip> sfxCardsFold, sfxCardsLetterMix1, sfxCardsSingleDeal1, sfxChipsBetLarge, sfxChipsBetSmall,
        sfxChipsWinSmall, sfxChipsWinLarge, sfxChipsRake, sfxSplit, sfxMyTurn, sfxNotice, cardSlide,
        buttonClick, sfxCardShuffle;
    // The lines that name a soft total with its hard one, "2 or 12" .. "10 or 20", by the soft total.
    std::array<Ref<AudioClip>, 21> numOr;
    Ref<AudioClip> num10or20_N;
    // The plain totals 4 .. 21, by the total; a double down speaks these too.
    std::array<Ref<AudioClip>, 22> num;
    Ref<AudioClip> num17_J, num17_S, num18_J, num18_S, num19_J, num19_S, num20_S, num21_S, num20_NJ, num21_NJ;
    Ref<AudioClip> aeeea, blackjack_S, dealer_bust, blackjack_J, bust_S, doubleDown, split, stand, hit, win,
        win_b, push, lose, count_down;
    // The warning now sounding, if any.
    Handle<Node> count_Down;

private:
    void Bust();
};
