// What the bar hands on to the components that it is made of.

#include "hud/top_bar/experience_bar.h"
#include "hud/top_bar/notice_queue.h"
#include "hud/top_bar/reminders.h"
#include "hud/top_bar/vip_corner.h"
#include "hud/window_top_bar.h"
#include "model/define/string_value.h"
#include "platform/io/stored_settings.h"

// Passes the top bar's calls on to the components that do the work, so callers need to know only
// the window. Experience, notices, reminders and the VIP corner each sit behind their own member,
// and this code keeps no state of its own. The reserve reward count is the exception: it skips the
// components and goes straight to the stored settings.
void WINDOW_TopBar::UpdateLevel(int level) {
    experience_->UpdateLevel(level);
}

void WINDOW_TopBar::AddExp(int64_t increaseExp, bool isWithinLevel) {
    experience_->AddExp(increaseExp, isWithinLevel);
}

// Only hands back the routine. The caller has to run it, as LevelUpStart does through Job::Make.
Routine WINDOW_TopBar::ExpIncreaseStart(int levelUpCount, float expRateEnd, bool isSkipExpIncreaseAnimation) {
    return experience_->ExpIncreaseStart(levelUpCount, expRateEnd, isSkipExpIncreaseAnimation);
}

void WINDOW_TopBar::SetExpRate(int levelUpCount, float expRateEnd) {
    experience_->SetExpRate(levelUpCount, expRateEnd);
}

bool WINDOW_TopBar::ExpIncreasingState() const {
    return experience_->isRunning();
}

void WINDOW_TopBar::SkipExpIncreaseAnimation(bool value) {
    experience_->isSkipAsked = value;
}

void WINDOW_TopBar::ShowAchievementsReward(int achievementKey) {
    notices_->ShowAchievementsReward(achievementKey);
}

void WINDOW_TopBar::ShowTournamentResult() {
    notices_->ShowTournamentResult();
}

void WINDOW_TopBar::AllclearPopList() {
    notices_->AllclearPopList();
}

void WINDOW_TopBar::PutNoticeBack() {
    notices_->PutBack();
}

// A notice counts as shown only while the bar itself is active in the scene, so one left on a
// hidden bar gives false.
bool WINDOW_TopBar::IsNoticeShown() const {
    return node()->activeInHierarchy() && notices_->IsShown();
}

// Called on the class, so unlike its neighbours it does not go through notices_.
void WINDOW_TopBar::GoDirectTournamentPlay() {
    NoticeQueue::GoDirectTournamentPlay();
}

void WINDOW_TopBar::CheckDailyGem() {
    reminders_->CheckDailyGem();
}

void WINDOW_TopBar::RegisterBuyNewIconTimer() {
    reminders_->RegisterBuyNewIconTimer();
}

void WINDOW_TopBar::CloseBuyNalia() {
    reminders_->CloseBuyNalia();
}

int WINDOW_TopBar::GetReserveRewardShowCount() {
    return StoredSettings::GetInt(Define::StringValue::MILEAGE_COUNT);
}

// Must use the same key as the getter above, or the count that is read would no longer be the one
// written here.
void WINDOW_TopBar::SetReserveRewardShowCount(int count) {
    StoredSettings::SetInt(Define::StringValue::MILEAGE_COUNT, count);
}

void WINDOW_TopBar::UPDATE_ICOTIER(Action<> callback) {
    vip_->UPDATE_ICOTIER(std::move(callback));
}

void WINDOW_TopBar::VorinEffect(Action<bool> callback) {
    vip_->VorinEffect(std::move(callback));
}

void WINDOW_TopBar::ItemBuyTutorialGoVipMall(Action<> callback) {
    vip_->ItemBuyTutorialGoVipMall(std::move(callback));
}
