#include "clan/rank/ranking_common.h"

#include "framework/utc_timer.h"
#include "framework/utils/time_text.h"
#include "platform/core/text.h"
#include "platform/scene/node.h"
#include "platform/widgets/ux_label.h"

Routine RunSeasonTimer(int period, int end, int processingSeconds, Handle<Node> processing, Handle<Node> list,
                       Handle<UxLabel> timer, Action<> askAgain) {
    const int processingTime = period - processingSeconds;
    while (true) {
        const int remaining = end - UTCTimer::instance().serverTime();
        if (remaining < 0) {
            co_yield Seconds(1);
            askAgain();
            co_return;
        }
        const bool isProcessing = processingTime < remaining;
        processing->SetActive(isProcessing);
        list->SetActive(!isProcessing);
        timer->set_text(isProcessing ? "00:00:00" : ToLower(Utils::ToStringTime_hhmmss(remaining, true)));
        co_yield Seconds(1);
    }
}

std::string RankPlaceBackground(int row) {
    if (row == 1 || row == 2) return "BgRankV";
    if (row >= 3 && row <= 5) return "BgRankG";
    if (row == 6 || row == 7) return "BgRankY";
    return "BgRankB";
}

void ShowRankMovement(int before, int now, Handle<Node> up, Handle<UxLabel> upLabel, Handle<Node> down,
                      Handle<UxLabel> downLabel, Handle<Node> equal) {
    const int moved = before - now;
    up->SetActive(moved > 0);
    down->SetActive(moved < 0);
    equal->SetActive(moved == 0);
    if (moved > 0) upLabel->set_text(std::to_string(moved));
    if (moved < 0) downLabel->set_text(std::to_string(-moved));
}
