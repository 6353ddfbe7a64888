/*
 * Offers four clan filters that are stepped with arrow buttons and passes them to a callback as
 * one array. A button calls Step with its option's name, which changes the matching number by that
 * option's own rule, and Show then writes all four labels again. Unlike limits that stop at the
 * ends, the values go round. The callback has to be set through SetSearchData before a search is
 * made, and the choices start afresh on each opening.
 */
#include "clan/join/window_guild_search.h"

#include "clan/guild_module.h"
#include "framework/utils/texts.h"
#include "model/define/const_value.h"
#include "model/define/localize.h"
#include "platform/core/enum_names.h"
#include "platform/core/format.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/gui_controller.h"

namespace {

// Indexed by CurrentType, 0 to 2, so kTopType must remain the last index of this array.
constexpr Localize GuildType_Arr[] = {Localize::GUILD_SEARCH_TYPE_1, Localize::GUILD_SEARCH_TYPE_2,
                                      Localize::GUILD_SEARCH_TYPE_3};
constexpr int kTopRank = 5;
constexpr int kTopType = 2;
constexpr int kMemberStep = 5;

// Levels start at 1, so going back from 1 leads to the highest level and going past the highest
// leads to 1.
int StepLevel(int level, bool forward) {
    const int next = level + (forward ? 1 : -1);
    if (next > Define::ConstValue::GUILD_SEARCH_MAX_LEVEL) return 1;
    if (next < 1) return Define::ConstValue::GUILD_SEARCH_MAX_LEVEL;
    return next;
}

// For values that start at 0, with top included: with top 5, a step on from 5 gives 6 and becomes
// 0, and a step back from 0 gives -1 and becomes 5.
int StepRound(int value, bool forward, int top) {
    const int next = value + (forward ? 1 : -1);
    if (next > top) return 0;
    if (next < 0) return top;
    return next;
}

// 1, 5, 10 ... 100, and round again.
int StepMember(int members, bool forward) {
    // The 1 is outside the steps of five and needs its own cases. Forward, 1 + 5 would give 6 and
    // leave the multiples of five, so 5 is set directly. Back, 5 - 5 would give 0, which the check
    // below lets through, so 1 is set. Back from 1 gives 1 - 5 = -4, and the negative value
    // becomes the maximum.
    int next = 0;
    if (forward)
        next = members == 1 ? kMemberStep : members + kMemberStep;
    else
        next = members == kMemberStep ? 1 : members - kMemberStep;
    if (next > Define::ConstValue::GUILD_SEARCH_MAX_MEMBER) return 1;
    if (next < 0) return Define::ConstValue::GUILD_SEARCH_MAX_MEMBER;
    return next;
}

}  // namespace

void WINDOW_GuildSearch::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    // An option's name is both its node under Bg and the key that Step compares, so the two must
    // match. The handlers copy the string_view, which stays valid because it points to string
    // literals.
    for (const std::string_view option : Options) {
        const Handle<Node> stepper = bg->Get(option);
        UI::Button::Attach(stepper->Get("BtnLeft"), {this, [this, option] { Step(option, false); }},
                           UI::kCommonButton);
        UI::Button::Attach(stepper->Get("BtnRight"), {this, [this, option] { Step(option, true); }},
                           UI::kCommonButton);
    }
    GuildLevel = bg->Get<UxLabel>("Level/Label");
    GuildRank = bg->Get<UxLabel>("Rank/Label");
    GuildMember = bg->Get<UxLabel>("Member/Label");
    GuildType = bg->Get<UxLabel>("Type/Label");
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_GuildSearch::OnEscape}, {.addScaleAni = false});
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_GuildSearch::OnEscape}, UI::kCommonButton);
    UI::Button::Attach(bg->Get("BgBtn/BtnSearch"), {this, &WINDOW_GuildSearch::OnClickSearch},
                       UI::kCommonButton);
    bg->Get<UxLabel>("Title")->set_text(Utils::GetTableText(Localize::GUILD_SEARCH_TITLE));
    bg->Get<UxLabel>("Level/Label_Level")->set_text(Utils::GetTableText(Localize::GUILD_SEARCH_LEVEL));
    bg->Get<UxLabel>("Rank/Label_Rank")->set_text(Utils::GetTableText(Localize::GUILD_SEARCH_RANK));
    bg->Get<UxLabel>("Member/Label_Member")->set_text(Utils::GetTableText(Localize::GUILD_SEARCH_MEMBER));
    bg->Get<UxLabel>("Type/Label_Type")->set_text(Utils::GetTableText(Localize::GUILD_SEARCH_TYPE));
    bg->Get<UxLabel>("BgBtn/BtnSearch/Label")->set_text(Utils::GetTableText(Localize::GUILD_SEARCH_BUTTON));
}

void WINDOW_GuildSearch::SetDepth(int depth) {
    WINDOWBase::SetDepth(depth);
}

void WINDOW_GuildSearch::OpenWindow() {
    WINDOWBase::OpenWindow();
    // Level 1, rank 0, 1 member and the last type; searching without a step therefore sends {1, 0,
    // 1, 3}.
    CurrentLevel = 1;
    CurrentRank = 0;
    CurrentMember = 1;
    CurrentType = kTopType;
    Show();
}

void WINDOW_GuildSearch::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_GuildSearch::OnEscape() {
    WINDOWBase::OnEscape();
    GUIController::instance()->CloseWindow(key());
}

void WINDOW_GuildSearch::SetSearchData(Action<Filters> callback) {
    // Replaces any earlier callback, so the last caller receives the search.
    OnClickSearch_CallBack = std::move(callback);
}

void WINDOW_GuildSearch::Step(std::string_view option, bool forward) {
    // The names are compared one by one; an unknown one changes no value and only redraws the
    // labels.
    if (option == "Level") CurrentLevel = StepLevel(CurrentLevel, forward);
    if (option == "Rank") CurrentRank = StepRound(CurrentRank, forward, kTopRank);
    if (option == "Member") CurrentMember = StepMember(CurrentMember, forward);
    if (option == "Type") CurrentType = StepRound(CurrentType, forward, kTopType);
    Show();
}

void WINDOW_GuildSearch::Show() {
    GuildLevel->set_text(Format(Utils::GetTableText(Localize::GUILD_CREATE_LEVEL), CurrentLevel));
    // The rank is shown by its enumerator's name and not by a table text, so renaming an
    // enumerator changes what the player sees.
    GuildRank->set_text(EnumName(GUILD_MODULE::GUILD_RANK_TYPE{CurrentRank}));
    GuildMember->set_text(std::to_string(CurrentMember));
    GuildType->set_text(Utils::GetTableText(GuildType_Arr[CurrentType]));
}

// The window stays open.
void WINDOW_GuildSearch::OnClickSearch() {
    // The order is fixed by Filters. The type counts from 0 here because it indexes the texts, and
    // from 1 for the receiver, so 0 to 2 go out as 1 to 3.
    OnClickSearch_CallBack({CurrentLevel, CurrentRank, CurrentMember, CurrentType + 1});
}
