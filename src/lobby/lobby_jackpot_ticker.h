#pragma once

#include "net/lobby/fwd.h"
#include "platform/scene/node.h"

class UxLabel;

// The lobby's display of the top jackpot: its running amount, and a line that announces recent hits.
class LobbyJackpotTicker final : public Component {
public:
    // Starts the announcements afresh, with the next hit. They end when the node is hidden.
    void RestartNotices();

    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

private:
    void ShowAmount();
    void JackPotSetMoney(const Ref<CLLSSlotHitJackPotBr>& br);
    Routine SetJackPotBrText();
    Routine JackPotTextAni();
    int NoticeWidth(Search search) const;
    void MoveNotice(float x);

    Handle<UxLabel> amount_;
    Handle<UxLabel> notice_;
    Handle<UxLabel> grade_;
    int panelWidth_ = 0;
};
