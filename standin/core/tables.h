#pragma once

#include <algorithm>
#include <vector>

#include "platform/core/json_record.h"
#include "standin/core/hosted_files.h"
#include "standin/core/state_bag.h"

namespace standin {

// The tables that the content host serves, from the archive or the pack alike. An area declares the columns
// that it needs, by their names in content/tables:
//
//     struct LevelRow {
//         static constexpr std::string_view kTable = "LevelTable";
//         int level = 0;
//         int64_t endExp = 0;
//         JSON_FIELDS(level, endExp)
//     };
class Tables {
public:
    explicit Tables(std::filesystem::path hostFolder) : files_{std::move(hostFolder)} {}

    // A table or a column that does not exist throws a Fault.
    template <JsonRecord Row>
    const std::vector<Row>& Rows() {
        return rows_.Get<Loaded<Row>>(*this).rows;
    }

    // The first such row, or null.
    template <JsonRecord Row>
    const Row* Find(const auto& matches) {
        const std::vector<Row>& rows = Rows<Row>();
        const auto found = std::ranges::find_if(rows, matches);
        return found == rows.end() ? nullptr : &*found;
    }

private:
    template <class Row>
    struct Loaded {
        explicit Loaded(Tables& tables)
            : rows(FromJson<std::vector<Row>>(tables.ReadRecords(Row::kTable, Row::JsonNames()))) {}
        std::vector<Row> rows;
    };

    Json ReadRecords(std::string_view table, std::string_view columns) const;

    HostedFiles files_;
    StateBag rows_;
};

}  // namespace standin
