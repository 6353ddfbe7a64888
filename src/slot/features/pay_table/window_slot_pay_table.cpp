/*
 * Lays out a machine's own pages and writes its pays into them. Init finds the popup, the pager
 * and the two scale tweens, so it has to come first. SetGameType then gives the pages to the
 * pager, places the symbols and fills the pay line pages; payLines and freePayLines must be set
 * before it. The overloads that take pays do this layout first, then write their texts into the
 * labels that PayLabels finds.
 */
#include "slot/features/pay_table/window_slot_pay_table.h"

#include <ranges>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_grid.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_scroll_view.h"
#include "slot/features/pay_table/pay_table_symbols.h"
#include "ui/button.h"
#include "ui/toolkit/ux_extensions.h"

namespace {

constexpr float kTweenSeconds = 0.15f;
constexpr Vector3 kSmall = Vector3::All(0.4f);
constexpr float kListedSymbolScale = 0.8f;
constexpr int kSymbolPanelDepth = 5;

// Never gives 0 for an all-ways page, so the result can serve as a divisor. With a bet of 1000 and
// a multiple of 50, all ways give 1000 * 50 / 250 = 200 chips, and 25 lines give 2000.
int LineCountOf(const WINDOW_Slot_PayTable::PayPage& page) {
    return page.paylineCount == 0 ? PayTexts::kAllWays : page.paylineCount;
}

// Without the bet, a multiple still takes the chip form, multiplied by 1, so it is written in the
// same short style as the chips.
PayTexts::Scale ScaleOf(const WINDOW_Slot_PayTable::PayPage& page) {
    return page.isBetMulti ? PayTexts::Scale::Chips(page.betMoney, LineCountOf(page))
                           : PayTexts::Scale::Chips(1);
}

// The last text goes to the last label, and so on up to the first gap.
void WriteFromTheEnd(std::vector<Handle<UxLabel>> labels, const std::vector<std::string>& texts) {
    for (const std::string& text : texts | std::views::reverse) {
        // An empty text uses up no label. With labels A, B, C and texts "x", "", "y", C gets "y",
        // B gets "x" and A keeps what it had.
        if (text.empty()) continue;
        if (labels.empty() || !labels.back()) return;
        labels.back()->set_text(text);
        labels.pop_back();
    }
}

Handle<UxTweenScale> AddTween(Handle<Node> node, Vector3 from, Vector3 to) {
    const auto tween = node->AddComponent<UxTweenScale>();
    // Both tweens sit on the same node, so each stays off until PlayTween replays it; otherwise
    // they would compete for its scale.
    tween->set_enabled(false);
    tween->duration = kTweenSeconds;
    tween->from = from;
    tween->to = to;
    return tween;
}

}  // namespace

void WINDOW_Slot_PayTable::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    _parent = node()->Get("Popup");
    UI::Button::Attach(_parent->Get("Button/Btn_1"), {this, &WINDOW_Slot_PayTable::OnClickBack});
    pager_ = PayTablePager::Attach(_parent->Get("Button/Btn_2"), _parent->Get("Button/Btn_3"));

    _tweenScaleShow = AddTween(_parent, kSmall, Vector3::All(1));
    // The curve passes 1.1 at four fifths of the time, 0.12 of the 0.15 seconds, and then settles
    // at 1.
    _tweenScaleShow->curve = Curve::Through({{0, 0}, {0.8f, 1.1f}, {1, 1}});
    _tweenScaleShow->onFinished.Add([] { Debug::Log("Tween Open Finish"); });
    _tweenScaleHide = AddTween(_parent, Vector3::All(1), kSmall);
}

void WINDOW_Slot_PayTable::OpenWindow() {
    WINDOWBase::OpenWindow();
    PlayTween(true);
}

void WINDOW_Slot_PayTable::OnClickBack() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    PlayTween(false);
    CloseSelf();
}

// Hiding the window only pauses a tween, so the other one has to be stopped.
void WINDOW_Slot_PayTable::PlayTween(bool isShow) {
    Debug::LogFormat("showTween [true : show]: {0}", isShow);
    (isShow ? _tweenScaleHide : _tweenScaleShow)->set_enabled(false);
    (isShow ? _tweenScaleShow : _tweenScaleHide)->Replay();
}

