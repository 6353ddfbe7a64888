/*
 * Shows four pages whose texts depend on the machine set in game. Init finds the nodes and gives
 * the pages to the pager, while the texts wait for OpenWindow, because game may be set after Init.
 */
#include "slot/features/pay_table/window_slot_nine_jackpot_pay_table.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_label.h"
#include "slot/features/pay_table/pay_texts.h"
#include "ui/button.h"

namespace {

constexpr std::pair<std::string_view, std::string_view> kNineJackpotPayTableTexts[] = {
    {"Bg/Page1/label_description", "SLOT_PAYTALBE_VODEVORAZEZU_SCATTERBUCKS"},
    {"Bg/Page3/Label_Scatter_P", "SLOT_PAYTALBE_VODEVORAZEZU_SCATTER"},
    {"Bg/Page3/Label_gamerules_P", PayTexts::kWaysRules},
};

}  // namespace

void WINDOW_SlotNineJackpot_PayTable::Init(WINDOW_KEY key, Handle<Node> parent,
                                           std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    UI::Button::Attach(bg->Get("BtnBack"), {this, &WINDOW_SlotNineJackpot_PayTable::OnButtonDown_Close});
    pager_ = PayTablePager::Attach(bg->Get("BtnPrev"), bg->Get("BtnNext"));
    std::vector<Handle<Node>> pages;
    for (int page = 1; page <= kPageCount; ++page) {
        pages.push_back(bg->Get(Format("Page{0}", page)));
        // Hidden whatever state the blueprint left it in, before the pager takes over the list.
        pages.back()->SetActive(false);
    }
    pager_->SetPages(std::move(pages));
}

void WINDOW_SlotNineJackpot_PayTable::OpenWindow() {
    WINDOWBase::OpenWindow();
    // RulesOf looks the machine up by game, so game has to be set by now. It can change just the
    // rules entry, to the rules of lines; the description and scatter keys differ from kWaysRules
    // and come back as they are.
    for (const auto& [label, text] : kNineJackpotPayTableTexts)
        node()->Get<UxLabel>(label)->set_text(Utils::GetLocale(PayTexts::RulesOf(game, text)));
    SetPage(0);
}

void WINDOW_SlotNineJackpot_PayTable::SetPage(int p) {
    pager_->Show(p);
}

void WINDOW_SlotNineJackpot_PayTable::OnButtonDown_Close() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CloseSelf();
}
