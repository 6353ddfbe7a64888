#include "flow/shell/main_scene.h"
#include "framework/sound/sound_controller.h"
#include "platform/scene/animation/animator.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/reel_derevu_rereru.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_game_derevu_rereru.h"
#include "ui/gui_controller.h"

namespace {

using namespace SYMBOL_ANIMATION_TYPE;

constexpr int kKnightsBeforeBorder3 = 3;
constexpr int kKnightsBeforeBorder4 = 4;
// In seconds.
constexpr float kBeforeHit = 0.5f;

}  // namespace

// Golden Knight: five reels of four rows on lines, whose knights stand four cells tall. Knights from the left
// up to the third or fourth reel light the reel after them; three crowns open the silver wheel and three
// extend crowns the gold one, each after its knight rides in, and the next spin waits for the ride to end.
class SlotDerevuRereru final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::GOLDEN_KNIGHT;
    static constexpr std::string_view kWindow = "WINDOW_DerevuRereru";
    static constexpr uint8_t ID_GOLD_KNIGHT = ReelDerevuRereru::ID_GOLD_KNIGHT;
    static constexpr uint8_t ID_SILVER_KNIGHT = ReelDerevuRereru::ID_SILVER_KNIGHT;

    void Init() override {
        InitInternal(kGame, "DerevuRereru");
        _symbolSize = {165, 122};
        _symbolSpacing = 122;
        _slotBackgroundAssetName = "WINDOW_DerevuRereru_Background";
        _slotGameWindowAssetName = kWindow;
        PaylineSymbolCount = 4;
        overlaySymbolKey = ReelDerevuRereru::ID_SCATTER;
    }

    // Its own game window, which keeps the free games' panel in its place among the machine's layers.
    Handle<WINDOW_Slot_Game> RegistSlotGameWindow(std::string_view sortingLayer) override {
        return GUIController::instance()->RegisterSlotGameWindow<WINDOW_Slot_Game_DerevuRereru>(
            node(), sortingLayer, WINDOW_KEY::slot_game_derevurereru);
    }

    Routine InitAsync(Handle<Node> go) override {
        co_yield SlotBase::InitAsync(go);
        bonusGameOpenAni_Silver = root->Get("FreespinPanel/WINDOW_DerevuRereru_Freespin_silver");
        bonusGameOpenAni_Gold = root->Get("FreespinPanel/WINDOW_DerevuRereru_Freespin_gold");
        knightBorder_3 = root->Get("AnimationPanel/Line_reel_3");
        knightBorder_4 = root->Get("AnimationPanel/Line_reel_4");
        SetBonusGameOpenAniDuration();
    }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        StartJob(SlotBase::StartAsync(slotState, isFreeSpin));
        co_yield NextFrame;
    }

    // The stored result shows its knights whole: one in a reel's first cell stands over the four.
    bool InitSymbolKeys(SymbolKeys keys) override {
        if (!SlotBase::InitSymbolKeys(std::move(keys))) return false;
        for (const Ref<ReelBase>& reel : reels) {
            if (reel->symbols.empty()) continue;
            const uint8_t first = reel->symbols[0]->keyOfCurrentView();
            if (std::ranges::count(NUDGE_LIST(), first) == 0) continue;
            for (int cell = 0; cell < ReelDerevuRereru::kKnightSize && cell < reel->symbolCount(); ++cell) {
                reel->symbols[cell]->expandingIndex = ReelDerevuRereru::kKnightSize - 1 - cell;
                reel->symbols[cell]->StartAnimation(DEFAULT);
            }
        }
        reelStopInfos.clear();
        return true;
    }

    void PlayBonusAnimation(int nBonusGameType) override {
        StartJob(BonusGameOpen(nBonusGameType));
        completedBonusEnding = false;
    }

    void OnBonusGameStart() override {
        SoundController::instance()->StopBGM();
        SoundController::instance()->PlayBGM(slotBgm._bonusGame, true, 1);
    }

    void OnBonusBigWinEnd() override {
        const auto gui = GUIController::instance();
        gui->CloseWindow(WINDOW_KEY::derevurereru_bonus_wheel_silver);
        gui->CloseWindow(WINDOW_KEY::derevurereru_bonus_wheel_gold);
    }

    void OnBonusGameEnd() override {
        SoundController::instance()->StopBGM();
        SoundController::instance()->PlayBGM(isFreeSpin() ? slotBgm._freeSpin : slotBgm._main, true, 1);
    }

    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        _changeSymbolNo = changeSymbolNo;
        const auto gui = GUIController::instance();
        gui->CloseWindow(WINDOW_KEY::derevurereru_bonus_wheel_silver);
        gui->CloseWindow(WINDOW_KEY::derevurereru_bonus_wheel_gold);
        TweenFreeSpinBackgroundAlpha(false);
        SoundController::instance()->StopBGM();
        SoundController::instance()->PlayBGM(slotBgm._freeSpin, true, 1);
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, _changeSymbolNo));
        co_yield NextFrame;
    }

    Routine FreeSpinEndAsync() override { co_yield SlotBase::FreeSpinEndAsync(); }

    void OnTeardown() override {
        bonusGameOpenAni_Silver = bonusGameOpenAni_Gold = nullptr;
        knightBorder_3 = knightBorder_4 = nullptr;
        SlotBase::OnTeardown();
    }

    // Whether any cell from the first row down shows a knight.
    bool CheckKnightInReel(int reelIndex) const {
        const Ref<ReelBase>& reel = reels.at(reelIndex);
        for (int row = 1; row < reel->symbolCount(); ++row) {
            const uint8_t key = reel->GetSymbol(row)->keyOfCurrentView();
            if (key == ID_GOLD_KNIGHT || key == ID_SILVER_KNIGHT) return true;
        }
        return false;
    }

    void SetBonusGameOpenAniDuration() {
        const Handle<Animator> animator =
            bonusGameOpenAni_Silver ? bonusGameOpenAni_Silver->GetComponent<Animator>() : nullptr;
        _bonusGameOpenAniDuration = animator ? animator->firstClipLength() : 0;
    }

    Handle<Node> bonusGameOpenAni_Silver;
    Handle<Node> bonusGameOpenAni_Gold;
    Handle<Node> knightBorder_3;
    Handle<Node> knightBorder_4;
    Handle<UxPanel> guideLinePanel;
    bool completedBonusEnding = true;

