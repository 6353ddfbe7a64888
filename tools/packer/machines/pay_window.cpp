/*
 * Turns a machine's payWindow node into its line of the SlotPayWindow table, where pages, ways and
 * data travel as JSON objects. PayWindowTable builds a PayWindowReader and calls Row, which hands
 * each child node to Pages, Ways or Data. Those lean on small readers that check one attribute and
 * fail on the node that holds it. A missing child becomes a dash, while an optional attribute that
 * is left out mostly adds no field. Symbols are looked up by name and leave as keys, blueprints or
 * zero-based positions in the pay list.
 */
#include "packer/machines/pay_window.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include "packer/core/strings.h"

namespace packer::machines {
namespace {

using Json = nlohmann::json;
using Words = std::vector<std::pair<std::string_view, std::string_view>>;

// Bounds the count of pages as well as each page number: count, payPage and the page of a place
// run from 1 to 12.
constexpr int kMostPages = 12;
constexpr int kMostDepth = 10'000;

// A word of the description, and the game's name for it.
const Words kPayWindowKinds = {{"pages", "PAGES"},
                               {"ways", "WAYS"},
                               {"ownWays", "OWN_WAYS"},
                               {"data", "DATA"},
                               {"goldBonus", "GOLD_BONUS_WINDOW"},
                               {"nineJackpot", "NINE_JACKPOT_WINDOW"}};
// The right-hand names go into the JSON, and Pages also compares them with SETS and THREES to
// decide which attributes belong. A name changed here must change there too.
const Words kPays = {
    {"none", "NONE"}, {"rows", "ROWS"}, {"sets", "SETS"}, {"threes", "THREES"}, {"listed", "LISTED"}};
// Data compares the right-hand name with SYMBOL, so that one is tied to the code as well as to the
// game.
const Words kFeatures = {{"none", "NONE"},
                         {"symbol", "SYMBOL"},
                         {"bonus", "BONUS"},
                         {"expandingWild", "EXPANDING_WILD"},
                         {"multiplier", "MULTIPLIER"}};
const Words kLayers = {{"POPUP", "POPUP"}, {"MAIN_SCENE_UI", "MAIN_SCENE_UI"}};
// Ways only asks whether the result is dark, so the game gets a flag and not the word.
const Words kLooks = {{"light", "light"}, {"dark", "dark"}};

// The methods count on Fail not returning: after a failed check they go straight on to use the
// value, as SymbolOf does with its iterator.
class PayWindowReader {
public:
    explicit PayWindowReader(const Description& machine) : machine_(machine), xml_(machine.xml) {}

