/*
 * Lets the player pick a join type, a clan class and whether full clans are left out, then hands
 * the choice to a registered callback and closes. The arrow buttons move a number within its
 * limits and ShowConditions turns both numbers into text. OpenWindow must run before any step,
 * because it reads the limits from the enum tables and resets the choices. The callback must be
 * registered before the search button is used.
 */
#include "clan/join/window_clan_search.h"

#include <algorithm>

#include "clan/clan_common.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "platform/core/enum_names.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_toggle.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

// Indexed by the join type, so the order must follow its values: 0 is all, 1 anyone, 2 by
// invitation.
constexpr Localize kTypeTexts[] = {Localize::CLAN_CONDITION_TYPE_SHOWALL,
                                   Localize::CLAN_CONDITION_TYPE_ANYONE,
                                   Localize::CLAN_CONDITION_TYPE_INVITE};
constexpr uint8_t kConditionSearch = 1;

}  // namespace

void WINDOW_Clan_Search::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    bg->Get<UxLabel>("Title")->set_text(Utils::GetTableText(Localize::GUILD_SEARCH_TITLE));
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Clan_Search::OnEscape}, UI::kCommonButton);
    UI::Button::Attach(bg->Get("BgBtn/BtnSearch"), {this, &WINDOW_Clan_Search::OnClickSearch},
                       UI::kCommonButton);
    bg->Get<UxLabel>("BgBtn/BtnSearch/Label")->set_text(Utils::GetTableText(Localize::GUILD_SEARCH));

    bg->Get<UxLabel>("Type/Label_Type")->set_text(Utils::GetTableText(Localize::CLAN_CONDITION_TYPE_TITLE));
    m_lblConditionType = bg->Get<UxLabel>("Type/Label");
    UI::Button::Attach(bg->Get("Type/BtnLeft"), {this, [this] { StepType(-1); }}, UI::kCommonButton);
    UI::Button::Attach(bg->Get("Type/BtnRight"), {this, [this] { StepType(1); }}, UI::kCommonButton);

    bg->Get<UxLabel>("Level/Label_Level")
        ->set_text(Utils::GetTableText(Localize::CLAN_CONDITION_CLASS_TITLE));
    m_lblConditionClass = bg->Get<UxLabel>("Level/Label");
    UI::Button::Attach(bg->Get("Level/BtnLeft"), {this, [this] { StepClass(-1); }}, UI::kCommonButton);
    UI::Button::Attach(bg->Get("Level/BtnRight"), {this, [this] { StepClass(1); }}, UI::kCommonButton);

    m_chkClanFull = bg->Get<UxToggle>("Check/Toggle");
    m_lblClanFullDesc = bg->Get<UxLabel>("Check/Label");
}

void WINDOW_Clan_Search::OpenWindow() {
    WINDOWBase::OpenWindow();
    m_chkClanFull->set_value(true);
    // The counts come from the enum tables, so the steppers' limits follow the enums when entries
    // are added or removed.
    m_nSearchConditionTypeNum =
        static_cast<int>(EnumTable::Of<ClanCommon::eGUILD_JOIN_TYPE>().entries().size());
    m_nSearchConditionClassNum =
        static_cast<int>(EnumTable::Of<ClanCommon::eClan_Rank_Index>().entries().size());
    // The same join type and class as in the join window's default search. Earlier choices are
    // dropped on each opening.
    m_nSearchConditionType = 1;
    m_nSearchConditionClass = 1;
    ShowConditions();
}

void WINDOW_Clan_Search::OnEscape() {
    WINDOWBase::OnEscape();
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_Clan_Search::RegisterChangeSearchCondition(Delegate_RecieveClanList onChange) {
    // A later callback is ignored without notice, so the listener cannot be replaced this way.
    if (OnChangeCondition) return;
    OnChangeCondition = std::move(onChange);
}

void WINDOW_Clan_Search::StepType(int by) {
    // Stops at the ends and does not wrap: with 3 types, a step on from 2 gives 3 and is held at
    // 2. The count must be set by then, since a count of 0 would put the upper bound below the
    // lower one, which std::clamp does not allow.
    m_nSearchConditionType = std::clamp(m_nSearchConditionType + by, 0, m_nSearchConditionTypeNum - 1);
    ShowConditions();
}

void WINDOW_Clan_Search::StepClass(int by) {
    // Starts at 1, not 0, so entry 0 of the rank enum cannot be chosen.
    m_nSearchConditionClass = std::clamp(m_nSearchConditionClass + by, 1, m_nSearchConditionClassNum - 1);
    ShowConditions();
}

void WINDOW_Clan_Search::ShowConditions() {
    // Clamped again to the three texts, so the array is not read past its end whatever the enum's
    // size.
    m_lblConditionType->set_text(Utils::GetTableText(kTypeTexts[std::clamp(m_nSearchConditionType, 0, 2)]));
    m_lblConditionClass->set_text(ClanCommon::GetRankText(std::clamp(m_nSearchConditionClass, 1, 14)));
}

void WINDOW_Clan_Search::OnClickSearch() {
    // Class goes before join type, and both are uint8_t, so the compiler would not notice a swap.
    // The toggle means "leave out full clans" while the argument means "show them", hence the
    // negation: class 3, type 2 and the toggle on give (1, 3, 2, false, "").
    OnChangeCondition(kConditionSearch, static_cast<uint8_t>(m_nSearchConditionClass),
                      static_cast<uint8_t>(m_nSearchConditionType), !m_chkClanFull->value(), "");
    GUIController::instance()->CloseWindow(key());
}
