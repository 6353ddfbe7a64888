/*
 * Turns a machine's description into the text of XML sources. The public functions each fill a
 * document of their own, or take a section as it stands, and return it printed, so they share no
 * state and can run in any order. Geometry is worked out anew wherever sizes are needed, which
 * keeps theme, window and cell scale in step. LookOf and TemplateOf sort the symbols, and
 * SymbolArt and SymbolBlueprints must agree on them: both name a symbol by its blueprint() and
 * number a long one's parts up to parts().
 */
#include "packer/machines/sheets.h"

#include <algorithm>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "packer/core/strings.h"
#include "packer/machines/pay_table.h"
#include "packer/machines/xml_writing.h"

namespace packer::machines {
namespace {

// A symbol's other attributes go to the shape that draws it.
const std::set<std::string_view> kRuleAttributes = {"name",      "type",   "look",  "group", "long",
                                                    "pays",      "weight", "free",  "use",   "alone",
                                                    "blueprint", "placed", "nudge", "bucks"};

// The looks of symbols.shapes.xml, whose art is drawn for cells of kArtCell.
const std::set<std::string_view> kSharedLooks = {"picture", "letter", "tile", "wild",
                                                 "medal",   "seven",  "bar",  "totem"};
// A double, because the cell sizes are ints: 120 / 164 in whole numbers would give an artScale of
// 0.
constexpr double kArtCell = 164;

// The game lays out its cells by the number of reels: three with blanks between their symbols stand close,
// and any other takes the cells of its <display>.
struct Geometry {
    // Members are set in the order of their declaration, so isClassic must stay first, cellWidth
    // before pitch, spacing before height, and both cell sizes before artScale. With three rows
    // and no <display> values the pitch is 164 + 14 = 178 and the height 164 * 3 = 492. The 1.0
    // keeps art from being enlarged: cells of 240 by 164 give 1, cells of 120 by 164 give 0.732.
    explicit Geometry(const Description& machine)
        : isClassic(machine.reels == 3 && machine.Find(SymbolKind::Empty)),
          cellWidth(isClassic ? 240 : machine.Section("display").attribute("cellWidth").as_int(164)),
          cellHeight(isClassic ? 164 : machine.Section("display").attribute("cellHeight").as_int(164)),
          spacing(isClassic ? 87.5 : machine.Section("display").attribute("cellSpacing").as_double(164)),
          pitch(isClassic ? 261 : cellWidth + 14),
          height(isClassic ? 358 : int(spacing * machine.rows)),
          artScale(std::min({1.0, cellWidth / kArtCell, cellHeight / kArtCell})) {}