    // Gives the cells in the order of the table's columns: id, kind, pages, ways, data. A machine
    // without the node still gets a row, with its id and four nulls.
    Json Row() {
        const pugi::xml_node window = machine_.Section("payWindow");
        Json row = Json::array({machine_.id, nullptr, nullptr, nullptr, nullptr});
        if (!window) return row;
        if (window.next_sibling("payWindow")) xml_.Fail(window, "a machine has one <payWindow>");
        xml_.AllowOnly(window, {"kind"});
        if (window.attribute("kind")) row[1] = Word(window, "kind", kPayWindowKinds);
        for (pugi::xml_node child : window.children()) {
            const std::string_view name = child.name();
            // Column 0 holds the id, which no child may fill, so 0 is free to mean a name that is
            // not known.
            const size_t column = name == "pages" ? 2 : name == "ways" ? 3 : name == "data" ? 4 : 0;
            if (column == 0) xml_.Fail(child, "a <payWindow> has only <pages>, <ways> and <data>");
            // Null means not yet read. Pages, Ways and Data return objects even for a node without
            // attributes, so a second node of the same name is caught in that case too.
            if (!row[column].is_null()) xml_.Fail(child, fmt::format("a <payWindow> has one <{}>", name));
            row[column] = column == 2 ? Pages(child) : column == 3 ? Ways(child) : Data(child);
        }
        return row;
    }

private:
    // Copies the optional attributes first, then reads what the choice of pays calls for, and last
    // the place nodes. The JSON object sorts its fields by name, so the order of the assignments
    // does not show in the table.
    Json Pages(pugi::xml_node node) const {
        xml_.AllowOnly(node,
                       {"count", "lineColor", "freeLines", "layer", "pays", "payPage", "inChips", "sets",
                        "setLabels", "wholeBet", "shown", "aboveGame", "wild", "scatter", "rules"});
        Json pages = Texts(node, {"wild", "scatter", "rules"});
        if (node.attribute("count")) pages["count"] = Whole(node, "count", 1, kMostPages);
        if (node.attribute("lineColor")) pages["lineColor"] = Color(node, "lineColor");
        if (node.attribute("freeLines")) pages["freeLines"] = Flag(node, "freeLines");
        if (node.attribute("layer")) pages["symbolLayer"] = Word(node, "layer", kLayers);
        if (node.attribute("payPage")) pages["payPage"] = Whole(node, "payPage", 1, kMostPages);
        if (node.attribute("inChips")) pages["inChips"] = Flag(node, "inChips");
        if (node.attribute("aboveGame")) pages["aboveGame"] = Whole(node, "aboveGame", 1, kMostDepth);

        const std::string pays = node.attribute("pays") ? std::string(Word(node, "pays", kPays)) : "NONE";
        // Written even when the attribute is left out, as NONE, so the checks below have one value
        // to compare with.
        pages["pays"] = pays;
        const bool hasSets =
            node.attribute("sets") || node.attribute("setLabels") || node.attribute("wholeBet");
        // Holds both ways: any of the three attributes without pays="sets" fails, and so does
        // pays="sets" with none of them.
        if (hasSets != (pays == "SETS"))
            xml_.Fail(node, "`sets`, `setLabels` and `wholeBet` go with pays=\"sets\"");
        if (bool(node.attribute("shown")) != (pays == "THREES"))
            xml_.Fail(node, "`shown` goes with pays=\"threes\"");
        if (pays == "SETS") {
            Json sets = Json::array();
            // Commas part the sets, and the inner Split parts the names in one set. With A as key
            // 1 and B as key 2, "A,B" becomes [[0],[1]] and needs two labels.
            for (const std::string& set : Split(node.attribute("sets").value(), ",")) {
                Json positions = Json::array();
                for (const std::string& name : Split(set)) positions.push_back(RowOf(node, name));
                if (positions.empty()) xml_.Fail(node, "a set of `sets` names its symbols");
                sets.push_back(positions);
            }
            Json labels = Json::array();
            for (const std::string& word : Split(node.attribute("setLabels").value()))
                labels.push_back(WholeOf(node, "setLabels", word, 0, 99));
            // A label belongs to the set at the same index, so the two lists must be equally long.
            if (labels.size() != sets.size()) xml_.Fail(node, "`setLabels` has a label for each of `sets`");
            pages["sets"] = sets;
            pages["setLabels"] = labels;
            if (node.attribute("wholeBet"))
                pages["wholeBetKey"] = SymbolOf(node, node.attribute("wholeBet").value()).key;
        }
        if (pays == "THREES") {
            Json shown = Json::array();
            for (const std::string& word : Split(node.attribute("shown").value())) {
                // A word is a symbol with an optional count: "A*3" gives the position of A and
                // times 3, while a plain "A" has no star and gives times 1. In that case substr(0,
                // npos) below still yields the whole name.
                const size_t star = word.find('*');
                const int times =
                    star == word.npos ? 1 : WholeOf(node, "shown", word.substr(star + 1), 1, 1000);
                shown.push_back({{"position", RowOf(node, word.substr(0, star))}, {"times", times}});
            }
            pages["shown"] = shown;
        }

        Json places = Json::array();
        for (pugi::xml_node place : node.children()) {
            if (place.name() != std::string_view("place")) xml_.Fail(place, "a <pages> has only <place>");
            xml_.AllowOnly(place, {"symbol", "at", "page"});
            places.push_back({{"blueprint", SymbolOf(place, xml_.Required(place, "symbol")).blueprint()},
                              {"at", xml_.Required(place, "at")},
                              {"page", Whole(place, "page", 1, kMostPages, 1)}});
        }
        // With no place nodes the field is left out rather than written as an empty list.
        if (!places.empty()) pages["places"] = places;
        return pages;
    }

