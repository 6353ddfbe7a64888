/*
 * Fills a strip of columns, one for each tier group, from the tier table and brings the player's
 * own column into view. Init collects the columns from the children of the strip, so the first
 * stands for group 1, the next for group 2 and so on. FillColumns writes them in Init and again on
 * each opening, and notes the player's column for ScrollToMyTier. A column's text travels as one
 * comma-separated string from initVIPBenefitInfo to SetBenefitInfo, which splits it into the four
 * rows.
 */
#include "shop/vip/window_vip_benefit.h"

#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "framework/utils/tier_blueprints.h"
#include "model/db/account.h"
#include "model/db/table.h"
#include "model/define/localize.h"
#include "platform/core/text.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_scroll_view.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/sprite_load_helper.h"
#include "ui/toolkit/ux_extensions.h"
#include "ui/widgets/tier_widgets.h"

using UI::SpriteLoadHelper::SPRITE_ATLAS;

namespace {

constexpr std::string_view kPack = "ui/windows/window_vipbenefit";
constexpr std::string_view kRows[] = {"Middle_1", "Middle_2", "Middle_3", "Bottom"};
constexpr int kRowCount = 4;
// The first columns show as they are; from the third on, the strip moves the column to the left side.
constexpr int kFirstShiftedColumn = 3;
constexpr float kFirstShift = 132;
constexpr int kMessageFontSize = 36;

Ref<Sprite> Cell(std::string_view name) {
    return UI::SpriteLoadHelper::Get2DSpriteFromAtlas(SPRITE_ATLAS::VIPBenefit_UI, name);
}

// The first and the last level of a tier group, by the table. None for a group that it lacks.
std::pair<Ref<TierTable>, Ref<TierTable>> GroupEnds(int group) {
    // Levels are compared by tier_level, so the order of the table does not matter: levels 4, 6
    // and 5 in a group give 4 and 6, and a group with a single level gives it twice. Either both
    // ends are set or neither is.
    Ref<TierTable> first;
    Ref<TierTable> last;
    const auto rows = DB::Table().tierTable.value();
    if (!rows) return {};
    for (const auto& [level, row] : *rows) {
        if (row->tier_index != group) continue;
        if (!first || row->tier_level < first->tier_level) first = row;
        if (!last || row->tier_level > last->tier_level) last = row;
    }
    return {first, last};
}

// Gives -1 when the table lacks the player's level; columns count from 1, so none is then taken
// for the player's own.
int MyGroup() {
    const Ref<TierTable> mine = DB::Table().tierTable.Find(DB::Account().tierlevel.value());
    return mine ? mine->tier_index : -1;
}

void Explain(Localize text) {
    MainScene::instance()->ShowMessageBox("", Utils::GetTableText(text),
                                          Utils::GetTableText(Localize::BUTTON_OK), nullptr, 0,
                                          kMessageFontSize, MSGBOX_NALIA_TYPE::NONE);
}

}  // namespace

Handle<WINDOW_VIPBenefit> WINDOW_VIPBenefit::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_VIPBenefit>(kPack, "WINDOW_VIPBenefit",
                                                                      WINDOW_KEY::vip_benefit);
}

WINDOW_VIPBenefit::BenefitInfo_Cell::BenefitInfo_Cell(Handle<Node> column) {
    _tierCardTrans = column->Get("Top/TierCard");
    _cellTopBg = column->Get<Ux2DSprite>("Top");
    for (int i = 0; i < kRowCount; ++i) {
        _cellinfo_Bg[i] = column->Get<Ux2DSprite>(kRows[i]);
        _info_txt[i] = column->Get<UxLabel>(std::string(kRows[i]) + "/Label");
    }
}

