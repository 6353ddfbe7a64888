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

using enum SLOT_GAME_ID;

// By the cells that the tallest symbol spans.
constexpr float kCellHeights[] = {160, 170, 180};
constexpr float kBlazingWildCellHeight = 140;
constexpr uint8_t kOversizedCarnivalKey = 10;

// Which symbol stands for the machine's own feature, beside the wild and the scatter.
enum class Page2SymbolType { None, Normal, Bonus, ExpandingWild, MULTIPLIER };

// The texts are keys, but for the title.
struct FeaturePage {
    SLOT_GAME_ID game = NONE;
    std::string_view wild = "SLOT_PAYTALBE_WILD";
    std::string_view scatter = "SLOT_PAYTALBE_SCATTER";
    std::string_view rules = "SLOT_PAYTALBE_RULE";
    std::string_view bonus{};
    std::string_view bonusTitle{};
    Page2SymbolType type = Page2SymbolType::None;
    uint8_t key = 0;  // of a Normal symbol
};

// clang-format off
constexpr FeaturePage kFeaturePages[] = {
    {CAR_VROOM, "SLOT_PAYTALBE_OZ_WILD", "SLOT_PAYTALBE_BUFFALO__SCATTER", "PAYTALBE_Buffalo_RULE"},
    {RIO_CARNIVAL, "PAYTABLE_CANIVAL_WILD", "PAYTABLE_CANIVAL_SCATTER", "PAYTALBE_Buffalo_RULE"},
    {JUNGLE_KING, "SLOT_PAYTALBE_CHILDOFHAPPINESS_WILD", "PAYTABLE_CANIVAL_SCATTER", "PAYTALBE_Buffalo_RULE",
     "SLOT_PAYTABLE_JUNGLEKING_RESPIN", "RESPIN FEATURE", Page2SymbolType::Normal, 1},
    {BLAK_KNIGHT, "SLOT_PAYTALBE_LIFEOFAFRICA1_WILD", "SLOT_PAYTALBE_BUFFALO__SCATTER", "SLOT_PAYTALBE_RULE"},
    {LAMP_OF_GINIE, "SLOTID_ALADDIN_WILD", "SLOT_PAYTALBE_DUVIRUREVOR_SCATTER", "PAYTALBE_Buffalo_RULE",
     "SLOTID_ALADDIN_BONUS", "BONUS", Page2SymbolType::Bonus},
    {BURNING7, "SLOTID_ALADDIN_WILD", "SLOT_PAYTABLE_GOLDBONUS_SCATTER", "PAYTALBE_Buffalo_RULE",
     "PAYTALBE_BURNINGSEVEN__BONUS", "BONUS", Page2SymbolType::Bonus},
    {IMMORTAL_VAMPIRE, "SLOTID_ALADDIN_WILD", "PAYTABLE_VAMPIRE_SCATTER", "PAYTALBE_Buffalo_RULE",
     "PAYTABLE_VAMPIRE_ADDITIONALWILD", "ADDITIONAL WILD", Page2SymbolType::Normal, 13},
    {PIGGY_MONEY, "SLOTID_ALADDIN_WILD", "SLOT_PAYTABLE_GOLDBONUS_SCATTER", "PAYTALBE_Buffalo_RULE",
     "SLOT_PAYTABLE_SUPERPIGGY_BONUS", "BONUS", Page2SymbolType::MULTIPLIER},
    {CABARET_CASH, "PAYTABLE_FOOTBALLWORLD_WILD", "SLOT_PAYTABLE_GOLDBONUS_SCATTER", "PAYTALBE_Buffalo_RULE",
     "SLOT_PAYTABLE_CABARET_RESPIN", "JEWEL FEATURE", Page2SymbolType::Normal, 12},
    {BLAZING_WILD, "SLOT_PAYTABLE__BLAZINGWILD_WILD", "SLOT_PAYTABLE_MEDUSA_SCATTER", "PAYTALBE_Buffalo_RULE",
     "SLOT_PAYTABLE_BLAZINGWILD_JACKPOT", "JACKPOT SYMBOL", Page2SymbolType::Normal, 1},
};
// clang-format on

FeaturePage FeaturePageOf(SLOT_GAME_ID game) {
    const auto found = std::ranges::find(kFeaturePages, game, &FeaturePage::game);
    return found == std::end(kFeaturePages) ? FeaturePage() : *found;
}

bool StandsForFeature(const SymbolInfo& symbol, const FeaturePage& page) {
    switch (page.type) {
        case Page2SymbolType::Normal: return symbol.key == page.key;
        case Page2SymbolType::Bonus: return symbol.type == SYMBOL_VIEW_TYPE::BONUS;
        case Page2SymbolType::ExpandingWild: return symbol.CheckExpandingWild();
        case Page2SymbolType::MULTIPLIER: return symbol.type == SYMBOL_VIEW_TYPE::MULTIPLIER;
        default: return false;
    }
}

Ref<SymbolInfo> First(const std::vector<Ref<SymbolInfo>>& symbols, auto matches) {
    const auto found =
        std::ranges::find_if(symbols, [&](const Ref<SymbolInfo>& each) { return matches(*each); });
    return found == symbols.end() ? nullptr : *found;
}

