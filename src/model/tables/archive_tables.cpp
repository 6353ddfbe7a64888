/*
 * Turns the parsed rows of the archive's JSON tables into records and hands them to the shared
 * DB::Table(). Each entry of kFiles pairs a file name with a loader. Simple tables use StoreList
 * or StoreKeyed with a reader that maps column positions to fields; others have a loader of their
 * own, for instance where rows are filtered, grouped or merged. Loaders build the new rows in full
 * before setting them, so a row that throws leaves the former table in place.
 */
#include "framework/utils/texts.h"
#include "model/db/table.h"
#include "model/define/avatar_enums.h"
#include "model/tables/table_files.h"
#include "model/tables/table_row.h"
#include "platform/core/parse.h"
#include "platform/core/text.h"

namespace {

using enum RowRule;

template <class Row>
Ref<std::vector<Ref<Row>>> ReadList(const Json& table, RowRule rule, Row (*read)(const TableRow&)) {
    const auto rows = New<std::vector<Ref<Row>>>();
    ForEachRow(table, rule, [&](const TableRow& row) { rows->push_back(New<Row>(read(row))); });
    return rows;
}

// A key that occurs twice is an error.
template <class Row, class Key>
Ref<OrderedMap<Key, Ref<Row>>> ReadKeyed(const Json& table, RowRule rule, Row (*read)(const TableRow&),
                                         Key Row::* key) {
    const auto rows = New<OrderedMap<Key, Ref<Row>>>();
    ForEachRow(table, rule, [&](const TableRow& row) {
        const auto record = New<Row>(read(row));
        // The member pointer picks the key out of the finished record, so &QuestInfo::key files a
        // row under the value its reader stored, not under the raw cell.
        rows->Add((*record).*key, record);
    });
    return rows;
}

// Column 0 is left to the caller: LoadLocalize uses it as the key and LoadTips ignores it.
LocalizeInfo ReadTexts(const TableRow& row) {
    const auto text = [&](int column) { return Utils::CvtString(row.cell(column)); };
    return {.KOR = text(1), .ENG = text(2), .CHN = text(3), .JAP = text(4)};
}

TableCharacter2d ReadCharacter(const TableRow& row) {
    TableCharacter2d character{.index = ParseInt(row.Text(0)), .items = {}};
    // The row's length sets the number of items: cells 7, 101, 102 give index 7 and the items 101
    // and 102.
    for (int column = 1; column < row.size(); ++column) character.items.push_back(row.Amount(column).ToInt());
    return character;
}

TableCharacter2dPosition ReadCharacterPosition(const TableRow& row) {
    return {.name_key = row.Text(0), .position = row.Text(1)};
}

// Columns 0, 9, 10, 14, 15 and 17 are not read. The numbers are positions in the file, so a column
// inserted there shifts all that follow it.
InAppPackageInfo ReadPackage(const TableRow& row) {
    return {.packagename = row.Text(1),
            .productname = row.Text(2),
            .rewaredType = row.Int(3),
            .basechips = row.Long(4),
            .hotdeal = row.Int(5),
            .eventDeal = row.Int(6),
            .packageitemindex = row.Text(7),
            .baseGem = row.Long(8),
            .startDateTime = row.Text(11),
            .endTimeDateTime = row.Text(12),
            .priceusd = row.Float(13),
            .rePurchase = row.Bool(16),
            .event_key = row.Text(18)};
}

TableSlotBonusJackpot ReadBonusJackpot(const TableRow& row) {
    return {.index = row.Int(0), .scale = row.Int(1)};
}

// Three groups of three: place i of Gem, MegaBuff and Chip comes from columns 1 + i, 4 + i and 7 +
// i, so place 2 takes columns 3, 6 and 9.
TableMegaSpin ReadMegaSpin(const TableRow& row) {
    return {.GameNO = row.Int(0),
            .Gem = {row.Int(1), row.Int(2), row.Int(3)},
            .MegaBuff = {row.Int(4), row.Int(5), row.Int(6)},
            .Chip = {row.Long(7), row.Long(8), row.Long(9)}};
}

SlotButtonInfo ReadSlotButton(const TableRow& row) {
    // Both an empty cell and "0" stand for no packs and give an empty list; "a,b" gives two names.
    const std::string packs = row.Text(2);
    return {
        .slotNumber = row.Byte(0),
        .builtIn = row.Bool(1),
        .contentPackNames = packs.empty() || packs == "0" ? std::vector<std::string>() : Split(packs, ','),
        .imageContentPackName = row.Text(3),
        .imageAssetName = row.Text(4),
        .imageSpriteName = row.Text(5),
        .open = row.Bool(6),
        .newslot = row.Byte(7),
        .megaspin = row.Bool(8)};
}

TournamentGameInfo ReadTournament(const TableRow& row) {
    return {.index = row.Int(0),
            .gameno = row.Int(1),
            .bet_min = row.Amount(2),
            .bet_max = row.Amount(3),
            .bet_fever = row.Amount(4),
            .high_bet_min = row.Amount(5),
            .high_bet_max = row.Amount(6),
            .high_bet_fever = row.Amount(7),
            .vip_bet_min = row.Amount(8),
            .vip_bet_max = row.Amount(9),
            .vip_bet_fever = row.Amount(10),
            .vvip_bet_min = row.Amount(11),
            .vvip_bet_max = row.Amount(12),
            .vvip_bet_fever = row.Amount(13)};
}

CoupleTable ReadCouple(const TableRow& row) {
    return {.index = row.Int(0), .gameno = row.Int(1), .bet_min = row.Amount(3), .bet_max = row.Amount(4)};
}

LevelTable ReadLevel(const TableRow& row) {
    return {.level = row.Int(0),
            .endExp = row.Long(1),
            .specialSpin = row.Int(2),
            .levBonus = row.Amount(3),
            .gemReward = row.Int(4),
            .slot_MinBetting = row.Amount(5),
            .slot_MaxBetting = row.Amount(6),
            .slot_MinBetting2 = row.Amount(7),
            .slot_MaxBetting2 = row.Amount(8),
            .BJMultiMinBetMoney = row.Amount(9),
            .BJMultiMaxBetMoney = row.Amount(10),
            .BAMinBetMoney = row.Amount(11),
            .BAMaxBetMoney = row.Amount(12)};
}

GameLockTable ReadGameLock(const TableRow& row) {
    return {.gametype = row.Int(0),
            .subType = row.Int(1),
            .grade = row.Int(2),
            .unlockLevel = row.Int(3),
            .minBet = row.Amount(4),
            .maxBet = row.Amount(5),
            .EnterLimitMoney = row.Amount(6),
            .localizeIndex = row.Int(9)};
}

QuestInfo ReadQuest(const TableRow& row) {
    return {.key = row.Int(0),
            .questType = row.Int(1),
            .questValue = row.Int(2),
            .rewardType = row.Int(3),
            .rewardValue = row.Amount(4),
            .title_ENG = row.Text(5),
            .title_KOR = row.Text(6),
            .title_CHN = row.Text(7)};
}

SlotFreeSpinCnt ReadFreeSpinCount(const TableRow& row) {
    return {.gameID = row.Byte(0),
            .type = row.Byte(1),
            .scatterCnt = row.Byte(2),
            .freespinCnt1 = row.Byte(3),
            .freespinCnt2 = row.Byte(4),
            .freespinCnt3 = row.Byte(5),
            .freespinCnt4 = row.Byte(6),
            .freespinCnt5 = row.Byte(7)};
}

// Columns 12 to 14 are not read, so the free_ fields start at 15.
SlotGame ReadSlotGame(const TableRow& row) {
    return {.id = row.Byte(0),
            .name_ENG = row.Text(1),
            .row = row.Byte(2),
            .column = row.Byte(3),
            .payLineType = row.Byte(4),
            .specialTypeWild = row.Byte(5),
            .specialAllocationWild = row.Byte(6),
            .wildType = row.Byte(7),
            .paylineCnt = row.Byte(8),
            .scatterHitRule = row.Byte(9),
            .bonusHitRule = row.Byte(10),
            .BettingRangeType = row.Byte(11),
            .free_row = row.Byte(15),
            .free_column = row.Byte(16),
            .free_paylineCnt = row.Byte(17),
            .animationId = row.Byte(18),
            .explain = row.Text(19),
            .name_KOR = row.Text(20)};
}

// Designated initializers must follow the order in which VIPCharacterItem declares its fields, so
// the columns jump about: tab takes 16 between 8 and 9, and setitemindex 13 comes before usetime
// 12.
VIPCharacterItem ReadAvatarItem(const TableRow& row) {
    return {.itemIndex = row.Int(0),
            .isVIP = row.Flag(1),
            .vipLevel = row.Byte(2),
            .moneyType = static_cast<MONEY_TYPE>(row.Byte(3)),
            .price = row.Amount(4),
            .rewardChip = row.Amount(5),
            .gender = row.Byte(6),
            .race = row.Int(7),
            .category = row.Byte(8),
            .tab = row.Byte(16),
            .isBuy = row.Flag(9),
            .isDefault = row.Flag(10),
            .isGift = row.Flag(11),
            .itemClosetName_ENG = row.Text(14),
            .itemClosetName_KOR = row.Text(15),
            .itemShopName_ENG = row.Text(17),
            .itemShopName_KOR = row.Text(18),
            .shopPosition = row.Byte(19),
            .setitemindex = row.Int(13),
            .usetime = row.Byte(12)};
}

// Field, rule and reader are template arguments, so each instantiation is a plain function that
// takes only the Json and can stand in kFiles.
template <auto field, RowRule rule, auto read>
void StoreList(const Json& table) {
    (DB::Table().*field).set_list(ReadList(table, rule, read));
}

// The fourth argument is the member that serves as key, which must be unique within the file.
template <auto field, RowRule rule, auto read, auto key>
void StoreKeyed(const Json& table) {
    (DB::Table().*field).set_value(ReadKeyed(table, rule, read, key));
}

void StoreSlotGames(const Json& table) {
    DB::Table().slotGames.set_dictionary(ReadKeyed(table, UntilNull, ReadSlotGame, &SlotGame::id));
}

// Only the first row can be level 0.
void StoreLevels(const Json& table) {
    const auto levels = New<KeyedTable<LevelTable>::Rows>();
    ForEachRow(table, All, [&](const TableRow& row) {
        // Levels 0, 1, 2, 0, 0 keep the first three rows. Later zeros have to be passed over,
        // since they would add key 0 a second time.
        if (row.number() == 1 || row.Int(0) != 0) levels->Add(row.Int(0), New<LevelTable>(ReadLevel(row)));
    });
    DB::Table().levelTable.set_value(levels);
}

// Each row gives one weight to every list of the entry that column 0 picks, so row order becomes
// the position in the lists. Rows with 10, 20 and then 30, 40 from column 2 on make the first list
// 10, 30 and the second 20, 40.
void StoreRespins(const Json& table) {
    const auto respins = New<SlotRespinTable>();
    ForEachRow(table, All, [&](const TableRow& row) {
        int column = 2;
        for (std::vector<int>& weights : respins->data[row.Int(0)]) weights.push_back(row.Int(column++));
    });
    DB::Table().slotRespinInfo.set_value(respins);
}

// Columns 0 and 1 hold the id and the kind, so symbols start at 2 and end at the first 0 or the
// row's end: 1, 4, 0, 5 adds 1 and 4 only.
void AppendSymbols(const TableRow& row, std::vector<uint8_t>& symbols) {
    for (int column = 2; column < row.size() && row.Int(column) != 0; ++column)
        symbols.push_back(row.Byte(column));
}

void StoreReelConfigs(const Json& table) {
    const auto configs = New<OrderedMap<int, Ref<SlotReelConfig>>>();
    ForEachRow(table, UntilNull, [&](const TableRow& row) {
        configs->TryAdd(row.Int(0), New<SlotReelConfig>());
        SlotReelConfig& config = *configs->at(row.Int(0));
        const std::string kind = row.Text(1);
        // Every reel row opens a list of its own, so the order of the rows is the order of the
        // reels; the two ignore kinds each add to a single list. A row of another kind adds no
        // symbols.
        if (kind == "reel") AppendSymbols(row, config.usingSymbols.emplace_back());
        if (kind == "ignoreFree") AppendSymbols(row, config.ignoreSymbolsWhenFreeSpin);
        if (kind == "ignoreNormal") AppendSymbols(row, config.ignoreSymbolsWhenNormalSpin);
    });
    DB::Table().slotReelConfigTable.set_dictionary(configs);
}

using AvatarItems = std::vector<Ref<VIPCharacterItem>>;

// One pass over the set for each category gives the fixed order and keeps file order within a
// category. Shoes, hair, top come out as hair, top, shoes. An item of another category is left out
// of the result.
AvatarItems HeadToToe(const AvatarItems& set) {
    using enum ITEM_PARTS_CATEGORY;
    AvatarItems ordered;
    for (const ITEM_PARTS_CATEGORY category : {HAIR, TOP, BOTTOM, SHOES}) {
        for (const Ref<VIPCharacterItem>& item : set) {
            if (item->category == static_cast<int>(category)) ordered.push_back(item);
        }
    }
    return ordered;
}

void StoreAvatarItems(const Json& table) {
    const auto items = New<KeyedTable<VIPCharacterItem>::Rows>();
    OrderedMap<int, AvatarItems> membersBySet;
    ForEachRow(table, All, [&](const TableRow& row) {
        // Rows without a positive index are passed over and, unlike in ReadKeyed, a repeated index
        // replaces the earlier record.
        if (row.Int(0) <= 0) return;
        const auto item = New<VIPCharacterItem>(ReadAvatarItem(row));
        (*items)[item->itemIndex] = item;
        // The set holds the same Ref as the item table, so both see one record.
        if (item->setitemindex != 0) membersBySet[item->setitemindex].push_back(item);
    });

    const auto sets = New<KeyedTable<AvatarItems>::Rows>();
    for (const auto& [index, members] : membersBySet) sets->Add(index, New<AvatarItems>(HeadToToe(members)));
    DB::Table().SetItems.set_value(sets);
    DB::Table().vipCharacterItems.set_value(items);
}

using T = TableSection;

// A loader is matched to the layout of its file, so a change of columns there needs the same
// change in the reader here.
constexpr TableFile kFiles[] = {
    {"character2d.json", StoreKeyed<&T::character_2d, SkipEmpty, ReadCharacter, &TableCharacter2d::index>},
    {"character2d_pos.json", StoreList<&T::character_2d_pos, SkipEmpty, ReadCharacterPosition>},
    {"LocalizeTable.json", TableFiles::LoadLocalize},
    {"InAppItem.json", StoreList<&T::inapppackageinfo, UntilNull, ReadPackage>},
    {"Game_SlotBonusJackpot_BaseInfo.json", StoreList<&T::slot_bonus_jackpot, UntilNull, ReadBonusJackpot>},
    {"Slot Megaspin Info.json",
     StoreKeyed<&T::dic_megaspin, UntilNull, ReadMegaSpin, &TableMegaSpin::GameNO>},
    {"Slot Button Info Table.json", StoreList<&T::slotButtonInfos, UntilNull, ReadSlotButton>},
    {"Tournament_GameTable.json", StoreList<&T::TournamentGameInfo, UntilNull, ReadTournament>},
    {"CoupleSlots_GameTable.json", StoreKeyed<&T::CoupleTable, SkipZero, ReadCouple, &CoupleTable::index>},
    {"LevelTable.json", StoreLevels},
    {"GameLockTable.json", StoreList<&T::gameLockTableTemp, All, ReadGameLock>},
    {"QuestTable.json", StoreKeyed<&T::dic_quest, UntilNull, ReadQuest, &QuestInfo::key>},
    {"Slot_FreespinCnt Table.json", StoreList<&T::slotFreeSpinCntInfo, All, ReadFreeSpinCount>},
    {"Slot_respin table.json", StoreRespins},
    {"Slot Game ID Table.json", StoreSlotGames},
    {"Slot Reel Config.json", StoreReelConfigs},
    {"VIPCharacterItemDB.json", StoreAvatarItems},
};

}  // namespace

// The array has static storage, so the span stays valid for the whole run.
std::span<const TableFile> TableFiles::InArchive() {
    return kFiles;
}

void TableFiles::LoadLocalize(const Json& rows) {
    std::unordered_map<std::string, LocalizeInfo> texts;
    // Keys are stored trimmed and in lower case, so " Btn_OK " is kept under "btn_ok" and a lookup
    // must use the same form. A later row with an equal key replaces the earlier one.
    ForEachRow(rows, UntilNull,
               [&](const TableRow& row) { texts[Trim(ToLower(row.Text(0)))] = ReadTexts(row); });
    DB::Table().backup_locale = std::move(texts);
    DB::Table().load_language = SELECT_LANGUAGE::None;
}

void TableFiles::LoadTips(const Json& rows) {
    std::vector<LocalizeInfo> tips;
    ForEachRow(rows, UntilNull, [&](const TableRow& row) { tips.push_back(ReadTexts(row)); });
    DB::Table().backup_tips = std::move(tips);
    // As in LoadLocalize, new backup texts go together with a reset of the loaded language.
    DB::Table().load_language = SELECT_LANGUAGE::None;
}
