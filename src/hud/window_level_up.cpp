/*
 * Takes queued level records through a popup one by one: grow, collect, fly the rewards, shrink,
 * then the next record or the close. RegisterCallbackAndStartToShow fills the queue and ShowPopup
 * starts a round; Collect launches the flights, OnRewardLanded counts them in, and OnHidden hands
 * over the chips and calls ShowPopup again. levelInfo_ marks the round in progress, and late
 * flights compare themselves with it. The window has to be open before levels are handed in. A
 * close in mid-round still pays, through PayWhatIsLeft, before the closing callback runs.
 */
#include "hud/window_level_up.h"

#include <algorithm>

#include "framework/sound/sound_controller.h"
#include "framework/utils/animation.h"
#include "framework/utils/money.h"
#include "hud/missions/achievement_manager.h"
#include "hud/window_top_bar.h"
#include "model/db/account.h"
#include "model/db/game.h"
#include "model/db/table.h"
#include "net/records/common.h"
#include "platform/core/format.h"
#include "platform/scene/particles/particle_system.h"
#include "platform/scene/tweens/ux_tweens.h"
#include "platform/widgets/ux_label.h"
#include "ui/effects/effect_manager.h"

namespace {

constexpr const char* FACEBOOK_SHARE_FLAGE_LEVEL_KEY = "FACEBOOK_SHARE_FLAGE_LEVEL_KEY";
constexpr std::string_view kShownSound = "E_Casino_Com_leveluppopup";
constexpr std::string_view kLevelLabels[] = {"Bg/Level/Label", "Bg/Level/Label_Next"};

// Chips and gems. A kind that the level does not pay counts as landed too, so the target is the
// same for every level.
constexpr int kRewardKinds = 2;
constexpr int kMilestoneStep = 100;
constexpr int kLastMilestone = 999;

constexpr float kRewardY = -61;
// These two apply when both rewards are shown; a reward that stands alone is placed at x 0.
constexpr float kChipsBesideGemsX = -76;
constexpr float kGemsBesideChipsX = 152;

void ShowReward(Handle<UxLabel> label, bool isShown, const BigInteger& amount, float x) {
    label->node()->SetActive(isShown);
    label->node()->set_localPosition({x, kRewardY, 0});
    label->set_text("[b]" + Utils::GetMoneyStringWithColor(label, amount, INCREASETYPE::CHIP_SHORT));
}

void CreditGems(int gems) {
    DB::Account().gem.set_value(DB::Account().gem.value() + gems);
}

// The flight's own count-up begins in this frame, towards the total that was foreseen when it set off.
Routine RecountGems(int gems) {
    co_yield NextFrame;
    // The total is read after the wait, so gems booked in the meantime are counted in.
    EffectManager::instance()->StartIncreaseEffect(gems, DB::Account().gem.value(), INCREASETYPE::GEM_SHORT);
}

}  // namespace

Handle<WINDOW_LevelUp> WINDOW_LevelUp::Register() {
    return GUIController::instance()->RegistWindow<WINDOW_LevelUp>("ui/windows/window_levelup",
                                                                   "WINDOW_LevelUp_n", WINDOW_KEY::levelup);
}

void WINDOW_LevelUp::Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) {
    WINDOWBase_Collect::Init(key, parent, sortingLayerName);
    isDestroy = false;
    const Handle<Node> bg = node()->Get("Bg");
    AttachControls(bg->Get("BtnCollect"), bg->Get("Facebook"), FACEBOOK_SHARE_FLAGE_LEVEL_KEY);

    grow_ = bg->AddComponent<UxTweenScale>();
    shrink_ = bg->AddComponent<UxTweenScale>();
    // The tweens' ends drive the round: growing leads to OnShown, shrinking to OnHidden.
    Utils::SetScaleTween(true, grow_, node(), Vector3::All(0.4f), Vector3::All(1),
                         {this, &WINDOW_LevelUp::OnShown});
    Utils::SetScaleTween(false, shrink_, node(), Vector3::All(1), {}, nullptr,
                         {this, &WINDOW_LevelUp::OnHidden});
}

void WINDOW_LevelUp::Show() {
    if (DB::Account().level.value() < Common::MAX_USER_LEVEL) GUIController::instance()->OpenWindow(key());
}

void WINDOW_LevelUp::OpenWindow() {
    WINDOWBase_Collect::OpenWindow();
    SetLocked(false);
    node()->Get("Bg")->set_localScale({});
    const Handle<Node> fireworksRoot = node()->Find("Fire_Works");
    if (!fireworksRoot) return;
    const auto fireworks = fireworksRoot->GetComponentsInChildren<ParticleSystem>();
    // Every system takes the first one's sorting order. If none is found the body does not run, so
    // front() is not called on an empty list.
    for (const auto& firework : fireworks) firework->sortingOrder = fireworks.front()->sortingOrder;
}

