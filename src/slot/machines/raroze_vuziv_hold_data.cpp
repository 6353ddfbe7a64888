/*
 * Keeps one wild object per cell and reveals those that a result calls for. Init builds and places
 * the objects, ShowHoldSymbol turns some on in the order of the machine's wild mode, and AllHide
 * turns them off again. Both the object list and the key list are indexed by grid_.Place, so the
 * two share one layout. activeCount links reveal and hide: it counts what a reveal has picked, and
 * AllHide does nothing while it is 0.
 */
#include "slot/machines/raroze_vuziv_hold_data.h"

#include "framework/sound/sound_controller.h"
#include "model/tables/slot_records.h"
#include "platform/scene/fields.h"
#include "slot/engine/content_pack_names.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/symbol_base.h"
#include "slot/engine/symbol_view.h"
#include "slot/machines/slot_raroze_vuziv.h"
#include "slot/room/slot_controller.h"

REGISTER_COMPONENT(RarozeVuziv_HoldData);

namespace {

using namespace HoldBoard;

constexpr Vector2 kSymbolSize{168, 106};
constexpr int kSortStep = 10;
constexpr int kEffectChild = 4;

// In seconds.
constexpr float kBetweenStrikes = 0.1f;
constexpr float kAfterStrike = 0.05f;
constexpr float kBetweenRows = 0.05f;
constexpr float kAfterReveal = 0.5f;
constexpr float kAppearShown = 0.5f;

}  // namespace

Handle<SlotRarozeVuziv> RarozeVuziv_HoldData::Machine() const {
    const auto room = SlotController::instance();
    return room ? room->_slot.As<SlotRarozeVuziv>() : nullptr;
}

void RarozeVuziv_HoldData::Init() {
    const Handle<SlotRarozeVuziv> slot = Machine();
    SymbolSize = kSymbolSize;
    activeCount = 0;
    // Objects of an earlier Init are destroyed before new ones are made, so a second call does not
    // leave two sets on the board.
    for (const Handle<Node>& object : ObjSymbolList) object->Destroy();
    ObjSymbolList.clear();
    if (!slot) return;
    grid_ = HoldGrid::Of(*slot->slotInfo, true);
    ObjSymbolList =
        MakeObjects(node(), grid_, ContentPackNames::Blueprint(slot->GAME_ID), kBlueprint, Objects::ByPlace);
    for (int j = 0; j < std::ssize(ObjSymbolList); ++j) {
        // Places run down one reel before the next starts, so the remainder is the cell. In cell 2
        // the object lies at y = 372 - 2 * 106 = 160 and sorts at 200 + 2 * 10 = 220, in front of
        // the cells above it.
        const int cell = j % grid_.col;
        ObjSymbolList[j]->set_localPosition({0, kTopY - SymbolSize.y * static_cast<float>(cell), 0});
        SymbolSort(ObjSymbolList[j], Start_Correct_Sort + kSortStep * cell);
    }
}

Routine RarozeVuziv_HoldData::ShowHoldSymbol(std::vector<uint8_t> symbolList) {
    const Handle<SlotRarozeVuziv> slot = Machine();
    const uint8_t mode = slot ? slot->GetSelectFreeGameNumber() : 0;
    const auto objectAt = [&](int reel, int cell) -> Handle<Node> {
        const int place = grid_.Place(reel, cell);
        return place < std::ssize(ObjSymbolList) ? ObjSymbolList[place] : nullptr;
    };
    // A place beyond the list reads as key 0, so a short result leaves the remaining cells without
    // a wild.
    const auto keyAt = [&](int reel, int cell) -> uint8_t {
        const int place = grid_.Place(reel, cell);
        return place < std::ssize(symbolList) ? symbolList[place] : 0;
    };

    if (mode == SlotRarozeVuziv::TYPE_RANDOM) {
        std::vector<Handle<Node>> targets;
        for (int cell = grid_.col - 1; cell >= 0; --cell) {
            for (int reel = grid_.row - 1; reel >= 0; --reel) {
                // A wild that strikes at random has the key just below KEY_WILD_EX; the expanding
                // mode looks for KEY_WILD_EX itself.
                if (keyAt(reel, cell) != SlotRarozeVuziv::KEY_WILD_EX - 1) continue;
                if (const Handle<Node> object = objectAt(reel, cell)) {
                    targets.push_back(object);
                    ++activeCount;
                }
            }
        }
        // The whole list goes to the machine before the first strike, and i in ShowAttackFx is the
        // index in that same list.
        slot->SetAttackFx(targets);
        for (int i = 0; i < std::ssize(targets); ++i) {
            SoundController::instance()->PlaySFX("E_Slot_Medusa_RandomWild");
            slot->ShowAttackFx(targets[i]->position(), i);
            co_yield Seconds(kBetweenStrikes);
            targets[i]->SetActive(true);
            // The appear effect runs beside this loop: strikes come 0.15 seconds apart while an
            // effect stays for 0.5, so several overlap.
            StartRoutine(SymbolAppear(targets[i]));
            co_yield Seconds(kAfterStrike);
        }
    } else if (mode == SlotRarozeVuziv::TYPE_EXPANDING) {
        slot->ShowCloudFx(symbolList);
        for (int cell = grid_.col - 1; cell >= 0; --cell) {
            bool isShown = false;
            for (int reel = grid_.row - 1; reel >= 0; --reel) {
                if (keyAt(reel, cell) != SlotRarozeVuziv::KEY_WILD_EX) continue;
                const Handle<Node> object = objectAt(reel, cell);
                if (!object) continue;
                object->SetActive(true);
                StartRoutine(SymbolAppear(object));
                ++activeCount;
                isShown = true;
            }
            // Rows without a wild cost no time.
            if (isShown) co_yield Seconds(kBetweenRows);
        }
    }
    // Passed in any mode, and as long as kAppearShown, so the last appear effect has had its time
    // when the routine ends.
    co_yield Seconds(kAfterReveal);
}

Routine RarozeVuziv_HoldData::SymbolAppear(Handle<Node> node) {
    // The effect is the child at index 4, so an object with fewer than five children is left as it
    // is.
    if (node->childCount() <= kEffectChild) co_return;
    const Handle<Node> effect = node->Child(kEffectChild);
    effect->SetActive(true);
    co_yield Seconds(kAppearShown);
    effect->SetActive(false);
}

void RarozeVuziv_HoldData::AllHide() {
    if (activeCount < 1) return;
    HoldBoard::AllHide(ObjSymbolList);
    activeCount = 0;
}

void RarozeVuziv_HoldData::OnTeardown() {
    ObjSymbolList.clear();
    Component::OnTeardown();
}
