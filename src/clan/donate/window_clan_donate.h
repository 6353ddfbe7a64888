#pragma once

#include <cstdint>

#include "framework/jobs/job.h"
#include "platform/core/routine.h"
#include "ui/window_base.h"

namespace UI {
class Button;
}
class UxLabel;
class UxSlider;
struct CLLSGuildDonationAck;

// Chips and gems for the clan bank, once a waiting period: a slider for each, up to what the clan's level
// takes, with what they are worth in bank points. While the next donation must wait, a countdown shows
// in place of the sliders.
class WINDOW_Clan_Donate final : public WINDOWBase {
public:
    static Handle<WINDOW_Clan_Donate> Regist();
    static constexpr int kFirstDonationFlag = 2;

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override;
    void OnTeardown() override;

    void OnChangeChipsProgress(float value);
    void OnChangeGemsProgress(float value);
    void ShowTotal();
    void CheckDonate();
    void OnClickDonate();

    // What the sliders stand at: the amounts shown, which are those sent.
    int64_t chips() const { return m_nMoneyPoint; }
    int64_t gems() const { return m_nGems; }

    // A donation that the server took after the window had stopped waiting for its answer: it is given as
    // one answered in time is, and what it took leaves the balance even when the clan home has closed.
    static void TakeLateDonation(const CLLSGuildDonationAck& reply);

private:
    static void Settle(const CLLSGuildDonationAck& reply, Handle<Node> start);

    Routine coSendDonatePakcet();
    Routine coDelayTime();
    Routine coSendMemberFlagUpdatePacket();
    void StartCountdown();
    bool IsTopLevel() const;

    Handle<Node> m_goDonateGroup;
    Handle<UxLabel> m_lblMoney;
    Handle<UxLabel> m_lblMoneyPoint;
    Handle<UxSlider> m_ProgressMoney;
    Handle<UxLabel> m_lblGems;
    Handle<UxLabel> m_lblGemsPoint;
    Handle<UxSlider> m_ProgressGems;
    Handle<UxLabel> m_lblTotalDonate;
    Handle<UxLabel> m_lblDonateAmount;
    Handle<UI::Button> m_btnDonate;
    Handle<Node> m_goCompleteGroup;
    Handle<UxLabel> m_lblComplteMessage;
    Handle<UxLabel> m_lblNextDonateTime;
    int64_t m_nMoneyPoint = 0;
    int64_t m_nGems = 0;
    int64_t m_nPoint = 0;
    Ref<Job> m_jobUpdateRemainTime;
};
