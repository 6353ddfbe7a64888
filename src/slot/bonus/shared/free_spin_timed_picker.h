#pragma once

#include <string_view>

#include "platform/core/action.h"
#include "ui/window_base.h"

class Animator;

// The options of the pickers, by their index.
enum class BUFFALO_FREEFOM_FREESPIN_SELECT { YELLOW, BLUE, RED, MAX };
enum class GOLDBONUS_FREESPIN_SELECT { VIOLET, RED, BLUE, MAX };
enum class GOLDEN_VEGAS_FREESPIN_SELECT { VIOLET, RED, BLUE, MAX };
enum class MEDUSA_QUEEN_FREESPIN_SELECT { RANDOM, EXPANDING, MAX };
enum class CABARET_CASH_FREESPIN_SELECT { LEFT, RIGHT, MAX };
enum class CABARET_CASH_FREESPIN_TYPE { RESPIN, ADDWILD, MAX };

// The pick of free spins that some machines open as their free spins begin: an opening animation, a countdown
// of a minute beside it, one pick by touch (or at random when the time is up), and the option's number, from
// 1, reported at the end of the member's ending. The machine gives the number its meaning.
class FreeSpinTimedPicker : public WINDOWBase {
public:
    static constexpr int AUTO_CLOSE_SECONDS = 60;

    struct Member {
        std::string_view music;  // looped as an effect while the pick is open
        std::string_view pickSound;
        int options = 3;
    };

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;

    // Index from 0; a box, on the box layout.
    void OnButtonDown_Select(int nType);
    bool hasSelected() const { return isSelect; }

    Action<int> onSelectFreeSpinResult;

protected:
    virtual const Member& member() const = 0;
    virtual void OnOpening() {}
    virtual Routine playOpeningAnimate() = 0;
    virtual void ShowPick(int nType) = 0;
    // What the ending is given: the index picked, or on the box layout the type drawn.
    virtual int EndingIndex(int nType) const { return nType; }
    virtual Routine FadeOutAlpha(int nIndex) = 0;

    Routine CheckCountdown();
    void Report(int nIndex);
    static void SetColliderEnabled(Handle<Node> node, bool enabled);
    static Routine WaitForNormalizedTime(Handle<Animator> animator, float time);

    Handle<Animator> m_AniOpeining;
    RoutineHandle coPlayOpeningAnimate;
    RoutineHandle coCheckCountdown;
    bool isSelect = false;
};
