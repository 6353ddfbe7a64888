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
constexpr int kLongSortStart = 300;
constexpr int kLongSortStep = 20;

constexpr int kWholeReel = 4;

std::string_view LongName(int sameCount) {
    return JungleKing_HoldData::symbol_Blueprint_Names.at(std::clamp(sameCount, 2, kWholeReel) - 1);
}

}  // namespace

void JungleKing_HoldData::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("SymbolSize", SymbolSize);
    fields.Add("LeftTopPos", LeftTopPos);
}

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
            SymbolSort(objects[j], isSingle ? Start_Correct_Sort + kSingleSortStep * (j % grid_.col)
                                            : kLongSortStart + kLongSortStep * j);
        }
        dicSymbolList.Add(std::string(name), std::move(objects));
    }
}

const std::vector<Handle<Node>>& JungleKing_HoldData::Objects(std::string_view name) const {
    static const std::vector<Handle<Node>> kNone;
    const std::vector<Handle<Node>>* found = dicSymbolList.Find(std::string(name));
    return found ? *found : kNone;
}

Handle<Node> JungleKing_HoldData::Single(int reel, int cell) const {
    const std::vector<Handle<Node>>& singles = Objects(symbol_Blueprint_Names[0]);
    const int place = grid_.Place(reel, cell);
    return place >= 0 && place < std::ssize(singles) ? singles[place] : nullptr;
}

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
    if (!node) return;
    const bool isSingle = node->name == symbol_Blueprint_Names[0];
    if (!isSingle && node->childCount() == 0) return;
    PlayState(isSingle ? node : node->Child(node->childCount() - 1), aniType);
}

// Tarzans of a reel that stand together are drawn as one; in a series the first reel always is.
void JungleKing_HoldData::ShowAllWinAnimation(const std::set<IntPosition>& matchedSymbolPositions) {
    std::vector<std::vector<int>> rowsOf(grid_.row);
    for (const IntPosition position : matchedSymbolPositions) {
        if (position.x < 0 || position.x >= grid_.row) continue;
        if (slot->GetCurrentSymbolKey(position) != SlotJungleKing::TarzanSymbol) continue;
        std::vector<int>& rows = rowsOf[position.x];
        if (std::ranges::count(rows, position.y) == 0) rows.push_back(position.y);
    }
    const bool isRespin = slot->isSlotRespin();
    if (isRespin) {
        for (const int place : holdPosList) {
            const Handle<Node> object = Single(place / grid_.col, place % grid_.col);
            if (object && object->activeSelf()) PlaySymbolAnimation(object, DEFAULT);
        }
    }
    winDatas.clear();
    for (int reel = 0; reel < grid_.row; ++reel) {
        std::vector<int>& rows = rowsOf[reel];
        if (rows.empty()) continue;
        std::ranges::sort(rows);
        Run run = FirstRun(rows);
        if (reel == 0 && isRespin) run = {1, kWholeReel};
        if (run.sameCount == 1) {
            for (const int y : rows) {
                const Handle<Node> object = Single(reel, y - 1);
                if (!object) continue;
                SetPos(object, y - 1, 1, LeftTopPos, SymbolSize);
                AddWinData(object, reel, y, 1);
            }
            continue;
        }
        for (const int y : rows) {
            if (const Handle<Node> object = Single(reel, y - 1)) object->SetActive(false);
        }
        const auto outside =
            std::ranges::find_if(rows, [&](int y) { return y < run.top || y >= run.top + run.sameCount; });
        if (outside != rows.end()) {
            if (const Handle<Node> object = Single(reel, *outside - 1)) {
                SetPos(object, *outside - 1, 1, LeftTopPos, SymbolSize);
                AddWinData(object, reel, *outside, 1);
            }
        }
        const std::vector<Handle<Node>>& longs = Objects(LongName(run.sameCount));
        if (reel >= std::ssize(longs)) continue;
        SetPos(longs[reel], run.top - 1, run.sameCount, LeftTopPos, SymbolSize);
        AddWinData(longs[reel], reel, run.top, run.sameCount);
    }
    if (winDatas.empty()) return;
    if (isRespin) SoundController::instance()->PlaySFX("E_Slot_Jking_Expanding");
    for (const WinData& data : winDatas) PlaySymbolAnimation(data.tf, PAYLINE);
}

void JungleKing_HoldData::AddWinData(Handle<Node> node, int reel, int top, int sameCount) {
    winDatas.push_back(WinData::Of(std::move(node), reel, top, sameCount));
}

void JungleKing_HoldData::ShowWinAnimation(const PayLineInfo& payLineInfo) {
    if (payLineInfo.matches.empty()) return;
    const std::vector<bool> lit = LitBy(payLineInfo, winDatas);
    for (int k = 0; k < std::ssize(winDatas); ++k)
        PlaySymbolAnimation(winDatas[k].tf, lit[k] ? PAYLINE : DEFAULT);
}

void JungleKing_HoldData::ActiveSymbolPlayAnimation(std::string_view aniType) {
    for (const auto& [name, objects] : dicSymbolList) {
        for (const Handle<Node>& object : objects) PlaySymbolAnimation(object, aniType);
    }
}

void JungleKing_HoldData::AllHide() {
    for (const auto& [name, objects] : dicSymbolList) {
        for (const Handle<Node>& object : objects) {
            if (object && object->activeInHierarchy()) object->SetActive(false);
        }
    }
}

void JungleKing_HoldData::OnTeardown() {
    slot = nullptr;
    holdPosList.clear();
    winDatas.clear();
    dicSymbolList = {};
}
