#pragma once

#include "ui/window_base.h"

namespace UI {
class Scroll;
}

// The chips that star friends have sent. Every way out collects them all and sends everyone a gift back.
class WINDOW_StarFiendGift final : public WINDOWBase {
public:
    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;

private:
    void OnButtonDown_Close();
    Routine ReceviveAndSend();
    Routine Collect();
    void OnClickPicture(int64_t usn);

    Handle<UI::Scroll> scroll_StarFriendGift;
    Handle<Node> btnGiftAll;
    bool isRecieve = false;
};
