/*
 * Draws one daily quest into its row and turns a press of the claim button into the quest's
 * number. RefreshUI looks the quest up in QuestManager's Dic_Quest, fills the texts, the bar and
 * the check mark, and for a reached quest starts the job that switches the button.
 * SetDiableReceiveButton starts the same job through the same switching_ handle. AttachButton has
 * to come before either, because the job uses button_.
 */
#include "hud/missions/quest_item.h"

#include "framework/utils/money.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "model/tables/progress_records.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "platform/widgets/ux_label.h"
#include "ui/button.h"
#include "ui/sprite_load_helper.h"
#include "ui/toolkit/ux_extensions.h"

namespace {

constexpr float kCheckMarkDelay = 1;

}  // namespace

QuestItem::QuestItem(Handle<Node> row)
    : row_(row),
      claim_(row->Get("Complete/BtnClaim")),
      checkMark_{row->Get<Ux2DSprite>("Complete/BgCheck"), row->Get<Ux2DSprite>("Complete/Check")} {}

void QuestItem::AttachButton() {
    // The handler reads questInfo_ when the button is pressed, so RefreshUI can give the row
    // another quest without attaching again.
    button_ = UI::Button::Attach(claim_, {this, [this] { onClickReward.Raise(questInfo_->qinfo->key); }},
                                 UI::kCommonButton);
    claim_->Get<UxLabel>("Label")->set_text(Utils::GetTableText(Localize::BUTTON_CLAIM));
}

void QuestItem::RefreshUI(int number, bool bCompleteAction) {
    questInfo_ = QuestManager::instance()->Dic_Quest.GetOr(number);
    isReceiveEnable_ = false;
    row_->SetActive(questInfo_ != nullptr);
    // The row is already hidden and isReceiveEnable_ is false by now; what follows dereferences
    // questInfo_.
    if (!questInfo_) return;

    const bool isReached = questInfo_->Status != QuestManager::QUESTSTATUS::ACTIVE;
    row_->Get<UxLabel>("Label")->set_text(Utils::GetQuestTableText(questInfo_->qinfo));
    DrawProgress();
    row_->Get("ToDo")->SetActive(!isReached);
    row_->Get("Complete")->SetActive(isReached);
    for (const auto path : {"ToDo/Chip/Label", "Complete/Chip/Label"}) {
        const auto label = row_->Get<UxLabel>(path);
        label->set_text(
            Utils::GetMoneyStringWithColor(label, questInfo_->qinfo->rewardValue, INCREASETYPE::CHIP_SHORT));
    }
    row_->Get<Ux2DSprite>("IcoMemo")->set_sprite2D(UI::SpriteLoadHelper::Get2DSpriteFromAtlas(
        UI::SpriteLoadHelper::SPRITE_ATLAS::Quest_UI, isReached ? "IcoMemoC" : "IcoMemo"));
    if (!isReached) return;
    DrawCheckMark(bCompleteAction);
    Job::StopAndMake(switching_, EnableCompleteUI(questInfo_->IsFullCount()));
}

void QuestItem::DrawProgress() {
    const int64_t count = questInfo_->m_iCurrentValue;
    const int64_t target = questInfo_->qinfo->questValue;
    const bool isClaimed = questInfo_->Status == QuestManager::QUESTSTATUS::COMPLETE;
    // The completed text needs a claimed quest with a full count. One claimed at 2 of 3 still
    // shows "2/3", though its bar is blue.
    row_->Get<UxLabel>("BgGraph/Label")
        ->set_text(isClaimed && count == target ? Utils::GetTableText(Localize::TODOLIST_COMPLETED)
                                                : Format("{0}/{1}", count, target));
    const auto graph = row_->Get<Ux2DSprite>("BgGraph/Graph");
    // Without the casts the integer division would give 0 until the target is reached; 3 of 4 has
    // to fill 0.75.
    graph->set_fillAmount(static_cast<float>(count) / static_cast<float>(target));
    graph->set_color(isClaimed ? QuestManager::todo_Progress_Blue : QuestManager::todo_Progress_YG);
}

void QuestItem::DrawCheckMark(bool bCompleteAction) {
    for (const auto& part : checkMark_) {
        if (bCompleteAction) {
            UxExtensions::ResetUxTweenAll(part->node());
        } else {
            part->set_color(Color::White());
            part->node()->set_localScale(Vector3::All(1));
        }
    }
}

// A claimable quest loses its check mark without a wait. Otherwise the button is disabled first
// and the mark is switched on a second later. The row can be gone after that wait, so it is tested
// again before its parts are touched.
Routine QuestItem::EnableCompleteUI(bool enable) {
    button_->SetState(enable ? UxButtonColor::State::Normal : UxButtonColor::State::Disabled);
    isReceiveEnable_ = enable;
    if (!enable) co_yield Seconds(kCheckMarkDelay);
    if (!row_) co_return;
    for (const auto& part : checkMark_) part->node()->SetActive(!enable);
}