void WINDOW_LevelUp::CloseWindow() {
    WINDOWBase_Collect::CloseWindow();
    // An unfinished tween must not go on to OnShown or OnHidden: the payment below empties
    // levelInfo_, which OnHidden dereferences.
    grow_->set_enabled(false);
    shrink_->set_enabled(false);
    // Paying comes before closeCall_, so its receiver finds every level handed over.
    // IsWindowWorking() still says true while closeCall_ runs.
    PayWhatIsLeft();
    std::exchange(closeCall_, nullptr)();
    curLevel_ = 0;
    _bWindowWorking = false;
}

// Settles a round that was cut short. If level 12 is on show and collected, with 13 queued, 12
// pays only its chips, since its gem flight credits the gems itself, and 13 pays both. Had 12 not
// been collected, its gems would be credited here too.
void WINDOW_LevelUp::PayWhatIsLeft() {
    const auto pay = [this](const LevelTable& level, bool areGemsOwed) {
        if (areGemsOwed && level.gemReward > 0) CreditGems(level.gemReward);
        eachCall_(level.levBonus);
    };
    // After a normal run OnHidden has emptied levelInfo_ and the queue is used up, so the bar's
    // labels are left alone.
    if (!levelInfo_ && levelList_.empty()) return;
    if (const Ref<LevelTable> shown = std::exchange(levelInfo_, nullptr)) pay(*shown, !isCollected_);
    // Both members are emptied before their contents are paid, so a callback that leads back here
    // finds nothing to pay twice.
    for (const Ref<LevelTable>& level : std::exchange(levelList_, {})) pay(*level, true);
    if (const auto bar = WINDOW_TopBar::Find()) {
        bar->UpdateChip(DB::Account().balance.value());
        bar->UpdateGem(DB::Account().gem.value());
    }
}

void WINDOW_LevelUp::RegisterCallbackAndStartToShow(const std::vector<Ref<LevelTable>>& levelupList,
                                                    bool enableIncreaseEffect, Action<BigInteger> eachCall,
                                                    Action<> closeCall) {
    if (!CheckOpen()) return closeCall();
    // ShowPopup adds one to this for each level shown, so it agrees with the records only if the
    // account still holds the level before the first of them: from 41, the records 42 and 43 make
    // it 42, then 43.
    if (curLevel_ == 0) curLevel_ = DB::Account().level.value();
    for (const Ref<LevelTable>& level : levelupList) {
        // Empty records and those already waiting in the queue are passed over.
        if (!level || std::ranges::find(levelList_, level) != levelList_.end()) continue;
        if (levelInfo_ && level->level <= levelInfo_->level) break;
        levelList_.push_back(level);
    }
    enableIncreaseEffect_ = enableIncreaseEffect;
    // A call that joins a running show ends here; OnHidden reaches its levels later. The effect
    // setting above is taken over even so, and applies to flights that have not set off yet.
    if (std::exchange(_bWindowWorking, true)) return;

    eachCall_ = std::move(eachCall);
    closeCall_ = std::move(closeCall);
    ShowPopup();
}

void WINDOW_LevelUp::ShowPopup() {
    // An empty queue is the regular way out: the close that follows runs closeCall_.
    if (levelList_.empty()) return Hide();
    levelInfo_ = levelList_.front();
    levelList_.pop_front();
    // Both belong to a single round and have to be reset before AwaitCollect makes collecting
    // possible.
    isCollected_ = false;
    landedRewards_ = 0;
    SetLevelUpUI();

    ++curLevel_;
    // A level with an entry in the lock table is queued as a message for the top bar;
    // OnRewardLanded looks at that queue.
    if (DB::Table().gameLockTable.Find(curLevel_)) DB::Game().topbarPopMessage.Add(curLevel_);
    grow_->Replay();
    // The labels wait in their starting pose while the panel grows; OnShown sets them turning.
    for (const std::string_view path : kLevelLabels) node()->Get<UxTweenRotation>(path)->ResetToBeginning();
    AwaitCollect();
}

void WINDOW_LevelUp::SetLevelUpUI() {
    node()->Get<UxLabel>("Bg/Level/Label")->set_text(Format("[b]{0}", levelInfo_->level - 1));
    node()->Get<UxLabel>("Bg/Level/Label_Next")->set_text(Format("[b]{0}", levelInfo_->level));

    const bool hasGems = levelInfo_->gemReward > 0;
    // With 2000 chips and 5 gems both labels show, at x -76 and 152. With gems alone the chip
    // label is hidden and the gems move to 0. With neither, the chip label still shows, with a
    // zero amount.
    const bool hasBoth = hasGems && levelInfo_->levBonus > 0;
    ShowReward(node()->Get<UxLabel>("Bg/1/ChipLabel"), hasBoth || !hasGems, levelInfo_->levBonus,
               hasBoth ? kChipsBesideGemsX : 0);
    ShowReward(node()->Get<UxLabel>("Bg/1/GemLabel"), hasGems, levelInfo_->gemReward,
               hasBoth ? kGemsBesideChipsX : 0);
}

