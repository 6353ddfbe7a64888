#pragma once

#include <filesystem>
#include <string_view>

// Fills DB::Table() with the game's own tables, texts, tips and slang, in English, as after a login. It needs
// no server, no data folder and no frame.
void LoadRealTables();

// Stores one table from JSON, by its name in the archive ("LevelTable.json") or the pack ("SlotBetTable").
void LoadTable(std::string_view name, std::string_view json);

// The archive that the build has packed.
std::filesystem::path RealTableArchive();