protected:
    void SetupReels() override {
        InitReels([](int) -> Ref<ReelBase> { return New<ReelDerevuRereru>(); });
        if (!reels.empty()) ReelDerevuRereru::ResetScattersDepth();
    }

    Routine LoadAndInitAllSymbolViewsByContentPack(std::string pack) override {
        guideLinePanel = root->Get<UxPanel>("GuidelinePanel");
        co_yield SlotBase::LoadAndInitAllSymbolViewsByContentPack(std::move(pack));
    }

    Routine StateSpinStart() override {
        co_yield WaitUntil([this] { return completedBonusEnding; });
        knightBorder_3->SetActive(false);
        knightBorder_4->SetActive(false);
        co_yield SlotBase::StateSpinStart();
    }

    Routine SpinStopAnimation() override {
        int reel = 0;
        while (reel < std::ssize(reels) && CheckKnightInReel(reel)) ++reel;
        if (reel == kKnightsBeforeBorder3) knightBorder_3->SetActive(true);
        if (reel == kKnightsBeforeBorder4) knightBorder_4->SetActive(true);
        StartJob(SlotBase::SpinStopAnimation());
        co_yield NextFrame;
    }

private:
    // Any type but the gold one rides in silver, so that touches and the next spin are always let go.
    Routine BonusGameOpen(int type) {
        GUIController::instance()->CloseWindowAll();
        MainScene::instance()->SetTouchState(false);
        SoundController::instance()->StopSFX("E_Slot_Com_Freespinalarm");
        SoundController::instance()->PlaySFX("E_Slot_DerevuRererus_BonusStart");
        const Handle<Node> ride = type == 1 ? bonusGameOpenAni_Gold : bonusGameOpenAni_Silver;
        // The ride's title comes down over the guide strip, whose words would show between its letters.
        if (guidePanel) guidePanel->set_alpha(0);
        ride->SetActive(true);
        co_yield Seconds(kBeforeHit);
        SoundController::instance()->PlaySFX("E_Slot_DerevuRererus_BonusHit");
        co_yield Seconds(_bonusGameOpenAniDuration - kBeforeHit);
        ride->SetActive(false);
        if (guidePanel) guidePanel->set_alpha(1);
        MainScene::instance()->SetTouchState(true);
        completedBonusEnding = true;
    }
};

REGISTER_MACHINE(SlotDerevuRereru);
