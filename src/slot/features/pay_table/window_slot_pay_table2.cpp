/*
 * Shows a page of symbols with their pays and a page with the wild, the scatter and the rules.
 * SetGameType keeps the machine's data, picks the layout for its number of symbols, refreshes the
 * current page and writes the guide texts. The pager is given RefreshPage as its callback, which
 * works from that kept data. Symbols go into empty slots only, so a refresh can be repeated, while
 * the pays are written anew each time for the current bet.
 */
#include "slot/features/pay_table/window_slot_pay_table2.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "platform/core/format.h"
#include "platform/core/text.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "slot/features/pay_table/pay_table_symbols.h"
#include "ui/button.h"

namespace {

constexpr std::string_view kScatterPaysOnLight =
    "[000000][3D428FFF]Scatter Pays[-]  5 - {0}   4 - {1}   3 - {2}";
constexpr std::string_view kScatterPaysOnDark = "[000000][FFF3AE]Scatter Pays 5 - {0}   4 - {1}   3 - {2}";

// The second page's texts, by their keys.
struct Guide {
    std::string wild = "SLOT_PAYTALBE_WILD";
    std::string scatter = "SLOT_PAYTALBE_SCATTER";
    std::string scatterTitle = "SLOT_PAYTABLE_SCATTER_TITLE";
    std::string rules = "SLOT_PAYTALBE_RULE";
    std::string freeSpins = "10";  // in place of the scatter text's own "10"
};

// An empty text in the machine's description means that the default stands.
void Take(std::string& text, const std::string& own) {
    if (!own.empty()) text = own;
}

// A scatter text of the machine's own goes with its own title, and without a place for that title the
// window's own texts stand.
Guide GuideOf(const SlotWaysPayTable& own, bool hasTitle) {
    Guide guide;
    Take(guide.wild, own.wild);
    // A machine that names no title of its own can change the scatter text whether or not the
    // window has a title label.
    if (hasTitle || own.scatterTitle.empty()) Take(guide.scatter, own.scatter);
    Take(guide.scatterTitle, own.scatterTitle);
    Take(guide.rules, own.rules);
    Take(guide.freeSpins, own.freeSpins);
    return guide;
}

// Adds to the present depth, so it must run once for each copy. RefreshPays keeps to this by
// calling it only when it fills an empty slot; a null copy is ignored.
void RaiseDefaultFrame(Handle<Node> copy) {
    const Handle<Node> frame = copy ? copy->FindChild("default") : nullptr;
    if (!frame) return;
    for (const auto& sprite : frame->GetComponentsInChildren<Ux2DSprite>(Search::All))
        sprite->set_depth(sprite->depth() + 1);
}

}  // namespace

void WINDOW_Slot_PayTable2::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Action<> close{this, &WINDOW_Slot_PayTable2::OnClickBack};
    UI::Button::Attach(node()->Get("Bg/BtnBack"), close);
    UI::Button::Attach(node()->Get("Bg/BtnClose"), close);
    UI::Button::Attach(node()->Get("Black"), close, {.addScaleAni = false});
    pager_ = PayTablePager::Attach(node()->Get("Bg/BtnPrev"), node()->Get("Bg/BtnNext"),
                                   {this, &WINDOW_Slot_PayTable2::RefreshPage});
    pager_->SetPages({node()->Get("Bg/Page1"), node()->Get("Bg/Page2")});
    guide_ = node()->Get("Bg/Page2/WildScatter");
    // Both layouts start hidden, and ChooseLayout turns on the one that fits.
    for (const char* layout : {"Bg/Page1/10", "Bg/Page1/11-2"}) node()->Get(layout)->SetActive(false);
}

void WINDOW_Slot_PayTable2::OnClickBack() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CloseSelf();
}

void WINDOW_Slot_PayTable2::SetGameType(SLOT_GAME_ID gameID, SymbolInfos symbolInfo, PayInfos payinfo,
                                        BigInteger betMoney) {
    _curGameID = gameID;
    own_ = SlotPayWindow::Of(gameID).ways;
    _symbolInfo = std::move(symbolInfo);
    _payinfo = std::move(payinfo);
    _betMoney = std::move(betMoney);
    // The first call settles the layout. Later calls, for a new bet for example, write into the
    // same entries.
    if (!layout_) ChooseLayout();
    // Runs after the members are stored and the layout is chosen, because the refresh reads them
    // all.
    RefreshPage(pager_->index());
    SetGameRuleText();
}

void WINDOW_Slot_PayTable2::ChooseLayout() {
    // Anything but ten rows takes the layout of eleven, unless the description asks for ten. Nine
    // rows without that flag therefore fill nine of its eleven entries.
    const bool hasTen = _payinfo.size() == 10 || own_.tenSymbols;
    slotCount_ = hasTen ? 10 : 11;
    layout_ = node()->Get(hasTen ? "Bg/Page1/10" : "Bg/Page1/11-2");
    layout_->SetActive(true);
}