    Json Ways(pugi::xml_node node) const {
        xml_.AllowOnly(node, {"tenSymbols", "longScatter", "wild", "scatter", "scatterTitle", "rules",
                              "freeSpins", "scatterPays", "scatterPaysOn"});
        Json ways = Texts(node, {"wild", "scatter", "scatterTitle", "rules"});
        if (node.attribute("tenSymbols")) ways["tenSymbols"] = Flag(node, "tenSymbols");
        if (node.attribute("longScatter")) ways["longScatter"] = Flag(node, "longScatter");
        // Checked as a whole number but sent as text, so 10 becomes "10" in the JSON.
        if (node.attribute("freeSpins"))
            ways["freeSpins"] = std::to_string(Whole(node, "freeSpins", 1, 1000));
        if (node.attribute("scatterPays"))
            ways["scatterPaysRow"] = RowOf(node, node.attribute("scatterPays").value());
        if (node.attribute("scatterPaysOn")) {
            // The look describes the row that scatterPays names, so it has no meaning without one.
            if (!node.attribute("scatterPays")) xml_.Fail(node, "`scatterPaysOn` goes with `scatterPays`");
            ways["darkScatterPays"] = Word(node, "scatterPaysOn", kLooks) == "dark";
        }
        return ways;
    }

    Json Data(pugi::xml_node node) const {
        xml_.AllowOnly(node, {"wild", "scatter", "rules", "feature", "featureSymbol", "featureText",
                              "featureTitle", "smaller", "jackpotPays", "cellHeight", "multiWild"});
        Json data = Texts(node, {"wild", "scatter", "rules", "featureText", "featureTitle", "multiWild"});
        const std::string feature =
            node.attribute("feature") ? std::string(Word(node, "feature", kFeatures)) : "NONE";
        data["feature"] = feature;
        // The same two-way rule as in Pages: the symbol is required with feature="symbol" and
        // refused with any other feature.
        if (bool(node.attribute("featureSymbol")) != (feature == "SYMBOL"))
            xml_.Fail(node, "`featureSymbol` goes with feature=\"symbol\"");
        if (feature == "SYMBOL")
            data["featureKey"] = SymbolOf(node, node.attribute("featureSymbol").value()).key;
        if (node.attribute("smaller"))
            data["smallerKey"] = SymbolOf(node, node.attribute("smaller").value()).key;
        if (node.attribute("jackpotPays"))
            data["jackpotPays"] = std::to_string(Whole(node, "jackpotPays", 1, 65535));
        if (node.attribute("cellHeight")) data["cellHeight"] = Whole(node, "cellHeight", 16, 512);
        return data;
    }

    // Takes over only the attributes that are present, under their own names, so the object may
    // come back empty but is still an object.
    Json Texts(pugi::xml_node node, std::initializer_list<const char*> names) const {
        Json texts = Json::object();
        for (const char* name : names)
            if (node.attribute(name)) texts[name] = xml_.Required(node, name);
        return texts;
    }

    // Translates the description's word into the game's name. The view that it returns points into
    // the static tables above and not into the XML, so it stays valid.
    std::string_view Word(pugi::xml_node node, const char* attribute, const Words& words) const {
        const std::string_view value = node.attribute(attribute).value();
        const auto found = std::ranges::find(words, value, &Words::value_type::first);
        if (found == words.end()) {
            std::vector<std::string_view> names;
            for (const auto& [word, name] : words) names.push_back(word);
            xml_.Fail(node, fmt::format("`{}` is one of {}", attribute, fmt::join(names, ", ")));
        }
        return found->second;
    }

