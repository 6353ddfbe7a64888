/*
 * Builds the clan battle windows and their list rows. The Init methods look up child nodes by
 * path, keep handles to what changes later, write the fixed localized texts once and attach the
 * buttons. The main window also registers the result, rule and reward windows with GUIController,
 * and from then on opening and closing go through that controller by key. The result window loads
 * its top portraits under one fixed name per place, and its close handler uses the same names to
 * stop them. The end effect is a coroutine that plays one animation and then calls back.
 */
#include "clan/battle/window_clan_battle.h"

#include "avatar/character_renderer.h"
#include "clan/battle/clan_portrait.h"
#include "flow/content/content_pack_manager.h"
#include "framework/jobs/job.h"
#include "framework/utils/animation.h"
#include "framework/utils/money.h"
#include "framework/utils/scene_tree.h"
#include "framework/utils/texts.h"
#include "hud/window_top_bar.h"
#include "model/define/localize.h"
#include "platform/core/format.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/blueprint.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_texture.h"
#include "ui/button.h"
#include "ui/gui_controller.h"
#include "ui/lists/scroll.h"

namespace {

constexpr std::string_view kPack = "ui/windows/window_clan";
constexpr int kCardColumns = 4;
constexpr int kResultRows = 8;

void Close(WINDOW_KEY key) {
    GUIController::instance()->CloseWindow(key);
}

}  // namespace

void WINDOW_Clan_BattleMain::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    m_Panel = node()->GetComponent<UxPanel>();
    const Handle<Node> bg = node()->Get("Bg");
    // One row of four columns, scrolled sideways, so the battles stand side by side as cards. Each
    // card binds its own nodes in Scroll_ClanBattle::Init.
    m_scrollClanBattleList = UI::Scroll::AttachBase<Scroll_ClanBattle>(
        bg->Get("Scroll View"), {.rowCount = 1,
                                 .columnCount = kCardColumns,
                                 .pivot = Pivot::TopLeft,
                                 .movement = UxScrollView::Movement::Horizontal,
                                 .listParent = this,
                                 .itemName = ""});
    Utils::SetChildText(bg, "Label_Round", Format(Utils::GetTableText(Localize::CLAN_BATTLE_ROUND_COUNT), 1));
    Utils::SetChildText(bg, "Time/Label_Title", Utils::GetTableText(Localize::CLAN_BATTLE_STATE_OPEN_TITLE));
    Utils::SetChildText(bg, "BtnRewardDetails/Label",
                        Utils::GetTableText(Localize::CLAN_BUTTON_REWARD_DETAIL));
    UI::Button::Attach(bg->Get("BtnRule"), {this, &WINDOW_Clan_BattleMain::OnButtonDown_Rule},
                       UI::kCommonButton);
    UI::Button::Attach(bg->Get("BtnRewardDetails"),
                       {this, &WINDOW_Clan_BattleMain::OnButtonDown_RewardDetails}, UI::kCommonButton);
    // Looked up once and kept for SetDepth, which falls back to the depth it is given while this
    // handle is empty.
    m_windowTopbar = WINDOW_TopBar::Find();
    // The node name in the pack differs from the class name here: the result window is built from
    // WINDOW_OverallRanking. The key is what the rest of the code uses to open and close it.
    m_windowBattleResult = GUIController::instance()->RegistWindow<WINDOW_Clan_BattleResult>(
        kPack, "WINDOW_OverallRanking", WINDOW_KEY::clan_battle_result);
    m_windowBattleRule = GUIController::instance()->RegistWindow<WINDOW_Clan_BattleRule>(
        kPack, "WINDOW_BattleRule", WINDOW_KEY::clan_battle_rule);
    m_windowBattleReward = GUIController::instance()->RegistWindow<WINDOW_Clan_BattleReward>(
        kPack, "WINDOW_BattleReward", WINDOW_KEY::clan_battle_reward);
}

// Right above the top bar, whatever depth it is given.
void WINDOW_Clan_BattleMain::SetDepth(int depth) {
    // With the top bar at depth 50, SetDepth(10) gives the base 50 and the panel 51. Without a top
    // bar the base gets 10 and the panel 11.
    const int used = m_windowTopbar ? m_windowTopbar->currDepth() : depth;
    WINDOWBase::SetDepth(used);
    // Done after the base call, so the panel's depth and sorting order end one above the value the
    // base was given.
    if (m_Panel) {
        m_Panel->set_depth(used + 1);
        m_Panel->set_sortingOrder(used + 1);
    }
}

void WINDOW_Clan_BattleMain::OpenWindow() {
    WINDOWBase::OpenWindow();
}

void WINDOW_Clan_BattleMain::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_BattleMain::OnEscape() {
    WINDOWBase::OnEscape();
    Close(key());
}