void WINDOW_Slot_PayTable::SetGameType(SLOT_GAME_ID gameID) {
    // Stores the new game and compares the old one in a single step. A repeated call for the same
    // game ends here, so the pay overloads can call this freely without placing a second copy of
    // every symbol.
    if (std::exchange(_curGameID, gameID) == gameID) return;
    own_ = SlotPayWindow::Of(gameID).pages;
    const Handle<Node> book = _parent->Get("Page");
    // A count of 0 in the description means that the book's children decide. The nodes have to be
    // named Page_1, Page_2 and so on without a gap.
    const int pageCount = own_.count != 0 ? own_.count : book->childCount();
    std::vector<Handle<Node>> pages;
    for (int page = 1; page <= pageCount; ++page) pages.push_back(book->Get(Format("Page_{0}", page)));
    pager_->SetPages(std::move(pages));

    PlaceSymbols();
    // The pay lines take the end of the book. Of six pages, index 5 shows the lines; with free
    // lines, index 4 shows the normal ones and index 5 those of the free spins.
    if (own_.freeLines) {
        MakePayLinePage(pageCount - 2, payLines);
        MakePayLinePage(pageCount - 1, freePayLines);
    } else {
        MakePayLinePage(pageCount - 1, payLines);
    }
}

void WINDOW_Slot_PayTable::PlaceSymbols() {
    // The description counts pages from 1, the pager's list from 0.
    for (const SlotPayTablePlace& each : own_.places) SymbolMakePage(each.blueprint, each.at, each.page - 1);
}

void WINDOW_Slot_PayTable::SymbolMakePage(std::string_view blueprintName, std::string_view place,
                                          int pageIndex) {
    const Handle<Node> page = pager_->pages().at(pageIndex);
    const Handle<Node> copy =
        page ? PayTableSymbols::Place(_curGameID, blueprintName, page->Get(place)) : nullptr;
    if (!copy) return;
    // Symbols on the second page keep their full size; those on other pages are shrunk to 0.8.
    copy->set_localScale(Vector3::All(pageIndex == 1 ? 1 : kListedSymbolScale));
    UxExtensions::ResetAllUxPanels(copy, kSymbolPanelDepth, own_.symbolLayer, false);
}

void WINDOW_Slot_PayTable::MakePayLinePage(int pageIndex, const PayLineSet& set) {
    // The index is negative when the book is too short, as with one page and free lines: 1 - 2 =
    // -1. That page is then left out.
    const Handle<Node> page = pageIndex >= 0 ? pager_->pages().at(pageIndex) : nullptr;
    const auto list = page ? page->GetComponentInChildren<UxScrollView>(Search::All) : nullptr;
    // A page without a scroll view has no place for lines and is passed over silently. Missing
    // lines are logged just for a page that could show them.
    if (!list) return;
    if (set.lines.empty())
        return Debug::LogErrorFormat("______ !!!! Err Not Data PayInfo Game = {0}",
                                     static_cast<int>(_curGameID));

    // The pages that a machine counts itself keep the lines' own colours.
    const std::string_view offColor = own_.count != 0 ? "" : "FFFFFFFF";
    const auto grid = page->GetComponentInChildren<UxGrid>(Search::All);
    for (const auto& item : PayTableListItem::FillGrid(grid, set, own_.lineColor, offColor))
        item->SetLabelColor(Color::White());
    // A list longer than its view opens at its first line, whichever part of it the blueprint centres.
    list->SetDragAmount({0.5f, 0});
}

