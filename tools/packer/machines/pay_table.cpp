#include "packer/machines/pay_table.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "packer/machines/pay_window.h"
#include "packer/machines/xml_writing.h"

namespace packer::machines {
namespace {

constexpr int kPageWidth = 1100;
constexpr int kPageHeight = 492;
constexpr int kGap = 10;
constexpr int kLabelWidth = 150;
constexpr double kCellHeight = 164;

// One symbol, or any mix of a group's.
struct Card {
    std::vector<std::string> sprites;
    std::vector<int> pays;
    std::string name;  // of its symbol, or empty for a group's
};

// A long symbol is drawn in parts; its middle one stands for it, the upper of two where its picture is.
std::string SpriteOf(const Symbol& symbol) {
    return symbol.isLong ? fmt::format("{}_{}", symbol.blueprint(), symbol.parts() / 2) : symbol.blueprint();
}

std::vector<Card> CardsOf(const Description& machine) {
    std::vector<Card> cards;
    for (const Symbol& symbol : machine.symbols)
        if (!symbol.pays.empty()) cards.push_back({{SpriteOf(symbol)}, symbol.pays, symbol.name});
    for (const GroupPay& group : machine.groups) {
        Card& card = cards.emplace_back(Card{{}, group.pays, ""});
        for (const Symbol& symbol : machine.symbols)
            if (symbol.group == group.number) card.sprites.push_back(symbol.blueprint());
    }
    std::ranges::stable_sort(cards, std::greater(),
                             [](const Card& card) { return std::ranges::max(card.pays); });
    return cards;
}

std::string PaysText(const Card& card) {
    std::vector<std::string> lines;
    if (card.sprites.size() > 1) lines.push_back("[ffffff]Any mix[-]");
    for (size_t run = card.pays.size(); run > 0; --run)
        if (card.pays[run - 1] > 0) lines.push_back(fmt::format("{} - {}", run, card.pays[run - 1]));
    return fmt::to_string(fmt::join(lines, "\\n"));
}

int LineCount(const Card& card) {
    return int(card.sprites.size() > 1) +
           int(std::ranges::count_if(card.pays, [](int pay) { return pay > 0; }));
}

// A group's pictures step from the top left to the bottom right of the space left of the label, each
// smaller the more there are, so that they hardly cover one another.
void AddPictures(const Card& card, int width, int height, pugi::xml_node parent) {
    const double count = card.sprites.size();
    const double room = std::min(height, width - kLabelWidth);
    const double size = room * (count > 2 ? 0.42 : count > 1 ? 0.5 : 0.8);
    const double stepX = 0.9 * (width - kLabelWidth - size);
    const double stepY = 0.9 * (height - size);
    for (size_t i = 0; i < card.sprites.size(); ++i) {
        const double along = count > 1 ? i / (count - 1) - 0.5 : 0;
        Add(parent, "Sprite",
            {{"name", card.sprites[i]},
             {"sprite", card.sprites[i]},
             {"at", fmt::format("{:.0f} {:.0f}", along * stepX - kLabelWidth / 2 + 4, -along * stepY)},
             {"scale", fmt::format("{:.2f}", size / kCellHeight)}});
    }
}

// The cards are drawn in the order of their pays. A machine whose class writes the pays of some symbols
// into the cards at given places among the page's children names its cards in the order they are made
// there (<payTable cardOrder="...">); each card still stands in its place by pay.
std::vector<int> CardOrder(const std::vector<Card>& cards, const Description& machine) {
    std::vector<int> order;
    const std::string named = machine.Section("payTable").attribute("cardOrder").value();
    size_t from = 0;
    while (from < named.size()) {
        const size_t end = std::min(named.find(' ', from), named.size());
        const std::string name = named.substr(from, end - from);
        const auto card = std::ranges::find(cards, name, &Card::name);
        if (!name.empty() && card != cards.end() &&
            std::ranges::find(order, card - cards.begin()) == order.end())
            order.push_back(int(card - cards.begin()));
        from = end + 1;
    }
    for (int i = 0; i < int(cards.size()); ++i)
        if (std::ranges::find(order, i) == order.end()) order.push_back(i);
    return order;
}

void AddCards(const std::vector<Card>& cards, const std::vector<int>& order, pugi::xml_node window) {
    const int count = int(cards.size());
    const int columns = count <= 9 ? 3 : 4;
    const int width = kPageWidth / columns;
    const int height = kPageHeight / std::max(3, (count + columns - 1) / columns);
    for (const int i : order) {
        const int row = i / columns;
        const int inRow = std::min(columns, count - row * columns);
        const pugi::xml_node card =
            Add(window, "Node",
                {{"name", Text(i + 1)},
                 {"use", "pay_card"},
                 {"at", fmt::format("{} {}", (2 * (i % columns) + 1 - inRow) * width / 2,
                                    (kPageHeight - (2 * row + 1) * height) / 2)},
                 {"size", fmt::format("{} {}", width - kGap, height - kGap)},
                 {"pays", PaysText(cards[i])},
                 {"lines", Text(LineCount(cards[i]))}});
        AddPictures(cards[i], width - kGap, height - kGap, card);
    }
}

std::string KeyPrefix(const Description& machine) {
    return machine.Section("payTable")
        .attribute("keys")
        .as_string(fmt::format("PAYTABLE_{}", machine.id).c_str());
}

std::string FeatureWord(const Description& machine) {
    return machine.wheels.empty() ? "SCATTER" : "BONUS";
}

std::string FeatureKeyWord(const Description& machine) {
    return machine.Section("payTable").attribute("feature").as_string(FeatureWord(machine).c_str());
}

std::string SpriteOf(const Description& machine, SymbolKind kind) {
    const Symbol* symbol = machine.Find(kind);
    return symbol ? SpriteOf(*symbol) : "";
}

std::string FeatureSprite(const Description& machine, SymbolKind kind) {
    const std::string own = machine.Section("payTable").attribute("symbol").value();
    return own.empty() ? SpriteOf(machine, kind) : "Symbol_" + own;
}

std::pair<std::string, std::string> FeatureTexts(const Description& machine) {
    const pugi::xml_node own = machine.Section("payTable");
    if (own.attribute("trigger")) return {own.attribute("trigger").value(), own.attribute("prize").value()};
    if (machine.wheels.empty()) {
        const std::vector<int>& choices = machine.freeSpins.choices;
        if (choices.empty()) {
            const int count = machine.freeSpins.count;
            return {fmt::format("Three SCATTERS anywhere win {} free spins, at the same bet.", count),
                    fmt::format("Three more during the free spins add another {}.", count)};
        }
        // The player's pick sets the count, and a win in the free spins brings the same again.
        std::string counts = fmt::format("{}", choices.front());
        for (size_t i = 1; i < choices.size(); ++i)
            counts += fmt::format("{}{}", i + 1 == choices.size() ? " or " : ", ", choices[i]);
        return {
            fmt::format("Three SCATTERS anywhere win {} free spins, as you pick, at the same bet.", counts),
            "Three more during the free spins add as many again."};
    }
    int64_t most = 1;
    for (const std::vector<int>& faces : machine.wheels) most *= std::ranges::max(faces);
    const bool isSingle = machine.wheels.size() == 1;
    return {fmt::format("Three BONUS symbols anywhere start the {}.", isSingle ? "wheel" : "wheels"),
            fmt::format("{} your total bet by up to {}.",
                        isSingle ? "It multiplies" : "Together they multiply", most)};
}

std::string WildText(const Description& machine) {
    if (const char* own = machine.Section("payTable").attribute("wild").value(); *own) return own;
    // Nor for the symbols that count wherever they land, unless it counts among them.
    std::vector<std::string> others{FeatureWord(machine)};
    const bool countsAsBucks = std::ranges::any_of(machine.symbols, &Symbol::isBucksWild);
    for (const Symbol& symbol : machine.symbols) {
        if (symbol.kind == SymbolKind::Bucks && countsAsBucks) continue;
        if (symbol.kind != SymbolKind::Bucks && (symbol.kind != SymbolKind::Bonus || !machine.wheels.empty()))
            continue;
        std::string word = symbol.xml.attribute("text").as_string(symbol.name.c_str());
        std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::toupper(letter); });
        others.push_back(word);
    }
    std::string text = "Stands for any symbol but the " + others.front();
    for (size_t i = 1; i < others.size(); ++i)
        text += (i + 1 == others.size() ? " and the " : ", the ") + others[i];
    text += ".";
    // Only wilds: a coin that counts twice multiplies no line.
    for (const Symbol& symbol : machine.symbols) {
        if (symbol.kind == SymbolKind::Wild && symbol.times > 1)
            text += fmt::format(" WILD ×{0} makes a line pay {0} times as much.", symbol.times);
    }
    if (const Symbol* wild = machine.Find(SymbolKind::Wild); wild && !wild->pays.empty() && wild->pays[0] > 0)
        text += " Wilds also pay on a line that wins nothing else.";
    if (const Symbol* expanding = machine.Find(SymbolKind::ExpandingWild)) {
        const bool isFreeOnly = std::ranges::max(expanding->weights) == 0;
        // Named in capitals, as the texts name every symbol.
        std::string name = expanding->name;
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::toupper(letter); });
        text +=
            fmt::format(" {} {} turns its whole reel wild.", isFreeOnly ? "In free spins, the" : "The", name);
    }
    return text;
}