void WINDOW_Clan_BattleMain::OnButtonDown_Rule() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_battle_rule);
}

void WINDOW_Clan_BattleMain::OnButtonDown_RewardDetails() {
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_battle_reward);
}

// The index is ignored: this only ties the card to its nodes and writes texts that are the same on
// every card, so nothing here depends on which battle the card shows.
void Scroll_ClanBattle::Init(int) {
    const Handle<Node> card = node();
    // The nodes count from 1 and the arrays from 0, so slot 0 holds the labels of Rank1. Each line
    // must keep the same four child names.
    for (int i = 0; i < kRanks; ++i) {
        const Handle<Node> line = card->Get(Format("Rank{0}", i + 1));
        m_lblClanName[i] = line->Get<UxLabel>("Label_Clan");
        m_lblObtainPoint[i] = line->Get<UxLabel>("Label_Points");
        m_lblClanMemberName[i] = line->Get<UxLabel>("Label_Member");
        m_lblWinMoney[i] = line->Get<UxLabel>("Label_Win");
    }
    Utils::SetChildText(card, "MaxBet/Label_Title", Utils::GetTableText(Localize::TIER_BENEFIT_MAXBET));
    Utils::SetChildText(card, "Label_Condition",
                        Utils::GetTableText(Localize::CLAN_BATTLE_WIN_CONTIDITION_1));
    Utils::SetChildText(card, "BtnBattle/Label", Utils::GetTableText(Localize::CLAN_BATTLE));
    UI::Button::Attach(card->Get("BtnBattle"), {this, &Scroll_ClanBattle::OnButtonDown_BattleJoin},
                       UI::kCommonButton);
    UI::Button::Attach(card->Get("BtnBattleReward"), {this, &Scroll_ClanBattle::OnButtonDown_ShowResult},
                       UI::kCommonButton);
}

void WINDOW_Clan_BattleResult::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    Utils::SetChildText(bg, "Title", Utils::GetTableText(Localize::RESULT_TEXT));
    Utils::SetChildText(bg, "Label_Member", Format(Utils::GetTableText(Localize::RESULT_TEXT), 1, 1));
    for (int i = 0; i < kTop; ++i) {
        // The same shift as on the cards: slot 0 is Bg123/1, the first place. LoadPortraitImage
        // relies on this order when it turns a rank into a slot.
        const Handle<Node> place = bg->Get(Format("Bg123/{0}", i + 1));
        m_textureTopRankPortrait[i] = place->Get<UxTexture>("BgIMG/IMG");
        m_lblTopRankClanName[i] = place->Get<UxLabel>("Label_Clan");
        m_lblTopRankUserName[i] = place->Get<UxLabel>("Label_Member");
        m_lblTopRankWinMoney[i] = place->Get<UxLabel>("Win");
        m_lblTopRankWinMoneyTitle[i] = place->Get<UxLabel>("Win/Label");
        m_lblTopRankWinMoneyTitle[i]->set_text(Utils::GetTableText(Localize::WIN_CHIPS));
        m_goTopRankMine[i] = place->Get("BgMine");
    }
    m_scrollResult = UI::Scroll::AttachBase<Scroll_Result>(bg->Get("Scroll View"), {.rowCount = kResultRows,
                                                                                    .columnCount = 1,
                                                                                    .pivot = Pivot::TopLeft,
                                                                                    .listParent = this,
                                                                                    .itemName = ""});
    // Two buttons, one directly under Bg and one under BgBtn, share a handler, so both stop the
    // pending portraits as well as closing the window.
    UI::Button::Attach(bg->Get("BtnClose"), {this, &WINDOW_Clan_BattleResult::OnButtonDown_Close},
                       UI::kCommonButton);
    UI::Button::Attach(bg->Get("BgBtn/BtnClose"), {this, &WINDOW_Clan_BattleResult::OnButtonDown_Close},
                       UI::kCommonButton);
}

void WINDOW_Clan_BattleResult::OpenWindow() {
    WINDOWBase::OpenWindow();
}

void WINDOW_Clan_BattleResult::CloseWindow() {
    WINDOWBase::CloseWindow();
}

void WINDOW_Clan_BattleResult::OnEscape() {
    WINDOWBase::OnEscape();
    // Goes through the button's handler rather than straight to Close, so that escape also stops
    // the portraits still loading.
    OnButtonDown_Close();
}

// The portraits still on their way are not wanted any more.
void WINDOW_Clan_BattleResult::OnButtonDown_Close() {
    Close(key());
    // These are the keys LoadPortraitImage passes on, so the loop covers each place, whether or
    // not a thumbnail was asked for there.
    for (const std::string_view name : arrPortraitName)
        CharacterRenderer::instance()->StopLoadThumbnail(std::string(name));
}

