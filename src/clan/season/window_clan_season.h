#pragma once

#include <array>
#include <cstdint>

#include "net/records/player_records.h"
#include "ui/window_base.h"

class Ux2DSprite;
class UxLabel;
class UxTexture;

// The end of a clan's season: its final rank, trophies and prize, its class and what the player gave.
class WINDOW_Clan_End final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

private:
    Handle<Node> m_goEffect;
    Handle<Ux2DSprite> m_sprMedal;
    Handle<Ux2DSprite> m_sprMedal4;
    Handle<Node> m_goPrizeGroup1;
    Handle<Node> m_goPrizeGroup2;
    Handle<Node> m_goPrizeGroup3;
    Handle<Ux2DSprite> m_sprClass;
    Handle<UxLabel> m_lblContribution;
};

// The game's ranking: the first place, then places one to three and the player's own.
class WINDOW_Clan_GameRanking final : public WINDOWBase {
public:
    static constexpr int kSlots = 5;

    // One place: portrait, clan class and symbol, tier, name, winnings and, where it has one, its rank.
    class GameRankerUI {
    public:
        void Init(Handle<Node> transform);
        void SetDataInfo();
        void LoadPortraitImage(const CHARACTER_INFO& info, int64_t usn);

        Handle<UxTexture> m_texturePortrait;
        Handle<Node> m_sprPortraitBlank;
        Handle<Ux2DSprite> m_sprClanClass;
        Handle<Ux2DSprite> m_sprClanSymbol;
        Handle<Ux2DSprite> m_sprTier;
        Handle<UxLabel> m_lblName;
        Handle<UxLabel> m_lblWinChips;
        Handle<UxLabel> m_lblRank;
        Handle<Ux2DSprite> m_sprBg;
    };

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    std::array<GameRankerUI, kSlots> m_BattleRanker;
};

// The game's result: the first five and the player's own line, and whether the clan set a record.
class WINDOW_Clan_GameResult final : public WINDOWBase {
public:
    static constexpr int kSlots = 5;
    static constexpr int kWithPortrait = 3;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;

    void LoadPortraitImage(const CHARACTER_INFO& info, int64_t usn, Handle<UxTexture> texture);

    std::array<Handle<UxTexture>, kSlots> m_texturePortrait;
    std::array<Handle<Node>, kSlots> m_sprPortraitBlank;
    std::array<Handle<UxLabel>, kSlots> m_lblClanName;
    std::array<Handle<UxLabel>, kSlots> m_lblUserName;
    std::array<Handle<UxLabel>, kSlots> m_lblWinMoney;
    std::array<Handle<UxLabel>, kSlots> m_lblWinMoneyTitle;
};
