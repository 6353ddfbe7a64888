/*
 * Turns one machine's XML into checked fields, and fails at the node that breaks a rule. The
 * constructor's order matters, as later steps read what earlier ones set: the board's size comes
 * before the lines, reels and lines before the symbols, and the symbols before the free spins,
 * which refer to them by key. Lists of numbers go through one parser, and pays and weights are
 * then fitted to the reels.
 */
#include "packer/machines/description.h"

#include <algorithm>
#include <map>
#include <set>

#include <fmt/format.h>

#include "packer/core/strings.h"
#include "packer/machines/room_rules.h"

namespace packer::machines {
namespace {

// Both the most reels that a machine may have and the fixed length of every list of pays that is
// not empty.
constexpr int kLongestRun = 5;
constexpr int kMaxPay = 65535;
constexpr int kMaxCount = 1000;
constexpr size_t kMaxChoices = 5;

const std::map<std::string, SymbolKind> kKinds = {
    {"normal", SymbolKind::Normal},   {"wild", SymbolKind::Wild},   {"expanding", SymbolKind::ExpandingWild},
    {"scatter", SymbolKind::Scatter}, {"bonus", SymbolKind::Bonus}, {"extendBonus", SymbolKind::ExtendBonus},
    {"empty", SymbolKind::Empty},     {"bucks", SymbolKind::Bucks}, {"multiplier", SymbolKind::Multiplier}};

const std::set<std::string_view> kSections = {"theme",     "scenery",    "symbol",   "group",     "wheel",
                                              "freeSpins", "settings",   "game",     "backdrop",  "art",
                                              "sounds",    "blueprints", "payTable", "payWindow", "room",
                                              "display",   "bonusGame"};

}  // namespace

// The name ends at the first dot of the file's name: "pirate.machine.xml" gives "pirate". The
// packs' default names are built from it.
Description::Description(const SourceFile& source)
    : xml(source, "machine"), name(source.name.substr(0, source.name.find('.'))) {
    const pugi::xml_node root = xml.root();
    xml.AllowOnly(root, {"id",     "title",      "blurb", "class",    "playable",  "builtIn",    "new",
                         "window", "background", "sound", "mood",     "atlasPack", "windowPack", "needs",
                         "reels",  "rows",       "lines", "freeRows", "freeLines", "betRange",   "megaspin"});
    for (pugi::xml_node child : root.children())
        if (!kSections.contains(child.name()))
            xml.Fail(child, fmt::format("a machine has no <{}>", child.name()));

    // Number has a fallback for a missing attribute, so this call is what makes the id compulsory.
    xml.Required(root, "id");
    id = int(xml.Number(root, "id", 0, 1, 255));
    isPlayable = root.attribute("playable").as_bool(true);
    isBuiltIn = root.attribute("builtIn").as_bool();
    isNew = root.attribute("new").as_bool();
    sellsMegaSpins = root.attribute("megaspin").as_bool();
    reels = int(xml.Number(root, "reels", 5, 3, kLongestRun));
    rows = int(xml.Number(root, "rows", 3, 1, 8));
    // Falls back to `rows`, so without the attribute both boards have the same height, and
    // ReadLines asks for no second set of lines.
    freeRows = int(xml.Number(root, "freeRows", rows, 1, 8));
    betRange = int(xml.Number(root, "betRange", 1, 1, 2));
    ReadNames();
    ReadLines();

    // ReadSymbol takes the next key from the size of `symbols`, so each symbol must be stored
    // before the next is read.
    for (pugi::xml_node node : root.children("symbol")) symbols.push_back(ReadSymbol(node));
    if (symbols.empty()) xml.Fail(root, "a machine needs symbols");
    for (pugi::xml_node node : root.children("group"))
        groups.push_back({int(xml.Number(node, "number", 1, 1, 255)), Pays(node)});
    for (pugi::xml_node node : root.children("wheel")) wheels.push_back(Numbers(node, "faces", kMaxPay));
    // Without the section this passes a null node, which is still checked against the scatter
    // symbols.
    ReadFreeSpins(Section("freeSpins"));
    roomRules = ReadRoomRules(xml, root);
}

// The window pack is listed only when it is a pack of its own; by default it is the blueprint
// pack, which would then appear twice.
std::vector<std::string> Description::Packs() const {
    std::vector<std::string> packs{soundPack, atlasPack, blueprintPack};
    if (windowPack != blueprintPack) packs.push_back(windowPack);
    return packs;
}

// With several symbols of a kind, the one with the lowest key is found. The pointer is into
// `symbols` and lasts only while that vector is unchanged.
const Symbol* Description::Find(SymbolKind kind) const {
    auto found = std::ranges::find(symbols, kind, &Symbol::kind);
    return found == symbols.end() ? nullptr : &*found;
}

void Description::ReadNames() {
    const pugi::xml_node root = xml.root();
    // The fallback is for a missing attribute only; one that is there but empty gives an empty
    // string.
    auto given = [&](const char* attribute, const std::string& fallback) -> std::string {
        return root.attribute(attribute).as_string(fallback.c_str());
    };
    title = xml.Required(root, "title");
    blurb = xml.Required(root, "blurb");
    className = xml.Required(root, "class");
    // The defaults build on one another: class "Pirate" gives "WINDOW_Pirate", and that gives
    // "WINDOW_Pirate_Background". A window given by hand therefore changes the default background
    // too.
    window = given("window", "WINDOW_" + className);
    background = given("background", window + "_Background");
    soundPrefix = "Slot_" + xml.Required(root, "sound");
    mood = given("mood", "");
    atlasPack = given("atlasPack", fmt::format("slot/{}/atlas", name));
    blueprintPack = fmt::format("slot/{}/blueprints", name);
    windowPack = given("windowPack", blueprintPack);
    needs = given("needs", "");
    soundPack = "resources/sound/slot/" + name;
}

void Description::ReadLines() {
    const auto read = [&](const char* attribute, int rowCount) {
        std::vector<std::string> read = Split(xml.root().attribute(attribute).value());
        for (const std::string& line : read) {
            // One character is enough for a row, since neither board has more than 8. With 5 reels
            // and 3 rows, "12321" passes, while "1232" is too short and "12421" leaves the board.
            auto isRow = [&](char digit) { return digit >= '1' && digit <= '0' + rowCount; };
            if (std::ssize(line) != reels || !std::ranges::all_of(line, isRow))
                xml.Fail(xml.root(),
                         fmt::format("the line {} needs a row from 1 to {} for each reel", line, rowCount));
        }
        return read;
    };
    lines = read("lines", rows);
    freeLines = read("freeLines", freeRows);
    // Boards of different heights need both sets, so a machine without lines must keep `freeRows`
    // equal to `rows`.
    if (freeRows != rows && (lines.empty() || freeLines.empty()))
        xml.Fail(xml.root(), "a machine whose free board is taller has lines on both boards");
}

// Needs `reels` and `lines` to be read already: the weights are fitted to the reels, and a machine
// without lines has a stricter rule for pays.
Symbol Description::ReadSymbol(pugi::xml_node node) const {
    auto kind = kKinds.find(node.attribute("type").as_string("normal"));
    if (kind == kKinds.end())
        xml.Fail(node, "the types are wild, expanding, scatter, bonus, empty and bucks");
    // The key is one more than the number of symbols stored so far, so keys follow the order in
    // the file. Merely having a `tall` attribute makes a symbol long; with `long` alone, `tall`
    // stays 0 and parts() gives 3. Without weights, a symbol gets 0 on each reel.
    Symbol symbol{.xml = node,
                  .key = int(symbols.size()) + 1,
                  .name = xml.Required(node, "name"),
                  .kind = kind->second,
                  .group = int(xml.Number(node, "group", 0, 1, 255)),
                  .times = int(xml.Number(node, "times", 1, 2, 5)),
                  .isLong = node.attribute("long").as_bool() || node.attribute("tall"),
                  .tall = int(xml.Number(node, "tall", 0, 2, 4)),
                  .isAlone = node.attribute("alone").as_bool(),
                  .nudges = node.attribute("nudge").as_bool(),
                  .isPlaced = node.attribute("placed").as_bool(),
                  .isBucksWild = node.attribute("bucks").as_bool(),
                  .pays = Pays(node),
                  .weights = Weights(node, "weight", std::vector<int>(reels)),
                  .freeWeights = {},
                  .ownBlueprint = node.attribute("blueprint").value()};
    // Without `free`, the free games use the ordinary weights, so those must be complete first.
    symbol.freeWeights = Weights(node, "free", symbol.weights);
    if (symbol.nudges && symbol.kind != SymbolKind::Wild && symbol.tall == 0)
        xml.Fail(node, "only a wild or a tall symbol nudges");
    // The reels frame every run of a ways machine, whatever the pay table says.
    if (lines.empty() && symbol.kind == SymbolKind::Normal && (symbol.pays.empty() || symbol.pays[2] == 0))
        xml.Fail(node, "on a machine without lines, every plain symbol pays for three");
    return symbol;
}

void Description::ReadFreeSpins(pugi::xml_node node) {
    // A null node's attributes read as empty, so a missing section never counts as a bonus prize.
    const bool isBonusPrize = std::string_view(node.attribute("from").value()) == "bonus";
    if (!isBonusPrize && bool(node) != bool(Find(SymbolKind::Scatter)))
        xml.Fail(xml.root(), "<freeSpins> and a scatter symbol go together");
    // Leaves `freeSpins` at its defaults, with a count of 0.
    if (!node) return;
    xml.AllowOnly(node, {"count", "shared", "turn", "into", "choices", "from"});
    // The keys run from 1 without gaps, so the number of symbols is also the highest key that
    // `turn` and `into` may name.
    freeSpins = {.count = int(xml.Number(node, "count", 10, 1, kMaxCount)),
                 .isShared = node.attribute("shared").as_bool(),
                 .turned = Numbers(node, "turn", int(symbols.size())),
                 .mains = Numbers(node, "into", int(symbols.size())),
                 .choices = Numbers(node, "choices", kMaxCount),
                 .isBonusPrize = isBonusPrize};
    if (isBonusPrize && (!Find(SymbolKind::ExtendBonus) || !freeSpins.choices.empty()))
        xml.Fail(node, "free spins from the bonus take extend-bonus symbols, and no choices");
    if (freeSpins.turned.empty() != freeSpins.mains.empty()) xml.Fail(node, "`turn` and `into` go together");
    // A pick waits for its count, so none may be 0.
    if (freeSpins.choices.size() > kMaxChoices || std::ranges::count(freeSpins.choices, 0) > 0)
        xml.Fail(node, fmt::format("`choices` takes up to {} counts above 0", kMaxChoices));
}

// "5*3" is three fives.
std::vector<int> Description::Numbers(pugi::xml_node node, const char* attribute, int max) const {
    std::vector<int> numbers;
    for (const std::string& word : Split(node.attribute(attribute).value())) {
        size_t star = word.find('*');
        // Text that is no number becomes -1 here, or 0 as a count, so the range check below
        // rejects both. A missing attribute has no words and gives an empty list.
        double number = ParseNumber(word.substr(0, star)).value_or(-1);
        double count = star == word.npos ? 1 : ParseNumber(word.substr(star + 1)).value_or(0);
        if (number < 0 || number > max || count < 1 || count > kMaxCount)
            xml.Fail(node, fmt::format("`{}` takes numbers from 0 to {}", attribute, max));
        numbers.insert(numbers.end(), size_t(count), int(number));
    }
    return numbers;
}

// The last number is for a run over all reels.
std::vector<int> Description::Pays(pugi::xml_node node) const {
    std::vector<int> pays = Numbers(node, "pays", kMaxPay);
    if (pays.empty()) return pays;
    if (std::ssize(pays) > reels) xml.Fail(node, "there are more pays than reels");
    // The first padding moves the pays to the longest runs, and the second fills up to five
    // places, so the pay for a run of n is at n - 1. On 5 reels, 10, 50 and 200 become 0, 0, 10,
    // 50, 200; on 3 reels, a single 20 becomes 0, 0, 20, 0, 0.
    pays.insert(pays.begin(), reels - pays.size(), 0);
    pays.resize(kLongestRun);
    return pays;
}

std::vector<int> Description::Weights(pugi::xml_node node, const char* attribute,
                                      std::vector<int> fallback) const {
    std::vector<int> weights = Numbers(node, attribute, kMaxCount);
    if (weights.empty()) return fallback;
    // One number holds for every reel: 4 on 3 reels becomes 4, 4, 4.
    if (weights.size() == 1) return std::vector<int>(reels, weights[0]);
    if (std::ssize(weights) != reels)
        xml.Fail(node, fmt::format("`{}` takes one number, or one for each reel", attribute));
    return weights;
}

}  // namespace packer::machines
