#include <algorithm>

#include "framework/log/debug.h"
#include "framework/sound/sound_controller.h"
#include "model/game_config.h"
#include "net/records/slot_records.h"
#include "platform/core/format.h"
#include "slot/bonus/effects/window_green_hat_fairy_leprechaun.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_background.h"
#include "ui/gui_controller.h"
#include "ui/system/system_ui_manager.h"

namespace {

// A win of strictly more bets than this has the fairy run before the reels stop.
constexpr int kLeprechaunTimes = 50;
// The pause before the nudges: by how many cells the widest nudge of a win slides, and after a miss.
constexpr int kLongNudge = 2;
constexpr float kBeforeLongNudge = 0.1f;
constexpr float kBeforeShortNudge = 0.15f;
constexpr float kBeforeMissedNudge = 0.05f;

}  // namespace

// The fairy runs over the turning reels before a win of more than fifty bets, a reel of her wilds slides in
// with a sound that says whether it made a win, and free spins show their promise under the reels.
class SlotGreenHatFairy final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::GREEN_HAT_FAIRY;
    static constexpr std::string_view kWindow = "WINDOW_GreenHatFairy";

    void Init() override {
        InitInternal(kGame, "GreenHatFairy");
        _slotBackgroundAssetName = "WINDOW_GreenHatFairy_Background";
        _slotGameWindowAssetName = kWindow;
        m_GuidePanel_Free = node()->Get("Anchor/Root/GuidePanel_Free");
        if (m_GuidePanel_Free) m_GuidePanel_Free->SetActive(false);
    }

    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override {
        SlotBase::InitSlotBackgroundWindow(window);
    }

    Routine InitAsync(Handle<Node> go) override { co_yield StartJob(SlotBase::InitAsync(go))->routine(); }

    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        StartJob(SlotBase::StartAsync(slotState, isFreeSpin));
        co_yield NextFrame;
    }

    using SlotBase::PreSpinStop;
    Routine PreSpinStop(Ref<RESULT_SLOT_REEL> result, BigInteger bet) override {
        if (!result || bet == 0) co_return;
        const BigInteger win = BigInteger::TryParse(result->m_iResultSlotWinMoney).value_or(0);
        if (bet * kLeprechaunTimes >= win) {
            GameConfig& config = GameConfig::instance();
            if (!config.ShowEffect()) co_return;
            config.effect = false;
        }
        if (!m_Window_Leprechaun) {
            m_Window_Leprechaun = GUIController::instance()->RegistWindow<WINDOW_GreenHatFairy_Leprechaun>(
                "slot/greenhatfairy/blueprints", "WINDOW_GreenHatFairy_Leprechaunmove",
                WINDOW_KEY::slot_greenhatfairy_Leprechaun);
        }
        if (m_Window_Leprechaun) co_yield m_Window_Leprechaun->Play(nullptr);
    }

    bool hasRunLeprechaun() const { return static_cast<bool>(m_Window_Leprechaun); }

protected:
    // Its wild stands three rows tall, and the reels give each of its cells the part of it that the cell
    // shows.
    void SetupReels() override {
        SlotBase::SetupReels();
        for (const Ref<ReelBase>& reel : reels) reel->AddLongSymbols(NUDGE_WILD());
    }

    Routine StateSpinStart() override { co_yield StartJob(SlotBase::StateSpinStart())->routine(); }

    // Whether a reel that slides in made a win says which sound opens the slide, and how long it waits.
    Routine PlayNudgeWildEffect() override {
        bool isInWin = false;
        int widest = 0;
        const int last = GetMaxColumnOfMatchedPayLine();
        for (const Ref<ReelBase>& reel : reels) {
            if (reel->GetPayLineSymbolCount(1, NUDGE_WILD()) == 0) continue;
            widest = std::max(widest, reel->GetNudgeCount());
            isInWin |= reel->index <= last;
        }
        const auto sound = SoundController::instance();
        if (isInWin) {
            sound->PlaySFX(_slotNudgeWildSound);
            co_yield Seconds(widest == kLongNudge ? kBeforeLongNudge : kBeforeShortNudge);
        } else {
            sound->PlaySFX(_slotNudgeWildFailSound);
            co_yield Seconds(kBeforeMissedNudge);
        }
        co_yield SlotBase::PlayNudgeWildEffect();
    }

public:
    // No symbol changes: the guide under the reels tells of the free spins.
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        _changeSymbolNo = changeSymbolNo;
        Debug::Log(Format("_changeSymbolNo : {0}", changeSymbolNo));
        if (m_GuidePanel_Free) m_GuidePanel_Free->SetActive(true);
        TweenFreeSpinBackgroundAlpha(false);
        const auto sound = SoundController::instance();
        sound->StopBGM();
        sound->PlayBGM(slotBgm._freeSpin, true, 1);
        SystemUIManager::instance()->WindowBlock(false);
        StartJob(SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo));
        co_return;
    }

    Routine FreeSpinEndAsync() override {
        StartJob(SlotBase::FreeSpinEndAsync());
        if (m_GuidePanel_Free) m_GuidePanel_Free->SetActive(false);
        co_yield NextFrame;
    }

    void OnTeardown() override {
        SlotBase::OnTeardown();
        if (m_Window_Leprechaun) {
            const Handle<Node> window = m_Window_Leprechaun->node();
            m_Window_Leprechaun->DestroyWindow();
            if (window) window->Destroy();
            m_Window_Leprechaun = nullptr;
        }
        m_GuidePanel_Free = nullptr;
    }

private:
    Handle<WINDOW_GreenHatFairy_Leprechaun> m_Window_Leprechaun;
    Handle<Node> m_GuidePanel_Free;
};

REGISTER_MACHINE(SlotGreenHatFairy);