void WINDOW_VIPBenefit::BenefitInfo_Cell::SetBenefitInfo(const std::string& infoStr, int tierindex,
                                                         bool myTier) {
    // The values themselves must hold no comma: "1,000" would make two parts and push the later
    // ones a row down.
    const std::vector<std::string> parts = Split(infoStr, ',');
    if (myTier) {
        // Used without a test, as myTier is set only when MyGroup has just found this same row.
        // The values of the player's own level replace infoStr, which holds the range of the
        // group.
        const Ref<TierTable> mine = DB::Table().tierTable.Find(DB::Account().tierlevel.value());
        const std::string values[] = {mine->buyChips(), mine->ReserveReward(),
                                      Format("{0}", mine->starFriends), mine->dailyBonus()};
        for (int i = 0; i < kRowCount; ++i) _info_txt[i]->set_text(Format("[b][3D2400FF]{0}[/b]", values[i]));
    } else {
        for (int i = 0; i < kRowCount; ++i)
            _info_txt[i]->set_text(Format("[000000FF]{0}", i < std::ssize(parts) ? parts[i] : "-"));
    }
    const std::string_view lit = myTier ? "S" : "";
    _cellTopBg->set_sprite2D(Cell(Format("TableTop{0}", lit)));
    for (int i = 0; i < kRowCount; ++i)
        _cellinfo_Bg[i]->set_sprite2D(Cell(Format(i < 3 ? "TableMiddle{0}" : "TableBottom{0}", lit)));
    // The callback keeps a copy of the cell, that is of its handles, and no pointer into infoCell,
    // whose elements move when the vector grows. It is mutable because OnTierCard is not const.
    Utils::SetCardblueprint(
        _tierCardTrans,
        {NoOwner, [cell = *this, tierindex,
                   myTier](Handle<TierCardInfo> card) mutable { cell.OnTierCard(card, tierindex, myTier); }},
        "TierCard");
}

void WINDOW_VIPBenefit::BenefitInfo_Cell::OnTierCard(Handle<TierCardInfo> card, int tierindex, bool myTier) {
    if (myTier) return card->SetData(DB::Account().tierlevel.value(), false);
    // The card of the group's last level, for the whole tier.
    if (const Ref<TierTable> last = GroupEnds(tierindex).second) card->SetData(last->tier_level, true);
}

void WINDOW_VIPBenefit::BenefitInfo_Cell::RemoveTierCard() {
    if (_tierCardTrans && _tierCardTrans->childCount() > 0) _tierCardTrans->Child(0)->Destroy();
}

void WINDOW_VIPBenefit::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    isDestroy = false;
    const Handle<Node> bg = node()->Get("Bg");
    const Handle<Node> list = bg->Get("List");
    UI::Button::Attach(list->Get("Middle_1"), {this, &WINDOW_VIPBenefit::OnButtonDown_ChipnGemBuy});
    UI::Button::Attach(list->Get("Middle_2"), {this, &WINDOW_VIPBenefit::OnButtonDown_ReserveReward});
    UI::Button::Attach(list->Get("Middle_3"), {this, &WINDOW_VIPBenefit::OnButtonDown_StarFriends});
    UI::Button::Attach(list->Get("Bottom"), {this, &WINDOW_VIPBenefit::OnButtonDown_DailyBonus});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_VIPBenefit::OnButtonDown_Close},
                       UI::kCommonButton);

    _arrowPanel = bg->Get("ArrowPanel");
    _scroll = bg->Get("Scroll View/View");
    // The resting place is noted before any shift: OnLateFrame holds the strip to this height, and
    // ScrollToMyTier measures from _originScrollVec, so that the shifts of several openings do not
    // add up.
    m_scrollStartPosY = _scroll->localPosition().y;
    for (const Handle<Node>& column : _scroll->children()) infoCell.emplace_back(column);
    FillColumns();
    _cellSize = kCellSize;
    _originScrollVec = {_scroll->localPosition().x, _scroll->localPosition().y};

    bg->Get<UxLabel>("Title")->set_text(Utils::GetTableText(Localize::TIER_BENEFIT_TITLE));
    const std::pair<std::string_view, Localize> headers[] = {
        {"Top", Localize::TITLE_BENEFIT_LIST},
        {"Middle_1", Localize::TIER_BENEFIT_CHIPS},
        {"Middle_2", Localize::TIER_BENEFIT_RESERVE_REWARD},
        {"Middle_3", Localize::BUTTON_STAR_FRIENDS},
        {"Bottom", Localize::TIER_BENEFIT_DAILY_BONUS}};
    for (const auto& [row, text] : headers)
        list->Get<UxLabel>(std::string(row) + "/Label")->set_text(Utils::GetTableText(text));
}

