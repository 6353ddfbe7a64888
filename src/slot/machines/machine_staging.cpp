/*
 * Staging helpers shared by slot machines: a scoped window block, pay table labels, an effect's
 * length and the classic reel stop sound. PlayCelebrationEffect ties two of them together, holding
 * a StagingBlock for its whole run and timing the effect with SecondsOfEffect.
 */
#include "slot/machines/machine_staging.h"

#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "platform/core/format.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

StagingBlock::StagingBlock(bool isOn) : systemUi_(SystemUIManager::instance()) {
    if (isOn) systemUi_->WindowBlock(true);
}

// Lifts the block whatever isOn was, so a StagingBlock built with false still unblocks the windows
// at the end of its scope.
StagingBlock::~StagingBlock() {
    if (systemUi_) systemUi_->WindowBlock(false);
}

void LocalizeRulesPage(Handle<Node> payTable, std::initializer_list<PayTableText> texts) {
    const Handle<Node> page = payTable->Get("Popup/Page/Page_2");
    for (const auto& [path, text] : texts) page->Get<UxLabel>(path)->set_text(Utils::GetTableText(text));
}

float SecondsOfEffect(Handle<Node> effect) {
    return effect->Get<Animator>("root")->stateLength();
}

Routine PlayCelebrationEffect(Handle<Node> effect, float secondsBefore, float secondsAfter) {
    const Handle<GUIController> gui = GUIController::instance();
    const StagingBlock block;
    co_yield Seconds(secondsBefore);

    gui->CloseWindowAll();
    gui->OpenWindow(WINDOW_KEY::slot_win);
    effect->SetActive(true);
    // The length is read after SetActive, because SecondsOfEffect expects an effect that is
    // already shown.
    co_yield Seconds(SecondsOfEffect(effect));

    effect->SetActive(false);
    gui->CloseWindow(WINDOW_KEY::slot_win);
    co_yield Seconds(secondsAfter);
}

void PlayClassicReelStop(std::string_view soundName, int reel) {
    SoundController::instance()->PlaySFX(Format("E_Slot_{0}_{1}Reelstop", soundName, reel < 2 ? "1,2" : "3"));
}
