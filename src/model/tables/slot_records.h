#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/define/slot_enums.h"
#include "platform/core/big_integer.h"
#include "platform/core/enum_names.h"
#include "platform/core/json_record.h"
#include "platform/core/ordered_map.h"

// The shape and rules of a machine.
struct SlotGame {
    uint8_t id = 0;  // a SLOT_GAME_ID
    std::string name_ENG;
    uint8_t row = 0;     // the number of reels
    uint8_t column = 0;  // the cells of a reel
    uint8_t payLineType = 0;
    uint8_t specialTypeWild = 0;
    uint8_t specialAllocationWild = 0;
    uint8_t wildType = 0;
    uint8_t paylineCnt = 0;  // 250 pays on all ways
    uint8_t scatterHitRule = 0;
    uint8_t bonusHitRule = 0;
    uint8_t BettingRangeType = 0;  // 1 lower, 2 upper
    uint8_t free_row = 0;
    uint8_t free_column = 0;
    uint8_t free_paylineCnt = 0;
    uint8_t animationId = 0;
    std::string explain;  // a text key
    std::string name_KOR;
};

// A machine's button in the lobby.
struct SlotButtonInfo {
    // Values of newslot.
    static constexpr uint8_t kNew = 1;
    static constexpr uint8_t kBeta = 2;
    static constexpr uint8_t kComingSoon = 3;

    int slotNumber = 0;
    bool builtIn = false;  // its packs ship with the app
    std::vector<std::string> contentPackNames;
    std::string imageContentPackName;
    std::string imageAssetName;
    std::string imageSpriteName;
    bool open = false;
    uint8_t newslot = 0;
    bool megaspin = false;
};

// The table's first half is the lower bet range, its second half the upper one.
struct SlotBet {
    int bettingType = 0;
    int index = 0;
    BigInteger slotBet;
    JSON_FIELDS(bettingType, index, slotBet)
};

// The symbols that a machine's reels may show while they turn.
struct SlotReelConfig {
    std::vector<std::vector<uint8_t>> usingSymbols;  // a list for each reel
    std::vector<uint8_t> ignoreSymbolsWhenFreeSpin;
    std::vector<uint8_t> ignoreSymbolsWhenNormalSpin;
};

struct SlotMainSymbol {
    uint8_t gameID = 0;
    uint8_t freeSpinIndex = 0;
    uint8_t mainSymbolID = 0;
    JSON_FIELDS(gameID, freeSpinIndex, mainSymbolID)
};

struct SlotFreeSpinCnt {
    uint8_t gameID = 0;
    uint8_t type = 0;
    uint8_t scatterCnt = 0;
    uint8_t freespinCnt1 = 0;
    uint8_t freespinCnt2 = 0;
    uint8_t freespinCnt3 = 0;
    uint8_t freespinCnt4 = 0;
    uint8_t freespinCnt5 = 0;
    uint8_t pickCnt = 0;  // not in the table
};

struct SlotRespinTable {
    OrderedMap<int, std::array<std::vector<int>, 10>>
        data{};  // [machine][respins left - 1][symbols hit], out of 100000

    // Draws how many symbols the next respin shows, from 0 to 10.
    int GetHitSymbolCount_When_NumLeftRemainSpin(int gameNo, int leftRespinCount) const;
};

// A machine's three mega spin offers.
struct TableMegaSpin {
    int GameNO = 0;
    std::array<int, 3> Gem{};
    std::array<int, 3> MegaBuff{};
    std::array<BigInteger, 3> Chip{};
};

struct TableSlotBonusJackpot {
    int index = 0;
    int scale = 0;
};

struct FootballBonusGameTable {
    int index = 0;
    int multiplier = 0;
    JSON_FIELDS(index, multiplier)
};

struct GoldBonusScatterBucksMultiplyTable {
    int index = 0;
    int multiplier = 0;
    JSON_FIELDS(index, multiplier)
};

struct ReZidodeVuzeBonusPickTable {
    int multiplier = 0;
    int reel_80_normal_probability = 0;
    int reel_150_normal_probability = 0;
    int reel_80_special_probability = 0;
    int reel_150_special_probability = 0;
    JSON_FIELDS(multiplier, reel_80_normal_probability, reel_150_normal_probability,
                reel_80_special_probability, reel_150_special_probability)
};