void WINDOW_LevelUp::OnShown() {
    SoundController::instance()->PlaySFX(kShownSound);
    // A level collected while the panel was still growing must not have its controls unlocked
    // again.
    if (!isCollected_) SetLocked(false);
    for (const std::string_view path : kLevelLabels) node()->Get<UxTweenRotation>(path)->Replay();
}

bool WINDOW_LevelUp::IsWorthSharing() const {
    const int level = levelInfo_->level;
    // Levels 100, 200 and so on up to the maximum count, and 999 besides; 150 does not. The lower
    // bound keeps out 0, which is also divisible by 100. levelInfo_ must be set when this is
    // asked.
    return level == kLastMilestone ||
           (level % kMilestoneStep == 0 && level >= kMilestoneStep && level <= Common::MAX_USER_LEVEL);
}

WINDOWBase_Collect::Post WINDOW_LevelUp::DescribePost() const {
    return {"Levelup", std::to_string(curLevel_)};
}

void WINDOW_LevelUp::Collect() {
    // From here on the gem flight owes the gems, and PayWhatIsLeft leaves them to it.
    isCollected_ = true;
    // A flight outlasts a window that is closed under it.
    const Action<> onLanded{this, [this, level = levelInfo_] {
                                // Closing empties levelInfo_, and a later round puts another
                                // record there, so a late landing no longer matches and cannot
                                // advance the wrong round.
                                if (level == levelInfo_) OnRewardLanded();
                            }};
    // A missing reward lands at once. A level with 0 chips and 5 gems thus waits for the gems
    // alone, and one with neither starts to shrink right here.
    levelInfo_->levBonus > 0 ? FlyChips(onLanded) : onLanded();
    levelInfo_->gemReward > 0 ? FlyGems(onLanded) : onLanded();
    AchievementManager::instance()->AddCount(MISSION_TYPE_1::LEVEL, 0, 0, 0, curLevel_, true);
    StoreShareChoice();
}

// The chips are not credited here: the flight only counts towards balance plus bonus, and
// eachCall_ receives the amount when the panel has shrunk.
void WINDOW_LevelUp::FlyChips(Action<> onLanded) {
    const BigInteger& chips = levelInfo_->levBonus;
    Job::Make(EffectManager::instance()->AddChipEffect(node()->Get("Bg/BtnCollect"), nullptr,
                                                       SortingLayerName, chips,
                                                       DB::Account().balance.value() + chips, nullptr,
                                                       {.endCallback = std::move(onLanded),
                                                        .bShowGainLabel = enableIncreaseEffect_,
                                                        .bShowLabelIncrease = enableIncreaseEffect_}));
}

void WINDOW_LevelUp::FlyGems(Action<> onLanded) {
    const int gems = levelInfo_->gemReward;
    const BigInteger foreseen = DB::Account().gem.value() + gems;
    // The lambda holds copies and has no owner, so the gems are credited even if the window closes
    // in mid-flight; only the landing is then ignored.
    const auto credit = [=] {
        CreditGems(gems);
        // With 50 gems and a reward of 5, the flight foresees 55. If 10 more came in meanwhile,
        // the account now holds 65, and the label is counted again towards that.
        if (DB::Account().gem.value() != foreseen) Job::Make(RecountGems(gems));
        onLanded();
    };
    const auto bar = WINDOW_TopBar::Find();
    Job::Make(EffectManager::instance()->AddGemEffect(node()->Get("Bg/BtnCollect"), nullptr, SortingLayerName,
                                                      gems, foreseen, bar ? bar->gem_label : nullptr,
                                                      {.endCallback = {NoOwner, credit},
                                                       .bShowGainLabel = enableIncreaseEffect_,
                                                       .bShowLabelIncrease = enableIncreaseEffect_}));
}

void WINDOW_LevelUp::OnRewardLanded() {
    if (++landedRewards_ < kRewardKinds) return;
    shrink_->Replay();
    // The balance is noted before this level's chips go to eachCall_, which happens only in
    // OnHidden.
    DB::Game().reviewBalanceCheck.set_value(DB::Account().balance.value());
    if (DB::Game().topbarPopMessage.count() > 0) WINDOW_TopBar::Register();
}

void WINDOW_LevelUp::OnHidden() {
    // levelInfo_ is already empty when eachCall_ runs, so a close from inside the callback does
    // not pay these chips again. Such a close is also why the window is checked before the next
    // popup.
    eachCall_(std::exchange(levelInfo_, nullptr)->levBonus);
    if (CheckOpen()) ShowPopup();
}
