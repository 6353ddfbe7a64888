#pragma once

#include <array>
#include <optional>
#include <string>

#include "shop/events/scratch_board.h"
#include "ui/window_base_package.h"

class UxLabel;
struct Web_Event_Data;

// The lottery of the event service: three chip packages, of which the one bought is scratched for bonus
// prizes that the service has drawn and credited. A lottery paid for and never shown comes back at the next
// opening.
class WINDOW_Lottery final : public WINDOWBase_Package {
public:
    static constexpr int kPackages = 3;

    static Handle<WINDOW_Lottery> Register();

    void Init(WINDOW_KEY key, Handle<Node> parent, std::string_view sortingLayerName) override;
    void OpenWindow() override;
    void CloseWindow() override;
    void OnEscape() override { CloseSelf(); }
    void OnFrame() override;
    void BuyOK(bool success) override;

    int evt_index = 0;

private:
    Ref<Web_Event_Data> Event();
    void SetPage(int page);
    void MakeTime();
    void OnClickPackage(int index);
    void OnClickBuy();
    void OnClickClose();
    void OnClickSkip();
    Routine EvtLotteryMiss();
    Routine EvtLottery();
    void ProcResult(std::optional<std::string> data, bool is_miss);
    int FakeScale() const;
    void OnCounted();

    ScratchBoard board_;
    std::array<int, 6> scales{2000, 20000, 3000, 35000, 4000, 50000};
    static constexpr std::array<int, 3> max_random_scale{6, 11, 16};
    std::array<Ref<InAppPackageInfo>, kPackages> items;
    std::string eventId_;
    int select_item = 0;
    bool is_first_page = true;
    bool isBeforePurchase_ = true;
    bool isUnsettled_ = false;  // a lottery request went unanswered
    bool isAsking_ = false;     // a lottery request is out
    BigInteger original;
    BigInteger total;
    float time = 0;
    Handle<Node> offer_, card_, btnClose_, btnBuy_, btnSkip_, labelOver_, go_fx;
    Handle<UxLabel> ul_time;
};