// Reads either of two page layouts: a child "999" whose own children are the labels, or page
// children that each hold a "Label". A node without a label still adds an empty handle, so
// positions match the blueprint, which own_.setLabels relies on.
std::vector<Handle<UxLabel>> WINDOW_Slot_PayTable::PayLabels(int symbolPage) const {
    // symbolPage has to be 1 or more. Of six pages, 5 gives index 4, while 6 gives no labels.
    const Handle<Node> page = symbolPage < pager_->pageCount() ? pager_->pages().at(symbolPage - 1) : nullptr;
    if (!page) return {};
    const Handle<Node> bareLabels = page->FindChild("999");
    std::vector<Handle<UxLabel>> labels;
    for (const Handle<Node>& child : (bareLabels ? bareLabels : page)->children()) {
        const Handle<Node> holder = bareLabels ? child : child->FindChild("Label");
        labels.push_back(holder ? holder->GetComponent<UxLabel>() : nullptr);
    }
    return labels;
}

void WINDOW_Slot_PayTable::SetGameType(SLOT_GAME_ID gameID, const PayInfos& payinfo, const PayPage& page) {
    SetGameType(gameID);
    std::vector<std::string> texts;
    // A row that pays nothing gives an empty text, which WriteFromTheEnd skips, so the rows that
    // do pay stay packed against the last label.
    for (const Ref<PayInfo>& row : payinfo) texts.push_back(PayTexts::Runs(row->multiples, ScaleOf(page)));
    WriteFromTheEnd(PayLabels(page.symbolPage), texts);
}

void WINDOW_Slot_PayTable::SetGameType(SLOT_GAME_ID gameID, const PayInfos& payinfo,
                                       std::span<const std::vector<int>> symbolSet, const PayPage& page) {
    SetGameType(gameID);
    const std::vector<Handle<UxLabel>> all = PayLabels(page.symbolPage);
    if (all.empty()) return;
    std::vector<Handle<UxLabel>> labels;
    // Picks labels by their position in PayLabels, counted from 0. A position past the end is
    // dropped, which then shows up as a wrong count below.
    for (const int position : own_.setLabels) {
        if (position < std::ssize(all)) labels.push_back(all[position]);
    }
    // Equal counts also keep the label iterator below within its list, since each set moves it on
    // by one at most.
    if (labels.size() != symbolSet.size())
        return Debug::LogError("The Count of Label and SymbolSet is different");

    auto label = labels.begin();
    for (const std::vector<int>& set : symbolSet) {
        // Just the first position of a set is read: {3, 4} writes the pays of row 3 for both
        // symbols. No set may be empty.
        const PayInfo& row = *payinfo.at(set.at(0));
        // The row of wholeBetKey is multiplied by the line count, whether or not the page shows
        // chips for the bet: a multiple of 2 on 25 lines reads 50.
        const std::string text = PayTexts::Runs(row.multiples, row.key == own_.wholeBetKey
                                                                   ? PayTexts::Scale::Chips(LineCountOf(page))
                                                                   : ScaleOf(page));
        // The label is not used up here, so the next set that pays takes it.
        if (text.empty()) continue;
        if (!*label) return;
        (*label++)->set_text(text);
    }
}

void WINDOW_Slot_PayTable::SetGameType(SLOT_GAME_ID gameID, std::span<const int64_t> multiples,
                                       const PayPage& page) {
    SetGameType(gameID);
    std::vector<std::string> texts;
    // A multiple of 0 still gives "0x", which is not empty and so takes a label of its own.
    for (const int64_t multiple : multiples) texts.push_back(Format("{0}x", ScaleOf(page)(multiple)));
    WriteFromTheEnd(PayLabels(page.symbolPage), texts);
}

void WINDOW_Slot_PayTable::InitGuideLabels(std::string_view wild, std::string_view scatter,
                                           std::string_view gamerules) {
    // SetGuideLabels relies on this order of wild, scatter and rules. Before this call the handles
    // are empty, and it writes nothing.
    guideLabels_ = {_parent->Get<UxLabel>(wild), _parent->Get<UxLabel>(scatter),
                    _parent->Get<UxLabel>(gamerules)};
}

void WINDOW_Slot_PayTable::SetGuideLabels(std::string_view wild, std::string_view scatter,
                                          std::string_view gamerules) {
    const std::array texts{wild, scatter, gamerules};
    for (size_t i = 0; i < texts.size(); ++i) {
        if (guideLabels_[i]) guideLabels_[i]->set_text(texts[i]);
    }
}
