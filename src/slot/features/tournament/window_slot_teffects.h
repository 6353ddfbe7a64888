#pragma once

#include "ui/window_base.h"

class Animator;

// A full-screen animation. The window is open but empty until PlayEffect, and an event at the animation's end
// closes it.
class TournamentEffectWindow : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;

    void PlayEffect();

protected:
    TournamentEffectWindow(std::string nodeName, std::string sound)
        : nodeName_(std::move(nodeName)), sound_(std::move(sound)) {}

private:
    std::string nodeName_;
    std::string sound_;
    Handle<Node> animation_;
};

class WINDOW_Slot_TStart final : public TournamentEffectWindow {
public:
    static Handle<WINDOW_Slot_TStart> Open();
    static void TournamentStartEffectEnd();

    WINDOW_Slot_TStart() : TournamentEffectWindow("Start", "E_Tourna_Start") {}
};

class WINDOW_Slot_TEnd final : public TournamentEffectWindow {
public:
    static Handle<WINDOW_Slot_TEnd> Open();
    static void TournamentEndEffectEnd();

    WINDOW_Slot_TEnd() : TournamentEffectWindow("End", "E_Tourna_End") {}
    void OpenWindow() override;

    static inline bool _isPlayEnd = false;
};

// The drum roll between the calculating window and the result window, which it opens.
class WINDOW_Slot_TFResult final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;

private:
    Routine coOpenWindow();

    Handle<Animator> m_Animator;
};
