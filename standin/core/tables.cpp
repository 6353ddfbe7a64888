/*
 * Turns a hosted table into one JSON array of records, ready to be mapped onto an area's row type.
 * ReadRecords drives the steps: the table's entry is found in one of two zips, its layout is
 * brought into a plain list of objects, and the declared columns are checked against that list.
 * Problems leave as exceptions, a FileError for an absent file and a Fault for an absent table or
 * column.
 */
#include "standin/core/tables.h"

#include "platform/io/zip_archive.h"

namespace standin {
namespace {

std::string Require(const HostedFiles& files, const std::string& name) {
    if (auto content = files.Read(name)) return *content;
    throw FileError(files.folder / name, "not found");
}

Json ReadTable(const HostedFiles& files, std::string_view table) {
    const std::string archive = Json::Parse(Require(files, "tables/version.json")).at(0).AsString();
    const std::string entry = fmt::format("{}.json", table);
    // The archive that the version file names wins; the pack is read only when that archive lacks
    // the entry. An archive file that is itself absent throws in Require before the pack gets its
    // turn.
    for (const std::string& name : {"tables/table/" + archive, std::string("packs/Linux/tables")}) {
        const ZipArchive zip = ZipArchive::FromBytes(ToBytes(Require(files, name)), name);
        if (zip.Contains(entry)) return Json::Parse(zip.ReadText(entry), entry);
    }
    throw Fault(fmt::format("There is no table {}", table));
}

// Cells beyond the named columns join the last one in an array.
Json ToRecord(const Json& columns, const Json& cells) {
    Json record = Json::Object();
    for (int i = 0; i < columns.size(); ++i) record.Set(columns[i].AsString(), cells[i]);
    // With columns [a, b] and cells [1, 2, 3], the loop has set b to 2, and this replaces it with
    // [2, 3].
    if (const int last = columns.size() - 1; cells.size() > columns.size())
        record.Set(columns[last].AsString(),
                   Json::Array({cells.items().begin() + last, cells.items().end()}));
    return record;
}

// Three layouts are told apart: an object of records, whose names are kept as "key"; rows of cells
// under a first row of column names; and an array that already holds records.
Json::Items ToRecords(const Json& table) {
    Json::Items records;
    if (table.isObject()) {
        for (const auto& [key, record] : table.members()) records.push_back(Json(record).Set("key", key));
    } else if (table[0].isArray()) {
        for (int row = 1; row < table.size(); ++row) records.push_back(ToRecord(table[0], table[row]));
    } else {
        records = table.items();
    }
    return records;
}

}  // namespace

Json Tables::ReadRecords(std::string_view table, std::string_view columns) const {
    const Json::Items records = ToRecords(ReadTable(files_, table));
    // NextName takes one name off the front of `columns` each time, which ends the loop. One
    // record with the column is enough, so single records may leave it out. A table without
    // records passes unchecked.
    while (!records.empty() && !columns.empty()) {
        const std::string column = JsonMapping::NextName(columns);
        if (std::ranges::none_of(records,
                                 [&](const Json& record) { return record.FindIgnoringCase(column); }))
            throw Fault(fmt::format("The table {} has no column {}", table, column));
    }
    return Json::Array(records);
}

}  // namespace standin
