/*
 * Adds a fire effect to free spins on top of SlotBase. While the reels turn, SpinningEffect reads
 * the coming keys, stores the wholly wild reels in _wildReelIndices and plays the burning before
 * it hands on to the base. That one optional then steers the rest of the spin: which reels land in
 * silence, and whether the expansion animation runs at the stop. StateSpinStart empties it for the
 * next spin. InitSlotGameWindow finds the effect nodes, so it has to run before a burn can be
 * shown.
 */
#include <algorithm>
#include <optional>

#include "framework/sound/sound_controller.h"
#include "platform/core/format.h"
#include "platform/widgets/ux_panel.h"
#include "slot/engine/reel_base.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_game.h"
#include "ui/gui_controller.h"

namespace {

// The base gets this offset in Init and each expansion started here gets it too, so columns
// expanded on entry, in the burn and for the pay lines agree.
constexpr float kExpansionOffset = -163;
constexpr int kEffectDepth = 1000;
// Keys come as one flat list, reel after reel: 0 to 2 belong to reel 0, 3 to 5 to reel 1.
constexpr int kKeysOfReel = 3;
// Steps of the alpha a frame, in thousandths.
constexpr float kNoticeFadesOut = 12;

// In seconds.
constexpr float kDragonArrives = 0.9f;
constexpr float kBetweenFires = 0.05f;
constexpr float kBetweenExpansions = 0.2f;
constexpr float kFireBurns = 2;
constexpr float kBeforeBurning = 0.7f;
constexpr float kScatterBurns = 2.5f;
constexpr float kNoticeStays = 4;
constexpr float kAfterNotice = 0.5f;
constexpr float kLayersFadeIn = 1.5f;

}  // namespace

// In free spins a dragon flies over the turning reels and burns each reel that is all wild into one column of
// fire, before they stop.
class SlotDuviruRevor final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::DRAGON_QUEEN;
    static constexpr std::string_view kWindow = "WINDOW_DuviruRevor";

    void Init() override {
        InitInternal(kGame, "SlotDuviruRevor");
        _slotBackgroundAssetName = "WINDOW_DuviruRevor_Background";
        _slotGameWindowAssetName = kWindow;
        _expansionOffset = kExpansionOffset;
    }

    void InitSlotGameWindow(Handle<WINDOW_Slot_Game> window) override {
        SlotBase::InitSlotGameWindow(window);
        _effect_root = window->node()->Get("Anchor/Root/Effect");
        _fly_Dragon = _effect_root->Get("DuviruRevor_dragon");
        _fly_Dragon->SetActive(false);
        // The nodes are looked up by reel number, so the window needs DuviruRevor_reel_0 to
        // DuviruRevor_reel_4. They stay hidden until a burn.
        for (int reel = 0; reel < std::ssize(_fire_Reel_Effect); ++reel) {
            _fire_Reel_Effect[reel] = _effect_root->Get(Format("DuviruRevor_reel_{0}", reel));
            _fire_Reel_Effect[reel]->SetActive(false);
        }
    }

    // Restores the expanded columns when a room is entered during free spins. One counted wild is
    // enough to expand a reel here, whereas WildReelsOf asks for all three keys.
    Routine StartAsync(SLOT_STATE slotState, bool isFreeSpin) override {
        if (isFreeSpin) {
            for (const Ref<ReelBase>& reel : reels) {
                if (reel->GetPayLineSymbolCount(kFirstRow, WILD()) > 0)
                    StartExpansionAnimationOnlyDuviruRevor(reel->index, kExpansionOffset, true);
            }
        }
        // The base's start runs as a job of its own, so this routine ends after a frame and does
        // not wait for it.
        StartJob(SlotBase::StartAsync(slotState, isFreeSpin));
        co_yield NextFrame;
    }

    // True in ordinary spins as well; SpinningEffect itself asks isFreeSpin before it burns
    // anything.
    bool isSpinningEffectSlot() const override { return true; }

    // In an ordinary spin _wildReelIndices stays empty, which sends the landing sounds to the base
    // and skips the expansion. The keys are moved away only in the last step, after WildReelsOf
    // has read them.
    Routine SpinningEffect(SymbolKeys keys) override {
        if (isFreeSpin()) {
            _wildReelIndices = WildReelsOf(keys);
            if (_wildReelIndices) co_yield BurnWildReels(*_wildReelIndices);
        }
        co_yield SlotBase::SpinningEffect(std::move(keys));
    }

    // The base gets the symbol number as it came, while _changeSymbolNo keeps the one mapped by
    // GetFreeSpinMainSymbolID. A skip leaves out the burning notice, yet the music, the background
    // and the wait of 1.5 seconds remain. The block lives until the routine ends, so it spans the
    // base's start too.
    Routine FreeSpinStartAsync(bool isSkip, uint8_t changeSymbolNo) override {
        _changeSymbolNo = GetFreeSpinMainSymbolID(changeSymbolNo);
        const StagingBlock block(!isSkip);
        if (!isSkip) co_yield BurnScatter();
        SoundController::instance()->PlayBGM(slotBgm._freeSpin);
        TweenFreeSpinBackgroundAlpha(false);
        co_yield Seconds(kLayersFadeIn);
        co_yield SlotBase::FreeSpinStartAsync(isSkip, changeSymbolNo);
    }

    void OnTeardown() override {
        _wildReelIndices.reset();
        _effect_root = _fly_Dragon = nullptr;
        _fire_Reel_Effect.fill(nullptr);
        SlotBase::OnTeardown();
    }