// A machine that pays on all ways gets a pay table of pages only when its room shows one, which its
// description says with <payWindow kind="pages">; the others show the shared one.
bool PaysOnWays(const Description& machine) {
    return HasOwnPages(machine);
}

}  // namespace

std::string PayTableName(const Description& machine) {
    return machine.lines.empty() && !PaysOnWays(machine) ? "" : machine.window + "_PayTable";
}

std::string PayTableTexts(const Description& machine) {
    if (PayTableName(machine).empty() || machine.Section("payTable").attribute("own").as_bool()) return "";
    const auto [trigger, prize] = FeatureTexts(machine);
    if (PaysOnWays(machine))
        return fmt::format(
            "{0}_{1}1 = {2}\n"
            "{0}_{1}2 = {3}\n"
            "{0}_WILD = {4}\n"
            "{0}_GAMERULES1 = Like symbols win on neighbouring reels from the left, in any of their rows.\n"
            "{0}_GAMERULES2 = Pays are shown in chips at the present bet.\n"
            "{0}_GAMERULES3 = Each way pays its highest win. The wins of all ways are added up.\n"
            "{0}_GAMERULES4 = A malfunction voids all pays and plays.\n",
            KeyPrefix(machine), FeatureKeyWord(machine), trigger, prize, WildText(machine));
    return fmt::format(
        "{0}_{1}1 = {2}\n"
        "{0}_{1}2 = {3}\n"
        "{0}_WILD = {4}\n"
        "{0}_GAMERULES1 = Like symbols win on a pay line, from left to right.\n"
        "{0}_GAMERULES2 = Pays are multiples of the line bet, which is the total bet divided by {5}.\n"
        "{0}_GAMERULES3 = Each line pays its highest win. The wins of all {5} lines are added up.\n"
        "{0}_GAMERULES4 = A malfunction voids all pays and plays.\n",
        KeyPrefix(machine), FeatureKeyWord(machine), trigger, prize, WildText(machine), machine.lines.size());
}