    bool isClassic;
    int cellWidth;
    int cellHeight;
    double spacing;   // from row to row
    int pitch;        // from reel to reel
    int height;       // of the reels' window
    double artScale;  // that fits art drawn for cells of kArtCell into these cells
};

// Copies whole subtrees behind the children that `to` already has, and leaves the description as
// it was.
void CopyChildren(pugi::xml_node from, pugi::xml_node to) {
    for (pugi::xml_node child : from.children()) to.append_copy(child);
}

// Copying adds and does not replace: an attribute that `to` already has would stand there twice.
// Names that the caller writes itself therefore belong in `except`.
void CopyAttributes(pugi::xml_node from, pugi::xml_node to, const std::set<std::string_view>& except = {}) {
    for (pugi::xml_attribute attribute : from.attributes())
        if (!except.contains(attribute.name())) to.append_copy(attribute);
}

// Printing through the node, not through xml_document::save, writes no XML declaration.
std::string Print(pugi::xml_node node) {
    std::ostringstream text;
    node.print(text, "  ");
    return std::move(text).str();
}

// ThemeShapes and PosterArt both go through here, so a poster gets the same values and scenery as
// the machine. The computed values come first, then the attributes of the theme section. The
// scenery shape is added even when the section has no children.
void AddTheme(const Description& machine, pugi::xml_node parent) {
    const Geometry geometry(machine);
    CopyAttributes(machine.Section("theme"), Add(parent, "values",
                                                 {{"machine", machine.name},
                                                  {"machineTitle", machine.title},
                                                  {"reels", Text(machine.reels)},
                                                  {"cellWidth", Text(geometry.cellWidth)},
                                                  {"cellHeight", Text(geometry.cellHeight)},
                                                  {"pitch", Text(geometry.pitch)},
                                                  {"reelHeight", Text(geometry.height)}}));
    CopyChildren(machine.Section("scenery"),
                 Add(parent, "shape", {{"name", "scenery"}, {"size", "1280 720"}}));
}

// The order of the tests decides. An explicit look wins over everything, and length over kind, so
// a long scatter is a "totem" and not a "medal". Every other kind but Normal ends as "wild", even
// Empty, so callers have to set empty symbols aside first.
std::string LookOf(const Symbol& symbol) {
    if (pugi::xml_attribute look = symbol.xml.attribute("look")) return look.value();
    if (symbol.isLong) return "totem";
    if (symbol.kind == SymbolKind::Scatter || symbol.kind == SymbolKind::Bonus) return "medal";
    if (symbol.kind != SymbolKind::Normal) return "wild";
    return symbol.xml.attribute("char") ? "picture" : "letter";
}

// Writes a sharp sprite and a blurred one that refers to it by name, so the attributes need to be
// given only once. kRuleAttributes holds back the symbol's own "name" and "use", which would
// otherwise double the two written here.
void AddSprites(const Symbol& symbol, const std::string& name, Attributes extra, pugi::xml_node sheet) {
    pugi::xml_node sprite = Add(sheet, "sprite", extra);
    sprite.append_attribute("name") = name.c_str();
    sprite.append_attribute("use") = ("symbol_" + LookOf(symbol)).c_str();
    sprite.append_attribute("symbol") = symbol.name.c_str();
    CopyAttributes(symbol.xml, sprite, kRuleAttributes);
    Add(sheet, "sprite", {{"name", name + "_blur"}, {"from", name}, {"blur", symbol.isLong ? "0 1" : "0 9"}});
}

// Length again goes before kind. Bucks counts as a plain symbol here, though LookOf gives it the
// look of a wild.
std::string TemplateOf(const Symbol& symbol) {
    if (symbol.isLong) return "long_symbol";
    if (symbol.kind == SymbolKind::Empty) return "empty_symbol";
    const bool isPlain = symbol.kind == SymbolKind::Normal || symbol.kind == SymbolKind::Bucks;
    return isPlain ? "symbol" : "special_symbol";
}

}  // namespace

std::string ThemeShapes(const Description& machine) {
    pugi::xml_document document;
    AddTheme(machine, Add(document, "shapes"));
    return Print(document);
}

std::string SymbolArt(const Description& machine) {
    pugi::xml_document document;
    pugi::xml_node sheet = Add(document, "art", {{"atlas", machine.name}});
    for (const Symbol& symbol : machine.symbols) {
        if (symbol.kind == SymbolKind::Empty) continue;
        if (!symbol.isLong) {
            AddSprites(symbol, symbol.blueprint(), {}, sheet);
            continue;
        }
        // A long symbol gets a pair of sprites for each part: a blueprint "Totem" with two parts
        // gives Totem_0, Totem_0_blur, Totem_1 and Totem_1_blur. The sharp sprites of one symbol
        // differ only in their name and `part`.
        for (int part = 0; part < symbol.parts(); ++part)
            AddSprites(symbol, fmt::format("{}_{}", symbol.blueprint(), part), {{"part", Text(part)}}, sheet);
    }
    // The expansion takes the wild's drawing attributes, so that it can be drawn in the same
    // manner. A machine without an expanding wild gets no such sprite.
    if (const Symbol* wild = machine.Find(SymbolKind::ExpandingWild))
        CopyAttributes(wild->xml, Add(sheet, "sprite", {{"name", "machine_expansion"}, {"use", "expansion"}}),
                       kRuleAttributes);
    return Print(document);
}

// The first 48 share a page, six rows of eight; a later one has a texture of its own, so that it does not add
// a row of the page's width.
std::string PosterArt(const Description& machine) {
    constexpr int kPostersOfThePage = 48;
    pugi::xml_document document;
    pugi::xml_node sheet = Add(document, "art", {{"atlas", "SlotIcon"}});
    AddTheme(machine, sheet);
    pugi::xml_node poster = Add(sheet, "sprite", {{"name", "Slot_" + machine.name}, {"use", "poster"}});
    // Machine 48 is the last on the page, and 49 the first with its own texture.
    if (machine.id > kPostersOfThePage) poster.append_attribute("texture") = "true";
    return Print(document);
}

std::string SymbolBlueprints(const Description& machine) {
    pugi::xml_document document;
    pugi::xml_node list = Add(document, "blueprints");
    // The first three games switch a symbol's looks with an animator.
    const char* animated = machine.id <= 3 ? " animated_symbol" : "";
    for (const Symbol& symbol : machine.symbols) {
        // The kind is tested first because LookOf gives a shared look even to an empty symbol that
        // names none.
        const bool isShared = symbol.kind != SymbolKind::Empty && kSharedLooks.contains(LookOf(symbol));
        // A missing `use` reads as an empty string and leaves a space at the end, which Trim takes
        // off below. A scatter of machine 5 without `look` or `use` gives "special_symbol cell_art
        // ".
        const std::string templates =
            fmt::format("{}{}{} {}", TemplateOf(symbol), animated, isShared ? " cell_art" : "",
                        symbol.xml.attribute("use").value());
        pugi::xml_node node =
            Add(list, "Node", {{"name", symbol.blueprint()}, {"use", std::string(Trim(templates))}});
        // Tells how many numbered sprites SymbolArt made for this symbol.
        if (symbol.isLong) node.append_attribute("parts") = symbol.parts();
    }
    return Print(document);
}

// `cell_art` shows art drawn for cells of kArtCell at the size of this machine's cells. The symbols of the
// shared looks take it; a machine's own art and boards may too.
std::string CellLook(const Description& machine) {
    pugi::xml_document document;
    pugi::xml_node look = Add(document, "look");
    Add(Add(look, "template", {{"name", "cell_art"}}), "Node",
        {{"scale", fmt::format("{:.3f}", Geometry(machine).artScale)}});
    return Print(document);
}

std::string WindowBlueprints(const Description& machine) {
    pugi::xml_document document;
    pugi::xml_node list = Add(document, "blueprints");
    const Geometry geometry(machine);
    // True for any number of reels, while isClassic also asks for three.
    const bool hasBlanks = machine.Find(SymbolKind::Empty);
    const bool expands = machine.Find(SymbolKind::ExpandingWild);

    // Three rows without blanks give 4 cells and a topRow of 1; with blanks they give 5 cells and
    // a topRow of 2. Dividing by 2.0 keeps the half for an even number of rows: four without
    // blanks give 1.5. A height of 492 gives a zoom of 432 / 492, about 0.878.
    pugi::xml_node game = Add(list, "Window",
                              {{"name", machine.window},
                               {"use", "machine"},
                               {"reels", Text(machine.reels)},
                               {"pitch", Text(geometry.pitch)},
                               {"height", Text(geometry.height)},
                               {"zoom", Text(geometry.isClassic ? 1.04 : 432.0 / geometry.height)},
                               {"cells", Text(machine.rows + (hasBlanks ? 2 : 1))},
                               {"spacing", Text(geometry.spacing)},
                               {"topRow", Text((machine.rows + (hasBlanks ? 1 : -1)) / 2.0)},
                               {"expands", Text(expands)}});
    if (machine.isPlayable) {
        // Changes the attribute written above, since appending would make a second `use`.
        game.attribute("use") = "machine machine_settings";
        game.append_attribute("class") = machine.className.c_str();
        game.append_attribute("sound") = machine.soundPrefix.c_str();
        // Qualifies a field with the machine's class, as in "ClassName.payTableWindowName". The
        // document keeps its own copy of the value, so the temporary strings passed in need to
        // last only for the call.
        auto set = [&](const char* field, const char* value) {
            game.append_attribute(fmt::format("{}.{}", machine.className, field).c_str()) = value;
        };
        if (const std::string payTable = PayTableName(machine); !payTable.empty())
            set("payTableWindowName", payTable.c_str());
        // The doubled braces print as single ones: five reels give "Expansion_{0..4}", one for
        // each reel, counted from 0.
        if (expands)
            set("wildExpansionEffects",
                fmt::format("Anchor/Root/PaylinePanel/Expansion_{{0..{}}}", machine.reels - 1).c_str());
        for (pugi::xml_attribute field : machine.Section("settings").attributes())
            set(field.name(), field.value());
    }
    // Added whether or not the machine is playable, and the background window below likewise.
    CopyChildren(machine.Section("game"), game);

    CopyChildren(machine.Section("backdrop"),
                 Add(list, "Window", {{"name", machine.background}, {"use", "machine_background"}}));
    AddPayTable(machine, list);
    return Print(document);
}

// Each sound hangs on its own condition, so a machine that meets none gets an empty list. A prefix
// "X" gives names such as B_X_Main for music and E_X_Freespinstart for effects.
std::string StandardSounds(const Description& machine) {
    pugi::xml_document document;
    pugi::xml_node sounds = Add(document, "sounds");
    auto music = [&](const char* name, const std::string& mood) {
        Add(sounds, "music", {{"name", fmt::format("B_{}_{}", machine.soundPrefix, name)}, {"mood", mood}});
    };
    auto effect = [&](const char* recipe, const char* name) {
        Add(sounds, recipe, {{"name", fmt::format("E_{}_{}", machine.soundPrefix, name)}});
    };
    if (!machine.mood.empty()) music("Main", machine.mood);
    if (machine.freeSpins.count > 0) music("Freespin", "bright");
    if (!machine.wheels.empty()) music("Bonus", "bright");
    if (!machine.freeSpins.turned.empty()) {
        effect("fanfare", "Freespinstart");
        effect("sparkle", "Symbolchange");
    }
    return Print(document);
}

std::string Excerpt(const Description& machine, pugi::xml_node section) {
    return std::string(machine.xml.OriginOf(section).line - 1, '\n') + Print(section);
}

}  // namespace packer::machines
