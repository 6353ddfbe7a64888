#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "framework/observables/subject_dictionary.h"
#include "framework/observables/subject_list.h"
#include "framework/observables/subject_value.h"
#include "model/db.h"
#include "model/game_config.h"
#include "model/tables/avatar_records.h"
#include "model/tables/clan_records.h"
#include "model/tables/pay_window_records.h"
#include "model/tables/progress_records.h"
#include "model/tables/room_records.h"
#include "model/tables/shop_records.h"
#include "model/tables/slot_records.h"
#include "model/tables/text_records.h"

struct ClanBattleRankingRewardInfoTable;
struct ClanBattleTable;
struct SymbolAtlasInfo;

// A table whose rows are found by a number. Its value is none until it has been loaded.
template <class Row>
class KeyedTable : public SubjectValue<Ref<OrderedMap<int, Ref<Row>>>> {
public:
    using Rows = OrderedMap<int, Ref<Row>>;

    // None when there is no such row.
    Ref<Row> Find(int key) const { return this->value() ? this->value()->GetOr(key) : nullptr; }
    int count() const { return this->value() ? static_cast<int>(this->value()->size()) : 0; }
};

// A table whose rows are kept in order. Its list is none until it has been loaded.
template <class Row>
class ListedTable : public SubjectList<Ref<Row>> {
public:
    ListedTable() : SubjectList<Ref<Row>>(nullptr) {}
};

// The data tables, which every start-up loads anew.
class TableSection {
public:
    // Groups gameLockTableTemp into gameLockTable; each login does this.
    void BuildGameLockTable();

    // Texts as loaded, and those of `load_language`. Read them through Utils::GetTableText.
    std::unordered_map<std::string, LocalizeInfo> backup_locale;
    std::vector<LocalizeInfo> backup_tips;
    SELECT_LANGUAGE load_language = SELECT_LANGUAGE::None;
    std::unordered_map<std::string, std::string> locale;
    std::vector<std::string> tips;
    KeyedTable<OrderedMap<int, Ref<TipShowCondition>>> TipCondition;  // by game type, then by game id
    KeyedTable<::EmoticonTable> EmoticonTable;

    // The player's progress.
    KeyedTable<LevelTable> levelTable;
    ListedTable<LevelMinBetUp> levelMINBETUp;
    KeyedTable<LevelItemBuy> levelItemBuy;
    KeyedTable<TierTable> tierTable;  // by tier level, from 0
    KeyedTable<TierInfo> tierInfo;    // by tier index
    KeyedTable<FreeChipReward> freechipReward;
    KeyedTable<QuestInfo> dic_quest;
    KeyedTable<AchievementInfo> dic_achieve;

    // Rooms.
    ListedTable<GameLockTable> gameLockTableTemp;
    KeyedTable<std::vector<Ref<GameLockTable>>> gameLockTable;  // by unlock level
    KeyedTable<::CoupleTable> CoupleTable;
    ListedTable<::TournamentGameInfo> TournamentGameInfo;
    ListedTable<::TournamentReward> TournamentReward;

    // Slot machines.
    SubjectDictionary<uint8_t, Ref<SlotGame>> slotGames{nullptr};
    SubjectDictionary<int, Ref<SlotReelConfig>> slotReelConfigTable{nullptr};
    ListedTable<SlotBet> slotBets;
    ListedTable<SlotButtonInfo> slotButtonInfos;
    ListedTable<SlotButtonInfo> updateButtonInfos;  // those of machines that are not live yet
    ListedTable<SlotMainSymbol> slotMainSymbolInfo;
    ListedTable<SlotFreeSpinCnt> slotFreeSpinCntInfo;
    SubjectValue<Ref<SlotRespinTable>> slotRespinInfo;
    ListedTable<TableSlotBonusJackpot> slot_bonus_jackpot;
    KeyedTable<TableMegaSpin> dic_megaspin;
    KeyedTable<FootballBonusGameTable> footballBonusGameTable;
    KeyedTable<GoldBonusScatterBucksMultiplyTable> GoldBonusScatterBucksTable;
    ListedTable<ReZidodeVuzeBonusPickTable> ReZidodeVuzeBonusMultiply;
    KeyedTable<SlotRoomRules> slotRoomRules;   // by game id; read them through SlotRoomRules::Of
    KeyedTable<SlotPayWindow> slotPayWindows;  // by game id; read them through SlotPayWindow::Of

    // Shops and offers.
    ListedTable<InAppPackageInfo> inapppackageinfo;
    KeyedTable<OfferInfo> offerInfoTable;
    KeyedTable<OfferVirtualChaips> offerVirtualChipsTable;
    KeyedTable<OfferInAppItem> offerInAppItemTable;
    ListedTable<OfferMinMaxTable> offerMinMaxTable;
    KeyedTable<OfferInfo> specialOfferInfoTable;
    KeyedTable<OfferVirtualChaips> specialOfferVirtualChipsTable;
    KeyedTable<OfferInAppItem> specialOfferInAppItemTable;
    ListedTable<FriendGiftShop> friendGiftShopTable;
    ListedTable<StarFriendGiftShop> starFriendGiftShopTable;
    KeyedTable<StarFriendBuyTable> starFriendBuyTable;
    ListedTable<PopupReopenTimeTable> popupReopenTimeTable;

    // Avatars.
    KeyedTable<VIPCharacterItem> vipCharacterItems;
    KeyedTable<std::vector<Ref<VIPCharacterItem>>> SetItems;  // by set: hair, top, bottom, shoes
    KeyedTable<TableCharacter2d> character_2d;
    ListedTable<TableCharacter2dPosition> character_2d_pos;

    // Clans.
    KeyedTable<::ClanTable> ClanTable;
    KeyedTable<ClanSymbolTable> ClanSymbol;
    KeyedTable<::ClanMissionTable> ClanMissionTable;
    KeyedTable<::ClanRankRewardTable> ClanRankRewardTable;

    // Never loaded; their records are in reserved_records.h.
    KeyedTable<ClanBattleTable> ClanBattle;
    ListedTable<ClanBattleRankingRewardInfoTable> ClanBattleRanRewardInfo;
    KeyedTable<SymbolAtlasInfo> slotSymbolAtlasInfo;
};
