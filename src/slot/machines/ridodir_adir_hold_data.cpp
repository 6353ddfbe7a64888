/*
 * Keeps the board of jewels that stay in place during respins, and draws the wins. Init makes a
 * set of objects for each blueprint name. AddHoldSymbol takes the jewel object of a place, gives
 * it the value seen on the reel and records it in hold_Pos_List, from which IsHeld answers. Values
 * that match a jackpot queue up for RelayJackpotWin, which plays them one after another.
 * ShowAllWinAnimation merges winning wilds into winDatas, and ShowWinAnimation needs that list to
 * show a single line.
 */
#include "slot/machines/ridodir_adir_hold_data.h"

#include <algorithm>

#include "framework/sound/sound_controller.h"
#include "model/tables/slot_records.h"
#include "platform/scene/fields.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/pay_line_info.h"
#include "slot/features/jackpot/window_slot_jackpot_win.h"
#include "slot/machines/reel_ridodir_adir.h"
#include "slot/machines/slot_ridodir_adir.h"
#include "slot/room/slot_controller.h"

REGISTER_COMPONENT(RidodirAdir_HoldData);

namespace {

using namespace HoldBoard;
using namespace RidodirAdirRules;

constexpr float kResultShown = 2;

// The jewels and the single wild play their states themselves; a merged wild on its last child.
constexpr std::array<std::string_view, 3> kSelfAnimated = {RidodirAdir_HoldData::symbol_Blueprint_Names[0],
                                                           RidodirAdir_HoldData::symbol_Blueprint_Names[1],
                                                           RidodirAdir_HoldData::symbol_Blueprint_Names[2]};

}  // namespace

void RidodirAdir_HoldData::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("Symbol_Size", Symbol_Size);
    fields.Add("Left_Top_Pos", Left_Top_Pos);
}

void RidodirAdir_HoldData::Init(Handle<SlotRidodirAdir> machine) {
    slot = std::move(machine);
    // In this grid `row` counts the reels and `col` the cells of one reel.
    grid_ = HoldGrid::Of(*slot->slotInfo);
    Is_Jackpot_Win_Playing = false;
    hold_Pos_List.clear();
    winDatas.clear();
    bucks_Jackpot_Multi_List.clear();
    dicSymbolList = {};
    // Each anchor stands where its reel does.
    for (int reel = 0; reel < grid_.row; ++reel) {
        const Handle<Node> reelNode = slot->root->Get(Format("Reels/Reel_{0}", reel));
        node()->Child(reel)->set_localPosition({reelNode->localPosition().x, 0, 0});
    }
    const std::string pack = ContentPackNames::Blueprint(slot->GAME_ID);
    for (const std::string_view name : symbol_Blueprint_Names) {
        // The last two names are the merged wilds, which get one object per reel; the others get
        // one per place.
        const bool isLong = name == symbol_Blueprint_Names[3] || name == symbol_Blueprint_Names[4];
        std::vector<Handle<Node>> objects =
            MakeObjects(node(), grid_, pack, name, isLong ? Objects::ByReel : Objects::ByPlace);
        if (name == kBucksRed || name == kBucksGold) {
            // SetSymbolView collects the labels and displays of the jewel. Without it SetBuckPay
            // would return at once and the held jewel would show no value.
            for (const Handle<Node>& object : objects)
                object->GetOrAddComponent<SymbolViewRidodirAdir>()->SetSymbolView(slot->gameNo());
        }
        dicSymbolList.Add(std::string(name), std::move(objects));
    }
    SortGroups(dicSymbolList, kSortStart, kSortStep);
}

const std::vector<Handle<Node>>& RidodirAdir_HoldData::Objects(std::string_view name) const {
    return SetOf(dicSymbolList, name);
}

bool RidodirAdir_HoldData::IsHeld(int place) const {
    return std::ranges::count(hold_Pos_List, place, &HoldInfo::index) > 0;
}

Routine RidodirAdir_HoldData::ShowHoldSymbol(std::vector<uint8_t> symbolList) {
    for (int i = 0; i < std::ssize(symbolList); ++i) {
        // The list holds one key per place, and its index is the place. AddHoldSymbol gives null
        // for a place already held, so the effect is not played on it again.
        if (symbolList[i] != KEY_BUCKS1) continue;
        if (const Handle<Node> object = AddHoldSymbol(i, symbolList[i])) PlaySymbolAnimation(object, EFFECT);
    }
    // The jackpots run as a routine of their own, so this one ends after a frame while they may
    // still be playing; Is_Jackpot_Win_Playing tells when they are done.
    StartRoutine(RelayJackpotWin());
    co_yield NextFrame;
}

// A jewel below 8 bets shows gold, from 8 on red.
Handle<Node> RidodirAdir_HoldData::AddHoldSymbol(int index, uint8_t symbolKey) {
    if (IsHeld(index)) return nullptr;
    const IntPosition cell = grid_.PositionOf(index);
    // The value is read from the view on the reel, so it has to be set there first. Without a
    // jewel view it is 0, which picks gold.
    const auto view = slot->GetCurrentSymbolView(cell).As<SymbolViewRidodirAdir>();
    const int32_t multi = view ? view->Bucks_Multi() : 0;
    // The caller passes KEY_BUCKS1, and the choice below takes gold for any other key, so one step
    // up is enough.
    if (multi < kFirstRedValue) ++symbolKey;
    const Handle<Node> object = ObjectAt(Objects(symbolKey == KEY_BUCKS1 ? kBucksRed : kBucksGold), index);
    if (!object) return nullptr;
    // A negative type means that the value carries no jackpot. Nothing is queued or recorded
    // unless an object was found for the place.
    if (GetJackpotType(multi) >= 0) bucks_Jackpot_Multi_List.push_back(multi);
    hold_Pos_List.push_back({index, object});
    // With 3 cells to a reel, place 7 gives 7 % 3 = 1, the second cell; the sideways position
    // comes from the reel's anchor.
    SetPos(object, index % grid_.col, 1, Left_Top_Pos, Symbol_Size);
    SetHoldBucksLabel(object, multi);
    return object;
}

