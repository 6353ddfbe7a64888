#pragma once

#include "framework/singleton.h"
#include "ui/system/google_play_review.h"

class WINDOW_Block;

// The services of the interface that belong to no one screen.
class SystemUIManager : public ComponentSingleton<SystemUIManager> {
public:
    // The back key of the rooms, which add it to the shell's onEscape.
    void OnEscape();

    // Opens or closes a window that takes every touch. Windows opened after it stay touchable.
    void WindowBlock(bool value);

    // Offers to log out. `callback` runs if the player stays.
    void ConnectFaceBook(Action<> callback);
    // Leaves the lobby server for the login buttons, and forgets the automatic Apple sign-in.
    static void ReturnToIntro();

    // For blueprints to bind: shows the support address at the node, or else in the middle of the screen.
    void OnButtonDown_SupportBubble(Handle<Node> ts, bool isRevert = false);

    GooglePlayReview& GooglePlayReviewView() { return review_; }
    // The review's dialogs. `callback` follows them, unless they send the player to the store or the mail
    // app.
    Routine GoogleReviewShow(Action<> callback);

    void OnCreated() override;
    void Describe(Fields& fields) override;

    bool isActiveSelf = false;  // what WindowBlock was last given

private:
    void ShowSupportBubble(Handle<Node> ts) { OnButtonDown_SupportBubble(ts); }

    void OnNotify_GooglePlayStoreReviewMsg(Action<> callback);
    void OnNotify_GooglePlayStoreReviewMsgYES(Action<> callback);
    void OnNotify_GooglePlayStoreReviewMsgYESNo(Action<> callback);
    void OnNotify_GooglePlayStoreReviewMsgNo(Action<> callback);
    void OnNotify_GooglePlayStoreReviewMsgNoNo(Action<> callback);
    Action<> After(float seconds, void (SystemUIManager::*dialog)(Action<>), Action<> callback);
    void OpenStorePage();

    GooglePlayReview review_;
    Handle<WINDOW_Block> block_;
};
