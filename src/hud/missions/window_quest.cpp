/*
 * Runs what the two tabs of the quest window share: the tab buttons, the badges, the gem and the
 * blocking layer. Init sets these up and calls InitDaily and InitBook for the contents; OpenWindow
 * opens both tabs, refreshes the badges and picks the tab to show. currentTab_ then decides which
 * contents are visible and whether OnFrame scrolls the book. The close button and the backdrop
 * both lead to OnEscape, which does nothing while block_ is active.
 */
#include "hud/missions/window_quest.h"

#include "framework/utils/texts.h"
#include "hud/missions/achievement_manager.h"
#include "hud/missions/quest_manager.h"
#include "model/db/account.h"
#include "model/define/localize.h"
#include "platform/widgets/ux_label.h"
#include "platform/widgets/ux_panel.h"
#include "ui/button.h"

using enum WINDOW_Quest::TAB_TYPE;

namespace {

constexpr int kBlockDepth = 10;

}  // namespace

void WINDOW_Quest::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Gem::Init(key, parent, sortingLayerName);
    isDestroy = false;
    block_ = node()->Get("Bg/Block");
    UI::Button::Attach(node()->Get("Bg/BtnClose"), {this, &WINDOW_Quest::OnEscape}, UI::kCommonButton);
    UI::Button::Attach(node()->Get("Black"), {this, &WINDOW_Quest::OnEscape}, {.addScaleAni = false});

    InitTab(MISSION, Utils::GetTableText(Localize::DAILY_MISSION));
    InitTab(ACHIEVEMENT, Utils::GetTableText(Localize::ACHIEVEMENTS_TITLE));
    InitDaily();
    InitBook();
    dailyGemIndex = WINDOW_GEM::window_todoList;
}

Handle<Node> WINDOW_Quest::TabNode(TAB_TYPE type) const {
    return node()->Get(type == MISSION ? "Bg/Category/Tab_1" : "Bg/Category/Tab_2");
}

void WINDOW_Quest::InitTab(TAB_TYPE type, const std::string& title) {
    const Handle<Node> tab = TabNode(type);
    tab->Get<UxLabel>("On/Label")->set_text(title);
    tab->Get<UxLabel>("Off/Label")->set_text(title);
    // The type is captured by value, since the handler runs long after InitTab has returned.
    UI::Button::Attach(tab->Get("Off"), {this, [this, type] { OnClickTab(type); }},
                       {.addScaleAni = false, .buttonsound = UI::kButtonSound});
}

void WINDOW_Quest::SetDepth(int depth) {
    WINDOWBase_Gem::SetDepth(depth);
    const auto panel = block_->GetComponent<UxPanel>();
    // The block has a panel of its own, so it has to be moved along with the window to stay above
    // it: a window at depth 20 puts it at 30.
    panel->set_depth(depth + kBlockDepth);
    panel->set_sortingOrder(depth + kBlockDepth);
}

void WINDOW_Quest::OpenWindow() {
    WINDOWBase_Gem::OpenWindow();
    // Both calls are made before the conditions below, where short-circuiting could leave one tab
    // unopened.
    const bool hasQuestToClaim = OpenDaily();
    const bool hasMissionToClaim = OpenBook();
    RefreshBadges();
    // A mission to claim brings up the book, unless the book is already the current tab; in that
    // case a quest to claim switches to the daily tab. With nothing to claim, the first opening
    // shows the daily tab and later ones keep the last tab used.
    if (hasMissionToClaim && currentTab_ != ACHIEVEMENT) {
        OnClickTab(ACHIEVEMENT);
    } else if (!isOpen_ || hasQuestToClaim) {
        OnClickTab(MISSION);
    }
    isOpen_ = true;
    Block_Active(false);
}

void WINDOW_Quest::CloseWindow() {
    WINDOWBase_Gem::CloseWindow();
    CloseDaily();
}

void WINDOW_Quest::OnEscape() {
    if (block_->activeSelf()) return;
    WINDOWBase_Gem::OnEscape();
    CloseSelf();
}

void WINDOW_Quest::OnFrame() {
    WINDOWBase_Gem::OnFrame();
    if (currentTab_ == ACHIEVEMENT) ScrollBook();
}

void WINDOW_Quest::OnClickTab(TAB_TYPE type) {
    // currentTab_ starts as END, which matches neither tab, so the first call always goes on to
    // set up the nodes.
    if (std::exchange(currentTab_, type) == type) return;
    for (const TAB_TYPE tab : {MISSION, ACHIEVEMENT}) {
        TabNode(tab)->Get("On")->SetActive(tab == type);
        TabNode(tab)->Get("Off")->SetActive(tab != type);
    }
    node()->Get("Bg/Contents/DailyMission")->SetActive(type == MISSION);
    node()->Get("Bg/Contents/Scroll_Achievements")->SetActive(type == ACHIEVEMENT);
    node()->Get("Bg/BtnTop")->SetActive(type == ACHIEVEMENT);

    // The index is set first because the comparison below reads it: the reward gem shows only on
    // the tab that the account's dailyGemRewardIndex stands for.
    dailyGemIndex = type == MISSION ? WINDOW_GEM::window_todoList : WINDOW_GEM::window_achievemens;
    CheckDailyGem();
    if (rewardGemObj)
        rewardGemObj->SetActive(WINDOW_GEM{DB::Account().dailyGemRewardIndex.value()} == dailyGemIndex);
}

void WINDOW_Quest::CheckDailyGem() {
    WINDOWBase_Gem::CheckDailyGem();
    PlaceGem(node()->Get("Bg/Gem"));
}

void WINDOW_Quest::RefreshBadges() {
    // Despite its name, GetCompleteQuestCount counts FULLCOUNT quests, so quests already claimed
    // do not light the badge.
    TabNode(MISSION)->Get("IcoNew")->SetActive(QuestManager::instance()->GetCompleteQuestCount() > 0);
    TabNode(ACHIEVEMENT)->Get("IcoNew")->SetActive(AchievementManager::instance()->IsThereRewardOne());
}

void WINDOW_Quest::Block_Active(bool isactive) {
    block_->SetActive(isactive);
}