void WINDOW_VIPBenefit::FillColumns() {
    const int mine = MyGroup();
    for (int i = 1; i <= std::ssize(infoCell); ++i) {
        // With no match myTierIndex keeps its value, at first 0, for which ScrollShift gives no
        // shift.
        if (i == mine) myTierIndex = i;
        infoCell[i - 1].SetBenefitInfo(initVIPBenefitInfo(i), i, i == mine);
    }
}

std::string WINDOW_VIPBenefit::initVIPBenefitInfo(int index) {
    const auto [first, last] = GroupEnds(index);
    if (!first) return {};
    const std::string firstChips = first->buyChips();
    const std::string lastChips = last->buyChips();
    // A chip range whose ends are equal is written once: "10%" and "10%" give "10%", while "10%"
    // and "18%" give "10%~18%". The daily bonus is written as a range in both cases, its first end
    // from the field _dailyBonus and its last from dailyBonus().
    if (firstChips == lastChips)
        return Format("{0},{1},{2},{3}~{4}", firstChips, first->ReserveReward(), first->starFriends,
                      first->_dailyBonus, last->dailyBonus());
    return Format("{0}~{5},{1},{2},{3}~{4}", firstChips, first->ReserveReward(), first->starFriends,
                  first->_dailyBonus, last->dailyBonus(), lastChips);
}

float WINDOW_VIPBenefit::ScrollShift(int myTier, int columnCount, float viewWidth) {
    if (myTier < kFirstShiftedColumn) return 0;
    // Column 3 shifts by 132 and column 5 by 218 * 2 + 132 = 568. With 8 columns in a view of 900
    // the farthest shift is 1744 - 900 = 844, so column 7, at 1004, stops there. A view wider than
    // the strip gives 0.
    const float shift = kCellSize * static_cast<float>(myTier - kFirstShiftedColumn) + kFirstShift;
    const float farthest = std::max(0.f, kCellSize * static_cast<float>(columnCount) - viewWidth);
    return std::min(shift, farthest);
}

void WINDOW_VIPBenefit::OpenWindow() {
    WINDOWBase::OpenWindow();
    // The order matters: the reset comes before the shift, which it would otherwise undo, and
    // FillColumns sets the myTierIndex that ScrollToMyTier reads, since the tier may have changed
    // since the last opening.
    if (const auto view = _scroll->GetComponent<UxScrollView>()) view->ResetPosition();
    FillColumns();
    ScrollToMyTier();
    UxExtensions::ResetUxTweenAll(_arrowPanel);
}

void WINDOW_VIPBenefit::ScrollToMyTier() {
    const auto panel = _scroll->GetComponent<UxPanel>();
    const float shift =
        ScrollShift(myTierIndex, static_cast<int>(infoCell.size()), panel ? panel->width() : 0.f);
    // The strip goes left and its clip goes right by the same amount, so the visible frame stays
    // where it is while the columns pass under it. Without the clip offset the frame would move
    // off with the strip.
    _scroll->set_localPosition({_originScrollVec.x - shift, _originScrollVec.y, 0});
    if (panel) panel->set_clipOffset({shift, 0});
}

void WINDOW_VIPBenefit::OnLateFrame() {
    if (!_scroll || !_scroll->activeInHierarchy()) return;
    // Only the height is put back, so the strip can still scroll sideways.
    const Vector3 at = _scroll->localPosition();
    if (at.y != m_scrollStartPosY) _scroll->set_localPosition({at.x, m_scrollStartPosY, at.z});
}

void WINDOW_VIPBenefit::CloseWindow() {
    for (BenefitInfo_Cell& cell : infoCell) cell.RemoveTierCard();
    WINDOWBase::CloseWindow();
}

void WINDOW_VIPBenefit::OnButtonDown_Close() {
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_VIPBenefit::OnButtonDown_ChipnGemBuy() {
    Explain(Localize::TIER_BENEFIT_CHIPS_MSG);
}

void WINDOW_VIPBenefit::OnButtonDown_ReserveReward() {
    Explain(Localize::TIER_BENEFIT_RESERVE_REWARD_MSG);
}

void WINDOW_VIPBenefit::OnButtonDown_StarFriends() {
    Explain(Localize::TIER_BENEFIT_STARFRIENDS_MSG);
}

void WINDOW_VIPBenefit::OnButtonDown_DailyBonus() {
    Explain(Localize::TIER_BENEFIT_DAILY_BONUS_MSG);
}