void WINDOW_Clan_BattleResult::LoadPortraitImage(int nRank, const CHARACTER_INFO& info, int64_t usn) {
    // Ranks start at 1, so rank 1 uses slot 0. Rank 0 would become -1 and wrap to a huge size_t,
    // which the checked `at` calls below refuse, as they do a rank past the last place.
    const size_t place = static_cast<size_t>(nRank - 1);
    LoadClanPortrait(info, usn, std::string(arrPortraitName.at(place)), m_textureTopRankPortrait.at(place));
}

// A row has two rank labels, one in the Rank group and one on the BgMine background. Both are kept
// here, along with the two nodes that hold them.
void Scroll_Result::Init(int) {
    m_goRank = node()->Get("Rank");
    m_lblRank = node()->Get<UxLabel>("Rank/Label");
    m_lblClanMember = node()->Get<UxLabel>("Label_Clan/Member");
    m_lblWin = node()->Get<UxLabel>("Win");
    m_goMine = node()->Get("BgMine");
    m_lblMyRank = node()->Get<UxLabel>("BgMine/Label");
}

void WINDOW_Clan_BattleRule::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    Utils::SetChildText(bg, "Title", Utils::GetTableText(Localize::CLAN_BATTLE_RULE));
    Utils::SetChildText(bg, "Label", Utils::GetTableText(Localize::CLAN_BATTLE_RULE_DESCRIPTION));
    // `this->key()` is needed because the parameter `key` hides the member function of that name
    // inside Init. The key is read when the button is pressed, not when it is attached.
    UI::Button::Attach(bg->Get("BtnClose"), {this, [this] { Close(this->key()); }}, UI::kCommonButton);
}

void WINDOW_Clan_BattleRule::OnEscape() {
    WINDOWBase::OnEscape();
    Close(key());
}

void WINDOW_Clan_BattleReward::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> bg = node()->Get("Bg");
    for (int i = 0; i < kRows; ++i) {
        // Slot 0 holds the row List/1. UpdateRankInfo writes through these handles, so Init has to
        // run before it.
        const Handle<Node> row = bg->Get(Format("List/{0}", i + 1));
        m_lblRank[i] = row->Get<UxLabel>("Label");
        m_lblTrophy[i] = row->Get<UxLabel>("Label_Trophy");
        m_lblChip[i] = row->Get<UxLabel>("Label_Chips");
        m_lblGem[i] = row->Get<UxLabel>("Label_Gems");
        m_sprGem[i] = row->Get<Ux2DSprite>("Label_Gems/Ico");
    }
    Utils::SetChildText(bg, "Title", Utils::GetTableText(Localize::CLAN_BATTLE_REWARD));
    Utils::SetChildText(bg, "Label", Utils::GetTableText(Localize::CLAN_BATTLE_REWARD_DESCRIPTION));
    // The column headings share the List node with the numbered rows but never change, so no
    // handles to them are kept.
    Utils::SetChildText(bg, "List/Label_Rank", Utils::GetTableText(Localize::CLAN_RANK));
    Utils::SetChildText(bg, "List/Label_Trophy", Utils::GetTableText(Localize::CLAN_TROPHY));
    Utils::SetChildText(bg, "List/Label_Chips", Utils::GetTableText(Localize::CLAN_CHIPS));
    Utils::SetChildText(bg, "List/Label_Gems", Utils::GetTableText(Localize::CLAN_BATTLE_REWARD_GEMS_TITLE));
    UI::Button::Attach(bg->Get("BtnClose"), {this, [this] { Close(this->key()); }}, UI::kCommonButton);
}

void WINDOW_Clan_BattleReward::OnEscape() {
    WINDOWBase::OnEscape();
    Close(key());
}

// Fills one row of the reward table. nIndex picks the row, counted from 0, while nRank is only the
// number shown in it. An index outside the table returns false and changes nothing; true means the
// row was written.
bool WINDOW_Clan_BattleReward::UpdateRankInfo(int nIndex, int nRank, int nTrophy, const BigInteger& chips,
                                              int64_t gems) {
    if (nIndex < 0 || nIndex >= kRows) return false;
    m_lblRank[nIndex]->set_text(std::to_string(nRank));
    // The bracketed hex colour tag goes in front of the number: 15 gives [188F12]+15 in green, -8
    // gives [F6220D]-8 in red, and 0 is a plain black 0. Only the gain needs a sign added, since a
    // negative number brings its own.
    m_lblTrophy[nIndex]->set_text(nTrophy > 0   ? Format("[188F12]+{0}", nTrophy)
                                  : nTrophy < 0 ? Format("[F6220D]{0}", nTrophy)
                                                : "[000000]0");
    m_lblChip[nIndex]->set_text(Utils::GetMoneyStringWithColor(nullptr, chips, INCREASETYPE::CHIP_SHORT));
    // Zero or fewer gems show a dash, and the next line hides the icon by the same test, so the
    // dash stands alone. Both are set on each call, so a row that is filled again does not keep
    // its old icon state.
    m_lblGem[nIndex]->set_text(gems > 0 ? std::to_string(gems) : "-");
    m_sprGem[nIndex]->set_enabled(gems > 0);
    return true;
}

