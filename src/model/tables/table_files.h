#pragma once

#include <span>
#include <string_view>

class Json;

// A published table, and how it gets into DB::Table().
struct TableFile {
    std::string_view name;
    // Throws a Fault on a malformed table, and then stores nothing.
    void (*store)(const Json& json);
};

namespace TableFiles {

inline constexpr std::string_view kPack = "tables";

// What start-up loads: the entries of the table archive, and the text assets of the pack.
std::span<const TableFile> InArchive();
std::span<const TableFile> InPack();

// The shell needs these four assets of the pack sooner. Each is the `store` of its file.
void LoadLocalize(const Json& rows);         // "LocalizeTable", which the archive has too
void LoadTips(const Json& rows);             // "Tips"
void LoadSlang(const Json& records);         // "slang"
void LoadTipCondition(const Json& records);  // "TipShowCondition"

}  // namespace TableFiles