// Empty unless the bag holds a T there.
template <class T>
T Take(const Parameter& bag, const std::string& key) {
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

void WINDOW_Slot_PayTable_Ex::SetGameType(Ref<Parameter> bag) {
    if (!bag) return Debug::LogError("_____ !!!! Err  WINDOW_Slot_PayTable_Ex Parameter Null !!");
    m_curGameID = bag->Get<SLOT_GAME_ID>("GameID");
    m_symbolInfoList = Take<SymbolInfos>(*bag, "SymbolInfoList");
    m_payinfoList = Take<PayInfos>(*bag, "PayInfoList");
    payLines_.lines = Take<decltype(payLines_.lines)>(*bag, "PayLineInfoList");
    m_betMoney = Take<BigInteger>(*bag, "BetMoney");
    if (bag->Has("ReelCount")) payLines_.reelCount = bag->Get<int>("ReelCount");
    if (bag->Has("SymbolCount")) payLines_.symbolCount = bag->Get<int>("SymbolCount");
}

void WINDOW_Slot_PayTable_Ex::OpenWindow() {
    WINDOWBase::OpenWindow();
    const bool hasThirdGroup = FeaturePageOf(m_curGameID).type != Page2SymbolType::None;
    page2_ = node()->Get(hasThirdGroup ? "Bg/Page2-1" : "Bg/Page2");
    std::vector pages{node()->FindDescendant("Page1"), page2_};
    if (!payLines_.lines.empty()) pages.push_back(node()->FindDescendant("Page3"));
    pager_->SetPages(std::move(pages));

    for (const Handle<SymbolListItem>& item : m_symbolListItemObjList) {
        if (item->isPayBox()) item->SetBetMoney(m_betMoney);
    }
    BuildPage(0);
    if (m_curGameID == BLAZING_WILD && !m_symbolListItemObjList.empty()) {
        const Handle<UxLabel> topPay = m_symbolListItemObjList.front()->label();
        topPay->set_text(Replace(topPay->text(), "25000", "JACKPOT"));
    }
}

void WINDOW_Slot_PayTable_Ex::OnClickBack() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    CloseSelf();
}

void WINDOW_Slot_PayTable_Ex::BuildPage(int index) {
    bool& isBuilt = m_checkPageUISetting.at(index);
    if (!isBuilt) isBuilt = index == 0 ? Page1Update() : index == 1 ? Page2Update() : Page3Update();
}

bool WINDOW_Slot_PayTable_Ex::Page1Update() {
    if (m_symbolInfoList.empty()) {
        Debug::LogError("____ !!!!! Err Page1ScrollUpdate Not Data symbolinfoList !!!!");
        return false;
    }
    PayInfos paying = m_payinfoList;
    std::erase_if(paying, [](const Ref<PayInfo>& row) { return std::ranges::max(row->multiples) == 0; });

    const auto blueprint =
        ContentPackManager::LoadAsset<Blueprint>("slot/common/blueprints", "PayTable_Ex_SymbolObj");
    const auto grid = node()->FindDescendant("Page1_Grid")->GetComponent<UxGrid>();
    int tallest = 1;
    for (const Ref<PayInfo>& row : PayTableSymbols::ListedRows(m_symbolInfoList, paying)) {
        const SymbolInfo& symbol = *m_symbolInfoList.at(row->key);
        const auto item = blueprint->Instantiate(grid->node())->GetOrAddComponent<SymbolListItem>();
        item->SetData(symbol, PayTexts::RowOf(m_payinfoList, row->key)->multiples, m_betMoney, m_curGameID);
        m_symbolListItemObjList.push_back(item);
        tallest = std::max(tallest, PayTableSymbols::CellsOf(symbol));
    }
    grid->cellHeight = m_curGameID == BLAZING_WILD ? kBlazingWildCellHeight : kCellHeights[tallest - 1];
    grid->Reposition();
    ShowFromTheTop(grid);
    return true;
}

bool WINDOW_Slot_PayTable_Ex::Page2Update() {
    const FeaturePage page = FeaturePageOf(m_curGameID);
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
            symbol = New<SymbolInfo>(*symbol);
            symbol->logType = SymbolIconType::One;
        }
        FillGroup("Bonus_Symbol_e", symbol);
        SetPage2Text("Label_BonusTitle", page.bonusTitle);
        SetPage2Text("Label_BonusDesc", Utils::GetTableText(page.bonus));
    }
    if (m_curGameID == BLAZING_WILD) {
        std::ranges::reverse(symbols);
        FillGroup("Symbol_e", First(symbols, isWild));
        SetPage2Text("Label_WildTitle", "MULTI WILD");
    }
    return true;
}

// A group has a node for each number of cells: the prefix, then that number.
void WINDOW_Slot_PayTable_Ex::FillGroup(std::string_view prefix, Ref<SymbolInfo> symbol) {
    if (!symbol) return Debug::LogError("__ !! Err Null Page2_SymbolSetting symbolinfo_");
    const bool isOversized = m_curGameID == RIO_CARNIVAL && symbol->key == kOversizedCarnivalKey;
    const Handle<Node> group =
        page2_->FindDescendant(Format("{0}{1}", prefix, PayTableSymbols::CellsOf(*symbol)));
    PayTableSymbols::Fill(m_curGameID, *symbol, group,
                          isOversized ? Vector3{0.8f, 0.8f, 1} : Vector3::All(1));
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
    ShowFromTheTop(grid);
    return true;
}
