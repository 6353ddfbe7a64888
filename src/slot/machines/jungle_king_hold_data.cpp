/*
 * Lays held Tarzans over the reels and draws those of a win as merged objects. Init must come
 * first, as it sets the machine, the grid and the object sets that the rest looks up.
 * ShowHoldSymbol and ShowFirstReel record places in holdPosList, which keeps a place from being
 * added twice. ShowAllWinAnimation rebuilds winDatas, and ShowWinAnimation then lights them line
 * by line.
 */
#include "slot/machines/jungle_king_hold_data.h"

#include <algorithm>

#include "framework/sound/sound_controller.h"
#include "model/tables/slot_records.h"
#include "platform/scene/fields.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/pay_line_info.h"
#include "slot/machines/slot_jungle_king.h"

REGISTER_COMPONENT(JungleKing_HoldData);

namespace {

using namespace HoldBoard;

constexpr float kBeforeGlow = 0.5f;

// Of the single Tarzans, for each cell down a reel; of the long ones, for each reel.
constexpr int kSingleSortStep = 10;
// The long object of reel 0 is raised by 300, that of reel 1 by 320, and so on.
constexpr int kLongSortStart = 300;
constexpr int kLongSortStep = 20;

constexpr int kWholeReel = 4;

// Only the single Tarzan plays its states itself.
constexpr std::array<std::string_view, 1> kSelfAnimated = {JungleKing_HoldData::symbol_Blueprint_Names[0]};

// The names are ordered by length, so a count of 2 picks entry 1 and a count of 4 entry 3; the
// clamp keeps entry 0, the single, out of reach.
std::string_view LongName(int sameCount) {
    return JungleKing_HoldData::symbol_Blueprint_Names.at(std::clamp(sameCount, 2, kWholeReel) - 1);
}

}  // namespace

void JungleKing_HoldData::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("SymbolSize", SymbolSize);
    fields.Add("LeftTopPos", LeftTopPos);
}

// Needs a machine whose slotInfo is set. The grid takes the normal column count, not the one for
// free games.
void JungleKing_HoldData::Init(Handle<SlotJungleKing> machine) {
    slot = std::move(machine);
    grid_ = HoldGrid::Of(*slot->slotInfo);
    holdPosList.clear();
    winDatas.clear();
    dicSymbolList = {};
    const std::string pack = ContentPackNames::Blueprint(slot->GAME_ID);
    for (const std::string_view name : symbol_Blueprint_Names) {
        const bool isSingle = name == symbol_Blueprint_Names[0];
        std::vector<Handle<Node>> objects =
            MakeObjects(node(), grid_, pack, name, isSingle ? Objects::ByPlace : Objects::ByReel);
        for (int j = 0; j < std::ssize(objects); ++j) {
            // Singles are raised by their cell, so a lower one draws over the one above: with 4
            // cells a reel, object 6 is cell 2 and gets 20 on top of the start.
            SymbolSort(objects[j], isSingle ? Start_Correct_Sort + kSingleSortStep * (j % grid_.col)
                                            : kLongSortStart + kLongSortStep * j);
        }
        dicSymbolList.Add(std::string(name), std::move(objects));
    }
}

const std::vector<Handle<Node>>& JungleKing_HoldData::Objects(std::string_view name) const {
    return SetOf(dicSymbolList, name);
}

Handle<Node> JungleKing_HoldData::Single(int reel, int cell) const {
    return ObjectAt(Objects(symbol_Blueprint_Names[0]), grid_.Place(reel, cell));
}

// Only Tarzans not yet held appear; those held before are left as they are. The new ones glow
// together after the pause.
Routine JungleKing_HoldData::ShowHoldSymbol(std::vector<uint8_t> symbolList) {
    std::vector<Handle<Node>> shown;
    for (int i = 0; i < std::ssize(symbolList); ++i) {
        if (symbolList[i] != SlotJungleKing::TarzanSymbol) continue;
        if (const Handle<Node> object = AddHoldSymbol(i)) {
            PlaySymbolAnimation(object, APPEAR);
            shown.push_back(object);
        }
    }
    co_yield Seconds(kBeforeGlow);
    for (const Handle<Node>& object : shown) PlaySymbolAnimation(object, EFFECT);
}