protected:
    // Emptied before the base starts the spin; otherwise the reels of the last burn would land in
    // silence again.
    Routine StateSpinStart() override {
        _wildReelIndices.reset();
        co_yield SlotBase::StateSpinStart();
    }

    // Once a burn has taken place the base is not called for any reel. With reels 1 and 3 burnt,
    // reels 0, 2 and 4 play the stop sound here and the other two play nothing.
    void OnReelSpinCrash(uint8_t index) override {
        if (!_wildReelIndices) return SlotBase::OnReelSpinCrash(index);
        // A reel on fire lands without a sound.
        if (std::ranges::count(*_wildReelIndices, index) == 0)
            SoundController::instance()->PlaySFX("E_Slot_Com_Reelstop");
    }

    // Without burnt reels nothing is played here, and the base's version is not called in either
    // case.
    void SpinStopPayLineAnimation() override {
        if (!_wildReelIndices || _wildReelIndices->empty()) return;
        SoundController::instance()->PlaySFX("E_Slot_DuviruRevor_Expanding");
        StartJob(PlayExpansionPayLineAnimation(kExpansionOffset, GetMaxColumnOfMatchedPayLine()));
    }

private:
    // Reels whose keys are all the wild key, or none when there is no such reel.
    std::optional<std::vector<uint8_t>> WildReelsOf(const SymbolKeys& keys) const {
        std::vector<uint8_t> wild;
        // Steps through whole groups of three, so a shorter rest at the end is ignored. With W for
        // the wild key, the keys W W W 4 W 7 give reel 0 at top 0 and nothing at top 3.
        for (size_t top = 0; top + kKeysOfReel <= keys.size(); top += kKeysOfReel) {
            const auto reel = keys.begin() + static_cast<std::ptrdiff_t>(top);
            if (std::all_of(reel, reel + kKeysOfReel, [this](uint8_t key) { return key == WILD(); }))
                wild.push_back(static_cast<uint8_t>(top / kKeysOfReel));
        }
        // The empty case has to be nullopt and not an empty list, because OnReelSpinCrash tests
        // only whether a value is there before it takes the landing sounds from the base.
        if (wild.empty()) return std::nullopt;
        return wild;
    }

    // Holds the spin for the whole show. With two wild reels that is 0.9 for the dragon, 5 times
    // 0.05 for the fires, 2 times 0.2 for the columns and 2 for the burning, 3.55 seconds in all.
    // The list is taken by value, so clearing the member cannot disturb a running burn.
    Routine BurnWildReels(std::vector<uint8_t> wildReels) {
        const Handle<UxPanel> layer = _effect_root->GetComponent<UxPanel>();
        layer->set_depth(kEffectDepth);
        layer->set_sortingOrder(kEffectDepth);
        SoundController::instance()->PlaySFX("E_Slot_DuviruRevor_Fire");
        _fly_Dragon->SetActive(true);
        co_yield Seconds(kDragonArrives);

        // Fire is lit on all five reels in turn; only the wild ones expand in the next loop.
        for (const Handle<Node>& fire : _fire_Reel_Effect) {
            fire->SetActive(true);
            co_yield Seconds(kBetweenFires);
        }
        for (const uint8_t reel : wildReels) {
            StartExpansionAnimationOnlyDuviruRevor(reel, kExpansionOffset, false);
            co_yield Seconds(kBetweenExpansions);
        }
        co_yield Seconds(kFireBurns);

        for (const Handle<Node>& fire : _fire_Reel_Effect) fire->SetActive(false);
        _fly_Dragon->SetActive(false);
    }

    Routine BurnScatter() {
        GUIController::instance()->OpenWindow(WINDOW_KEY::slot_win);
        const Handle<UxPanel> notice = _window_slot_freespin->GetComponent<UxPanel>();
        // The notice was faded out at the end of its last showing, so its alpha has to be set back
        // before it is shown.
        notice->set_alpha(1);
        _window_slot_freespin->SetActive(true);
        SetAnimationsForScatterSymbols(SYMBOL_ANIMATION_TYPE::DEFAULT);
        PlayBGM(false);
        co_yield Seconds(kBeforeBurning);

        const Handle<Node> scatter = _window_slot_freespin->Get("root/DuviruRevor_Scatter");
        const Handle<Node> flames[] = {scatter->Get("paybox"), scatter->Get("paybox_fire")};
        for (const Handle<Node>& flame : flames) flame->SetActive(true);
        SoundController::instance()->PlaySFX("E_Slot_DuviruRevor_Fire");
        co_yield Seconds(kScatterBurns);

        for (const Handle<Node>& flame : flames) flame->SetActive(false);
        co_yield Seconds(kNoticeStays);

        // The fade goes on in its own job while this routine waits only half a second. At 12
        // thousandths a frame it needs about 84 frames from full alpha, some 1.4 seconds at 60
        // frames a second, so the callback hides the node after this routine has returned.
        const Handle<Node> node = _window_slot_freespin;
        StartJob(BackgroundAlphaDown(notice, {this, [node] { node->SetActive(false); }}, kNoticeFadesOut));
        co_yield Seconds(kAfterNotice);
    }

    // No value means that no reel burnt in this spin. A value holds at least one reel index, in
    // ascending order.
    std::optional<std::vector<uint8_t>> _wildReelIndices;
    Handle<Node> _effect_root;
    Handle<Node> _fly_Dragon;
    std::array<Handle<Node>, 5> _fire_Reel_Effect;
};

REGISTER_MACHINE(SlotDuviruRevor);