    bool Flag(pugi::xml_node node, const char* attribute) const {
        const std::string_view value = node.attribute(attribute).value();
        if (value != "true" && value != "false")
            xml_.Fail(node, fmt::format("`{}` is one of true, false", attribute));
        return value == "true";
    }

    int Whole(pugi::xml_node node, const char* attribute, int min, int max, int fallback = 0) const {
        const double number = xml_.Number(node, attribute, fallback, min, max);
        // The range is handed to Number first. The trip through int64_t then drops any fraction,
        // so 2.5 becomes 2, differs, and fails.
        if (number != double(int64_t(number)))
            xml_.Fail(node, fmt::format("`{}` is a whole number", attribute));
        return int(number);
    }

    // Like Whole, but for one word out of a list in an attribute. The message names the attribute,
    // since the word has no node of its own.
    int WholeOf(pugi::xml_node node, const char* attribute, const std::string& word, int min, int max) const {
        const std::optional<double> number = ParseNumber(word);
        if (!number || *number != double(int64_t(*number)) || *number < min || *number > max)
            xml_.Fail(node, fmt::format("`{}` takes whole numbers from {} to {}", attribute, min, max));
        return int(*number);
    }

    // The digits are passed on as written, in either case, and are not turned into a number.
    std::string Color(pugi::xml_node node, const char* attribute) const {
        const std::string value = node.attribute(attribute).value();
        if (value.size() != 8 || value.find_first_not_of("0123456789abcdefABCDEF") != value.npos)
            xml_.Fail(node,
                      fmt::format("`{}` is a colour of eight hexadecimal digits, as 78C416FF", attribute));
        return value;
    }

    const Symbol& SymbolOf(pugi::xml_node node, const std::string& name) const {
        const auto found = std::ranges::find(machine_.symbols, name, &Symbol::name);
        if (found == machine_.symbols.end())
            xml_.Fail(node, fmt::format("the machine has no symbol {}", name));
        return *found;
    }

    // The pay list holds a row for each symbol up to the last that pays, in the order of their keys.
    int RowOf(pugi::xml_node node, const std::string& name) const {
        const Symbol& symbol = SymbolOf(node, name);
        const auto pays = [](const Symbol& each) { return !each.pays.empty(); };
        const auto last = std::ranges::find_if(machine_.symbols | std::views::reverse, pays);
        // The search from the back finds the last symbol that pays. If that is key 8, key 5 has a
        // row even when it pays nothing, while key 9 has none. The rows that RowWriter::Pays
        // writes end at the same symbol, so the two must change together.
        if (last == machine_.symbols.rend() || symbol.key > last->key)
            xml_.Fail(node, fmt::format("the symbol {} has no row of pays", name));
        // Keys count from 1 and positions from 0.
        return symbol.key - 1;
    }

    // Both are references, so the description must outlive the reader.
    const Description& machine_;
    const XmlFile& xml_;
};

}  // namespace

std::string PayWindowTable(const Description& machine) {
    const Json row = PayWindowReader(machine).Row();
    std::string text = "[SlotPayWindow] pack map\ngameID kind pages ways data\n";
    // A null cell is written as a dash, which differs from an empty object, {}, that a bare child
    // node gives.
    for (const Json& cell : row) text += (cell.is_null() ? std::string("-") : cell.dump()) + " ";
    // Overwrites the space after the last cell, so the row ends without one.
    text.back() = '\n';
    return text;
}

// Compares the description's own word, pages, and not the game's name PAGES. Without the node or
// the attribute pugixml gives an empty text, and the answer is false.
bool HasOwnPages(const Description& machine) {
    return machine.lines.empty() &&
           std::string_view(machine.Section("payWindow").attribute("kind").value()) == "pages";
}

}  // namespace packer::machines
