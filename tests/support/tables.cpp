/*
 * Reads the game's tables from two zip archives in the content folder and passes each parsed entry
 * to the store function that its TableFile carries. LoadTable searches the same two lists, so a
 * test can replace one table with JSON of its own.
 */
#include "support/tables.h"

#include "model/db/table.h"
#include "model/tables/table_files.h"
#include "platform/io/app_paths.h"
#include "platform/io/zip_archive.h"

std::filesystem::path RealTableArchive() {
    const std::filesystem::path folder = AppPaths::contentFolder() / "host/tables";
    return folder / "table" / Json::Parse(Files::ReadText(folder / "version.json")).at(0).AsString();
}

void LoadRealTables() {
    const auto archive = ZipArchive::Open(RealTableArchive());
    for (const TableFile& file : TableFiles::InArchive())
        file.store(Json::Parse(archive.ReadText(file.name)));

    const auto pack = ZipArchive::Open(AppPaths::contentFolder() / "host/packs/Linux" / TableFiles::kPack);
    // Entries of the pack are listed without an extension, so it is added here; names in the
    // archive already carry theirs.
    const auto asset = [&](std::string_view name) {
        return Json::Parse(pack.ReadText(std::string(name) + ".json"));
    };
    for (const TableFile& file : TableFiles::InPack()) file.store(asset(file.name));
    TableFiles::LoadTips(asset("Tips"));
    TableFiles::LoadSlang(asset("slang"));
    TableFiles::LoadTipCondition(asset("TipShowCondition"));

    // Comes last, when the tables are stored.
    DB::Table().BuildGameLockTable();
    GameConfig::instance().selectLanguage = SELECT_LANGUAGE::ENGLISH;
}

void LoadTable(std::string_view name, std::string_view json) {
    for (const auto files : {TableFiles::InArchive(), TableFiles::InPack()}) {
        for (const TableFile& file : files) {
            if (file.name == name) return file.store(Json::Parse(json));
        }
    }
    // A misspelt name fails the test here.
    throw std::invalid_argument("There is no table " + std::string(name));
}
