/*
 * Compiles table files, and the texts beside them, into JSON for the pack and the archive and into
 * values for art sheets. A file is a run of sections, each with a title line, a line of column
 * names and then rows; a section whose title was met before adds to the same table, even from
 * another file. Rows are checked and turned into JSON text as they are read, so building the
 * output only joins strings. Tables are held by their lower-case names, which also sets the order
 * of the output.
 */
#include "packer/tables/tables.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "packer/art/parameters.h"
#include "packer/core/strings.h"
#include "packer/tables/cells.h"
#include "packer/tables/texts.h"

namespace packer {
namespace {

constexpr std::string_view kLocalizeTable = "LocalizeTable";

// Rows is an array of arrays headed by the column names, and HeadlessRows the same without that
// heading. List is an array of objects, Map an object of objects keyed by the first cell, and
// Groups nests one level deeper, keyed by the first two.
enum class Shape { Rows, HeadlessRows, List, Map, Groups };

struct Column {
    std::string name;
    bool isText = false;
    bool takesRest = false;

    bool operator==(const Column&) const = default;
};

// The three destinations are independent of each other: a table marked only "art" still goes into
// the archive, and "pack" alone is what takes it out.
struct Layout {
    Shape shape = Shape::Rows;
    bool inPack = false;
    bool inArchive = true;
    bool forArt = false;
    std::vector<Column> columns;

    // Lets OpenSection compare a repeated section with the first one; a new option or column mark
    // takes part by being a field.
    bool operator==(const Layout&) const = default;
};

Column ParseColumn(std::string_view word) {
    // Shortens `word` as it matches, so the order of the calls below is the order of the marks
    // from the end: "tags:text..." is a text column named "tags" that takes the rest.
    auto strip = [&](std::string_view mark) {
        if (!word.ends_with(mark)) return false;
        word.remove_suffix(mark.size());
        return true;
    };
    bool takesRest = strip("...");
    bool isText = strip(":text");
    return {std::string(word), isText, takesRest};
}

// `options` is what follows "[Name]".
Layout ParseLayout(Origin origin, std::string_view options, const SourceLine& header) {
    static const std::map<std::string, Shape> kShapes = {{"headless", Shape::HeadlessRows},
                                                         {"list", Shape::List},
                                                         {"map", Shape::Map},
                                                         {"groups", Shape::Groups}};
    Layout layout;
    for (const std::string& option : Split(options.substr(0, options.find('#')))) {
        if (option == "pack" || option == "both") {
            layout.inPack = true;
            layout.inArchive = option == "both";
        } else if (option == "art") {
            layout.forArt = true;
        } else if (kShapes.contains(option)) {
            layout.shape = kShapes.at(option);
        } else {
            origin.Fail(fmt::format("\"{}\" is none of pack, both, art, list, map and headless", option));
        }
    }
    for (std::string_view word : SplitCells(header)) {
        // Looks at the column before the one being added, so the last column itself may take the
        // rest.
        if (!layout.columns.empty() && layout.columns.back().takesRest)
            header.origin.Fail("only the last column can end in \"...\"");
        layout.columns.push_back(ParseColumn(word));
        // ParseColumn has already removed ":text", so a colon still in the name means some other
        // type, as in "score:int".
        if (layout.columns.back().name.find(':') != std::string::npos)
            header.origin.Fail(fmt::format("{}: the only column type is \":text\"", word));
    }
    return layout;
}

// Digits and dots alone are not enough: "1..5" is a range, while "1.5" is an ordinary number.
bool IsRange(std::string_view word) {
    return word.find("..") != word.npos && word.find_first_not_of("0123456789.") == word.npos;
}

// One table, gathered from all its sections. The shape decides which container a row goes to, and
// ToJson reads the same one back; art values are kept apart, in addition to the shape.
class Table {
public:
    Table(Origin origin, std::string name, Layout layout)
        : origin(origin), name(std::move(name)), layout(std::move(layout)) {
        // In this body a bare `layout` is the parameter, which has been moved from, so the member
        // is reached through `this`.
        if (this->layout.shape != Shape::Rows) return;
        Json header = Json::array();
        for (const Column& column : this->layout.columns) header.push_back(column.name);
        // The heading is simply the first item, so a table without rows still lists its columns.
        items_.push_back(header.dump());
    }

    // A line that begins with a range stands for a row for each of its numbers.
    void AddRows(const SourceLine& line) {
        std::string_view first = line.text.substr(0, line.text.find_first_of(" \t"));
        // AddRow takes the generated lines directly, so they are not tested for a range again.
        if (!IsRange(first)) return AddRow(line);
        for (const Parameters& round : Parameters(line.origin).Repeat(first))
            AddRow({line.origin, round.Required("i") + round.Expand(line.text.substr(first.size()))});
    }