// What the reels tease with while they turn.
NAMED_ENUM(SLOT_TEASER, uint8_t, NONE, TENSION, SLEIGH);
// Which of its own banners a machine announces a spin with, whatever the win.
NAMED_ENUM(SLOT_OWN_BANNER, uint8_t, NONE, BUCKS, JACKPOT);
// How the celebration draws a count of free spins.
NAMED_ENUM(SLOT_FREE_SPIN_ART, uint8_t, PLAIN, EASTERN, GOLD);
// What becomes of the machine and the controls around a bonus game.
NAMED_ENUM(SLOT_BONUS_STAGING, uint8_t, HIDDEN, SHOWN, LATE, ALONE);
// What follows a bonus game's celebration.
NAMED_ENUM(SLOT_BONUS_RESULT, uint8_t, WINDOW, NONE, TENSION);

// How the game treats one machine, from the <room>, <display> and <bonusGame> of its description. A field
// that the description leaves out keeps its default here; docs/machines.md says what each means.
struct SlotRoomRules {
    // What the machine's description says, or the defaults where it says nothing.
    static SlotRoomRules Of(SLOT_GAME_ID game);

    int gameID = 0;
    SLOT_TEASER teaser = SLOT_TEASER::NONE;
    int freeSpinScatters = 3;
    int bucksToPay = 3;
    float bucksSeconds = 0;  // none: as long as the pay boxes
    float expansionSeconds = 0.8f;
    SLOT_OWN_BANNER banner = SLOT_OWN_BANNER::NONE;
    SLOT_FREE_SPIN_ART freeSpinArt = SLOT_FREE_SPIN_ART::PLAIN;
    bool endlessFreeSpins = false;
    bool goldWild = false;
    bool lineHitSound = true;
    bool ownLayers = false;
    bool choiceInMultipliers = false;  // the result's multiplier list holds the picks of its free-spin choice

    // A machine of three reels has cells of its own, whatever these say.
    float cellWidth = 164;
    float cellHeight = 164;
    float cellSpacing = 164;
    int scatterTension = -1;  // none: by the reels that show scatters; 0: left to the machine's class
    int firstLineRow = -1;    // none: 1 on three reels, else 0
    bool lineViews = true;
    bool boxesBesideLines = false;
    float lineSeconds = 1.5f;
    float boxSeconds = 0;  // none: the symbols' animation time
    int bucksCounted = 3;
    bool allWinBanner = true;
    bool freeSpinBanner = true;
    bool ownSymbolChangeNotice = false;

    SLOT_BONUS_STAGING bonusMachine = SLOT_BONUS_STAGING::HIDDEN;
    bool bonusFadeIn = true;
    bool bonusBanners = true;
    SLOT_BONUS_RESULT bonusResult = SLOT_BONUS_RESULT::WINDOW;
    bool bonusPaysEveryEntry = false;
    bool bonusMultipliers = true;
    int bonusDivisor = 1;
    int bonusFreeSpinType = 0;  // none: its bonus never awards free spins

    // What the machine's own art asks of the room, the lobby and the engine.
    bool social = false;           // the social room, whose free spins are for everyone
    bool symbolAnimators = false;  // its symbols play animator states by the names of the animation types
    // A symbol's frames after the default, the blur and the pay box, and those of each part of a long symbol.
    // "a|b" is the frame a, or b where the symbol has no a.
    std::vector<std::string> symbolFrames = {"appear|Disabled", "effect"};
    std::vector<std::string> partFrames = {"appear", "effect"};
    bool longSymbolOrder = false;  // a long symbol keeps the draw order of its renderers, as others do
    bool landingDepths = true;     // the symbols of a landing reel are drawn deeper row by row
    // How a bucks win is shown. None: the bucks are lifted and framed. Else the symbols of these keys play
    // `bucksAnimation`, and `bucksSound` in free spins; an empty list shows nothing.
    std::optional<std::vector<int>> bucksShow;
    std::string bucksAnimation = "PAYLINE";
    std::string bucksSound;

    JSON_FIELDS(gameID, teaser, freeSpinScatters, bucksToPay, bucksSeconds, expansionSeconds, banner,
                freeSpinArt, endlessFreeSpins, goldWild, lineHitSound, ownLayers, choiceInMultipliers,
                cellWidth, cellHeight, cellSpacing, scatterTension, firstLineRow, lineViews, boxesBesideLines,
                lineSeconds, boxSeconds, bucksCounted, allWinBanner, freeSpinBanner, ownSymbolChangeNotice,
                bonusMachine, bonusFadeIn, bonusBanners, bonusResult, bonusPaysEveryEntry, bonusMultipliers,
                bonusDivisor, bonusFreeSpinType, social, symbolAnimators, symbolFrames, partFrames,
                longSymbolOrder, landingDepths, bucksShow, bucksAnimation, bucksSound)
};
