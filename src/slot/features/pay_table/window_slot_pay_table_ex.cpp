/*
 * Builds a machine's pay table from the data in a Parameter bag. SetGameType stores the data, then
 * OpenWindow chooses the node of the second page, hands the pages to the pager and builds the
 * first; the pager asks BuildPage for the others. The flags in m_checkPageUISetting outlive an
 * opening, so a page that was built stays as it is. A later opening only passes the present bet to
 * the pay boxes that already exist.
 */
#include "slot/features/pay_table/window_slot_pay_table_ex.h"

#include "flow/content/content_pack_manager.h"
#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "platform/core/text.h"
#include "platform/scene/blueprint.h"
#include "platform/widgets/ux_grid.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_scroll_view.h"
#include "slot/features/pay_table/pay_table_symbols.h"
#include "ui/button.h"
#include "ui/parameter.h"

namespace {

// By the cells that the tallest symbol spans.
constexpr float kCellHeights[] = {160, 170, 180};
constexpr Vector3 kSmaller{0.8f, 0.8f, 1};

// Which symbol stands for the machine's own feature, beside the wild and the scatter.
enum class Page2SymbolType { None, Normal, Bonus, ExpandingWild, MULTIPLIER };

// The texts are keys, but for the title.
struct FeaturePage {
    // These keys hold for a machine whose data leave the text empty; the bonus texts below have no
    // such fallback.
    std::string wild = "SLOT_PAYTALBE_WILD";
    std::string scatter = "SLOT_PAYTALBE_SCATTER";
    std::string rules = "SLOT_PAYTALBE_RULE";
    std::string bonus{};
    std::string bonusTitle{};
    Page2SymbolType type = Page2SymbolType::None;
    uint8_t key = 0;  // of a Normal symbol
};

Page2SymbolType TypeOf(SLOT_PAY_FEATURE feature) {
    switch (feature) {
        case SLOT_PAY_FEATURE::SYMBOL: return Page2SymbolType::Normal;
        case SLOT_PAY_FEATURE::BONUS: return Page2SymbolType::Bonus;
        case SLOT_PAY_FEATURE::EXPANDING_WILD: return Page2SymbolType::ExpandingWild;
        case SLOT_PAY_FEATURE::MULTIPLIER: return Page2SymbolType::MULTIPLIER;
        case SLOT_PAY_FEATURE::NONE: break;
    }
    return Page2SymbolType::None;
}

// Lays the machine's own texts over the defaults, one by one. With only own.rules given, wild and
// scatter keep the common keys and only the rules change.
FeaturePage FeaturePageOf(const SlotDataPayTable& own) {
    FeaturePage page;
    for (auto [text, given] : {std::pair{&page.wild, &own.wild},
                               {&page.scatter, &own.scatter},
                               {&page.rules, &own.rules},
                               {&page.bonus, &own.featureText},
                               {&page.bonusTitle, &own.featureTitle}}) {
        if (!given->empty()) *text = *given;
    }
    page.type = TypeOf(own.feature);
    page.key = static_cast<uint8_t>(own.featureKey);
    return page;
}

// A Normal symbol is matched by its key and the others by their kind, so page.key matters for
// Normal alone. With None no symbol matches.
bool StandsForFeature(const SymbolInfo& symbol, const FeaturePage& page) {
    switch (page.type) {
        case Page2SymbolType::Normal: return symbol.key == page.key;
        case Page2SymbolType::Bonus: return symbol.type == SYMBOL_VIEW_TYPE::BONUS;
        case Page2SymbolType::ExpandingWild: return symbol.CheckExpandingWild();
        case Page2SymbolType::MULTIPLIER: return symbol.type == SYMBOL_VIEW_TYPE::MULTIPLIER;
        default: return false;
    }
}

// The order of the list decides between several matches. The result is the shared symbol itself
// and not a copy, so a caller that wants to change it has to copy it first.
Ref<SymbolInfo> First(const std::vector<Ref<SymbolInfo>>& symbols, auto matches) {
    const auto found =
        std::ranges::find_if(symbols, [&](const Ref<SymbolInfo>& each) { return matches(*each); });
    return found == symbols.end() ? nullptr : *found;
}

// Empty unless the bag holds a T there.
template <class T>
T Take(const Parameter& bag, const std::string& key) {
    // The pointer form of any_cast gives null for a null pointer or a value of another type, where
    // the reference form would throw. The type has to match exactly: an int is not found as a
    // BigInteger.
    const T* value = std::any_cast<T>(bag.GetParams().Find(key));
    return value ? *value : T();
}

void ShowFromTheTop(Handle<UxGrid> grid) {
    grid->node()->GetComponentInParent<UxScrollView>()->ResetPosition();
}

}  // namespace

