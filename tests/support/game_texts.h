#pragma once

#include "model/tables/proc_table.h"
#include "model/tables/table_files.h"
#include "platform/core/json.h"
#include "platform/io/app_paths.h"
#include "platform/io/files.h"

// Loads the game's real texts, for a test that skips the start-up.
inline void LoadGameTexts() {
    const auto archive = Files::List(AppPaths::contentFolder() / "host/tables/table").at(0);
    TableFiles::LoadLocalize(Json::Parse(AsText(ProcZip::LoadFile(archive, "LocalizeTable.json").value())));
}
