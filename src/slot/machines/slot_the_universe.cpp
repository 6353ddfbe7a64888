/*
 * Runs a slot machine in which the player's pick decides the look of the free spins.
 * OnSelectFreeSpinResult tints the scene and shows the picked world, while
 * OnSelectFreeSpinResultEx sets the flag that WaitForChoice polls. Finish changes the music,
 * switches the tint effects off and runs the base free spins, and FreeSpinEndAsync puts the normal
 * look back. The node handles are filled when the background and game windows are set up, which
 * must come before a pick.
 */
#include <array>

#include "framework/sound/sound_controller.h"
#include "platform/core/color.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "slot/bonus/free_spin_picks/window_slot_the_universe_freespin.h"
#include "slot/machines/free_spin_choice_machine.h"
#include "slot/room/machine_registry.h"
#include "slot/room/slot_controller.h"
#include "slot/room/window_slot_background.h"
#include "slot/room/window_slot_game.h"

namespace {

// These two colours hold outside free spins: they are set with the game window and again when a
// series ends.
constexpr Color kGuideFrame = Color::Bytes(2, 245, 255);
constexpr Color kGuideLights = Color::Bytes(13, 149, 155);

constexpr float kBeforeFreeSpins = 1;  // in seconds
constexpr float kMusicWhileChanging = 0.7f;

// The order matters: symbol number 1 shows the first entry, 4 the last. There must be an entry for
// each place in _galaxys, because the loop that reads them counts by that array.
constexpr std::string_view kGalaxies[] = {"galaxy_01/sun", "galaxy_01/earth", "galaxy_01/jupiter",
                                          "galaxy_01/saturn"};
constexpr std::string_view kGuides[] = {"guide_01", "guide_02", "guide_03", "guide_04"};

}  // namespace

// The universe: the sun, the earth, Jupiter or Saturn. The world picked rises behind the reels, and the sky
// and the guide lights take its colour for the free spins.
class SlotTheUniverse final : public FreeSpinChoiceMachine {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::THE_UNIVERSE;
    static constexpr std::string_view kWindow = "WINDOW_SlotTheuniverse";

    void Init() override {
        InitInternal(kGame, "SlotTheUniverse");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotTheUniverse_Background";
        choice = {1, 4, "E_Slot_TheUniverse_Symbolchange"};
    }

    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override {
        SlotBase::InitSlotBackgroundWindow(window);
        // The worlds stay on the window's own layer: the room has no camera for another, which would hide
        // them.
        _universe_default = window->node()->Get("universe_default");
        for (size_t i = 0; i < _galaxys.size(); ++i) _galaxys[i] = _universe_default->Get(kGalaxies[i]);
        _freespin_Tint_Effect = window->node()->Get("FreespinTint");
        _freespin_Tint_Effect_Exit = window->node()->Get("FreespinTintExit");
    }

    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        const Handle<Node> guides = window->node()->Get("Anchor/Root/GuidePanel");
        _guidePanelR = guides->Get("guide_001");
        for (size_t i = 0; i < _guidePanel.size(); ++i) _guidePanel[i] = guides->Get(kGuides[i]);
        // The guides are coloured before they are switched on, so they do not appear in another
        // colour first.
        SetGuideColors(kGuideFrame, kGuideLights);
        _guidePanelR->SetActive(true);
        for (const Handle<Node>& guide : _guidePanel) guide->SetActive(true);
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        const auto picker = RegistPicker<WINDOW_SlotTheUniverse_Freespin>("WINDOW_Theuniverse_Freespin");
        // Without this link _isFreeSpinPopup would stay false and WaitForChoice would not end.
        picker->onSelectFreeSpinResultEx = {this, &SlotTheUniverse::OnSelectFreeSpinResultEx};
    }

    void OnTeardown() override {
        _universe_default = nullptr;
        _galaxys = {};
        _freespin_Tint_Effect = nullptr;
        _freespin_Tint_Effect_Exit = nullptr;
        _guidePanelR = nullptr;
        _guidePanel = {};
        // The direct base class is called here, not SlotBase, so that its own teardown is not
        // passed over.
        FreeSpinChoiceMachine::OnTeardown();
    }

    // At the touch, while the window is still on screen.
    void OnSelectFreeSpinResult(uint8_t choice) override {
        // The parameter hides the settings of the same name made in Init. It picks the tint, while
        // the world goes by _changeSymbolNo, read after this call.
        SlotBase::OnSelectFreeSpinResult(choice);
        SetFreeSpinTintColor(choice);
        // Off and on again, so that the effect is activated anew even if it was still on.
        _freespin_Tint_Effect->SetActive(false);
        _freespin_Tint_Effect->SetActive(true);
        // Number 0 counts as 1, the sun. Number 3 gives index 2, Jupiter, and a number above 4
        // shows no world.
        if (_changeSymbolNo == 0) _changeSymbolNo = 1;
        if (const size_t galaxy = _changeSymbolNo - 1; galaxy < _galaxys.size())
            _galaxys[galaxy]->SetActive(true);
    }

    void OnSelectFreeSpinResultEx(bool isDone) { _isFreeSpinPopup = isDone; }

    // Unlike the others it keeps the layers and leaves a bought mega spin's mark to the room, but for the
    // mark being cleared: else no spin would start after a bought series.
    Routine FreeSpinEndAsync() override {
        if (const auto room = SlotController::instance()) room->IsMegaSpin = false;
        set_isFreeSpin(false);
        PlayBGM(true);
        _freespin_Tint_Effect_Exit->SetActive(true);
        SetGuideColors(kGuideFrame, kGuideLights);
        // All four are hidden, so the picked one need not be remembered.
        for (const Handle<Node>& galaxy : _galaxys) galaxy->SetActive(false);
        co_return;
    }

