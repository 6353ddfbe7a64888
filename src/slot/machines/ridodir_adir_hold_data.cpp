#include "slot/machines/ridodir_adir_hold_data.h"

#include <algorithm>

#include "flow/content/content_pack_manager.h"
#include "framework/sound/sound_controller.h"
#include "model/tables/slot_records.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/fields.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/pay_line_info.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/features/jackpot/window_slot_jackpot_win.h"
#include "slot/machines/reel_ridodir_adir.h"
#include "slot/machines/slot_ridodir_adir.h"
#include "slot/room/slot_controller.h"

REGISTER_COMPONENT(RidodirAdir_HoldData);

namespace {

using namespace RidodirAdirRules;
using namespace SYMBOL_ANIMATION_TYPE;

constexpr float kResultShown = 2;

// The frame of each look, by its place among the instance's children.
constexpr int kDefaultChild = 0;
constexpr int kPayLineChild = 2;
constexpr int kAppearChild = 3;
constexpr int kEffectChild = 4;

}  // namespace

void RidodirAdir_HoldData::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("Symbol_Size", Symbol_Size);
    fields.Add("Left_Top_Pos", Left_Top_Pos);
}

void RidodirAdir_HoldData::Init(Handle<SlotRidodirAdir> machine) {
    slot = std::move(machine);
    row = slot->slotInfo->row;
    column = slot->slotInfo->column;
    Is_Jackpot_Win_Playing = false;
    // Each column stands where its reel does.
    for (int reel = 0; reel < row; ++reel) {
        const Handle<Node> reelNode = slot->root->Get(Format("Reels/Reel_{0}", reel));
        const Handle<Node> board = ReelColumn(reel);
        board->set_localPosition({reelNode->localPosition().x, 0, 0});
    }
    poolRed = MakePool(kBucksRed, row * column, true);
    poolGold = MakePool(kBucksGold, row * column, true);
    poolWild = MakePool(kWild, row * column, true);
    poolWildOfTwo = MakePool(kWildOfTwo, row, false);
    poolWildOfThree = MakePool(kWildOfThree, row, false);
}

// A place's instance goes under the column of its reel; a merged wild's, of its own reel.
std::vector<Handle<Node>> RidodirAdir_HoldData::MakePool(std::string_view blueprint, int count,
                                                         bool perPlace) {
    std::vector<Handle<Node>> pool;
    const Ref<Blueprint> source =
        ContentPackManager::LoadAsset<Blueprint>(ContentPackNames::Blueprint(slot->GAME_ID), blueprint);
    if (!source) return pool;
    for (int i = 0; i < count; ++i) {
        const Handle<Node> instance = source->InstantiateInactive(ReelColumn(perPlace ? i / column : i));
        instance->name = std::string(blueprint);
        instance->set_localPosition({});
        if (blueprint == kBucksRed || blueprint == kBucksGold)
            instance->GetOrAddComponent<SymbolViewRidodirAdir>()->SetSymbolView(slot->gameNo());
        pool.push_back(instance);
    }
    return pool;
}

Handle<Node> RidodirAdir_HoldData::ReelColumn(int reel) const {
    return node()->Child(reel);
}

void RidodirAdir_HoldData::Place(Handle<Node> instance, int reel, float rowFromTop) const {
    instance->set_localPosition({0, Left_Top_Pos.y - Symbol_Size.y * rowFromTop, 0});
    (void)reel;
}

bool RidodirAdir_HoldData::IsHeld(int place) const {
    return std::ranges::count(hold_Pos_List, place, &HoldPos::index) > 0;
}

Routine RidodirAdir_HoldData::ShowHoldSymbol(std::vector<uint8_t> keys) {
    std::vector<int32_t> jackpots;
    for (int i = 0; i < std::ssize(keys); ++i) {
        if (keys[i] != KEY_BUCKS1 || IsHeld(i)) continue;
        const IntPosition cell{i / column, i % column + 1};
        const auto view = slot->GetCurrentSymbolView(cell).As<SymbolViewRidodirAdir>();
        const int32_t value = view ? view->Bucks_Multi() : 0;
        const std::vector<Handle<Node>>& pool = value < kFirstRedValue ? poolGold : poolRed;
        if (i >= std::ssize(pool)) continue;
        const Handle<Node> instance = pool[i];
        if (HeldJackpotOf(value) >= 0) jackpots.push_back(value);
        hold_Pos_List.push_back({i, instance});
        Place(instance, cell.x, static_cast<float>(i % column));
        instance->SetActive(true);
        if (const auto held = instance->GetComponent<SymbolViewRidodirAdir>()) held->SetBuckPay(value);
        PlayAnimation(instance, EFFECT, false);
    }
    co_yield PlayJackpots(std::move(jackpots));
}

