#pragma once

#include <string>
#include <vector>

#include "packer/core/xml_file.h"

namespace packer::machines {

enum class SymbolKind { Normal, Wild, ExpandingWild, Scatter, Bonus, ExtendBonus, Empty, Bucks, Multiplier };

struct Symbol {
    pugi::xml_node xml;
    int key = 0;
    std::string name;
    SymbolKind kind = SymbolKind::Normal;
    int group = 0;
    int times = 1;          // what a wild multiplies a win by; the bets that a bucks symbol pays
    bool isLong = false;    // fills its reel, or stands `tall` cells
    int tall = 0;           // cells that it stands over from its lowest up, cut only by the reels' top edge
    bool isAlone = false;   // the wilds after it on a line do not lengthen its run
    bool nudges = false;    // a wild whose reel, when full of it, lands off and slides into place
    bool isPlaced = false;  // on no strip: only the server puts it on the reels
    bool isBucksWild = false;  // a wild that counts among the bucks symbols too
    std::vector<int> pays;     // for runs of 1 to 5; empty when it has none
    std::vector<int> weights;  // by reel
    std::vector<int> freeWeights;
    std::string ownBlueprint;  // where the machine's class looks the symbol up by another name

    std::string blueprint() const { return ownBlueprint.empty() ? "Symbol_" + name : ownBlueprint; }
    // The pictures of a long symbol, from its lowest.
    int parts() const { return tall > 0 ? tall : 3; }
};

struct GroupPay {
    int number = 0;
    std::vector<int> pays;
};

struct FreeSpins {
    int count = 0;
    bool isShared = false;      // won for the whole room
    std::vector<int> turned;    // the keys that turn into the main symbol
    std::vector<int> mains;     // the keys that may be drawn as the main symbol
    std::vector<int> choices;   // the spins of each option that the player may pick, if any
    bool isBonusPrize = false;  // won in the bonus game, not by scatters
};

// A *.machine.xml file, checked. docs/machines.md has the format.
class Description {
public:
    explicit Description(const SourceFile& source);

    pugi::xml_node Section(const char* element) const { return xml.root().child(element); }
    // Null when the machine has none.
    const Symbol* Find(SymbolKind kind) const;
    // All that the game loads for it.
    std::vector<std::string> Packs() const;

    const XmlFile xml;
    std::string name;  // the file's
    int id = 0;
    std::string title;
    std::string blurb;
    std::string className;
    bool isPlayable = true;
    bool isBuiltIn = false;
    bool isNew = false;
    bool sellsMegaSpins = false;  // with a row of its own in the mega-spin table
    int betRange = 1;             // which half of the bet table

    std::string window;
    std::string background;
    std::string soundPrefix;
    std::string mood;  // of the main music; empty for none
    std::string atlasPack;
    std::string blueprintPack;
    std::string windowPack;
    std::string soundPack;
    std::string needs;  // further packs that its blueprints draw on

    int reels = 0;
    int rows = 0;
    int freeRows = 0;                    // of the board that free games may play on, if it is taller
    std::vector<std::string> lines;      // a digit a reel; none pays on all ways
    std::vector<std::string> freeLines;  // those of the taller board
    std::vector<Symbol> symbols;         // in the order of their keys, from 1
    std::vector<GroupPay> groups;
    FreeSpins freeSpins;
    std::vector<std::vector<int>> wheels;  // a face is listed as often as it is likely
    std::vector<std::string> roomRules;    // its cells of the table "SlotRoomRules"

private:
    void ReadNames();
    void ReadLines();
    Symbol ReadSymbol(pugi::xml_node node) const;
    void ReadFreeSpins(pugi::xml_node node);
    std::vector<int> Numbers(pugi::xml_node node, const char* attribute, int max) const;
    std::vector<int> Pays(pugi::xml_node node) const;
    std::vector<int> Weights(pugi::xml_node node, const char* attribute, std::vector<int> fallback) const;
};

}  // namespace packer::machines
