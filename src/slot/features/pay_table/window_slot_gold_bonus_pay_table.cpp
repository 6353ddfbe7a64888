/*
 * Fills a five-page blueprint whose texts come from fixed keys. Init has to run first: it finds
 * the buttons and pages, hands the pages to the pager, and writes the texts and the bucks
 * multipliers. SetGameInfo then writes the pays on the second page from the rows it is given.
 */
#include "slot/features/pay_table/window_slot_gold_bonus_pay_table.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/db/table.h"
#include "model/tables/slot_records.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"

namespace {

constexpr int kPageCount = 5;
// Both ends of this range are used, so each count from 3 to 10 needs its own label on the first
// page and its own row in the bucks table.
constexpr int kFewestBucks = 3;
constexpr int kMostBucks = 10;
// In the order of the pay labels.
constexpr uint8_t kSymbolKeys[] = {8, 9, 5, 6, 7, 4, 3, 2, 1};

constexpr std::pair<std::string_view, std::string_view> kTexts[] = {
    {"Page1/label_description", "SLOT_PAYTALBE_GOLDBONUS_SCATTERBUCKS"},
    {"Page3/Label_wild", "SLOT_PAYTALBE_GOLDBONUS_WILD"},
    {"Page3/Label_scatter", "SLOT_PAYTABLE_GOLDBONUS_SCATTER"},
    {"Page3/Label_gamerules", "SLOT_PAYTALBE_GOLDBONUS_GAMERULES"},
    {"Page4/Sprite_freespins-feature/Label_subtext", "SLOT_PAYTABLE_GOLDBONUS_FREESPIN_DESC"},
};

}  // namespace

void WINDOW_SlotGoldBonus_PayTable::Init(WINDOW_KEY key, Handle<Node> parent,
                                         std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    const Action<> close{this, &WINDOW_SlotGoldBonus_PayTable::OnButtonDown_Close};
    UI::Button::Attach(bg->Get("BtnBack"), close);
    // The frame's cross, where the window has one, closes it as "Back to Game" does.
    if (const Handle<Node> cross = bg->Find("BtnClose")) UI::Button::Attach(cross, close);
    pager_ = PayTablePager::Attach(bg->Get("BtnPrev"), bg->Get("BtnNext"));
    std::vector<Handle<Node>> pages;
    // The nodes are numbered from 1, so Page1 becomes the first entry of the pager's list.
    for (int page = 1; page <= kPageCount; ++page) pages.push_back(bg->Get(Format("Page{0}", page)));
    pager_->SetPages(std::move(pages));

    for (const auto& [label, text] : kTexts) bg->Get<UxLabel>(label)->set_text(Utils::GetTableText(text));
    for (int bucks = kFewestBucks; bucks <= kMostBucks; ++bucks) {
        bg->Get<UxLabel>(Format("Page1/label_small_number/{0}", bucks))
            ->set_text(Format("{0}x", DB::Table().GoldBonusScatterBucksTable.Find(bucks)->multiplier));
    }
}

void WINDOW_SlotGoldBonus_PayTable::OpenWindow() {
    WINDOWBase::OpenWindow();
    pager_->Turn(0);
}

void WINDOW_SlotGoldBonus_PayTable::OnButtonDown_Close() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CloseSelf();
}

void WINDOW_SlotGoldBonus_PayTable::SetGameInfo(const PayInfos& payinfo) {
    int number = 0;
    // The number moves on even when a key has no row, so the later pays stay beside their symbols:
    // key 8 belongs to Label_999_1, key 9 to Label_999_2 and key 1 to Label_999_9. A label without
    // a row keeps the text it had.
    for (const uint8_t key : kSymbolKeys) {
        const auto label = node()->Get<UxLabel>(Format("Bg/Page2/999/Label_999_{0}", ++number));
        if (const Ref<PayInfo> row = PayTexts::RowOf(payinfo, key))
            label->set_text(PayTexts::TopThree(PayTexts::kThreeLines, row->multiples));
    }
}
