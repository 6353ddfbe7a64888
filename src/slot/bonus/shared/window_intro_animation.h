#pragma once

#include <string_view>

#include "ui/window_base.h"

class Animator;

// The shape of a machine's intro and bet-level windows: one animator clip over the machine, which says when
// it has played to its end. The window decides nothing; its machine opens it, polls IsEndAnimation every
// frame and closes it. None of them is closed by the back key or by closing all windows.
class IntroAnimationWindow : public WINDOWBase {
public:
    // Above this normalised time the clip counts as played, looping or not.
    static constexpr float kEndTime = 0.99f;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void DestroyWindow() override;

    void Play(std::string_view stateName);
    // Of the current state; 0 for a state without length. The animator is not read.
    float GetNormalizedTime(Handle<Animator> animator, float seconds) const;
    bool IsEndAnimation() const;

protected:
    struct Look {
        std::string_view sortingLayer;  // empty: the one that the registry gives
        std::string_view openState;     // empty: the animator's default state
        std::string_view openSound;
        std::string_view animatorNode;  // empty: the window's own node
    };
    virtual Look look() const = 0;

    Handle<Animator> animator;
};

// Played over spinning reels before a win of at least 30 times the bet lands.
class WINDOW_AngelDemon_bet30 final : public IntroAnimationWindow {
    Look look() const override {
        return {"BONUSGAME", "WINDOW_AngelDemon_bet30_ani", "E_Slot_DoziveZazor_coinadd", {}};
    }
};

// Demon or angel taking over the machine: the default state of whichever instance is opened.
class WINDOW_AngelDemon_Effect final : public IntroAnimationWindow {
    Look look() const override { return {}; }
};

class WINDOW_VevererUredari_bet50 final : public IntroAnimationWindow {
    Look look() const override {
        return {"BONUSGAME", "goldenvagas_bet30", "E_Slot_VevererUredari_Buffalo30", {}};
    }
};

class WINDOW_RidodirAdir_bet30 final : public IntroAnimationWindow {
    Look look() const override { return {"BONUSGAME", "Nomal", "E_Slot_DoziveZazor_coinadd", {}}; }
};

class WINDOW_GoldenVagas_bet30 final : public IntroAnimationWindow {
    Look look() const override {
        return {"BONUSGAME", "goldenvagas_bet30", "E_Slot_DoziveZazor_coinadd", {}};
    }
};

class WINDOW_JungKing_Respin final : public IntroAnimationWindow {
    Look look() const override {
        return {"BONUSGAME", "goldenvagas_bet30", "E_Slot_DoziveZazor_coinadd", {}};
    }
};

class WINDOW_LampofGenie_bet50 final : public IntroAnimationWindow {
    Look look() const override { return {"BONUSGAME", "bet50_ani_open", "E_Slot_Genie_Carpet", {}}; }
};

// The pig jumps in as free spins begin; its clip is on the child "move_pig".
class WINDOW_PiggyBank_Freespin final : public IntroAnimationWindow {
public:
    void OpenWindow() override;

private:
    Look look() const override {
        return {"BONUSGAME", "pigbig_free_move", "E_Slot_DodarIzira_Freejump", "move_pig"};
    }
};

// Thor, over a big win or as free spins begin. Touch is off while he is shown.
class WINDOW_GodOfThunder_Freespin final : public IntroAnimationWindow {
public:
    static constexpr std::string_view kSound = "E_Slot_GodOfThunder_Thor";

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void DestroyWindow() override { WINDOWBase::DestroyWindow(); }

    float duration = 0;  // of the clip, in seconds: how long a machine leaves it open at free-spin start

private:
    Look look() const override { return {{}, {}, kSound, {}}; }
};

// Opens the window by key, first closing it when it is still open, and waits a frame at a time until its clip
// has played out; then closes it and waits one frame more. A window that is not there, or that someone else
// closes meanwhile, is waited for no longer.
Routine PlayIntroWindow(WINDOW_KEY key);
