/*
 * Fills the rows of the machine list from one list that all rows share. The first row's Init
 * builds it when it is empty, and ResetData rebuilds it on demand; each row then keeps just an
 * index into it and a view. Building reads the current tournament, so SlotPlayCounter's login
 * routine must have finished first.
 */
#include "lobby/scroll_slots.h"

#include "flow/content/patch_system.h"
#include "lobby/slot_play_counter.h"
#include "model/db/table.h"
#include "platform/core/immortal.h"

REGISTER_COMPONENT(Scroll_Slots);

namespace {

constexpr int kHiddenPlace = 1;
constexpr int kTournamentPlace = 3;

std::vector<Ref<SlotButtonInfo>>& Entries() {
    struct List : std::vector<Ref<SlotButtonInfo>> {};
    return Immortal<List>();
}

SLOT_ENTER_TYPE TypeAt(int index) {
    return index == kHiddenPlace || index == kTournamentPlace ? SLOT_ENTER_TYPE::TOURNAMENT
                                                              : SLOT_ENTER_TYPE::NONE;
}

}  // namespace

void Scroll_Slots::ResetData() {
    SlotPlayCounter& counter = SlotPlayCounter::instance();
    auto& entries = Entries();
    entries = {counter.GetRecommendedSlot(), counter.GetTournamentSlot(), counter.GetFavoriteSlot(),
               counter.GetTournamentSlot()};
    std::erase(entries, nullptr);
    for (const Ref<SlotButtonInfo>& row : DB::Table().slotButtonInfos.items()) entries.push_back(row);
    // Two rows need an even count, so an empty record fills the last column: 4 leading places and
    // 7 machines make 11 entries, padded to 12.
    if (entries.size() % 2 != 0) entries.push_back(New<SlotButtonInfo>());
}

void Scroll_Slots::Init(int index) {
    if (Entries().empty()) ResetData();
    indexOfData_ = index;
    view_ = New<Define::StructValue::SlotButtonView>(node(), 0, TypeAt(index));
}

bool Scroll_Slots::IsInData(int index) {
    return index >= 0 && index < std::ssize(Entries());
}

void Scroll_Slots::OnUpdateData() {
    if (!IsInData(indexOfData_)) return;
    // Sets both states, because a pooled row that was hidden at place 1 may be reused for a
    // visible place.
    node()->SetActive(indexOfData_ != kHiddenPlace);
    if (indexOfData_ == kHiddenPlace) return;

    const Ref<SlotButtonInfo> row = Entries()[indexOfData_];
    view_->SetType(TypeAt(indexOfData_));
    view_->UpdateImage(row);
    view_->UpdateSticker(row, true);
    view_->UpdateDownload(row);
    view_->UpdateButton(row);
}

void Scroll_Slots::OnUpdate(std::string tag, float progress) {
    view_->UpdateDownloadProgress(progress);
    // Unsubscribes under the tag it was called with once the progress is exactly 1.
    if (progress == 1) PatchSystem::RemoveOnUpdateByTag(tag, {this, &Scroll_Slots::OnUpdate});
}