// Returns null for a place already held or without an object, and records a place only once its
// object is found. With 4 cells a reel, index 6 is cell 2 of reel 1.
Handle<Node> JungleKing_HoldData::AddHoldSymbol(int index) {
    if (std::ranges::count(holdPosList, index) > 0) return nullptr;
    const Handle<Node> object = Single(index / grid_.col, index % grid_.col);
    if (!object) return nullptr;
    holdPosList.push_back(index);
    SetPos(object, index % grid_.col, 1, LeftTopPos, SymbolSize);
    return object;
}

Routine JungleKing_HoldData::ShowFirstReel() {
    holdPosList.clear();
    // On reel 0 the place equals the cell. The whole reel counts as held from here on, even when
    // there is no long object to show.
    for (int cell = 0; cell < grid_.col; ++cell) holdPosList.push_back(cell);
    const std::vector<Handle<Node>>& whole = Objects(LongName(kWholeReel));
    if (whole.empty()) co_return;
    const Handle<Node> object = whole.front();
    SetPos(object, 0, kWholeReel, LeftTopPos, SymbolSize);
    SoundController::instance()->PlaySFX("E_Slot_Jking_Expanding");
    PlaySymbolAnimation(object, APPEAR);
    co_yield Seconds(kBeforeGlow);
    PlaySymbolAnimation(object, EFFECT);
}

void JungleKing_HoldData::PlaySymbolAnimation(Handle<Node> node, std::string_view aniType) const {
    HoldBoard::PlaySymbolAnimation(node, aniType, kSelfAnimated);
}

// Tarzans of a reel that stand together are drawn as one; in a series the first reel always is.
void JungleKing_HoldData::ShowAllWinAnimation(const std::set<IntPosition>& matchedSymbolPositions) {
    const bool isRespin = slot->isSlotRespin();
    if (isRespin) {
        // Held singles drop their glow before the merge; those already hidden are skipped.
        for (const int place : holdPosList) {
            const Handle<Node> object = Single(place / grid_.col, place % grid_.col);
            if (object && object->activeSelf()) PlaySymbolAnimation(object, DEFAULT);
        }
    }
    const WildMerge merge{
        .wildKey = SlotJungleKing::TarzanSymbol,
        .single = symbol_Blueprint_Names[0],
        .runs = {symbol_Blueprint_Names[1], symbol_Blueprint_Names[2], symbol_Blueprint_Names[3]},
        .isFirstReelWhole = isRespin,
        .keepsOneOutside = true};
    // The new win data replace those of the previous win, and ShowWinAnimation reads them until
    // the next call.
    winDatas = MergeWilds(
        matchedSymbolPositions, grid_, dicSymbolList, merge,
        [this](IntPosition position) { return slot->GetCurrentSymbolKey(position); }, LeftTopPos, SymbolSize);
    // The sound plays only when at least one object was drawn.
    if (winDatas.empty()) return;
    if (isRespin) SoundController::instance()->PlaySFX("E_Slot_Jking_Expanding");
    for (const WinData& data : winDatas) PlaySymbolAnimation(data.tf, PAYLINE);
}

// Relies on the win data of the latest ShowAllWinAnimation; when that drew nothing, this does
// nothing.
void JungleKing_HoldData::ShowWinAnimation(const PayLineInfo& payLineInfo) {
    HoldBoard::ShowWinAnimation(payLineInfo, winDatas, kSelfAnimated);
}

// Reaches hidden objects too: their state changes underneath, but the objects themselves stay
// hidden.
void JungleKing_HoldData::ActiveSymbolPlayAnimation(std::string_view aniType) {
    for (const auto& [name, objects] : dicSymbolList) {
        for (const Handle<Node>& object : objects) PlaySymbolAnimation(object, aniType);
    }
}

// The held places and the win data stay, so AddHoldSymbol still refuses a place whose object is
// now hidden.
void JungleKing_HoldData::AllHide() {
    HoldBoard::AllHide(dicSymbolList);
}

// Drops the machine and every handle; Init has to run again before the board can be used.
void JungleKing_HoldData::OnTeardown() {
    slot = nullptr;
    holdPosList.clear();
    winDatas.clear();
    dicSymbolList = {};
}