// A machine whose pack holds a pay table of its own, under the same name, says so with <payTable own="true">.
void AddPayTable(const Description& machine, pugi::xml_node blueprints) {
    if (PayTableName(machine).empty() || machine.Section("payTable").attribute("own").as_bool()) return;
    const SymbolKind feature = machine.wheels.empty() ? SymbolKind::Scatter : SymbolKind::Bonus;
    pugi::xml_node window =
        Add(blueprints, "Window",
            {{"name", PayTableName(machine)},
             {"use", "machine_pay_table"},
             {"keys", KeyPrefix(machine)},
             {"feature", FeatureKeyWord(machine)},
             {"featureTitle",
              machine.Section("payTable")
                  .attribute("title")
                  .as_string(fmt::format("SLOT_PAYTABLE_{}_TITLE", FeatureWord(machine)).c_str())},
             {"featureSprite", FeatureSprite(machine, feature)},
             {"wildSprite", SpriteOf(machine, SymbolKind::Wild)},
             {"reels", std::to_string(machine.reels)}});
    const std::vector<Card> cards = CardsOf(machine);
    AddCards(cards, CardOrder(cards, machine), window);
    for (pugi::xml_node child : machine.Section("payTable").children()) window.append_copy(child);
}

}  // namespace packer::machines