void WINDOW_Clan_BattleRecordList::Init(WINDOW_KEY key, Handle<Node> parent,
                                        std::string_view sortingLayerName) {
    WINDOWBase::Init(key, parent, sortingLayerName);
    const Handle<Node> top = node()->Get("Bg/Top");
    top->Get<UxLabel>("Label_Title");
    top->Get<UxLabel>("BtnBattleRecord/Label");
    UI::Button::Attach(top->Get("BtnBattleRecord"), {this, [] {}}, UI::kCommonButton);
    UI::Button::Attach(top->Get("BtnClose"), {this, [this] { Close(this->key()); }}, UI::kCommonButton);
}

void WINDOW_Clan_BattleRecordList::OnEscape() {
    WINDOWBase::OnEscape();
    Close(key());
}

// Writes only fixed captions and adds the class badges, whatever the index. Because it
// instantiates nodes, it is meant to run once for each row object: a second run would put another
// set of badges on top of the first.
void Scroll_BattleRecord::Init(int) {
    const Handle<Node> row = node();
    Utils::SetChildText(row, "BtnContribution/Label", Utils::GetTableText(Localize::CLAN_CONTRIBUTION));
    Utils::SetChildText(row, "BtnBattleDetails/Label", Utils::GetTableText(Localize::CLAN_BATTLE_DETAIL));
    Utils::SetChildText(row, "List/Label_Rank", Utils::GetTableText(Localize::CLAN_RANK));
    Utils::SetChildText(row, "List/Label_Trophy", Utils::GetTableText(Localize::CLAN_TROPHY));
    Utils::SetChildText(row, "List/Label_Clan", Utils::GetTableText(Localize::CLAN_CLAN));
    Utils::SetChildText(row, "List/Label_Total", Utils::GetTableText(Localize::CLAN_TOTAL_POINTS));
    Utils::SetChildText(row, "Result/Label_Title",
                        Utils::GetTableText(Localize::TOURNAMENT_BUBBLE_POPUP_BUTTON_LABEL));
    Utils::SetChildText(row, "Result/Trophies/Label_Title", Utils::GetTableText(Localize::CLAN_TROPHIES));
    Utils::SetChildText(row, "Result/Challenge/Label_Title", Utils::GetTableText(Localize::CLAN_CHALLENGE));
    Utils::SetChildText(row, "Result/Ranking/Label_Title",
                        Utils::GetTableText(Localize::CLAN_CHANGE_OF_RANKING));
    Utils::SetChildText(row, "Result/Class/Label_Title",
                        Utils::GetTableText(Localize::CLAN_CHANGE_OF_RANKING));
    // Counts from 1 because the number goes straight into the node path and no array is filled.
    for (int i = 1; i <= kLines; ++i) {
        const Handle<Node> badge = ContentPackManager::LoadAsset<Blueprint>(kPack, "SClanClass")
                                       ->Instantiate(row->Get(Format("{0}/SClanClass", i)));
        // Scale and position are reset after the badge gets its parent, so it sits exactly on its
        // slot whatever transform the blueprint was saved with.
        badge->set_localScale({1, 1, 1});
        badge->set_localPosition({0, 0, 0});
    }
}

// Runs as a coroutine: it opens the window, shows the End node for one pass of its animation,
// hides it again and only then reports back.
Routine WINDOW_Clan_BattleEnd_Effect::Play_EndBattle(Action<> onComplete) {
    GUIController::instance()->OpenWindow(WINDOW_KEY::clan_battle_end_effect);
    // The qualified name calls the base version directly, passing over any override in this class.
    WINDOWBase::OpenWindow();
    const Handle<Node> end = node()->Get("Bg/End");
    const Handle<Animator> animator = end->GetComponent<Animator>();
    end->SetActive(true);
    // A normalized time of 1 is one full pass, so 0.4 and 1.0 still wait and 1.02 goes on. A
    // missing animator, or one that goes away meanwhile, ends the wait instead of holding the
    // coroutine forever.
    co_yield WaitWhile([animator] { return animator && animator->normalizedTime() <= 1.f; });
    end->SetActive(false);
    Utils::StopAllParticles(end);
    // Called last, so whatever the caller starts next finds the End node already hidden and its
    // particles told to stop.
    onComplete();
}
