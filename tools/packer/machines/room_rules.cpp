/*
 * Checks the room, display and bonusGame nodes of a machine and writes them as cells of the
 * SlotRoomRules table. Two static lists drive it, kRules and kArtRules: CheckAttributes refuses an
 * attribute that neither names, and Cell and ArtCell turn one rule into one cell. ReadRoomRules
 * gathers the cells of a machine, and RoomRulesTable puts such rows under a header. Both walk the
 * lists in the same order, which is what keeps a cell under its column. AwaitedRoomRules does the
 * same for a list of machines given by id.
 */
#include "packer/machines/room_rules.h"

#include <algorithm>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "packer/core/strings.h"

namespace packer::machines {
namespace {

// A choice of words, a number from `min` to `max`, or else a flag. The game's record (`SlotRoomRules`) has a
// field for each column, with the default that a machine gets when it leaves the attribute out.
struct Rule {
    // The column has a name of its own because the sections share one table: machine in bonusGame
    // becomes bonusMachine, which says where it came from.
    const char* section;
    const char* attribute;
    const char* column;
    std::vector<std::string_view> words = {};
    double min = 0;
    double max = 0;
    // Matters only for numbers. With false a fraction is allowed, as for the rules in seconds.
    bool isWhole = true;

    // With no words and no range, as for goldWild, the rule is a flag. A range of 0 to 1, as for
    // firstLineRow, still makes a number, so it takes 0 or 1 and not true or false.
    bool isNumber() const { return words.empty() && max > min; }
};

// The order here is the order of the columns. A new rule needs only a line in this list, since the
// check, the cell and the header are all made from it.
const Rule kRules[] = {
    {"room", "teaser", "teaser", {"none", "tension", "sleigh"}},
    {"room", "freeSpinScatters", "freeSpinScatters", {}, 1, 15},
    {"room", "bucksToPay", "bucksToPay", {}, 1, 15},
    {"room", "bucksSeconds", "bucksSeconds", {}, 0.1, 10, false},
    {"room", "expansionSeconds", "expansionSeconds", {}, 0.1, 5, false},
    {"room", "banner", "banner", {"none", "bucks", "jackpot"}},
    {"room", "freeSpinArt", "freeSpinArt", {"plain", "eastern", "gold"}},
    {"room", "endlessFreeSpins", "endlessFreeSpins"},
    {"room", "goldWild", "goldWild"},
    {"room", "lineHitSound", "lineHitSound"},
    {"room", "ownLayers", "ownLayers"},
    {"room", "choiceInMultipliers", "choiceInMultipliers"},
    {"display", "cellWidth", "cellWidth", {}, 16, 512, false},
    {"display", "cellHeight", "cellHeight", {}, 16, 512, false},
    {"display", "cellSpacing", "cellSpacing", {}, 16, 512, false},
    {"display", "scatterTension", "scatterTension", {}, 0, 5},
    {"display", "firstLineRow", "firstLineRow", {}, 0, 1},
    {"display", "lineViews", "lineViews"},
    {"display", "boxesBesideLines", "boxesBesideLines"},
    {"display", "lineSeconds", "lineSeconds", {}, 0.1, 10, false},
    {"display", "boxSeconds", "boxSeconds", {}, 0.1, 10, false},
    {"display", "bucksCounted", "bucksCounted", {}, 0, 15},
    {"display", "allWinBanner", "allWinBanner"},
    {"display", "freeSpinBanner", "freeSpinBanner"},
    {"display", "ownSymbolChangeNotice", "ownSymbolChangeNotice"},
    {"bonusGame", "machine", "bonusMachine", {"hidden", "shown", "late", "alone"}},
    {"bonusGame", "fadeIn", "bonusFadeIn"},
    {"bonusGame", "banners", "bonusBanners"},
    {"bonusGame", "result", "bonusResult", {"window", "none", "tension"}},
    {"bonusGame", "paysEveryEntry", "bonusPaysEveryEntry"},
    {"bonusGame", "multipliers", "bonusMultipliers"},
    {"bonusGame", "divisor", "bonusDivisor", {}, 1, 1'000'000},
    {"bonusGame", "freeSpinType", "bonusFreeSpinType", {}, 1, 255},
};

// What the machine's own art and standing ask of the game: the frames of its symbols, the symbols themselves,
// a sound, and the flags that go with them. Their cells are words or JSON lists.
enum class Form {
    Frames,   // names of child nodes; "a|b" is a, or b where the symbol has no a
    Symbols,  // the machine's symbols by name, written as their keys; "none" is an empty list
    Name,     // one word of `words`, or any one word without them
    Flag,     // true or false
};

// Only the form Name looks at the words. A flag brings its own two, and the other forms are lists
// of free names.
struct ArtRule {
    const char* section;
    const char* attribute;
    const char* column;
    Form form;
    std::vector<std::string_view> words = {};
};

// These columns come after those of kRules, in the header as in the rows.
const ArtRule kArtRules[] = {
    {"room", "social", "social", Form::Flag},
    {"display", "symbolAnimators", "symbolAnimators", Form::Flag},
    {"display", "symbolFrames", "symbolFrames", Form::Frames},
    {"display", "partFrames", "partFrames", Form::Frames},
    {"display", "longSymbolOrder", "longSymbolOrder", Form::Flag},
    {"display", "landingDepths", "landingDepths", Form::Flag},
    {"display", "bucksShow", "bucksShow", Form::Symbols},
    {"display", "bucksAnimation", "bucksAnimation", Form::Name, {"PAYLINE", "DIVIDEND"}},
    {"display", "bucksSound", "bucksSound", Form::Name},
};

bool IsOf(pugi::xml_node section, pugi::xml_attribute attribute, const char* ruleSection,
          const char* ruleAttribute) {
    // The names are C strings, so the string_view makes this compare their text and not their
    // addresses.
    return section.name() == std::string_view(ruleSection) &&
           attribute.name() == std::string_view(ruleAttribute);
}

// An attribute counts only within its own section: cellWidth is known in display and fails in
// room. Without this check a misspelt attribute would go unnoticed, because the cells are looked
// up by rule and would just show a dash.
void CheckAttributes(const XmlFile& xml, pugi::xml_node section) {
    for (pugi::xml_attribute attribute : section.attributes()) {
        // The parameter is generic because the lambda runs over both lists, whose element types
        // differ.
        auto isIt = [&](const auto& rule) { return IsOf(section, attribute, rule.section, rule.attribute); };
        if (std::ranges::none_of(kRules, isIt) && std::ranges::none_of(kArtRules, isIt))
            xml.Fail(section, fmt::format("<{}> has no attribute `{}`", section.name(), attribute.name()));
    }
}

// Keys count from 1 in the order of the symbols. None, 0.
int KeyOf(pugi::xml_node machine, std::string_view name) {
    int key = 0;
    for (pugi::xml_node symbol : machine.children("symbol")) {
        ++key;
        if (symbol.attribute("name").value() == name) return key;
    }
    return 0;
}

// A missing section gives a null node and so a null attribute, which ends in the same dash as a
// missing attribute.
std::string ArtCell(const XmlFile& xml, pugi::xml_node machine, const ArtRule& rule) {
    const pugi::xml_node section = machine.child(rule.section);
    const pugi::xml_attribute attribute = section.attribute(rule.attribute);
    if (!attribute) return "-";
    const std::vector<std::string> names = Split(attribute.value());
    const auto fail = [&](std::string_view why) {
        xml.Fail(section, fmt::format("`{}` {}", rule.attribute, why));
    };
    switch (rule.form) {
        case Form::Frames: {
            if (names.empty()) fail("names at least one frame");
            // A bar needs a name before and after it: "a|b" passes, "|b" and "a|" fail.
            for (const std::string& name : names)
                if (name.front() == '|' || name.back() == '|') fail("has a name on each side of a |");
            return nlohmann::json(names).dump();
        }
        case Form::Symbols: {
            // An empty list is a choice of its own and differs from the dash, which keeps the
            // default. An attribute without any name is refused below, so that none has to be said
            // outright.
            if (names == std::vector<std::string>{"none"}) return "[]";
            std::vector<int> keys;
            for (const std::string& name : names) {
                // Looks among the symbol children of this machine. Machines read by
                // AwaitedRoomRules may not have such children, so there only none gets through.
                const int key = KeyOf(machine, name);
                if (key == 0) fail(fmt::format("names {}, which is no symbol of the machine", name));
                keys.push_back(key);
            }
            if (keys.empty()) fail("names symbols of the machine, or none");
            return nlohmann::json(keys).dump();
        }
        case Form::Flag:
        case Form::Name: {
            const std::vector<std::string_view> words =
                rule.form == Form::Flag ? std::vector<std::string_view>{"true", "false"} : rule.words;
            // Must come before front(), which needs an element. It also keeps the row in step, as
            // a second word would push the later cells out of their columns.
            if (names.size() != 1) fail("is one word");
            if (!words.empty() && std::ranges::find(words, names.front()) == words.end())
                fail(fmt::format("is one of {}", fmt::join(words, ", ")));
            return names.front();
        }
    }
    // Each form returns inside the switch, so this is reached only by a value outside the enum.
    return "-";
}

std::string Cell(const XmlFile& xml, pugi::xml_node section, const Rule& rule) {
    const pugi::xml_attribute attribute = section.attribute(rule.attribute);
    if (!attribute) return "-";
    const std::string value = attribute.value();
    if (rule.isNumber()) {
        const double number = xml.Number(section, rule.attribute, 0, rule.min, rule.max);
        // With bucksToPay="2.5" the conversion gives 2, which differs from 2.5, and the rule
        // fails. The cell keeps the text as it was written and not the parsed number.
        if (rule.isWhole && number != double(int64_t(number)))
            xml.Fail(section, fmt::format("`{}` is a whole number", rule.attribute));
        return value;
    }
    const std::vector<std::string_view> words =
        rule.words.empty() ? std::vector<std::string_view>{"true", "false"} : rule.words;
    if (std::ranges::find(words, value) == words.end())
        xml.Fail(section, fmt::format("`{}` is one of {}", rule.attribute, fmt::join(words, ", ")));
    return value;
}

}  // namespace

// First refuses unknown attributes and repeated sections, then makes one cell per rule, whether or
// not the section is there. The result is therefore as long as the two lists together.
std::vector<std::string> ReadRoomRules(const XmlFile& xml, pugi::xml_node machine) {
    for (const char* section : {"room", "display", "bonusGame"}) {
        if (pugi::xml_node node = machine.child(section)) {
            CheckAttributes(xml, node);
            if (node.next_sibling(section)) xml.Fail(node, fmt::format("a machine has one <{}>", section));
        }
    }
    std::vector<std::string> cells;
    for (const Rule& rule : kRules) cells.push_back(Cell(xml, machine.child(rule.section), rule));
    for (const ArtRule& rule : kArtRules) cells.push_back(ArtCell(xml, machine, rule));
    return cells;
}

// Expects cells in the order of ReadRoomRules. For machine 7 with teaser none, freeSpinScatters 3
// and no bucksToPay the row starts "7 none 3 -". Without rows only the title and the header are
// written.
std::string RoomRulesTable(const std::vector<std::pair<int, std::vector<std::string>>>& rows) {
    std::vector<std::string_view> columns;
    for (const Rule& rule : kRules) columns.push_back(rule.column);
    for (const ArtRule& rule : kArtRules) columns.push_back(rule.column);
    std::string text = fmt::format("[SlotRoomRules] pack map\ngameID {}\n", fmt::join(columns, " "));
    for (const auto& [id, cells] : rows) text += fmt::format("{} {}\n", id, fmt::join(cells, " "));
    return text;
}

std::string AwaitedRoomRules(const SourceFile& source, const std::vector<int>& described) {
    const XmlFile xml(source, "rules");
    std::vector<std::pair<int, std::vector<std::string>>> rows;
    for (pugi::xml_node machine : xml.root().children()) {
        if (machine.name() != std::string_view("machine")) xml.Fail(machine, "only <machine> belongs here");
        xml.AllowOnly(machine, {"id"});
        // Asked for separately because Number below gets 0 as its fallback, which is no machine's
        // number.
        xml.Required(machine, "id");
        const int id = int(xml.Number(machine, "id", 0, 1, 255));
        if (std::ranges::count(described, id) > 0)
            xml.Fail(machine, fmt::format("machine {} has a description: move these rules into it", id));
        // Has to be checked here, since ReadRoomRules looks up the three sections by name and
        // would pass over any other node.
        for (pugi::xml_node child : machine.children())
            if (!std::set<std::string_view>{"room", "display", "bonusGame"}.contains(child.name()))
                xml.Fail(child, "a machine here has only <room>, <display> and <bonusGame>");
        rows.emplace_back(id, ReadRoomRules(xml, machine));
    }
    return RoomRulesTable(rows);
}

}  // namespace packer::machines
