/*
 * Turns parsed JSON tables into typed rows and installs them in the section that DB::Table()
 * returns. The array pairs each table name with a Store instantiation for one member of that
 * section; the member's type, listed or keyed, picks the Fill overload, which builds the whole
 * container through ReadRecord and only then sets it. Slang words and tip conditions end up in
 * other shapes, so each has its own loader.
 */
#include "framework/slang_filter.h"
#include "model/db/table.h"
#include "model/tables/table_files.h"
#include "platform/core/parse.h"

namespace {

// Many members are written "_name" in the files, and fill the field `name`. An empty amount stays 0.
Json WithPlainNames(const Json& record) {
    // Names are added to a copy, so the loop over the original is not disturbed and the "_name"
    // members stay for records such as TierTable that read them. {"_price": "5"} yields both
    // "_price" and "price", while {"_price": ""} yields no "price".
    Json result = record;
    for (const auto& [name, value] : record.members()) {
        if (name.starts_with('_') && value != Json("")) result.Set(name.substr(1), value);
    }
    return result;
}

template <class Row>
Ref<Row> ReadRecord(const Json& record) {
    return New<Row>(FromJson<Row>(WithPlainNames(record)));
}

template <class Row>
void Fill(ListedTable<Row>& table, const Json& records) {
    const auto rows = New<std::vector<Ref<Row>>>();
    for (const Json& record : records.items()) rows->push_back(ReadRecord<Row>(record));
    table.set_list(rows);
}

template <class Row>
void Fill(KeyedTable<Row>& table, const Json& records) {
    const auto rows = New<typename KeyedTable<Row>::Rows>();
    // The member name is the row's key, written as text: the record under "12" is filed under the
    // integer 12.
    for (const auto& [key, record] : records.members()) rows->Add(ParseInt(key), ReadRecord<Row>(record));
    table.set_value(rows);
}

// With the member as a template argument, each instantiation is an ordinary function of one
// signature, which a constexpr array can hold.
template <auto field>
void Store(const Json& records) {
    Fill(DB::Table().*field, records);
}

using T = TableSection;

constexpr TableFile kPackTablesFiles[] = {
    {"ClanMission", Store<&T::ClanMissionTable>},
    {"Clan", Store<&T::ClanTable>},
    {"ClanSymbol", Store<&T::ClanSymbol>},
    {"ClanRankReward", Store<&T::ClanRankRewardTable>},
    {"Emoticon", Store<&T::EmoticonTable>},
    {"TierTable", Store<&T::tierTable>},
    {"TierInfo", Store<&T::tierInfo>},
    {"FreeChipReward", Store<&T::freechipReward>},
    {"TournamentReward", Store<&T::TournamentReward>},
    {"Achievements_Table", Store<&T::dic_achieve>},
    {"SlotBetTable", Store<&T::slotBets>},
    {"SlotMainSymbolTable", Store<&T::slotMainSymbolInfo>},
    {"LevelMINBET_Up", Store<&T::levelMINBETUp>},
    {"OfferTable", Store<&T::offerInfoTable>},
    {"OfferMinMaxTable", Store<&T::offerMinMaxTable>},
    {"OfferVirtualChips", Store<&T::offerVirtualChipsTable>},
    {"OfferInAppItem", Store<&T::offerInAppItemTable>},
    {"SpecialOfferTable", Store<&T::specialOfferInfoTable>},
    {"SpecialOfferVirtualChips", Store<&T::specialOfferVirtualChipsTable>},
    {"SpecialOfferInAppItem", Store<&T::specialOfferInAppItemTable>},
    {"FriendGiftShop", Store<&T::friendGiftShopTable>},
    {"StarFriendGiftShop", Store<&T::starFriendGiftShopTable>},
    {"PopupReopenTimeTable", Store<&T::popupReopenTimeTable>},
    {"SratFriend_buy", Store<&T::starFriendBuyTable>},
    {"LevelItemBuy", Store<&T::levelItemBuy>},
    {"Football_BonusGame", Store<&T::footballBonusGameTable>},
    {"GoldBonus_ScatterBucks", Store<&T::GoldBonusScatterBucksTable>},
    {"ZoDazuvUzor_BonusGame", Store<&T::ReZidodeVuzeBonusMultiply>},
    {"SlotRoomRules", Store<&T::slotRoomRules>},
    {"SlotPayWindow", Store<&T::slotPayWindows>},
};

}  // namespace

std::span<const TableFile> TableFiles::InPack() {
    return kPackTablesFiles;
}

void TableFiles::LoadSlang(const Json& records) {
    // These records are read without the underscore step, and the words are added to the existing
    // filter rather than replacing it.
    for (const Slang& slang : FromJson<std::vector<Slang>>(records))
        DB::slangfilter().AddSlang(slang.SlangWord());
}

void TableFiles::LoadTipCondition(const Json& records) {
    using ByGame = OrderedMap<int, Ref<TipShowCondition>>;
    const auto byType = New<KeyedTable<ByGame>::Rows>();
    for (const Json& record : records.items()) {
        const auto condition = ReadRecord<TipShowCondition>(record);
        // TryAdd keeps a map that is already there, so records of type 3 for games 7 and 9 share
        // one inner map.
        byType->TryAdd(condition->gametype, New<ByGame>());
        byType->at(condition->gametype)->Add(condition->gameid, condition);
    }
    DB::Table().TipCondition.set_value(byType);
}
