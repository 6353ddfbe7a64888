/*
 * Stages the bonus round around SlotBase with an extra opening window and a second background.
 * Init registers the opening window and keeps the animator of its ball, and
 * InitSlotBackgroundWindow keeps the background, so both come before OnBonusGameStartAsync. That
 * routine waits for the ball, swaps the opening window for the game's and shows the night;
 * OnBonusBigWinEnd closes the game's window and OnBonusGameEnd fades the night away.
 */
#include "framework/sound/sound_controller.h"
#include "platform/scene/animation/animator.h"
#include "platform/scene/tweens/tweens.h"
#include "platform/widgets/ux_2d_sprite.h"
#include "slot/engine/slot_base.h"
#include "slot/engine/symbol_animation_type.h"
#include "slot/machines/machine_staging.h"
#include "slot/room/machine_registry.h"
#include "slot/room/window_slot_background.h"
#include "slot/room/window_slot_bonus_game.h"
#include "ui/gui_controller.h"

namespace {

constexpr std::string_view kPack = "slot/footballworld/blueprints";
// Compared with normalizedTime, so it is a share of the animation and not a time in seconds.
constexpr float kBallOpened = 0.85f;  // of the ball's animation, when the bonus game takes over
constexpr float kNightFades = 0.5f;   // seconds
constexpr float kDarkerPayLines = 0.7f;

using namespace SYMBOL_ANIMATION_TYPE;

}  // namespace

// Three balls lead to the penalty kicks, which the room plays: the machine rolls the ball in before them,
// turns the stadium to night behind them and back after them.
class SlotFootballWorld final : public SlotBase {
public:
    static constexpr SLOT_GAME_ID kGame = SLOT_GAME_ID::FOOT_BALL_WORLD;
    static constexpr std::string_view kWindow = "WINDOW_SlotFootballWold";

    void Init() override {
        InitInternal(kGame, "FootballWold");
        _slotGameWindowAssetName = kWindow;
        _slotBackgroundAssetName = "WINDOW_SlotFootballWold_Background";
        _bonusGameAniSfx = "E_Slot_Football_bonusgamestart";
        _windowOpenEffect = GUIController::instance()->RegistWindow<WINDOW_Slot_BonusGame>(
            kPack, "WINDOW_SlotFootballWoldBonus_open", WINDOW_KEY::slot_bonusgameOpen);
        // If the window or its ball node is not found, the animator stays null and
        // OnBonusGameStartAsync goes straight to the night background.
        if (!_windowOpenEffect) return;
        if (const Handle<Node> ball = _windowOpenEffect->node()->Find("ball_open_p"))
            m_windowOpenEffect_Ani = ball->GetComponent<Animator>();
    }

    void InitSlotBackgroundWindow(Handle<WINDOW_Slot_Background> window) override {
        SlotBase::InitSlotBackgroundWindow(window);
        _goBackgroundBonus = window->node()->Get("Background_Free");
        _goBackgroundBonus->SetActive(false);
    }

    Routine OnBonusGameStartAsync() override {
        const auto gui = GUIController::instance();
        gui->OpenWindow(WINDOW_KEY::slot_bonusgameOpen);
        // The handle is copied into the wait's condition. Once the ball is past 85 hundredths of
        // its animation, the opening window is hidden and closed and the game's window opened
        // without a frame between them.
        if (const Handle<Animator> ball = m_windowOpenEffect_Ani) {
            SoundController::instance()->PlaySFX("E_Slot_Football_bonusenter");
            co_yield WaitUntil([ball] { return ball->normalizedTime() > kBallOpened; });
            _windowOpenEffect->node()->SetActive(false);
            gui->CloseWindow(WINDOW_KEY::slot_bonusgameOpen);
            gui->OpenWindow(WINDOW_KEY::slot_bonusgame);
        }
        PlayBGM(false);
        // The last OnBonusGameEnd left the sprite at alpha 0, so it is made opaque again before
        // its node is shown.
        NightSprite()->set_alpha(1);
        _goBackgroundBonus->SetActive(true);
        StartSymbolAnimation(BONUS(), DEFAULT, kFirstRow);
    }

    // Empty so that the base's own start does not run; the opening is staged in
    // OnBonusGameStartAsync.
    void OnBonusGameStart() override {}

    void OnBonusBigWinEnd() override {
        const auto gui = GUIController::instance();
        gui->CloseWindow(WINDOW_KEY::slot_bonusgame);
        // The dummy window may not exist, hence the test before its children are sorted under
        // "UI".
        if (const Handle<WINDOWBase> dummy = gui->GetWindow<WINDOWBase>(WINDOW_KEY::dummy))
            dummy->ChangeSortChild(dummy->node(), "UI");
    }

    void OnBonusGameEnd() override {
        PlayBGM(true);
        const Handle<Ux2DSprite> night = NightSprite();
        const Handle<Node> background = _goBackgroundBonus;
        // The tween runs on after this method returns, so the callback holds its own copies of
        // both handles. The node is switched off only when alpha has come down to 0; doing it
        // sooner would cut the fade short.
        Tweens::Value(this, 1, 0, kNightFades, [night, background](float alpha) {
            night->set_alpha(alpha);
            if (alpha <= 0) background->SetActive(false);
        });
        StartSymbolAnimation(BONUS(), EFFECT, kFirstRow);
    }

    void OnTeardown() override {
        _goBackgroundBonus = nullptr;
        _windowOpenEffect = nullptr;
        m_windowOpenEffect_Ani = nullptr;
        SlotBase::OnTeardown();
    }

protected:
    float GetPayLineBlackAlpha() const override { return kDarkerPayLines; }

private:
    Handle<Ux2DSprite> NightSprite() const {
        // Relies on the sprite being the first child of Background_Free, so the order of children
        // in that window matters. OnBonusGameStartAsync and OnBonusGameEnd both reach the night
        // through here.
        return _goBackgroundBonus->children().at(0)->GetComponent<Ux2DSprite>();
    }

    Handle<Node> _goBackgroundBonus;
    Handle<WINDOW_Slot_BonusGame> _windowOpenEffect;
    Handle<Animator> m_windowOpenEffect_Ani;
};

REGISTER_MACHINE(SlotFootballWorld);