// The four boxes of a jewel show the face of its jackpot, or the money of the bet times its value.
void RidodirAdir_HoldData::SetHoldBucksLabel(Handle<Node> node, int32_t multi) const {
    if (const auto view = node->GetComponent<SymbolViewRidodirAdir>()) view->SetBuckPay(multi);
}

int RidodirAdir_HoldData::GetJackpotType(int32_t multi) {
    return HeldJackpotOf(multi);
}

Routine RidodirAdir_HoldData::RelayJackpotWin() {
    if (bucks_Jackpot_Multi_List.empty()) co_return;
    Is_Jackpot_Win_Playing = true;
    const Handle<SlotController> room = SlotController::instance();
    // The loop walks a copy, because it waits between wins and a jewel added meanwhile could move
    // the list's storage.
    for (const int32_t multi : std::vector<int32_t>(bucks_Jackpot_Multi_List)) {
        const auto type = static_cast<JACKPOT_WIN_ANIMATION_TYPE>(GetJackpotType(multi));
        SoundController::instance()->PlaySFX("E_Slot_RidodirAdir_jackpot");
        slot->OnJackpotWinStart(type);
        room->_windowSlotJackpotWin->Play(type, room->_betMoney * multi, slot->gameNo(), nullptr);
        // Each win holds the loop until its window has finished, so two jackpots in the queue do
        // not overlap.
        co_yield WaitWhile([room] { return room->_windowSlotJackpotWin->isPlaying; });
    }
    bucks_Jackpot_Multi_List.clear();
    Is_Jackpot_Win_Playing = false;
}

Routine RidodirAdir_HoldData::ShowRespinResultAnimation() {
    SoundController::instance()->PlaySFX("E_Slot_RidodirAdir_jewelwin");
    for (const HoldInfo& held : hold_Pos_List) {
        if (held.tf->activeSelf()) PlaySymbolAnimation(held.tf, PAYLINE);
    }
    co_yield Seconds(kResultShown);
}

// Wilds of a reel that stand together are drawn as one.
void RidodirAdir_HoldData::ShowAllWinAnimation(const std::set<IntPosition>& matchedSymbolPositions) {
    if (std::ranges::all_of(dicSymbolList, [](const auto& set) { return set.second.empty(); })) return;
    if (slot->isSlotRespin()) {
        // Held jewels return to their default state first, so that the winning animations below
        // start after that.
        for (const HoldInfo& held : hold_Pos_List) {
            if (held.tf->activeInHierarchy()) PlaySymbolAnimation(held.tf, DEFAULT);
        }
    }
    const WildMerge merge{.wildKey = KEY_WILD,
                          .single = kWild,
                          .runs = {symbol_Blueprint_Names[3], symbol_Blueprint_Names[4], {}}};
    // The result is kept in the member because ShowWinAnimation later picks from it the parts of
    // one pay line.
    winDatas = MergeWilds(
        matchedSymbolPositions, grid_, dicSymbolList, merge,
        [this](IntPosition position) { return slot->GetCurrentSymbolKey(position); }, Left_Top_Pos,
        Symbol_Size);
    for (const WinData& data : winDatas) PlaySymbolAnimation(data.tf, PAYLINE);
}

void RidodirAdir_HoldData::ShowWinAnimation(const PayLineInfo& payLineInfo) {
    // The list is empty until ShowAllWinAnimation has found something to merge or show.
    if (winDatas.empty()) return;
    HoldBoard::ShowWinAnimation(payLineInfo, winDatas, kSelfAnimated);
}

void RidodirAdir_HoldData::PlaySymbolAnimation(Handle<Node> node, std::string_view aniType) const {
    HoldBoard::PlaySymbolAnimation(node, aniType, kSelfAnimated);
}

void RidodirAdir_HoldData::ActiveSymbolPlayAnimation(std::string_view aniType) {
    for (const auto& [name, objects] : dicSymbolList) {
        for (const Handle<Node>& object : objects) {
            // Sets hold objects for places that show nothing at the moment, and these are passed
            // over.
            if (object && object->activeInHierarchy()) PlaySymbolAnimation(object, aniType);
        }
    }
}

void RidodirAdir_HoldData::AllHide() {
    // Only the sets are handed over: hold_Pos_List stays as it is, and IsHeld goes on answering
    // for the same places.
    HoldBoard::AllHide(dicSymbolList);
}

void RidodirAdir_HoldData::Destroy() {
    // The lists let go of their nodes along with the machine handle, so Init has to run again
    // before the board is used.
    hold_Pos_List.clear();
    slot = nullptr;
    winDatas.clear();
    bucks_Jackpot_Multi_List.clear();
    dicSymbolList = {};
}