    std::string ToJson() const {
        if (layout.shape == Shape::Groups) {
            std::vector<std::string> groups;
            for (const auto& [key, members] : groups_)
                groups.push_back(fmt::format("{}:{{{}}}", Json(key).dump(), fmt::join(members, ",\n")));
            return fmt::format("{{{}}}", fmt::join(groups, ",\n"));
        }
        std::string_view brackets = layout.shape == Shape::Map ? "{}" : "[]";
        // The items are JSON already, so they are joined as they stand, one to a line. Without
        // any, the result is a bare "[]" or "{}".
        return fmt::format("{}{}{}", brackets[0], fmt::join(items_, ",\n"), brackets[1]);
    }

    // Each row as a value of art sheets: "<table>_<first cell>" holds the other cells, between spaces.
    std::string ArtValues() const {
        pugi::xml_document document;
        pugi::xml_node values = document.append_child("shapes").append_child("values");
        // The map gives the attributes in the order of their keys, not of the rows.
        for (const auto& [key, cells] : artValues_)
            values.append_attribute(fmt::format("{}_{}", name, key).c_str()) = cells.c_str();
        std::ostringstream text;
        document.save(text, "  ");
        return std::move(text).str();
    }

    const Origin origin;
    const std::string name;
    const Layout layout;

private:
    void AddRow(const SourceLine& line) {
        Json cells = ParseRow(line);
        if (layout.forArt) AddArtValue(line, cells);
        if (layout.shape == Shape::List) {
            items_.push_back(ToRecord(cells).dump());
        } else if (layout.shape == Shape::Map) {
            // Keys are compared as text, so the number 7 and the string "7" are the same key, and
            // a "-" in the first cell gives the key "null".
            std::string key = cells.at(0).is_string() ? cells[0].get<std::string>() : cells[0].dump();
            // The keys last as long as the table, so a duplicate is caught even if the two rows
            // come from different files.
            if (!keys_.insert(key).second)
                line.origin.Fail(fmt::format("{} already has the key {}", name, key));
            items_.push_back(Json(key).dump() + ":" + ToRecord(cells).dump());
        } else if (layout.shape == Shape::Groups) {
            AddToGroup(line, cells);
        } else {
            items_.push_back(cells.dump());
        }
    }

    Json ParseRow(const SourceLine& line) const {
        std::vector<std::string_view> words = SplitCells(line);
        size_t count = layout.columns.size();
        // A last column that takes the rest may also take nothing: with the columns a, b and c...
        // a row needs at least 2 cells, and c is then an empty array.
        if (layout.columns.back().takesRest ? words.size() + 1 < count : words.size() != count)
            line.origin.Fail(
                fmt::format("{} has {} columns, but this row has {} cells", name, count, words.size()));
        Json cells = Json::array();
        for (size_t i = 0; i < words.size(); ++i) {
            // "=" repeats the cell to its left. The word itself is replaced, before parsing, so "5
            // = =" gives three fives, and each is read by the type of its own column. In the first
            // cell there is nothing to repeat, and "=" stays as it is.
            if (i > 0 && words[i] == "=") words[i] = words[i - 1];
            // Cells beyond the last column share its type.
            cells.push_back(ParseCell(line.origin, words[i], layout.columns[std::min(i, count - 1)].isText));
        }
        return cells;
    }

    // Null cells are left out of the record, so a reader sees a missing field instead of a null;
    // those gathered by a last column stay, to keep their positions. A column named "@key" is left
    // out as well, for tables whose key should not be repeated inside the record. ParseRow has
    // checked the count, so the cells indexed here exist.
    Json ToRecord(const Json& cells) const {
        Json record = Json::object();
        for (size_t i = 0; i < layout.columns.size(); ++i) {
            const Column& column = layout.columns[i];
            if (column.takesRest)
                record[column.name] = Json::array_t(cells.begin() + i, cells.end());
            else if (column.name != "@key" && !cells[i].is_null())
                record[column.name] = cells[i];
        }
        return record;
    }

    // The first cell names the group, the second the record within it; the groups keep the order met.
    void AddToGroup(const SourceLine& line, const Json& cells) {
        const auto keyOf = [](const Json& cell) {
            return cell.is_string() ? cell.get<std::string>() : cell.dump();
        };
        // A last column that takes the rest could let a row through with one cell, and the key is
        // read from the second.
        if (cells.size() < 2) line.origin.Fail(fmt::format("{} needs a group and a key in each row", name));
        const std::string group = keyOf(cells[0]), key = keyOf(cells[1]);
        // The line break keeps the pairs "a", "bc" and "ab", "c" apart. The same key may occur in
        // different groups.
        if (!keys_.insert(group + "\n" + key).second)
            line.origin.Fail(fmt::format("{} already has the key {} in {}", name, key, group));
        // A linear search through a vector, because a map would sort the groups.
        auto found = std::ranges::find(groups_, group, &Group::first);
        if (found == groups_.end()) found = groups_.insert(groups_.end(), {group, {}});
        found->second.push_back(Json(key).dump() + ":" + ToRecord(cells).dump());
    }

