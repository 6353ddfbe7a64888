#pragma once

#include <map>
#include <optional>
#include <string_view>

#include "model/define/guide_enums.h"
#include "platform/widgets/pivot.h"
#include "ui/window_base.h"

// The tutorials' overlay. It masks the screen, and puts a copy of one real button above the mask with a
// highlight and a text.
//
// A step is: open the key `tooltip`, then TouchToolTipOpen or NextToolTipOpen. Its end hides the overlay but
// leaves the key open, so close that before the next step.
class WINDOW_ToolTipController : public WINDOWBase {
public:
    static constexpr float TOOLTIP_CLOSE_AUTO_TIME = 5;
    static constexpr float TOOLTIP_TOUCHBOX_ADJUSTMENTPOS = 100;

    // From its pack, which must be loaded.
    static Handle<WINDOW_ToolTipController> Register();

    // A whole step that circles a button and waits for a tap on its copy, which it returns; and its end.
    static Handle<Node> ToolTipOpen(Handle<Node> button, bool isDimmed);
    static void ToolTipClose();
    // A lesson's page that such a pointer came over shows again, unless the lesson has moved on.
    static void BringBackPageSetAside();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    bool IsBackground() const override { return false; }

    void SetBlackAlpha(float fAlpha);
    void SetActiveBlack(bool isActive);
    // Whether the circle's particles add their light or cover what is behind.
    void ChangeCircleShader(bool isBase);

    // A step that waits for a tap on the copy, which it returns, under the index 1. With `isClick` the copy
    // does what the real button does; without, it only ends the step. A `textWidth` wraps the text narrower
    // than the box usually does, for a step whose text has little room.
    Handle<Node> TouchToolTipOpen(Handle<Node> goBaseBtn, Vector3 vAddPos, Vector3 boxAddpos,
                                  std::string_view strText, Pivot pivot, bool isClick, bool isBetting,
                                  TOOLTIPTYPE type, int textWidth = 0);
    // A step that ends on its button, on a tap on the mask, or by itself. Taps while its box slides in do
    // nothing.
    void NextToolTipOpen(Handle<Node> goBaseBtn, Vector3 vAddPos, std::string_view strText, Pivot pivot,
                         Action<> callback);

    // More marks for a step. An index holds one copy until it is removed. The circles and plain arrows need a
    // button; the other shapes can do with the middle of the screen.
    Handle<Node> CircleButtonAdd(Handle<Node> goBaseBtn, Vector3 vAddPos, int index, bool isClick,
                                 bool isBetting, TOOLTIPTYPE type);
    Handle<Node> OriginalBtnCopy(Handle<Node> goBaseBtn, int index, bool isClick);
    Handle<Node> ToolTouchAdd(Vector3 vPos, Vector3 addpos, int index, std::string_view strText);
    void ToolTipButtonRemove(int index);
    // The highlight or text of that index.
    Handle<Node> GetCircleButton(int index) const;
    void SetDepthBtn();

    // Pushes a box away from where it is, to the side on which its pivot leaves it.
    static void SetTextBoxPosition(Handle<Node> go, Pivot pivot, float adjustWidth, float adjustHeight);

    void TooltipClose() { ClearCopyBtn(false); }
    // With `bInit` the real buttons stay hidden: after a scene change they are the old scene's.
    void ClearCopyBtn(bool bInit);

private:
    struct StandIn {
        Handle<Node> original;
        Handle<Node> copy;
    };
    struct PageAside {
        Handle<Node> holder;  // the page's marks and copies, hidden
        std::map<int, StandIn> standIns;
        Action<> continuation;
        bool endsOnMask = false;
        bool isTouchShown = false;
        bool isNextShown = false;
        bool isMaskShown = false;
        float maskAlpha = 1;
    };

    void SetPageAside();
    void DropPageAside();

    void OnClickNext();
    void OnClickMask();
    bool isNextSlidingIn() const;
    Handle<Node> AddMark(Handle<Node> model, int index, Vector3 worldPosition, Vector3 offset);
    Handle<Node> CopyPanel(int index);
    int depthAboveMask() const;

    Handle<Node> touchBox_;
    Handle<Node> nextBox_;
    Handle<Node> highlight_;
    Handle<Node> copyLayer_;
    std::map<int, StandIn> standIns_;
    Action<> continuation_;
    bool endsOnMask_ = false;
    int touchTextWidth_ = 0;
    std::optional<PageAside> pageAside_;
    bool isPointer_ = false;  // the step shown is a window's pointer, not a lesson's page
    bool isOpeningPointer_ = false;
};
