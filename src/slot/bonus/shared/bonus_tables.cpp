/*
 * Reads a bonus table by name from the content pack and turns its JSON rows into plain vectors.
 * The overloads without a Json argument load the table and pass it to their namesakes, which do
 * the reading and touch no pack.
 */
#include "slot/bonus/shared/bonus_tables.h"

#include "flow/content/content_pack_manager.h"
#include "model/tables/table_files.h"
#include "platform/assets/text_asset.h"
#include "platform/core/json.h"

namespace BonusTables {
namespace {

Json Load(std::string_view table) {
    const auto asset = ContentPackManager::LoadAsset<TextAsset>(TableFiles::kPack, table);
    // A table that can't be loaded becomes an empty array, which every reader below turns into an
    // empty vector.
    return asset ? Json::Parse(asset->text, table) : Json::Array();
}

std::vector<Prize> Prizes(const Json& rows, std::string_view key, std::string_view place) {
    std::vector<Prize> prizes;
    for (const Json& row : rows.items()) {
        const Json* at = row.Find(place);
        // A place of -1 marks a row without that field; the key and the value have no such
        // fallback.
        prizes.push_back({row.at(key).AsInt(), at ? at->AsInt() : -1, row.at("value").AsInt()});
    }
    return prizes;
}

}  // namespace

std::vector<int> WheelValues(std::string_view wheel) {
    return WheelValues(Load("BonusWheelValues"), wheel);
}

std::vector<Prize> WheelJackpots() {
    return WheelJackpots(Load("BonusWheelJackpots"));
}

std::vector<Prize> StarJackpots() {
    return StarJackpots(Load("BonusStarJackpots"));
}

std::vector<int> WheelValues(const Json& table, std::string_view wheel) {
    const Json* row = table.isObject() ? table.Find(wheel) : nullptr;
    std::vector<int> values;
    if (row) {
        for (const Json& value : row->at("values").items()) values.push_back(value.AsInt());
    }
    return values;
}

std::vector<Prize> WheelJackpots(const Json& table) {
    return Prizes(table, "segment", "");
}

std::vector<Prize> StarJackpots(const Json& table) {
    return Prizes(table, "type", "box");
}

}  // namespace BonusTables
