#include <array>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "platform/core/format.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_panel.h"
#include "slot/bonus/free_spin_picks/window_slot_three_little_pigs_freespin.h"
#include "slot/machines/free_spin_choice_machine.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_game.h"

namespace {

// In seconds.
constexpr float kBeforeHouse = 1;
constexpr float kAfterHouse = 1;
constexpr float kHouseFades = 3;
constexpr float kHouseFadeDuration = 10;  // a hundredth of the alpha a frame

constexpr float kMusicAtPick = 0.4f;

}  // namespace

// The three little pigs. The house of the pig picked stands over the reels for the free spins, and the
// other pigs turn into that one.
class SlotThreeLittlePigs final : public FreeSpinChoiceMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::THREE_LITTLE_PIGS;
    static constexpr std::string_view kWindow = "WINDOW_SlotThreeLittlePigs";

    void Init() override {
        InitInternal(kGame, "SlotThreeLittlePigs");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotThreeLittlePigs_Background";
        choice = {1, 3, "E_Slot_ThreeLittlePigs_Symbolchange"};
    }

    // The first pick's house is the last of the nodes.
    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        const Handle<Node> root = window->node()->Get("Anchor/Root");
        for (size_t i = 0; i < _guide_panel.size(); ++i)
            _guide_panel[i] = root->Get(Format("GuidePanel_{0}", _guide_panel.size() - i));
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        RegistPicker<WINDOW_SlotThreeLittlePigs_Freespin>("WINDOW_ThreeLittlePigs_Freespin");
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        Debug::Log(Format("_changeSymbolNo : {0}", changeSymbolNo));
        co_yield FreeSpinChoiceMachine::FreeSpinStartAsync(isSkip, changeSymbolNo);
    }

    void OnTeardown() override {
        for (Handle<Node>& panel : _guide_panel) panel = nullptr;
        FreeSpinChoiceMachine::OnTeardown();
    }

    // A bought mega spin's mark is cleared here, as the base would: else no spin would start after its
    // series.
    Routine FreeSpinEndAsync() override {
        if (const auto room = SlotController::instance()) room->IsMegaSpin = false;
        set_isFreeSpin(false);
        PlayBGM(true);
        const Handle<Node> house = HouseOf(_changeSymbolNo);
        if (!house) co_return;
        StartJob(BackgroundAlphaDown(house->GetComponent<UxPanel>(), nullptr, kHouseFadeDuration));
        co_yield Seconds(kHouseFades);
        house->SetActive(false);
    }

protected:
    void OnChoiceMade() override { SoundController::instance()->SetCurrentBGMVolume(kMusicAtPick); }

    Routine Finish(bool isSkip, uint8_t changeSymbolNo) override {
        const Handle<SoundController> sound = SoundController::instance();
        sound->StopBGM();
        sound->PlayBGM(slotBgm._freeSpin);
        if (const Handle<Node> house = HouseOf(_changeSymbolNo)) {
            house->GetComponent<UxPanel>()->set_alpha(1);
            house->SetActive(true);
        }
        co_yield Seconds(kBeforeHouse);
        sound->PlaySFX("E_Slot_ThreeLittlePigs_House");
        co_yield Seconds(kAfterHouse);
        co_yield SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo);
    }

private:
    // For picks 1 to 3.
    Handle<Node> HouseOf(int pick) const {
        return pick >= 1 && pick <= std::ssize(_guide_panel) ? _guide_panel[pick - 1] : nullptr;
    }

    std::array<Handle<Node>, 3> _guide_panel;
};

REGISTER_MACHINE(SlotThreeLittlePigs);