void WINDOW_Slot_PayTable_Ex::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    for (const char* button : {"Bg/BtnClose", "Bg/BtnBack"})
        UI::Button::Attach(node()->Get(button), {this, &WINDOW_Slot_PayTable_Ex::OnClickBack});
    pager_ = PayTablePager::Attach(node()->Get("Bg/BtnPrev"), node()->Get("Bg/BtnNext"),
                                   {this, &WINDOW_Slot_PayTable_Ex::BuildPage});
}

// Without a bag the data of the previous call stay in place.
void WINDOW_Slot_PayTable_Ex::SetGameType(Ref<Parameter> bag) {
    if (!bag) return Debug::LogError("_____ !!!! Err  WINDOW_Slot_PayTable_Ex Parameter Null !!");
    m_curGameID = bag->Get<SLOT_GAME_ID>("GameID");
    own_ = SlotPayWindow::Of(m_curGameID).data;
    m_symbolInfoList = Take<SymbolInfos>(*bag, "SymbolInfoList");
    m_payinfoList = Take<PayInfos>(*bag, "PayInfoList");
    payLines_.lines = Take<decltype(payLines_.lines)>(*bag, "PayLineInfoList");
    m_betMoney = Take<BigInteger>(*bag, "BetMoney");
    // A count that is left out keeps the value payLines_ already had, while a missing list above
    // becomes empty.
    if (bag->Has("ReelCount")) payLines_.reelCount = bag->Get<int>("ReelCount");
    if (bag->Has("SymbolCount")) payLines_.symbolCount = bag->Get<int>("SymbolCount");
}

void WINDOW_Slot_PayTable_Ex::OpenWindow() {
    WINDOWBase::OpenWindow();
    const bool hasThirdGroup = FeaturePageOf(own_).type != Page2SymbolType::None;
    // Has to be set before any page is built, because FillGroup and SetPage2Text search below
    // page2_. Only the variant chosen here is given to the pager.
    page2_ = node()->Get(hasThirdGroup ? "Bg/Page2-1" : "Bg/Page2");
    std::vector pages{node()->FindDescendant("Page1"), page2_};
    // The pay lines come last, so index 2 means them whenever it occurs and leaving them out
    // doesn't shift the other two.
    if (!payLines_.lines.empty()) pages.push_back(node()->FindDescendant("Page3"));
    pager_->SetPages(std::move(pages));

    // Finds items only when the first page was built by an earlier opening. On the first opening
    // the list is still empty, and Page1Update gives the bet to each item as it makes it.
    for (const Handle<SymbolListItem>& item : m_symbolListItemObjList) {
        if (item->isPayBox()) item->SetBetMoney(m_betMoney);
    }
    // Comes before the jackpot text, which needs the label of the first listed item.
    BuildPage(0);
    if (!own_.jackpotPays.empty() && !m_symbolListItemObjList.empty()) {
        const Handle<UxLabel> topPay = m_symbolListItemObjList.front()->label();
        topPay->set_text(Replace(topPay->text(), own_.jackpotPays, "JACKPOT"));
    }
}

void WINDOW_Slot_PayTable_Ex::OnClickBack() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CloseSelf();
}

// The flag is held by reference, so the builder's answer is stored in the array. A page whose
// builder returned false is tried again when it is next asked for, and one that returned true is
// never filled twice. An index above 2 makes at() throw.
void WINDOW_Slot_PayTable_Ex::BuildPage(int index) {
    bool& isBuilt = m_checkPageUISetting.at(index);
    if (!isBuilt) isBuilt = index == 0 ? Page1Update() : index == 1 ? Page2Update() : Page3Update();
}

bool WINDOW_Slot_PayTable_Ex::Page1Update() {
    if (m_symbolInfoList.empty()) {
        Debug::LogError("____ !!!!! Err Page1ScrollUpdate Not Data symbolinfoList !!!!");
        return false;
    }
    // The filter works on a copy, so m_payinfoList keeps its full set of rows for RowOf below. A
    // row with the multiples 0, 0, 50 stays, while one with only zeros is dropped.
    PayInfos paying = m_payinfoList;
    std::erase_if(paying, [](const Ref<PayInfo>& row) { return std::ranges::max(row->multiples) == 0; });

    const auto blueprint =
        ContentPackManager::LoadAsset<Blueprint>("slot/common/blueprints", "PayTable_Ex_SymbolObj");
    const auto grid = node()->FindDescendant("Page1_Grid")->GetComponent<UxGrid>();
    // Starts at 1 so that the index into kCellHeights is valid even when no row is listed.
    int tallest = 1;
    for (const Ref<PayInfo>& row : PayTableSymbols::ListedRows(m_symbolInfoList, paying)) {
        const SymbolInfo& symbol = *m_symbolInfoList.at(row->key);
        const auto item = blueprint->Instantiate(grid->node())->GetOrAddComponent<SymbolListItem>();
        item->SetData(symbol, PayTexts::RowOf(m_payinfoList, row->key)->multiples, m_betMoney, m_curGameID);
        m_symbolListItemObjList.push_back(item);
        tallest = std::max(tallest, PayTableSymbols::CellsOf(symbol));
    }
    // A height from the machine's data takes precedence. Otherwise the tallest symbol sets it for
    // the whole grid: with symbols of 1 and 3 cells, tallest is 3 and kCellHeights[2] gives 180.
    // CellsOf may therefore not exceed 3 without another entry in the table.
    grid->cellHeight = own_.cellHeight > 0 ? own_.cellHeight : kCellHeights[tallest - 1];
    grid->Reposition();
    ShowFromTheTop(grid);
    return true;
}

