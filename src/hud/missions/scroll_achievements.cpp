/*
 * Draws one line of the mission book and raises onEventReward when its claim button is pressed.
 * Init stores the line's index, OnUpdateData takes the mission at that index from
 * activeAchievementList, and UpdateItem draws it: the texts, then the stamp or the progress, then
 * the stars. The claim itself is left to whoever listens to the event.
 */
#include "hud/missions/scroll_achievements.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "platform/core/format.h"
#include "platform/scene/tweens/ux_tween.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/toolkit/ux_extensions.h"

using Utils::GetMoneyCommaString;

namespace {

// Puts the tweens at their end position and disables them, so that the subtree shows its final
// look without playing.
void FinishTweens(Handle<Node> subtree) {
    for (const auto& tween : subtree->GetComponentsInChildren<UxTween>(Search::All)) {
        tween->set_enabled(false);
        tween->Sample(1, true);
    }
}

}  // namespace

void Scroll_Achievements::AchieveStar::SetActive(bool active) const {
    star->SetActive(active);
    effect->SetActive(active);
}

// Comes after SetActive, which switches the effect on together with the star. An animated star
// keeps its effect, while an immediate one has it switched off again here.
void Scroll_Achievements::AchieveStar::AnimationOn(bool immediately) const {
    if (!immediately) return UxExtensions::ResetUxTweenAll(star);
    FinishTweens(star);
    effect->SetActive(false);
}

void Scroll_Achievements::Init(int index) {
    indexOfData_ = index;
    claim_ = node()->Get("Reward/BtnClaim");
    claim_->Get<UxLabel>("Label")->set_text(Utils::GetTableText(Localize::BUTTON_CLAIM));
    UI::Button::Attach(claim_, {this, &Scroll_Achievements::OnClickClaim});

    const Handle<Node> lit = node()->Get("Star_On");
    lit->SetActive(true);
    // The order matters: TurnOnStars numbers these 1, 2 and 3 from the left.
    for (const auto name : {"Left", "Center", "Right"})
        stars_.push_back({lit->Get(name), lit->Get(name)->Get("Effect")});
}

bool Scroll_Achievements::IsInData(int index) {
    return index >= 0 && index < std::ssize(AchievementManager::instance()->activeAchievementList);
}

void Scroll_Achievements::OnUpdateData() {
    // IsInData has to hold for the index, as at() throws when it is out of range.
    achieveinfo = AchievementManager::instance()->activeAchievementList.at(indexOfData_);
    UpdateItem(false, true);
}

void Scroll_Achievements::OnClickClaim() {
    SoundController::instance()->PlaySFX(UI::kButtonSound);
    onEventReward.Raise(this);
}

void Scroll_Achievements::UpdateItem(bool rewardReset, bool immediately) {
    node()->Get<UxLabel>("Label")->set_text(achieveinfo->title);
    node()
        ->Get<UxLabel>("Label_Contents")
        ->set_text(Format(achieveinfo->explaintxt, GetMoneyCommaString(achieveinfo->targetCnt)));
    node()->Get<UxLabel>("Reward/Gem/Label")->set_text(GetMoneyCommaString(achieveinfo->rewardGems));

    const bool isComplete = achieveinfo->isGroupComplete();
    node()->Get("Reward")->SetActive(!isComplete);
    node()->Get("Complete")->SetActive(isComplete);
    isComplete ? DrawStamp() : DrawProgress();
    TurnOnStars(rewardReset, immediately);
}

void Scroll_Achievements::DrawStamp() {
    const Handle<Node> stamp = node()->Get("Complete");
    // The flag is kept in the mission, not in the row, so the stamp plays the first time this
    // entry is drawn complete and stands finished on later draws.
    std::exchange(achieveinfo->bRewardAni, true) ? FinishTweens(stamp) : UxExtensions::ResetUxTweenAll(stamp);
}

void Scroll_Achievements::DrawProgress() {
    const AchievementManager::MissionInfo& mission = *achieveinfo;
    const Handle<Node> progress = node()->Get("Reward/BgGraph");
    progress->SetActive(mission.missionState == MISSION_STATES::PROCESSING);
    claim_->SetActive(mission.missionState == MISSION_STATES::ENABLE_REWARD);
    progress->Get<UxLabel>("Label")->set_text(Format("{0} / {1}", GetMoneyCommaString(mission.achieveCurCnt),
                                                     GetMoneyCommaString(mission.targetCnt)));
    // The division is done on doubles because one on whole numbers would drop the fraction; 3 of 4
    // fills 0.75.
    progress->Get<Ux2DSprite>("Graph")->set_fillAmount(
        static_cast<float>(mission.achieveCurCnt.ToDouble() / mission.targetCnt.ToDouble()));
}

void Scroll_Achievements::TurnOnStars(bool rewardReset, bool immediately) {
    // Until the group is complete, completeStar is the star being worked for, so one fewer is
    // earned: BE_TWO_STARS gives 2 - 1 = 1 lit star. At BE_COMPLETE it gives 2 before the last
    // claim and 3 after it.
    const int earned = static_cast<int>(achieveinfo->completeStar) - (achieveinfo->isGroupComplete() ? 0 : 1);
    for (int number = 1; const AchieveStar& star : stars_) {
        // With rewardReset the stars earned before are skipped, so their animations do not start
        // over. If none is earned, no star is touched.
        if (!rewardReset || number == earned) {
            star.SetActive(number <= earned);
            star.AnimationOn(immediately);
        }
        ++number;
    }
}