    // The first cells must differ here whatever the shape, since each names a value. In a table
    // Level the row "12 red 3" gives Level_12 the value "red 3".
    void AddArtValue(const SourceLine& line, const Json& cells) {
        std::string key = cells.at(0).is_string() ? cells[0].get<std::string>() : cells[0].dump();
        std::vector<std::string> rest;
        for (size_t i = 1; i < cells.size(); ++i)
            rest.push_back(cells[i].is_string() ? cells[i].get<std::string>() : cells[i].dump());
        if (!artValues_.try_emplace(key, fmt::format("{}", fmt::join(rest, " "))).second)
            line.origin.Fail(fmt::format("{} already has the key {}", name, key));
    }

    using Group = std::pair<std::string, std::vector<std::string>>;

    std::vector<std::string> items_;
    std::vector<Group> groups_;
    // For a map these are its keys, for groups the group and key joined by a line break; other
    // shapes leave it empty.
    std::set<std::string> keys_;
    std::map<std::string, std::string> artValues_;
};

using TablesByName = std::map<std::string, Table>;

Table& OpenSection(const SourceLine& title, const SourceLine& header, TablesByName& tables) {
    size_t close = title.text.find(']');
    // Without a closing bracket `close` is npos and this takes the rest of the line; the test
    // below then rejects it.
    std::string name(title.text.substr(1, close - 1));
    if (close == title.text.npos || name.empty() || name.find('/') != name.npos)
        title.origin.Fail("a table begins with its name, as in [LevelTable]");
    // CompileTables adds a table of this name itself, and one from the folder would collide with
    // it.
    if (Lower(name) == Lower(kLocalizeTable)) title.origin.Fail("this table is made from the folder texts");

    Layout layout = ParseLayout(title.origin, title.text.substr(close + 1), header);
    // An existing table is left as it is, so the first section settles the spelling of the name
    // and the origin shown in errors. References into a std::map stay valid as others are added,
    // which the caller's pointer relies on.
    Table& table = tables.try_emplace(Lower(name), title.origin, name, layout).first->second;
    if (table.layout != layout)
        title.origin.Fail(
            fmt::format("{} has other options or columns at {}", name, table.origin.ToString()));
    return table;
}

void ReadTableFile(const SourceFile& file, TablesByName& tables) {
    if (!file.name.ends_with(".table")) Origin{&file}.Fail("only .table files belong in this folder");
    RequireUtf8(file);
    std::vector<SourceLine> lines = ContentLines(file);
    // Starts empty for each file, so a file cannot go on with the last table of the one before
    // without a title.
    Table* table = nullptr;
    for (auto line = lines.begin(); line != lines.end(); ++line) {
        if (line->text.starts_with('[')) {
            // Steps on to the column names, and the loop's own increment then passes over them. A
            // second title right here means that the first has no columns.
            const SourceLine& title = *line++;
            if (line == lines.end() || line->text.starts_with('['))
                title.origin.Fail("the column names are missing");
            table = &OpenSection(title, *line, tables);
        } else if (table) {
            table->AddRows(*line);
        } else {
            line->origin.Fail("a table begins with its name, as in [LevelTable]");
        }
    }
}

}  // namespace

Tables CompileTables(const std::vector<SourceFile>& tableFiles, const std::vector<SourceFile>& textFiles) {
    TablesByName tables;
    // Rows are added in the order of the files, which therefore shows in the output.
    for (const SourceFile& file : tableFiles) ReadTableFile(file, tables);

    Tables result;
    for (const auto& [key, table] : tables) {
        if (table.layout.inPack) result.packAssets.push_back({table.origin, table.name, table.ToJson()});
        if (table.layout.inArchive) result.archive[table.name + ".json"] = table.ToJson();
        if (table.layout.forArt) result.artValues.push_back({table.origin, table.name, table.ArtValues()});
    }

    // The shell reads the texts from the pack until an archive has been downloaded.
    std::string texts = CompileTexts(textFiles);
    // Copied here first, because the next line moves the string away.
    result.archive[fmt::format("{}.json", kLocalizeTable)] = texts;
    result.packAssets.push_back({{}, std::string(kLocalizeTable), std::move(texts)});
    return result;
}

}  // namespace packer
