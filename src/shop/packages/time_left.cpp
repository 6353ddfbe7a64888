/*
 * Puts the time left until a server-clock moment in a label, stopping at zero, and returns whether
 * any remains.
 */
#include "shop/packages/time_left.h"

#include "framework/utc_timer.h"
#include "framework/utils/time_text.h"
#include "platform/widgets/ux_label.h"

bool ShowTimeLeft(Handle<UxLabel> label, int until) {
    const int remaining = until - UTCTimer::instance().serverTime();
    const bool isRunning = remaining >= 1;
    label->set_text(Utils::ToStringTime_hhmmss(isRunning ? remaining : 0, true));
    return isRunning;
}
