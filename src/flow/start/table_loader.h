#pragma once

#include <string>
#include <string_view>

#include "platform/core/action.h"
#include "platform/core/routine.h"

// The two steps of start-up that bring the published tables into DB::Table().
class TableLoader {
public:
    // The stored setting that names the archive on this device. It is absent until one has been saved.
    static constexpr const char* kArchiveSetting = "GameTable";

    // Whether the machines that are not live yet are listed in updateButtonInfos. Start-up sets it when the
    // player puts off an update; loading sets it in a build without a version check.
    static inline bool isSelectUpdate = false;

    // Fetches the archive if the published one has another name, and patches the pack "tables". What cannot
    // be fetched stays as it is on the device.
    static Routine Patching();

    // `onDone` hears whether every table loaded. If not, the reload pop-up is up, and the next start fetches
    // the archive again.
    static Routine LoadTables(Action<bool> onDone);

    // The loading alone, which needs no scene.
    static Routine LoadTablesInternal(Action<bool> onDone);

    // The archive that the published version file names; empty when it names none.
    static std::string ArchiveNameIn(std::string_view versionFile);
};