protected:
    // Goes on at once if the flag is already set when the wait begins. Clearing it afterwards
    // makes the next series wait for its own pick.
    Routine WaitForChoice() override {
        co_yield WaitUntil([this] { return _isFreeSpinPopup; });
        _isFreeSpinPopup = false;
    }

    void BeforeSymbolChange() override {
        SoundController::instance()->SetCurrentBGMVolume(kMusicWhileChanging);
    }

    Routine Finish(bool isSkip, uint8_t changeSymbolNo) override {
        co_yield Seconds(kBeforeFreeSpins);
        SoundController::instance()->PlayBGM(slotBgm._freeSpin);
        _freespin_Tint_Effect->SetActive(false);
        // FreeSpinEndAsync only switches this effect on, so it has to be off again before the next
        // series ends.
        _freespin_Tint_Effect_Exit->SetActive(false);
        // Waits for the base start to finish, rather than leaving it to run as a job.
        co_yield SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo);
    }

private:
    static Color TintOf(int index) {
        // 1 is not listed but falls to the default, red, as does a number outside 1 to 4.
        switch (index) {
            case 2: return Color::Bytes(0, 90, 255);
            case 3: return Color::Bytes(0, 255, 36);
            case 4: return Color::Bytes(255, 0, 186);
            default: return Color::Bytes(255, 0, 0);
        }
    }

    void SetFreeSpinTintColor(int index) {
        const Color tint = TintOf(index);
        SetColor(_freespin_Tint_Effect, tint);
        // In free spins the frame and the lights share one tint; at other times they differ.
        SetGuideColors(tint, tint);
    }

    void SetGuideColors(Color frame, Color lights) {
        SetColor(_guidePanelR, frame);
        for (const Handle<Node>& guide : _guidePanel) SetColor(guide, lights);
    }

    // The node must carry a Ux2DSprite, as the component is used without a check.
    static void SetColor(Handle<Node> node, Color color) {
        node->GetComponent<Ux2DSprite>()->set_color(color);
    }

    bool _isFreeSpinPopup = false;
    std::array<Handle<Node>, 4> _galaxys;
    Handle<Node> _freespin_Tint_Effect;
    Handle<Node> _freespin_Tint_Effect_Exit;
    Handle<Node> _guidePanelR;
    std::array<Handle<Node>, 4> _guidePanel;
    Handle<Node> _universe_default;
};

REGISTER_MACHINE(SlotTheUniverse);