// Succeeds even when a symbol is missing, since FillGroup only logs that; the page then counts as
// built and isn't tried again.
bool WINDOW_Slot_PayTable_Ex::Page2Update() {
    const FeaturePage page = FeaturePageOf(own_);
    std::vector<Ref<SymbolInfo>> symbols = m_symbolInfoList.Values();
    const auto isWild = std::mem_fn(&SymbolInfo::isWild);
    FillGroup("Symbol_e", First(symbols, isWild));
    FillGroup("Scatter_Symbol_e",
              First(symbols, [](const SymbolInfo& each) { return each.type == SYMBOL_VIEW_TYPE::SCATTER; }));
    SetPage2Text("Label_WildTitle", Utils::GetTableText("PAYTABLE_WILD_TITLE"));
    SetPage2Text("Label_WildDesc", Utils::GetTableText(page.wild));
    SetPage2Text("Label_ScatterDesc", Utils::GetTableText(page.scatter));
    SetPage2Text("Label_ScatterPays", "");
    SetPage2Text("Label_GameRulesDesc", Utils::GetTableText(PayTexts::RulesOf(m_curGameID, page.rules)));

    if (page.type != Page2SymbolType::None) {
        Ref<SymbolInfo> symbol =
            First(symbols, [&](const SymbolInfo& each) { return StandsForFeature(each, page); });
        // An ordinary symbol is shown whole, in one slot.
        if (symbol && page.type == Page2SymbolType::Normal) {
            // The copy keeps the change of logType away from the symbol in m_symbolInfoList, which
            // the first page uses too.
            symbol = New<SymbolInfo>(*symbol);
            symbol->logType = SymbolIconType::One;
        }
        FillGroup("Bonus_Symbol_e", symbol);
        // Set as it is, without a table lookup, unlike the description below it.
        SetPage2Text("Label_BonusTitle", page.bonusTitle);
        SetPage2Text("Label_BonusDesc", Utils::GetTableText(page.bonus));
    }
    // Reversing the local list makes First find the last wild instead of the first. Wilds of 1 and
    // 3 cells thus fill both Symbol_e1 and Symbol_e3, while two of the same size would share one
    // group and the later fill would apply. The title set above is replaced by the machine's own
    // text.
    if (!own_.multiWild.empty()) {
        std::ranges::reverse(symbols);
        FillGroup("Symbol_e", First(symbols, isWild));
        SetPage2Text("Label_WildTitle", own_.multiWild);
    }
    return true;
}

// A group has a node for each number of cells: the prefix, then that number.
void WINDOW_Slot_PayTable_Ex::FillGroup(std::string_view prefix, Ref<SymbolInfo> symbol) {
    if (!symbol) return Debug::LogError("__ !! Err Null Page2_SymbolSetting symbolinfo_");
    // A smallerKey of 0 means that no symbol is reduced, so a symbol with key 0 can't be chosen
    // this way.
    const bool isOversized = own_.smallerKey != 0 && symbol->key == own_.smallerKey;
    const Handle<Node> group =
        page2_->FindDescendant(Format("{0}{1}", prefix, PayTableSymbols::CellsOf(*symbol)));
    PayTableSymbols::Fill(m_curGameID, *symbol, group, isOversized ? kSmaller : Vector3::All(1));
}

void WINDOW_Slot_PayTable_Ex::SetPage2Text(std::string_view label, std::string_view text) {
    page2_->FindDescendant(label)->GetComponent<UxLabel>()->set_text(text);
}

bool WINDOW_Slot_PayTable_Ex::Page3Update() {
    if (payLines_.lines.empty()) {
        Debug::LogErrorFormat("______ !!!! Err Not Data PayInfo Game = {0}", m_curGameID);
        return false;
    }
    const auto grid = node()->FindDescendant("Page3_Grid")->GetComponent<UxGrid>();
    PayTableListItem::FillGrid(grid, payLines_);
    // Scrolls up only after the grid has been filled.
    ShowFromTheTop(grid);
    return true;
}
