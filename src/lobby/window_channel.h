#pragma once

#include <array>

#include "platform/core/big_integer.h"
#include "ui/window_base_gem.h"

class Animator;
class UxLabel;
struct SlotButtonInfo;

// Lets the player pick one of a game's four channels, and hands the choice to room entry. One of the four
// Update operations fills it before each opening. The choice is kept in ChannelChoice.
//
//     const auto picker = WINDOW_Channel::Register();
//     picker->UpdateSlotChannel(machine);
//     picker->Open();
class WINDOW_Channel final : public WINDOWBase_Gem {
public:
    static Handle<WINDOW_Channel> Register();
    // The picker of tournaments is a second window.
    static Handle<WINDOW_Channel> RegisterTournament();

    // What a tap on a machine's button does: these fill a picker, open it and click.
    static void OpenForMachine(const Ref<SlotButtonInfo>& info, WINDOW_GEM gemPlace = WINDOW_GEM::end);
    static void OpenForTournament(const Ref<SlotButtonInfo>& info);

    // `gemPlace` holds until it closes.
    void Open(WINDOW_GEM gemPlace = WINDOW_GEM::end);

    void UpdateSlotChannel(const Ref<SlotButtonInfo>& info);
    // Asks the server first whether the player is bound to a channel.
    void UpdateSlotTChannel(const Ref<SlotButtonInfo>& info);
    void UpdateBlackjack();
    void UpdateBaccarat();

    // Binds the player to a tournament, or with zeros to none. The channel is only stored: room entry sets
    // the one in ChannelChoice.
    static void SetCurrentTournamentGame(int index, int game_no, int channel, bool is_lock);
    // Drops the binding unless the stored one is this player's and agrees with it.
    static void GetCurrentTournamentGame();
    // The first channel of the machine's tournament that the picker would let this player into, 1 to 4; 0 for
    // a machine that is not known.
    static int FirstOpenTournamentChannel(int machine);

    static inline int s_CURRENT_TOURNAMENT_GAME_INDEX = 0;
    static inline int s_CURRENT_TOURNAMENT_GAME_NUMBER = 0;
    static inline bool s_CURRENT_TOURNAMENT_GAME_LOCK = false;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void CheckDailyGem() override;

private:
    static constexpr int kChannelCount = 4;

    enum class Title { Tournament, Slot, Blackjack, Baccarat };

    struct TChannel {
        void ShowBets(const BigInteger& min, const BigInteger& max) const;
        void ShowLock(bool isLocked, std::string_view text) const;
        void ShowEntryLock(bool isLocked, std::string_view textKey) const;

        Handle<UxLabel> minBet;
        Handle<UxLabel> maxBet;
        Handle<Node> lock;
        Handle<Node> enterLock;
        std::array<Handle<Node>, 2> lights;
    };

    Handle<UxLabel> ShowTitle(Title title);
    void ShowMachine(Title title, const Ref<SlotButtonInfo>& info, std::string_view name);
    void ShowTable(Title title, std::string_view icon, std::string_view description);
    void UpdateMinMaxBetAndLock(int gametype, int subType);
    void UpdateLock(int gametype, int subType);

    struct TournamentChannels {
        std::array<bool, kChannelCount> isUnlocked{};
        std::array<bool, kChannelCount> isTooRich{};
        int highestUnlocked = 0;
        bool hasChoice = false;
    };
    static TournamentChannels TournamentChannelsOpenToPlayer(int subType);

    Routine coUpdateSlotTChannel(Ref<SlotButtonInfo> info);
    void LockAllBut(int channel);
    void SetTournamentChannelLimitMoneyLock(int subType);

    void OnClickChannel(int channel);
    void OnClickBlackjack(int channel);
    void OnClickBaccarat(int channel);
    void OnClickClose();
    void DeactivateWindowAnimator();

    std::array<TChannel, kChannelCount> channels_;
    Handle<Animator> animator_;
    Action<int> enter_;
};