void WINDOW_Slot_PayTable2::RefreshPage(int index) {
    if (index != 0) return PlaceWildAndScatter();
    RefreshPays();
}

void WINDOW_Slot_PayTable2::RefreshPays() {
    using namespace PayTexts;
    // Bounded by both counts: twelve rows in the layout of eleven show the first eleven, and nine
    // rows leave the last two entries untouched.
    for (int row = 0; row < std::min<int>(slotCount_, _payinfo.size()); ++row) {
        // Rows count from 0, but nodes and symbol keys count from 1: row 0 is written to Symbol1
        // beside the symbol of key 1. The pay rows therefore have to come in the order of the
        // symbol keys.
        const Handle<Node> entry = layout_->Get(Format("Symbol{0}", row + 1));
        const Multiples& multiples = _payinfo[row]->multiples;
        // A wild among the symbols pays nothing of its own.
        const bool pays = std::ranges::any_of(multiples, [](uint16_t multiple) { return multiple != 0; });
        entry->Get<UxLabel>("Label")->set_text(
            pays ? TopThree(kThreeLines, multiples, Scale::PayBox(_betMoney)) : std::string());
        // A slot that already has a child keeps it, so a later refresh changes just the pays.
        if (const Handle<Node> slot = entry->Get("Symbol"); slot->childCount() == 0)
            RaiseDefaultFrame(
                PayTableSymbols::Place(_curGameID, _symbolInfo.at(row + 1)->blueprintName, slot));
    }
}

// The lowest key of each kind is shown.
void WINDOW_Slot_PayTable2::PlaceWildAndScatter() {
    const bool isScatterLong = own_.longScatter;
    const Handle<Node> scatter = guide_->Get("Scatter/Symbol");
    const Handle<Node> longScatter = guide_->Get("Scatter/Symbol2");
    scatter->SetActive(!isScatterLong);
    longScatter->SetActive(isScatterLong);

    // Goes up through the keys, which have to run from 1 without a gap. As a filled slot is not
    // filled again, the first symbol to reach it stays.
    for (size_t key = 1; key <= _symbolInfo.size(); ++key) {
        const SymbolInfo& symbol = *_symbolInfo.at(key);
        const auto placeIfFree = [&](Handle<Node> slot) {
            // Gives null for a slot already taken, so the caller trims only a copy that was placed
            // just now.
            return slot->childCount() == 0 ? PayTableSymbols::Place(_curGameID, symbol.blueprintName, slot)
                                           : nullptr;
        };
        const bool isScatter = symbol.type == SYMBOL_VIEW_TYPE::SCATTER;
        if (symbol.isWild()) {
            placeIfFree(guide_->Get("Wild/Symbol"));
        } else if (isScatterLong && isScatter) {
            // A long scatter is put together from three copies, each showing one part. Symbol1 at
            // the top shows part 2, Symbol2 part 1 and Symbol3 part 0.
            for (int fromTop = 1; fromTop <= 3; ++fromTop) {
                if (const Handle<Node> copy = placeIfFree(longScatter->Get(Format("Symbol{0}", fromTop))))
                    PayTableSymbols::ShowOnlyPart(copy, 3 - fromTop);
            }
        } else if (!isScatterLong && (isScatter || symbol.type == SYMBOL_VIEW_TYPE::BONUS)) {
            // Scatter and bonus share this slot, so the lower key of the two takes it. With a long
            // scatter, a bonus is not placed at all.
            placeIfFree(scatter);
        }
    }
}

void WINDOW_Slot_PayTable2::SetGameRuleText() {
    const Handle<Node> title = guide_->Find("Scatter/Label_Title");
    // The title label is optional, and GuideOf has to know whether it exists before it picks the
    // scatter text.
    const Guide guide = GuideOf(own_, bool(title));
    if (title) title->GetComponent<UxLabel>()->set_text(Utils::GetTableText(guide.scatterTitle));
    guide_->Get<UxLabel>("Wild/Label")->set_text(Utils::GetTableText(guide.wild));
    // With "15" as the machine's free spins, "10 free spins" becomes "15 free spins"; the default
    // "10" changes nothing.
    guide_->Get<UxLabel>("Scatter/Label")
        ->set_text(Replace(Utils::GetTableText(guide.scatter), "10", guide.freeSpins));
    guide_->Get<UxLabel>("GameRules/Label")->set_text(Utils::GetTableText(guide.rules));

    const Handle<Node> pays = guide_->Find("Scatter/Label_Pays");
    if (!pays) return;
    // scatterPaysRow counts from 0 in the pay rows, and a negative value means that there are no
    // scatter pays to show. The label is then cleared, so no text from the blueprint is left on
    // it.
    pays->GetComponent<UxLabel>()->set_text(
        own_.scatterPaysRow >= 0
            ? PayTexts::TopThree(own_.darkScatterPays ? kScatterPaysOnDark : kScatterPaysOnLight,
                                 _payinfo.at(own_.scatterPaysRow)->multiples,
                                 PayTexts::Scale::PayBox(_betMoney))
            : "");
}
