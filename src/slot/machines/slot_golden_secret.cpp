/*
 * Stages free spins as a passage through a door: the reels' panel fades out, the animators of door
 * and vault run, the panel fades back in, and then the base starts the free spins. The two window
 * hooks collect the nodes and the panel for this, so they have to run first. FreeSpinEndAsync goes
 * the other way, fading the door in over the vault and rewinding both animators. Pay lines are
 * shown by the expansion routine of the parent class, with the values set in Init.
 */
#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "framework/utils/texts.h"
#include "model/define/localize.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_panel.h"
#include "platform/widgets/ux_widget.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/expanding_wild_machine.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_background.h"
#include "slot/room/window_slot_game.h"

namespace {

// In seconds.
constexpr float kEntryStep = 1.5f;
// The time FreeSpinEndAsync gives the door's fade before it touches the vault behind it.
constexpr float kDoorCloses = 1;

}  // namespace

// The social machine: whoever wins free spins wins them for the whole room. They are played in a vault, whose
// door is the background of ordinary play.
class SlotGoldenSecret final : public ExpandingWildMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::GOLDEN_SECRET;
    static constexpr std::string_view kWindow = "WINDOW_SlotGoldensecre";

    void Init() override {
        InitInternal(kGame, "SlotGoldenSecret");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotSlotGoldensecret_Background";
        slotBgm._main = "B_Slot_GoldenSecret_Main";
        slotBgm._freeSpin = "B_Slot_GoldenSecret_Freespin";
        SocialFreeSpinSlot = CheckSocialSlot = true;
        expansion = {.appearSound = "E_Slot_Com_Bonushit3",
                     .expandSound = "E_Slot_GoldenSecret_Expanding",
                     .liftsWilds = true,
                     .expandSeconds = 0.5f,
                     .holdSeconds = 1.3f};
    }

    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override {
        SlotBase::InitSlotBackgroundWindow(window);
        // The door is "Background_Free", the vault behind it "Background".
        goBackground = window->node()->Get("Background_Free");
        goBackgroundFree = window->node()->Get("Background");
        _backgroundFree_Anim = goBackgroundFree->Get<Animator>("1");
        goBackground->SetActive(true);
        goBackgroundFree->SetActive(true);
        TryAddUIWidget(goBackground);
    }

    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        _slotGamePanel = window->node()->GetComponent<UxPanel>();
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        MoveShownNodesToLayer(goBackground, Layers::Named("Water"));
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        // This is a plain function that hands on the parent's routine, so the box opens at the
        // call and not when the routine first runs.
        MainScene::instance()->ShowMessageBox(Utils::GetTableText(Localize::SLOT_SOCIALFREESPIN_WARNING));
        return ExpandingWildMachine::StartAsync(slotState, isFreeSpin);
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        _changeSymbolNo = GetFreeSpinMainSymbolID(changeSymbolNo);
        // The block lives as long as this coroutine, so it spans the waits and the base's start
        // below. With isSkip it is built with false, but the waits still run: 3 * 1.5 = 4.5
        // seconds pass either way.
        const StagingBlock block(!isSkip);
        if (!isSkip) {
            SetAnimationsForScatterSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
            PlayBGM(false);
        }
        SoundController::instance()->PlayBGM(slotBgm._freeSpin);
        goBackgroundFree->SetActive(true);
        StartJob(BackgroundAlphaDown(_slotGamePanel, nullptr));
        co_yield Seconds(kEntryStep);

        EnableAnimators(true);
        co_yield Seconds(kEntryStep);

        StartJob(BackgroundAlphaUp(_slotGamePanel, nullptr));
        co_yield Seconds(kEntryStep);

        goBackground->SetActive(false);
        // Left at 0 so that the fade in FreeSpinEndAsync starts from an invisible door.
        goBackground->GetComponent<UxWidget>()->set_alpha(0);
        co_yield SlotBase::FreeSpinStartAsync(isSkip, _changeSymbolNo);
    }

    Routine FreeSpinEndAsync() override {
        SlotController::instance()->IsMegaSpin = false;
        set_isFreeSpin(false);
        PlayBGM(true);
        goBackground->SetActive(true);
        StartJob(BackgroundAlphaUp(goBackground->GetComponent<UxWidget>(), nullptr));
        // One frame of the animators puts them back at their start.
        EnableAnimators(true);
        co_yield NextFrame;

        EnableAnimators(false);
        co_yield Seconds(kDoorCloses);

        // The door has had its time to cover the vault, so the vault can be switched off and on
        // again behind it.
        goBackgroundFree->SetActive(false);
        goBackgroundFree->SetActive(true);
        co_yield NextFrame;
    }

private:
    // The first node takes the layer even if it is hidden. Below it a hidden child is skipped with
    // its whole subtree, so shown nodes under a hidden one keep their old layer.
    static void MoveShownNodesToLayer(Handle<Node> node, int layer) {
        node->layer = layer;
        for (const Handle<Node>& child : node->children()) {
            if (child->activeSelf()) MoveShownNodesToLayer(child, layer);
        }
    }

    void SpinStopPayLineAnimation() override { StartJob(PlayExpansionPayLineAnimation()); }

    // Door and vault move together, so their animators are switched as a pair.
    void EnableAnimators(bool isOn) {
        _backgroundFree_Anim->set_enabled(isOn);
        goBackground->GetComponent<Animator>()->set_enabled(isOn);
    }

    Handle<UxPanel> _slotGamePanel;
    Handle<Node> goBackground;
    Handle<Node> goBackgroundFree;
    Handle<Animator> _backgroundFree_Anim;
};

REGISTER_MACHINE(SlotGoldenSecret);