Routine RidodirAdir_HoldData::PlayJackpots(std::vector<int32_t> values) {
    jackpotValues = std::move(values);
    if (jackpotValues.empty()) co_return;
    Is_Jackpot_Win_Playing = true;
    const Handle<SlotController> room = SlotController::instance();
    for (const int32_t value : std::vector<int32_t>(jackpotValues)) {
        const auto type = static_cast<JACKPOT_WIN_ANIMATION_TYPE>(HeldJackpotOf(value));
        SoundController::instance()->PlaySFX("E_Slot_RidodirAdir_jackpot");
        slot->OnJackpotWinStart(type);
        room->_windowSlotJackpotWin->Play(type, room->_betMoney * value, slot->gameNo(), nullptr);
        co_yield WaitWhile([room] { return room->_windowSlotJackpotWin->isPlaying; });
    }
    jackpotValues.clear();
    Is_Jackpot_Win_Playing = false;
}

Routine RidodirAdir_HoldData::ShowRespinResultAnimation() {
    SoundController::instance()->PlaySFX("E_Slot_RidodirAdir_jewelwin");
    for (const HoldPos& held : hold_Pos_List) {
        if (held.node->activeSelf()) PlayAnimation(held.node, PAYLINE, false);
    }
    co_yield Seconds(kResultShown);
}

// Wilds of a reel that stand together are drawn as one.
void RidodirAdir_HoldData::ShowAllWinAnimation(const std::set<IntPosition>& matchedSymbolPositions) {
    if (slot->isSlotRespin()) {
        for (const HoldPos& held : hold_Pos_List) PlayAnimation(held.node, DEFAULT, false);
    }
    for (int reel = 0; reel < row; ++reel) {
        std::vector<int> rows;
        for (int r = 1; r <= column; ++r) {
            if (matchedSymbolPositions.contains({reel, r}) &&
                slot->GetCurrentSymbolKey({reel, r}) == KEY_WILD)
                rows.push_back(r);
        }
        for (size_t first = 0; first < rows.size();) {
            size_t last = first;
            while (last + 1 < rows.size() && rows[last + 1] == rows[last] + 1) ++last;
            const int length = static_cast<int>(last - first + 1);
            const std::vector<Handle<Node>>& pool = length == 1   ? poolWild
                                                    : length == 2 ? poolWildOfTwo
                                                                  : poolWildOfThree;
            const int slotIndex = length == 1 ? reel * column + rows[first] - 1 : reel;
            if (slotIndex < std::ssize(pool)) {
                const Handle<Node> instance = pool[slotIndex];
                Place(instance, reel, static_cast<float>(rows[first] - 1) + (length - 1) / 2.0f);
                instance->SetActive(true);
                PlayAnimation(instance, PAYLINE, length > 1);
                winData.push_back(
                    {reel, std::vector<int>(rows.begin() + first, rows.begin() + last + 1), instance});
            }
            first = last + 1;
        }
    }
}

void RidodirAdir_HoldData::ShowWinAnimation(const PayLineInfo& line) {
    if (winData.empty() || line.matches.empty()) return;
    const std::vector<IntPosition> cells = line.CellsOf(*line.matches.front());
    for (const WildWin& wild : winData) {
        const bool covers = std::ranges::any_of(cells, [&](const IntPosition& cell) {
            return cell.x == wild.reel && std::ranges::count(wild.rows, cell.y) > 0;
        });
        PlayAnimation(wild.node, covers ? PAYLINE : DEFAULT, wild.node->name != kWild);
    }
}

void RidodirAdir_HoldData::ActiveSymbolPlayAnimation(std::string_view type) {
    for (const auto* pool : {&poolRed, &poolGold, &poolWild, &poolWildOfTwo, &poolWildOfThree}) {
        const bool isMerged = pool == &poolWildOfTwo || pool == &poolWildOfThree;
        for (const Handle<Node>& instance : *pool) {
            if (instance && instance->activeSelf()) PlayAnimation(instance, type, isMerged);
        }
    }
}

void RidodirAdir_HoldData::PlayAnimation(Handle<Node> instance, std::string_view type, bool isMerged) {
    const Handle<Node> target = isMerged ? instance->Child(instance->childCount() - 1) : instance;
    const int count = target->childCount();
    for (int i = 0; i < count; ++i) target->Child(i)->SetActive(false);
    const auto show = [&](int child) {
        if (child < count) target->Child(child)->SetActive(true);
    };
    if (type == DEFAULT) {
        show(kDefaultChild);
    } else if (type == PAYLINE) {
        show(kPayLineChild);
    } else if (type == APPEAR) {
        show(kDefaultChild);
        if (count > kAppearChild) show(kAppearChild);
    } else if (type == EFFECT) {
        show(count > kEffectChild ? kEffectChild : kDefaultChild);
    }
}

void RidodirAdir_HoldData::AllHide() {
    for (const auto* pool : {&poolRed, &poolGold, &poolWild, &poolWildOfTwo, &poolWildOfThree}) {
        for (const Handle<Node>& instance : *pool) {
            if (instance) instance->SetActive(false);
        }
    }
    winData.clear();
}

void RidodirAdir_HoldData::Destroy() {
    hold_Pos_List.clear();
    winData.clear();
    jackpotValues.clear();
    for (auto* pool : {&poolRed, &poolGold, &poolWild, &poolWildOfTwo, &poolWildOfThree}) {
        for (const Handle<Node>& instance : *pool) {
            if (instance) instance->Destroy();
        }
        pool->clear();
    }
}
